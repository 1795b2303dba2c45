// Operations on the loaded experimental data set: sorting, classifying into isotherms and isobars,
// discarding, the preview and the load dialog.
#include "core/expdata/ExpDatenSatz.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

namespace fs = std::filesystem;
using test::FakeProgram;
using test::TempDir;

// Builds a 1-based list: slot 0 is a default record and real points start at index 1. Liquid
// compositions count up 0.1, 0.2, 0.3 in the order given, so they record the original order after
// a sort. The vapour composition is -1, meaning not measured.
std::vector<ExpPunktRec> Punkte(std::initializer_list<std::pair<double, double>> Tp) {
    std::vector<ExpPunktRec> v(1);
    double x = 0;
    for (const auto& [T, p] : Tp) v.push_back({kFalse, T, p, x += 0.1, -1});
    return v;
}

TEST(SortExpData, AscendingAndStableWithTheWholeRecordMoving) {
    auto v = Punkte({{310, 1}, {300, 2}, {300, 3}, {305, 4}});
    // Marks the second of the two 300 K points (p = 3). After the sort it must sit in slot 2 with
    // its flag, which shows that whole records move and not just the key column.
    v[3].bInaktiv = kTrue;
    EXPECT_FALSE(SortExpData(v, 4, "t"));  // keys are case-sensitive: nothing moves
    EXPECT_EQ(v[1].T, 310);
    EXPECT_TRUE(SortExpData(v, 4, "T"));
    // The equal keys at 300 K keep their input order, p = 2 before p = 3.
    const double T[] = {300, 300, 305, 310}, p[] = {2, 3, 4, 1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(v[i].T, T[i - 1]);
        EXPECT_EQ(v[i].p, p[i - 1]);
    }
    EXPECT_EQ(v[2].bInaktiv, kTrue);
    EXPECT_FALSE(SortExpData(v, 4, "T"));  // already in order: reported as unmoved
    // After the sort by T the liquid compositions read 0.2, 0.3, 0.4, 0.1, so this call has to
    // move records and report it.
    EXPECT_TRUE(SortExpData(v, 4, "xL"));
    EXPECT_EQ(v[1].T, 310);  // x was given in the original order
}

// The other component's compositions: 1 - x2 for the liquid, and for the vapour where it was measured.
TEST(ExpKomplementX, MeasuredCompositionsComplementAndMissingOnesStay) {
    // One row per call: the set's flag for missing x(V), the inclusive 1-based range to convert,
    // and the values expected afterwards.
    struct Fall {
        Flag ohneXV;
        int von, bis;
        double xL[4], xV[4];  // points 1..3 after the swap; [0] unused
    };
    // Points before: (0.2, 0.4), (0.7, -1), (0.9, 0.95).
    const Fall faelle[] = {
        {kFalse, 1, 3, {0, 0.8, 0.3, 0.1}, {0, 0.6, -1, 0.05}},
        {kTrue, 1, 3, {0, 0.8, 0.3, 0.1}, {0, 0.4, -1, 0.95}},    // no x(V) in the set: left alone
        {kFalse, 2, 3, {0, 0.2, 0.3, 0.1}, {0, 0.4, -1, 0.05}},   // appended points only
        {kFalse, 0, 99, {0, 0.8, 0.3, 0.1}, {0, 0.6, -1, 0.05}},  // a range beyond the list stays in it
    };
    for (const Fall& f : faelle) {
        ExpData e;
        // Point 2 has no measured vapour value. Its -1 must survive as the marker; complementing
        // it blindly would give 1 - (-1) = 2.
        e.aExpPunkte = {
            {}, {kFalse, 300, 50, 0.2, 0.4}, {kFalse, 300, 60, 0.7, -1}, {kFalse, 300, 70, 0.9, 0.95}};
        e.nExpPunkte = 3;
        e.bOhneXV = f.ohneXV;
        ExpKomplementX(e, f.von, f.bis);
        // The range 0 to 99 must neither grow the list nor shrink it. This stops the test before
        // the loop indexes up to 3.
        ASSERT_EQ(e.aExpPunkte.size(), 4u);
        for (int k = 1; k <= 3; ++k) {
            // 1 - 0.7 is not exactly 0.3 in binary floating point, hence the tolerance.
            EXPECT_NEAR(e.aExpPunkte[static_cast<size_t>(k)].xL2, f.xL[k], 1e-12) << f.von << " " << k;
            EXPECT_NEAR(e.aExpPunkte[static_cast<size_t>(k)].xV2, f.xV[k], 1e-12) << f.von << " " << k;
        }
    }
}

