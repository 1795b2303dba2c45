/*
 * Shows the parameters of a binary sub-system in up to twelve numbered boxes, with the choice of
 * unit, and lets a GEInputController decide what each action does. User actions reach ctrl_ inside
 * Run, and Zeige copies its fields back into the controls, with signals blocked on those that
 * could report the writing as input. The window also registers with the watch of the program
 * state: Gewacht follows a change at once or, while laeuft_ is set, only notes it. The
 * registration lasts from the end of the constructor to the destructor.
 */
#include "ui/models/frmGEInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Zustandswache.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/HauptfensterDienste.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/models/frmVModell.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// ctrl_ receives this window before any control exists, so its constructor must not use them.
// BuildControls and Connect come before Form_Load, which can then have its result shown. The watch
// is joined last, so changes made during loading do not come back through Gewacht.
frmGEInput::frmGEInput(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), ctrl_(s, this) {
    setObjectName(QStringLiteral("frmGEInput"));
    BuildControls();
    Connect();
    Run([this] { ctrl_.Form_Load(); });
    hoerer_ = s_.wache().Anmelden([this](const std::vector<Zustandsfeld>&) { Gewacht(); });
}

// The registered function holds this; left registered, it would be called on a destroyed window at
// the next change.
frmGEInput::~frmGEInput() {
    s_.wache().Abmelden(hoerer_);
}

void frmGEInput::Gewacht() {
    // Every change is followed: Nachfuehren compares what the boxes show with the store and redraws
    // only where they differ, so a member that comes to bear on the window later needs no line here.
    if (laeuft_) {
        // Noting the change keeps a second Run from starting inside the one in progress.
        nachfuehren_ = true;
        return;
    }
    Run([this] { ctrl_.Nachfuehren(); });
}

// Only redraws what the controller already holds. During a run, or once closeEvent has set
// closing_, nothing is drawn from here.
void frmGEInput::GueteVeraltet() {
    if (!laeuft_ && !closing_) Zeige();
}

