// The program folder the benchmarks read their data files from (the sample database, the UNIFAC
// parameter files): the current folder when it holds them (a side-by-side comparison runs both
// revisions there), else the program folder of the build they belong to, else their own folder.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace mixtherm::bench {

inline std::string Programmordner() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path eigener = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& p : {fs::current_path(ec), fs::path(MIXTHERM_APP_DIR), eigener})
        if (!p.empty() && fs::exists(p / "SAMPLE50.Z07", ec)) return p.string();
    return eigener.string();
}

}  // namespace mixtherm::bench
