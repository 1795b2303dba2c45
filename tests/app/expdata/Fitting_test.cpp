// The fitting: the exchange files written for a small data set, the reading of result files, one run
// of the stand-in fitting program end to end, the acceptance of a fit and the consistency test.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/expdata/FittingController.h"
#include "base/ProgrammMeldung.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "support/Fakes.h"
#include "support/FitFensterFake.h"
#include "support/RaoultMix.h"

namespace mixtherm {
namespace {

using test::RecordingMessages;
using test::RecordingShell;
using test::TempDir;

class RecordingDiagramm : public KonsistenzDiagramm {
  public:
    void Schliessen() override { calls.push_back("Schliessen"); }
    void Oeffnen(int16_t& iTyp) override { calls.push_back("Oeffnen " + std::to_string(iTyp)); }
    void mnuMarky0_Click() override { calls.push_back("Marky0"); }
    void Marky_Konsistenz() override { calls.push_back("MarkyKonsistenz"); }
    void cmdExternPoints_Click() override { calls.push_back("cmdExternPoints"); }
    void VerbergeMausZ() override { calls.push_back("VerbergeMausZ"); }
    std::vector<std::string> calls;
};

struct ClosingView : test::FitFensterFake {
    explicit ClosingView(Messages& msg) : FitFensterFake(msg) {}
    void CloseWindow() override { ++closes; }
    // The window's take, as the main window's record of it has it.
    void Annehmen() override {
        ++annahmen;
        if (s && stand) s->wache().Annehmen(stand);
    }
    // Asks to stop the run at the `abbrechenBei`-th look (0: never).
    bool LaufAbbrechen() override { return ++blicke == abbrechenBei; }
    void LaufBeendet() override { ++beendet; }
    int closes = 0, blicke = 0, abbrechenBei = 0, beendet = 0, annahmen = 0;
    ProgramState* s = nullptr;
    Zustandswache::Stand stand = 0;
};

// A process start that only reports an outcome.
class FixedRunner : public ProcessRunner {
  public:
    explicit FixedRunner(ProcessOutcome o) : outcome(o) {}
    ProcessOutcome RunAndWait(const std::string&, const std::vector<std::string>&, const std::string&,
                              int&) override {
        ++starts;
        return outcome;
    }
    ProcessOutcome RunAndWaitLimited(const std::string&, const std::vector<std::string>&, const std::string&,
                                     int limit, const ProcessPoll&, int&) override {
        ++starts;
        limitMs = limit;
        return outcome;
    }
    ProcessOutcome outcome;
    int limitMs = -2, starts = 0;
};

ExpPunktRec Punkt(double T, double p, double xL, double xV, bool inaktiv = false) {
    ExpPunktRec r;
    r.T = T;
    r.p = p;
    r.xL2 = xL;
    r.xV2 = xV;
    r.bInaktiv = inaktiv ? kTrue : kFalse;
    return r;
}

std::vector<std::string> Lines(const std::filesystem::path& p) {
    std::string t;
    EXPECT_TRUE(ReadTextFile(p.string(), t)) << p;
    return SplitLines(t);
}

class Fitting : public ::testing::Test {
  protected:
    void SetUp() override {
        s.ui.msg = &msg;
        s.ui.shell = &shell;
        s.app.sAppPfad = dir.str();
        // Acetone (1) / methanol (2) with NRTL, the model of tools/reference/consistency_test.py.
        test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
        s.mix.aStoff[1].UniquacR = 2.5735f;
        s.mix.aStoff[1].UniquacQ = 2.336f;
        s.mix.aStoff[2].UniquacR = 1.4311f;
        s.mix.aStoff[2].UniquacQ = 1.432f;
        s.mix.aWilsonVol[1] = 74.05f;
        s.mix.aWilsonVol[2] = 40.73f;
        s.mix.aMolMasse[1] = test::kAcetone.M;
        s.mix.aMolMasse[2] = test::kMethanol.M;
        s.lage.bOmegaOK = kTrue;
        s.mix.bKritOK = kTrue;
        Punkte({Punkt(328.15, 61.5, 0.2, -1), Punkt(328.15, 70, 0.5, 0.45, true),
                Punkt(328.15, 80.25, 0.8, 0.75)});
        view.s = &s;
        c = std::make_unique<FittingController>(s, diagramm, &view);
    }
    void Punkte(const std::vector<ExpPunktRec>& p) {
        s.exp.aExpPunkte.assign(1, ExpPunktRec{});
        s.exp.aExpPunkte.insert(s.exp.aExpPunkte.end(), p.begin(), p.end());
        s.exp.nExpPunkte = static_cast<int16_t>(p.size());
    }
    // The stand-in program under the name the concept starts, and its answer mode.
    void Programm(const char* name = kFitProgrammRaoult, const char* modus = "") {
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN, dir.path() / name);
        if (*modus) dir.Write("STANDIN.CFG", modus);
    }
    double Wert(const BinaryParams& P, int set, int v) const { return ParBinaerWert(P, set, v, 1, 2); }
    // The window loaded as the main window loads it: under a record of the state from before, which
    // the fitting command may have opened and changed under already (`vorbereiten`).
    template <class F>
    void Laden(F vorbereiten) {
        view.s = &s;
        view.stand = s.wache().Oeffnen("frmFitting");
        im.emplace(s.wache(), view.stand);
        vorbereiten();
        c->Form_Load();
    }
    void Laden() {
        Laden([] {});
    }
    // The window left without its take (Cancel, Esc, its close box, an error): its record gives back.
    void Verlassen() {
        c->Form_QueryUnload(0, 0);
        im.reset();
        s.wache().Zurueckgeben(view.stand);
    }