TEST(SortExpData, AnEmptyLoadedSetOnlyBeeps) {
    FakeProgram f;
    // This overload sorts the set held in the program state. With no points it signals by a beep
    // instead of returning a flag.
    SortExpData(f.s, "T");
    EXPECT_EQ(f.shell.beeps, 1);
    // The list and its count are separate fields, so both have to be set. The beep counter staying
    // at 1 below shows that a sort with data is silent.
    f.s.exp.aExpPunkte = Punkte({{2, 0}, {1, 0}});
    f.s.exp.nExpPunkte = 2;
    SortExpData(f.s, "T");
    EXPECT_EQ(f.s.exp.aExpPunkte[1].T, 1);
    EXPECT_EQ(f.shell.beeps, 1);
}

// The kind codes are 1 for one isotherm, 2 for one isobar, 11 for several isotherms and 22 for
// several isobars. A single point counts as an isotherm. On return levels[0] holds the number of
// levels, and the levels follow from index 1 in ascending order.
TEST(ClassifyExpData, KindsAndLevels) {
    // Base for the tolerance case. Sorted, it reads 300 three times, 300.05, 300.15, 310. 300.05
    // joins the level begun at 300, while 300.15 is 0.15 away from that first point and opens its
    // own level, giving three.
    const double T0 = 300;
    const struct {
        const char* what;
        std::vector<ExpPunktRec> points;
        int16_t kind;
        std::vector<float> levels;
    } cases[] = {
        {"one isotherm", Punkte({{298.15, 1}, {298.15, 2}, {298.15, 3}}), 1, {298.15f}},
        {"one isobar", Punkte({{300, 101.3}, {310, 101.3}, {320, 101.35}}), 2, {101.3f}},
        {"one point", Punkte({{320, 7}}), 1, {320}},
        {"six at 300 K and three at 310 K",
         Punkte({{310, 1}, {300, 2}, {300, 3}, {310, 4}, {300, 5}, {300, 6}, {300, 7}, {310, 8}, {300, 9}}),
         11,
         {300, 310}},
        {"levels compare with their first point",
         Punkte({{T0 + 10, 1}, {T0, 2}, {T0 + 0.05, 3}, {T0, 4}, {T0 + 0.15, 5}, {T0, 6}}),
         11,
         {300, 300.15f, 310}},
        {"three isobars",
         Punkte({{300, 50}, {310, 50}, {320, 50}, {330, 80}, {340, 80}, {350, 120}}),
         22,
         {50, 80, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Classifying reorders the points it is given, so each case works on a copy.
        auto v = c.points;
        // No case expects -5, so a kind that was never assigned would show up.
        int16_t kind = -5;
        // Starts with room for one level only. Cases with two or three levels need the function to
        // enlarge the vector.
        std::vector<double> levels(2, 0.0);
        ClassifyExpData(v, static_cast<int>(v.size()) - 1, kind, levels);
        EXPECT_EQ(kind, c.kind);
        ASSERT_EQ(levels[0], static_cast<double>(c.levels.size()));
        for (size_t k = 0; k < c.levels.size(); ++k) EXPECT_FLOAT_EQ(levels[k + 1], c.levels[k]);
    }
}

// Sorted by temperature the points read 300, 300, 305, 310, with only two at the lowest value, and
// all four pressures differ. Neither grouping holds, so the kind is 0. The order by pressure stays
// behind, so callers can't rely on their own order afterwards.
TEST(ClassifyExpData, TwoAtTheLowestTemperatureIsMixedAndLeavesThePointsSortedByPressure) {
    auto v = Punkte({{305, 3}, {300, 9}, {300, 1}, {310, 5}});
    int16_t kind = -5;
    std::vector<double> levels = {7, 7};
    ClassifyExpData(v, 4, kind, levels);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(levels[0], 7);  // not touched for mixed data
    const double p[] = {1, 3, 5, 9};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(v[i].p, p[i - 1]);

    // With no points the kind keeps whatever the caller put in, so a caller must initialise it
    // before the call.
    std::vector<ExpPunktRec> leer(1);
    kind = -5;
    ClassifyExpData(leer, 0, kind, levels);
    EXPECT_EQ(kind, -5);
}

TEST(ClearExpData, EmptiesTheSetButKeepsCommentsAndFile) {
    FakeProgram f;
    f.s.exp.nExpPunkte = 3;
    f.s.exp.sExpCAS1 = "1";
    f.s.exp.sExpKompLabel2 = " (2) Water";
    f.s.exp.sExpKommentar1 = "kept";
    f.s.exp.sExpDatei = "a.EX5";
    f.s.exp.bOhneXV = kTrue;
    // Clearing resets the count, the CAS number and the component label, but the comment, file
    // name and x(V) flag outlive it.
    ClearExpData(f.s);
    EXPECT_EQ(f.s.exp.nExpPunkte, 0);
    EXPECT_EQ(f.s.exp.sExpCAS1, "");
    EXPECT_EQ(f.s.exp.sExpKompLabel2, "");
    EXPECT_EQ(f.s.exp.sExpKommentar1, "kept");
    EXPECT_EQ(f.s.exp.sExpDatei, "a.EX5");
    EXPECT_EQ(f.s.exp.bOhneXV, kTrue);
    // at() throws for a button that was never set, so this also proves that clearing switched the
    // button explicitly.
    EXPECT_FALSE(f.shell.enabled.at("Toolbar1_16"));
}

// Works on copies of the data files in a temporary folder, with a two-component mixture of ethanol
// and water selected as the binary pair.
class LoadDialogTest : public ::testing::Test {
  protected:
    LoadDialogTest() : p(dir.str()) {
        for (const char* f : {"ETHWAT.EX5", "OTHER.EX5", "REVERSED.EX5"})
            fs::copy_file(test::kFixturesExpdata + "/" + f, dir.path() / f);
        // Must come before the assignments to aStoff[1] and aStoff[2], which need the arrays sized
        // for two components.
        DimKomponentenArrays(p.s, 2);
        p.s.mix.iBinKomp1 = 1;
        p.s.mix.iBinKomp2 = 2;
        // The CAS numbers are padded with blanks here, whereas the loaded set is later expected to
        // hold "64-17-5" without them.
        p.s.mix.aStoff[1].CASRN = "64-17-5     ";
        p.s.mix.aStoff[2].CASRN = "7732-18-5   ";
    }
    std::string Pfad(const std::string& name) const { return (dir.path() / name).string(); }
    // Has to be declared before p: members are initialised in declaration order, and the
    // constructor passes dir.str() to p.
    TempDir dir;
    FakeProgram p;
};

TEST_F(LoadDialogTest, PreviewNeverTouchesTheLoadedSet) {
    p.s.exp.aExpPunkte = Punkte({{1, 2}});
    p.s.exp.nExpPunkte = 1;
    Ex5Vorschau v;
    // The preview writes to v alone. The file has no x(V) while the loaded set's flag is false, so
    // a flag leaking into the set would be noticed. Type 2 is the isobar code, with the level at
    // 101.325.
    ViewExpFile(p.s, Pfad("REVERSED.EX5"), v);
    EXPECT_EQ(v.ok, kTrue);
    EXPECT_EQ(v.Name1, "Water");
    EXPECT_EQ(v.n, 2);
    EXPECT_EQ(v.bOhneXV, kTrue);
    EXPECT_EQ(v.iTyp, 2);
    EXPECT_FLOAT_EQ(v.fNiveau, 101.325f);
    EXPECT_EQ(p.s.exp.nExpPunkte, 1);
    EXPECT_EQ(p.s.exp.bOhneXV, kFalse);
}

TEST_F(LoadDialogTest, CancelChangesNothingAcceptLoadsAndSetsTheToolbar) {
    p.s.exp.sExpDatei = "/old/place/OLD.EX5";
    Flag ok = kFalse, cancel = kFalse;
    // No answer is queued, so the fake file dialog reports a cancel.
    LoadExpFileDialog(p.s, kFalse, p.s.exp.nExpPunkte, ok, cancel);
    EXPECT_EQ(cancel, kTrue);
    ASSERT_EQ(p.files.requests.size(), 1u);
    EXPECT_EQ(p.files.requests[0].title, "loading T-p-x(L)-x(V) data file (with preview)");
    // The dialog is offered the bare file name, without its old folder.
    EXPECT_EQ(p.files.requests[0].fileName, "OLD.EX5");
    EXPECT_EQ(p.files.requests[0].filter, "*.EX5");
    EXPECT_TRUE(p.files.requests[0].preview);
    EXPECT_EQ(p.s.exp.sExpDatei, "/old/place/OLD.EX5");
    EXPECT_TRUE(p.shell.enabled.empty());

    p.files.answers = {Pfad("ETHWAT.EX5")};
    LoadExpFileDialog(p.s, kFalse, p.s.exp.nExpPunkte, ok, cancel);
    EXPECT_EQ(cancel, kFalse);
    EXPECT_EQ(ok, kTrue);
    EXPECT_EQ(p.s.exp.sExpDatei, Pfad("ETHWAT.EX5"));
    EXPECT_EQ(p.s.exp.sExpDateiTitel, "ETHWAT.EX5");
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_16"));
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_14"));
}

// A refused file changes nothing: the set keeps its points, its name and its substances together.
TEST_F(LoadDialogTest, AddingOtherSubstancesAndAnsweringNoKeepsTheSetAsItWas) {
    // Answers are used up in order: the first load, the attempt to add, then the attempt to
    // replace.
    p.files.answers = {Pfad("ETHWAT.EX5"), Pfad("OTHER.EX5"), Pfad("OTHER.EX5")};
    Flag ok = kFalse, cancel = kFalse;
    LoadExpFileDialog(p.s, kFalse, p.s.exp.nExpPunkte, ok, cancel);
    ASSERT_EQ(p.s.exp.nExpPunkte, 3);
    const std::string label1 = p.s.exp.sExpKompLabel1;
    p.msg.answers = {MsgAnswer::No};
    LoadExpFileDialog(p.s, kTrue, p.s.exp.nExpPunkte, ok, cancel);
    EXPECT_EQ(p.files.requests[1].title, "adding data from selected file (with preview)");
    EXPECT_EQ(ok, kFalse);
    EXPECT_EQ(p.s.exp.nExpPunkte, 3);
    EXPECT_EQ(p.s.exp.sExpCAS1, "64-17-5");
    EXPECT_EQ(p.s.exp.sExpKompLabel1, label1);
    EXPECT_EQ(p.s.exp.sExpDatei, Pfad("ETHWAT.EX5"));
    EXPECT_EQ(p.s.exp.sExpDateiTitel, "ETHWAT.EX5");
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_16"));

    // Replacing with a refused file keeps the loaded set too.
    p.msg.answers = {MsgAnswer::No};
    // The same refusal in replace mode: the old points must still be there after the user has said
    // No.
    LoadExpFileDialog(p.s, kFalse, p.s.exp.nExpPunkte, ok, cancel);
    EXPECT_EQ(ok, kFalse);
    EXPECT_EQ(p.s.exp.nExpPunkte, 3);
    EXPECT_EQ(p.s.exp.sExpCAS1, "64-17-5");
    EXPECT_EQ(p.s.exp.sExpDatei, Pfad("ETHWAT.EX5"));
}

// Adding a file of the same pair makes a set no file holds: it is named by no file and is unsaved, so
// neither a reload nor the last session takes part of it for the whole.
TEST_F(LoadDialogTest, AMergedSetIsUnsavedAndNamedByNoFile) {
    p.files.answers = {Pfad("ETHWAT.EX5"), Pfad("ETHWAT.EX5")};
    Flag ok = kFalse, cancel = kFalse;
    LoadExpFileDialog(p.s, kFalse, p.s.exp.nExpPunkte, ok, cancel);
    ASSERT_EQ(p.s.exp.nExpPunkte, 3);
    // Cleared by hand so that the flag found set below can only come from the merge.
    p.s.exp.bExpGeaendert = kFalse;
    LoadExpFileDialog(p.s, kTrue, p.s.exp.nExpPunkte, ok, cancel);
    EXPECT_EQ(ok, kTrue);
    // Adding the same file twice gives 3 + 3 = 6 points; duplicates are not removed.
    EXPECT_EQ(p.s.exp.nExpPunkte, 6);
    EXPECT_TRUE(p.s.exp.sExpDatei.empty());
    EXPECT_TRUE(p.s.exp.sExpDateiTitel.empty());
    EXPECT_EQ(p.s.exp.bExpGeaendert, kTrue);
}

}  // namespace
}  // namespace mixtherm
