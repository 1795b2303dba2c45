// The database editor: its start, the wiring of its controls to the editor logic, their display and keys.
#include "ui/dbeditor/frmBankEdit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>
#include <utility>

#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/HauptfensterDienste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "ui/models/frmVModell.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// Converted to pixels at the end of the constructor. A twip is 1/1440 inch, so 9900 is a width of
// 6.875 inches.
constexpr int kFensterBreite = 9900, kFensterHoehe = 8556;  // twips

}  // namespace

// The controller receives this object as its view while the window is still under construction,
// when every control pointer is null. The steps below therefore keep their order: build the
// controls, connect them, then load, because Run ends in Sync, which dereferences most controls
// without a check.
frmBankEdit::frmBankEdit(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), ctrl_(s, *this) {
    setObjectName(QStringLiteral("frmBankEdit"));
    setWindowTitle(QString::fromLatin1(BankEditController::kCaption));
    // This runs before the factory adds the editor to the MDI area, so the active sub-window is
    // still the one worked in before. Another editor is not remembered; vorher_ then stays null
    // and CloseWindow activates nothing.
    if (HauptfensterDienste* w = Haupt(); w && w->MdiArea()) {
        QMdiSubWindow* aktiv = w->MdiArea()->activeSubWindow();
        if (aktiv && !qobject_cast<frmBankEdit*>(aktiv->widget())) vorher_ = aktiv;
    }
    QFont basis(QStringLiteral("MS Sans Serif"));
    basis.setBold(true);
    setFont(basis);
    BuildControls();
    InhaltRollbar(this);  // on a small screen the window scrolls rather than running past the edge
    Connect();
    Run([this] { ctrl_.Form_Load(); });
    resize(TwipsToPixels(kFensterBreite), TwipsToPixels(kFensterHoehe));
}

// Each handler goes through Run, so the controller's reaction to an edit or click is on display
// before the signal returns.
void frmBankEdit::Connect() {
    // An index for which Box was not called holds null and is skipped.
    for (int i = 0; i < BankEditController::kBoxen; ++i)
        if (QLineEdit* e = pp[static_cast<size_t>(i)])
            connect(e, &QLineEdit::textChanged, this,
                    [this, i](const QString& t) { Run([this, i, t] { ctrl_.pp_Change(i, FromQ(t)); }); });
    // No null check here: TabUnifac builds boxes 1 to 14 for either variant, so kGruppen must not
    // exceed 14 without more rows there.
    for (int i = 1; i <= BankEditController::kGruppen; ++i) {
        connect(pu[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { Run([this, i, t] { ctrl_.pu_Change(i, FromQ(t)); }); });
        connect(po[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { Run([this, i, t] { ctrl_.po_Change(i, FromQ(t)); }); });
    }
    // Reached by a tab change in the widget, not by the one Sync makes, which blocks the signal.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        Run([this, tab] { ctrl_.SSTab1_Click(tab); });
        // Focus and selection only for a visible window: a hidden one would take the focus from others.
        if (!isVisible()) return;
        // TabFokus gives an object name of the kind Box assigns, such as pp_1. If no box has that
        // name, the focus stays where it is.
        if (auto* e = findChild<QLineEdit*>(ToQ(BankEditController::TabFokus(tab)))) {
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
        }
    });
    auto klick = [this](QPushButton* b, void (BankEditController::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Run([this, h] { (ctrl_.*h)(); }); });
    };
    klick(cmdCorrelateAUGUST, &BankEditController::cmdCorrelateAUGUST_Click);
    klick(cmdApply, &BankEditController::cmdApply_Click);
    klick(esc, &BankEditController::esc_Click);
    klick(cmdUp, &BankEditController::cmdUp_Click);
    klick(cmdDown, &BankEditController::cmdDown_Click);
    klick(cmdSynonyme, &BankEditController::cmdSynonyme_Click);
    klick(cmdUNIFTab, &BankEditController::cmdUNIFTab_Click);
    klick(cmdOUnifTab, &BankEditController::cmdOUnifTab_Click);
    // The shortcut works only while the focus is in this window or one of its children, so Escape
    // in another sub-window does not close the editor. It clicks the button, so key and mouse take
    // the same path.
    auto* escTaste = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escTaste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escTaste, &QShortcut::activated, esc, &QPushButton::click);
}