// Makes all controls, including those a model or unit does not need; Zeige later hides the ones
// not in use. Values and most captions are also left to Zeige.
void frmGEInput::BuildControls() {
    auto* haupt = new QVBoxLayout(this);
    // Holds the content at the size its rows ask for: when Zeige hides rows, it becomes shorter by
    // itself.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    text1 = Named(new QLabel(this), QStringLiteral("text1"));
    text1->setAlignment(Qt::AlignCenter);
    // Zeige colours this label through its palette, and a label paints that background only with
    // this switched on.
    text1->setAutoFillBackground(true);
    haupt->addWidget(text1);

    auto* kopf = new QHBoxLayout;
    Ra1 = Named(new QGroupBox(QStringLiteral("binary sub-system"), this), QStringLiteral("Ra1"));
    auto* ra1 = new QVBoxLayout(Ra1);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setBold(true);
    text3 = Named(new QLabel(Ra1), QStringLiteral("text3"));
    text4 = Named(new QLabel(Ra1), QStringLiteral("text4"));
    text3->setFont(mono);
    text4->setFont(mono);
    ra1->addWidget(text3);
    ra1->addWidget(text4);
    kopf->addWidget(Ra1, 1);
    auto* schritt = new QVBoxLayout;
    SubSystVor = Named(new QPushButton(QStringLiteral("System &>>"), this), QStringLiteral("SubSystVor"));
    SubSystRueck = Named(new QPushButton(QStringLiteral("System &<<"), this), QStringLiteral("SubSystRueck"));
    schritt->addWidget(SubSystVor);
    schritt->addWidget(SubSystRueck);
    kopf->addLayout(schritt);
    haupt->addLayout(kopf);

    fraParUnit = Named(new QGroupBox(QStringLiteral(" Parameter unit - Selection and Conversion"), this),
                       QStringLiteral("fraParUnit"));
    auto* unit = new QHBoxLayout(fraParUnit);
    // The place in this list is the unit's number for opt_parEinheit_Klick and for the arrays read
    // in Zeige: 0 is J/mol, 3 is K.
    const char* const einheiten[] = {"J/mol  ", "cal/mol", "dimensionless", "K"};
    for (int u = 0; u < 4; ++u) {
        // A reference to the array element, so the assignment fills the member and not a local
        // copy.
        auto*& o = opt_parEinheit[static_cast<size_t>(u)];
        o = Named(new QRadioButton(QString::fromLatin1(einheiten[u]), fraParUnit),
                  QStringLiteral("opt_parEinheit_%1").arg(u));
        // In an exclusive group Qt unchecks the others by itself and refuses to uncheck the last
        // one. Switched off, each button shows exactly the flag the controller holds for it, even
        // if none is set.
        o->setAutoExclusive(false);
        // The chosen unit is shown larger and in bold: each button keeps room for that, and the row
        // packs to the left, so no button moves when another unit is chosen.
        QFont f = o->font();
        f.setBold(true);
        // Has to match the size Zeige gives the chosen unit; a larger one there would outgrow the
        // width measured here. The measuring must happen while this font is set, before the former
        // one is put back.
        f.setPointSize(10);
        const QFont vorher = o->font();
        o->setFont(f);
        o->setMinimumWidth(o->sizeHint().width());
        o->setFont(vorher);
        unit->addWidget(o);
    }
    unit->addStretch(1);
    haupt->addWidget(fraParUnit);

    text5 = Named(new QLabel(this), QStringLiteral("text5"));
    text5->setFrameShape(QFrame::Box);
    haupt->addWidget(text5);
    auto* exp = new QHBoxLayout;
    Label1 = Named(new QLabel(QStringLiteral("exp. data:"), this), QStringLiteral("Label1"));
    Label2 = Named(new QLabel(this), QStringLiteral("Label2"));
    exp->addWidget(Label1);
    exp->addWidget(Label2, 1);
    haupt->addLayout(exp);

    // Four columns of boxes: 1-3 top left, 4-6 top right, 7-9 bottom left, 10-12 bottom right.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    lblDelta1 = Named(new QLabel(QString::fromUtf8("\u0394"), this), QStringLiteral("lblDelta1"));
    lblDelta2 = Named(new QLabel(QString::fromUtf8("\u0394"), this), QStringLiteral("lblDelta2"));
    ra3 = Fett(Named(new QLabel(this), QStringLiteral("ra3")));
    ra4 = Fett(Named(new QLabel(this), QStringLiteral("ra4")));
    ra5 = Fett(Named(new QLabel(this), QStringLiteral("ra5")));
    ra6 = Fett(Named(new QLabel(this), QStringLiteral("ra6")));
    // Puts the optional delta sign directly before its heading and pushes both to the left. The
    // two lower headings pass nullptr, as they have no such sign.
    auto kopfZelle = [&](QLabel* delta, QLabel* ra) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        if (delta) h->addWidget(delta);
        h->addWidget(ra);
        h->addStretch(1);
        return h;
    };
    grid->addLayout(kopfZelle(lblDelta1, ra3), 0, 0, 1, 2);
    grid->addLayout(kopfZelle(lblDelta2, ra4), 0, 2, 1, 2);
    grid->addLayout(kopfZelle(nullptr, ra5), 4, 0, 1, 2);
    grid->addLayout(kopfZelle(nullptr, ra6), 4, 2, 1, 2);
    // The boxes count from 1 here and in the other methods, so element 0 of P and par is not
    // filled and must not be used.
    for (int v = 1; v <= kBoxen; ++v) {
        const auto n = static_cast<size_t>(v);
        P[n] = Named(new QLabel(this), QStringLiteral("P_%1").arg(v));
        par[n] = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("par_%1").arg(v));
        par[n]->setMinimumWidth(150);
        par[n]->installEventFilter(this);
        // The values are taken by back, another sub-system or unit, the fitting; each showing declares the
        // boxes anew, as their names follow the unit.
        ZahlBoxErklaeren(par[n], ctrl_.Erklaerung(v));
        // Blocks 0 and 1 start in row 1, blocks 2 and 3 in row 5, each below its heading in row 0
        // or 4. Box 5 gives block 4 / 3 = 1, row 1 + 1 = 2 and x = 2, so its label is in column 2
        // and its field in column 3. Box 8 gives block 2, row 5 + 1 = 6 and x = 0.
        const int spalte = (v - 1) / 3;  // column of boxes 0..3
        const int zeile = (spalte >= 2 ? 5 : 1) + (v - 1) % 3;
        const int x = (spalte % 2) * 2;
        grid->addWidget(P[n], zeile, x, Qt::AlignRight);
        grid->addWidget(par[n], zeile, x + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    haupt->addLayout(grid);

    auto* mitte = new QHBoxLayout;
    fraWILSON_VG = Named(new QGroupBox(QStringLiteral("Volume parameter v(i)/v(j)"), this),
                         QStringLiteral("fraWILSON_VG"));
    auto* vg = new QHBoxLayout(fraWILSON_VG);
    // Number 1 stands to the left of number 0. Connect and Zeige go by the number and not by the
    // place, so the order on screen can change without touching them.
    opt_VG[1] = Named(new QRadioButton(QString::fromUtf8("Fixed value (25 \u00B0C)"), fraWILSON_VG),
                      QStringLiteral("opt_VG_1"));
    opt_VG[1]->setToolTip(QStringLiteral(" = database value \"WILSON volume-parameter\" "));
    opt_VG[0] =
        Named(new QRadioButton(QStringLiteral("T-dependent"), fraWILSON_VG), QStringLiteral("opt_VG_0"));
    opt_VG[0]->setToolTip(QStringLiteral("...calculated from the database function rho(T) "));
    // As with the units, each button follows its own flag in the controller, and Qt does not
    // switch the other one.
    for (QRadioButton* o : opt_VG) o->setAutoExclusive(false);
    cmdWilVHelp =
        Named(new QPushButton(QStringLiteral("Hilfe"), fraWILSON_VG), QStringLiteral("cmdWilVHelp"));
    vg->addWidget(opt_VG[1]);
    vg->addWidget(opt_VG[0]);
    vg->addWidget(cmdWilVHelp);
    mitte->addWidget(fraWILSON_VG);
    auto* kij = new QVBoxLayout;
    cmdTipKIJ =
        Named(new QPushButton(QStringLiteral("Tip for k(ij)fitting"), this), QStringLiteral("cmdTipKIJ"));
    cmdSuchKIJ =
        Named(new QPushButton(QStringLiteral("Search k(ij)-parameters"), this), QStringLiteral("cmdSuchKIJ"));
    kij->addWidget(cmdTipKIJ);
    kij->addWidget(cmdSuchKIJ);
    mitte->addLayout(kij);
    mitte->addStretch(1);
    haupt->addLayout(mitte);

    auto* unten = new QHBoxLayout;
    OK_GE = Named(new QPushButton(this), QStringLiteral("OK_GE"));
    OK_GE->setToolTip(QStringLiteral(" ... to the window \"Models\""));
    unten->addWidget(OK_GE);
    auto* fqs = new QHBoxLayout;
    lblFQS = Named(new QLabel(QStringLiteral("<u>FQS =</u>"), this), QStringLiteral("lblFQS"));
    lblFQS->setToolTip(QStringLiteral("RMS of the fitting"));
    lblFQS->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so eventFilter catches the mouse press and opens the same
    // page as the help key.
    lblFQS->installEventFilter(this);
    txtFQS = Named(new QLineEdit(this), QStringLiteral("txtFQS"));
    txtFQS->setReadOnly(true);
    txtFQS->setMaximumWidth(110);
    fqs->addWidget(lblFQS);
    fqs->addWidget(txtFQS);
    unten->addLayout(fqs);
    unten->addStretch(1);
    cmdFit = Named(new QPushButton(QStringLiteral("Parameter fitting"), this), QStringLiteral("cmdFit"));
    cmdFit->setMinimumWidth(TwipsToPixels(2376));
    Picture2 = Named(new QToolButton(this), QStringLiteral("Picture2"));
    Picture2->setIcon(StandardSymbol(this, QStyle::SP_FileDialogContentsView));
    Picture2->setAutoRaise(true);
    Picture2->setToolTip(QStringLiteral(" go to the parameter fitting "));
    unten->addWidget(cmdFit);
    unten->addWidget(Picture2);
    haupt->addLayout(unten);

    lblInputHinweis = Fett(Named(new QLabel(QString::fromLatin1(GEInputController::kInputHinweis), this),
                                 QStringLiteral("lblInputHinweis")));
    lblInputHinweis->setAlignment(Qt::AlignCenter);
    haupt->addWidget(lblInputHinweis);
    // On a small screen the boxes scroll; the way back to the models and the fitting stay in view. The
    // content keeps its fixed size inside the scroll area, so the unit buttons stay where the user
    // clicks when a unit in bold changes their widths.
    InhaltRollbar(this, unten);
}

