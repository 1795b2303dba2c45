// Umrex.EXE (German texts) and Umrex_E.EXE (English texts), the unit converter the main window starts
// from the program folder; one source, the language chosen by the build.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include "frmUmrex.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mixtherm::units::frmUmrex w(UMREX_ENGLISH ? mixtherm::units::Sprache::Englisch
                                              : mixtherm::units::Sprache::Deutsch);
    w.show();
    // A test that starts the program as the main window does asks for a sign of life: the window's
    // title in the named file once the window is up, then the program ends.
    const QString zeichen = qEnvironmentVariable("UMREX_READY_FILE");
    if (!zeichen.isEmpty())
        QTimer::singleShot(0, &w, [&w, zeichen] {
            QFile f(zeichen);
            if (f.open(QIODevice::WriteOnly)) f.write(w.windowTitle().toUtf8());
            f.close();
            QApplication::quit();
        });
    return app.exec();
}
