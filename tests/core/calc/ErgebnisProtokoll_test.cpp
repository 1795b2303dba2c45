// The CSV result log: its file text, the row buffer, writing, clipboard form and file names.
#include "core/calc/ErgebnisProtokoll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// Follows the result log from a recorded row to the written file. ProtokollZeileAufnehmen moves
// the current row from aProtZeile into aProtMatrix, ProtokollText turns the recorded rows into the
// file text, and ProtokollAbschliessen writes them, returns the clipboard form and starts a new
// log. The fixture prepares one shared state with two components and a layout, and the tests then
// change options, kind or file name on it. The fixed time makes the date line of the heading
// comparable as exact text. The tests of the file names do without the fixture.
std::tm Zeit() {
    std::tm t{};
    t.tm_year = 124;  // 2024
    // Months count from 0, so 2 is March and the heading reads 03-15-2024.
    t.tm_mon = 2;
    t.tm_mday = 15;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}

// Two components, kind 2 (activity coefficients), two recorded rows.
struct LogFixture : ::testing::Test {
    // Writing a log makes the program folder current; the folder goes with the test.
    const std::filesystem::path cwd = std::filesystem::current_path();
    // A destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time dir goes. cwd is declared first and so remembers the folder
    // from before the test.
    ~LogFixture() { std::filesystem::current_path(cwd); }
    TempDir dir;
    FakeProgram p{dir.str()};
    ProgramState& s = p.s;

    // The layout is made last, after component count, kind and column number are set. A test that
    // needs another separator or decimal sign can still change it afterwards, since ProtokollText
    // reads both when it is called.
    void SetUp() override {
        DimKomponentenArrays(s, 2);
        s.mix.nKomp = 2;
        // The blanks around the name must not reach the log: its line reads 1;Ethanol;46.068.
        s.mix.aStoff[1].Name = "  Ethanol  ";
        s.mix.aStoff[2].Name = "Wasser \xC3\xA4";  // "ä": one byte in the file
        s.mix.aMolMasse[1] = 46.068f;
        s.mix.aMolMasse[2] = 18.015f;
        s.opt.sProtTrenner = ";";
        s.calc.sProtDatei = "24031501.CSV";
        s.calc.iCalcTyp = 2;
        // Kind 2 has 3 * n + 6 value columns, 12 for two components; the row number is not
        // counted.
        s.calc.nProtSpalten = 12;
        NeuesProtokollLayout(s);
    }
    // Values start at index 1, with slot 0 as a filler, so a kind 2 row has 13 entries. A failed
    // ASSERT leaves this helper only, and the calling test goes on.
    void Record(std::initializer_list<float> values) {
        s.calc.aProtZeile.assign(1, 0.0f);
        s.calc.aProtZeile.insert(s.calc.aProtZeile.end(), values);
        ASSERT_TRUE(ProtokollZeileAufnehmen(s));
    }
};

const std::string kKopf2 =
    "mixtherm - record from 03-15-2024, 09:05:07\r\n"
    "\r\n"
    "Units: [T] = K  [p] = kPa  [gE/RT] = 1   [del(M)g/RT] = 1\r\n"
    "\"GE Model: 0 = Ideal mixture; 1 = Wilson   2 = NRTL   4 = Redlich-Kister   9 = UNIQUAC   20 = "
    "Modif.UNIFAC (Do)"
    "   21 = UNIFAC\"\r\n"  // its ";" is text, not a separator
    "\r\n"
    "No.;Substance;Mol. Mass\r\n"
    "1;Ethanol;46.068\r\n"
    "2;Wasser \xC3\xA4;18.015\r\n"
    "\r\n"
    "Line#;GE-model;T;gE/RT; del(M)g/RT; x(2)_rel; alpha(1,2);xL(1);xL(2);f(1);f(2);p0(1);p0(2);\r\n";