// Joins each control to a controller method inside Run. The loops capture their index by value,
// because the loop variable is gone by the time a signal arrives.
void frmGEInput::Connect() {
    connect(SubSystVor, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.SubSystVor_Click(); }); });
    connect(SubSystRueck, &QPushButton::clicked, this,
            [this] { Run([this] { ctrl_.SubSystRueck_Click(); }); });
    for (int u = 0; u < 4; ++u)
        connect(opt_parEinheit[static_cast<size_t>(u)], &QRadioButton::clicked, this,
                [this, u] { Run([this, u] { ctrl_.opt_parEinheit_Klick(u); }); });
    for (int k = 0; k < 2; ++k)
        connect(opt_VG[static_cast<size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { Run([this, k] { ctrl_.opt_VG_Click(k); }); });
    // Comes with each change of the text, not only when the input is finished, so par_Getippt also
    // sees half-typed numbers.
    for (int v = 1; v <= kBoxen; ++v)
        connect(par[static_cast<size_t>(v)], &QLineEdit::textChanged, this,
                [this, v](const QString& t) { Run([this, v, t] { ctrl_.par_Getippt(v, FromQ(t)); }); });
    connect(cmdWilVHelp, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdWilVHelp_Click(); }); });
    HilfeTaste(this, [this] { Run([this] { ctrl_.lblFQS_Click(); }); });  // the window's page
    connect(cmdTipKIJ, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdTipKIJ_Click(); }); });
    connect(cmdSuchKIJ, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdSuchKIJ_Click(); }); });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cmdFit, Picture2})
        connect(b, &QAbstractButton::clicked, this, [this] { Run([this] { ctrl_.cmdFit_Click(); }); });
    connect(OK_GE, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.OK_GE_Click(); }); });
    // Without a main window there is no area to listen to, and Form_Activate is then not called
    // from here.
    if (HauptfensterDienste* w = Haupt())
        connect(w->MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // The signal reports every window of the area, and null when none is active.
            // parentWidget is asked at the time of the signal, since the window may get its frame
            // only after construction.
            if (sub && sub == parentWidget()) Form_Activate();
        });
}

