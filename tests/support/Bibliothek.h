// The files a user has at hand for the program's file dialogs: the library of the tests
// (tests/fixtures/dateien: a project, a last session, measured points, X-Y points, a chart file of each
// diagram family, databases, and a damaged file of each kind) and the program folder's own files. A test
// program's folder gets the library as its folder "Dateien", and the library's last session as its own,
// as a user has who worked with the program before.
#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Services.h"
#include "core/projects/LoadSave.h"

namespace mixtherm::test {

inline const QString kBibliothek = QStringLiteral("Dateien");

// The file a file dialog is not given: the dialog is left open to be worked in as a window.
inline const std::string kErkunden = "?";

// The kinds a file dialog's filter names, as endings in capitals ("NU7", "OC2").
inline QStringList Endungen(const FileDialogRequest& r) {
    static const QRegularExpression kMuster(QStringLiteral("\\*\\.?([A-Za-z0-9]+)"));
    QStringList v;
    const QString alle = QString::fromStdString(r.filter + " " + r.fileName + " *" + r.defaultExt);
    for (auto it = kMuster.globalMatch(alle); it.hasNext();) {
        const QString e = it.next().captured(1).toUpper();
        if (!v.contains(e)) v << e;
    }
    return v;
}

// Copies the library into the program folder `ordner` (without waiting for the disk: the folder goes
// with the test).
inline void Bibliothek(const std::string& ordner) {
    namespace fs = std::filesystem;
    const fs::path quelle(MIXTHERM_DATEIEN), ziel = fs::path(ordner) / kBibliothek.toStdString();
    std::error_code ec;
    fs::create_directories(ziel / "neu", ec);
    for (const auto& e : fs::directory_iterator(quelle, ec))
        if (e.is_regular_file()) fs::copy_file(e.path(), ziel / e.path().filename(), ec);
    fs::copy_file(quelle / kLetzteSitzungDatei, fs::path(ordner) / kLetzteSitzungDatei, ec);
}

// The files a file dialog of the request gets, by their paths in the program folder, each in a round of
// its own: for a dialog that opens, every file of the library and of the program folder (as the build made
// it) whose kind its filter names, and for the program's dialog with preview the dialog left open
// (kErkunden); for a dialog that saves, a new file of the first kind it names. A cancel is the round
// without a file.
inline std::vector<std::string> BibliotheksDateien(const FileDialogRequest& r) {
    const QStringList endungen = Endungen(r);
    std::vector<std::string> v;
    if (r.save) {
        if (!endungen.isEmpty())
            v.push_back((kBibliothek + QStringLiteral("/neu/NEU.") + endungen.front()).toStdString());
        return v;
    }
    auto aus = [&](const QString& ordner, const QString& praefix) {
        for (const QFileInfo& f : QDir(ordner).entryInfoList(QDir::Files, QDir::Name))
            if (!f.isExecutable() && endungen.contains(f.suffix().toUpper()))
                v.push_back((praefix + f.fileName()).toStdString());
    };
    aus(QString::fromUtf8(MIXTHERM_APP_DIR), QString());
    aus(QString::fromUtf8(MIXTHERM_DATEIEN), kBibliothek + QLatin1Char('/'));
    if (r.preview) v.push_back(kErkunden);
    return v;
}

}  // namespace mixtherm::test
