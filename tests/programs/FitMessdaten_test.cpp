// The shipped measured data set, fitted as a user fits it: the sample database's substances, the *.EX5
// file loaded by the program's loader, the fitting window's rows, the real QELMAR.EXE and its result read
// back, compared with the correlation published with the data.
//
// Data: 2-butanone (1) / toluene (2) at 323.15 K, M. Diaz Pena, A. Crespo Colin, A. Compostizo,
// J. Chem. Thermodyn. 10 (1978) 337-341, as reproduced in J. M. Smith, H. C. Van Ness, M. M. Abbott,
// Introduction to Chemical Engineering Thermodynamics, Table 12.1. The same text correlates them with the
// Margules equation, ln gamma1 = x2^2 [A12 + 2 (A21 - A12) x1], A12 = 0.372, A21 = 0.198. Its excess
// Gibbs energy GE/(RT x1 x2) = A21 x1 + A12 x2 is, with d = x1 - x2, the two-term Redlich-Kister form
// A + B d of the program with A = (A12 + A21)/2 = 0.285 and B = (A21 - A12)/2 = -0.087 (dimensionless,
// coefficients of GE/RT, so no conversion).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SourceTable.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "core/substances/LadeAlleKomp.h"
#include "programs/FitDaten.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"
#include "support/FitFensterFake.h"

