/*
 * Runs the two preview functions, which fill a DialogVorschau from a project or a data file, and
 * the formatting, status, classification and sorting helpers used with such data. The fixture
 * fills a temporary folder with a database, a project and its data file. A preview test starts a
 * FakeProgram on that folder, calls VorschauNu7 or VorschauEx5, and reads the outcome from the
 * dialog fields and the recorded message boxes. The program state is compared as well, because a
 * preview must leave the open database and the loaded data set alone.
 */
#include "app/projects/DateiVorschau.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "core/expdata/ExpDatenSatz.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

namespace fs = std::filesystem;
using test::FakeProgram;
using test::TempDir;

class PreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The project preview finds the names through this database by CAS number, so both records
        // must carry the numbers the project uses; without the file the numbers themselves are
        // shown.
        test::SchreibRoheBank((dir.path() / "TEST.Z07").string(), *BankLayoutFuerTyp(7), 2,
                              {test::EthanolSatz(), test::EthanolSatz("Water", "7732-18-5")});
        fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", dir.path() / "p.NU7");
        fs::copy_file(test::kFixturesProjects + "/DATA.EX5", dir.path() / "DATA.EX5");
    }
    std::string Pfad(const std::string& name) const { return (dir.path() / name).string(); }
    TempDir dir;
};

TEST_F(PreviewTest, ProjectPreviewShowsItsSubstancesDataAndComment) {
    FakeProgram p(dir.str());
    p.s.exp.nExpPunkte = 2;  // the loaded data set must survive the preview
    // Points count from 1, so two points need three entries. 400 K differs from the 300 K of
    // DATA.EX5, so a data set overwritten by the preview would show.
    p.s.exp.aExpPunkte.assign(3, ExpPunktRec{kTrue, 400, 50, 0.5, 0.6});
    DialogVorschau d;
    VorschauNu7(p.s, Pfad("p.NU7"), d);
    EXPECT_TRUE(p.msg.boxes.empty());
    EXPECT_EQ(d.Text1, "Ethanol\r\nWater\r\n");
    EXPECT_EQ(d.Text2, "Ethanol / water, fixture");
    // Unlike the data set and the database, the project comment is written to the program state as
    // well as to the dialog.
    EXPECT_EQ(p.s.proj.sProjektKommentar, "Ethanol / water, fixture");
    EXPECT_EQ(d.lblDatum, " from 14.02.2009");
    EXPECT_EQ(d.Label5, "TEST.Z07");
    EXPECT_FALSE(d.Label5Warnung);
    EXPECT_TRUE(d.cmdOpenOK);
    EXPECT_EQ(d.Text3, "DATA.EX5\r\n3exper. points, isothermal\r\n T/K = 300.");
    // Neither the open database nor the loaded data set changed.
    EXPECT_EQ(p.s.bank.bBankGeladen, kFalse);
    EXPECT_EQ(p.s.bank.pBankDatei, nullptr);
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);
    EXPECT_EQ(p.s.exp.aExpPunkte[1].T, 400);
    // The preview has read a type 7 database by now, yet the active type must still be 0, meaning
    // none.
    EXPECT_EQ(p.s.bank.iAktBankTyp, 0);
}

TEST_F(PreviewTest, MissingDatabaseIsShownInRedAndOkFollowsTheOpenDatabase) {
    fs::remove(dir.path() / "TEST.Z07");
    FakeProgram p(dir.str());
    DialogVorschau d;
    VorschauNu7(p.s, Pfad("p.NU7"), d);
    EXPECT_EQ(d.Label5, " TEST.Z07 not found in the mixtherm working directory");
    EXPECT_TRUE(d.Label5Warnung);
    EXPECT_FALSE(d.cmdOpenOK);
    EXPECT_EQ(d.Text1, "64-17-5\r\n7732-18-5\r\n");  // no database: the CAS numbers
    // Only the flag changes, no database is read: with the project's own database missing, OK
    // depends on whether some database is open.
    p.s.bank.bBankGeladen = kTrue;
    VorschauNu7(p.s, Pfad("p.NU7"), d);
    EXPECT_TRUE(d.cmdOpenOK);

    // The path is named as it is written: on this file system another case is another file.
    std::string text;
    ASSERT_TRUE(ReadTextFile(Pfad("p.NU7"), text));
    auto lines = SplitLines(text);
    // Index 2 is the third line of the project, which holds the database path.
    lines[2] = "/data/hexhep_db.Z07";
    text.clear();
    for (const auto& l : lines) text += l + "\r\n";
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("q.NU7"), text));
    VorschauNu7(p.s, Pfad("q.NU7"), d);
    EXPECT_EQ(d.Label5, " /data/hexhep_db.Z07 not found in the mixtherm working directory");
}

