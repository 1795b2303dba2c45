#include "core/distillation/BatchDateien.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/TextFile.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::TempDir;

std::vector<std::string> ZeilenVon(const std::string& text) {
    return SplitLines(text);
}

struct ToBatch : ::testing::Test {
    // The run makes the program folder current: the next tests must not stand in a removed folder.
    const std::filesystem::path vorher = std::filesystem::current_path();
    void TearDown() override { std::filesystem::current_path(vorher); }
    TempDir dir;
    FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    float rest = -1;

    // Water and methanol with UNIQUAC, the column inputs of the batch window.
    void Zwei() {
        Mischung(s, 2);
        s.model.iGEModell = 9;
        s.model.iDampfKorrektur = 0;
        s.diag.dSystemP = 101.325;
        DistillationData& d = s.dist;
        d.fDruckverlustBoden = 0.5f, d.nTheorBoeden = 25, d.fBatchRR = 20, d.nZeitSchritte = 600;
        d.fBatchDauer = 0, d.iRestProzent = 1, d.fBatchEpsilon = 0.0001f, d.fBatchMaxIter = 0;
        d.nDestFraktionen = 3;
        MixtureData& m = s.mix;
        m.aTc[1] = 647.096f, m.aPc[1] = 22064, m.aRhoc[1] = 322, m.aOmega[1] = 0.3449f;
        m.aStoff[1].UniquacR = 0.92f, m.aStoff[1].UniquacQ = 1.4f, m.aWilsonVol[1] = 18.07f;
        m.aP0Code[1] = "AUG";
        m.aP0ParAUG[1].A = 7.5f, m.aP0ParAUG[1].B = 2000;
        m.aTc[2] = 512.5f, m.aPc[2] = 8084, m.aRhoc[2] = 273.863f, m.aOmega[2] = 0.5658f;
        m.aP0Code[2] = "ALP";
        m.aP0ParALP[2].A = 7.19995117f, m.aP0ParALP[2].B = 1580.08057f, m.aP0ParALP[2].C = 239.5f;
        s.model.ParBinaer(1, 1, 1, 2) = 100.5;
        s.model.ParBinaer(1, 1, 2, 1) = -50.25;
        s.model.ParBinaer(1, 3, 1, 2) = 0.3;
        s.res.aN0[1] = 0.6f, s.res.aN0[2] = 0.4f;
    }
};

