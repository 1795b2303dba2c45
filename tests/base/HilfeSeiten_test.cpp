// Finding a help page in the program folder: the folder and the page as Windows names them, in any case,
// and no page where the topic has none.
#include "base/HilfeSeiten.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Fakes.h"

namespace {

namespace fs = std::filesystem;

TEST(HilfeSeiten, FindsThePageInAnyCase) {
    struct Fall {
        const char* ordner;
        const char* seite;  // the file in the folder
        int thema;
        bool gefunden;
    } faelle[] = {
        {"help", "33420.html", 33420, true},   {"HELP", "33420.HTM", 33420, true},
        {"Help", "33420.htm", 33420, true},    {"help", "11223.html", 33420, false},
        {"help", "334201.html", 33420, false}, {"help", "33420.txt", 33420, false},
        {"hilfe", "33420.html", 33420, false},
    };
    for (const Fall& f : faelle) {
        mixtherm::test::TempDir dir;
        fs::create_directory(dir.path() / f.ordner);
        dir.Write(std::string(f.ordner) + "/" + f.seite);
        const fs::path seite = mixtherm::HilfeSeite(dir.path(), f.thema);
        if (f.gefunden)
            EXPECT_EQ(seite, dir.path() / f.ordner / f.seite) << f.ordner << "/" << f.seite;
        else
            EXPECT_TRUE(seite.empty()) << f.ordner << "/" << f.seite << " gave " << seite;
    }
}

TEST(HilfeSeiten, NoPageWithoutAHelpFolder) {
    mixtherm::test::TempDir dir;
    EXPECT_TRUE(mixtherm::HilfeSeite(dir.path() / "missing", 33420).empty());
    // A file named like the folder is no folder.
    dir.Write("help");
    EXPECT_TRUE(mixtherm::HilfeSeite(dir.path(), 33420).empty());
}

}  // namespace