    ProgramState s;
    RecordingMessages msg;
    RecordingShell shell;
    TempDir dir;
    RecordingDiagramm diagramm;
    ClosingView view{msg};
    std::unique_ptr<FittingController> c;
    std::optional<Zustandswache::Im> im;
};

TEST_F(Fitting, RaoultInputFileHoldsRowsModelsActivePointsAndSubstances) {
    s.model.iGEModell = 1;
    s.model.iParSet = 1;
    s.model.iDampfKorrektur = 2;
    test::SetzeWert(s, 1, 13, 1, 2, 0.05);    // virial k(ij): ParBinaer(1, 7, 1, 2)
    test::SetzeWert(s, 1, 16, 1, 2, -0.125);  // ParBinaer(1, 8, 2, 1)
    s.exp.iFitArt = 1;
    s.exp.aFitFix[2] = kTrue;
    s.exp.aFitStart[0] = 500;
    s.exp.aFitMin[0] = -5000;
    s.exp.aFitMax[0] = 5000;
    s.exp.aFitStart[2] = 0;
    s.exp.aFitMin[2] = -1;
    s.exp.aFitMax[2] = 1;
    s.mix.aRhoLPar[1] = RhoLRec{0, 1.2332f, 0.25892f, 508.2f, 0.2913f, 0, 0, 0, 508.2f, 178, 508};
    s.mix.aWilsonVol[1] = 74.05f;
    s.mix.aP0Code[2] = "WAG";
    s.mix.aP0ParWAG[2] = WagnerRec{0, -8.63571f, 1.17982f, -2.479f, 1.5f, -1.024f, 3, 0, 6, 512.64f, 8097};

    schreib_to_FitRaoult(s);
    const std::vector<std::string> l = Lines(dir.path() / "TO_FIT.DAT");
    ASSERT_EQ(l.size(), 48u + 8 + 2 + 21 + 28);  // acetone with ALP (21 lines), methanol with WAG (28)
    const std::vector<std::string> rows = {" 0 ", ".5000000E+03", "-.5000000E+04", ".5000000E+04",
                                           " 0 ", ".0000000E+00", ".0000000E+00",  ".0000000E+00",
                                           "-1 ", ".0000000E+00", "-.1000000E+01", ".1000000E+01"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(l[i], rows[i]) << "line " << i + 1;
    EXPECT_EQ(l[48], "1");  // iGEModell, list form
    EXPECT_EQ(l[49], "2");  // iDampfKorrektur
    EXPECT_EQ(l[50], ".5000000E-01");
    EXPECT_EQ(l[51], ".0000000E+00");
    EXPECT_EQ(l[52], ".0000000E+00");
    EXPECT_EQ(l[53], "-.1250000E+00");
    EXPECT_EQ(l[54], " 1 ");  // fit type
    EXPECT_EQ(l[55], " 2 ");  // the inactive point is neither counted nor written
    EXPECT_EQ(l[56], ".3281500E+03  .6150000E+02  .2000000E+00  -.1000000E+01");
    EXPECT_EQ(l[57], ".3281500E+03  .8025000E+02  .8000000E+00  .7500000E+00");
    // Acetone: M, Tc, pc, rhoc, omega, r, q, A..G, Tcr of the density record, flag, volume, code, A, B, C.
    const std::vector<std::string> aceton = {
        ".5807900E+02", ".5082000E+03", ".4701000E+04", ".2778900E+03", ".3065000E+00", ".2573500E+01",
        ".2336000E+01", ".1233200E+01", ".2589200E+00", ".5082000E+03", ".2913000E+00", ".0000000E+00",
        ".0000000E+00", ".0000000E+00", ".5082000E+03", "-1",           ".7405000E+02", "ALP"};
    for (size_t i = 0; i < aceton.size(); ++i) EXPECT_EQ(l[58 + i], aceton[i]) << "line " << 59 + i;
    EXPECT_EQ(l[76], ".6216708E+01");  // 14.3145 / ln 10
    EXPECT_EQ(l[79 + 17], "WAG");
    EXPECT_EQ(l[79 + 18], "-.8635710E+01");
    EXPECT_EQ(l.back(), ".8097000E+04");  // the Wagner record's pc closes the file
}

TEST_F(Fitting, EquationOfStateInputFileHasTwentyFourRowsAndTheModelLine) {
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 6;
    s.model.iGEMixRuleModell = 9;
    for (int k = 0; k < 12; ++k) {
        s.exp.aFitStart[static_cast<size_t>(k)] = k == 0 || k == 3 ? 500 : 0;
        s.exp.aFitMin[static_cast<size_t>(k)] = k % 3 == 1 ? -500 : k % 3 == 2 ? -1 : -5000;
        s.exp.aFitMax[static_cast<size_t>(k)] = k % 3 == 1 ? 500 : k % 3 == 2 ? 1 : 5000;
        s.exp.aFitFix[static_cast<size_t>(k)] = k == 2 || k == 5 ? kTrue : kFalse;
    }
    s.exp.aFitStart[6] = 0.3f;
    schreib_to_FitZust(s);
    std::string text;
    ASSERT_TRUE(ReadTextFile((dir.path() / "TO_FITZ.DAT").string(), text));
    const std::string erwartet =
        "500,0,0,500,\r\n5000,500,1,5000,\r\n-5000,-500,-1,-5000,\r\n0,0,-1,0,\r\n"
        "0,0,.3,0,\r\n500,1,5000,500,\r\n-500,-1,-5000,-500,\r\n0,-1,0,0,\r\n"
        "0,0,0,0,\r\n1,5000,500,1,\r\n-1,-5000,-500,-1,\r\n0,0,0,0,\r\n" +
        std::string("0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n-1,-1,-1,-1\r\n") +
        "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n-1,-1,-1,-1\r\n" +
        "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n-1,-1,-1,-1\r\n" + " 0 \r\n 2 \r\n" +
        ".3281500E+03  .6150000E+02  .2000000E+00  -.1000000E+01\r\n" +
        ".3281500E+03  .8025000E+02  .8000000E+00  .7500000E+00\r\n" +
        ".5082000E+03,.4701000E+04,.3065000E+00,.2573500E+01,.2336000E+01\r\n" +
        ".5125000E+03,.8084000E+04,.5658000E+00,.1431100E+01,.1432000E+01\r\n" +
        " 5 , 6 , 1 , 1 , 1 , 5 \r\n";
    EXPECT_EQ(text, erwartet);
}

TEST_F(Fitting, AllPointsInactiveWriteNoPoint) {
    Punkte({Punkt(300, 50, 0.5, 0.6, true)});
    const std::vector<std::string> l = SplitLines(ToFitRaoultText(s));
    EXPECT_EQ(l[55], " 0 ");
    EXPECT_EQ(l[56], ".5807900E+02");  // straight on to the first substance
}

// Result files as the programs may leave them: only complete files with readable numbers that fit the
// start-value boxes count, and the reason names the number's line.
TEST_F(Fitting, ReadingResultFiles) {
    struct Fall {
        std::string text;
        int16_t err;
        std::string grund;
    };
    std::string zwanzig;
    for (int v = 1; v <= 20; ++v) zwanzig += std::to_string(v) + (v % 4 == 0 ? "\r\n" : ", ");
    const std::string kBereich = " is too large for a single-precision number (at most 3.402823E+38)";
    std::string gross = zwanzig;
    gross.replace(gross.find("6,"), 1, "1E39");
    const Fall faelle[] = {
        {"", -1, "the file ends before number 1 in line 1"},
        {"1,2,3", -1, "the file ends before number 4 in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 7", -1,  // objective missing
         "the file ends before number 22 in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 32768 0.5", -1,
         "32768 is not a whole number from -32768 to 32767 in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 x 15 16 17 18 19 20 12 0.5", -1, "\"x\" is no number in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 12 1e60", -1, "1E+60" + kBereich + " in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 12 1e999", -1,
         "\"1e999\" is no number in line 1"},
        // A fitted value beyond single precision cannot become a start value.
        {gross + "12\r\n.5\r\n", -1, "1E+39" + kBereich + " in line 2"},
        // Decimal commas: "1,5" is two numbers, and every later value moves on by one.
        {"1,5 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 12 0.5", -1,
         "more numbers than expected in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 0,5 12 0.5", -1,
         "more numbers than expected in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 12,5 0.5", -1,
         "more numbers than expected in line 1"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 12.5 0.5", -1,  // no whole count
         "the iteration count 12.5 is no whole number in line 1"},
    };
    for (const Fall& f : faelle) {
        dir.Write("FROM_FIT.DAT", f.text);
        int16_t it = 0;
        float ziel = 0;
        std::string grund;
        EXPECT_EQ(read_from_Fit(s, s.model.ParBinaerFit, it, ziel, &grund), f.err) << f.text;
        EXPECT_EQ(grund, f.grund + " (FROM_FIT.DAT)") << f.text;
    }
    dir.Write("FROM_FIT.DAT", zwanzig + "32767\r\n.25\r\n");
    int16_t it = 0;
    float ziel = 0;
    ASSERT_EQ(read_from_Fit(s, s.model.ParBinaerFit, it, ziel), 0);
    EXPECT_EQ(it, 32767);
    EXPECT_FLOAT_EQ(ziel, 0.25f);
    for (int v = 1; v <= 20; ++v) EXPECT_EQ(Wert(s.model.ParBinaerFit, 2, v), v) << v;
    EXPECT_EQ(s.model.ParBinaerFit(2, 2, 2, 1), 4);  // value 4 lies at number 2 in the order (2, 1)
    EXPECT_EQ(s.model.ParBinaerFit(2, 9, 1, 2), 17);
}

TEST_F(Fitting, KijResultOfPengRobinsonGoesToSetEleven) {
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iMixRule = 2;
    s.model.iCEOS = 5;
    std::string text;
    for (int v = 1; v <= 24; ++v) text += std::to_string(v * 0.01) + ",";
    dir.Write("FROM_FITZ.DAT", text + "100, 1.5");
    int16_t it = 0;
    float ziel = 0;
    ASSERT_EQ(read_from_Fit(s, s.model.ParBinaerFit, it, ziel), 0);
    EXPECT_EQ(s.model.iParSet, 11);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaerFit, 11, 1), 0.01);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaerFit, 11, 24), 0.24);
}

