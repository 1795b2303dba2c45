#include "app/distillation/BatchDist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/TextFile.h"
#include "base/Zustandswache.h"
#include "support/ActivityMix.h"
#include "support/DestDiagrammFake.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::TempDir;

struct Batch : ::testing::Test {
    // The run makes the program folder current: the next tests must not stand in a removed folder.
    const std::filesystem::path vorher = std::filesystem::current_path();
    void TearDown() override { std::filesystem::current_path(vorher); }
    TempDir dir;
    FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    test::DestDiagrammFake diagramm{s};
    BatchDistLogik f{s, diagramm};

    void SetUp() override {
        Mischung(s, 3);
        s.model.iGEModell = 0;
        s.diag.dSystemP = 101.325;
        // Three components boiling near 65, 78 and 100 degC at normal pressure (Antoine, log10 kPa).
        const float A[] = {0, 7.19995f, 7.33775f, 7.11687f}, B[] = {0, 1580.08f, 1648.22f, 1687.54f},
                    C[] = {0, 239.5f, 230.918f, 230.17f}, Tb[] = {0, 337.8f, 351.4f, 373.15f};
        for (int i = 1; i <= 3; ++i) {
            s.mix.aP0Code[static_cast<size_t>(i)] = "ALP";
            AntoineRec& a = s.mix.aP0ParALP[static_cast<size_t>(i)];
            a.A = A[i], a.B = B[i], a.C = C[i], a.TLo = 200, a.THi = 600;
            s.mix.aTb[static_cast<size_t>(i)] = Tb[i];
        }
        s.mix.aMolMasse[1] = 32, s.mix.aMolMasse[2] = 46, s.mix.aMolMasse[3] = 18;
    }
    // The simulator of the program folder, or one that leaves a broken result file.
    void Simulator(const char* exe = MIXTHERM_DOZEZADO) {
        std::filesystem::copy_file(exe, dir.path() / "DOZEZADO.EXE");
    }
    void Fuellen() { s.res.aN0[1] = 0.2f, s.res.aN0[2] = 0.3f, s.res.aN0[3] = 0.5f; }
    std::string LetzteMeldung() const { return p.msg.boxes.empty() ? "" : p.msg.boxes.back().text; }
    // The boxes' texts as the window takes them.
    BatchEingaben Eingaben() const {
        const std::string texte[kBatchBoxen] = {f.v.txtKol[0],     f.v.txtKol[1],     f.v.txtKol[2],
                                                f.v.txtKol[4],     f.v.txtCalcPar[0], f.v.txtCalcPar[1],
                                                f.v.txtCalcPar[2], f.v.txtCalcPar[3], f.v.txtNStep};
        BatchEingaben e{};
        for (size_t i = 0; i < e.size(); ++i) {
            const std::string grund = ZahlBoxFehler(BatchBoxen()[i], texte[i], e[i]);
            EXPECT_EQ(grund, "") << texte[i];
        }
        return e;
    }
};

TEST_F(Batch, OpeningFillsDefaultsEstimatesAndOpensTheStillPotInput) {
    f.Form_Load();
    EXPECT_EQ(s.dist.bBatchModus, kTrue);
    EXPECT_EQ(f.v.txtKol[0], "25");
    EXPECT_EQ(f.v.txtKol[2], "20");
    EXPECT_EQ(f.v.txtKol[4], "1");
    EXPECT_EQ(f.v.txtNStep, "600");
    EXPECT_EQ(f.v.txtCalcPar[0], "500");
    EXPECT_EQ(f.v.txtCalcPar[1], ".0001");
    // The lowest- and the highest-boiling component at the column pressure, degC rounded down.
    EXPECT_EQ(f.v.txtCalcPar[2], "64");
    EXPECT_EQ(f.v.txtCalcPar[3], "99");
    EXPECT_EQ(f.v.iHoehe, kBatchHoeheKurz);
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmCalcInput"});

    // Equal normal boiling points, or one that cannot be computed, give 60 and 80 degC.
    s.mix.aTb[3] = s.mix.aTb[1];
    s.mix.aTb[2] = s.mix.aTb[1];
    f.Form_Load();
    EXPECT_EQ(f.v.txtCalcPar[2], "60");
    EXPECT_EQ(f.v.txtCalcPar[3], "80");
    SetUp();
    s.mix.aP0Code[1] = "<> ";
    f.Form_Load();
    EXPECT_EQ(f.v.txtCalcPar[3], "80");
}

