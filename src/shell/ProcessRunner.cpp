// The process start of the operating system: posix_spawn with an argument vector (no shell, so no
// character of a path or argument is ever interpreted), then a blocking wait, with or without a time
// limit, or no wait at all for a program that runs beside ours.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "shell/Services.h"

extern char** environ;

namespace mixtherm {

namespace {

// Starts `program` in `folder`; false when it could not be started.
bool Spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
           pid_t& pid) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> zeiger;
    for (std::string& a : argv) zeiger.push_back(a.data());
    zeiger.push_back(nullptr);

    // The child starts in `folder`: change there around the spawn and come back.
    std::error_code ec;
    const std::filesystem::path vorher = std::filesystem::current_path(ec);
    if (!folder.empty()) {
        std::filesystem::current_path(folder, ec);
        if (ec) return false;
    }
    const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, zeiger.data(), environ);
    if (!folder.empty() && !vorher.empty()) std::filesystem::current_path(vorher, ec);
    return rc == 0;
}

ProcessOutcome Ended(int status, int& exitCode) {
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ProcessOutcome::Finished;
}

class SystemProcessRunner : public ProcessRunner {
  public:
    ProcessOutcome RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& exitCode) override {
        return RunAndWaitLimited(program, arguments, folder, 0, exitCode);
    }

    ProcessOutcome RunAndWaitLimited(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& folder, int limitMs, int& exitCode) override {
        exitCode = 0;
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, pid)) return ProcessOutcome::NotStarted;
        int status = 0;
        if (limitMs <= 0) {
            pid_t w = 0;
            do {
                w = waitpid(pid, &status, 0);
            } while (w < 0 && errno == EINTR);
            return w == pid ? Ended(status, exitCode) : ProcessOutcome::WaitFailed;
        }
        // Polling keeps the wait free of signals and threads; the user-interface thread is blocked
        // for the run anyway.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            const pid_t w = waitpid(pid, &status, WNOHANG);
            if (w == pid) return Ended(status, exitCode);
            if (w < 0 && errno != EINTR) return ProcessOutcome::WaitFailed;
            if (std::chrono::steady_clock::now() >= ende) return ProcessOutcome::TimedOut;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) override {
        pid_t pid = 0;
        if (!Spawn(program, arguments, folder, pid)) return false;
        // The child lives on its own; a waiting thread collects its exit so it leaves no zombie.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
    }
};

}  // namespace

std::unique_ptr<ProcessRunner> MakeSystemProcessRunner() {
    return std::make_unique<SystemProcessRunner>();
}

}  // namespace mixtherm
