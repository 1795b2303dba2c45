/*
 * Follows modified UNIFAC from the parameter file to the gammas, using small files written into a
 * temporary directory. The fixture writes a five-subgroup file and sets up ethanol/water; Gamma
 * then calls CalcModUnifGamma, which rebuilds its setup when bDatenGeaendert is set and otherwise
 * keeps the one in s.act.mod. Tests that change groups or files therefore set the flag, or leave
 * it clear on purpose to show what is kept. The loaders and CalcModUnifCore are also called
 * directly, to see the tables and the separate error codes behind the general -1.
 */
#include "core/activity/ModUNIF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/solvers/CalcActivityCoefficients.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::Gruppen;
using test::Mischung;
using test::X;

// Builds one fixed-column subgroup line. Number, blank, name, R, two blanks and Q take 5 + 1 + 12
// + 8 + 2 + 7 = 35 columns, so the extra blank of the newer layout alone moves the main group by
// one. A name longer than 12 characters would shift the columns behind it.
std::string ModUnifUntergruppe(int k, const char* name, double R, double Q, int main, bool layout4B = false) {
    char buf[80];
    // Main group in columns 37-39, or 36-38 in the older layout.
    std::snprintf(buf, sizeof buf, layout4B ? "%5d %-12s%8.4f  %7.4f%3d" : "%5d %-12s%8.4f  %7.4f %3d", k,
                  name, R, Q, main);
    return buf;
}

// Dortmund values of CH3, CH2, OH(P), H2O and CH3CO with the pairs of main groups 1, 5 and 7 only.
const char* const kModUnifPaare[] = {"1,5,2777,-4.674,0.001551,1606,-4.746,0.0009181",
                                     "1,7,1391.3,-3.6156,0.001144,-17.253,0.8389,0.0009021",
                                     "5,7,-801.9,3.824,-0.007514,1460,-8.673,0.01641"};

// Writes the record count, the records, the subgroup count and the subgroup lines. nPaare may be
// at most 3, the number of records above; 2 drops the pair 5/7.
std::string ModUnifDatei(bool layout4B = false, int nPaare = 3) {
    std::string t = std::to_string(nPaare) + "\r\n";
    for (int i = 0; i < nPaare; ++i) t += std::string(kModUnifPaare[i]) + "\r\n";
    t += "5\r\n";
    t += ModUnifUntergruppe(1, "CH3", 0.6325, 1.0608, 1, layout4B) + "\r\n";
    t += ModUnifUntergruppe(2, "CH2", 0.6325, 0.7081, 1, layout4B) + "\r\n";
    t += ModUnifUntergruppe(14, "OH(P)", 1.2302, 0.8927, 5, layout4B) + "\r\n";
    t += ModUnifUntergruppe(16, "H2O", 1.7334, 2.4561, 7, layout4B) + "\r\n";
    t += ModUnifUntergruppe(18, "CH3CO", 1.7048, 1.67, 9, layout4B) + "\r\n";
    return t;
}

using test::kGruppenEthanol;
using test::kGruppenWasser;

struct ModUnif : ::testing::Test {
    // The order of these members matters: the program is built from the directory's path, and s
    // refers into the program.
    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    void SetUp() override {
        dir.Write("MODUNIF6PLUS.PAR", ModUnifDatei());
        s.model.sModUnifDatei = "MODUNIF6PLUS.PAR";
        Komponenten({kGruppenEthanol, kGruppenWasser});
    }
    void Komponenten(std::initializer_list<std::string> groups) {
        Mischung(s, static_cast<int>(groups.size()));
        int i = 1;
        for (const std::string& g : groups) s.mix.aStoff[static_cast<size_t>(i++)].ModUnifGruppen = g;
    }
    std::vector<double> Gamma(double T, std::vector<double> x, int16_t& err) {
        // Starts with the wrong size and with impossible values, so the checks for three elements
        // and for zeros show that the call itself resized and filled the vector.
        std::vector<double> g{-5.0, -5.0};
        CalcModUnifGamma(s, T, x, g, err);
        return g;
    }
};