TEST_F(Batch, RefusalsInTheirOrder) {
    f.Form_Load();
    s.model.bPhiPhiKonzept = kTrue;
    f.cmdCalc_Click(Eingaben());
    EXPECT_EQ(LetzteMeldung(), "only possible with activity coefficient concept\r\n\r\n=> Models");
    s.model.bPhiPhiKonzept = kFalse;
    f.cmdCalc_Click(Eingaben());
    EXPECT_EQ(LetzteMeldung(), "... module DOZEZADO.EXE not found ");
    Simulator();
    f.cmdCalc_Click(Eingaben());
    EXPECT_EQ(LetzteMeldung(), "no  data yet on filling of the stillpot!");
    EXPECT_EQ(f.v.iSeite, 1);
    Fuellen();

    // The range of each box is its declaration's; the run takes what the declarations let pass.
    struct Fall {
        BatchBox box;
        const char* text;
        const char* meldung;  // nullptr: accepted
    } faelle[] = {
        {kBatchBoeden, "101",
         "theoretical number of plates (1 ... 100): 101 is out of range: from 1 to 100 is expected"},
        {kBatchBoeden, "2.5", "theoretical number of plates (1 ... 100): 2.5 is no whole number"},
        {kBatchBoeden, "0", "theoretical number of plates (1 ... 100): 0 is out of range: from 1 to 100 is expected"},
        {kBatchBoeden, "100", nullptr},
        {kBatchRR, "0", "Reflux ratio RR: 0 is out of range: greater than 0 is expected"},
        {kBatchRR, "1e39",
         "Reflux ratio RR: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        {kBatchRR, "5", nullptr},
        {kBatchRest, "99.5", "in the stillpot remain / %: 99.5 is no whole number"},
        {kBatchRest, "100", "in the stillpot remain / %: 100 is out of range: from 1 to 99 is expected"},
        {kBatchEpsilon, "-1e9", "accuracy epsilon: -1e9 is out of range: greater than 0 and at most 0.1 is expected"},
        {kBatchEpsilon, "0", "accuracy epsilon: 0 is out of range: greater than 0 and at most 0.1 is expected"},
        {kBatchEpsilon, "1E-05", nullptr},
        {kBatchRest, "99", nullptr},
    };
    for (const Fall& c : faelle) {
        double w = 0;
        EXPECT_EQ(ZahlBoxFehler(BatchBoxen()[c.box], c.text, w), c.meldung ? c.meldung : "") << c.text;
    }
    f.v.txtKol[0] = "100";
    f.v.txtNStep = "200";  // below 250: a run that passes every check first warns of it
    p.msg.boxes.clear();
    f.cmdCalc_Click(Eingaben());
    ASSERT_FALSE(p.msg.boxes.empty());
    EXPECT_EQ(p.msg.boxes.front().text, "a lower number of steps means less accuracy of the calculation");
    EXPECT_EQ(s.dist.nTheorBoeden, 100);
    // The epsilon written is the one typed: a value out of range is refused by its box, never replaced.
    f.v.txtCalcPar[1] = "0.001";
    f.cmdCalc_Click(Eingaben());
    EXPECT_FLOAT_EQ(s.dist.fBatchEpsilon, 0.001f);
}

// The whole run with the simulator: input file, process, result file, window and log row.
TEST_F(Batch, ARunWritesTheInputRunsTheSimulatorAndReadsItsResults) {
    Simulator();
    Fuellen();
    f.Form_Load();
    f.v.txtNStep = "300";
    dir.Write("from_batch.dat", "stale");
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    // 16 header lines, three blocks of 21 lines (ALP), 3 pairs of 20 lines, 3 amounts.
    std::string text;
    ASSERT_TRUE(ReadTextFile(dir.str() + "/TO_BATCH.DAT", text));
    EXPECT_EQ(SplitLines(text).size(), 16u + 63 + 60 + 3);
    EXPECT_EQ(s.dist.nBatchSchritte, 300);
    EXPECT_FLOAT_EQ(f.erg.aBatchZeit[300], 99);  // 100 % of the duration, less the 1 % left
    EXPECT_NEAR(f.erg.aBatchXKopf(0, 1) + f.erg.aBatchXKopf(1, 1) + f.erg.aBatchXKopf(2, 1), 1, 1e-5);
    EXPECT_EQ(f.v.iHoehe, kBatchHoeheLang);
    EXPECT_TRUE(f.v.fraBatchGraphSichtbar);
    EXPECT_TRUE(f.v.cmdBatchGraphGruen);
    EXPECT_FALSE(f.v.cmdCalcGruen);
    EXPECT_TRUE(f.v.cmdProtokollAktiv);
    EXPECT_FLOAT_EQ(f.fRestMenge, 0.01f);
    const std::vector<float> zeile{0, 20, 25, 0.2f, 0.3f, 0.5f};
    EXPECT_EQ(s.dist.aProtZeile, zeile);
    EXPECT_EQ(s.dist.nDistProtSpalten, 5);

    // A box typed hides the results, and the run of other inputs is recorded no more.
    f.v.txtKol[2] = "25";
    f.TextGeaendert();
    EXPECT_EQ(f.v.iHoehe, kBatchHoeheKurz);
    EXPECT_FALSE(f.v.fraBatchGraphSichtbar);
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    std::string warum;
    EXPECT_FALSE(f.Lauf().Gilt(f.Eigene(), &warum));
    EXPECT_EQ(warum,
              "The result no longer holds: the inputs of this window changed since it was calculated.\r\n"
              "Calculate again.");
    // The run of the inputs typed: "Write Excel log" waits while the log window it opened is open.
    f.cmdCalc_Click(Eingaben());
    EXPECT_TRUE(f.v.cmdProtokollAktiv);
    EXPECT_FLOAT_EQ(s.dist.aProtZeile[1], 25);
    f.cmdProtokoll_Click();
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    f.cmdCalc_Click(Eingaben());
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    f.ProtokollGeschlossen();
    EXPECT_TRUE(f.v.cmdProtokollAktiv);
}

// A result file that breaks off is a read error: the window stays short, and a run without results
// leaves no row to record, nor the row of the run before it.
TEST_F(Batch, ABrokenResultFileIsAReadError) {
    Simulator(MIXTHERM_BATCH_STANDIN);
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    ASSERT_TRUE(f.v.cmdProtokollAktiv);
    dir.Write("STANDIN.CFG", "broken");
    f.cmdCalc_Click(Eingaben());
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    // The box says what failed, where, and in which file.
    EXPECT_EQ(LetzteMeldung().rfind(
                  "... when reading from file batch.dat\r\n\r\na number that cannot be read in line ", 0),
              0u);
    EXPECT_NE(LetzteMeldung().find("FROM_BATCH.DAT"), std::string::npos) << LetzteMeldung();
    EXPECT_EQ(p.msg.boxes.back().title, "Error...");
    EXPECT_EQ(f.v.iHoehe, kBatchHoeheKurz);
    EXPECT_FALSE(f.v.fraBatchGraphSichtbar);
    EXPECT_TRUE(f.v.cmdCalcGruen);
    EXPECT_EQ(s.dist.aProtZeile, std::vector<float>(6, 0.0f));
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
    EXPECT_FALSE(f.Lauf().Vorhanden());
}

TEST_F(Batch, ASimulatorThatCannotRunIsASeriousErrorAndTheRowStaysEmpty) {
    dir.Write("DOZEZADO.EXE", "not a program");
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_FALSE(p.msg.boxes.empty());
    EXPECT_EQ(p.msg.boxes.back().title, "SERIOUS ERROR ...");
    EXPECT_EQ(LetzteMeldung(), "... when executing DOZEZADO.EXE");
    EXPECT_EQ(s.dist.aProtZeile, std::vector<float>(6, 0.0f));
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
}

// An input file that cannot be written ends the run before the simulator starts: it would compute the
// previous run's input, and that run's results would be read and recorded as this run's.
TEST_F(Batch, AnInputFileThatCannotBeWrittenEndsTheRun) {
    Simulator();
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    f.cmdProtokoll_Click();
    std::filesystem::remove(dir.path() / "TO_BATCH.DAT");
    std::filesystem::create_directory(dir.path() / "TO_BATCH.DAT");  // a name no file can take
    f.v.txtNStep = "400";
    f.cmdCalc_Click(Eingaben());
    ASSERT_EQ(p.msg.boxes.size(), 1u) << LetzteMeldung();
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub schreib_to_Batch");
    EXPECT_EQ(s.dist.nBatchSchritte, 600);  // the first run's results, not read again
    EXPECT_EQ(s.dist.aProtZeile, std::vector<float>(6, 0.0f));
    EXPECT_FALSE(f.v.cmdProtokollAktiv);
}

// The result file is deleted in every spelling before the simulator starts: a simulator that writes
// nothing leaves nothing of an earlier run to be read.
TEST_F(Batch, NoResultFileOfAnEarlierRunIsRead) {
    Simulator();
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    std::string alt;
    ASSERT_TRUE(ReadTextFile(dir.str() + "/FROM_BATCH.DAT", alt));
    dir.Write("from_batch.dat", alt);
    // A simulator that ends without writing anything.
    std::filesystem::remove(dir.path() / "DOZEZADO.EXE");
    Simulator(MIXTHERM_BATCH_STANDIN);
    dir.Write("STANDIN.CFG", "none");
    f.cmdCalc_Click(Eingaben());
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(
        LetzteMeldung().rfind("... when reading from file batch.dat\r\n\r\nthe file was not found:\r\n", 0),
        0u);
}

TEST_F(Batch, DiagramsFromTheResults) {
    Simulator();
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    s.diag.iFarbVorwahl = 255;

    // Distillate compositions in mass fractions: each step sums to 1 in mass, the results stay molar.
    s.opt.iKonzEinheit = 1;
    const float molar = f.erg.aBatchXKopf(0, 7);
    f.cmdBatchGraph_Click();
    EXPECT_EQ(s.diag.iDiagrammTyp, 200);
    EXPECT_TRUE(diagramm.geladen);
    ASSERT_EQ(diagramm.aKurven[3].n, 3);
    EXPECT_EQ(diagramm.aKurven[4].n, 0);
    double summe = 0;
    for (int c = 1; c <= 3; ++c) summe += diagramm.aKurven[static_cast<size_t>(c)].aPunkte[7].Y;
    EXPECT_NEAR(summe, 1, 1e-6);
    EXPECT_FLOAT_EQ(f.erg.aBatchXKopf(0, 7), molar);
    const BatchKurve& k1 = diagramm.aKurven[1];
    EXPECT_EQ(k1.sLegende, "C.1  x(1), Kopf    (RV = 20, N(th) = 25, Steps = 600) ");
    EXPECT_EQ(k1.aPunkte[0].X, 600);
    EXPECT_FLOAT_EQ(static_cast<float>(k1.aPunkte[600].X), 99);
    EXPECT_EQ(k1.sInfo2, " Batch distillation, p = 101.325 kPa");
    EXPECT_EQ(diagramm.sStatus1, "   C.3, ");
    // The components are told apart by their colours, the preselected one first.
    EXPECT_EQ(diagramm.aKurven[1].iFarbe, 255);
    EXPECT_NE(diagramm.aKurven[2].iFarbe, diagramm.aKurven[1].iFarbe);
    EXPECT_NE(diagramm.aKurven[3].iFarbe, diagramm.aKurven[1].iFarbe);
    EXPECT_NE(diagramm.aKurven[3].iFarbe, diagramm.aKurven[2].iFarbe);

    // Temperatures in kelvin, in a diagram of their own: both curves raised by 273.15, the range over top
    // and bottom together.
    f.OptBatchGraph_Click(2);
    f.cmdBatchGraph_Click();
    EXPECT_EQ(s.diag.iDiagrammTyp, 202);
    EXPECT_EQ(diagramm.aKurven[1].sLegende.substr(0, 12), "C.1    Top-T");
    EXPECT_EQ(diagramm.aKurven[2].sLegende.substr(0, 13), "C.2  Bottom-T");
    EXPECT_EQ(diagramm.aKurven[3].n, 0);
    EXPECT_NEAR(diagramm.aKurven[2].aPunkte[600].Y, f.erg.aBatchTSumpf[600] + 273.15, 1e-4);
    // The lightest component boils first at the top, the still pot ends with the heaviest near 100 degC.
    EXPECT_NEAR(s.dist.fBatchTMin, f.erg.aBatchTKopf[1] + 273.15, 1e-3);
    EXPECT_NEAR(s.dist.fBatchTMax, f.erg.aBatchTSumpf[600] + 273.15, 1e-3);
    EXPECT_NEAR(f.erg.aBatchTSumpf[600], 100, 0.5);

    // Bottom compositions, again in a diagram of their own; drawn once more, they are added in another
    // line, until the slots run out: only one remains free for three curves.
    p.msg.boxes.clear();
    f.OptBatchGraph_Click(1);
    f.cmdBatchGraph_Click();
    EXPECT_EQ(diagramm.aKurven[1].sLegende.substr(0, 18), "C.1  x(1), Sumpf (");
    EXPECT_EQ(diagramm.aKurven[4].n, 0);
    for (int n = 4; n <= 23; ++n) diagramm.aKurven[static_cast<size_t>(n)].n = n;
    f.cmdBatchGraph_Click();
    EXPECT_EQ(diagramm.aKurven[24].sLegende.substr(0, 18), "C.24  x(1), Sumpf ");
    EXPECT_NE(diagramm.aKurven[24].iLinienMuster, diagramm.aKurven[1].iLinienMuster);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(LetzteMeldung(), "Maximum 24 curves possible\r\nDelete existing curves");
    EXPECT_EQ(p.msg.boxes.back().title, "WARNING");
}

// Temperatures drawn in kelvin, then the options show degC: the curves of the next drawing would lie in
// other units on the same axis. The user is asked; No leaves the diagram as it is, Yes draws the run in a
// new diagram of the units in force.
TEST_F(Batch, OneDiagramOneSetOfUnits) {
    Simulator();
    Fuellen();
    f.Form_Load();
    f.cmdCalc_Click(Eingaben());
    ASSERT_TRUE(p.msg.boxes.empty()) << LetzteMeldung();
    f.OptBatchGraph_Click(2);
    f.cmdBatchGraph_Click();
    ASSERT_EQ(diagramm.aKurven[2].n, 2);
    const double kelvin = diagramm.aKurven[2].aPunkte[600].Y;

    s.opt.dTAnzeigeOffset = 273.15;
    p.msg.answers = {MsgAnswer::No};
    f.cmdBatchGraph_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.msg.boxes[0].text.rfind("The open diagram shows its curves in other units", 0), 0u);
    EXPECT_EQ(diagramm.aKurven[3].n, 0);
    EXPECT_EQ(diagramm.aKurven[2].aPunkte[600].Y, kelvin);

    p.msg.answers = {MsgAnswer::Yes};
    f.cmdBatchGraph_Click();
    EXPECT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(diagramm.aKurven[3].n, 0);
    EXPECT_NEAR(diagramm.aKurven[2].aPunkte[600].Y, kelvin - 273.15, 1e-3);
    EXPECT_EQ(s.diag.sYAchsenTitel,
              "t/\xC2\xB0"
              "C ");
    // Drawn again in the same units, they are added without a question.
    f.cmdBatchGraph_Click();
    EXPECT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(diagramm.aKurven[4].n, 4);
}

