// The starts a user has when every window can open, reached through the program's own windows: the
// sample database opened from the Data menu, 2-butanone and toluene found by their CAS numbers in the
// selection window and taken as the mixture, the models chosen in the Models window (which is closed
// then, as a user closes it), and the measured points of BUTANONE-TOLUENE-323K.EX5 loaded in the data
// editor (closed then as well).
//   Unifac            modified UNIFAC (Dortmund), no binary parameters needed
//   NrtlInK           NRTL with a pair typed in K in the GE-parameter window (a12 92.7261, a21 114.0081,
//                     alpha 0.3009), as the fitting window needs it
//   Zustandsgleichung the equation-of-state concept (Peng-Robinson, van der Waals mixing rule)
//   Ideal             the ideal mixture
//   Diagramm          modified UNIFAC with a T-x diagram drawn at 101.325 kPa and left open, new diagrams
//                     of the Diagrams menu set to add their curves to it where the axes fit (Options)
#pragma once
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "support/DiagrammBedienung.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"

namespace mixtherm::test {

enum class Start { Unifac, NrtlInK, Zustandsgleichung, Ideal, Diagramm };

inline constexpr Start kAlleStarts[] = {Start::Unifac, Start::NrtlInK, Start::Zustandsgleichung, Start::Ideal,
                                        Start::Diagramm};

// The starts a sweep goes from: all of them, or the k-th alone where MIXTHERM_START=k says so.
inline std::vector<Start> GewaehlteStarts() {
    bool nurEiner = false;
    const int nur = qEnvironmentVariableIntValue("MIXTHERM_START", &nurEiner);
    std::vector<Start> v;
    for (Start start : kAlleStarts)
        if (!nurEiner || static_cast<int>(start) == nur) v.push_back(start);
    return v;
}

inline const char* StartName(Start s) {
    switch (s) {
        case Start::Unifac:
            return "modified UNIFAC";
        case Start::NrtlInK:
            return "NRTL in K";
        case Start::Zustandsgleichung:
            return "equation of state";
        case Start::Ideal:
            return "ideal mixture";
        default:
            return "open T-x diagram";
    }
}

namespace startlage {

// A click on the control, scrolled into view first as a user scrolls to it.
inline bool KlickInSicht(QWidget* w) {
    return InSicht(w) && Klick(w);
}

// In the selection window: the substance found by its CAS number (Enter) and moved into the mixture
// (a second Enter).
inline bool NimmPerCas(QWidget* wahl, const char* cas) {
    auto* name = Kind<QComboBox>(wahl, "NameCombo");
    auto* gewaehlt = Kind<QListWidget>(wahl, "lstSelected");
    if (!name || !gewaehlt) return false;
    const int vorher = gewaehlt->count();
    if (!Tippen(name, QString::fromLatin1(cas)) || !TasteImFokus(Qt::Key_Return) ||
        !TasteImFokus(Qt::Key_Return))
        return false;
    return gewaehlt->count() == vorher + 1;
}

// The NRTL pair typed in K into the GE-parameter window, taken with its button back to the models.
inline QString NrtlPaarInK(HauptFenster& h, QWidget* modelle) {
    if (!KlickInSicht(Kind<QPushButton>(modelle, "GEParButton")))
        return QStringLiteral("no GE-parameter button");
    QWidget* ge = h.main->Form(QStringLiteral("frmGEInput"));
    if (!ge) return QStringLiteral("the GE-parameter window did not open");
    if (!KlickInSicht(Kind<QRadioButton>(ge, "opt_parEinheit_3"))) return QStringLiteral("no unit K");
    const char* const werte[][2] = {{"par_1", "92.7261"}, {"par_4", "114.0081"}, {"par_7", "0.3009"}};
    for (const auto& [box, wert] : werte)
        if (!InSicht(Kind<QLineEdit>(ge, box)) ||
            !TippeIn(Kind<QLineEdit>(ge, box), QString::fromLatin1(wert)) || !TasteImFokus(Qt::Key_Tab))
            return QStringLiteral("cannot type into ") + QString::fromLatin1(box);
    if (!KlickInSicht(Kind<QPushButton>(ge, "OK_GE"))) return QStringLiteral("no button back to the models");
    return {};
}

// Options: new diagrams add their curves where the axes fit; then the T-x diagram of the Diagrams menu
// drawn at the pressure the dialog proposes, its window left open.
inline QString DiagrammOffen(HauptFenster& h) {
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuOptions")))))
        return QStringLiteral("no Options in the menu");
    QWidget* optionen = h.main->Form(QStringLiteral("frmOptions"));
    if (!optionen) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmOptions")) optionen = w;
    }
    if (!optionen) return QStringLiteral("the Options window did not open");
    if (!KlickInSicht(Kind<QRadioButton>(optionen, "optKurvenMischen_1")) ||
        !KlickInSicht(Kind<QPushButton>(optionen, "cmdOK")))
        return QStringLiteral("cannot set the Options to add curves");
    Aufraeumen();
    if (h.s().opt.bKurvenMischen == kFalse) return QStringLiteral("the Options did not take \"add curves\"");
    bool gesehen = false, gezeichnet = false;
    Antworten(h, gesehen, [&gezeichnet](frmTpxInput& d) {
        gezeichnet = KlickInSicht(d.findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw")));
    });
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("graf_3")))) || !gezeichnet)
        return QStringLiteral("the T-x diagram was not drawn");
    Aufraeumen();
    QWidget* diagramm = h.main->Form(QStringLiteral("frmGraph2D"));
    if (!diagramm || !diagramm->isVisible() || h.s().diag.sAchsenKlasse != "Tx")
        return QStringLiteral("no T-x diagram open");
    return {};
}

}  // namespace startlage

