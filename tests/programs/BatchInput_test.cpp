// The batch simulator and its exchange files: TO_BATCH.DAT as the batch window writes it, read back
// value by value; every malformed input refused with a message that names the line and no result file;
// a run that does not converge reported in the result file's error form; the built program started as
// the batch window starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "BatchRun.h"
#include "ToBatchReader.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "programs/BatchFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using batch::BatchTask;
using test::TempDir;

void ExpectClose(double a, double b, const std::string& what) {
    EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, std::fabs(b))) << what;
}

// Three components with every kind of vapour-pressure equation the file carries, UNIQUAC with the
// parameters in cal/mol, the virial vapour with k(ij).
void DreiStoffe(ProgramState& s) {
    test::Mischung(s, 3);
    s.model.iGEModell = 9;
    s.model.iDampfKorrektur = 2;
    s.model.iParSet = 4;
    for (int q = 1; q <= 3; ++q) s.model.aParEinheit(4, q) = 1;
    s.model.bWilsonVolFest = kFalse;
    MixtureData& m = s.mix;
    m.aP0Code[1] = "AUG", m.aP0ParAUG[1].A = 15.2f, m.aP0ParAUG[1].B = -4100;
    m.aP0Code[2] = "FRO";
    m.aP0ParFRO[2] = FrostRec{0, 1, -2, 3, -4, 5e-6f, 6, -7, 8, 0.9f, 0, 0};
    m.aP0Code[3] = "WAG";
    m.aP0ParWAG[3] = WagnerRec{0, -7.7f, 1.4f, -2.7f, 3, -1.9f, 6, 0.1f, 7, 647.1f, 22064, 0, 0};
    for (int i = 1; i <= 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        m.aMolMasse[k] = 18.0f * i, m.aTc[k] = 500.0f + i, m.aPc[k] = 4000.0f + i, m.aRhoc[k] = 300.0f + i;
        m.aOmega[k] = 0.1f * i, m.aStoff[k].UniquacR = 1.5f * i, m.aStoff[k].UniquacQ = 1.25f * i;
        m.aRhoLPar[k] = RhoLRec{0, 1.0f * i, -2, 3, -4, 5, -6, 7, 600.0f + i, 0, 0};
        m.aWilsonVol[k] = 20.0f * i;
        for (int v = 1; v <= 10; ++v)
            for (int j = 1; j <= 3; ++j) s.model.ParBinaer(4, v, i, j) = 100 * v + 10 * i + j;
    }
}

TEST(BatchInput, TheWindowsFileReadsBackValueByValue) {
    ProgramState w;
    DreiStoffe(w);
    const std::string text = test::BatchAufgabe(w, 12, 7.5f, 400, {0.25f, 0.5f, 1.25f}, 20, 0.25f, 1e-5f);
    ProgramState s;
    BatchTask t;
    std::string error;
    ASSERT_TRUE(batch::ReadToBatch(text, s, t, error)) << error;
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(s.model.iGEModell, 9);
    EXPECT_EQ(s.model.iDampfKorrektur, 2);
    EXPECT_EQ(s.model.aParEinheit(1, 3), 1);
    EXPECT_EQ(s.model.bWilsonVolFest, kFalse);
    EXPECT_EQ(t.plates, 12);
    EXPECT_EQ(t.steps, 400);
    EXPECT_EQ(t.maxIter, 500);
    ExpectClose(t.pTop, 101.325, "p");
    ExpectClose(t.dpPlate, 0.25, "dp");
    ExpectClose(t.refluxRatio, 7.5, "RR");
    ExpectClose(t.duration, 100, "duration");
    ExpectClose(t.tTopGuess, 60, "T top");
    ExpectClose(t.tBottomGuess, 90, "T bottom");
    ExpectClose(t.residue, 0.4, "residue");
    ExpectClose(t.epsilon, 1e-5, "epsilon");
    for (size_t i = 1; i <= 3; ++i) {
        const std::string c = "component " + std::to_string(i);
        EXPECT_EQ(RTrim(s.mix.aP0Code[i]), w.mix.aP0Code[i]) << c;
        ExpectClose(t.n0[i], w.res.aN0[i], c);
        for (auto field : {&MixtureData::aMolMasse, &MixtureData::aTc, &MixtureData::aPc, &MixtureData::aRhoc,
                           &MixtureData::aOmega, &MixtureData::aWilsonVol})
            ExpectClose((s.mix.*field)[i], (w.mix.*field)[i], c);
        ExpectClose(s.mix.aStoff[i].UniquacQ, w.mix.aStoff[i].UniquacQ, c);
        ExpectClose(s.mix.aRhoLPar[i].G, w.mix.aRhoLPar[i].G, c);
        ExpectClose(s.mix.aRhoLPar[i].Tcr, w.mix.aRhoLPar[i].Tcr, c);
        for (int j = 1; j <= 3; ++j)
            for (int v = 1; v <= 10; ++v)
                if (static_cast<int>(i) != j)
                    ExpectClose(s.model.ParBinaer(1, v, static_cast<int>(i), j),
                                w.model.ParBinaer(4, v, static_cast<int>(i), j), c);
    }
    ExpectClose(s.mix.aP0ParAUG[1].B, -4100, "AUGUST B");
    ExpectClose(s.mix.aP0ParFRO[2].I, 0.9, "FROST I");
    ExpectClose(s.mix.aP0ParWAG[3].pcrit, 22064, "WAGNER p(cr)");
}