TEST_F(Fitting, RunWithTheStandInProgramEndToEnd) {
    Programm();
    c->Form_Load();
    ASSERT_EQ(c->iOptFitModel, 1);  // NRTL
    c->parFit[0] = " 100";
    c->parFit[3] = "250";
    c->cmdStart_Click();
    EXPECT_TRUE(msg.boxes.empty()) << msg.boxes[0].text;
    EXPECT_EQ(c->caption, "Fitting of Model Parameters");
    EXPECT_EQ(s.exp.bFitOK, kTrue);
    EXPECT_TRUE(c->cmdWeiter.enabled);
    EXPECT_TRUE(c->lblResult1Visible);
    EXPECT_EQ(c->cmdWeiterFarbe, FittingController::kHellgruen);
    EXPECT_EQ(c->cmdStartFarbe, kColorButtonFace);
    // 48 row lines, 8 fixed lines, 2 active points, two substances with ALP: the iteration count.
    EXPECT_EQ(c->lblResult1, "Objective function after 100 iterations:  .0125");
    EXPECT_EQ(c->parFit[0], " 100.1");
    EXPECT_EQ(c->parFit[3], " 250.4");
    // The window holds the fit; the parameter table keeps the user's values until "Continue >".
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 2, 1), test::kNrtlAcetoneMethanol.A12);
    c->cmdWeiter_Click();
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 2, 1), 100.1);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 2, 4), 250.4);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 2, 3), 0);     // row 2 is fixed for NRTL
    EXPECT_NEAR(Wert(s.model.ParBinaer, 2, 7), 0.3, 1e-7);  // alpha fixed at its start
    EXPECT_EQ(s.exp.bFitUngesichert, kTrue);
}

// What the program notes on its standard output (rows held at their start values, a limit reached) is
// shown with its result as its error-output notes are, in the order it wrote them; before, only the
// error output reached the window, and the note on the held rows was never seen.
TEST_F(Fitting, TheProgramsNotesOnStandardOutputAreShownWithTheResult) {
    Programm(kFitProgrammRaoult, "held");
    c->Form_Load();
    c->cmdStart_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Message from QELMAR.EXE");
    EXPECT_EQ(msg.boxes[0].text,
              "stand-in holding: row 1 keeps its start value.\r\nstand-in noting: 1 point(s) were left out.");
    EXPECT_EQ(s.exp.bFitOK, kTrue);
    EXPECT_TRUE(c->cmdWeiter.enabled);
    EXPECT_TRUE(c->lblResult1Visible);
}

// A fitted value with many digits goes into its start-value box in the program's single-precision
// form, which a run reads back; the store keeps every digit.
TEST_F(Fitting, FittedValuesShowAsStartValuesInSinglePrecision) {
    Programm(kFitProgrammRaoult, "digits");
    c->Form_Load();
    c->parFit[0] = " 100";
    c->cmdStart_Click();
    ASSERT_EQ(s.exp.bFitOK, kTrue);
    const double erwartet = 100 + 1 / 7.0;  // the stand-in adds (row + 1) / 7 to a free row
    EXPECT_NEAR(c->Ergebnis().werte[0], erwartet, 1e-12);
    EXPECT_EQ(c->parFit[0], " 100.1429");
    EXPECT_EQ(c->parFit[3], StrSingle(static_cast<float>(c->Ergebnis().werte[3])));
    EXPECT_LE(c->parFit[3].size(), 14u);
    c->cmdWeiter_Click();
    EXPECT_NEAR(Wert(s.model.ParBinaer, 2, 1), erwartet, 1e-12);
}

// The rows are taken through the window as the user typed them: a box whose declaration refuses its
// text, or a free row whose lower limit lies above the upper, stops the run before the program starts,
// naming that box; no leading number is read out of a text that is no number.
TEST_F(Fitting, ARowTheWindowRefusesStopsTheRunBeforeTheProgramStarts) {
    using FC = FittingController;
    struct Fall {
        int box;
        const char* text;
        int abgelehnt;
        const char* grund;
    };
    const Fall faelle[] = {
        {FC::kStartBox(3), "250abc", FC::kStartBox(3), "\"250abc\" is no number"},
        {FC::kStartBox(0), "", FC::kStartBox(0), "is empty"},
        {FC::kGrenzBox(0, false), "1e39", FC::kGrenzBox(0, false), "too large for a single-precision"},
        {FC::kGrenzBox(0, false), "6000", FC::kGrenzBox(0, true), "the lower limit lies above it (6000)"},
    };
    Programm();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        c->Form_Load();
        ASSERT_EQ(c->iOptFitModel, 1);  // NRTL: row 0 is free
        msg.boxes.clear();
        view.abgelehnt.clear();
        (f.box < FC::kZeilen ? c->parFit[static_cast<size_t>(f.box)]
                             : c->txtLim[static_cast<size_t>(f.box - FC::kZeilen)]) = f.text;
        c->cmdStart_Click();
        ASSERT_EQ(view.abgelehnt.size(), 1u);
        EXPECT_EQ(view.abgelehnt[0].first, f.abgelehnt);
        EXPECT_NE(view.abgelehnt[0].second.find(f.grund), std::string::npos) << view.abgelehnt[0].second;
        ASSERT_EQ(msg.boxes.size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "TO_FIT.DAT"));
        EXPECT_NE(s.exp.bFitOK, kTrue);
    }
}

TEST_F(Fitting, WithoutTemperatureDependenceBAndCRowsAreFixedAtZero) {
    Programm();
    c->Form_Load();
    c->optSimple_Click(1);
    c->parFit[1] = " 7";  // hidden b row: its text does not count
    c->cmdStart_Click();
    const std::vector<std::string> l = Lines(dir.path() / "TO_FIT.DAT");
    for (int k : {1, 2, 4, 5, 7, 8, 10, 11}) {
        EXPECT_EQ(l[static_cast<size_t>(4 * k)], "-1 ") << k;
        EXPECT_EQ(l[static_cast<size_t>(4 * k + 1)], ".0000000E+00") << k;
    }
    EXPECT_EQ(l[0], " 0 ");
    EXPECT_EQ(l[24], "-1 ");  // alpha stays fixed as the NRTL layout set it
}

