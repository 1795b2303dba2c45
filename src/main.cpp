#include <QScreen>
#include <QStringList>

#include "base/ProgramState.h"
#include "platform/Anwendung.h"
#include "ui/shell/mdiNUV.h"

int main(int argc, char* argv[]) {
    mixtherm::Anwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mixtherm"));
    QApplication::setApplicationVersion(QStringLiteral(MIXTHERM_VERSION));

    mixtherm::ProgramState state;
    mixtherm::mdiNUV window(state);
    // The program folder is the executable's folder; a project may be named on the command line.
    window.MDIForm_Load(QApplication::applicationDirPath(),
                        QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    // Without a window manager a maximize request is ignored: start with the screen's size then.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.resize(screen->availableSize());
    window.showMaximized();
    return QApplication::exec();
}