TEST_F(LogFixture, ActivityCoefficientLogTextIsExact) {
    Record({2, 350, 0.2928689f, -0.3179954f, 0.7f, 3.368037f, 0.3f, 0.7f, 1.749697f, 1.19557f, 96.01754f,
            41.72167f});
    Record({2, 350, 0.2928689f, -0.3179954f, 0.7f, 3.368037f, 0.3f, 0.7f, 1.749697f, 1.19557f, 96.01754f,
            41.72167f});
    // The row number is left out so that the same text serves both rows. Every value, the last one
    // too, is followed by the separator.
    const std::string row =
        "2;350;0.2928689;-0.3179954;0.7;3.368037;0.3;0.7;1.749697;1.19557;96.01754;41.72167;\r\n";
    EXPECT_EQ(ProtokollText(s, Zeit()), kKopf2 + "1;" + row + "2;" + row);
}

TEST_F(LogFixture, SeparatorAndDecimalCommaFollowTheOptions) {
    s.opt.sProtTrenner = "\t";
    s.opt.bDezimalKomma = kTrue;
    // The small and the large value force the exponent form: 1e-5 becomes 1E-05 and 1.5e7 becomes
    // 1,5E+07, with the decimal comma in the mantissa as well.
    Record({2, 350, 0.5f, -0.25f, 1e-5f, 1.5e7f, 0, 0, 0, 0, 0, 0});
    const std::string text = ProtokollText(s, Zeit());
    EXPECT_NE(text.find("No.\tSubstance\tMol. Mass\r\n1\tEthanol\t46,068\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1\t2\t350\t0,5\t-0,25\t1E-05\t1,5E+07\t0\t"), std::string::npos);
    // The flash log's component heading is fixed whatever the separator.
    s.calc.iCalcTyp = 1;
    // The comma is now separator and decimal sign at once, so the molar mass has to be quoted. The
    // kind was switched without a new layout, which is enough here because just the component
    // block is looked at.
    s.opt.sProtTrenner = ",";
    EXPECT_NE(ProtokollText(s, Zeit()).find("\r\n No.;Substance; Mol. Mass\r\n1,Ethanol,\"46,068\"\r\n"),
              std::string::npos);
}

TEST_F(LogFixture, CommaSeparatedLogWithDecimalCommaReadsBackAsWritten) {
    s.opt.sProtTrenner = ",";
    s.opt.bDezimalKomma = kTrue;
    // The name holds both a comma and quotes, so it survives the round trip only if it is quoted
    // and its inner quotes are doubled.
    s.mix.aStoff[1].Name = "1,2-Ethandiol \"MEG\"";
    Record({2, 350.5f, 0.5f, -0.25f, 1, 2, 3, 4, 5, 6, 7, 8});
    // The expected cells end with an empty one, because the separator after the last value opens a
    // further cell.
    const std::vector<std::string> lines = SplitLines(ProtokollText(s, Zeit()));
    // One cell per value: a number with a decimal comma is quoted rather than split in two.
    const std::vector<std::string> row = {"1", "2", "350,5", "0,5", "-0,25", "1", "2",
                                          "3", "4", "5",     "6",   "7",     "8", ""};
    EXPECT_EQ(lines.at(10), "1,2,\"350,5\",\"0,5\",\"-0,25\",1,2,3,4,5,6,7,8,");
    EXPECT_EQ(CsvFelder(lines.at(10), ","), row);
    // The comma between date and time would split this line in two if it were not quoted.
    EXPECT_EQ(CsvFelder(lines.at(0), ","),
              std::vector<std::string>{"mixtherm - record from 03-15-2024, 09:05:07"});
    EXPECT_EQ(CsvFelder(lines.at(6), ","),
              (std::vector<std::string>{"1", "1,2-Ethandiol \"MEG\"", "46,068"}));
    EXPECT_EQ(CsvFelder(lines.at(9), ",").size(), 14u);  // 13 header tokens and the trailing separator

    // The clipboard holds the same cells, TAB-separated: only the name with quotes stays quoted.
    std::string clip;
    ASSERT_TRUE(ProtokollAbschliessen(s, clip));
    EXPECT_NE(clip.find("\r\n1\t2\t350,5\t0,5\t-0,25\t1\t"), std::string::npos);
    // With TAB as separator the comma in 46,068 needs no quotes, but quotes inside a name still
    // do.
    EXPECT_NE(clip.find("\r\n1\t\"1,2-Ethandiol \"\"MEG\"\"\"\t46,068\r\n"), std::string::npos);
}

