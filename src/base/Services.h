// The seams between the Qt-free core and the windows: message boxes, the mouse pointer and the main
// window's controls. The program installs the Qt implementations; tests install recording fakes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace mixtherm {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

inline const char* const kTitleError = "Execution not possible";
inline const char* const kTitleWarning = "WARNING";
inline const char* const kTitleSubPrefix = "Message from Sub ";
// The refusal of what only the activity-coefficient concept can do.
inline const char* const kNurAktivitaetsKonzept =
    "only possible with activity coefficient concept\r\n\r\n=> Models";

class Messages {
  public:
    virtual ~Messages() = default;
    // The one primitive: a modal box; returns the button the user pressed. `wo` is the place in the
    // program that asks, so that a test can tell which of the program's questions it has seen; every
    // override declares the same default, since a default is taken from the type the call is made through.
    virtual MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                          std::source_location wo = std::source_location::current()) = 0;

    // Error box titled "Execution not possible".
    void Error(const std::string& text) { Box(text, kTitleError, MsgIcon::Critical, MsgButtons::Ok); }
    // Yes/No question titled "WARNING"; true for Yes.
    bool AskWarning(const std::string& text, std::source_location wo = std::source_location::current()) {
        return Box(text, kTitleWarning, MsgIcon::Question, MsgButtons::YesNo, wo) == MsgAnswer::Yes;
    }
    // Warning box titled "WARNING" with only OK.
    void Warning(const std::string& text) { Box(text, kTitleWarning, MsgIcon::Exclamation, MsgButtons::Ok); }
    // A file reader's or drawing procedure's fault, titled "Message from Sub " + the procedure's name.
    void SubError(const std::string& procedure, const std::string& text) {
        Box(text, kTitleSubPrefix + procedure, MsgIcon::Critical, MsgButtons::Ok);
    }
    void Info(const std::string& title, const std::string& text) {
        Box(text, title, MsgIcon::Information, MsgButtons::Ok);
    }
    // A modal input box proposing `text`; false when the user cancelled (`text` is then unchanged).
    // F1 in it opens `helpTopic`, the page of the command that asks (0: the box has none of its own).
    // Without windows the proposal is accepted.
    virtual bool Input(const std::string& /*prompt*/, const std::string& /*title*/, std::string& /*text*/,
                       int /*helpTopic*/ = 0) {
        return true;
    }
};

// Mouse-pointer shapes as numbered by the program (0 default, 11 hourglass).
constexpr int kPointerDefault = 0;
constexpr int kPointerHourglass = 11;

class PointerControl {
  public:
    virtual ~PointerControl() = default;
    virtual int Shape() const = 0;
    virtual void SetShape(int shape) = 0;
};

// The read-only text window: its layout (0 synonym list, 1 project status) and what the caller sets
// before showing it. Heights and tops are twips.
struct TextEditRequest {
    int16_t modus = 0;
    std::string caption, info, text;
    bool infoVisible = true;
    int textTop = 0, textHeight = 0, windowHeight = 0;
    bool modal = false;
};

// What the core needs of the main window and the set of loaded windows.
class ShellView {
  public:
    virtual ~ShellView() = default;
    virtual bool IsFormLoaded(const std::string& formName) const = 0;
    // Closes every loaded window except the main window.
    virtual void UnloadAllForms() = 0;
    // Closes the named tool window when it is loaded.
    virtual void UnloadForm(const std::string& formName) = 0;
    // Named controls of the main window ("mnuCalc", "mnuSubEdit_3", "cmdDatenDiagnose", "Toolbar1_16").
    virtual void SetEnabled(const std::string& control, bool on) = 0;
    virtual void SetVisible(const std::string& control, bool on) = 0;
    virtual void SetCaption(const std::string& control, const std::string& caption) = 0;
    // The check mark of a menu entry.
    virtual void SetChecked(const std::string& /*control*/, bool /*on*/) {}
    // Background colour 0x00BBGGRR, or -1 for the system's button face.
    virtual void SetBackColor(const std::string& control, int32_t rgb) = 0;
    // Opens help topic `topic` of the program's help.
    virtual void ShowHelp(int topic) = 0;
    // Shows the named tool window, creating it when it is not loaded.
    virtual void ShowForm(const std::string& formName) = 0;
    // Lays out and shows the text window.
    virtual void ShowTextEdit(const TextEditRequest& /*request*/) {}
    // Creates the named tool window hidden when it is not loaded.
    virtual void LoadForm(const std::string& /*formName*/) {}
    // Presses a button of a loaded tool window, visible or not ("frmVModell", "cmdOKModell").
    virtual void PressButton(const std::string& /*formName*/, const std::string& /*button*/) {}
    // Builds and shows the project status report (after a project or the last session was loaded).
    virtual void ShowProjectStatus() {}
    // The system's warning sound, all a command on an empty list gives.
    virtual void Beep() {}
    // A window other than the models window has changed the model settings in force: the windows that
    // show them follow.
    virtual void ModellGeaendert() {}
};