TEST_F(Fitting, UnusableResultFilesAcceptNothing) {
    for (const char* modus : {"short", "garbage", "none"}) {
        TempDir eigen;
        s.app.sAppPfad = eigen.str();
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN, eigen.path() / kFitProgrammRaoult);
        eigen.Write("STANDIN.CFG", modus);
        msg.boxes.clear();
        const BinaryParams vorher = s.model.ParBinaer;
        c->Form_Load();
        c->cmdStart_Click();
        ASSERT_EQ(msg.boxes.size(), 1u) << modus;
        EXPECT_EQ(msg.boxes[0].title, "Message from Sub read_from_Fit");
        // The box says why, naming the file.
        EXPECT_EQ(msg.boxes[0].text.rfind("No result was obtained\r\nCheck your input data\r\n\r\n", 0), 0u);
        EXPECT_NE(msg.boxes[0].text.find("(FROM_FIT.DAT)"), std::string::npos) << msg.boxes[0].text;
        EXPECT_FALSE(c->cmdWeiter.enabled);
        EXPECT_FALSE(c->lblResult1Visible);
        EXPECT_EQ(s.exp.bFitOK, kFalse) << modus;
        EXPECT_EQ(Wert(s.model.ParBinaer, 2, 1), Wert(vorher, 2, 1));
        EXPECT_EQ(c->caption, "Fitting of Model Parameters");
    }
}

// An objective of 0 is no usable fit: its values are shown, "Continue >" says so and takes nothing, and
// the window stays for another run with the settings it shows. Left then, it gives back everything.
TEST_F(Fitting, ZeroObjectiveShowsValuesButKeepsTheStore) {
    Programm(kFitProgrammRaoult, "zero");
    s.model.iGEModell = 9;  // UNIQUAC in force before
    const ProgrammThemen vorher = s;
    Laden();
    c->OptFitModel_Click(1);  // NRTL
    c->cmdStart_Click();
    EXPECT_EQ(s.exp.bFitOK, kFalse);
    EXPECT_TRUE(c->cmdWeiter.enabled);
    EXPECT_EQ(c->parFit[0], " 500.1");
    c->cmdWeiter_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Fitting procedure was not successful ");
    EXPECT_EQ(view.closes, 0);
    EXPECT_EQ(view.annahmen, 0);
    EXPECT_EQ(s.model.iGEModell, 2);  // the window's, as it shows it
    EXPECT_TRUE(s.model.ParBinaer == vorher.model.ParBinaer);
    EXPECT_TRUE(s.model.aParEinheit == vorher.model.aParEinheit);
    EXPECT_TRUE(s.model.aParSetInfo == vorher.model.aParSetInfo);
    Verlassen();
    EXPECT_EQ(UnterschiedeText(vorher, s, &s.wache().Ungewacht()), "");
}

TEST_F(Fitting, TwentyThousandIterationsWarn) {
    Programm(kFitProgrammRaoult, "iter20000");
    c->Form_Load();
    c->cmdStart_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Possibly no  minimum of the objective function has been reached yet.");
    EXPECT_EQ(msg.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(c->cmdStartFarbe, FittingController::kHellgruen);
    EXPECT_EQ(s.exp.bFitOK, kTrue);
}

TEST_F(Fitting, ProgramFailures) {
    c->Form_Load();
    c->cmdStart_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].text, "... program QELMAR.EXE not found ");
    EXPECT_EQ(msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(view.closes, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "TO_FIT.DAT"));

    // A run that did not end by itself: no fit is usable, and the caption no longer says it runs.
    dir.Write("QELMAR.EXE");
    struct Fall {
        ProcessOutcome o;
        const char* titel;  // nullptr: no box (the user stopped the run)
    };
    for (const Fall f :
         {Fall{ProcessOutcome::TimedOut, "Execution not possible"},
          Fall{ProcessOutcome::WaitFailed, "Execution not possible"},
          Fall{ProcessOutcome::NotStarted, "fatal error..."}, Fall{ProcessOutcome::Cancelled, nullptr}}) {
        FixedRunner runner(f.o);
        s.ui.process = &runner;
        msg.boxes.clear();
        s.exp.bFitOK = kTrue;
        c->cmdStart_Click();
        EXPECT_EQ(runner.limitMs, 50000);
        ASSERT_EQ(msg.boxes.size(), f.titel ? 1u : 0u);
        if (f.titel) {
            EXPECT_EQ(msg.boxes[0].title, f.titel);
        }
        EXPECT_EQ(s.exp.bFitOK, kFalse);
        EXPECT_EQ(c->caption, "Fitting of model parameters");
    }
    EXPECT_EQ(view.beendet, 4);

    // The equation-of-state program has a time limit of its own.
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iMixRule = 5;
    s.model.iGEMixRuleModell = 2;
    dir.Write("RUZUZOV.EXE");
    FixedRunner runner(ProcessOutcome::TimedOut);
    s.ui.process = &runner;
    msg.boxes.clear();
    c->Form_Load();
    c->cmdStart_Click();
    EXPECT_EQ(runner.limitMs, FittingController::kZeitLimitZustMs);
    EXPECT_GT(runner.limitMs, 0);
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].text.rfind("The program cannot find a solution.", 0), 0u);
    s.ui.process = s.ui.ownProcess.get();

    std::filesystem::remove(dir.path() / "RUZUZOV.EXE");
    msg.boxes.clear();
    c->cmdStart_Click();
    EXPECT_EQ(msg.boxes.at(0).text, "... program RUZUZOV.EXE not found ");
    EXPECT_EQ(view.closes, 1);  // the equation-of-state fitting closes its window
}

// An input file that cannot be written ends the run: the program would fit the previous run's input, and
// the previous result would be read as this run's.
TEST_F(Fitting, AnInputFileThatCannotBeWrittenEndsTheRun) {
    Programm();
    c->Form_Load();
    c->cmdStart_Click();
    ASSERT_EQ(s.exp.bFitOK, kTrue);
    const BinaryParams nachErstemLauf = s.model.ParBinaer;
    std::filesystem::remove(dir.path() / "TO_FIT.DAT");
    std::filesystem::create_directory(dir.path() / "TO_FIT.DAT");  // a name no file can take
    FixedRunner runner(ProcessOutcome::Finished);
    s.ui.process = &runner;
    c->parFit[0] = " 7";
    c->cmdStart_Click();
    EXPECT_EQ(runner.starts, 0);
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Message from Sub schreib_to_FitRaoult");
    EXPECT_EQ(s.exp.bFitOK, kFalse);
    EXPECT_EQ(c->caption, "Fitting of Model Parameters");  // as the first run left it
    EXPECT_EQ(Wert(s.model.ParBinaer, 2, 1), Wert(nachErstemLauf, 2, 1));
    EXPECT_EQ(c->parFit[0], " 7");
    s.ui.process = s.ui.ownProcess.get();
}