// What a run is computed from, changed as another window does it (at an event's boundary): the run is
// gone at once and the window says why; a change the register does not hear (the still-pot filling)
// is found when the window looks, and "Draw diagram" says so in plain words. Units do not touch a run:
// its results are in mole fractions and degC and are drawn in the units in force.
TEST_F(Batch, ARunHoldsOnlyForWhatItWasComputedFrom) {
    Simulator();
    Fuellen();
    f.Form_Load();
    int gezeigt = 0;
    f.beiAnsichtGeaendert = [&] { ++gezeigt; };
    const struct {
        const char* fall;
        std::function<void()> aendern;
        bool gehoert;     // the register hears it at the event's boundary
        const char* was;  // the words for what changed; nullptr: the run holds
    } faelle[] = {
        {"temperature unit", [this] { s.opt.dTAnzeigeOffset = 273.15; }, true, nullptr},
        {"model", [this] { s.model.iGEModell = 9; }, true, "the model settings"},
        {"binary parameters", [this] { s.model.ParBinaer(1, 1, 1, 2) = 0.5; }, true, "the binary parameters"},
        {"vapour-pressure equation", [this] { s.mix.aP0Code[2] = "AUG"; }, true, "the components"},
        {"pressure", [this] { s.diag.dSystemP = 90; }, true, "the pressure"},
        {"still-pot filling", [this] { s.res.aN0[1] = 0.25f; }, false, "the still-pot filling"},
    };
    const ProgrammThemen anfang = s;
    for (const auto& z : faelle) {
        static_cast<ProgrammThemen&>(s) = anfang;  // each change alone
        p.msg.boxes.clear();
        f.cmdCalc_Click(Eingaben());
        ASSERT_TRUE(p.msg.boxes.empty()) << z.fall << ": " << LetzteMeldung();
        ASSERT_TRUE(f.v.fraBatchGraphSichtbar) << z.fall;
        gezeigt = 0;
        s.wache().Beginn(0);
        z.aendern();
        s.wache().Ende();
        if (!z.was) {
            EXPECT_TRUE(f.v.fraBatchGraphSichtbar) << z.fall;
            EXPECT_TRUE(f.Lauf().Gilt(f.Eigene())) << z.fall;
            continue;
        }
        const std::string warum = std::string("The result no longer holds: ") + z.was +
                                  " changed since it was calculated.\r\nCalculate again.";
        EXPECT_EQ(gezeigt, z.gehoert ? 1 : 0) << z.fall;
        EXPECT_EQ(f.v.fraBatchGraphSichtbar, !z.gehoert) << z.fall;
        EXPECT_EQ(f.ErgebnisAbgleichen(), !z.gehoert) << z.fall;
        EXPECT_FALSE(f.v.fraBatchGraphSichtbar) << z.fall;
        EXPECT_TRUE(f.v.cmdCalcGruen) << z.fall;
        EXPECT_FALSE(f.v.cmdProtokollAktiv) << z.fall;
        EXPECT_EQ(f.v.lblHinweis, warum) << z.fall;
        f.cmdBatchGraph_Click();
        ASSERT_EQ(p.msg.boxes.size(), 1u) << z.fall;
        EXPECT_EQ(LetzteMeldung(), warum) << z.fall;
        f.cmdProtokoll_Click();
        EXPECT_EQ(p.shell.shown, std::vector<std::string>{"frmCalcInput"}) << z.fall;
    }
}

}  // namespace
}  // namespace mixtherm
