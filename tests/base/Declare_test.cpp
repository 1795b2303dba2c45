/*
 * Exercises the shared helpers for the hourglass pointer, path shortening, file lookup, numeric
 * keys, the substance menu and closing windows. Where a helper works on program state, the test
 * builds its own FakeProgram, passes p.s and reads the effect from that state or from the fake
 * pointer and shell.
 */
#include "base/Declare.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// Only the first call remembers shape 3, and it returns when the counter, going 0, 1, 2, 1, 0, is
// back at 0. If the second call remembered too, the hourglass itself would be restored.
TEST(Sanduhr, NestedCallsRestoreOnlyAtTheOutermost) {
    FakeProgram p;
    p.s.ui.pointer->SetShape(3);
    SanduhrEin(p.s);
    SanduhrEin(p.s);
    EXPECT_EQ(p.s.ui.pointer->Shape(), kPointerHourglass);
    SanduhrAus(p.s);
    EXPECT_EQ(p.s.ui.pointer->Shape(), kPointerHourglass);
    SanduhrAus(p.s);
    EXPECT_EQ(p.s.ui.pointer->Shape(), 3);
    EXPECT_EQ(p.s.app.iSanduhrZaehler, 0);
}

TEST(Sanduhr, UnpairedOffGoesNegativeAndKeepsTheRememberedShape) {
    FakeProgram p;
    SanduhrAus(p.s);
    EXPECT_EQ(p.s.app.iSanduhrZaehler, -1);
    EXPECT_EQ(p.s.ui.pointer->Shape(), kPointerDefault);
    // From -1 the next switch-on only brings the counter to 0, so this 5 is not remembered and the
    // last switch-off gives the default shape.
    p.s.ui.pointer->SetShape(5);
    SanduhrEin(p.s);  // counter 0: no new shape remembered
    EXPECT_EQ(p.s.ui.pointer->Shape(), kPointerHourglass);
    SanduhrAus(p.s);
    EXPECT_EQ(p.s.ui.pointer->Shape(), kPointerDefault);
}

TEST(KuerzePfad, ShortensFromASeparator) {
    EXPECT_EQ(KuerzePfad("C:\\abc", 6), "C:\\abc");
    const std::string exact(60, 'a');
    EXPECT_EQ(KuerzePfad(exact, 60), exact);
    // 70 characters: the tail starts at the first backslash at or after position 16.
    std::string p = "C:\\" + std::string(20, 'x') + "\\" + std::string(20, 'y') + "\\" + std::string(25, 'z');
    ASSERT_EQ(p.size(), 70u);
    const std::string r = KuerzePfad(p, 60);
    // Index 23 holds the first backslash far enough in: 6 characters of prefix and 47 of tail give
    // 53. Cutting at index 44 would lose more of the path than needed.
    EXPECT_EQ(r, "C:\\..." + p.substr(23));
    EXPECT_LE(r.size(), 61u);
    EXPECT_EQ(KuerzePfad("C:\\" + std::string(80, 'n'), 45), "C:\\...");
    // A slash separates as well, and the first three characters stay whatever they are, so the cut
    // falls inside "home": 3 + 3 + 31 = 37.
    EXPECT_EQ(KuerzePfad("/home/" + std::string(20, 'u') + "/" + std::string(30, 'f'), 40),
              "/ho.../" + std::string(30, 'f'));
}

TEST(FileExists, BareNamesWildcardsAndFolders) {
    TempDir dir;
    dir.Write("MODUNIF4.PAR");
    dir.Write("synom7.txt");
    std::filesystem::create_directory(dir.path() / "SUBDIR");
    FakeProgram p(dir.str());
    EXPECT_EQ(FileExists(p.s, ""), kFalse);
    EXPECT_EQ(FileExists(p.s, "MODUNIF4.PAR"), kTrue);
    EXPECT_EQ(FileExists(p.s, "modunif4.par"), kTrue);
    EXPECT_EQ(FileExists(p.s, "SYNOM7.TXT"), kTrue);
    EXPECT_EQ(FileExists(p.s, "OUNIF1.PAR"), kFalse);
    EXPECT_EQ(FileExists(p.s, "*.PAR"), kTrue);
    EXPECT_EQ(FileExists(p.s, "MOD?NIF4.*"), kTrue);
    EXPECT_EQ(FileExists(p.s, "*.Z07"), kFalse);
    EXPECT_EQ(FileExists(p.s, "SUBDIR"), kFalse);  // folders are not files
    EXPECT_EQ(FileExists(p.s, (dir.path() / "synom7.txt").string()), kTrue);
    EXPECT_EQ(FileExists(p.s, dir.str() + "/nothing.txt"), kFalse);
    // A bare name is looked up in the program folder whatever the current folder is.
    const auto cwd = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back below; a failed EXPECT
    // does not skip that.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_EQ(FileExists(p.s, "MODUNIF4.PAR"), kTrue);
    std::filesystem::current_path(cwd);
}

TEST(IsNumericKey, AcceptsNumberKeysAndTurnsCommaIntoPoint) {
    for (int key : std::initializer_list<int>{'0', '9', 'E', 'e', '-', '.', 13, 8, 127}) {
        // The key goes in by reference and may be rewritten, so a copy is passed and compared with
        // the original.
        int k = key;
        EXPECT_EQ(IsNumericKey(k), kTrue) << key;
        EXPECT_EQ(k, key);
    }
    int comma = ',';
    EXPECT_EQ(IsNumericKey(comma), kTrue);
    EXPECT_EQ(comma, '.');
    for (int key : std::initializer_list<int>{'a', 'D', '+', ' ', 'x', 27}) {
        int k = key;
        EXPECT_EQ(IsNumericKey(k), kFalse) << key;
    }
}

TEST(AktualisiereStoffMenue, ShowsOneEntryPerComponent) {
    FakeProgram p;
    AktualisiereStoffMenue(p.s);  // no components: entries untouched
    EXPECT_TRUE(p.shell.visible.empty());
    p.s.mix.nKomp = 4;
    // Names can go in only after this, since entries count from 1 and index 4 must exist.
    DimKomponentenArrays(p.s, 4);
    for (int i = 1; i <= 4; ++i) p.s.mix.aStoff[i].Name = "  Substance " + std::to_string(i) + "   ";
    AktualisiereStoffMenue(p.s);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(p.shell.visible["mnuSubEdit_" + std::to_string(i)], i <= 4) << i;
    EXPECT_EQ(p.shell.caption["mnuSubEdit_3"], "Substance 3");
}

TEST(EntladeAlleForms, AsksTheMainWindowToCloseTheOthers) {
    FakeProgram p;
    p.shell.loaded = {"frmStoffwahl", "frmVModell"};
    EXPECT_EQ(IsFormLoaded(p.s, "frmVModell"), kTrue);
    EntladeAlleForms(p.s);
    EXPECT_EQ(IsFormLoaded(p.s, "frmVModell"), kFalse);
}

}  // namespace
}  // namespace mixtherm