// A group line of the file and the database's group string it stands for.
TEST(BatchInput, GroupLinesBecomeGroupStrings) {
    std::string g;
    ASSERT_TRUE(batch::GroupStringFromLine("3,01001,01002,01014", g));
    EXPECT_EQ(g, test::Gruppen({{1, 1}, {1, 2}, {1, 14}}));
    ASSERT_TRUE(batch::GroupStringFromLine("0", g));
    EXPECT_EQ(g, test::Gruppen({}));
    for (const char* bad : {"", "2,01001", "1,01001,01002", "8,1,2,3,4,5,6,7,8", "1,abc", "1,0", "1,123456"})
        EXPECT_FALSE(batch::GroupStringFromLine(bad, g)) << bad;
}

struct Kaputt {
    const char* was;
    std::function<void(std::vector<std::string>&)> aendern;
    const char* meldung;  // part of the message
};

// Each fault gets a message with the line and its meaning; the program then leaves no result file,
// also when an old one lay there.
TEST(BatchInput, MalformedFilesAreRefusedAndLeaveNoResult) {
    ProgramState w;
    test::KonstanteFluechtigkeit(w, 2);
    const std::vector<std::string> gut = SplitLines(test::BatchAufgabe(w, 3, 2, 50, {0.5f, 0.5f}));
    const size_t letzte = gut.size() - 1;
    const Kaputt faelle[] = {
        {"empty", [](auto& z) { z.clear(); }, "ends at line 0, before number of components"},
        {"cut in the header", [](auto& z) { z.resize(5); }, "ends at line 5, before pressure drop per plate"},
        {"text for a number", [](auto& z) { z[6] = "ten"; },
         "line 7 (number of theoretical plates): \"ten\""},
        {"decimal comma", [](auto& z) { z[7] = "2,5"; }, "line 8 (reflux ratio): \"2,5\" is not a number"},
        {"11 components", [](auto& z) { z[0] = " 11 "; }, "line 1 (number of components)"},
        {"unknown model", [](auto& z) { z[1] = " 3 "; }, "line 2 (activity-coefficient model)"},
        {"cubic vapour", [](auto& z) { z[3] = " 4 "; }, "line 4 (vapour-phase model)"},
        {"no steps", [](auto& z) { z[9] = " 0 "; }, "line 10 (number of time steps)"},
        {"negative pressure", [](auto& z) { z[4] = "-.1000000E+01"; }, "line 5 (pressure at the top"},
        {"not a number", [](auto& z) { z[16] = "nan"; }, "line 17 (molar mass of component 1)"},
        {"bad Wilson flag", [](auto& z) { z[31] = "yes"; }, "line 32 (Wilson-volume flag of component 1)"},
        {"still pot cut", [=](auto& z) { z.resize(letzte); }, "before still-pot amount of component 2"},
        {"text after the end", [](auto& z) { z.push_back("0.5"); }, "after the still-pot filling"},
        {"empty still pot", [=](auto& z) { z[letzte] = z[letzte - 1] = ".0000000E+00"; },
         "still pot is empty"},
        {"residue = filling", [](auto& z) { z[13] = ".1000000E+01"; }, "is not below the filling"},
        {"no iterations", [](auto& z) { z[15] = " .5 "; }, "line 16 (maximum number of iterations)"},
    };
    for (const Kaputt& f : faelle) {
        std::vector<std::string> z = gut;
        f.aendern(z);
        std::string text;
        for (const std::string& l : z) text += l + "\r\n";
        TempDir dir;
        dir.Write("TO_BATCH.DAT", text);
        dir.Write("from_batch.dat", "$T\r\n1,1\r\n");
        std::string meldung;
        EXPECT_EQ(batch::RunBatchProgram(dir.str(), dir.str(), meldung), batch::kBatchBadInput) << f.was;
        EXPECT_NE(meldung.find(f.meldung), std::string::npos) << f.was << ": " << meldung;
        EXPECT_EQ(meldung.rfind("TO_BATCH.DAT, ", 0), 0u) << meldung;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "from_batch.dat")) << f.was;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "FROM_BATCH.DAT")) << f.was;
    }
    TempDir leer;
    std::string meldung;
    EXPECT_EQ(batch::RunBatchProgram(leer.str(), leer.str(), meldung), batch::kBatchBadInput);
    EXPECT_NE(meldung.find("TO_BATCH.DAT is missing"), std::string::npos);
}