// The result file is deleted in every spelling before the program starts: a program that writes
// nothing leaves nothing of an earlier run to be read.
TEST_F(Fitting, NoResultFileOfAnEarlierRunIsRead) {
    Programm(kFitProgrammRaoult, "none");
    std::string alt;
    for (int v = 1; v <= 20; ++v) alt += "9, ";
    dir.Write("FROM_FIT.DAT", alt + "5, 0.5");
    dir.Write("from_fit.dat", alt + "5, 0.5");
    c->Form_Load();
    c->cmdStart_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].title, "Message from Sub read_from_Fit");
    EXPECT_EQ(s.exp.bFitOK, kFalse);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 2, 1), test::kNrtlAcetoneMethanol.A12);
}

// The user stops a run from the window: the program is stopped at once, nothing is read.
TEST_F(Fitting, TheWindowCanStopARun) {
    Programm(kFitProgrammRaoult, "late");
    view.abbrechenBei = 3;
    c->Form_Load();
    c->cmdStart_Click();
    EXPECT_EQ(view.blicke, 3);
    EXPECT_EQ(view.beendet, 1);
    EXPECT_TRUE(msg.boxes.empty());
    EXPECT_EQ(s.exp.bFitOK, kFalse);
    EXPECT_FALSE(c->cmdWeiter.enabled);
    EXPECT_EQ(c->caption, "Fitting of model parameters");
}

TEST_F(Fitting, VapourFitTypesNeedVapourCompositions) {
    Punkte({Punkt(300, 50, 0.5, -1), Punkt(300, 60, 0.7, -1)});
    c->Form_Load();
    c->optFitArt_Click(1);
    c->cmdStart_Click();
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(
        msg.boxes[0].text.rfind("This fitting requires data of the vapor phase composition x(V),\r\n", 0),
        0u);
    EXPECT_EQ(s.exp.iFitArt, 0);
    EXPECT_EQ(c->iOptFitArt, 0);
}

TEST_F(Fitting, StandInForTheEquationOfStateProgram) {
    Programm(kFitProgrammZust);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iMixRule = 2;
    s.model.iCEOS = 4;
    s.model.iGEMixRuleModell = 1;
    c->Form_Load();
    EXPECT_EQ(c->ra[0], "k(1-2)");
    c->cmdStart_Click();
    EXPECT_TRUE(msg.boxes.empty());
    EXPECT_EQ(s.model.iParSet, 10);
    c->cmdWeiter_Click();
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 10, 1), 0.1);
    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, 10, 2), 0.2);
}

TEST_F(Fitting, AcceptingAFitRecordsItsSettingsAndUnit) {
    struct Fall {
        int16_t modell;
        int set;
        int16_t einheit;
    };
    for (const Fall f : {Fall{4, 3, kEinheitDimensionslos}, Fall{1, 1, kEinheitK}, Fall{9, 4, kEinheitK}}) {
        TempDir eigen;
        s.app.sAppPfad = eigen.str();
        std::filesystem::copy_file(MIXTHERM_FIT_STANDIN, eigen.path() / kFitProgrammRaoult);
        s.model.iGEModell = f.modell;
        s.model.aParEinheit(f.set, 1) = kEinheitJMol;
        s.model.iDampfKorrektur = 1;
        msg.boxes.clear();
        shell.pressed.clear();
        c->Form_Load();
        c->cmdStart_Click();
        ASSERT_EQ(s.exp.bFitOK, kTrue);
        c->cmdWeiter_Click();
        EXPECT_EQ(s.model.iParSet, f.set);
        EXPECT_EQ(s.model.aParEinheit(f.set, 1), f.einheit) << f.modell;
        EXPECT_EQ(s.model.aParSetInfo(f.set, 1), 1);
        EXPECT_FLOAT_EQ(s.model.aParSetInfo(f.set, 6), 0.0125f);
        EXPECT_EQ(s.model.bSkipUmrechnung, kTrue);
        ASSERT_EQ(msg.boxes.size(), 1u);
        EXPECT_EQ(msg.boxes[0].title, "Information");
        EXPECT_NE(msg.boxes[0].text.find("- Calculations\r\n- Distillations\r\n\r\nangewendet werden."),
                  std::string::npos);
        EXPECT_EQ(shell.pressed, std::vector<std::string>{"frmVModell.GEParButton"});
        // The GE-parameter window shows the quality from the set's record (aParSetInfo, above): nothing
        // writes into its box from outside.
        EXPECT_EQ(shell.caption.count("frmGEInput.txtFQS"), 0u);
        EXPECT_EQ(shell.shown.back(), "frmGEInput");
    }
    EXPECT_GE(view.closes, 3);
}

// The fitting programs work in K whatever unit the user keeps the pair in. A fit's values reach the
// parameter table only with "Continue >", and then with that unit beside them. Left any other way after a
// run, or after a run and a changed option, the window leaves the table and its units byte for byte, and
// the whole state, as they were before it opened.
TEST_F(Fitting, AFitReachesTheTableOnlyWithContinue) {
    enum class Weg { Weiter, Verlassen, OptionUndVerlassen };
    struct Fall {
        bool phi;
        int set;
    };
    for (const Fall f : {Fall{false, 2}, Fall{true, 6}})
        for (int16_t einheit : {kEinheitJMol, kEinheitCalMol, kEinheitDimensionslos, kEinheitK})
            for (const Weg weg : {Weg::Weiter, Weg::Verlassen, Weg::OptionUndVerlassen}) {
                const std::string name = std::to_string(f.set) + " unit " + std::to_string(einheit) +
                                         " way " + std::to_string(static_cast<int>(weg));
                TempDir eigen;
                s.app.sAppPfad = eigen.str();
                std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                           eigen.path() / (f.phi ? kFitProgrammZust : kFitProgrammRaoult));
                s.model.bPhiPhiKonzept = ToFlag(f.phi);
                s.model.iMixRule = 6;
                s.model.iCEOS = 4;
                s.model.iGEMixRuleModell = 2;
                s.model.iGEModell = 2;
                s.model.aParEinheit(f.set, 1) = einheit;
                SetzeParBinaerWert(s.model.ParBinaer, f.set, 1, 1, 2, 92.7261);
                const ProgrammThemen vorher = s;
                c = std::make_unique<FittingController>(s, diagramm, &view);
                view.annahmen = 0;
                Laden();
                ASSERT_EQ(s.model.iParSet, f.set) << name;
                c->cmdStart_Click();
                ASSERT_EQ(s.exp.bFitOK, kTrue) << name;
                EXPECT_EQ(c->parFit[0], " 500.1") << name;  // the stand-in adds 0.1 to the start value
                // The table keeps the user's values and units while the window is open.
                EXPECT_TRUE(s.model.ParBinaer == vorher.model.ParBinaer) << name;
                EXPECT_TRUE(s.model.aParEinheit == vorher.model.aParEinheit) << name;
                if (weg == Weg::Weiter) {
                    c->cmdWeiter_Click();
                    im.reset();
                    s.wache().Beenden(view.stand);
                    EXPECT_EQ(view.annahmen, 1) << name;
                    EXPECT_DOUBLE_EQ(Wert(s.model.ParBinaer, f.set, 1), 500.1) << name;
                    EXPECT_EQ(s.model.aParEinheit(f.set, 1), kEinheitK) << name;
                    continue;
                }
                if (weg == Weg::OptionUndVerlassen) c->optSimple_Click(0);
                Verlassen();
                EXPECT_TRUE(s.model.ParBinaer == vorher.model.ParBinaer) << name;
                EXPECT_TRUE(s.model.aParEinheit == vorher.model.aParEinheit) << name;
                EXPECT_TRUE(s.model.aParEinheitTKoeff == vorher.model.aParEinheitTKoeff) << name;
                EXPECT_EQ(UnterschiedeText(vorher, s, &s.wache().Ungewacht()), "") << name;
            }
}

