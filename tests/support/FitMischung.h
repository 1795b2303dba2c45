// What the fitting window's tests start from: acetone (1) / methanol (2) with NRTL, six measured points
// of the pair with both phases (enough for every fit type and the consistency test), the settings of the
// equation-of-state concept, and the stand-in fitting program under both its names in the program folder.
#pragma once
#include <QDir>
#include <QString>
#include <filesystem>

#include "base/ProgramState.h"
#include "support/RaoultMix.h"

namespace mixtherm::test {

inline void FitMischung(ProgramState& s, const QString& programmOrdner) {
    NrtlBinaer(s, kAcetone, kMethanol, kNrtlAcetoneMethanol);
    s.lage.bOmegaOK = kTrue;
    s.mix.bKritOK = kTrue;
    s.lage.bRechnenErlaubt = kTrue;
    s.exp.aExpPunkte.assign(7, ExpPunktRec{});
    for (int k = 1; k <= 6; ++k) {
        ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        p.T = 328.15;
        p.p = 60 + 10 * k;
        p.xL2 = 0.14 * k;
        p.xV2 = 0.15 * k;
    }
    s.exp.nExpPunkte = 6;
    s.exp.sExpCAS1 = s.mix.aStoff[1].CASRN;
    s.exp.sExpCAS2 = s.mix.aStoff[2].CASRN;
    s.exp.bExpPasstZuProjekt = kTrue;
    s.app.sAppPfad = programmOrdner.toStdString();
    s.model.iCEOS = 5;
    s.model.iMixRule = 6;
    s.model.iPGrenzfall = 0;
    s.model.iGEMixRuleModell = 2;
    for (const char* name : {"QELMAR.EXE", "RUZUZOV.EXE"})
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                   QDir(programmOrdner).filePath(QString::fromLatin1(name)).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace mixtherm::test