void frmGEInput::Form_Activate() {
    Run([this] { ctrl_.Form_Activate(); });
}

// Copies the controller's fields into the controls and changes nothing in the controller, so it
// can be called at any time after BuildControls. The title is set on the frame as well when there
// is one.
void frmGEInput::Zeige() {
    const GEInputController& c = ctrl_;
    setWindowTitle(ToQ(c.Caption));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(ToQ(c.Caption));
    text1->setText(ToQ(c.text1));
    QPalette pal = text1->palette();
    // When not white, the label takes the button colour of the window's palette and does not stand
    // out as a white field.
    pal.setColor(QPalette::Window, c.text1Weiss ? QColor(Qt::white) : palette().color(QPalette::Button));
    text1->setPalette(pal);
    // An empty caption falls back to the text given in BuildControls; cmdFit is treated the same
    // way further down.
    Ra1->setTitle(ToQ(c.Ra1.empty() ? std::string("binary sub-system") : c.Ra1));
    text3->setText(ToQ(c.text3));
    text4->setText(ToQ(c.text4));
    for (QPushButton* b : {SubSystVor, SubSystRueck}) {
        b->setEnabled(c.SubSystEnabled);
        b->setStyleSheet(c.SubSystGrau ? QStringLiteral("background-color: rgb(224, 224, 224);") : QString());
    }
    for (size_t u = 0; u < 4; ++u) {
        QRadioButton* o = opt_parEinheit[u];
        const QSignalBlocker b(o);
        o->setChecked(c.opt_parEinheit[u]);
        o->setEnabled(c.opt_parEinheitEnabled[u]);
        QFont f = o->font();
        f.setBold(c.opt_parEinheitBold[u]);
        f.setPointSize(c.opt_parEinheitBold[u] ? 10 : 8);
        o->setFont(f);
    }
    text5->setText(ToQ(c.text5));
    Label2->setText(ToQ(c.Label2));
    lblDelta1->setVisible(c.lblDeltaVisible);
    lblDelta2->setVisible(c.lblDeltaVisible);
    const std::array<QLabel*, 4> ra = {ra3, ra4, ra5, ra6};
    for (size_t k = 0; k < 4; ++k) {
        ra[k]->setText(ToQ(c.ra[k].caption));
        ra[k]->setVisible(c.ra[k].visible);
    }
    for (size_t v = 1; v <= kBoxen; ++v) {
        P[v]->setText(ToQ(c.P[v].caption));
        P[v]->setVisible(c.P[v].visible);
        par[v]->setVisible(c.parVisible[v]);
        ZahlBoxErklaeren(par[v], c.Erklaerung(static_cast<int>(v)));
        // Without the blocker, setText would emit textChanged, and par_Getippt would take the
        // shown value for a typed one.
        const QSignalBlocker b(par[v]);
        const QString t = ToQ(c.par[v]);
        // Equal text is left alone, since setText would move the cursor to the end while the user
        // is still typing in the box.
        if (par[v]->text() != t) par[v]->setText(t);
    }
    fraWILSON_VG->setVisible(c.fraWILSON_VGVisible);
    fraWILSON_VG->setEnabled(c.fraWILSON_VGEnabled);
    for (size_t k = 0; k < 2; ++k) {
        const QSignalBlocker b(opt_VG[k]);
        opt_VG[k]->setChecked(c.opt_VG[k]);
        opt_VG[k]->setEnabled(c.opt_VGEnabled[k]);
    }
    cmdSuchKIJ->setVisible(c.cmdSuchKIJVisible);
    cmdTipKIJ->setVisible(c.cmdTipKIJVisible);
    cmdFit->setText(Zeilen(c.cmdFitCaption.empty() ? std::string("Parameter fitting") : c.cmdFitCaption));
    OK_GE->setText(Zeilen(c.OK_GECaption));
    txtFQS->setText(ToQ(c.txtFQS));
    lblInputHinweis->setVisible(c.lblInputHinweisVisible);
    // The window follows its rows (a unit without temperature coefficients shows fewer), its top where
    // it was: the unit buttons stay under the pointer from one unit to the next. Shown again with the same
    // rows, it keeps the size the user gave it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->isVisible())
        QTimer::singleShot(0, frame, [frame] { InhaltAnpassenWennNeu(frame); });
}