// A change of a fit's basis, made as another window or the fitting window makes it, and the words the
// refusal names it with.
struct BasisFall {
    const char* name;
    bool phi;
    std::function<void(ProgramState&, FittingController&)> aendern;
    const char* grund;
};

const std::vector<BasisFall>& BasisFaelle() {
    static const std::vector<BasisFall> faelle = {
        {"vapour-phase model", false,
         [](ProgramState& st, FittingController&) { st.model.iDampfKorrektur = 1; }, "the model settings"},
        {"pressure limit", true,
         [](ProgramState& st, FittingController&) {
             st.model.iMixRule = 5;
             st.model.iPGrenzfall = 1;
         },
         "the model settings"},
        {"a measured point", false,
         [](ProgramState& st, FittingController&) { st.exp.aExpPunkte[3].xL2 = 0.7; },
         "the experimental data"},
        {"the pair's parameters", false,
         [](ProgramState& st, FittingController&) {
             SetzeParBinaerWert(st.model.ParBinaer, 2, 1, 1, 2, 1.5);
         },
         "the binary parameters"},
        {"a start value typed", false, [](ProgramState&, FittingController& f) { f.parFit[0] = " 300"; },
         "the inputs of this window"},
        {"the order of the pair", false,
         [](ProgramState& st, FittingController&) {
             st.mix.iBinKomp1 = 2;
             st.mix.iBinKomp2 = 1;
         },
         "the components"},
    };
    return faelle;
}

// "Continue >" takes a fit only with what it was computed from. A change made between two events (as
// another window makes it) takes the fit at the boundary, and the window is told; a change "Continue >"
// meets within the same event is refused there in plain words. Either way nothing of the fit reaches the
// parameter table or the set's record, and a new run is taken with the settings in force.
TEST_F(Fitting, ContinueTakesAFitOnlyWithWhatItWasComputedFrom) {
    struct Zuhoerer : test::FitFensterFake {
        using FitFensterFake::FitFensterFake;
        void CloseWindow() override { ++closes; }
        void ErgebnisVeraltet() override { ++veraltet; }
        int closes = 0, veraltet = 0;
    };
    for (const BasisFall& f : BasisFaelle())
        for (const bool ereignis : {false, true}) {
            const std::string name = std::string(f.name) + (ereignis ? ", between events" : ", same event");
            TempDir eigen;
            s.app.sAppPfad = eigen.str();
            std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                                       eigen.path() / (f.phi ? kFitProgrammZust : kFitProgrammRaoult));
            s.model.bPhiPhiKonzept = ToFlag(f.phi);
            s.model.iDampfKorrektur = 0;
            s.model.iMixRule = 6;
            s.model.iPGrenzfall = 0;
            s.model.iGEMixRuleModell = 2;
            s.model.iGEModell = 2;
            Zuhoerer fenster(msg);
            c = std::make_unique<FittingController>(s, diagramm, &fenster);
            c->Form_Load();
            c->cmdStart_Click();
            ASSERT_TRUE(c->cmdWeiter.enabled) << name;
            const int set = s.model.iParSet;
            const BinaryParams tabelle = s.model.ParBinaer;
            msg.boxes.clear();
            if (ereignis) s.wache().Beginn(0);
            f.aendern(s, *c);
            const BinaryParams geaendert = s.model.ParBinaer;
            const Array2D<float> info = s.model.aParSetInfo;
            if (ereignis) {
                s.wache().Ende();
                // A change of the state takes the fit at the boundary; the typed box only when the
                // window hands it over (Zeile_Change) or "Continue >" is pressed.
                const bool zustand = std::string(f.grund) != "the inputs of this window";
                EXPECT_EQ(fenster.veraltet, zustand ? 1 : 0) << name;
                EXPECT_EQ(c->cmdWeiter.enabled, !zustand) << name;
                if (!zustand) {
                    EXPECT_TRUE(c->Zeile_Change()) << name;
                }
                EXPECT_FALSE(c->cmdWeiter.enabled) << name;
                EXPECT_EQ(c->lblResult1.rfind("The result no longer holds: ", 0), 0u) << c->lblResult1;
                EXPECT_NE(c->lblResult1.find(f.grund), std::string::npos) << c->lblResult1;
            }
            c->cmdWeiter_Click();
            ASSERT_EQ(msg.boxes.size(), 1u) << name;
            EXPECT_EQ(msg.boxes[0].text.rfind("The result no longer holds: ", 0), 0u) << msg.boxes[0].text;
            EXPECT_NE(msg.boxes[0].text.find(f.grund), std::string::npos) << msg.boxes[0].text;
            EXPECT_FALSE(c->cmdWeiter.enabled) << name;
            EXPECT_TRUE(s.model.ParBinaer == geaendert) << name;
            EXPECT_TRUE(s.model.aParSetInfo == info) << name;
            EXPECT_EQ(fenster.closes, 0) << name;

            // A new run with what is in force now is taken, and the set's record names it.
            c->cmdStart_Click();
            ASSERT_TRUE(c->cmdWeiter.enabled) << name;
            const int i = s.mix.iBinKomp1, j = s.mix.iBinKomp2;
            const double neu = ParBinaerWert(s.model.ParBinaer, set, 1, i, j);
            c->cmdWeiter_Click();
            EXPECT_EQ(fenster.closes, 1) << name;
            EXPECT_NE(ParBinaerWert(s.model.ParBinaer, set, 1, i, j), neu) << name;
            EXPECT_EQ(s.model.aParSetInfo(set, 1), s.model.iDampfKorrektur) << name;
            EXPECT_EQ(s.model.aParSetInfo(set, 2), s.model.iMixRule) << name;
            EXPECT_EQ(s.model.aParSetInfo(set, 5), s.model.iPGrenzfall) << name;
            s.model.ParBinaer = tabelle;
            s.exp.aExpPunkte[3].xL2 = 0.8;
            s.mix.iBinKomp1 = 1;
            s.mix.iBinKomp2 = 2;
        }
}

TEST_F(Fitting, ConsistencyTestAgainstIndependentNrtlValues) {
    // tools/reference/consistency_test.py, the same points and model.
    Punkte({Punkt(328.15, 0, 0.0, 0.0), Punkt(328.15, 0, 0.2, 0.15), Punkt(328.15, 0, 0.4, 0.0),
            Punkt(328.15, 0, 0.5, 0.42), Punkt(328.15, 0, 0.8, 0.75), Punkt(328.15, 0, 1.0, 1.0)});
    float mittel = -9, bias = -9;
    c->KonsistenzTestAbweichungen(mittel, bias);
    EXPECT_TRUE(msg.boxes.empty());
    const auto& a = s.exp.aExternPunkte;
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0].X, 5);
    const float d[5] = {0.0f, -0.05106220f, 0.00661224f, 0.08769846f, 0.0f};
    const float x[5] = {0.0f, 0.2f, 0.5f, 0.8f, 1.0f};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(a[static_cast<size_t>(k + 1)].Y, d[k], 2e-6) << k;
        EXPECT_FLOAT_EQ(a[static_cast<size_t>(k + 1)].X, x[k]);
    }
    EXPECT_EQ(a[6].X, 0);  // the skipped point leaves no gap, the tail stays empty
    EXPECT_NEAR(mittel, 0.02907458, 2e-6);
    EXPECT_NEAR(bias, 0.00864970, 2e-6);
    EXPECT_EQ(s.diag.iIsoModus, 1);
}

