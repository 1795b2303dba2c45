/*
 * Gives tests a uniquely named scratch directory that lives as long as its object, and a program
 * state wired to fake UI services.
 */
#include "support/Fakes.h"

#include <fstream>
#include <random>

namespace mixtherm::test {

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("mixtherm_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
}

bool TempDir::Ueberschreiben(const std::string& name, const std::string& content) const {
    std::error_code ec;
    // Read before writing, since Write changes the timestamp; a missing file returns false here
    // and is not created.
    const auto zeit = std::filesystem::last_write_time(path_ / name, ec);
    if (ec) return false;
    Write(name, content);
    std::filesystem::last_write_time(path_ / name, zeit, ec);
    return !ec;
}

FakeProgram::FakeProgram(const std::string& appDir) {
    // The state holds plain addresses, so these fakes must outlive its use.
    s.ui.msg = &msg;
    s.ui.shell = &shell;
    s.ui.files = &files;
    s.app.sAppPfad = appDir;
}

}  // namespace mixtherm::test
