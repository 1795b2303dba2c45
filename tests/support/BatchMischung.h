// A three-component mixture for the batch distillation: components near 65, 78 and 100 degC at normal
// pressure (Antoine, log10 kPa; methanol, ethanol and water like), ideal liquid, vapour pressures known;
// and the batch window opened for it from the main menu.
#pragma once
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "support/ActivityMix.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"

namespace mixtherm::test {

inline void BatchMischung(ProgramState& s) {
    Mischung(s, 3);
    s.model.iGEModell = 0;
    const float A[] = {0, 7.19995f, 7.33775f, 7.11687f}, B[] = {0, 1580.08f, 1648.22f, 1687.54f},
                C[] = {0, 239.5f, 230.918f, 230.17f}, Tb[] = {0, 337.8f, 351.4f, 373.15f},
                M[] = {0, 32, 46, 18};
    for (size_t i = 1; i <= 3; ++i) {
        s.mix.aStoff[i].Name = std::string("component ") + char('A' + i - 1);
        s.mix.aP0Code[i] = "ALP";
        AntoineRec& a = s.mix.aP0ParALP[i];
        a.A = A[i], a.B = B[i], a.C = C[i], a.TLo = 200, a.THi = 600;
        s.mix.aTb[i] = Tb[i];
        s.mix.aTc[i] = 600;
        s.mix.aPc[i] = 8000;
        s.mix.aMolMasse[i] = M[i];
    }
    s.mix.dPcMax = 8000;
    s.lage.bDampfdruckOK = kTrue;
    s.lage.iDatenLage = 1;
}

// The main menu's "Batch distillation" chosen with the mouse and the column pressure, 101.325 kPa, typed
// into its parameter dialog: the batch window, or nullptr when it did not open.
inline QWidget* BatchAusDemMenue(HauptFenster& h) {
    bool gesehen = false;
    Antworten(h, gesehen, [](frmTpxInput& d) { Druck(d, "101.325"); });
    MenuesWieNachDemLaden(h.s());
    if (!MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuBatchDist")))) || !gesehen)
        return nullptr;
    return h.main->Form(QStringLiteral("frmBatchDist"));
}

// The batch window opened from the main menu for the mixture above, with a still-pot filling and the
// program's simulator in the program folder `dir`.
inline QWidget* BatchFenster(HauptFenster& h, const QTemporaryDir& dir) {
    ProgramState& s = h.s();
    s.app.sAppPfad = dir.path().toStdString();
    // The simulator of the program folder, as the program ships it.
    std::filesystem::copy_file(MIXTHERM_APP_DIR "/DOZEZADO.EXE",
                               dir.filePath(QStringLiteral("DOZEZADO.EXE")).toStdString());
    BatchMischung(s);
    s.res.aN0[1] = 0.2f, s.res.aN0[2] = 0.3f, s.res.aN0[3] = 0.5f;
    return BatchAusDemMenue(h);
}

// The batch window after a run of the simulator that raised no box; nullptr otherwise.
inline QWidget* BatchGelaufen(HauptFenster& h, const QTemporaryDir& dir) {
    QWidget* b = BatchFenster(h, dir);
    if (!b) return nullptr;
    h.msg.boxes.clear();
    if (!Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))) || !h.msg.boxes.empty()) return nullptr;
    return b;
}

}  // namespace mixtherm::test