// The whole file for two components, value by value as the simulator reads it.
TEST_F(ToBatch, TwoComponentFileExactly) {
    Zwei();
    const std::string soll =
        " 2 \r\n 9 \r\n 3 \r\n 0 \r\n.1013250E+03\r\n.5000000E+00\r\n 25 \r\n.2000000E+02\r\n 1 \r\n 600 \r\n"
        ".1000000E+03\r\n.6400000E+02\r\n.1000000E+03\r\n.1000000E-01\r\n.1000000E-03\r\n 500 \r\n"
        // component 1: M, Tc, pc, rhoc, omega, r, q, density A..G, its Tcr, Wilson flag and volume, AUG
        ".1000000E+03\r\n.6470960E+03\r\n.2206400E+05\r\n.3220000E+03\r\n.3449000E+00\r\n.9200000E+00\r\n"
        ".1400000E+01\r\n.1000000E+04\r\n.0000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n"
        ".0000000E+00\r\n.0000000E+00\r\n.1000000E+04\r\n-1\r\n.1807000E+02\r\nAUG\r\n.7500000E+01\r\n"
        ".2000000E+04\r\n"
        // component 2 with ALP
        ".1000000E+03\r\n.5125000E+03\r\n.8084000E+04\r\n.2738630E+03\r\n.5658000E+00\r\n.0000000E+00\r\n"
        ".0000000E+00\r\n.1000000E+04\r\n.0000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n"
        ".0000000E+00\r\n.0000000E+00\r\n.1000000E+04\r\n-1\r\n.0000000E+00\r\nALP\r\n.7199951E+01\r\n"
        ".1580081E+04\r\n.2395000E+03\r\n"
        // parameters 1..10 of the pair (1, 2) in both directions
        ".1005000E+03\r\n.0000000E+00\r\n-.5025000E+02\r\n.0000000E+00\r\n"
        ".3000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n.0000000E+00\r\n" +
        [] {
            std::string null;
            for (int i = 0; i < 12; ++i) null += ".0000000E+00\r\n";
            return null;
        }() +
        ".6000000E+00\r\n.4000000E+00\r\n";
    EXPECT_EQ(ToBatchText(s, 64, 100, rest), soll);
    EXPECT_FLOAT_EQ(rest, 0.01f);
    EXPECT_FLOAT_EQ(s.dist.fBatchMaxIter, 500);
    EXPECT_FLOAT_EQ(s.dist.fBatchDauer, 0);

    // Written into the program folder; an iteration limit that is not whole keeps its fraction.
    s.dist.fBatchMaxIter = 250.5f;
    s.dist.fBatchDauer = 2.5f;
    schreib_to_Batch(s, 64, 100, rest);
    std::string text;
    ASSERT_TRUE(ReadTextFile(dir.str() + "/TO_BATCH.DAT", text));
    EXPECT_EQ(ZeilenVon(text)[15], " 250.5 ");
    EXPECT_EQ(ZeilenVon(text)[10], ".2500000E+01");
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST_F(ToBatch, BlocksFollowTheVapourPressureCodeAndTheGroupLinesTheModel) {
    Mischung(s, 3);
    s.model.iGEModell = 20;
    s.mix.aP0Code[1] = "AUG", s.mix.aP0Code[2] = "WAG", s.mix.aP0Code[3] = "THO";
    s.mix.aP0ParWAG[2].pcrit = 4321;
    s.mix.aStoff[1].ModUnifGruppen = "01001,02002,00000,00000,00000,00000,00000";
    s.mix.aStoff[1].OUnifGruppen = "01005,00000,00000,00000,00000,00000,00000";
    s.mix.aStoff[2].ModUnifGruppen = "01001,01002,01003,01004,01005,01006,01007";
    s.mix.aStoff[3].ModUnifGruppen = "00000,00000,00000,00000,00000,00000,03015";
    s.model.ParBinaer(1, 2, 2, 3) = 7;
    s.res.aN0[3] = 1;
    std::vector<std::string> z = ZeilenVon(ToBatchText(s, 60, 80, rest));
    // Blocks of 20, 28 and 18 lines after the 16 header lines; the third ends with its code.
    EXPECT_EQ(z[16 + 17], "AUG");
    EXPECT_EQ(z[36 + 17], "WAG");
    EXPECT_EQ(z[36 + 27], ".4321000E+04");
    EXPECT_EQ(z[64 + 17], "THO");
    EXPECT_EQ(z[82], "2,01001,02002");
    EXPECT_EQ(z[83], "7,01001,01002,01003,01004,01005,01006,01007");
    EXPECT_EQ(z[84], "1,03015");
    // Pairs (1,2), (1,3), (2,3): the second value of the third pair's first group is ParBinaer(2, 2, 3).
    EXPECT_EQ(z[85 + 40 + 1], ".7000000E+01");
    ASSERT_EQ(z.size(), 85u + 60 + 3);
    EXPECT_EQ(z.back(), ".1000000E+01");

    s.model.iGEModell = 21;
    z = ZeilenVon(ToBatchText(s, 60, 80, rest));
    EXPECT_EQ(z[82], "1,01005");
    s.model.iGEModell = 9;
    EXPECT_EQ(ZeilenVon(ToBatchText(s, 60, 80, rest)).size(), 82u + 60 + 3);
}

struct FromBatch : ::testing::Test {
    FakeProgram p;
    ProgramState& s = p.s;
    BatchErgebnisse erg;
    int16_t err = 5;
    void SetUp() override {
        Mischung(s, 2);
        s.dist.iRestProzent = 1;
    }
};

// Two steps of two components: 2 + 2 x 13 numbers after "$T", spread over lines at will.
const std::string kZweiSchritte =
    "anything\r\n$T x\r\n$T\r\n7, 2\r\n1 50\r\n.9,.1  .5 .5\r\n.2,.8\r\n 78.5 99.25 0 0 0\r\n"
    "2,100,.8,.2,.5,.5,.1,.9,80,100.5,0,0,0\r\n";

TEST_F(FromBatch, ReadsTheStepsInAnyLayoutAndScalesTheTimes) {
    LiesBatchText(s, kZweiSchritte, erg, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(s.dist.nBatchSchritte, 2);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[1], 49.5f);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[2], 99);
    EXPECT_FLOAT_EQ(erg.aBatchXKopf(0, 1), 0.9f);
    EXPECT_FLOAT_EQ(erg.aBatchXKopf(1, 2), 0.2f);
    // The third block is the bottom; the second one is dropped.
    EXPECT_FLOAT_EQ(erg.aBatchXSumpf(0, 1), 0.2f);
    EXPECT_FLOAT_EQ(erg.aBatchXSumpf(1, 2), 0.9f);
    EXPECT_FLOAT_EQ(erg.aBatchTKopf[1], 78.5f);
    EXPECT_FLOAT_EQ(erg.aBatchTSumpf[2], 100.5f);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[0], 0);

    s.dist.iRestProzent = 20;
    LiesBatchText(s, kZweiSchritte, erg, err);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[1], 40);
}