// A run that does not converge is never a result: the result file holds the message and no "$T", so
// that the batch window's reader reports it.
TEST(BatchInput, NonConvergenceIsWrittenInTheErrorForm) {
    // One pass stops the still pot's bubble point; three stop a dew point of a tall column's plates after
    // the first columns were found.
    struct Fall {
        std::function<void(ProgramState&)> fill;
        int plates;
        const char* passes;
    } faelle[] = {{test::AcetonMethanolWasser, 5, " 1 "}, {test::BenzolToluolXylol, 100, " 3 "}};
    for (const Fall& f : faelle) {
        ProgramState w;
        f.fill(w);
        std::string text = test::BatchAufgabe(w, f.plates, 3, 20, {0.3f, 0.3f, 0.4f});
        std::vector<std::string> z = SplitLines(text);
        z[15] = f.passes;  // the passes of every iteration
        text.clear();
        for (const std::string& l : z) text += l + "\r\n";
        TempDir dir;
        dir.Write("TO_BATCH.DAT", text);
        std::string meldung;
        EXPECT_EQ(batch::RunBatchProgram(dir.str(), dir.str(), meldung), batch::kBatchNoResult) << f.plates;
        EXPECT_NE(meldung.find("did not converge"), std::string::npos) << meldung;
        std::string ergebnis;
        ASSERT_TRUE(ReadTextFile(dir.str() + "/FROM_BATCH.DAT", ergebnis));
        EXPECT_NE(ergebnis.find(meldung), std::string::npos);
        test::FakeProgram p{dir.str()};
        p.s.mix.nKomp = 3;
        p.s.dist.iRestProzent = 10;
        BatchErgebnisse erg;
        int16_t err = 0;
        lies_from_Batch(p.s, erg, err);
        EXPECT_EQ(err, -1);
    }
}

// The built program, started as the batch window starts it (no arguments, the folder current), with
// ethanol and water in modified UNIFAC: the groups travel through the file, the parameter file lies
// beside the program, and the distillate of ten plates at reflux 10 stops at the azeotrope.
TEST(BatchInput, TheBuiltProgramRunsInTheProgramFolder) {
    TempDir dir;
    const std::filesystem::path exe = dir.path() / "DOZEZADO.EXE";
    std::filesystem::copy_file(MIXTHERM_DOZEZADO, exe);
    std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/MODUNIFPLUS_2018.PAR",
                               dir.path() / "MODUNIFPLUS_2018.PAR");
    test::FakeProgram p{dir.str()};
    ProgramState& w = p.s;
    test::NrtlBinaer(w, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
    w.model.iGEModell = 20;
    w.mix.aStoff[1].ModUnifGruppen = test::Gruppen({{1, 1}, {1, 2}, {1, 14}});
    w.mix.aStoff[2].ModUnifGruppen = test::Gruppen({{1, 16}});
    dir.Write("TO_BATCH.DAT", test::BatchAufgabe(w, 10, 10, 100, {0.2f, 0.8f}, 20, 0, 1e-5f));
    int rc = -1;
    ASSERT_EQ(w.ui.process->RunAndWait(exe.string(), {}, dir.str(), rc), ProcessOutcome::Finished);
    ASSERT_EQ(rc, 0);
    BatchErgebnisse erg;
    int16_t err = 0;
    lies_from_Batch(w, erg, err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(w.dist.nBatchSchritte, 100);
    EXPECT_GT(erg.aBatchXKopf(0, 1), 0.8f);
    EXPECT_LT(erg.aBatchXKopf(0, 1), 0.92f);
    EXPECT_NEAR(erg.aBatchTKopf[1], 78.2, 0.4);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[100], 80);
    EXPECT_GT(erg.aBatchXSumpf(1, 100), 0.99f);

    // Unreadable input: the program ends with its own code and leaves no result.
    dir.Write("TO_BATCH.DAT", "garbage");
    ASSERT_EQ(w.ui.process->RunAndWait(exe.string(), {}, dir.str(), rc), ProcessOutcome::Finished);
    EXPECT_EQ(rc, batch::kBatchBadInput);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "FROM_BATCH.DAT"));
}

}  // namespace
}  // namespace mixtherm
