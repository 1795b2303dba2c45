// What the design window's tests share: a drawn diagram in its window, the check that the design
// window shows exactly one page, and its text page reached and typed into as a user does.
#pragma once
#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "app/shell/DatenMenue.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"

namespace mixtherm::test {

inline QByteArray Anfang(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

// The window is shown with exactly page `seite`.
inline bool Zeigt(frmGraph2D_Gestaltung* g, int seite) {
    if (!g->isVisible() || g->AktSeite() != seite) return false;
    const QWidget* seiten[] = {g->fraTabs,    g->fraKurven,  g->fraPunkte,
                               g->fraSchrift, g->fraPrintIt, g->fraCoordInput};
    for (int n = 1; n <= 6; ++n)
        if (seiten[n - 1]->isVisible() != (n == seite)) return false;
    return true;
}

// A drawn diagram in its window at a fixed size, opened from the main window's diagram menu with its
// parameter dialog answered: type 1 is the ethanol/water p-x diagram at 350 K, type 4 the T-x diagram
// at the pressure the state holds.
struct Diagramm {
    explicit Diagramm(HauptFenster& h, int16_t typ = 1) {
        ProgramState& s = h.s();
        if (typ == 1) EthanolWasserPxDiagramm(s, 100);
        MenuesWieNachDemLaden(s);
        // The dialog takes the temperature on the input scale (degC unless set otherwise).
        const QString wert =
            typ == 1 ? QString::number(350 - s.opt.dTOffsetEingabe) : QString::number(s.diag.dSystemP);
        bool gesehen = false;
        Antworten(h, gesehen, [wert](frmTpxInput& d) {
            QLineEdit* box = d.findChild<QLineEdit*>(QStringLiteral("txtpT"));
            QVERIFY(TippeIn(box, wert));
            QCOMPARE(box->text(), wert);
            QVERIFY(Klick(d.findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw"))));
        });
        // "2D Diagrams" opened in the menu bar, then the entry clicked.
        const QString name = QString::fromLatin1(typ == 1 ? "graf_0" : "graf_3");
        auto* eintrag = qobject_cast<QAction*>(h.main->Control(name));
        QMenuBar* leiste = h.main->menuBar();
        QMenu* menue = nullptr;
        for (QAction* oben : leiste->actions())
            if (oben->menu() && oben->menu()->actions().contains(eintrag)) menue = oben->menu();
        if (!eintrag || !menue || !menue->menuAction()->isEnabled())
            qFatal("no diagram menu with %s", qPrintable(name));
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menue->menuAction()).center());
        if (!WarteAuf([menue] { return menue->isVisible(); }) || !eintrag->isEnabled())
            qFatal("the diagram menu does not offer %s", qPrintable(name));
        QTest::mouseMove(menue, menue->actionGeometry(eintrag).center());
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
        if (!gesehen) qFatal("no parameter dialog for %s", qPrintable(name));
        f = DiagrammVon(h);
        if (!f) qFatal("no diagram window: %s", qPrintable(Meldungen(h)));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget())) frame->resize(1000, 640);
        QCoreApplication::processEvents();
        g = f->Gestaltung();
    }
    frmGraph2D* f = nullptr;
    frmGraph2D_Gestaltung* g = nullptr;
};

// The text page from Design -> Labeling with the mouse: 1 header, 2 footer, 3 X-axis, 4 Y-axis.
inline void TextSeite(frmGraph2D* f, int ziel) {
    Menue(f, QStringLiteral("mnuDesign"));
    QMenu* design = f->Aktion(QStringLiteral("mnuDesign"))->menu();
    QMenu* labeling = f->findChild<QMenu*>(QStringLiteral("mnuLabeling"));
    QVERIFY(design && labeling);
    QTRY_VERIFY(design->isVisible());
    const QRect r = design->actionGeometry(labeling->menuAction());
    QVERIFY(!r.isEmpty());
    QTest::mouseMove(design, r.center());
    QTest::mouseClick(design, Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(labeling->isVisible());
    QAction* a = f->Aktion(QStringLiteral("mnuTextDesign_%1").arg(ziel));
    const QRect e = labeling->actionGeometry(a);
    QVERIFY(!e.isEmpty() && a->isEnabled());
    QTest::mouseMove(labeling, e.center());
    QTest::mouseClick(labeling, Qt::LeftButton, {}, e.center());
    QTRY_VERIFY(Zeigt(f->Gestaltung(), 4));
}

// Marks what the box holds (a click into it, End, Shift+Home) and types the text at the focus.
inline void Ersetze(QWidget* box, const QString& text) {
    QVERIFY(Taste(box, Qt::Key_End));
    QVERIFY(TasteImFokus(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(TippenImFokus(text));
}

// Replaces the text of the text page by typing at the focus; a line break is Ctrl+Enter there.
inline void SchreibeText(frmGraph2D_Gestaltung* g, const QString& text) {
    QVERIFY(test::Taste(g->schrift, Qt::Key_A, Qt::ControlModifier));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0) QVERIFY(test::TasteImFokus(Qt::Key_Return, Qt::ControlModifier));
        QVERIFY(test::TippenImFokus(zeilen[i]));
    }
    QCOMPARE(g->schrift->toPlainText(), text);
}

}  // namespace mixtherm::test
