// A program folder of the test's own: what the build put into the program folder, copied into a
// temporary folder that goes when the test ends. The program changes into its program folder and
// writes its logs, projects and last session there; a file dialog starts there. The helper programs
// are linked rather than copied (they are large and no test writes them).
#pragma once
#include <QTemporaryDir>
#include <filesystem>
#include <string>

namespace mixtherm::test {

class ProgrammKopie {
  public:
    ProgrammKopie() {
        namespace fs = std::filesystem;
        const fs::path quelle(MIXTHERM_APP_DIR);
        const fs::path ziel(Pfad());
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(quelle, ec)) {
            const fs::path nach = ziel / e.path().filename();
            const bool programm =
                e.is_regular_file() && (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (programm)
                fs::create_symlink(e.path(), nach, ec);
            else
                fs::copy(e.path(), nach, fs::copy_options::recursive, ec);
        }
    }
    std::string Pfad() const { return dir_.path().toStdString(); }
    QString QPfad() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

}  // namespace mixtherm::test
