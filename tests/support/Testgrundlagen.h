// What many case files share: the molar gas constant, the fixture folders and a file's bytes as written.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mixtherm::test {

// J/(mol K), exact since the 2019 SI redefinition (CODATA 2018).
inline constexpr double kR = 8.314462618;

inline const std::string kFixturesExpdata = std::string(MIXTHERM_FIXTURES) + "/expdata";
inline const std::string kFixturesProjects = std::string(MIXTHERM_FIXTURES) + "/projects";

// The file's content byte for byte; empty when it cannot be read.
inline std::string DateiBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace mixtherm::test
