/*
 * Checks the original UNIFAC activity-coefficient model on parameter files that the tests write
 * themselves into a temporary directory. Helpers turn a list of pair parameters and subgroups into
 * file text in one of three layouts. The fixture registers such a file, sets up ethanol and water
 * as group strings and calls CalcOUnifGamma, which fills the tables in s.act.orig and computes
 * gamma from them. A test that changes the file mid-way goes through a reload, mostly by raising
 * bDatenGeaendert before the next call. Output vectors are prefilled with -5, so a refused
 * calculation can be told from one that wrote numbers.
 */
#include "core/activity/O_UNIFAC.h"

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
using test::RelDiff;
using test::X;

// Two things vary: Vier separates its pair records with commas while the others use blanks, and
// Eins has a wider R column in the subgroup lines. Sechs therefore shares its record form with
// Eins and its subgroup columns with Vier.
enum class Layout { Eins, Sechs, Vier };  // OUNIF1.PAR, OUNIF6.PAR, every other name

// The fields sit at fixed columns, so the widths matter. R takes columns 19-26 in Eins and 19-25
// otherwise, which moves Q from 28-34 to 29-35; Eins then drops the blank before the main group,
// so that number ends in column 38 in both forms.
std::string UnifacUntergruppe(int k, const char* name, double R, double Q, int main,
                              Layout lay = Layout::Vier) {
    char buf[80];
    if (lay == Layout::Eins)
        std::snprintf(buf, sizeof buf, "%5d %-11s %8.4f  %7.4f%3d", k, name, R, Q, main);
    else
        std::snprintf(buf, sizeof buf, "%5d %-11s %7.4f  %7.4f %3d", k, name, R, Q, main);
    return buf;
}

// The two directions are separate values: a record 1,5,986.5,156.4 puts 986.5 into aOUnifA(1,5),
// and 156.4 belongs to the reverse direction.
struct UnifacPaar {
    int i, j;
    double aij, aji;
};

