// The model window: the wiring of its controls to the model logic, their display and its tool windows.
#include "ui/models/frmVModell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>

#include "platform/FensterImBild.h"
#include "platform/Fensterstapel.h"
#include "platform/HauptfensterDienste.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "ui/models/frmGEInput.h"
#include "ui/models/frmKijInput.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// Brings a combo box in line with the controller's list while its signals are blocked. Visibility
// is not handled here; Zeige sets it for the combos that can disappear.
void SyncCombo(QComboBox* c, const ListeAnzeige& l) {
    const QSignalBlocker b(c);
    QStringList items;
    for (const std::string& t : l.items) items << ToQ(t);
    QStringList shown;
    for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
    // The entries are rebuilt only when a text, the count or the order differs, so an ordinary
    // refresh leaves the list alone.
    if (shown != items) {
        c->clear();
        c->addItems(items);
    }
    // Has to follow the rebuild, because clear and addItems change the current index themselves.
    // An index of -1 shows no selection.
    c->setCurrentIndex(l.index);
    c->setToolTip(ToQ(l.toolTip));
    c->setEnabled(l.enabled);
}

// An empty caption leaves the text the button already has, so a caption cannot be blanked this
// way.
void SyncKnopf(QAbstractButton* b, const KnopfAnzeige& k) {
    if (!k.caption.empty()) b->setText(Zeilen(k.caption));
    b->setToolTip(ToQ(k.toolTip));
    b->setEnabled(k.enabled);
}

// The line edit serves as a coloured lamp. QColor's name() yields the #rrggbb form that a style
// sheet accepts.
void SyncSignal(QLineEdit* e, const SignalAnzeige& sig) {
    e->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(FarbeAusBGR(sig.farbe).name()));
    e->setToolTip(ToQ(sig.toolTip));
    e->setVisible(sig.visible);
}

}  // namespace

// The order matters: Connect and Zeige use the control pointers that BuildControls sets, and
// Form_Load comes last because Run refreshes the whole window after it.
frmVModell::frmVModell(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), ctrl_(s, this) {
    setObjectName(QStringLiteral("frmVModell"));
    BuildControls();
    InhaltRollbar(this);  // on a small screen the window scrolls rather than running past the edge
    Connect();
    Run([this] { ctrl_.Form_Load(); });
}

void frmVModell::Connect() {
    // currentChanged also fires when the program switches the page, unlike the signals used for
    // the combos and radio buttons, so Zeige has to block it.
    connect(tabModellKonzept, &QTabWidget::currentChanged, this,
            [this](int seite) { Run([this, seite] { ctrl_.tabModellKonzept_Click(seite); }); });
    // activated comes only from a choice by the user, so setting the index in Zeige does not call
    // the handler again. It also comes when the same entry is picked once more.
    connect(GEKombi, &QComboBox::activated, this,
            [this](int i) { Run([this, i] { ctrl_.GEKombi_Click(i); }); });
    connect(DampfKombi, &QComboBox::activated, this,
            [this](int i) { Run([this, i] { ctrl_.DampfKombi_Click(i); }); });
    connect(cmbCEOS, &QComboBox::activated, this,
            [this](int i) { Run([this, i] { ctrl_.cmbCEOS_Click(i); }); });
    connect(cmbGEMixRule, &QComboBox::activated, this,
            [this](int i) { Run([this, i] { ctrl_.cmbGEMixRule_Click(i); }); });
    for (int k = 0; k < 2; ++k) {
        connect(optMixRule[static_cast<size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { Run([this, k] { ctrl_.optMixRule_Click(k); }); });
        connect(optPGrenzfall[static_cast<size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { Run([this, k] { ctrl_.optPGrenzfall_Click(k); }); });
    }
    connect(cmdOKModell, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdOKModell_Click(); }); });
    connect(cmdEsc, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdEsc_Click(); }); });
    // Four controls on the two concept pages lead to the same handler, which gets no hint of which
    // one was pressed.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{GEParButton, Picture2, cmdEOS_GEPar, Picture1})
        connect(b, &QAbstractButton::clicked, this, [this] { Run([this] { ctrl_.GEParameter_Click(); }); });
    // A line edit has no clicked signal; eventFilter turns a mouse press on the two lamps into
    // GEParameter_Click.
    for (QLineEdit* e : {txtSignal_Raoult, txtSignal_phi}) e->installEventFilter(this);
    connect(kParButton, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.kParButton_Click(); }); });
    // The button's object name is what tells Hilfe_Click which help is wanted, so renaming one of
    // these objects changes the argument the controller sees.
    for (QPushButton* b : {cmdModelHelp, cmdConceptHelpRaoult, cmdConceptHelpPhi, cmdHelpEOS, cmdHelpMixRule,
                           cmdHelpVCorr, cmdp0Hilfe, cmdHLVHilfe, cmdGEHelp})
        connect(b, &QPushButton::clicked, this,
                [this, b] { Run([this, b] { ctrl_.Hilfe_Click(FromQ(b->objectName())); }); });
    HilfeTaste(this, cmdModelHelp);
    // Rows count from 1, as slot 0 is unused. i is the substance row, index the entry chosen in
    // its list.
    for (int i = 1; i <= kZeilen; ++i)
        connect(cmbP0[static_cast<size_t>(i)], &QComboBox::activated, this,
                [this, i](int index) { Run([this, i, index] { ctrl_.cmbP0_Click(i, index); }); });

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The key works only while the focus is in this window or one of its children, so other
    // windows in the document area keep their own Esc.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdEsc, &QPushButton::click);
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs a
    // shortcut. click() works on a hidden button too, but does nothing on a disabled one.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* ok = new QShortcut(QKeySequence(key), this);
        ok->setContext(Qt::WidgetWithChildrenShortcut);
        connect(ok, &QShortcut::activated, cmdOKModell, &QPushButton::click);
    }
}

