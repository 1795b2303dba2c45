// The main window: its frame and work area, the start-up, the exit and the help it shows.
#include "ui/shell/mdiNUV.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QMdiArea>
#include <QScreen>
#include <memory>

#include "app/expdata/TpxEditor.h"
#include "app/shell/DatenMenue.h"
#include "app/shell/ProgrammStart.h"
#include "base/Declare.h"
#include "platform/Anwendung.h"
#include "platform/ExitGuard.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "ui/shell/frmPhantom1.h"

namespace mixtherm {

namespace {

// The window a help page belongs to: the one F1 was pressed in. Asked from a modal dialog, the page
// belongs to the dialog: a window of the main window would stay behind it, blocked, until it closes.
QWidget* HilfeUeber(QWidget* haupt) {
    return FensterDesNutzers(haupt);
}

}  // namespace

mdiNUV::mdiNUV(ProgramState& s, QWidget* parent)
    : QMainWindow(parent), s_(s), messages_(this), files_(this, &s) {
    setObjectName(QStringLiteral("mdiNUV"));
    // The main window's commands are the user's work itself: it holds no record to give back.
    OhneStand(this);
    setWindowTitle(QString::fromUtf8(kCaption));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(43, 2, 0));
    // A window that closes (a result window sent back, one that closes itself before its error box)
    // hands the focus back to the window worked in before it, not to the oldest one.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Windows open at remembered places and designed sizes; each is kept inside what can be seen. A
    // window that cannot be made small enough is reached by scrolling the area, which then does not
    // stretch the main window past the screen either.
    QApplication::instance()->installEventFilter(new FensterImBild(this));
    // Each window of its own lies in front of the window it belongs to, each dialog in front of them all.
    QApplication::instance()->installEventFilter(new Fensterstapel(this));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    entlader_ = new FensterEntlader(
        [this](QWidget* frame) {
            // A window unloaded without its take gives back what it changed.
            for (const QPointer<QWidget>& f : forms_)
                if (f && RahmenVon(f) == frame) StandVerlassen(s_.wache(), f);
            forms_.removeIf([frame](const QPointer<QWidget>& f) { return !f || RahmenVon(f) == frame; });
        },
        this);
    s_.ui.msg = &messages_;
    messages_.SetHelp([this](int topic) { ShowHelp(topic); });
    s_.ui.pointer = &pointer_;
    s_.ui.shell = this;
    s_.ui.files = &files_;
    // Every event's changes of the state are attributed to the window it belongs to.
    Anwendung::Bewachen(&s_.wache());
    BuildMenus();
    BuildToolbar();
    RegisterForms();
    // The main window's help is the contents; it also answers for every window without a page of its own.
    HilfeTaste(this, [this] {
        if (help_) help_->ShowContents(HilfeUeber(this));
    });
}

mdiNUV::~mdiNUV() {
    Anwendung::Bewachen(nullptr);
    // The state outlives the window: hand it back its null services.
    s_.ui.msg = s_.ui.ownMsg.get();
    s_.ui.pointer = s_.ui.ownPointer.get();
    s_.ui.shell = s_.ui.ownShell.get();
    s_.ui.files = s_.ui.ownFiles.get();
}

void mdiNUV::HauptmenueFokussieren() {
    // The diagram window has menus of its own: the main window comes to the front and becomes the
    // active window, no sub-window of it active, so that its own menus are the ones the keys reach.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (mdiArea) mdiArea->setActiveSubWindow(nullptr);
    if (frmPhantom1) frmPhantom1->setFocus();
}

void mdiNUV::MDIForm_Load(const QString& appFolder, const QString& commandLine) {
    StartInfo info;
    info.appPath = FromQ(QDir(appFolder).absolutePath());
    info.localeFormatted075 = FromQ(QLocale().toString(0.75));
    info.commandLine = FromQ(commandLine);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.screenWidthTwips = PixelsToTwips(screen->size().width());
        info.screenHeightTwips = PixelsToTwips(screen->size().height());
    }
    help_ = std::make_unique<HelpService>(ToQ(info.appPath), s_.ui);
    ProgrammStart(s_, info);
    frmPhantom1 = new mixtherm::frmPhantom1(this);
    frmPhantom1->show();
    ProjektAusKommandozeile(s_, info.commandLine);
}

void mdiNUV::NotYetAvailable(const QString& what) {
    s_.ui.msg->Info("mixtherm", FromQ(what) + " is not available in this version yet.");
}

void mdiNUV::ShowVersion() {
    const std::string text = "mixtherm\r\nThermodynamics of fluid mixtures\r\n\r\nVersion " +
                             FromQ(QApplication::applicationVersion());
    s_.ui.msg->Box(text, " mixtherm ", MsgIcon::Information, MsgButtons::Ok);
}

void mdiNUV::Beep() {
    QApplication::beep();
}

void mdiNUV::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && help_) MDIForm_Activate(s_);
}

void mdiNUV::ShowHelp(int topic) {
    if (help_) help_->ShowTopic(topic, HilfeUeber(this));
}

bool mdiNUV::ConfirmExitOfForms() {
    for (const auto& f : forms_) {
        auto* guard = dynamic_cast<ExitGuard*>(f.data());
        if (guard && !guard->ConfirmExit()) return false;
    }
    // Experimental data changed in an editor that has been closed since are still unsaved.
    if (!Form(QStringLiteral("frmTpxEdit"))) {
        Flag cancel = kFalse;
        AskSaveExpData(s_, cancel);
        if (cancel != kFalse) return false;
    }
    return true;
}

void mdiNUV::mnuExit_Click() {
    close();
}

void mdiNUV::closeEvent(QCloseEvent* e) {
    if (exiting_) {
        e->accept();
        return;
    }
    // Unlike closing a tool window, ending the program must not lose typed data: ask first.
    if (!ConfirmExitOfForms()) {
        e->ignore();
        return;
    }
    exiting_ = true;
    ProgrammEnde(s_);
    if (help_) help_->CloseAll();
    emit programEnding();
    e->accept();
    QCoreApplication::quit();
}

}  // namespace mixtherm