// A file dialog as the commands describe it; the filter is "Text (*.EXT)|*.EXT|...".
struct FileDialogRequest {
    std::string title;
    std::string folder;
    std::string fileName;
    std::string filter;
    std::string defaultExt;
    bool save = false;
    // A save dialog asks before it replaces a file, unless the caller asks that question itself.
    bool confirmOverwrite = true;
    // Opening with the program's own dialog that previews projects and data files; `filter` is then
    // the pattern ("*.NU7", "*.EX5").
    bool preview = false;
    // The help page F1 opens in the dialog: that of the command that opened it (0: the help of the
    // window behind the dialog).
    int helpTopic = 0;
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // True with the chosen path; false when the user cancelled.
    virtual bool Choose(const FileDialogRequest& request, std::string& path) = 0;
};

constexpr int32_t kColorButtonFace = -1;

// Starting an external program (the batch simulator, the fitting programs) and waiting for its end: the
// program and its arguments are handed over as a list, never through a shell.
enum class ProcessOutcome { Finished, NotStarted, WaitFailed, TimedOut, Cancelled };
// Called again and again while a waited program runs, so that the caller's window keeps answering;
// true asks for the program to be stopped (the user cancelled).
using ProcessPoll = std::function<bool()>;
class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;
    // Runs `program` with `arguments` in `folder` and waits without a time limit; `exitCode` is the
    // program's own exit code when it finished.
    virtual ProcessOutcome RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::string& folder, int& exitCode) = 0;
    // As RunAndWait, but a program still running after `limitMs` milliseconds (0 or less: no limit) or
    // when `poll` asks for it is stopped and reaped (TimedOut, Cancelled): nothing it would have written
    // later can be taken for the result of a later run.
    virtual ProcessOutcome RunAndWaitLimited(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             const std::string& folder, int limitMs, const ProcessPoll& poll,
                                             int& exitCode) {
        (void)limitMs, (void)poll;
        return RunAndWait(program, arguments, folder, exitCode);
    }
    // As RunAndWaitLimited, and `errorText` receives what the program wrote to its standard and error
    // output, in the order written: its reasons and its notes (the first kMaxErrorText characters; empty
    // when it wrote nothing or the runner cannot catch it).
    virtual ProcessOutcome RunAndWaitReporting(const std::string& program,
                                               const std::vector<std::string>& arguments,
                                               const std::string& folder, int limitMs,
                                               const ProcessPoll& poll, int& exitCode,
                                               std::string& errorText) {
        errorText.clear();
        return RunAndWaitLimited(program, arguments, folder, limitMs, poll, exitCode);
    }
    static constexpr size_t kMaxErrorText = 4000;
    // Starts `program` and returns without waiting for it; false when it could not be started.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& folder) {
        (void)program, (void)arguments, (void)folder;
        return false;
    }
};
// The operating system's process start (src/shell/ProcessRunner.cpp).
std::unique_ptr<ProcessRunner> MakeSystemProcessRunner();

// Null implementations: a state without windows (a benchmark, a command-line tool) still runs.
class NullMessages : public Messages {
  public:
    MsgAnswer Box(const std::string&, const std::string&, MsgIcon, MsgButtons buttons,
                  std::source_location = std::source_location::current()) override {
        return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

class NullPointer : public PointerControl {
  public:
    int Shape() const override { return shape_; }
    void SetShape(int shape) override { shape_ = shape; }

  private:
    int shape_ = kPointerDefault;
};

class NullShell : public ShellView {
  public:
    bool IsFormLoaded(const std::string&) const override { return false; }
    void UnloadAllForms() override {}
    void UnloadForm(const std::string&) override {}
    void SetEnabled(const std::string&, bool) override {}
    void SetVisible(const std::string&, bool) override {}
    void SetCaption(const std::string&, const std::string&) override {}
    void SetBackColor(const std::string&, int32_t) override {}
    void ShowHelp(int) override {}
    void ShowForm(const std::string&) override {}
};

class NullFileDialogs : public FileDialogs {
  public:
    bool Choose(const FileDialogRequest&, std::string&) override { return false; }
};

// The installed services; the state owns the null defaults so the pointers are never empty.
struct Services {
    Services()
        : ownMsg(std::make_unique<NullMessages>()),
          ownPointer(std::make_unique<NullPointer>()),
          ownShell(std::make_unique<NullShell>()),
          ownFiles(std::make_unique<NullFileDialogs>()),
          ownProcess(MakeSystemProcessRunner()),
          msg(ownMsg.get()),
          pointer(ownPointer.get()),
          shell(ownShell.get()),
          files(ownFiles.get()),
          process(ownProcess.get()) {}
    std::unique_ptr<Messages> ownMsg;
    std::unique_ptr<PointerControl> ownPointer;
    std::unique_ptr<ShellView> ownShell;
    std::unique_ptr<FileDialogs> ownFiles;
    std::unique_ptr<ProcessRunner> ownProcess;
    Messages* msg;
    PointerControl* pointer;
    ShellView* shell;
    FileDialogs* files;
    ProcessRunner* process;
};

}  // namespace mixtherm
