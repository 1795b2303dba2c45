// Whole-file reading and writing: the byte-order mark some editors put first, and saves that reach the
// disk before they replace the old file.
#include "base/TextFile.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace {
// The paths of the files synced while `gSyncsRecorded` is set, as their descriptors name them then.
bool gSyncsRecorded = false;
std::vector<std::string> gSyncs;
}  // namespace

// Stands in front of the C library's fsync for this test program, records the file and passes on.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (gSyncsRecorded) {
        std::error_code ec;
        gSyncs.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string());
    }
    return real(fd);
}

namespace mixtherm {
namespace {

TEST(TextFile, AByteOrderMarkIsDroppedAndDeclaresUtf8) {
    const struct {
        const char* what;
        std::string bytes, text;
    } cases[] = {
        {"Windows-1252", "K\xE4lte\r\n", "Kälte\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF\"1-1-1\",K\xC3\xA4lte", "\"1-1-1\",Kälte"},
        {"a mark alone", "\xEF\xBB\xBF", ""},
        {"no UTF-8 after the mark", "\xEF\xBB\xBFK\xE4lte", "Kälte"},
        {"a mark not at the start", "a\xEF\xBB\xBF", "aï»¿"},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("t.txt", c.bytes);
        std::string text;
        ASSERT_TRUE(ReadTextFile((dir.path() / "t.txt").string(), text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(TextFile, EveryByteIsReadAndOnlyARegularFileIsOpened) {
    test::TempDir dir;
    std::string gross(300000, 'a');
    for (size_t i = 0; i < gross.size(); ++i) gross[i] = static_cast<char>(i * 7919 % 256);
    const struct {
        const char* what;
        std::string bytes;
    } dateien[] = {
        {"empty", ""}, {"NUL, CR and a high byte", std::string("a\0\r\n\xFF", 5)}, {"large", gross}};
    for (const auto& c : dateien) {
        SCOPED_TRACE(c.what);
        dir.Write("t.bin", c.bytes);
        std::string bytes = "what was there";
        ASSERT_TRUE(ReadFileBytes((dir.path() / "t.bin").string(), bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
    // A pipe would wait for a writer: it is refused, as a folder and a missing file are.
    std::filesystem::create_directory(dir.path() / "ordner");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"ordner", "pipe", "fehlt"}) {
        std::string bytes = "unchanged";
        EXPECT_FALSE(ReadFileBytes((dir.path() / name).string(), bytes)) << name;
        EXPECT_EQ(bytes, "unchanged") << name;
    }
}

TEST(TextFile, TheNewFileReachesTheDiskBeforeItReplacesTheOldOne) {
    test::TempDir dir;
    const std::string path = (dir.path() / "p.NU7").string();
    dir.Write("p.NU7", "old");
    gSyncs.clear();
    gSyncsRecorded = true;
    const bool ok = WriteTextFileAtomic(path, "new");
    gSyncsRecorded = false;
    ASSERT_TRUE(ok);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    // Synced under its temporary name, so before the rename.
    EXPECT_NE(std::find(gSyncs.begin(), gSyncs.end(), path + ".tmp~"), gSyncs.end());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));

    EXPECT_FALSE(WriteFileAtomic((dir.path() / "no" / "such.NU7").string(), "x"));
}

}  // namespace
}  // namespace mixtherm
