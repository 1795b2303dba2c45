// A diagram opened as a user opens it: the mixture's menus offered as after loading it, the entry of the
// main menu's diagram menu chosen with the mouse, and its parameter dialog answered.
#pragma once
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/shell/DatenMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"

namespace mixtherm::test {

// The menus as after loading the mixture: the diagram menu is offered.
inline void MenuesWieNachDemLaden(ProgramState& s) {
    s.lage.bRechnenErlaubt = kTrue;
    ProjektMenuesFreigeben(s, {8, 14, 22});
}

// Chooses the main menu's entry `eintrag` (e.g. "graf_1") with the mouse.
[[nodiscard]] inline bool HauptMenue(HauptFenster& h, const char* eintrag) {
    return MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QString::fromLatin1(eintrag))));
}

// Chooses the main menu's diagram entry `eintrag` and answers the parameter dialog with the button
// `knopf`: "cmdOK" opens the diagram undrawn, "cmdOKAndDraw" draws it.
inline void DiagrammAusDemMenue(HauptFenster& h, const char* eintrag, const char* knopf = "cmdOK") {
    MenuesWieNachDemLaden(h.s());
    bool seen = false;
    const QString name = QString::fromLatin1(knopf);
    Antworten(h, seen, [name](frmTpxInput& d) { QVERIFY(Klick(d.findChild<QPushButton*>(name))); });
    QVERIFY(HauptMenue(h, eintrag));
    QVERIFY2(seen, qPrintable(Meldungen(h)));
}

// The options dialog of the main menu: the button `wahl` chosen (none: nothing chosen), then left by
// the button `knopf`.
inline void Optionen(HauptFenster& h, const char* wahl, const char* knopf = "cmdOK") {
    QVERIFY(HauptMenue(h, "mnuOptions"));
    QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
    QVERIFY(o);
    o->activateWindow();
    if (wahl) {
        auto* w = o->findChild<QRadioButton*>(QString::fromLatin1(wahl));
        QVERIFY(InSicht(w) && Klick(w));
    }
    auto* b = o->findChild<QPushButton*>(QString::fromLatin1(knopf));
    QVERIFY(InSicht(b) && Klick(b));
    QTRY_VERIFY(!h.main->Form(QStringLiteral("frmOptions")));
}

// "Draw curve" of the diagram window, brought forward first when another window covers it.
inline void ZeichneKurve(HauptFenster& h, frmGraph2D* f) {
    if (!Unerreichbar(f->cmdDraw).isEmpty()) NachVorne(*h.main, f);
    if (QTest::currentTestFailed()) return;
    Druecke(f->cmdDraw);
}

}  // namespace mixtherm::test