TEST_F(Fitting, ConsistencyTestWithThreePointsRefuses) {
    Punkte({Punkt(328.15, 0, 0.2, 0.15), Punkt(328.15, 0, 0.5, 0.42), Punkt(328.15, 0, 0.8, 0.75),
            Punkt(328.15, 0, 0.6, 0.0)});
    float mittel = 0.5f, bias = 0.25f;
    c->KonsistenzTestAbweichungen(mittel, bias);
    ASSERT_EQ(msg.boxes.size(), 1u);
    EXPECT_EQ(msg.boxes[0].text, "... too few measuring points for a consistency test ");
    EXPECT_EQ(s.exp.aExternPunkte[0].X, 0);
    EXPECT_EQ(mittel, 0.5f);
    EXPECT_EQ(bias, 0.25f);
}

TEST_F(Fitting, ContinueInConsistencyModeDrawsTheDeviations) {
    Programm();
    Punkte({Punkt(328.15, 60, 0.0, 0.0), Punkt(328.15, 70, 0.2, 0.15), Punkt(328.15, 80, 0.5, 0.42),
            Punkt(328.15, 90, 0.8, 0.75), Punkt(328.15, 100, 1.0, 1.0)});
    s.exp.bKonsistenzTest = kTrue;
    s.model.iGEModell = 4;
    c->Form_Load();
    EXPECT_EQ(c->caption, "Fitting for the consistency test");
    EXPECT_FALSE(c->optFitArt[1].enabled);
    c->cmdStart_Click();
    ASSERT_EQ(s.exp.bFitOK, kTrue);
    c->cmdWeiter_Click();
    const std::vector<std::string> erwartet = {"Schliessen",      "Oeffnen 250",     "Marky0",
                                               "MarkyKonsistenz", "cmdExternPoints", "VerbergeMausZ"};
    EXPECT_EQ(diagramm.calls, erwartet);
    EXPECT_EQ(s.diag.iDiagrammTyp, 250);
    EXPECT_EQ(s.exp.aExternPunkte[0].X, 5);
    EXPECT_EQ(s.exp.bKonsistenzTest, kFalse);
    EXPECT_EQ(s.model.aParEinheit(3, 1), kEinheitDimensionslos);
}

// The row layout of each model: visible rows, fixed rows, start values, limits and window height.
TEST_F(Fitting, SetUpLayoutsPerModel) {
    struct Fall {
        bool phi;
        int16_t mixRule, modell;
        int sichtbar;  // rows 0 .. sichtbar - 1 visible
        std::vector<int> fest;
        int height, option, parSet;
    };
    const Fall faelle[] = {
        {false, 0, 1, 6, {}, 7620, 0, 1},    {false, 0, 2, 9, {2, 5, 6, 7, 8}, 7620, 1, 2},
        {false, 0, 4, 12, {}, 8564, 3, 3},   {false, 0, 9, 6, {2, 5}, 7620, 2, 4},
        {false, 0, 21, 6, {}, 7620, 0, 1},   {true, 5, 1, 9, {7, 8}, 7620, 0, 5},
        {true, 6, 9, 6, {2, 5}, 7620, 2, 8}, {true, 2, 1, 3, {}, 7620, -1, 11},
    };
    s.model.iCEOS = 5;  // Peng-Robinson, whose k(ij) are set 11
    for (const Fall& f : faelle) {
        s.model.bPhiPhiKonzept = ToFlag(f.phi);
        s.model.iMixRule = f.mixRule;
        s.model.iParSet = 7;  // a set none of the layouts fits: each must choose its own
        (f.phi ? s.model.iGEMixRuleModell : s.model.iGEModell) = f.modell;
        c->Form_Load();
        const std::string name = std::to_string(f.phi) + "/" + std::to_string(f.modell);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(c->parFitVisible[static_cast<size_t>(k)], k < f.sichtbar) << name << " row " << k;
            const bool fest = std::find(f.fest.begin(), f.fest.end(), k) != f.fest.end();
            EXPECT_EQ(s.exp.aFitFix[static_cast<size_t>(k)], ToFlag(fest)) << name << " row " << k;
        }
        EXPECT_EQ(c->heightTwips, f.height) << name;
        EXPECT_EQ(c->iOptFitModel, f.option) << name;
        EXPECT_EQ(s.model.iParSet, f.parSet) << name;
        EXPECT_EQ(c->OptFitModel[3].visible, !f.phi);
        if (!f.phi) {
            EXPECT_GE(s.model.iGEModell, 1);
        }
    }
    // Redlich-Kister's limits, the k(ij) group, NRTL's alpha.
    s.model.bPhiPhiKonzept = kFalse;
    s.model.iGEModell = 4;
    c->Form_Load();
    EXPECT_EQ(c->txtLim[0], "-1000");
    EXPECT_EQ(c->txtLim[23], "1000");
    EXPECT_EQ(c->parFit[6], " 0.01");
    EXPECT_EQ(c->text5, "Par(T) = a + b/T + c ln(T)");
    s.model.iGEModell = 21;
    c->Form_Load();
    EXPECT_EQ(s.model.iGEModell, 1);  // a UNIFAC variant becomes Wilson
    EXPECT_EQ(c->txtLim[2], "-500");
    EXPECT_EQ(c->txtLim[5], " 1");
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iMixRule = 2;
    c->Form_Load();
    EXPECT_EQ(c->txtLim[0], "-5");
    EXPECT_FALSE(c->Frame1Enabled);
    EXPECT_FALSE(c->Frame3Visible);
    EXPECT_FALSE(c->lblUnitVisible);
    EXPECT_EQ(c->Frame2, "k(ij) parameter are generated for  ");
    c->optSimple_Click(1);
    EXPECT_TRUE(c->lblTVisible[4]);  // "a =" stays for k(ij)
    EXPECT_FALSE(c->chkParVisible[0]);
    EXPECT_FALSE(c->parFitVisible[1]);
}