// Reaches the start; an empty text when it was reached, else what is missing.
inline QString Starte(HauptFenster& h, Start start) {
    using namespace startlage;
    ProgramState& s = h.s();
    if (!OeffneBankImMenue(h, h.ordner.Pfad() + "/SAMPLE50.Z07"))
        return QStringLiteral("the selection window did not open with the sample database");
    QWidget* wahl = h.main->Form(QStringLiteral("frmStoffwahl"));
    for (const char* cas : {"78-93-3", "108-88-3"})  // 2-butanone, toluene
        if (!NimmPerCas(wahl, cas)) return QStringLiteral("%1 was not taken into the mixture").arg(cas);
    if (!KlickInSicht(Kind<QPushButton>(wahl, "cmdGemischOK"))) return QStringLiteral("no mixture OK");
    QWidget* modelle = h.main->Form(QStringLiteral("frmVModell"));
    auto* kombi = Kind<QComboBox>(modelle, "GEKombi");
    if (!kombi || !modelle->isVisible()) return QStringLiteral("the Models window did not come up");
    const char* modell = start == Start::NrtlInK ? "NRTL"
                         : start == Start::Ideal ? "ideal mixture"
                                                 : "Modified UNIFAC (DO)";
    if (!InSicht(kombi) || !Waehle(kombi, kombi->findText(QString::fromLatin1(modell))))
        return QStringLiteral("cannot choose ") + QString::fromLatin1(modell);
    if (start == Start::NrtlInK) {
        const QString fehlt = NrtlPaarInK(h, modelle);
        if (!fehlt.isEmpty()) return fehlt;
        // The GE-parameter window's way back loads the Models window anew.
        Aufraeumen();
        modelle = h.main->Form(QStringLiteral("frmVModell"));
    }
    if (start == Start::Zustandsgleichung) {
        Reiter(Kind<QTabWidget>(modelle, "tabModellKonzept"), 1);
        if (QTest::currentTestFailed()) return QStringLiteral("no page of the equation-of-state concept");
    }
    if (!KlickInSicht(Kind<QPushButton>(modelle, "cmdEsc")))
        return QStringLiteral("cannot close the Models window");

    // The measured points, loaded in the data editor, which is closed then.
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuExpInput")))))
        return QStringLiteral("no data editor in the Data menu");
    QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
    if (!editor) return QStringLiteral("the data editor did not open");
    h.files.answers.push_back(h.ordner.Pfad() + "/BUTANONE-TOLUENE-323K.EX5");
    if (!KlickInSicht(Kind<QPushButton>(editor, "cmdLoad"))) return QStringLiteral("no load button");
    if (!KlickInSicht(Kind<QPushButton>(editor, "cmdEsc")))
        return QStringLiteral("cannot close the data editor");
    Aufraeumen();

    QString fehlt;
    auto pruefe = [&fehlt](bool ok, const char* was) {
        if (!ok) fehlt += (fehlt.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromLatin1(was);
    };
    pruefe(s.mix.nKomp == 2, "two components");
    pruefe(s.model.iGEModell == (start == Start::NrtlInK ? 2 : start == Start::Ideal ? 0 : 20),
           "the activity-coefficient model");
    pruefe((s.model.bPhiPhiKonzept != kFalse) == (start == Start::Zustandsgleichung), "the concept");
    pruefe(start != Start::NrtlInK || (s.model.aParEinheit(2, 1) == 3 &&
                                       static_cast<float>(s.model.ParBinaer(2, 1, 1, 2)) == 92.7261f),
           "the NRTL pair in K");
    pruefe(s.exp.nExpPunkte > 4, "the measured points");
    pruefe(s.lage.bRechnenErlaubt != kFalse, "calculations allowed");
    if (fehlt.isEmpty() && start == Start::Diagramm) fehlt = DiagrammOffen(h);
    return fehlt;
}

}  // namespace mixtherm::test
