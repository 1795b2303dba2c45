// The single-point calculation as a user reaches it: ethanol/water with NRTL, its calculation menu
// offered as after loading it, the input and result windows as the main window holds them.
#pragma once
#include <QAction>
#include <QtTest>
#include <functional>

#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/calc/frmVCalcOut.h"

namespace mixtherm::test {

// Ethanol/water with NRTL and molar masses, temperatures typed in K, amounts in kmol, T and eta(V) given;
// `dazu` adds what a test needs more before the calculation menu is opened and closed once (opening it
// applies the settings of the models window and diagnoses the data, as loading the mixture would).
inline void RechenMischung(HauptFenster& h, const std::function<void(ProgramState&)>& dazu = {}) {
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.mix.aMolMasse[1] = kEthanol.M;
    s.mix.aMolMasse[2] = kWater.M;
    MenuesWieNachDemLaden(s);
    s.opt.dTOffsetEingabe = 0;
    s.calc.iFlashVorgabe = 0;
    s.calc.iMengenEinheit = 0;
    if (dazu) dazu(s);
    QVERIFY(MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuCalc")))));
    QVERIFY(MenueSchliessen());
}

inline frmCalcInput* RechenEingabe(HauptFenster& h) {
    return qobject_cast<frmCalcInput*>(h.main->Form(QStringLiteral("frmCalcInput")));
}
inline frmVCalcOut* RechenErgebnis(HauptFenster& h) {
    return qobject_cast<frmVCalcOut*>(h.main->Form(QStringLiteral("frmVCalcOut")));
}

}  // namespace mixtherm::test