TEST_F(LogFixture, HeadersOfEveryKindHaveOneTokenPerColumn) {
    struct Case {
        int kind, variant, unit;
        const char* first;
        const char* last;
    };
    for (const Case& c :
         {Case{1, 0, 0, "Line#", "f(2)"}, Case{2, 0, 0, "Line#", "p0(2)"},
          Case{3, 0, 0, "Line#", "del(LV)h,T0 (2)"}, Case{3, 1, 1, "Line#", "del(LV)h,T0 (2)"},
          Case{3, 2, 1, "Line#", "del(LV)h,T (2)"}}) {
        s.calc.iCalcTyp = static_cast<int16_t>(c.kind);
        s.calc.iEnthalpieVariante = static_cast<int16_t>(c.variant);
        s.calc.iHLVEinheit = static_cast<int16_t>(c.unit);
        const int n = 2;
        // Counts the value columns; the tokens are one more because of Line#. For n = 2, kind 1
        // gives 7 * 2 + 9 = 23 columns and 24 tokens, and kind 3 in variant 2 gives 2 * 2 + 3 = 7
        // columns and 8 tokens.
        const int cols = c.kind == 1      ? 7 * n + 9
                         : c.kind == 2    ? 3 * n + 6
                         : c.variant == 0 ? 4 * n + 4
                         : c.variant == 1 ? 3 * n + 3
                                          : 2 * n + 3;
        const auto tokens = ProtokollSpaltenKoepfe(s);
        ASSERT_EQ(tokens.size(), static_cast<size_t>(cols + 1)) << c.kind << "/" << c.variant;
        EXPECT_EQ(tokens.front(), c.first);
        EXPECT_EQ(tokens.back(), c.last);
    }
    // The isothermal total vaporization in the specific unit names its first value column "T".
    EXPECT_EQ(ProtokollSpaltenKoepfe(s)[1], "T");
    // These checks read the state the loop left behind, kind 3 with variant 2 and unit 1, so that
    // case has to stay the last one.
    EXPECT_EQ(ProtokollSpaltenKoepfe(s)[2], "delta(LV)h(spezif.)");
    EXPECT_EQ(ProtokollSpaltenKoepfe(s)[3], "delta(V)H");
}

