// X-Y point files: the exact text written, the separator chosen on reading, the leading-number rule
// and the dialogs' effect on the remembered file.
#include "core/expdata/XYDatei.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "base/TextFile.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

namespace fs = std::filesystem;
using test::FakeProgram;
using test::TempDir;

// Builds a 1-based curve with slot 0 as filler. Z = 0 marks an active point and Z = -1 one that is
// switched off.
std::vector<KurvenPunktRec> KurvenPunkte(std::initializer_list<std::array<double, 3>> xyz) {
    std::vector<KurvenPunktRec> v(1);
    for (const auto& p : xyz) {
        KurvenPunktRec r;
        r.X = p[0];
        r.Y = p[1];
        r.Z = p[2];
        v.push_back(r);
    }
    return v;
}

TEST(XYDateiText, EFormActivePointsAndSeparator) {
    // The third point is switched off. It counts towards the 3 passed below but must not appear in
    // the text.
    const auto v = KurvenPunkte({{1.5, 20, 0}, {2, -0.25, 0}, {7, 7, -1}});
    // Numbers have seven digits after the point, no leading zero, and a mantissa below 1, so 1.5
    // becomes .1500000E+01 and 20 becomes .2000000E+02.
    EXPECT_EQ(XYDateiText("Test", v, 3, ";"),
              "Test\r\n.1500000E+01;.2000000E+02\r\n.2000000E+01;-.2500000E+00\r\n");
    // An empty comment still takes up its line, because the first line of a file is always read as
    // the comment. Zero is written with exponent 00.
    EXPECT_EQ(XYDateiText("", KurvenPunkte({{0, 1, 0}}), 1, ","), "\r\n.0000000E+00,.1000000E+01\r\n");
    EXPECT_EQ(XYDateiText("all off", KurvenPunkte({{1, 1, -1}, {2, 2, -1}}), 2, "\t"), "all off\r\n");
    // A pasted line break would make the rest of the comment a data line.
    EXPECT_EQ(XYDateiText("a\r\nb\nc", KurvenPunkte({}), 0, ";"), "a b c\r\n");
}

// A comma beats a blank, and both a semicolon and a tab beat a comma. That keeps decimal commas
// out of the way: "1,5;2,5" splits at the semicolon. "1,5 2,5" yields the comma, and a line with
// no candidate yields an empty string.
TEST(XYTrenner, TheLastCandidateFoundWins) {
    const struct {
        const char* line;
        const char* sep;
    } cases[] = {{"1.5 2.5", " "},   {"1.5,2.5", ","}, {"1.5; 2.5", ";"}, {"1,5;2,5", ";"},
                 {"1.5\t2,5", "\t"}, {"1,5 2,5", ","}, {"12", ""}};
    for (const auto& c : cases) EXPECT_EQ(XYTrennerAusZeile(c.line), c.sep) << c.line;
}

