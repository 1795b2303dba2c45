// The process start of the operating system: posix_spawn with an argument vector (no shell, so no
// character of a path or argument is ever interpreted), then a blocking wait, with or without a time
// limit, or no wait at all for a program that runs beside ours.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
// group of its own, so that stopping it also stops whatever it started.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
           bool ownGroup, pid_t& pid) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> zeiger;
    for (std::string& a : argv) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);

    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    if (ownGroup) {
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attr, 0);
    }
    // The child starts in `folder`: change there around the spawn and come back.
    std::error_code ec;
    const std::filesystem::path vorher = std::filesystem::current_path(ec);
    int rc = -1;
    if (folder.empty() || (std::filesystem::current_path(folder, ec), !ec)) {
        rc = posix_spawn(&pid, program.c_str(), nullptr, &attr, zeiger.data(), environ);
        if (!folder.empty() && !vorher.empty()) std::filesystem::current_path(vorher, ec);
    }
    posix_spawnattr_destroy(&attr);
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

class SystemProcessRunner : public ProcessRunner {
  public:
    ProcessOutcome RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& exitCode) override {
        return RunAndWaitLimited(program, arguments, folder, 0, {}, exitCode);
    }

    ProcessOutcome RunAndWaitLimited(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& folder, int limitMs, const ProcessPoll& poll,
                                     int& exitCode) override {
        exitCode = 0;
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, true, pid)) return ProcessOutcome::NotStarted;
        int status = 0;
        if (limitMs <= 0 && !poll) {
            pid_t w = 0;
            do {
                w = waitpid(pid, &status, 0);
            } while (w < 0 && errno == EINTR);
            return w == pid ? Ended(status, exitCode) : ProcessOutcome::WaitFailed;
        }
        // Polling keeps the wait free of signals and threads; between the looks the caller's window
        // answers through `poll`.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            const pid_t w = waitpid(pid, &status, WNOHANG);
            if (w == pid) return Ended(status, exitCode);
            // The child is no longer ours to wait for (nor to stop: its number may be reused).
            if (w < 0 && errno != EINTR) return ProcessOutcome::WaitFailed;
            if (poll && poll()) {
                Stop(pid);
                return ProcessOutcome::Cancelled;
            }
            if (limitMs > 0 && std::chrono::steady_clock::now() >= ende) {
                Stop(pid);
                return ProcessOutcome::TimedOut;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) override {
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, false, pid)) return false;
        // The child lives on its own; a waiting thread collects its exit so it leaves no zombie.
        std::thread([pid] { Reap(pid); }).detach();
        return true;
    }
};

}  // namespace

std::unique_ptr<ProcessRunner> MakeSystemProcessRunner() {
    return std::make_unique<SystemProcessRunner>();
}

}  // namespace mixtherm