// Original UNIFAC values of CH3, CH2, OH, H2O, CH3CO and DOH (main groups 1, 5, 7, 9, 31).
std::string UnifacDatei(Layout lay, const std::vector<UnifacPaar>& paare,
                        const std::vector<std::string>& extra = {}) {
    // Both blocks start with their own line count, taken from the vectors, so extra pairs or
    // subgroups keep the file consistent. Tests that need a wrong count write the text by hand.
    std::string t = std::to_string(paare.size()) + "\r\n";
    for (const UnifacPaar& p : paare) {
        char buf[96];
        if (lay == Layout::Vier)
            std::snprintf(buf, sizeof buf, "%d,%d,%g,%g", p.i, p.j, p.aij, p.aji);
        else
            std::snprintf(buf, sizeof buf, "%d %d %g 0 0 %g 0 0", p.i, p.j, p.aij, p.aji);
        t += std::string(buf) + "\r\n";
    }
    // The subgroup number and the main group differ: CH3 and CH2 are subgroups 1 and 2 of main
    // group 1, and DOH is subgroup 62 of main group 31. Pair records use main group numbers,
    // component strings use subgroup numbers.
    std::vector<std::string> lines = {UnifacUntergruppe(1, "CH3", 0.9011, 0.848, 1, lay),
                                      UnifacUntergruppe(2, "CH2", 0.6744, 0.54, 1, lay),
                                      UnifacUntergruppe(14, "OH", 1.0, 1.2, 5, lay),
                                      UnifacUntergruppe(16, "H2O", 0.92, 1.4, 7, lay),
                                      UnifacUntergruppe(18, "CH3CO", 1.6724, 1.488, 9, lay),
                                      UnifacUntergruppe(62, "DOH", 2.4088, 2.248, 31, lay)};
    lines.insert(lines.end(), extra.begin(), extra.end());
    t += std::to_string(lines.size()) + "\r\n";
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

// Ethanol brings main groups 1 and 5, water brings 7, so these three records cover each pair the
// default mixture needs; dropping one leaves a gap.
const std::vector<UnifacPaar> kUnifacPaare = {{1, 5, 986.5, 156.4}, {1, 7, 1318, 300}, {5, 7, 353.5, -229.1}};
using test::kGruppenEthanol;
using test::kGruppenWasser;

// The member order is needed: the program is built from the directory's path and s refers into the
// program, so dir must be constructed first and destroyed last.
struct OUnif : ::testing::Test {
    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    std::vector<std::string> groups;
    void SetUp() override {
        dir.Write("OUNIF6BPLUS.PAR", UnifacDatei(Layout::Vier, kUnifacPaare));
        s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
        Komponenten({kGruppenEthanol, kGruppenWasser});
    }
    // Components count from 1, so groups gets an empty entry at index 0 to line up with x and
    // gamma.
    void Komponenten(std::initializer_list<std::string> g) {
        Mischung(s, static_cast<int>(g.size()));
        groups.assign(1, "");
        groups.insert(groups.end(), g);
    }
    std::vector<double> Gamma(float T, std::vector<double>& x, int16_t& err) {
        std::vector<double> g(x.size(), -5.0);
        CalcOUnifGamma(s, groups, T, x, g, err);
        return g;
    }
    // Lets a test pass a temporary. Inside, x has a name and is an lvalue, so the call goes to the
    // overload above; the model's changes to x are lost with the temporary.
    std::vector<double> Gamma(float T, std::vector<double>&& x, int16_t& err) { return Gamma(T, x, err); }
};

TEST_F(OUnif, EveryLayoutGivesTheReferenceValuesOfEthanolWater) {
    // tests/fixtures/activity/original_reference.py: the published equations evaluated independently with
    // single-precision tables and T (1e-9); unifac-reference-gammas.csv (double tables, six decimals).
    const struct {
        const char* file;
        Layout lay;
    } files[] = {{"OUNIF1.PAR", Layout::Eins},
                 {"OUNIF6.PAR", Layout::Sechs},
                 {"OUNIF6BPLUS.PAR", Layout::Vier},
                 {"ounif6plus.par", Layout::Vier}};
    for (const auto& f : files) {
        dir.Write(f.file, UnifacDatei(f.lay, kUnifacPaare));
        s.model.sOUnifDatei = f.file;
        // Tells the model that its data changed, since the file name alone is switched between the
        // passes.
        s.mix.bDatenGeaendert = kTrue;
        int16_t err = 1;
        std::vector<double> g = Gamma(351.15f, X({0.3, 0.7}), err);
        ASSERT_EQ(err, 0) << f.file;
        EXPECT_LT(RelDiff(g[1], 1.6652542523289433), 1e-9) << f.file;
        EXPECT_LT(RelDiff(g[2], 1.2225221801137989), 1e-9) << f.file;
        // The six-decimal table needs the wider bound: 7.623847 against 7.6238433 differs by about
        // 4.8e-7 relative, more than rounding explains, because that table was computed in double
        // precision.
        EXPECT_LT(RelDiff(g[1], 1.665254), 1e-6) << f.file;
        EXPECT_LT(RelDiff(g[2], 1.222522), 1e-6) << f.file;
        g = Gamma(298.15f, X({1e-9, 1 - 1e-9}), err);
        EXPECT_LT(RelDiff(g[1], 7.623843305644549), 1e-9) << f.file;
        EXPECT_LT(RelDiff(g[1], 7.623847), 1e-6) << f.file;
        EXPECT_EQ(s.act.orig.aOUnifR[1], 0.9011f) << f.file;
        EXPECT_EQ(s.act.orig.aOUnifQ[14], 1.2f) << f.file;
        EXPECT_EQ(s.act.orig.aOUnifMainGroup[62], 31) << f.file;
    }
}

TEST_F(OUnif, ZeroMoleFractionIsWrittenBackAsATinyOne) {
    int16_t err = 1;
    // A named vector is required here, as the test looks at what the model wrote back into x.
    std::vector<double> x = X({1.0, 0.0});
    const std::vector<double> g = Gamma(330, x, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(x[2], 1E-10);
    // The other fraction is not rescaled, so the sum becomes 1 + 1e-10. Passing 1E-10 directly
    // must then give exactly the same gamma.
    EXPECT_EQ(x[1], 1.0);
    const std::vector<double> tiny = Gamma(330, X({1.0, 1E-10}), err);
    EXPECT_EQ(g[2], tiny[2]);
    EXPECT_NEAR(g[1], 1.0, 1e-9);  // the pure component
    EXPECT_GT(g[2], 2.0);
}

// A missing interaction is reported through err = -1, yet gamma is still computed and finite. This
// differs from a refused temperature or an unreadable file, which leave gamma untouched.
TEST_F(OUnif, ZeroParameterIsAGapExceptForTheTwoPublishedZeros) {
    const struct {
        const char* what;
        UnifacPaar pair;
        std::string g2;
        int16_t err;
    } cases[] = {
        {"water with ethylene glycol, a(7,31) = 0 is a value", {7, 31, 0, 0}, Gruppen({{1, 62}}), 0},
        {"ethanol with ethylene glycol, a(1,31) = 0 is a gap", {1, 31, 0, 0}, Gruppen({{1, 62}}), -1},
        {"acetone-like groups without any record", {1, 5, 986.5, 156.4}, Gruppen({{1, 1}, {1, 18}}), -1}};
    for (const auto& c : cases) {
        std::vector<UnifacPaar> paare = kUnifacPaare;
        paare.push_back(c.pair);
        dir.Write("OUNIF6BPLUS.PAR", UnifacDatei(Layout::Vier, paare));
        // The first component follows the added record: water for the pair 7/31, which involves no
        // other main groups, and ethanol for the rest. In the last case the added record repeats
        // 1/5, so the lacking pairs are those with CH3CO, main group 9.
        Komponenten({c.pair.i == 7 ? kGruppenWasser : kGruppenEthanol, c.g2});
        int16_t err = 1;
        const std::vector<double> g = Gamma(330, X({0.4, 0.6}), err);
        EXPECT_EQ(err, c.err) << c.what;
        EXPECT_TRUE(std::isfinite(g[1]) && g[1] > 0 && g[2] > 0)
            << c.what << ": gamma is written all the same";
    }
}

// A cell holds count times 1000 plus the subgroup number, so 01014 is one OH and 02002 is two CH2.
// Empty cells may stand between used ones, and two cells 01002 must equal one 02002. The tolerance
// allows for a different order of summation.
TEST_F(OUnif, CellsAreTakenWhereverTheyStandAndRepeatedSubgroupsAddUp) {
    const std::string propanol = Gruppen({{1, 1}, {2, 2}, {1, 14}});
    const struct {
        std::string a, b;
    } same[] = {{kGruppenEthanol, "01001,00000,01002,00000,00000,01014,00000"},
                {propanol, Gruppen({{1, 1}, {1, 2}, {1, 14}, {1, 2}})}};
    for (const auto& c : same) {
        int16_t err = 1;
        groups[1] = c.a;
        const std::vector<double> ga = Gamma(340, X({0.25, 0.75}), err);
        ASSERT_EQ(err, 0);
        groups[1] = c.b;
        const std::vector<double> gb = Gamma(340, X({0.25, 0.75}), err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(gb[1], ga[1], 1e-13) << c.b;
        EXPECT_NEAR(gb[2], ga[2], 1e-13) << c.b;
    }
}

TEST_F(OUnif, Subgroup199IsAnOrdinaryEntry) {
    // Listed as a second CH2 it behaves as CH2.
    dir.Write("OUNIF6BPLUS.PAR",
              UnifacDatei(Layout::Vier, kUnifacPaare, {UnifacUntergruppe(199, "CH2B", 0.6744, 0.54, 1)}));
    int16_t err = 1;
    const std::vector<double> ref = Gamma(340, X({0.25, 0.75}), err);
    groups[1] = Gruppen({{1, 1}, {1, 199}, {1, 14}});
    const std::vector<double> g = Gamma(340, X({0.25, 0.75}), err);
    ASSERT_EQ(err, 0);
    EXPECT_NEAR(g[1], ref[1], 1e-13);
}

TEST_F(OUnif, AtMost12DistinctSubgroups) {
    std::vector<std::string> extra;
    // All 13 extra subgroups belong to main group 1, so no interaction can be missing and only
    // their number decides the result. Seven in the first component plus five in the second give
    // 12, plus six give 13.
    for (int k = 100; k < 113; ++k) extra.push_back(UnifacUntergruppe(k, "G", 0.5 + 0.01 * k, 0.4, 1));
    dir.Write("OUNIF6BPLUS.PAR", UnifacDatei(Layout::Vier, kUnifacPaare, extra));
    for (int distinct : {12, 13}) {
        Komponenten({Gruppen({{1, 100}, {1, 101}, {1, 102}, {1, 103}, {1, 104}, {1, 105}, {1, 106}}),
                     distinct == 12 ? Gruppen({{1, 107}, {1, 108}, {1, 109}, {1, 110}, {1, 111}})
                                    : Gruppen({{1, 107}, {1, 108}, {1, 109}, {1, 110}, {1, 111}, {1, 112}})});
        int16_t err = 1;
        Gamma(300, X({0.5, 0.5}), err);
        EXPECT_EQ(err, distinct == 12 ? 0 : -1) << distinct;
    }
}

TEST_F(OUnif, TemperaturesAtOrBelowZeroAreRefused) {
    // NaN is in the list because it compares false with everything: a plain test for T <= 0 would
    // let it through.
    for (float T : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
        int16_t err = 0;
        std::vector<double> x = X({0.5, 0.0});
        const std::vector<double> g = Gamma(T, x, err);
        EXPECT_EQ(err, -1) << T;
        EXPECT_EQ(g, std::vector<double>({-5, -5, -5})) << "gamma untouched";
    }
}

TEST_F(OUnif, EveryLoadStartsFromEmptyTables) {
    int16_t err = 1;
    Gamma(330, X({0.3, 0.7}), err);
    ASSERT_EQ(err, 0);
    // A second file without the pair 5/7 must show the gap, not the value of the first file.
    dir.Write("OUNIF6PLUS.PAR", UnifacDatei(Layout::Vier, {kUnifacPaare[0], kUnifacPaare[1]}));
    s.model.sOUnifDatei = "OUNIF6PLUS.PAR";
    s.mix.bDatenGeaendert = kTrue;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
    // Reading 353.5 here would mean that an entry of the first file survived the second load.
    EXPECT_EQ(s.act.orig.aOUnifA(5, 7), 0.0f);
}

// The tables are kept while the file is the one they were read from whole; any other bytes, a read
// that failed part-way or another layout read the file again.
TEST_F(OUnif, TablesAreReadAgainWhenTheFileOrItsLayoutIsNoLongerTheirs) {
    const OUnifState& o = s.act.orig;
    int16_t err = 0;
    LoadOUnifPar(s, err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(o.aOUnifA(1, 5), 986.5f);
    // Other bytes of the same size, written within the same step of the clock.
    const std::string anders =
        UnifacDatei(Layout::Vier, {{1, 5, 986.6, 156.4}, kUnifacPaare[1], kUnifacPaare[2]});
    // With equal size and possibly equal time stamp, only the content can show that the file
    // changed.
    ASSERT_EQ(anders.size(), UnifacDatei(Layout::Vier, kUnifacPaare).size());
    ASSERT_TRUE(dir.Ueberschreiben("OUNIF6BPLUS.PAR", anders));
    LoadOUnifPar(s, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(o.aOUnifA(1, 5), 986.6f);
    // A read that stops after the first record, then the bytes of the last whole read once more.
    dir.Write("OUNIF6BPLUS.PAR", "3\r\n1,5,986.6,156.4\r\n");
    // The count announces three records and one follows, so the read fails with the tables partly
    // replaced. The bytes restored next match the last successful read, but they must be read
    // again; a stale match would leave the 5/7 value and the subgroup data wrong.
    LoadOUnifPar(s, err);
    ASSERT_EQ(err, -1);
    dir.Write("OUNIF6BPLUS.PAR", anders);
    err = 0;
    LoadOUnifPar(s, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(o.aOUnifA(5, 7), 353.5f);
    EXPECT_EQ(o.aOUnifR[16], 0.92f);
    // The same bytes in the layout of "OUNIF1.PAR" and in that of every other name: R in columns 19-26
    // there, 19-25 here.
    dir.Write("OUNIF1.PAR", "0\r\n1\r\n   16 H2O         0.920009  1.4000   7\r\n");
    s.model.sOUnifDatei = "OUNIF1.PAR";
    // The same file goes through both loaders. Seven columns give 0.92000 and eight give 0.920009,
    // so R shows which layout filled the tables; the third pass checks the way back as well.
    for (bool eins : {false, true, false}) {
        if (eins)
            LoadOUnif1Par(s, err);
        else
            LoadOUnifPar(s, err);
        ASSERT_EQ(err, 0) << eins;
        EXPECT_EQ(o.aOUnifR[16], eins ? 0.920009f : 0.92f) << eins;
        EXPECT_EQ(o.aOUnifMainGroup[16], 7) << eins;
    }
}

TEST_F(OUnif, FileErrorsLeaveGammaAlone) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"end of file among the records", "2\r\n1,5,986.5,156.4\r\n"},
        {"end of file among the subgroup lines",
         "0\r\n3\r\n" + UnifacUntergruppe(1, "CH3", 0.9, 0.8, 1) + "\r\n"},
        {"main group 86", "1\r\n1,86,1,1\r\n0\r\n"},
        {"malformed number", "1\r\n1,5,98.6.5,156\r\n0\r\n"},
        {"subgroup 233", "0\r\n1\r\n" + UnifacUntergruppe(233, "X", 1, 1, 1) + "\r\n"},
    };
    // These faults show up while the tables are being read, before any gamma is written, hence the
    // untouched -5 in each entry.
    for (const auto& c : cases) {
        dir.Write("OUNIF6BPLUS.PAR", c.text);
        s.mix.bDatenGeaendert = kTrue;
        int16_t err = 0;
        const std::vector<double> g = Gamma(330, X({0.3, 0.7}), err);
        EXPECT_EQ(err, -1) << c.what;
        EXPECT_EQ(g, std::vector<double>({-5, -5, -5})) << c.what;
    }
    s.model.sOUnifDatei = "(not found)";
    s.mix.bDatenGeaendert = kTrue;
    int16_t err = 0;
    Gamma(330, X({0.3, 0.7}), err);
    EXPECT_EQ(err, -1);
}

TEST_F(OUnif, FaultsOfTheCalculationAreFailures) {
    const struct {
        const char* what;
        std::string g2;
    } cases[] = {{"a cell above 32767", "40016,00000,00000,00000,00000,00000,00000"},
                 {"a component without groups", Gruppen({})},
                 {"a subgroup the file does not list", Gruppen({{1, 15}})},
                 {"a subgroup beyond the tables", Gruppen({{1, 999}})}};
    // Here the file is fine and the group string of the second component is at fault. 40016 would
    // mean 40 of subgroup 16 but exceeds a 16-bit integer, and a component without groups has zero
    // size and surface, which would lead to 0/0. Gamma may or may not have been written; the test
    // demands only that it is not NaN.
    for (const auto& c : cases) {
        groups[2] = c.g2;
        int16_t err = 0;
        const std::vector<double> g = Gamma(330, X({0.3, 0.7}), err);
        EXPECT_EQ(err, -1) << c.what;
        EXPECT_FALSE(std::isnan(g[1]) || std::isnan(g[2])) << c.what;
    }
}

// Goes through the general entry point, where iGEModell = 21 selects this model and the group
// strings come from aStoff instead of the fixture's vector. The change flag has to be cleared
// after a failed calculation too, as the second call shows.
TEST_F(OUnif, DispatchPassesTheGroupStringsAndClearsTheChangeFlag) {
    s.mix.aStoff[1].OUnifGruppen = kGruppenEthanol;
    s.mix.aStoff[2].OUnifGruppen = kGruppenWasser;
    s.model.iGEModell = 21;
    std::vector<double> x = X({0.3, 0.7}), g(3);
    int16_t err = 1;
    CalcActivityCoefficients(s, 351.15, x, g, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(s.mix.bDatenGeaendert, kFalse);
    EXPECT_LT(RelDiff(g[1], 1.6652542523289433), 1e-9);
    s.mix.aStoff[2].OUnifGruppen = Gruppen({{1, 15}});
    s.mix.bDatenGeaendert = kTrue;
    CalcActivityCoefficients(s, 351.15, x, g, err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(s.mix.bDatenGeaendert, kFalse);
}

}  // namespace
}  // namespace mixtherm