// A fit of the pair (1, 3) of a ternary mixture writes the substance data and the virial k(ij) of that
// pair, and its result lands in that pair's places of Wilson's set (the ideal mixture chosen before).
TEST_F(Fitting, AFitOfThePairOneThreeUsesThatPairsData) {
    Programm();
    test::Mischung(s, 3);
    test::SetzeStoff(s, 1, test::kAcetone);
    test::SetzeStoff(s, 2, test::kEthanol);
    test::SetzeStoff(s, 3, test::kMethanol);
    s.mix.aMolMasse[3] = test::kMethanol.M;
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 3;
    s.model.iGEModell = 0;
    s.model.iParSet = 2;
    s.model.iDampfKorrektur = 2;
    test::SetzeWert(s, 1, 13, 1, 2, 0.5);   // k(ij) of the pair (1, 2): not this fit's
    test::SetzeWert(s, 1, 13, 1, 3, 0.05);  // ParBinaer(1, 7, 1, 3)
    c->Form_Load();
    EXPECT_EQ(s.model.iParSet, 1);
    EXPECT_EQ(s.model.iGEModell, 1);
    c->cmdStart_Click();
    ASSERT_EQ(s.exp.bFitOK, kTrue);
    const std::vector<std::string> l = Lines(dir.path() / "TO_FIT.DAT");
    EXPECT_EQ(l[48], "1");
    EXPECT_EQ(l[50], ".5000000E-01");
    EXPECT_EQ(l[58 + 21], ".3204200E+02");  // the second substance is methanol, component 3
    EXPECT_EQ(l[58 + 21 + 1], ".5125000E+03");
    c->cmdWeiter_Click();
    // The stand-in returns the k(ij) it was given: the pair's own stay as they were.
    EXPECT_DOUBLE_EQ(ParBinaerWert(s.model.ParBinaer, 1, 13, 1, 3), 0.05);
    EXPECT_DOUBLE_EQ(ParBinaerWert(s.model.ParBinaer, 1, 1, 1, 3), 500.1);
    EXPECT_DOUBLE_EQ(ParBinaerWert(s.model.ParBinaer, 1, 13, 1, 2), 0.5);
    EXPECT_EQ(ParBinaerWert(s.model.ParBinaer, 2, 1, 1, 3), 0);  // the set of the model before: untouched

    s.model.bPhiPhiKonzept = kTrue;
    const std::vector<std::string> z = SplitLines(ToFitZustText(s));
    EXPECT_EQ(z[z.size() - 2], ".5125000E+03,.8084000E+04,.5658000E+00,.0000000E+00,.0000000E+00");
}

// Consistency mode and the test's model are the window's own work, begun under its record by the
// consistency command: left without "Continue >", the window ends the mode and gives the model back, and
// the fitting window opened next comes up for a plain fitting.
TEST_F(Fitting, LeavingTheConsistencyTestEndsItsMode) {
    Laden([&] {
        s.exp.bKonsistenzTest = kTrue;
        s.model.iGEModell = 4;
    });
    EXPECT_EQ(c->caption, "Fitting for the consistency test");
    EXPECT_EQ(c->iOptFitModel, 3);
    Verlassen();
    EXPECT_EQ(s.exp.bKonsistenzTest, kFalse);
    EXPECT_EQ(s.model.iGEModell, 2);
    c = std::make_unique<FittingController>(s, diagramm, &view);
    Laden();
    EXPECT_EQ(c->caption, "Fitting of model parameters");
    EXPECT_TRUE(c->optFitArt[1].enabled);
}

TEST_F(Fitting, PressureLimitAndModes) {
    c->optPGrenzfall_Click(1);
    EXPECT_EQ(s.model.iMixRule, 5);
    EXPECT_EQ(s.model.iPGrenzfall, 1);
    c->optPGrenzfall_Click(0);
    EXPECT_EQ(s.model.iMixRule, 6);
    EXPECT_EQ(s.model.iPGrenzfall, 0);
    s.exp.bKonsistenzTest = kTrue;
    s.exp.iFitArt = 2;
    c->Form_Load();
    EXPECT_EQ(c->iOptFitArt, 0);
    EXPECT_FALSE(c->optFitArt[2].enabled);
    c->cmdHelp_Click();
    EXPECT_EQ(shell.helpTopics, std::vector<int>{20491});
}

// The system's process start stops a program at the limit, or when the caller asks, and collects it: a
// result it would have written later never turns up.
TEST_F(Fitting, SystemRunnerStopsTheProgramAtTheLimitOrOnRequest) {
    const std::string programm = (dir.path() / kFitProgrammRaoult).string();
    Programm(kFitProgrammRaoult, "late");
    int exitCode = 0, blicke = 0;
    const ProcessPoll fuenfterBlick = [&] { return ++blicke == 5; };
    const ProcessPoll nie = [] { return false; };
    EXPECT_EQ(s.ui.process->RunAndWaitLimited(programm, {}, dir.str(), 200, {}, exitCode),
              ProcessOutcome::TimedOut);
    EXPECT_EQ(s.ui.process->RunAndWaitLimited(programm, {}, dir.str(), 0, fuenfterBlick, exitCode),
              ProcessOutcome::Cancelled);
    EXPECT_EQ(blicke, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the moment it would write
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "FROM_FIT.DAT"));

    dir.Write("STANDIN.CFG", "quick");
    EXPECT_EQ(s.ui.process->RunAndWaitLimited(programm, {}, dir.str(), 20000, nie, exitCode),
              ProcessOutcome::Finished);
    EXPECT_EQ(exitCode, 2);  // no input file
    // The caller is asked before the first look at the program, however soon it ends: what its window
    // shows for a run comes up for every run, and a cancel given there stops the run.
    int gefragt = 0;
    const ProcessPoll gleich = [&] { return ++gefragt == 1; };
    EXPECT_EQ(s.ui.process->RunAndWaitLimited(programm, {}, dir.str(), 20000, gleich, exitCode),
              ProcessOutcome::Cancelled);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(s.ui.process->RunAndWaitLimited((dir.path() / "MISSING.EXE").string(), {}, dir.str(), 200, {},
                                              exitCode),
              ProcessOutcome::NotStarted);
}

// The system's process start hands back what a program wrote to its standard and error output, with and
// without a limit, and nothing of a program stopped at the limit.
TEST_F(Fitting, SystemRunnerCatchesTheProgramsOutput) {
    const std::string programm = (dir.path() / kFitProgrammRaoult).string();
    Programm(kFitProgrammRaoult, "fail");
    int exitCode = 0;
    std::string text = "old";
    for (const int limit : {0, 20000}) {
        EXPECT_EQ(s.ui.process->RunAndWaitReporting(programm, {}, dir.str(), limit, {}, exitCode, text),
                  ProcessOutcome::Finished);
        EXPECT_EQ(exitCode, 4);
        EXPECT_EQ(text, "QELMAR.EXE: stand-in failing on purpose:\nQELMAR.EXE: no result.\n") << limit;
    }
    EXPECT_EQ(ProgrammMeldung(kFitProgrammRaoult, text, exitCode),
              "stand-in failing on purpose:\r\nno result.");
    EXPECT_EQ(ProgrammMeldung(kFitProgrammRaoult, "", 3),
              "QELMAR.EXE ended with the exit code 3 and gave no reason.");
    EXPECT_EQ(ProgrammMeldung(kFitProgrammRaoult, "\n", 0), "");
    // Both outputs, in the order written.
    dir.Write("STANDIN.CFG", "held");
    for (const int limit : {0, 20000}) {
        EXPECT_EQ(s.ui.process->RunAndWaitReporting(programm, {}, dir.str(), limit, {}, exitCode, text),
                  ProcessOutcome::Finished);
        EXPECT_EQ(text,
                  "QELMAR.EXE: stand-in holding: row 1 keeps its start value.\n"
                  "QELMAR.EXE: stand-in noting: 1 point(s) were left out.\n")
            << limit;
    }
    dir.Write("STANDIN.CFG", "sleep");
    EXPECT_EQ(s.ui.process->RunAndWaitReporting(programm, {}, dir.str(), 200, {}, exitCode, text),
              ProcessOutcome::TimedOut);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace mixtherm
