// A program folder of the test's own: what the build put into the program folder, copied into a
// temporary folder that goes when the test ends. The program changes into its program folder and
// writes its logs, projects and last session there; a file dialog starts there. The helper programs
// are linked rather than copied (they are large and no test writes them).
#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

namespace mixtherm::test {

class ProgrammKopie {
  public:
    // The folder the copies are made in while it is set, one after another, where two programs must work
    // in the same folder (their states compared, file names and all); empty: a new temporary folder each.
    static QString& FesterOrdner() {
        static QString ordner;
        return ordner;
    }

    ProgrammKopie() : fest_(FesterOrdner()) {
        namespace fs = std::filesystem;
        if (!fest_.isEmpty()) {
            QDir(fest_).removeRecursively();
            QDir().mkpath(fest_);
        }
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
    ~ProgrammKopie() {
        if (!fest_.isEmpty()) QDir(fest_).removeRecursively();
    }
    ProgrammKopie(const ProgrammKopie&) = delete;
    ProgrammKopie& operator=(const ProgrammKopie&) = delete;
    std::string Pfad() const { return QPfad().toStdString(); }
    QString QPfad() const { return fest_.isEmpty() ? dir_.path() : fest_; }

  private:
    const QString fest_;
    QTemporaryDir dir_;
};

}  // namespace mixtherm::test