// Handles the click on lblFQS and the keys that move between the boxes. Returning true keeps an
// event from the control it was meant for.
bool frmGEInput::eventFilter(QObject* o, QEvent* e) {
    if (o == lblFQS && e->type() == QEvent::MouseButtonPress) {
        Run([this] { ctrl_.lblFQS_Click(); });
        return true;
    }
    // Finds the number of the box that sent the event, which NaechsteBox needs to name the one
    // that follows.
    for (int v = 1; v <= kBoxen; ++v) {
        QLineEdit* box = par[static_cast<size_t>(v)];
        if (o != box) continue;
        // Put off to the next turn of the event loop: the click that brings the focus would
        // otherwise set its cursor afterwards and undo the selection.
        if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        // The arrow keys have no use in a one-line box, so they walk through the controls in tab
        // order: Down to the next, Up to the one before.
        if (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) {
            focusNextPrevChild(ke->key() == Qt::Key_Down);
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // FocusBox ignores a number without a box and a hidden box, so in those cases the
            // focus stays where it is.
            FocusBox(ctrl_.NaechsteBox(v));
            return true;
        }
        return false;  // the box's number filter (its declaration) takes the other keys
    }
    return QWidget::eventFilter(o, e);
}

// Gets the keys the focused control has not accepted. Up and Down in the number boxes do not come
// this far, as eventFilter has already used them.
void frmGEInput::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Leaves without taking: "back" is the take.
        Run([this] { ctrl_.Esc_Click(); });
        return;
    }
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        focusNextPrevChild(e->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Inside the MDI area the frame is what has a position and gets closed; a window standing alone
// answers for itself. UnloadWindow and closeEvent therefore work in both cases.
QWidget* frmGEInput::Frame() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : this;
}