TEST_F(ModUnif, SmallFileGivesTheReferenceValuesOfEthanolWater) {
    // tests/fixtures/activity/dortmund_reference.py: the published equations evaluated independently with
    // the single-precision tables the program holds (1e-9), and unifac-reference-gammas.csv, computed with
    // double tables and given to six decimals (1e-6 relative covers the single-precision tables).
    const struct {
        double T, x1, g1, g2, csv1, csv2;
    } cases[] = {{351.15, 0.3, 1.7058757045699167, 1.1996270843246033, 1.705876, 1.199627},
                 {298.15, 1e-9, 4.791818413031058, 1.0, 4.791821, 1.0}};
    for (const auto& c : cases) {
        int16_t err = 1;
        const std::vector<double> g = Gamma(c.T, X({c.x1, 1 - c.x1}), err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(g.size(), 3u);
        EXPECT_EQ(g[0], 0);
        EXPECT_LT(test::RelDiff(g[1], c.g1), 1e-9);
        EXPECT_LT(test::RelDiff(g[2], c.g2), 1e-9);
        // The second case shows why two tolerances are needed: 4.791821 against 4.7918184 differs
        // by 5.4e-7 relative, inside 1e-6 but far outside 1e-9.
        EXPECT_LT(test::RelDiff(g[1], c.csv1), 1e-6);
        EXPECT_LT(test::RelDiff(g[2], c.csv2), 1e-6);
    }
    // Exactly 0 gives the infinite-dilution value.
    int16_t err = 1;
    const std::vector<double> g = Gamma(298.15, X({0.0, 1.0}), err);
    // The reference belongs to x1 = 1e-9 and not to exactly 0, so the tolerance is wider than
    // above.
    EXPECT_LT(test::RelDiff(g[1], 4.791818413031058), 1e-8);
}

TEST_F(ModUnif, LoadsBothDirectionsOfEveryRecordAndTheSubgroupColumns) {
    int16_t err = 0;
    LoadModUnifPar(s, err);
    ASSERT_EQ(err, 0);
    const ModUnifState& m = s.act.mod;
    EXPECT_EQ(m.aModUnifA(1, 5), 2777.0f);
    EXPECT_EQ(m.aModUnifC(1, 5), 0.001551f);
    EXPECT_EQ(m.aModUnifA(5, 1), 1606.0f);
    EXPECT_EQ(m.aModUnifB(5, 1), -4.746f);
    // 9000 marks a pair of different main groups for which the file has no record; a main group
    // with itself has 0.
    EXPECT_EQ(m.aModUnifA(1, 9), 9000.0f);
    EXPECT_EQ(m.aModUnifA(9, 9), 0.0f);
    EXPECT_EQ(m.aModUnifR[16], 1.7334f);
    EXPECT_EQ(m.aModUnifQ[16], 2.4561f);
    EXPECT_EQ(m.aModUnifMainGroup[18], 9);
    // Indexed directly by subgroup number, so 301 elements cover subgroups up to 300.
    EXPECT_EQ(m.aModUnifR.size(), 301u);
}

TEST_F(ModUnif, Temperatures) {
    int16_t err = 1;
    const std::vector<double> at300 = Gamma(300, X({0.4, 0.6}), err);
    ASSERT_EQ(err, 0);
    const std::vector<double> at0 = Gamma(0, X({0.4, 0.6}), err);
    EXPECT_EQ(err, 0);
    // CalcModUnifGamma replaces 0 K by 300 K, so the results are identical to the last bit.
    // Negative and NaN temperatures are refused.
    EXPECT_EQ(at0, at300);
    for (double T : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Gamma(T, X({0.4, 0.6}), err);
        EXPECT_EQ(err, -1) << T;
        std::vector<double> g(3);
        EXPECT_EQ(CalcModUnifCore(s, 2, kFalse, T, X({0.4, 0.6}), g), -3);
    }
    std::vector<double> g(3);
    // The replacement of 0 K belongs to CalcModUnifGamma; the core called directly refuses 0 with
    // -3, as it does negative and NaN temperatures.
    EXPECT_EQ(CalcModUnifCore(s, 2, kFalse, 0.0, X({0.4, 0.6}), g), -3);
}

TEST_F(ModUnif, PureComponent) {
    int16_t err = 1;
    const std::vector<double> g = Gamma(320, X({1.0, 0.0}), err);
    ASSERT_EQ(err, 0);
    EXPECT_NEAR(g[1], 1.0, 1e-12);
    const std::vector<double> dilute = Gamma(320, X({1.0 - 1e-12, 1e-12}), err);
    // A mole fraction of exactly 0 must give the infinite-dilution gamma, close to the value at
    // 1e-12. The check above 1.5 rules out a default of 1.
    EXPECT_NEAR(g[2], dilute[2], 1e-9);
    EXPECT_GT(g[2], 1.5);
}

// One failing input: gruppe2 replaces the groups of component 2 while component 1 stays ethanol.
struct Fehlfall {
    const char* what;
    std::string gruppe2;
    std::vector<double> x;
};

TEST_F(ModUnif, FailuresOfTheGroupSetupAndTheCalculation) {
    // Subgroup 15 fits the tables but has no line in the file, while 777 lies beyond their 301
    // elements. The pair 1/9 fails even at x = (1, 0), because the parameters are checked for the
    // groups of all components and not just for those present in the mixture.
    const Fehlfall cases[] = {
        {"subgroup 199: no groups known", Gruppen({{1, 199}}), X({0.5, 0.5})},
        {"main groups 1 and 9 without parameters, even when not needed", Gruppen({{1, 1}, {1, 18}}),
         X({1.0, 0.0})},
        {"every cell empty", Gruppen({}), X({0.5, 0.5})},
        {"a subgroup the file does not list", Gruppen({{1, 15}}), X({0.5, 0.5})},
        {"a subgroup beyond the tables", Gruppen({{1, 777}}), X({0.5, 0.5})},
        {"every mole fraction 0", kGruppenWasser, X({0.0, 0.0})},
    };
    for (const Fehlfall& c : cases) {
        s.mix.aStoff[2].ModUnifGruppen = c.gruppe2;
        // Without the flag each round would go on using the setup of the round before.
        s.mix.bDatenGeaendert = kTrue;
        int16_t err = 0;
        const std::vector<double> g = Gamma(330, c.x, err);
        EXPECT_EQ(err, -1) << c.what;
        EXPECT_EQ(g.size(), 3u);
        // Callers may read the gammas after an error, so they must at least be numbers.
        EXPECT_FALSE(std::isnan(g[1]) || std::isnan(g[2])) << c.what;
    }
    // The core itself tells the cause: -2 for the marker of a substance without groups.
    s.mix.aStoff[2].ModUnifGruppen = Gruppen({{1, 199}});
    s.mix.bDatenGeaendert = kTrue;
    int16_t err = 0;
    Gamma(330, X({0.5, 0.5}), err);
    std::vector<double> g(3);
    EXPECT_EQ(CalcModUnifCore(s, 2, kTrue, 330, X({0.5, 0.5}), g), -2);
}

TEST_F(ModUnif, EveryNonEmptyCellCountsWhereverItStands) {
    // Ethanol as CH3, CH2, OH with an empty cell between, and 1-propanol with CH2 in two cells.
    const std::string gaps = "01001,00000,01002,00000,01014,00000,00000";
    const std::string propanol = Gruppen({{1, 1}, {2, 2}, {1, 14}});
    // Two cells with one CH2 each must add up to the same count as the single cell {2, 2}.
    const std::string propanolTwice = Gruppen({{1, 1}, {1, 2}, {1, 2}, {1, 14}});
    const struct { std::string a, b; } same[] = {{kGruppenEthanol, gaps}, {propanol, propanolTwice}};
    for (const auto& c : same) {
        int16_t err = 1;
        s.mix.aStoff[1].ModUnifGruppen = c.a;
        s.mix.bDatenGeaendert = kTrue;
        const std::vector<double> ga = Gamma(340, X({0.25, 0.75}), err);
        ASSERT_EQ(err, 0);
        s.mix.aStoff[1].ModUnifGruppen = c.b;
        s.mix.bDatenGeaendert = kTrue;
        const std::vector<double> gb = Gamma(340, X({0.25, 0.75}), err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(gb[1], ga[1], 1e-14) << c.b;
        EXPECT_NEAR(gb[2], ga[2], 1e-14) << c.b;
    }
    // The last setup was propanolTwice. Its four filled cells count as 4, although they name just
    // three different subgroups.
    EXPECT_EQ(s.act.mod.aModUnifNInkr[1], 4);
}

TEST_F(ModUnif, AtMost35DistinctSubgroups) {
    // Subgroups 1..36 in one main group; six components share them out.
    std::string t = "0\r\n36\r\n";
    // A single main group needs no interaction records, so the number of subgroups is the one
    // thing that can fail.
    for (int k = 1; k <= 36; ++k) t += ModUnifUntergruppe(k, "G", 0.5 + 0.01 * k, 0.4 + 0.01 * k, 1) + "\r\n";
    dir.Write("MODUNIF6PLUS.PAR", t);
    for (int distinct : {35, 36}) {
        Mischung(s, 6);
        int k = 1;
        for (int i = 1; i <= 6; ++i) {
            std::string g;
            for (int c = 1; c <= 6; ++c) {
                char cell[16];
                // Six components with six cells make 36 cells. For 35 distinct subgroups the cap
                // lets the last two cells both name subgroup 35; for 36 each cell names its own,
                // one more than the limit.
                std::snprintf(cell, sizeof cell, "%05d", 1000 + std::min(k++, distinct));
                g += (c > 1 ? "," : "") + std::string(cell);
            }
            s.mix.aStoff[static_cast<size_t>(i)].ModUnifGruppen = g + ",00000";
        }
        int16_t err = 1;
        std::vector<double> g;
        CalcModUnifGamma(s, 300, X({0.1, 0.2, 0.1, 0.2, 0.2, 0.2}), g, err);
        EXPECT_EQ(err, distinct == 35 ? 0 : -1) << distinct;
        if (err == 0) {
            EXPECT_EQ(s.act.mod.nG, 35);
            EXPECT_GT(g[6], 0);
        }
    }
}

TEST_F(ModUnif, OlderLayoutIsChosenByNameInAnyCase) {
    int16_t err = 1;
    const std::vector<double> ref = Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    dir.Write("modunif4b.par", ModUnifDatei(true));
    s.model.sModUnifDatei = "modunif4b.par";
    s.mix.bDatenGeaendert = kTrue;
    const std::vector<double> g = Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    // The same numbers read from shifted columns must give equal gammas, without tolerance. A main
    // group read from the wrong column would change them or fail.
    EXPECT_EQ(g, ref);
    EXPECT_EQ(s.act.mod.aModUnifR.size(), 121u);
    // Its tables end at subgroup 120.
    dir.Write("modunif4b.par", "0\r\n1\r\n" + ModUnifUntergruppe(121, "X", 1, 1, 1, true) + "\r\n");
    s.mix.bDatenGeaendert = kTrue;
    // Subgroup 121 would fit the 301 elements of the newer layout, so this failure shows that the
    // limit follows the layout chosen by name.
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
}

TEST_F(ModUnif, SetupIsKeptWhileTheDataAreUnchanged) {
    int16_t err = 1;
    const std::vector<double> first = Gamma(330, X({0.3, 0.7}), err);
    // The dispatcher CalcActivityCoefficients clears this flag after a run; tests that call the
    // gamma step directly have to clear it themselves.
    s.mix.bDatenGeaendert = kFalse;
    s.mix.aStoff[1].ModUnifGruppen = Gruppen({{1, 16}});  // not seen until the flag is set
    std::vector<double> again = Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(again, first);
    s.mix.bDatenGeaendert = kTrue;
    again = Gamma(330, X({0.3, 0.7}), err);
    EXPECT_NEAR(again[1], 1.0, 1e-12);  // water with water
}

TEST_F(ModUnif, AFailedSetupKeepsFailingUntilTheDataChange) {
    s.mix.aStoff[2].ModUnifGruppen = Gruppen({{1, 199}});
    int16_t err = 0;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
    s.mix.bDatenGeaendert = kFalse;
    // The groups are valid again, but the flag stays clear, so the stored failure has to persist.
    // The second pass shows that a repeated failing call does not lift it either.
    s.mix.aStoff[2].ModUnifGruppen = kGruppenWasser;
    for (int call = 0; call < 2; ++call) {
        Gamma(330, X({0.3, 0.7}), err);
        EXPECT_EQ(err, -1);
    }
    s.mix.bDatenGeaendert = kTrue;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, 0);
}

TEST_F(ModUnif, ARefusedTemperatureStillReplacesTheGroupsOfAnEarlierMixture) {
    int16_t err = 1;
    Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    s.mix.aStoff[2].ModUnifGruppen = Gruppen({{1, 199}});
    s.mix.bDatenGeaendert = kTrue;
    // The temperature is refused, yet the new groups must be taken in during this call, since the
    // flag is cleared before the next one. If the refusal came before the setup, the call at 330 K
    // would quietly return gammas of the earlier ethanol/water mixture.
    Gamma(-5, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
    s.mix.bDatenGeaendert = kFalse;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1) << "the new mixture has a component without groups";
}

TEST_F(ModUnif, FileErrors) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"end of file among the records", "3\r\n" + std::string(kModUnifPaare[0]) + "\r\n"},
        {"end of file among the subgroup lines",
         "0\r\n2\r\n" + ModUnifUntergruppe(1, "CH3", 0.6325, 1.0608, 1) + "\r\n"},
        {"main group 151 in a record", "1\r\n1,151,1,0,0,1,0,0\r\n0\r\n"},
        {"malformed number", "1\r\n1,5,27x7,0,0,1,0,0\r\n0\r\n"},
        {"no count", "\r\n"},
        {"subgroup 301", "0\r\n1\r\n" + ModUnifUntergruppe(301, "X", 1, 1, 1) + "\r\n"},
    };
    // The groups stay valid throughout, so each failure comes from the file. Main group 151 and
    // subgroup 301 are numbers outside the tables; the truncated files announce more lines than
    // they hold.
    for (const auto& c : cases) {
        dir.Write("MODUNIF6PLUS.PAR", c.text);
        s.mix.bDatenGeaendert = kTrue;
        int16_t err = 0;
        const std::vector<double> g = Gamma(330, X({0.3, 0.7}), err);
        EXPECT_EQ(err, -1) << c.what;
        EXPECT_EQ(g, std::vector<double>({0, 0, 0})) << c.what;
        // Reset so that the -1 checked next comes from the loader and is not left over from the
        // gamma call.
        err = 0;
        LoadModUnifPar(s, err);
        EXPECT_EQ(err, -1) << c.what;
    }
    s.model.sModUnifDatei = "(not found)";
    s.mix.bDatenGeaendert = kTrue;
    int16_t err = 0;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
}