namespace mixtherm {
namespace {

constexpr const char* kDatei = "BUTANONE-TOLUENE-323K.EX5";
constexpr double kA = 0.285, kB = -0.087;

std::string Versand(const char* name) {
    return (std::filesystem::path(MIXTHERM_APP_DIR) / name).string();
}

// The shipped file holds the published table: x2 = 1 - x1 and y2 = 1 - y1 at 323.15 K.
TEST(FitMessdaten, TheShippedFileHoldsThePublishedTable) {
    Ex5Inhalt f;
    std::string fehler;
    ASSERT_TRUE(LiesEx5(Versand(kDatei), f, fehler)) << fehler;
    EXPECT_EQ(f.CAS1, "78-93-3");
    EXPECT_EQ(f.CAS2, "108-88-3");
    EXPECT_NE(f.Kommentar1.find("Diaz Pena"), std::string::npos);
    sampledb::SourceTable t;
    ASSERT_TRUE(t.Read(std::string(MIXTHERM_EXPDATA_TABLES) + "/butanone-toluene-323K.csv", fehler))
        << fehler;
    ASSERT_EQ(t.Rows(), 11u);
    ASSERT_EQ(f.punkte.size(), t.Rows() + 1);
    for (size_t r = 0; r < t.Rows(); ++r) {
        const ExpPunktRec& p = f.punkte[r + 1];
        double pr = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(sampledb::ParseNumber(t.Field(r, "p_kPa"), pr) &&
                    sampledb::ParseNumber(t.Field(r, "x1"), x1) &&
                    sampledb::ParseNumber(t.Field(r, "y1"), y1));
        EXPECT_FLOAT_EQ(static_cast<float>(p.T), 323.15f);
        EXPECT_FLOAT_EQ(static_cast<float>(p.p), static_cast<float>(pr)) << r;
        EXPECT_NEAR(p.xL2, 1 - x1, 1e-12) << r;
        EXPECT_NEAR(p.xV2, 1 - y1, 1e-12) << r;
    }
}

class FitMessdatenLauf : public ::testing::Test {
  protected:
    // 2-Butanone and toluene from the sample database, as the selection window loads them.
    void SetUp() override {
        ProgramState& s = p.s;
        ASSERT_TRUE(test::OeffneMitMischung(s, 7, Versand("SAMPLE50.Z07"), {8, 10}));
        s.bank.bBankGeladen = kTrue;
        s.bank.sBankZ07 = Versand("SAMPLE50.Z07");
        s.mix.iBinKomp1 = 1;
        s.mix.iBinKomp2 = 2;
        s.mix.iSubSystem = 1;
        LadeAlleKomp(s, s.lage.bKritDatenOK, s.lage.bDampfdruckOK, s.lage.bDeltaHvOK);
        ASSERT_EQ(s.mix.aStoff[1].CASRN.find("78-93-3"), 0u);
        ASSERT_EQ(s.mix.aStoff[2].CASRN.find("108-88-3"), 0u);
        s.model.bPhiPhiKonzept = kFalse;
        s.model.iGEModell = 4;
        s.model.iDampfKorrektur = 0;
        std::filesystem::copy_file(MIXTHERM_QELMAR, dir.path() / kFitProgrammRaoult);
        Flag ok = kFalse;
        LoadExpFile(s, kFalse, kFalse, ok, Versand(kDatei));
        ASSERT_EQ(ok, kTrue);
        ASSERT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;  // the file's substances are the pair's
    }

    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    test::OhneDiagramm diagramm;
};

// Redlich-Kister with A and B free, C and D held at 0 and no temperature dependence (one isotherm), with
// the ideal-gas vapour of the published correlation, fitted to T-p-x(L) (Barker's method, as the
// consistency test fits) and to T-p-x(L)-x(V). The program computes the pure-component pressures from
// the database's equations, not from the measured ends. Reference values: tools/reference/
// redlich_kister_fit.py, the same objective minimised independently with the same pure-component
// pressures; the program must find that minimum (1e-3 in A and B, 1 % in the objective). The published
// coefficients come from another regression of the same points; that script shows the regressions
// spread by up to 0.015 in A and in B, so the fit must agree with them within 0.02. Its FQS (the
// root-mean-square deviation) must be that of measurements good to a fraction of a percent: below 5e-3.
TEST_F(FitMessdatenLauf, RedlichKisterFitAgreesWithThePublishedCorrelation) {
    struct Fall {
        int fitArt;
        double A, B, ziel;
    };
    for (const Fall f : {Fall{0, 0.28595, -0.07249, 2.4468e-03}, Fall{1, 0.28240, -0.07674, 2.7802e-03}}) {
        test::FitFensterFake fenster(p.msg);
    FittingController c(p.s, diagramm, &fenster);
        c.Form_Load();
        c.OptFitModel_Click(3);
        c.optSimple_Click(1);
        c.optFitArt_Click(f.fitArt);
        for (int k : {6, 9}) {
            c.parFit[static_cast<size_t>(k)] = " 0";
            c.chkPar_Click(k, true);
        }
        c.cmdStart_Click();
        ASSERT_TRUE(p.msg.boxes.empty()) << p.msg.boxes[0].text;
        ASSERT_EQ(p.s.exp.bFitOK, kTrue) << f.fitArt;
        // The window holds the fit of Redlich-Kister's set until "Continue >".
        const FitErgebnis& r = c.Ergebnis();
        ASSERT_EQ(r.set, 3);
        const double A = r.werte[0];
        const double B = r.werte[3];
        EXPECT_NEAR(A, f.A, 1e-3) << f.fitArt;
        EXPECT_NEAR(B, f.B, 1e-3) << f.fitArt;
        EXPECT_NEAR(c.fFitZielfunktion, f.ziel, 0.01 * f.ziel) << f.fitArt;
        EXPECT_NEAR(A, kA, 0.02) << f.fitArt;
        EXPECT_NEAR(B, kB, 0.02) << f.fitArt;
        EXPECT_LT(c.fFitZielfunktion, 5e-3) << f.fitArt;
        EXPECT_LT(c.iFitIterationen, 20000) << f.fitArt;
        for (int v : {7, 10}) EXPECT_EQ(r.werte[static_cast<size_t>(v - 1)], 0) << v;
    }
}

// One isotherm with the temperature coefficient b of A left free: the program holds b at its start value
// and says so on its standard output; the window shows that note beside the result, so the user learns
// why b came back unchanged (before, the note never reached the window).
TEST_F(FitMessdatenLauf, AHeldTemperatureCoefficientIsReportedBesideTheResult) {
    test::FitFensterFake fenster(p.msg);
    FittingController c(p.s, diagramm, &fenster);
    c.Form_Load();
    c.OptFitModel_Click(3);
    c.optSimple_Click(0);
    c.optFitArt_Click(0);
    for (int k = 0; k < 12; ++k) c.chkPar_Click(k, k != 0 && k != 1 && k != 3);  // A, b of A, B free
    c.parFit[1] = " 0.5";
    c.cmdStart_Click();
    ASSERT_EQ(p.s.exp.bFitOK, kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from QELMAR.EXE");
    EXPECT_NE(
        p.msg.boxes[0].text.find("All points share one temperature: the temperature coefficients (b, c) "
                                 "keep their start values."),
        std::string::npos)
        << p.msg.boxes[0].text;
    ASSERT_EQ(c.Ergebnis().set, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Ergebnis().werte[1]), 0.5f);
}

}  // namespace
}  // namespace mixtherm