// May be null when there is no main window, so callers test the result before using it.
HauptfensterDienste* frmGEInput::Haupt() const {
    return Hauptfenster(s_.ui.shell);
}

void frmGEInput::Beep() {
    QApplication::beep();
}

void frmGEInput::FocusBox(int v) {
    if (v < 1 || v > kBoxen) return;
    QLineEdit* box = par[static_cast<size_t>(v)];
    // isHidden refuses a box that Zeige has hidden, but accepts one whose window is merely not
    // shown yet; isVisible would refuse both.
    if (box->isHidden()) return;
    box->setFocus();
    box->selectAll();
}

// Takes the typed values in one go. Each box first gets the declaration sent along with it and is
// paired with the place for its value, then ZahlenNehmen reads them together and its answer is
// returned. A number outside 1 to kBoxen ends it with false before any value is taken.
bool frmGEInput::BoxenNehmen(std::vector<GetippteBox>& boxen) {
    std::vector<ZahlZiel> ziele;
    for (GetippteBox& b : boxen) {
        if (b.nr < 1 || b.nr > kBoxen) return false;
        QLineEdit* box = par[static_cast<size_t>(b.nr)];
        ZahlBoxErklaeren(box, b.decl);
        // Points into the caller's vector, which is why the loop runs over references: a copy
        // would be gone before ZahlenNehmen writes to it. The vector must not grow until then.
        ziele.push_back({box, &b.wert});
    }
    return ZahlenNehmen(ziele, *s_.ui.msg);
}

void frmGEInput::UnloadWindow() {
    // The frame deletes itself later: the handler that asked goes on running.
    Frame()->close();
}

void frmGEInput::Annehmen() {
    StandAnnehmen(s_, this);
}

void frmGEInput::Zurueckgeben() {
    StandZurueckgeben(s_, this);
}

// Acts only if a main window exists and has a frmVModell under that name; otherwise nothing
// happens. The other window's controller is called directly, so its Zeige has to follow to bring
// the change onto the screen.
void frmGEInput::ModelsWindowIdealMixture() {
    HauptfensterDienste* w = Haupt();
    auto* models = w ? qobject_cast<frmVModell*>(w->Form(QStringLiteral("frmVModell"))) : nullptr;
    if (!models) return;
    models->Controller().UniquacRueckfall();
    models->Zeige();
}

// Hands over the position first, top before left and converted to twips, while the frame still
// stands where the user put it. closing_ is set only after that and stops GueteVeraltet from
// redrawing. The closing itself is accepted without a condition.
void frmGEInput::closeEvent(QCloseEvent* e) {
    const QWidget* f = Frame();
    ctrl_.Form_QueryUnload(PixelsToTwips(f->y()), PixelsToTwips(f->x()));
    closing_ = true;
    e->accept();
}

}  // namespace mixtherm