bool frmVModell::eventFilter(QObject* o, QEvent* e) {
    const bool klick = e->type() == QEvent::MouseButtonPress;
    // The event may be cast to a key event only after its type has been checked; the && keeps that
    // order.
    const bool enter =
        e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                          static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
    if (o == txtSignal_Raoult || o == txtSignal_phi) {
        if (klick) Run([this] { ctrl_.GEParameter_Click(); });
        // Only the press is consumed; other events, such as painting or tool tips, go on to the
        // lamp.
        return klick;
    }
    for (int i = 1; i <= kZeilen; ++i) {
        const auto n = static_cast<size_t>(i);
        // The row number answers a mouse press only, the name a press or Enter. For example, a
        // press on nr[3] or nam[3] calls nam_Click(3).
        if ((o == nam[n] || o == nr[n]) && (klick || (enter && o == nam[n]))) {
            Run([this, i] { ctrl_.nam_Click(i); });
            return true;
        }
        if (o == txtHLVFlag[n] && (klick || enter)) {
            Run([this, i] { ctrl_.txtHLVFlag_Click(i); });
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Copies the controller's fields into the controls and never the other way round. Run calls it
// after each handler, so it must not set off handlers itself.
void frmVModell::Zeige() {
    const VModellController& c = ctrl_;
    setWindowTitle(ToQ(c.Caption));
    // Inside the document area the visible title belongs to the surrounding frame, so it is set
    // there too. During the constructor there is no frame yet, and InDokumentBereich copies the
    // title later.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(ToQ(c.Caption));
    for (int i = 1; i <= kZeilen; ++i) {
        const auto n = static_cast<size_t>(i);
        const P0Zeile& z = c.zeilen[n];
        for (QWidget* w : {static_cast<QWidget*>(nr[n]), static_cast<QWidget*>(cmbP0[n]),
                           static_cast<QWidget*>(nam[n]), static_cast<QWidget*>(txtHLVFlag[n])})
            w->setVisible(z.visible);
        // A hidden row keeps its old contents; they are refreshed when it becomes visible again.
        if (!z.visible) continue;
        nr[n]->setText(ToQ(z.nr));
        nam[n]->setText(ToQ(z.nam));
        // setText leaves the cursor at the end, which would scroll a long name so that its
        // beginning is out of sight.
        nam[n]->setCursorPosition(0);
        SyncCombo(cmbP0[n], z.cmbP0);
        txtHLVFlag[n]->setStyleSheet(
            QStringLiteral("color: %1; font-size: 16pt;").arg(FarbeAusBGR(z.hlvFarbe).name()));
    }
    {
        // Without the blocker a change of page here would run tabModellKonzept_Click and, through
        // Run, Zeige a second time. The block ends with this scope.
        const QSignalBlocker b(tabModellKonzept);
        tabModellKonzept->setCurrentIndex(c.tabModellKonzept);
    }
    SyncCombo(GEKombi, c.GEKombi);
    SyncCombo(DampfKombi, c.DampfKombi);
    DampfKombi->setVisible(c.DampfKombi.visible);
    SyncCombo(cmbCEOS, c.cmbCEOS);
    SyncCombo(cmbGEMixRule, c.cmbGEMixRule);
    cmbGEMixRule->setVisible(c.cmbGEMixRule.visible);
    SyncKnopf(GEParButton, c.GEParButton);
    SyncKnopf(kParButton, c.kParButton);
    kParButton->setVisible(c.kParButton.visible);
    SyncKnopf(cmdEOS_GEPar, c.cmdEOS_GEPar);
    SyncSignal(txtSignal_Raoult, c.txtSignal_Raoult);
    SyncSignal(txtSignal_phi, c.txtSignal_phi);
    Picture2->setVisible(c.Picture2Visible);
    Picture1->setVisible(c.Picture1Visible);
    for (size_t k = 0; k < 2; ++k) {
        const QSignalBlocker b1(optMixRule[k]), b2(optPGrenzfall[k]);
        optMixRule[k]->setChecked(c.optMixRule[k]);
        optMixRule[k]->setVisible(c.optMixRuleVisible[k]);
        Fett(optMixRule[k], c.optMixRuleBold[k]);
        optPGrenzfall[k]->setChecked(c.optPGrenzfall[k]);
        optPGrenzfall[k]->setVisible(c.optPGrenzfallVisible[k]);
    }
    Frame1->setVisible(c.Frame1Visible);
    Line1->setVisible(c.Line1Visible);
    fraWieWeiter->setVisible(c.fraWieWeiterVisible);
    lblWieWeiter->setText(Zeilen(c.lblWieWeiter));
    // The concept pages and the hint below them show more or fewer rows as the concept changes; they
    // keep the largest height they had, so the window's content does not move when the page changes.
    for (QWidget* w : std::initializer_list<QWidget*>{tabModellKonzept, fraWieWeiter}) {
        // Polishing applies the style and font first, so the size hint is measured with them.
        w->ensurePolished();
        // The minimum only grows: after a hint of 120, a later hint of 90 leaves it at 120.
        w->setMinimumHeight(std::max(w->minimumHeight(), w->sizeHint().height()));
    }
}

// Meant for calls from outside this window's own handlers; Run makes the controls follow the
// controller's new fields.
void frmVModell::ZeigeModellInKraft() {
    Run([this] { ctrl_.ZeigeModellInKraft(); });
}

HauptfensterDienste* frmVModell::Haupt() const {
    return Hauptfenster(s_.ui.shell);
}

// Hiding only the form would leave its empty frame standing in the document area, so the frame is
// hidden where there is one.
void frmVModell::HideWindow() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? static_cast<QWidget*>(frame) : this)->hide();
}

void frmVModell::ShowKijInputModal() {
    frmKijInput dlg(s_, this);
    // Must come before exec, which does not return until the dialog is closed. The dialog's result
    // is not used here.
    WerkzeugVorDemBesitzer(&dlg, this);
    dlg.exec();
}

void frmVModell::ShowBankEditor(int seite) {
    ShellView& sh = *s_.ui.shell;
    // An editor that is already loaded is unloaded first, so ShowForm starts it anew instead of
    // bringing back its earlier state.
    if (sh.IsFormLoaded("frmBankEdit")) sh.UnloadForm("frmBankEdit");
    sh.ShowForm("frmBankEdit");
    if (HauptfensterDienste* w = Haupt())
        if (QWidget* f = w->Form(QStringLiteral("frmBankEdit")))
            if (auto* tab = f->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) tab->setCurrentIndex(seite);
}

void frmVModell::closeEvent(QCloseEvent* e) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QWidget* f = frame ? static_cast<QWidget*>(frame) : this;
    // The position is that of the frame, as the form's own position is relative to it. The
    // vertical value goes first, while InDokumentBereich takes left before top.
    ctrl_.Form_QueryUnload(PixelsToTwips(f->y()), PixelsToTwips(f->x()));
    e->accept();
}