TEST_F(ModUnif, AFailedLoadLeavesNoUsableSetupBehind) {
    int16_t err = 1;
    Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    // The file announces three records and then ends, so the load fails after a good setup already
    // exists.
    dir.Write("MODUNIF6PLUS.PAR", "3\r\n");
    s.mix.bDatenGeaendert = kTrue;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
    s.mix.bDatenGeaendert = kFalse;
    // With the flag clear nothing is loaded again. Had the earlier setup survived the failed load,
    // this call would return its old gammas with err 0.
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
}

TEST_F(ModUnif, EveryLoadStartsFromEmptyTables) {
    int16_t err = 1;
    Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    // A second file without the pair 5/7: the gap must show, not the value of the first file.
    dir.Write("MODUNIF5PLUS.PAR", ModUnifDatei(false, 2));
    s.model.sModUnifDatei = "MODUNIF5PLUS.PAR";
    s.mix.bDatenGeaendert = kTrue;
    // Ethanol has main groups 1 and 5, water has 7, so the mixture needs the pair 5/7 that this
    // file lacks. Tables not reset to 9000 before loading would still hold -801.9 there, and the
    // call would wrongly succeed.
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(s.act.mod.aModUnifA(5, 7), 9000.0f);
}

// The tables are kept while the file is the one they were read from whole; any other bytes, a read
// that failed part-way or another layout read the file again.
TEST_F(ModUnif, TablesAreReadAgainWhenTheFileOrItsLayoutIsNoLongerTheirs) {
    const ModUnifState& m = s.act.mod;
    int16_t err = 0;
    LoadModUnifPar(s, err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(m.aModUnifA(1, 5), 2777.0f);
    // Other bytes of the same size, written within the same step of the clock.
    std::string anders = ModUnifDatei();
    // One digit changes and the length stays the same, so neither size nor time stamp can reveal
    // the change; the loader has to compare the contents.
    anders.replace(anders.find("2777"), 4, "2778");
    ASSERT_TRUE(dir.Ueberschreiben("MODUNIF6PLUS.PAR", anders));
    LoadModUnifPar(s, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(m.aModUnifA(1, 5), 2778.0f);
    // A read that stops after the first record, then the bytes of the last whole read once more.
    dir.Write("MODUNIF6PLUS.PAR", "3\r\n" + std::string(kModUnifPaare[0]) + "\r\n");
    LoadModUnifPar(s, err);
    ASSERT_EQ(err, -1);
    // These bytes equal those of the last successful load, but the failed read in between has
    // already disturbed the tables. A loader that still regarded them as current would skip the
    // read and keep incomplete tables.
    dir.Write("MODUNIF6PLUS.PAR", anders);
    err = 0;
    LoadModUnifPar(s, err);
    ASSERT_EQ(err, 0);
    // The pair 1/7 is the second record and R comes from the subgroup lines, both beyond the point
    // where the broken file ended.
    EXPECT_EQ(m.aModUnifA(1, 7), 1391.3f);
    EXPECT_EQ(m.aModUnifR[16], 1.7334f);
    // The same bytes in either layout.
    dir.Write("MODUNIF4B.PAR", ModUnifDatei(true));
    s.model.sModUnifDatei = "MODUNIF4B.PAR";
    // Both loaders read the same file here, so a change of layout is the sole reason to read
    // again. Each accepts it because a one-digit main group stands in column 38, which lies within
    // 36-38 as well as 37-39.
    for (bool layout4B : {false, true, false}) {
        if (layout4B)
            LoadModUnif4BPar(s, err);
        else
            LoadModUnifPar(s, err);
        ASSERT_EQ(err, 0) << layout4B;
        EXPECT_EQ(m.aModUnifR.size(), layout4B ? 121u : 301u) << layout4B;
    }
}

TEST_F(ModUnif, FreeFormatRecordsMaySpreadOverLinesAndUseBlanks) {
    int16_t err = 1;
    const std::vector<double> ref = Gamma(330, X({0.3, 0.7}), err);
    std::string t = ModUnifDatei();
    // Replaces the first record by the same numbers with blanks, commas, a line break in the
    // middle and a value without a leading zero. The numbers must be read identically, so the
    // gammas are compared without tolerance.
    t.replace(t.find(kModUnifPaare[0]), std::string(kModUnifPaare[0]).size(),
              "1   5 2777 -4.674\n 0.001551, 1606 -4.746 .0009181");
    dir.Write("MODUNIF6PLUS.PAR", t);
    s.mix.bDatenGeaendert = kTrue;
    const std::vector<double> g = Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(g, ref);
}

TEST_F(ModUnif, DispatchClearsTheChangeFlagWhateverTheOutcome) {
    for (const std::string& g2 : {kGruppenWasser, Gruppen({{1, 199}})}) {
        s.mix.aStoff[2].ModUnifGruppen = g2;
        s.mix.bDatenGeaendert = kTrue;
        // Model 20 leads the dispatcher to modified UNIFAC.
        s.model.iGEModell = 20;
        std::vector<double> x = X({0.3, 0.7}), g;
        int16_t err = 0;
        CalcActivityCoefficients(s, 330, x, g, err);
        // Clearing the flag after a failure does not hide it: as the tests above show, a failed
        // setup keeps returning -1 until the data change again.
        EXPECT_EQ(s.mix.bDatenGeaendert, kFalse);
        EXPECT_EQ(err, g2 == kGruppenWasser ? 0 : -1);
    }
}

}  // namespace
}  // namespace mixtherm