// Copies the controller's fields to the controls, never the other way. It runs after every Run,
// thus after each keystroke, so it must neither emit change signals nor disturb the box being
// typed in.
void frmBankEdit::Sync() {
    setWindowTitle(ToQ(ctrl_.Caption));
    // The widget has the MDI frame as parent only once the factory has added it; during
    // construction the cast gives null.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(windowTitle());
    const QString hintergrund = ctrl_.vorschau
                                    ? QStringLiteral("background-color: %1;")
                                          .arg(FarbeAusBGR(BankEditController::kVorschauFarbe).name())
                                    : QStringLiteral("background-color: white;");
    auto zeige = [&](QLineEdit* e, const std::string& t) {
        if (!e) return;
        // Without the blocker setText would emit textChanged, and the handler from Connect would
        // call Run and Sync again from inside this one.
        const QSignalBlocker b(e);
        const QString q = ToQ(t);
        // setText moves the cursor, so a box that already shows the controller's text is left
        // alone and typing goes on at the same place. A replaced text is shown from its beginning.
        if (e->text() != q) {
            e->setText(q);
            e->setCursorPosition(0);
        }
        e->setReadOnly(ctrl_.vorschau);
        // Setting a style sheet makes Qt restyle the widget, so it is set only when the colour
        // changes, not for every box on each keystroke.
        if (e->styleSheet() != hintergrund) e->setStyleSheet(hintergrund);
    };
    for (size_t i = 0; i < pp.size(); ++i) zeige(pp[i], ctrl_.pp[i]);
    for (size_t i = 1; i < pu.size(); ++i) {
        zeige(pu[i], ctrl_.pu[i]);
        zeige(po[i], ctrl_.po[i]);
    }
    // Label and box of the header's structure row appear and vanish together.
    Label17->setVisible(ctrl_.strukturSichtbar);
    pp[66]->setVisible(ctrl_.strukturSichtbar);
    cmdHelpCrit->setText(Zeilen(ctrl_.cmdHelpCrit));
    Label42->setText(Zeilen(ctrl_.Label42));
    Label5->setText(ToQ(ctrl_.Label5));
    lblGleichung->setText(ToQ(ctrl_.lblGleichung));
    cmdUp->setEnabled(ctrl_.navigationEnabled);
    cmdDown->setEnabled(ctrl_.navigationEnabled);
    Label56->setEnabled(ctrl_.navigationEnabled);
    cmdApply->setVisible(!ctrl_.vorschau);
    esc->setToolTip(ToQ(ctrl_.escToolTip));
    StatusBar3->showMessage(ToQ(ctrl_.StatusBar3));
    txtWriteDatabaseZ->setText(ToQ(ctrl_.txtWriteDatabaseZ));
    cmdCorrelateAUGUST->setEnabled(ctrl_.cmdCorrelateAUGUSTEnabled);
    {
        // Keeps setCurrentIndex from calling SSTab1_Click and moving the focus.
        const QSignalBlocker b(SSTab1);
        SSTab1->setCurrentIndex(ctrl_.SSTab1);
    }
    // Marks the frame whose number equals markierterRahmen: with 5 the WAGNER frame turns flat and
    // bold and the other five go back to normal weight and grey. A value outside 1 to 6 marks
    // none.
    for (int i = 1; i <= 6; ++i) {
        QGroupBox* g = frapLV[static_cast<size_t>(i)];
        const bool markiert = i == ctrl_.markierterRahmen;
        g->setFlat(markiert);
        const int32_t farbe = markiert ? BankEditController::kMarkiertFarbe : BankEditController::kGrauFarbe;
        const QString stil =
            QStringLiteral("QGroupBox { font-weight: %1; } QGroupBox::title { color: %2; }")
                .arg(markiert ? QStringLiteral("bold") : QStringLiteral("normal"), FarbeAusBGR(farbe).name());
        if (g->styleSheet() != stil) g->setStyleSheet(stil);
    }
}

void frmBankEdit::Aktiviert() {
    Run([this] { ctrl_.Form_Activate(); });
}

HauptfensterDienste* frmBankEdit::Haupt() const {
    return Hauptfenster(s_.ui.shell);
}

void frmBankEdit::Beep() {
    QApplication::beep();
}

// Inside the MDI area the frame's position counts, as the widget's own is relative to the frame.
void frmBankEdit::Position(int& topTwips, int& leftTwips) const {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    topTwips = PixelsToTwips(f->y());
    leftTwips = PixelsToTwips(f->x());
}

