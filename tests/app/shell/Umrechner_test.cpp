/*
 * Checks the menu command that starts the external unit converter. A recording ProcessRunner takes
 * the place of the system's, so the tests see which program, arguments and folder the command
 * passes on without starting anything; temporary folders decide whether the program file exists.
 * The last test runs the system's own runner instead.
 */
#include "app/shell/Umrechner.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace mixtherm {
namespace {

class RecordingStarter : public ProcessRunner {
  public:
    // Returns NotStarted and records nothing, so a command that waited for the program would leave
    // calls empty and fail the tests.
    ProcessOutcome RunAndWait(const std::string&, const std::vector<std::string>&, const std::string&,
                              int&) override {
        return ProcessOutcome::NotStarted;
    }
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) override {
        // The call is recorded before the result is returned, so a start that fails still counts
        // as tried.
        calls.push_back({program, arguments, folder});
        return starts;
    }
    struct Call {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::vector<Call> calls;
    bool starts = true;
};

TEST(UnitConverter, StartsTheLanguagesProgramFromTheProgramFolder) {
    const struct {
        Flag englisch;
        const char* file;
    } rows[] = {{kTrue, "Umrex_E.EXE"}, {kFalse, "Umrex.EXE"}};
    for (const auto& r : rows) {
        // Each folder holds just the program of one language. Choosing the wrong one would find no
        // file and show a box instead of a call.
        test::TempDir dir;
        dir.Write(r.file);
        test::FakeProgram p(dir.str());
        p.s.opt.bEnglisch = r.englisch;
        RecordingStarter starter;
        p.s.ui.process = &starter;
        mnuUmrex_Click(p.s);
        ASSERT_EQ(starter.calls.size(), 1u);
        EXPECT_EQ(starter.calls[0].program, (dir.path() / r.file).string());
        EXPECT_TRUE(starter.calls[0].arguments.empty());
        EXPECT_EQ(starter.calls[0].folder, dir.str());
        EXPECT_TRUE(p.msg.boxes.empty());
    }
}

TEST(UnitConverter, AFileOfAnotherCaseIsFound) {
    test::TempDir dir;
    dir.Write("umrex_e.exe");
    test::FakeProgram p(dir.str());
    p.s.opt.bEnglisch = kTrue;
    RecordingStarter starter;
    p.s.ui.process = &starter;
    mnuUmrex_Click(p.s);
    ASSERT_EQ(starter.calls.size(), 1u);
    // The path must carry the name as it stands on disk, because a case-sensitive file system
    // would not start "Umrex_E.EXE".
    EXPECT_EQ(starter.calls[0].program, (dir.path() / "umrex_e.exe").string());
}

TEST(UnitConverter, MissingOrNotStartingIsReported) {
    // In the third row the file exists but the start fails, and the user gets the same text as for
    // a missing file.
    const struct {
        Flag englisch;
        bool present;
        const char* text;
    } rows[] = {
        {kTrue, false, "File Umrex_E.EXE not found in the mixtherm directory"},
        {kFalse, false, "file Umrex.EXE not found in the mixtherm working directory"},
        {kTrue, true, "File Umrex_E.EXE not found in the mixtherm directory"},
    };
    for (const auto& r : rows) {
        test::TempDir dir;
        if (r.present) dir.Write(r.englisch ? "Umrex_E.EXE" : "Umrex.EXE");
        test::FakeProgram p(dir.str());
        p.s.opt.bEnglisch = r.englisch;
        RecordingStarter starter;
        starter.starts = false;
        p.s.ui.process = &starter;
        mnuUmrex_Click(p.s);
        EXPECT_EQ(starter.calls.size(), r.present ? 1u : 0u);  // a missing file is not even tried
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].text, r.text);
        EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
    }
}

// The system's process start runs a program beside ours and returns at once.
TEST(UnitConverter, SystemRunnerStartsWithoutWaiting) {
    const std::unique_ptr<ProcessRunner> runner = MakeSystemProcessRunner();
    EXPECT_TRUE(runner->StartDetached("/bin/true", {}, "/"));
    // A program that cannot be started has to come back as false, since the menu command shows its
    // message on that result.
    EXPECT_FALSE(runner->StartDetached("/nonexistent/Umrex.EXE", {}, "/"));
}

}  // namespace
}  // namespace mixtherm
