// What the window tests share: a main window over a state of its own whose message boxes and file
// dialogs are recorded, started in the build's program folder, and pictures of windows to look at.
#pragma once
#include <QLocale>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/shell/mdiNUV.h"
#include "support/Fakes.h"

namespace mixtherm::test {

struct HauptFenster {
    HauptFenster() {
        QLocale::setDefault(QLocale::c());
        main = std::make_unique<mdiNUV>(*state);
        main->MDIForm_Load(QStringLiteral(MIXTHERM_APP_DIR), QString());
        state->ui.msg = &msg;
        state->ui.files = &files;  // a stray click must not open a real file dialog
    }
    ~HauptFenster() { main.reset(); }  // the window hands the state back its own services first
    ProgramState& s() { return *state; }

    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<mdiNUV> main;
    RecordingMessages msg;
    RecordingFileDialogs files;
};

// The control `name` of type W in the window; a missing control ends the test program.
template <typename W>
W* Ctl(QWidget* form, const QString& name) {
    W* w = form->findChild<W*>(name);
    if (!w) qFatal("control %s missing", qPrintable(name));
    return w;
}

// Saves a picture of the window when MIXTHERM_SHOTS names a folder, to look at the layout.
inline void Foto(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("MIXTHERM_SHOTS");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace mixtherm::test