void frmBankEdit::Annehmen() {
    StandAnnehmen(s_, this);
}

// Closing the frame also closes the widget in it, so closeEvent is asked on either path.
void frmBankEdit::CloseWindow() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The window worked in before the editor keeps the focus, though the Models window was shown.
    const QPointer<QMdiSubWindow> vorher = vorher_;
    // Frame, area and earlier window are held in locals before close(), so nothing after it reads
    // a member of the closed window.
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    (frame ? static_cast<QWidget*>(frame) : this)->close();
    // The earlier window may have been closed or hidden meanwhile; the QPointer is null once it is
    // deleted.
    if (area && vorher && vorher->isVisible()) area->setActiveSubWindow(vorher);
}

// Carries changed data over to the Models window. If that window does not exist there is nothing
// to update.
void frmBankEdit::AktualisiereModellFenster() {
    HauptfensterDienste* w = Haupt();
    auto* vm = w ? qobject_cast<frmVModell*>(w->Form(QStringLiteral("frmVModell"))) : nullptr;
    if (!vm) return;
    VModellController& c = vm->Controller();
    c.AktualisiereCmbP0();
    // Rows count from 1, and the shorter of the two lists ends the copy.
    for (size_t i = 1; i < ctrl_.txtHLVFlagFarbe.size() && i < c.zeilen.size(); ++i)
        c.zeilen[i].hlvFarbe = ctrl_.txtHLVFlagFarbe[i];
    vm->Zeige();
}

void frmBankEdit::ZeigeGruppenTabelle(bool modUnifac) {
    if (HauptfensterDienste* w = Haupt()) modUnifac ? w->ShowMUnifacTable() : w->ShowOUnifacTable();
}

// Serves the boxes and the link label, on which the builders install it. Returning true swallows
// the event; false lets the control handle it as well.
bool frmBankEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWriteDatabaseZ) {
        // A QLabel has no clicked signal, so the release of a mouse button stands for the click.
        if (event->type() == QEvent::MouseButtonRelease) {
            Run([this] { ctrl_.txtWriteDatabaseZ_Click(); });
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Deferred until the current event is done, since a mouse press that brings the focus
        // would place the cursor and drop the selection again. With the box as context, the timer
        // call lapses if the box is deleted first.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);  // typing replaces the whole value
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // Down goes to the next control in the tab order, Up to the previous one.
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        focusNextPrevChild(k->key() == Qt::Key_Down);
        return true;
    }
    // What a number box lets through is its declaration's filter; the text boxes take every key.
    return false;
}

void frmBankEdit::closeEvent(QCloseEvent* event) {
    // Whoever closes the window (another substance opened in it anew, another project or mixture): edits
    // not applied are asked about first, and kept with the window on No.
    bool zu = true;
    // Run hands the answer out through zu and also refreshes the display, whatever was chosen.
    Run([this, &zu] { zu = ctrl_.AenderungenAufgeben(); });
    if (!zu) {
        event->ignore();
        return;
    }
    int top = 0, left = 0;
    // The position is passed on only once the close is certain; an ignored close returns before
    // this.
    Position(top, left);
    ctrl_.Form_QueryUnload(top, left);
    event->accept();
}

// The factory keeps a reference to s, so the program state must live as long as the main window
// can open editors.
void RegisterDbEditorForms(mdiNUV& w, ProgramState& s) {
    w.RegisterFormFactory(QStringLiteral("frmBankEdit"), [&s](mdiNUV& main) -> QWidget* {
        auto* form = new frmBankEdit(s);
        // A fixed frame without a close box: the window closes by "Close <Esc>", which asks first.
        QMdiSubWindow* frame =
            main.MdiArea()->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Closing destroys the frame and with it the form, its child, so each opening goes through
        // the constructor again.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(form->windowTitle());
        frame->adjustSize();
        frame->move(TwipsToPixels(s.win.iBankEditLeft), TwipsToPixels(s.win.iBankEditTop));
        QObject::connect(frame, &QMdiSubWindow::aboutToActivate, form, &frmBankEdit::Aktiviert);
        // Called once directly, so the first marking does not depend on a later aboutToActivate.
        form->Aktiviert();
        return form;
    });
}

}  // namespace mixtherm