TEST_F(FromBatch, MalformedFilesFailAndKeepWhatWasRead) {
    struct Fall {
        const char* name;
        std::string text;
        int16_t schritte;  // nBatchSchritte afterwards
        std::string grund;
    };
    const std::string kZahl = "a number that cannot be read in line ",
                      kBruch = "a mole fraction outside 0..1 in line ";
    const Fall faelle[] = {
        {"no $T", "1,1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n", 0, "no line \"$T\""},
        {"$T with a trailing blank", "$T \r\n1,1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n", 0, "no line \"$T\""},
        {"one number short", "$T\r\n1,1\r\n1,1,1,1,1,1,1,1,1,1,1,1\r\n", 1, kZahl + "3"},
        {"no number", "$T\r\n1,2\r\n1,10,.9,.1,.5,.5,.2,.8,70,90,0,0,0\r\n2,2O,.9\r\n", 2, kZahl + "4"},
        {"negative step count", "$T\r\n1,-3\r\n", 0, kZahl + "2"},
        {"step count beyond 16 bits", "$T\r\n1,40000\r\n", 0, kZahl + "2"},
        {"time beyond single precision", "$T\r\n1,1\r\n1,1E39,1,0,1,1,1,0,1,1,1,1,1\r\n", 1, kZahl + "3"},
        {"temperature beyond single precision", "$T\r\n1,1\r\n1,1,1,0,1,1,1,0,-1E39,1,1,1,1\r\n", 1,
         kZahl + "3"},
        // Decimal commas: "0,9" is two numbers, and every later value moves on by one.
        {"decimal commas", "$T\r\n1,1\r\n1,10,0,9,0,1,0,5,0,5,0,2,0,8,78,5,99,25,0,0,0\r\n", 1, kBruch + "3"},
        {"composition above 1", "$T\r\n1,1\r\n1,10,1.5,0,1,0,1,0,78,99,0,0,0\r\n", 1, kBruch + "3"},
        {"still-pot composition below 0", "$T\r\n1,1\r\n1,10,1,0,1,0,1,-.2,78,99,0,0,0\r\n", 1, kBruch + "3"},
        {"empty", "", 0, "no line \"$T\""},
    };
    for (const Fall& f : faelle) {
        s.dist.nBatchSchritte = 0;
        err = 5;
        std::string grund;
        LiesBatchText(s, f.text, erg, err, &grund);
        EXPECT_EQ(err, -1) << f.name;
        EXPECT_EQ(s.dist.nBatchSchritte, f.schritte) << f.name;
        EXPECT_EQ(grund, f.grund) << f.name;  // what failed, and where
    }
    // The complete first step of the broken file stays.
    LiesBatchText(s, faelle[3].text, erg, err);
    EXPECT_FLOAT_EQ(erg.aBatchTKopf[1], 70);
    EXPECT_FLOAT_EQ(erg.aBatchZeit[1], 9.9f);

    // Exactly 2 + 13 numbers for one step of two components suffice.
    LiesBatchText(s, "$T\r\n1,1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1\r\n", erg, err);
    EXPECT_EQ(err, 0);
}

TEST_F(FromBatch, AMissingResultFileIsAFailure) {
    TempDir dir;
    s.app.sAppPfad = dir.str();
    lies_from_Batch(s, erg, err);
    EXPECT_EQ(err, -1);
    dir.Write("FROM_BATCH.DAT", kZweiSchritte);
    lies_from_Batch(s, erg, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(s.dist.nBatchSchritte, 2);
}

}  // namespace
}  // namespace mixtherm