namespace {

// A tool window in the main window's document area: a fixed frame without system buttons, at the
// remembered position (twips).
QMdiSubWindow* InDokumentBereich(mdiNUV& w, QWidget* form, int leftTwips, int topTwips) {
    QMdiSubWindow* frame =
        w.MdiArea()->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the frame deletes it together with the form it holds, so a pointer to the form must
    // not be used after that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(form->windowTitle());
    frame->adjustSize();
    // Moved only after addSubWindow, since the position counts from the document area.
    frame->move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    return frame;
}

}  // namespace

// The factories build a form only when the main window asks for it. They hold s by reference, so
// it must outlive w. Each form is created without a parent, handed to its frame by
// InDokumentBereich, and returned itself rather than the frame. The k(ij) dialog has no factory,
// as ShowKijInputModal creates it on the stack.
void RegisterModelForms(mdiNUV& w, ProgramState& s) {
    w.RegisterFormFactory(QStringLiteral("frmVModell"), [&s](mdiNUV& main) -> QWidget* {
        auto* form = new frmVModell(s);
        InDokumentBereich(main, form, s.win.iVModellLeft, s.win.iVModellTop);
        return form;
    });
    w.RegisterFormFactory(QStringLiteral("frmGEInput"), [&s](mdiNUV& main) -> QWidget* {
        auto* form = new frmGEInput(s);
        InDokumentBereich(main, form, s.win.iGEInputLeft, s.win.iGEInputTop);
        return form;
    });
}

}  // namespace mixtherm
