// Recording fakes of the window services and a temporary program folder for tests.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm::test {

struct RecordedBox {
    std::string text, title;
    MsgIcon icon;
    MsgButtons buttons;
    // The place in the program that asked (the file below src/), and the answer the box got.
    std::string datei = {};
    int zeile = 0;
    MsgAnswer antwort = MsgAnswer::Ok;
};

// The file of a place in the program, below src/.
inline std::string ProgrammDatei(const std::source_location& wo) {
    const std::string f = wo.file_name();
    const size_t i = f.rfind("src/");
    return i == std::string::npos ? f : f.substr(i + 4);
}

// Records every box and answers from a queue (OK / Yes when the queue is empty).
class RecordingMessages : public Messages {
  public:
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::source_location wo = std::source_location::current()) override {
        MsgAnswer a =
            buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        boxes.push_back({text, title, icon, buttons, ProgrammDatei(wo), static_cast<int>(wo.line()), a});
        return a;
    }
    // Input boxes answer from `inputs`; an empty queue accepts the proposal, kCancelInput cancels.
    bool Input(const std::string& prompt, const std::string& title, std::string& text, int = 0) override {
        inputPrompts.push_back({prompt, title, text});
        if (inputs.empty()) return true;
        const std::string a = inputs.front();
        inputs.pop_front();
        if (a == kCancelInput) return false;
        text = a;
        return true;
    }
    static constexpr const char* kCancelInput = "\x18";
    std::vector<RecordedBox> boxes;
    std::deque<MsgAnswer> answers;
    struct RecordedInput {
        std::string prompt, title, proposal;
    };
    std::vector<RecordedInput> inputPrompts;
    std::deque<std::string> inputs;
};

// Remembers the state of every named control and the loaded windows.
class RecordingShell : public ShellView {
  public:
    bool IsFormLoaded(const std::string& name) const override { return loaded.count(name) > 0; }
    void UnloadAllForms() override {
        ++unloadCalls;
        loaded.clear();
    }
    void SetEnabled(const std::string& c, bool on) override { enabled[c] = on; }
    void SetVisible(const std::string& c, bool on) override { visible[c] = on; }
    void SetCaption(const std::string& c, const std::string& t) override { caption[c] = t; }
    void SetChecked(const std::string& c, bool on) override { checked[c] = on; }
    void SetBackColor(const std::string& c, int32_t rgb) override { backColor[c] = rgb; }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    void ShowForm(const std::string& name) override {
        shown.push_back(name);
        loaded.insert(name);
    }
    void UnloadForm(const std::string& name) override {
        unloaded.push_back(name);
        if (!bleibt.count(name)) loaded.erase(name);
    }
    void ShowTextEdit(const TextEditRequest& r) override { textWindows.push_back(r); }
    void LoadForm(const std::string& name) override { loaded.insert(name); }
    void PressButton(const std::string& form, const std::string& button) override {
        pressed.push_back(form + "." + button);
    }

    void ShowProjectStatus() override { ++projectStatusCalls; }
    void Beep() override { ++beeps; }
    int beeps = 0;

    std::set<std::string> loaded;
    // Windows whose unload the user refuses (their work kept): they stay loaded.
    std::set<std::string> bleibt;
    int unloadCalls = 0;
    int projectStatusCalls = 0;
    std::vector<std::string> unloaded;
    std::map<std::string, bool> enabled, visible, checked;
    std::map<std::string, std::string> caption;
    std::map<std::string, int32_t> backColor;
    std::vector<int> helpTopics;
    std::vector<std::string> shown;
    std::vector<TextEditRequest> textWindows;
    std::vector<std::string> pressed;  // "form.button"
};

// Answers file dialogs from a queue of paths; an empty entry (or an empty queue) is a cancel.
class RecordingFileDialogs : public FileDialogs {
  public:
    bool Choose(const FileDialogRequest& r, std::string& path) override {
        requests.push_back(r);
        std::string geplant;
        if (!answers.empty()) {
            geplant = answers.front();
            answers.pop_front();
        }
        // The program's own dialog, answered on the screen as planned (support/EchteDialoge.h).
        if (echt) return echt(r, geplant, path);
        if (geplant.empty()) return false;
        path = geplant;
        return true;
    }
    std::vector<FileDialogRequest> requests;
    std::deque<std::string> answers;
    std::function<bool(const FileDialogRequest&, const std::string& geplant, std::string& path)> echt;
};

// A fresh empty folder, removed at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Creates a file with the given content.
    void Write(const std::string& name, const std::string& content = "x") const;
    // Replaces a file's content and puts its time of last change back as it was: a rewrite within one step
    // of the file system's clock. False when the file did not exist.
    bool Ueberschreiben(const std::string& name, const std::string& content) const;

  private:
    std::filesystem::path path_;
};

// A state wired to recording fakes, with `dir` as its program folder.
struct FakeProgram {
    explicit FakeProgram(const std::string& appDir = ".");
    ProgramState s;
    RecordingMessages msg;
    RecordingShell shell;
    RecordingFileDialogs files;
};

}  // namespace mixtherm::test
