// The process start of the operating system: posix_spawn with an argument vector (no shell, so no
// character of a path or argument is ever interpreted), then a blocking wait, with or without a time
// limit, or no wait at all for a program that runs beside ours.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/Services.h"

extern char** environ;

namespace mixtherm {

namespace {

// Starts `program` in `folder`; false when it could not be started. `ownGroup`: the child leads a process
// group of its own, so that stopping it also stops whatever it started. `outputFd` (when not negative)
// becomes the child's standard and error output.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
           bool ownGroup, pid_t& pid, int outputFd = -1) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> zeiger;
    for (std::string& a : argv) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    if (posix_spawn_file_actions_init(&aktionen) != 0) return false;
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&aktionen, outputFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&aktionen, outputFd, STDERR_FILENO);
    }
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) {
        posix_spawn_file_actions_destroy(&aktionen);
        return false;
    }
    if (ownGroup) {
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
    }
    // The child starts in `folder`: change there around the spawn and come back.
    std::error_code ec;
    const std::filesystem::path vorher = std::filesystem::current_path(ec);
    int rc = -1;
    if (folder.empty() || (std::filesystem::current_path(folder, ec), !ec)) {
        rc = posix_spawn(&pid, program.c_str(), &aktionen, &attr, zeiger.data(), environ);
        if (!folder.empty() && !vorher.empty()) std::filesystem::current_path(vorher, ec);
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&aktionen);
    return rc == 0;
}

// Blocks until `pid` has ended and collects it.
void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Stops the child and its process group and collects it: once this returns, nothing of it runs on.
void Stop(pid_t pid) {
    if (kill(-pid, SIGKILL) != 0) kill(pid, SIGKILL);
    Reap(pid);
}

ProcessOutcome Ended(int status, int& exitCode) {
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ProcessOutcome::Finished;
}

// A temporary file that takes a child's output; it has no name from the start, so it vanishes with its
// descriptor whatever happens. Both outputs share one file position, so the text keeps the order in
// which the child wrote it.
class Ausgabe {
  public:
    Ausgabe() {
        std::error_code ec;
        std::string muster = (std::filesystem::temp_directory_path(ec) / "mixtherm-output-XXXXXX").string();
        fd_ = mkostemp(muster.data(), O_CLOEXEC);
        if (fd_ >= 0) unlink(muster.c_str());
    }
    ~Ausgabe() {
        if (fd_ >= 0) close(fd_);
    }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;
    int fd() const { return fd_; }
    std::string Text(size_t max) const {
        std::string t;
        if (fd_ < 0 || lseek(fd_, 0, SEEK_SET) != 0) return t;
        char buf[1024];
        while (t.size() < max) {
            const ssize_t n = read(fd_, buf, std::min(sizeof buf, max - t.size()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            t.append(buf, static_cast<size_t>(n));
        }
        return t;
    }

  private:
    int fd_ = -1;
};

class SystemProcessRunner : public ProcessRunner {
  public:
    ProcessOutcome RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& exitCode) override {
        return RunAndWaitLimited(program, arguments, folder, 0, {}, exitCode);
    }

    ProcessOutcome RunAndWaitLimited(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& folder, int limitMs, const ProcessPoll& poll,
                                     int& exitCode) override {
        return Run(program, arguments, folder, limitMs, poll, exitCode, -1);
    }

    ProcessOutcome RunAndWaitReporting(const std::string& program, const std::vector<std::string>& arguments,
                                       const std::string& folder, int limitMs, const ProcessPoll& poll,
                                       int& exitCode, std::string& outputText) override {
        const Ausgabe ausgabe;
        const ProcessOutcome o = Run(program, arguments, folder, limitMs, poll, exitCode, ausgabe.fd());
        outputText = o == ProcessOutcome::Finished ? ausgabe.Text(kMaxErrorText) : std::string();
        return o;
    }

    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) override {
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, false, pid)) return false;
        // The child lives on its own; a waiting thread collects its exit so it leaves no zombie.
        std::thread([pid] { Reap(pid); }).detach();
        return true;
    }

  private:
    static ProcessOutcome Run(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int limitMs, const ProcessPoll& poll, int& exitCode,
                              int outputFd) {
        exitCode = 0;
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, true, pid, outputFd)) return ProcessOutcome::NotStarted;
        int status = 0;
        if (limitMs <= 0 && !poll) {
            pid_t w = 0;
            do {
                w = waitpid(pid, &status, 0);
            } while (w < 0 && errno == EINTR);
            return w == pid ? Ended(status, exitCode) : ProcessOutcome::WaitFailed;
        }
        // Polling keeps the wait free of signals and threads; between the looks the caller's window
        // answers through `poll`. The caller is asked before the first look at the child: what it shows
        // for a run (a dialog with "Cancel") comes up for every run, however soon the program ends, and
        // a cancel given there stops the run whether or not the program has ended meanwhile.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            if (poll && poll()) {
                Stop(pid);
                return ProcessOutcome::Cancelled;
            }
            const pid_t w = waitpid(pid, &status, WNOHANG);
            if (w == pid) return Ended(status, exitCode);
            // The child is no longer ours to wait for (nor to stop: its number may be reused).
            if (w < 0 && errno != EINTR) return ProcessOutcome::WaitFailed;
            if (limitMs > 0 && std::chrono::steady_clock::now() >= ende) {
                Stop(pid);
                return ProcessOutcome::TimedOut;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

}  // namespace

std::unique_ptr<ProcessRunner> MakeSystemProcessRunner() {
    return std::make_unique<SystemProcessRunner>();
}

}  // namespace mixtherm
