// The process start of the operating system: posix_spawn with an argument vector (no shell, so no
// character of a path or argument is ever interpreted), then a blocking wait.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "shell/Services.h"

extern char** environ;

namespace mixtherm {

namespace {

class SystemProcessRunner : public ProcessRunner {
  public:
    ProcessOutcome RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& exitCode) override {
        exitCode = 0;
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
            if (ec) return ProcessOutcome::NotStarted;
        }
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, zeiger.data(), environ);
        if (!folder.empty() && !vorher.empty()) std::filesystem::current_path(vorher, ec);
        if (rc != 0) return ProcessOutcome::NotStarted;

        int status = 0;
        pid_t w = 0;
        do {
            w = waitpid(pid, &status, 0);
        } while (w < 0 && errno == EINTR);
        if (w != pid) return ProcessOutcome::WaitFailed;
        if (WIFEXITED(status)) {
            exitCode = WEXITSTATUS(status);
            return ProcessOutcome::Finished;
        }
        exitCode = -1;
        return ProcessOutcome::Finished;
    }
};

}  // namespace

std::unique_ptr<ProcessRunner> MakeSystemProcessRunner() {
    return std::make_unique<SystemProcessRunner>();
}

}  // namespace mixtherm