// A data file with fewer points than the project names, and a device that would never end, stop the
// preview with the reader's message.
TEST_F(PreviewTest, ProjectWhoseDataFileCannotBeReadEndsInTheBox) {
    std::vector<std::string> lines;
    {
        std::string text;
        ASSERT_TRUE(ReadTextFile(Pfad("p.NU7"), text));
        lines = SplitLines(text);
    }
    struct Case {
        size_t line;
        std::string item, box;
    } cases[] = {
        {4, " 5 ",
         "Input past end of file (the file ends after line 9):\r\nDATA.EX5 (exper. data)"},  // more points
                                                                                             // than the file
                                                                                             // holds
        {3, "/dev/zero", "File not found:\r\n/dev/zero (exper. data)"},
        // A failure in the project's own lines names the project, not its data file.
        {4, "many", "Type mismatch in line 5:\r\n" + KuerzePfad(Pfad("q.NU7"), 55)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case alters its own copy, so one fault never carries over into the next case.
        std::vector<std::string> geaendert = lines;
        geaendert[c.line] = c.item;
        std::string text;
        for (const auto& l : geaendert) text += l + "\r\n";
        ASSERT_TRUE(WriteTextFileAtomic(Pfad("q.NU7"), text));
        FakeProgram p(dir.str());
        DialogVorschau d;
        VorschauNu7(p.s, Pfad("q.NU7"), d);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub ViewProjectFile");
        EXPECT_EQ(p.msg.boxes[0].text, c.box);
        // The texts stay empty although the fault lies behind lines that could be read: a failed
        // preview shows no partial result.
        EXPECT_EQ(d.Text1, "");
        EXPECT_EQ(d.Text2, "");
    }
}

TEST_F(PreviewTest, DataFilePreview) {
    struct Case {
        // The order is two substances, two comment lines, a heading, the point count, then the
        // points. The first case splits its second point over two lines, so values are read on
        // across line ends; its -1 marks a vapour fraction that was not measured.
        std::vector<std::string> lines;
        // One common temperature gives an isotherm and one common pressure an isobar; the third
        // case shares neither. Pressure is shown with one decimal, 101.325 as 101.3.
        std::string text1, text2;
    } cases[] = {
        {{"1, 64-17-5     , \"Ethanol\"", "2, 7732-18-5   , \"Water\"", "at 300 K", "",
          "T/K, p/kPa, x2(L), x2(V)", "2", "300,10,.1,-1", "300,11,", ".2,-1"},
         "Ethanol\r\nWater\r\n2 experimental points, 1 isotherm, T = 300. K\r\nno (complete) x(V) data",
         "at 300 K\r\n(no comment text)"},
        {{"1, 64-17-5, \"Ethanol\"", "2, 7732-18-5, \"Water\"", "c1", "c2", "h", "2", "300,101.325,.1,.2",
          "350.26,101.325,.2,.3"},
         "Ethanol\r\nWater\r\n2 experimental points, 1 isobar, p = 101.3 kPa\r\n",
         "c1\r\nc2"},
        {{"1, a, \"A\"", "2, b, \"B\"", "c1", "c2", "h", "2", "300,10,.1,.2", "350,200,.2,.3"},
         "A\r\nB\r\n2 experimental points, several isotherms or isobars\r\n",
         "c1\r\nc2"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const auto& l : c.lines) text += l + "\r\n";
        ASSERT_TRUE(WriteTextFileAtomic(Pfad("x.EX5"), text));
        FakeProgram p(dir.str());
        // The first case has no vapour data, which must be reported in the text without changing
        // this flag of the loaded data set.
        p.s.exp.bOhneXV = kFalse;
        DialogVorschau d;
        VorschauEx5(p.s, Pfad("x.EX5"), d);
        EXPECT_TRUE(d.cmdOpenOK);
        EXPECT_FALSE(d.lblDatumVisible);
        EXPECT_EQ(d.Text1, c.text1);
        EXPECT_EQ(d.Text2, c.text2);
        EXPECT_EQ(p.s.exp.bOhneXV, kFalse);
    }
}

// A file the preview cannot read is named in the box, with the line where reading failed.
TEST_F(PreviewTest, AnUnreadableDataFileIsNamedWithItsLine) {
    const std::string kopf = "1, a, \"A\"\r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n";
    // The length is given because the bytes include a zero, at which a plain C string would end
    // after eight of the eleven. No line break is among them, so the file counts as one line.
    const std::string zufall("\x8f\x13\xfe\xa0\x01\x7f\x42\xd9\x00\x91\x5c", 11);
    const struct {
        std::string text, fault;
    } cases[] = {
        {kopf + "0\r\n", "Division by zero in line 6"},
        {zufall, "Input past end of file (the file ends after line 1)"},
        {kopf + "1\r\n1E-999,7,.1,.2\r\n", "a temperature must be above 0 K (read: 0) in line 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        ASSERT_TRUE(WriteTextFileAtomic(Pfad("bad.EX5"), c.text));
        FakeProgram p(dir.str());
        DialogVorschau d;
        VorschauEx5(p.s, Pfad("bad.EX5"), d);
        EXPECT_FALSE(d.cmdOpenOK);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub ViewExpFile");
        EXPECT_EQ(p.msg.boxes[0].text,
                  c.fault + ":\r\n" + KuerzePfad(Pfad("bad.EX5"), 55) + " (exper. data)");
    }
}

// The second argument is the largest number of decimals: trailing zeros and a leading zero are
// dropped, but the point stays, as in "300." and ".5".
TEST(PreviewForms, PatternsAndStatusBar) {
    EXPECT_EQ(FormatRauten(300, 1), "300.");
    EXPECT_EQ(FormatRauten(300.26, 1), "300.3");
    EXPECT_EQ(FormatRauten(0.5, 2), ".5");
    EXPECT_EQ(FormatRauten(101.325, 2), "101.33");
    FakeProgram p;
    EXPECT_EQ(DatenbankStatus(p.s), "database active:  none");
    // The type alone selects which path is shown; bBankGeladen is not touched here.
    p.s.bank.iAktBankTyp = 7;
    p.s.bank.sBankZ07 = "/data/sample.z07";  // as it is: another case names no file here
    EXPECT_EQ(DatenbankStatus(p.s), "database active: /data/sample.z07");
}

TEST(ExperimentalDataSet, Classification) {
    auto set = [](std::vector<std::pair<float, float>> tp) {
        // Entry 0 is a filler, since the points are counted from 1.
        std::vector<ExpPunktRec> v(1);
        for (auto [T, p] : tp) v.push_back({kFalse, T, p, 0.5, 0.5});
        return v;
    };
    struct Case {
        std::vector<ExpPunktRec> points;
        // 1 is a single isotherm, 2 a single isobar, 11 several isotherms and 0 none of these. A
        // lone point counts as an isotherm. Six points on three temperatures still give 11, five
        // points on four give 0.
        int16_t kind;
        // Entry 0 is the number of levels, followed by their values. 300.05 is counted with 300,
        // while 300.15 gets a level of its own, giving 3, 300, 300.15, 310.
        std::vector<double> levels;
    } cases[] = {
        {set({{300, 10}}), 1, {1, 300}},
        {set({{300, 10},
              {300, 20},
              {300, 30},
              {300, 5},
              {300, 6},
              {300, 7},
              {310, 40},
              {310, 41},
              {310, 42}}),
         11,
         {2, 300, 310}},
        {set({{300, 10}, {300, 20}, {300, 30}, {300.05f, 5}, {300.15f, 6}, {310, 7}}),
         11,
         {3, 300, 300.15f, 310}},
        {set({{300, 10}, {300, 20}, {301, 30}, {302, 5}, {303, 6}}), 0, {}},
        {set({{300, 101.3f}, {320, 101.3f}, {340, 101.3f}}), 2, {1, 101.3f}},
    };
    for (auto& c : cases) {
        // No case expects -5, so a kind that was never set cannot pass for the 0 of unclassified
        // data.
        int16_t kind = -5;
        // Two entries are too few for the cases with several isotherms, so ClassifyExpData has to
        // enlarge the vector itself.
        std::vector<double> levels(2, 0.0);
        const int n = static_cast<int>(c.points.size()) - 1;
        ClassifyExpData(c.points, n, kind, levels);
        EXPECT_EQ(kind, c.kind);
        // Only the expected entries are compared; for kind 0 the list is empty and the levels are
        // left unchecked.
        for (size_t i = 0; i < c.levels.size(); ++i) EXPECT_FLOAT_EQ(levels[i], c.levels[i]) << i;
    }
    std::vector<ExpPunktRec> sorted = set({{310, 1}, {300, 2}, {300, 3}, {305, 4}});
    SortExpData(sorted, 4, "t");  // unknown key: nothing moves
    EXPECT_EQ(sorted[1].T, 310);
    SortExpData(sorted, 4, "T");
    // The two points at 300 K keep their input order, p = 2 before p = 3, so the sort must be
    // stable for equal temperatures.
    EXPECT_EQ(sorted[1].p, 2);
    EXPECT_EQ(sorted[2].p, 3);
    EXPECT_EQ(sorted[4].T, 310);
}

}  // namespace
}  // namespace mixtherm