// Lines that give no point are skipped and named rather than read as (0, 0): an empty line, a line
// without the separator, a decimal comma read with "," as the separator ("1,5 2,5" once read as
// (1, 52)) and a number beyond single precision. Runs of blanks are one separator.
TEST(LiesXYText, SplittingTheLeadingNumberRuleAndSkippedLines) {
    const struct {
        const char* what;
        std::string text, sep;
        std::vector<std::pair<float, float>> points;
        std::vector<int> skipped;
    } cases[] = {
        {"third field ignored", "c\r\n1.5;2.5;3\r\n", ";", {{1.5f, 2.5f}}, {}},
        {"blank after the separator", "c\r\n1.5; 2.5\r\n", ";", {{1.5f, 2.5f}}, {}},
        {"decimal comma with ;", "c\r\n1,5;2,5\r\n", ";", {{1.5f, 2.5f}}, {}},
        {"decimal comma with a blank", "c\r\n1,5 2,5\r\n0,5 1,5\r\n", ",", {}, {2, 3}},
        {"two blanks", "c\r\n1.5  2.5\r\n", " ", {{1.5f, 2.5f}}, {}},
        {"leading blank", "c\r\n 1.5 2.5\r\n", " ", {{1.5f, 2.5f}}, {}},
        {"empty lines", "c\r\n1;2\r\n\r\n \r\n3;4\r\n\r\n", ";", {{1, 2}, {3, 4}}, {}},
        {"no separator", "c\r\n1;2\r\n7\r\n", ";", {{1, 2}}, {3}},
        {"no number on one side", "c\r\nx;2\r\n1;\r\n1;2\r\n", ";", {{1, 2}}, {2, 3}},
        {"beyond single precision",
         "c\r\n1;1E39\r\n1E999;1\r\n-3.4E38;1E-50\r\n",
         ";",
         {{-3.4e38f, 0}},
         {2, 3}},
        {"nothing after the comment", "c\r\n", ";", {}, {}},
        {"D exponent, LF only", "c\n.1\t2.5D+01\n", "\t", {{0.1f, 25}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string kommentar = "old";
        // Starts with more points than any case yields, all switched off. Leftover entries or an
        // old Z of -1 would fail the checks on size and Z below.
        auto v = KurvenPunkte({{9, 9, -1}, {9, 9, -1}, {9, 9, -1}, {9, 9, -1}});
        const XYLesung l = LiesXYText(c.text, c.sep, kommentar, v);
        EXPECT_EQ(kommentar, "c");
        EXPECT_EQ(l.uebersprungen, c.skipped);
        EXPECT_EQ(l.zuViele, 0);
        ASSERT_EQ(l.punkte, static_cast<int>(c.points.size()));
        // The list is resized to the points read plus the unused slot 0.
        ASSERT_EQ(v.size(), c.points.size() + 1);
        for (int i = 1; i <= l.punkte; ++i) {
            EXPECT_FLOAT_EQ(v[i].X, c.points[i - 1].first);
            EXPECT_FLOAT_EQ(v[i].Y, c.points[i - 1].second);
            EXPECT_EQ(v[i].Z, 0);  // every point read is active
        }
    }
}

TEST(LiesXYText, TheNoteNamesSkippedLinesAndPointsBeyondTheLimit) {
    std::string text = "c\r\n";
    // Y counts from 0, so point 32767, the last one that fits, carries Y = 32766. The remaining
    // 40000 - 32767 = 7233 are counted but not stored.
    for (int k = 0; k < 40000; ++k) text += "1;" + std::to_string(k) + "\r\n";
    std::string kommentar;
    std::vector<KurvenPunktRec> v;
    XYLesung l = LiesXYText(text, ";", kommentar, v);
    EXPECT_EQ(l.punkte, 32767);
    EXPECT_FLOAT_EQ(v[32767].Y, 32766);
    EXPECT_EQ(l.zuViele, 40000 - 32767);
    EXPECT_EQ(XYLeseMeldung(l),
              "The list holds at most 32767 points; the last 7233 points of the file were not loaded.");

    // A reading with nothing skipped and nothing cut off gives an empty note, so there is nothing
    // to show.
    l = XYLesung{};
    EXPECT_EQ(XYLeseMeldung(l), "");
    l.uebersprungen = {4};
    EXPECT_EQ(XYLeseMeldung(l), "Line 4 holds no valid pair x, y and was skipped.");
    // Twelve skipped lines: the note names the first ten and sums up the rest as "2 more". With
    // points over the limit as well, the second sentence goes on its own line.
    l.uebersprungen = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    l.zuViele = 1;
    EXPECT_EQ(XYLeseMeldung(l),
              "Lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more hold no valid pair x, y and were skipped.\r\n"
              "The list holds at most 32767 points; the last 1 points of the file were not loaded.");
}

class XYFileTest : public ::testing::Test {
  protected:
    // The separator option governs saving. Loading works out the separator from the file itself,
    // as the files with other separators below show.
    XYFileTest() : p(dir.str()) { p.s.opt.sXYTrenner = ";"; }
    std::string Pfad(const std::string& name) const { return (dir.path() / name).string(); }
    // Declared before p because the constructor hands dir.str() to it.
    TempDir dir;
    FakeProgram p;
};

TEST_F(XYFileTest, SaveAndLoadRoundTripWithEachSeparator) {
    const auto v = KurvenPunkte({{1.5, 20, 0}, {-0.001234567, 3.4e12, 0}, {5, 5, -1}});
    for (const char* sep : {";", ",", "\t"}) {
        SCOPED_TRACE(sep);
        p.s.opt.sXYTrenner = sep;
        // SaveXY takes the number of points from the state and not from the vector. It is set
        // again in every pass because the load at the end of the previous one left it at 2.
        p.s.xy.nXYPunkte = 3;
        p.files.answers = {Pfad("r.XY")};
        Flag cancel = kFalse;
        SaveXY(p.s, v, "Comment äöü", cancel);
        EXPECT_EQ(cancel, kFalse);
        const FileDialogRequest& r = p.files.requests.back();
        EXPECT_EQ(r.title, "Points save as ... ");
        EXPECT_EQ(r.filter, "X-Y data (*.XY)|*.XY");
        EXPECT_TRUE(r.save);
        EXPECT_EQ(p.s.xy.sXYDatei, Pfad("r.XY"));
        // The folder is remembered with a trailing slash, and the load dialog later opens in it.
        EXPECT_EQ(p.s.proj.sXYVerz, dir.str() + "/");
        std::string raw;
        {
            // Binary mode keeps the CR LF pairs visible on every platform. The inner block closes
            // the file before LadeXY opens it.
            std::ifstream in(Pfad("r.XY"), std::ios::binary);
            raw.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Each umlaut takes one byte on disk, so the comment line is 8 + 3 + 2 = 13 bytes long.
        EXPECT_EQ(raw.substr(0, 13), "Comment \xE4\xF6\xFC\r\n");  // Windows-1252 on disk

        std::vector<KurvenPunktRec> w(1);
        std::string kommentar, titel;
        p.files.answers = {Pfad("r.XY")};
        LadeXY(p.s, w, kommentar, titel, cancel);
        EXPECT_EQ(cancel, kFalse);
        EXPECT_EQ(titel, "r.XY");
        EXPECT_EQ(kommentar, "Comment äöü");
        // Three points went in and two come back, since the one switched off was never written.
        ASSERT_EQ(p.s.xy.nXYPunkte, 2);
        EXPECT_FLOAT_EQ(w[1].X, 1.5f);
        // Seven significant digits are just enough for this value, which is written as
        // -.1234567E-02.
        EXPECT_FLOAT_EQ(w[2].X, -0.001234567f);
        EXPECT_FLOAT_EQ(w[2].Y, 3.4e12f);
    }
    const FileDialogRequest& r = p.files.requests.back();
    EXPECT_EQ(r.title, "Load points from file");
    EXPECT_EQ(r.filter, "X-Y data (*.XY)|*.XY|(*.LRG)|*LRG");
    EXPECT_EQ(r.folder, dir.str() + "/");
}

TEST_F(XYFileTest, HandWrittenFilesWithDecimalCommasAndTabs) {
    std::string sep;
    // The numbers in this file use decimal commas, yet the semicolon must win as separator.
    DetectXYSeparator(test::kFixturesExpdata + "/COMMA.XY", sep);
    EXPECT_EQ(sep, ";");
    std::vector<KurvenPunktRec> w(1);
    std::string kommentar, titel;
    Flag cancel = kFalse;
    // Two answers for two loads, taken in this order.
    p.files.answers = {test::kFixturesExpdata + "/COMMA.XY", test::kFixturesExpdata + "/TABS.LRG"};
    LadeXY(p.s, w, kommentar, titel, cancel);
    ASSERT_EQ(p.s.xy.nXYPunkte, 2);
    EXPECT_FLOAT_EQ(w[1].X, 1.5f);
    EXPECT_FLOAT_EQ(w[1].Y, 2.5f);
    EXPECT_FLOAT_EQ(w[2].Y, -4.25f);
    // The second load replaces the first list, comment and title; its two points are not appended
    // to the earlier two.
    LadeXY(p.s, w, kommentar, titel, cancel);
    EXPECT_EQ(titel, "TABS.LRG");
    EXPECT_EQ(kommentar, "from a spreadsheet");
    ASSERT_EQ(p.s.xy.nXYPunkte, 2);
    EXPECT_FLOAT_EQ(w[2].Y, 25.0f);
}

TEST_F(XYFileTest, EmptyListsAndCancelledDialogs) {
    auto v = KurvenPunkte({{1, 2, 0}});
    Flag cancel = kFalse;
    SaveXY(p.s, v, "c", cancel);  // nXYPunkte is 0: a beep, no dialog
    EXPECT_EQ(p.shell.beeps, 1);
    EXPECT_TRUE(p.files.requests.empty());
    // With a count of 1 the dialog does open, but no answer is queued, so it is cancelled and no
    // message follows.
    p.s.xy.nXYPunkte = 1;
    SaveXY(p.s, v, "c", cancel);
    EXPECT_EQ(cancel, kTrue);
    EXPECT_TRUE(p.msg.boxes.empty());

    // Recognisable values, so that any write during the cancelled load would show.
    p.s.xy.sXYDatei = "keep.XY";
    p.s.proj.sXYVerz = "keep/";
    std::string kommentar = "mine", titel = "t";
    LadeXY(p.s, v, kommentar, titel, cancel);
    EXPECT_EQ(cancel, kTrue);
    EXPECT_EQ(kommentar, "mine");
    EXPECT_EQ(p.s.xy.sXYDatei, "keep.XY");
    EXPECT_EQ(p.s.proj.sXYVerz, "keep/");
    EXPECT_EQ(p.s.xy.nXYPunkte, 1);
    EXPECT_EQ(v.size(), 2u);
}

TEST_F(XYFileTest, AFileWithoutPointsLeavesTheListAndSaysSo) {
    auto v = KurvenPunkte({{1, 2, 0}});
    p.s.xy.nXYPunkte = 1;
    p.s.xy.sXYDatei = "keep.XY";
    std::string kommentar = "mine", titel = "keep.XY";
    Flag cancel = kFalse;
    // Three ways to hold no point: an empty file, a comment alone, and a data line without a pair.
    for (const char* inhalt : {"", "only a comment\r\n", "c\r\nabc\r\n"}) {
        SCOPED_TRACE(inhalt);
        dir.Write("leer.XY", inhalt);
        // Emptied in each pass so that the count of 1 below refers to this file alone.
        p.msg.boxes.clear();
        p.files.answers = {Pfad("leer.XY")};
        LadeXY(p.s, v, kommentar, titel, cancel);
        // A file without points is reported to the caller as a cancel, and the list, comment,
        // title and remembered file all stay.
        EXPECT_EQ(cancel, kTrue);
        EXPECT_EQ(p.s.xy.nXYPunkte, 1);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_FLOAT_EQ(v[1].Y, 2);
        EXPECT_EQ(kommentar, "mine");
        EXPECT_EQ(titel, "keep.XY");
        EXPECT_EQ(p.s.xy.sXYDatei, "keep.XY");
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub LadeXY");
        // rfind with start position 0 matches only at the beginning, so this checks the opening
        // words and leaves the rest of the text open.
        EXPECT_EQ(p.msg.boxes[0].text.rfind("The file holds no points:", 0), 0u) << p.msg.boxes[0].text;
    }
}

TEST_F(XYFileTest, SkippedLinesAreNamedAfterTheLoad) {
    dir.Write("bad.XY", "c\r\n1;2\r\n1;1E39\r\n3;4\r\n");
    std::vector<KurvenPunktRec> v(1);
    std::string kommentar, titel;
    Flag cancel = kFalse;
    p.files.answers = {Pfad("bad.XY")};
    LadeXY(p.s, v, kommentar, titel, cancel);
    // Skipped lines do not make the load fail: the good points are taken over and a message names
    // the rest.
    EXPECT_EQ(cancel, kFalse);
    ASSERT_EQ(p.s.xy.nXYPunkte, 2);
    EXPECT_FLOAT_EQ(v[2].X, 3);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub LadeXY");
    EXPECT_EQ(p.msg.boxes[0].text.rfind("Line 3 holds no valid pair x, y and was skipped.\r\n", 0), 0u);
}

TEST_F(XYFileTest, AWriteFailureIsReportedAndCountsAsNotSaved) {
    p.s.xy.nXYPunkte = 1;
    // The folder does not exist, so opening the file for writing fails.
    p.files.answers = {Pfad("no/such/folder/x.XY")};
    Flag cancel = kFalse;
    SaveXY(p.s, KurvenPunkte({{1, 2, 0}}), "c", cancel);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SaveXY");
    // After a failed write the caller sees the same result as after a cancel, so it won't take the
    // points for saved.
    EXPECT_EQ(cancel, kTrue);
}

}  // namespace
}  // namespace mixtherm
