/*
 * Checks the text tables of UNIFAC subgroups that MUnifacTabelle and OUnifacTabelle build from the
 * parameter file named in the program state. Each test sets the file name, calls the function and
 * compares the text with a fixed header from Kopf plus subgroup rows. Shipped files cover the full
 * length; files written to a temporary directory cover where the list stops.
 */
#include "app/activity/UnifInkrTabelle.h"

#include <gtest/gtest.h>

#include "base/TextFile.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// Yields exactly eight CRLF-ended lines, the 8u in the line counts below; a line added here must
// be added there too.
std::string Kopf(const std::string& titel, const std::string& revision) {
    return titel + "\r\n" + revision +
           "\r\n====================\r\nAC = aromatic C-atom\r\ncy = cyclic structure\r\n"
           "====================\r\nSubgroups\r\n====================\r\n";
}

TEST(UnifacTabellen, ShippedModifiedFile) {
    FakeProgram p{MIXTHERM_APP_DIR};
    p.s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
    const std::string t = MUnifacTabelle(p.s);
    ASSERT_TRUE(t.starts_with(Kopf("Modified UNIFAC (Dortmund)", "updated 2018") +
                              "1     CH3         \r\n2     CH2         \r\n3     CH          \r\n"))
        << t.substr(0, 400);
    // The closing CRLF adds no empty element, so back() is the last subgroup row.
    const std::vector<std::string> z = SplitLines(t);
    EXPECT_EQ(z.size(), 8u + 125u);  // every subgroup line of the file, up to its end
    EXPECT_EQ(z.back(), "220     C5H4N+      ");
    EXPECT_TRUE(t.ends_with("\r\n"));
}

TEST(UnifacTabellen, ShippedOriginalFile) {
    FakeProgram p{MIXTHERM_APP_DIR};
    p.s.model.sOUnifDatei = "ounif6bplus.par";
    const std::string t = OUnifacTabelle(p.s);
    // A row is the number, five blanks and the name field: 11 characters here, 12 in the modified
    // table.
    ASSERT_TRUE(t.starts_with(Kopf("Original UNIFAC", "updated Nov.2011") + "1     CH3        \r\n"))
        << t.substr(0, 400);
    const std::vector<std::string> z = SplitLines(t);
    EXPECT_EQ(z.size(), 8u + 113u);
    EXPECT_EQ(z.back(), "179     BTI        ");
}

TEST(UnifacTabellen, RevisionLineByFileName) {
    FakeProgram p;
    const struct {
        bool modifiziert;
        const char* datei;
        const char* revision;
    } cases[] = {
        {false, "OUNIF6BPLUS.PAR", "updated Nov.2011"},  {false, "OUNIF6.PAR", "6th revision (2003)"},
        {true, "MODUNIF6PLUS.PAR", "updated Nov. 2011"}, {true, "modunifplus_2018.par", "updated 2018"},
        {true, "MODUNIF4.PAR", "6th revision"},
    };
    for (const auto& c : cases) {
        // Both names are set, so whichever function the case picks sees this file; upper or lower
        // case makes no difference to the revision found.
        p.s.model.sModUnifDatei = p.s.model.sOUnifDatei = c.datei;
        const std::string t = c.modifiziert ? MUnifacTabelle(p.s) : OUnifacTabelle(p.s);
        EXPECT_EQ(SplitLines(t).at(1), c.revision) << c.datei;
    }
}

TEST(UnifacTabellen, MissingFileGivesTheHeaderAndOneEmptyLine) {
    FakeProgram p{MIXTHERM_APP_DIR};
    p.s.model.sOUnifDatei = "(not found)";
    // With nothing to read, the number comes out as 0 and the name as empty, the same row an empty
    // line gives.
    EXPECT_EQ(OUnifacTabelle(p.s), Kopf("Original UNIFAC", "6th revision (2003)") + "0     \r\n");
}

TEST(UnifacTabellen, ListEndsAtTheFirstLineWithoutName) {
    TempDir dir;
    FakeProgram p{dir.str()};
    p.s.model.sOUnifDatei = "OUNIF6.PAR";
    p.s.model.sModUnifDatei = "MODUNIF4.PAR";
    // Four lines precede the first subgroup, and none of them may appear in the table.
    const std::string vorne = "2\r\n1,2,3,4\r\n2,1,5,6\r\n4\r\n    1 CH3          0.9011   0.8480   1\r\n";
    // An empty line ends the list and is shown as "0"; nothing after it is.
    dir.Write("OUNIF6.PAR", vorne + "   12 ACH          0.5313   0.4000   3\r\n\r\n   13 ACCH3\r\n");
    EXPECT_EQ(OUnifacTabelle(p.s), Kopf("Original UNIFAC", "6th revision (2003)") +
                                       "1     CH3        \r\n12     ACH        \r\n0     \r\n");
    // A short line ends it with its number; a name shorter than the field is taken as it stands.
    dir.Write("MODUNIF4.PAR", vorne + "   12 ACH\r\n   55\r\n   13 ACCH3\r\n");
    // ACH ends its line early and so gets no padding; 55 has no name, so its row is the last and
    // 13 is dropped.
    EXPECT_EQ(MUnifacTabelle(p.s), Kopf("Modified UNIFAC (Dortmund)", "6th revision") +
                                       "1     CH3         \r\n12     ACH\r\n55     \r\n");
}

}  // namespace
}  // namespace mixtherm
