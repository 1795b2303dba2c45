// What the window tests share: a main window over a state of its own whose message boxes and file
// dialogs are recorded, started in a copy of the build's program folder, and pictures of windows to look at.
#pragma once
#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "platform/Anwendung.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/ProgrammKopie.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm::test {

// Like a real modal box, it runs an event loop of its own before it answers: zero timers fire and posted
// events are delivered there, as they are while a user reads the box.
class ModalMessages : public RecordingMessages {
  public:
    MsgAnswer Box(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::source_location wo = std::source_location::current()) override {
        // The program's own box, answered on the screen as planned (support/EchteDialoge.h).
        if (echt) {
            const MsgAnswer geplant = RecordingMessages::Box(text, title, icon, buttons, wo);
            return echt(boxes.back(), geplant);
        }
        QEventLoop loop;
        // Two rounds: what the first round's timers post runs too.
        QTimer::singleShot(0, &loop, [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
        loop.exec();
        return RecordingMessages::Box(text, title, icon, buttons, wo);
    }
    bool Input(const std::string& prompt, const std::string& title, std::string& text, int hilfe = 0) override {
        if (!echt) return RecordingMessages::Input(prompt, title, text, hilfe);
        std::string geplant = text;
        const bool ok = RecordingMessages::Input(prompt, title, geplant, hilfe);
        return echtEingabe(prompt, title, text, hilfe, ok, geplant);
    }
    std::function<MsgAnswer(const RecordedBox&, MsgAnswer geplant)> echt;
    std::function<bool(const std::string& prompt, const std::string& title, std::string& text, int hilfe,
                       bool ok, const std::string& geplant)>
        echtEingabe;
};

// The program's own dialogs open now whose answer is planned (support/EchteDialoge.h): a visit
// (support/FensterBesuch.h) leaves them to their answer.
inline int& GeplanteDialoge() {
    static int n = 0;
    return n;
}

// The program's main window, shown on the (offscreen) screen, with boxes that run their own loop.
struct HauptFenster {
    HauptFenster() {
        QLocale::setDefault(QLocale::c());
        main = std::make_unique<mdiNUV>(*state);
        main->MDIForm_Load(ordner.QPfad(), QString());
        state->ui.msg = &msg;
        state->ui.files = &files;  // a stray click must not open a real file dialog
        // The whole screen, as a user works with it; what lies beyond it cannot be reached.
        main->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get(), 10000)) qFatal("the main window is not shown");
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get(), 10000)) qWarning("the main window is not active");
    }
    ~HauptFenster() {
        // Windows unloaded at the end of the test go first; the window hands the state back its own
        // services before the state goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
    }
    ProgramState& s() { return *state; }

    ProgrammKopie ordner;  // the program folder the window works in
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<mdiNUV> main;
    ModalMessages msg;
    RecordingFileDialogs files;
};

// Deletes the windows unloaded so far, as the event loop does once the handler that unloaded them has
// returned.
inline void Aufraeumen() {
    Anwendung::Aufraeumen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control `name` of type W in the window; a missing control ends the test program.
template <typename W>
W* Ctl(QWidget* form, const QString& name) {
    W* w = form->findChild<W*>(name);
    if (!w) qFatal("control %s missing", qPrintable(name));
    return w;
}

// The same, the window given by reference.
template <typename W>
W* Ctl(QWidget& form, const QString& name) {
    return Ctl<W>(&form, name);
}

// The control `name` of type W in the window, or null (also when there is no window).
template <typename W>
W* Kind(QWidget* form, const char* name) {
    return form ? form->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

template <typename W>
W* Kind(QWidget& form, const char* name) {
    return Kind<W>(&form, name);
}

// The text of the cell, empty where the cell has no item.
inline QString Cell(QTableWidget* g, int r, int c) {
    QTableWidgetItem* i = g->item(r, c);
    return i ? i->text() : QString();
}

// Brings the window of the work area forward as a user does when another window covers it: its entry
// in the Windows menu, chosen with the mouse.
inline void NachVorne(mdiNUV& w, QWidget* fenster) {
    auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    QVERIFY(rahmen);
    auto* titel = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuWindow")));
    QVERIFY(titel && titel->menu());
    QMenu* menue = titel->menu();
    const QRect r = w.menuBar()->actionGeometry(titel);
    QVERIFY(Unerreichbar(w.menuBar(), r.center()).isEmpty());
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(menue->isVisible());
    QAction* eintrag = nullptr;
    for (QAction* a : menue->actions())
        if (a->text() == rahmen->windowTitle()) eintrag = a;
    QVERIFY2(eintrag, qPrintable(rahmen->windowTitle()));
    const QRect e = menue->actionGeometry(eintrag);
    QTest::mouseMove(menue, e.center());
    QTest::mouseClick(menue, Qt::LeftButton, {}, e.center());
    QTRY_COMPARE(w.MdiArea()->activeSubWindow(), rahmen);
}

// Saves a picture of the window when MIXTHERM_SHOTS names a folder, to look at the layout.
inline void Foto(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("MIXTHERM_SHOTS");
    if (!dir.isEmpty()) w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace mixtherm::test