TEST_F(LogFixture, ClosingWritesCp1252CopiesWithTabsAndStartsANewFile) {
    Record({2, 350, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Record({2, 351, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::string clip;
    ASSERT_TRUE(ProtokollAbschliessen(s, clip));
    const std::string file = test::DateiBytes(dir.path() / "24031501.CSV");
    EXPECT_NE(file.find("2;Wasser \xE4;18.015\r\n"), std::string::npos);  // Windows-1252 on disk
    EXPECT_NE(file.find("\r\n2;2;351;0.5;0;"), std::string::npos);
    // The first line feed belongs to the first CR LF pair, so no bare line feed comes before it.
    EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
    EXPECT_NE(clip.find("No.\tSubstance\tMol. Mass\r\n"), std::string::npos);
    EXPECT_NE(clip.find("Wasser \xC3\xA4\t18.015"), std::string::npos);
    // Every separator became a TAB; the legend line is one cell, so its ";" stays text.
    const size_t legende = clip.find("\r\nGE Model: 0 = Ideal mixture; 1 = Wilson");
    ASSERT_NE(legende, std::string::npos);
    // legende + 2 steps over the CR LF the match begins with, so the inner search finds the end of
    // the legend line and the outer one looks for a semicolon only after it.
    EXPECT_EQ(clip.find(';', clip.find("\r\n", legende + 2)), std::string::npos);
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_EQ(s.calc.bProtOffen, kFalse);
    // A successful close also picks a new file name; otherwise the next log would go to the file
    // just written.
    EXPECT_NE(s.calc.sProtDatei, "24031501.CSV");

    // The next file starts at row 1 and leaves the first file as it was.
    const std::string next = s.calc.sProtDatei;
    Record({2, 352, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The first index is the column and the second the row; column 0 holds the row number, which
    // starts again at 1.
    EXPECT_EQ(s.dist.aProtMatrix(0, 1), 1.0f);
    ASSERT_TRUE(ProtokollAbschliessen(s, clip));
    EXPECT_EQ(test::DateiBytes(dir.path() / "24031501.CSV"), file);
    EXPECT_NE(test::DateiBytes(dir.path() / next).find("\r\n1;2;352;"), std::string::npos);
}

TEST_F(LogFixture, AFailedWritingLosesNothing) {
    dir.Write("24031501.CSV", "earlier log");
    // The missing folder makes the writing fail, while the file of the same name in the program
    // folder must stay as it is.
    s.calc.sProtDatei = (dir.path() / "no such folder" / "24031501.CSV").string();
    Record({2, 350, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::string clip = "old";
    EXPECT_FALSE(ProtokollAbschliessen(s, clip));
    // The clipboard text is emptied on failure too, so the caller cannot paste an old one. Rows,
    // open flag and file name stay, which leaves the log ready for another attempt.
    EXPECT_TRUE(clip.empty());
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    EXPECT_EQ(s.calc.bProtOffen, kTrue);
    EXPECT_NE(s.calc.sProtDatei.find("no such folder"), std::string::npos);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SchreibRechenProtokoll");
    EXPECT_EQ(test::DateiBytes(dir.path() / "24031501.CSV"), "earlier log");
}

TEST_F(LogFixture, RecordingNeedsARowOfTheLayout) {
    std::string clip;
    EXPECT_FALSE(ProtokollAbschliessen(s, clip));  // no rows: nothing happens
    // Five entries are slot 0 and four values, where the layout asks for twelve. The row is
    // refused, and neither the row count nor the open flag changes.
    s.calc.aProtZeile.assign(5, 1.0f);             // a row of another kind
    EXPECT_FALSE(ProtokollZeileAufnehmen(s));
    s.calc.aProtZeile.clear();  // no calculation yet
    EXPECT_FALSE(ProtokollZeileAufnehmen(s));
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_EQ(s.calc.bProtOffen, kFalse);
    // Pressing twice records two rows that differ only in their number.
    Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(s.dist.aProtMatrix(0, 2), 2.0f);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(s.dist.aProtMatrix(c, 1), s.dist.aProtMatrix(c, 2));
}

// A name is the date as yymmdd and a counter of at least two digits. With 01 to 09 taken the next
// is 10, and with 99 taken the counter grows to three digits, 100, instead of starting over.
TEST(LogName, CounterGoesOnWithoutReplacingALog) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    TempDir dir;
    FakeProgram p(dir.str());
    EXPECT_EQ(NeuerProtokollDateiname(p.s, 2024, 3, 15), "24031501.CSV");
    for (int c = 1; c <= 9; ++c) dir.Write("2403150" + std::to_string(c) + ".CSV");
    EXPECT_EQ(NeuerProtokollDateiname(p.s, 2024, 3, 15), "24031510.CSV");
    for (int c = 10; c <= 99; ++c) dir.Write("240315" + std::to_string(c) + ".CSV");
    EXPECT_EQ(NeuerProtokollDateiname(p.s, 2024, 3, 15), "240315100.CSV");
    // No fixture restores the folder here, so it is done by hand before dir is destroyed. The
    // checks above are EXPECTs, so a failed one still gets this far.
    std::filesystem::current_path(cwd);
}

// The size decides: a file of zero bytes is removed, while a single byte is enough to keep it.
TEST(LogName, AnEmptyLogIsDeletedAndAWrittenOneKept) {
    TempDir dir;
    FakeProgram p(dir.str());
    p.s.calc.sProtDatei = "24031501.CSV";
    dir.Write("24031501.CSV", "");
    LoescheLeereProtokollDatei(p.s);
    EXPECT_EQ(FileExists(p.s, "24031501.CSV"), kFalse);
    dir.Write("24031501.CSV", "x");
    LoescheLeereProtokollDatei(p.s);
    EXPECT_EQ(FileExists(p.s, "24031501.CSV"), kTrue);
}

}  // namespace
}  // namespace mixtherm
