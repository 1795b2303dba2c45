/*
 * Runs a small always-on-top window that takes one typed number and shows what is computed for it
 * in a set of labels. Clicks, typing and activation are passed on to the controller ctl_, which
 * answers through SetText, SetVisible, SetEnabled and SetBackColor, addressing controls by object
 * name. The names given in BuildControls are therefore a contract with the controller. The view is
 * refreshed when the window is shown, when it is activated and when the watch of the state calls
 * its listener. Closing stores the position and deletes the window.
 */
#include "ui/diagram/frmGraphCalc.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/diagram/ChartModel.h"
#include "base/Declare.h"
#include "base/Zustandswache.h"
#include "platform/FensterImBild.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// These fills tie the result boxes to the colour key: the swatch beside "L-phase" and boxes 5 and
// 6 start with the first, the swatch beside "V-phase" and box 2 with the second.
constexpr int32_t kFluessigFarbe = Rgb(192, 255, 255);
constexpr int32_t kDampfFarbe = Rgb(192, 255, 192);
constexpr int kHilfeGraphCalc = 40600;

// Red sits in the lowest byte, then green, then blue: 49407 (0x00C0FF) gives rgb(255, 192, 0). The
// button-face colour yields an empty style sheet, which returns the widget to its inherited look
// instead of painting a fixed grey.
QString FarbStil(int32_t rgb) {
    if (rgb == kColorButtonFace) return QString();
    return QStringLiteral("background-color: rgb(%1, %2, %3);")
        .arg(rgb & 0xFF)
        .arg((rgb >> 8) & 0xFF)
        .arg((rgb >> 16) & 0xFF);
}

}  // namespace

// The controller receives this window as its view while no control exists yet. BuildControls must
// therefore run before Form_Load, and the subscription comes last so that a notice finds a
// finished window.
frmGraphCalc::frmGraphCalc(ProgramState& s, mdiNUV& main, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), s_(s), main_(main), ctl_(s, *this) {
    setObjectName(QStringLiteral("frmGraphCalc"));
    setAttribute(Qt::WA_DeleteOnClose);  // "Close" unloads: the next opening starts afresh
    BuildControls();
    Form_Load();
    // The calculator belongs to the diagram window, whose page describes it.
    HilfeTaste(this, [this] { s_.ui.shell->ShowHelp(kHilfeGraphCalc); });
    // Its labels and its entry follow the units and the diagram another window changes while it is open.
    hoerer_ = s_.wache().Anmelden([this](const std::vector<Zustandsfeld>&) { Form_Activate(); });
}

// The listener captures this window, which deletes itself on close while the state lives on; left
// registered, it would be called on a destroyed object.
frmGraphCalc::~frmGraphCalc() {
    s_.wache().Abmelden(hoerer_);
}

// Creates the controls, lays them out and connects them, in that order. All are children of this
// window, so Qt deletes them with it. An array element n is named with the suffix _n, which is how
// the controller reaches it.
void frmGraphCalc::BuildControls() {
    auto label = [this](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        return l;
    };
    auto box = [this](int n) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblResult_%1").arg(n));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(TwipsToPixels(1500));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    // The names count from 1 but the array from 0: Line[3], the rule inside the tie-line grid,
    // answers to "Line4".
    for (int n = 0; n < 5; ++n) {
        Line[static_cast<size_t>(n)] = new QFrame(this);
        Line[static_cast<size_t>(n)]->setObjectName(QStringLiteral("Line%1").arg(n + 1));
        Line[static_cast<size_t>(n)]->setFrameShape(QFrame::HLine);
        Line[static_cast<size_t>(n)]->setFrameShadow(QFrame::Sunken);
    }
    for (int n = 0; n < 7; ++n) lblResult[static_cast<size_t>(n)] = box(n);
    txtX = new QLineEdit(QStringLiteral(" 0"), this);
    txtX->setObjectName(QStringLiteral("txtX"));
    txtX->installEventFilter(this);
    // Checked when "Calculation" takes it: no message while the user types. Declared for the open
    // diagram when the window becomes active.
    ZahlBoxErklaeren(txtX, ctl_.Box());
    lblXEingabe = label(QStringLiteral("lblXEingabe"), QStringLiteral(" x(x) ="));
    lblY1[0] = label(QStringLiteral("lblY1_0"), QStringLiteral("y_A ="));
    lblY1[1] = label(QStringLiteral("lblY1_1"), QStringLiteral("y_B ="));
    lbl1[1] = label(QStringLiteral("lbl1_1"), QStringLiteral("xL1(x)   tie line     "));
    lbl1[0] = label(QStringLiteral("lbl1_0"), QStringLiteral("xV(x)    "));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("xL2(x)"));
    Label1[0] = label(QStringLiteral("Label1_0"), QStringLiteral("z(1) ="));
    Label1[1] = label(QStringLiteral("Label1_1"), QStringLiteral("z(2) ="));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("L-phase"));
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("V-phase"));
    Label5[0] = label(QStringLiteral("Label5_0"), QString());
    Label5[1] = label(QStringLiteral("Label5_1"), QString());
    Label7 = label(QStringLiteral("Label7"), QStringLiteral("Calculation of L-L Tie lines"));
    Label7->setWordWrap(true);
    for (QLabel* l : {Label5[0], Label5[1]}) {
        l->setFixedSize(TwipsToPixels(300), TwipsToPixels(200));
        l->setFrameShape(QFrame::Box);
    }
    Label5[0]->setStyleSheet(FarbStil(kFluessigFarbe));
    Label5[1]->setStyleSheet(FarbStil(kDampfFarbe));
    lblResult[5]->setStyleSheet(FarbStil(kFluessigFarbe));
    lblResult[6]->setStyleSheet(FarbStil(kFluessigFarbe));
    lblResult[2]->setStyleSheet(FarbStil(kDampfFarbe));
    chkTangente = new QCheckBox(QStringLiteral("Calculation of partial molar quantities"), this);
    chkTangente->setObjectName(QStringLiteral("chkTangente"));
    chkTangente->setToolTip(QStringLiteral(
        " activ only for the mixing and excess functions delta(M)h, T*sE, cpE, delta(M)g, gE  "));
    cmdGraphCalcExec = new QPushButton(QStringLiteral("Calculation"), this);
    cmdGraphCalcExec->setObjectName(QStringLiteral("cmdGraphCalcExec"));
    cmdCloseGraphCalc = new QPushButton(QStringLiteral("Close"), this);
    cmdCloseGraphCalc->setObjectName(QStringLiteral("cmdCloseGraphCalc"));
    cmdCloseGraphCalc->setShortcut(Qt::Key_Escape);  // the Cancel button

    auto* haupt = new QVBoxLayout(this);
    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(lblXEingabe);
    eingabe->addWidget(txtX, 1);
    eingabe->addWidget(cmdGraphCalcExec);
    haupt->addLayout(eingabe);
    haupt->addWidget(Line[0]);
    auto* werte = new QGridLayout;
    werte->addWidget(lblY1[0], 0, 0);
    werte->addWidget(lblResult[0], 0, 1);
    werte->addWidget(lblY1[1], 1, 0);
    werte->addWidget(lblResult[1], 1, 1);
    haupt->addLayout(werte);
    haupt->addWidget(Line[1]);
    auto* schluessel = new QHBoxLayout;
    schluessel->addWidget(Label5[0]);
    schluessel->addWidget(Label3);
    schluessel->addSpacing(12);
    schluessel->addWidget(Label5[1]);
    schluessel->addWidget(Label4);
    schluessel->addStretch(1);
    haupt->addLayout(schluessel);
    auto* konnode = new QGridLayout;
    konnode->addWidget(lbl1[1], 0, 0);
    konnode->addWidget(lblResult[5], 0, 1);
    konnode->addWidget(lbl1[0], 1, 0);
    konnode->addWidget(lblResult[2], 1, 1);
    konnode->addWidget(Line[3], 2, 0, 1, 2);
    konnode->addWidget(Label2, 3, 0);
    konnode->addWidget(lblResult[6], 3, 1);
    haupt->addLayout(konnode);
    haupt->addWidget(Label7);
    haupt->addWidget(chkTangente);
    haupt->addWidget(Line[2]);
    auto* partiell = new QGridLayout;
    partiell->addWidget(Label1[0], 0, 0);
    partiell->addWidget(lblResult[3], 0, 1);
    partiell->addWidget(Label1[1], 1, 0);
    partiell->addWidget(lblResult[4], 1, 1);
    haupt->addLayout(partiell);
    haupt->addWidget(Line[4]);
    haupt->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdCloseGraphCalc);
    haupt->addLayout(knoepfe);

    connect(cmdGraphCalcExec, &QPushButton::clicked, this, [this] { cmdGraphCalcExec_Click(); });
    connect(cmdCloseGraphCalc, &QPushButton::clicked, this, [this] { close(); });
    // toggled also fires when code changes the tick, which AlsTangentenRechner relies on; clicked
    // would miss that.
    connect(chkTangente, &QCheckBox::toggled, this, [this] { chkTangente_Click(); });
    // textEdited reports only the user's typing, so a text written by code does not come back to
    // the controller as an entry.
    connect(txtX, &QLineEdit::textEdited, this, [this](const QString& t) { ctl_.txtX_Change(FromQ(t)); });
}

// The position is kept in twips and converted to pixels here; Form_QueryUnload converts it back.
// The caption set here is the general one, which AlsTangentenRechner replaces after construction.
void frmGraphCalc::Form_Load() {
    AnGemerkteLage(this, QPoint(TwipsToPixels(s_.win.iGraphCalcLeft), TwipsToPixels(s_.win.iGraphCalcTop)));
    setWindowTitle(ToQ(kGraphCalcCaption));
    ctl_.Form_Load();
}

// May run several times in a row, since showing, activating and a change of state all lead here.
// The box is declared again after the controller has handled the activation, so that Box() is
// asked last.
void frmGraphCalc::Form_Activate() {
    ctl_.Form_Activate(chkTangente->isChecked());
    ZahlBoxErklaeren(txtX, ctl_.Box());  // the diagram or its units may have changed
}

void frmGraphCalc::chkTangente_Click() {
    ctl_.chkTangente_Click(chkTangente->isChecked());
}

void frmGraphCalc::cmdGraphCalcExec_Click() {
    const bool wanted = chkTangente->isChecked();
    auto* diagramm = DiagrammFenster(main_);
    // With no diagram window open, the link carries just the tick and an empty second member.
    const TangentLink link = diagramm ? diagramm->TangentenLink(wanted) : TangentLink{wanted, {}};
    double x = 0;
    // Declared again right before the number is taken, so the entry is checked against the present
    // declaration and not the one from the last activation.
    ZahlBoxErklaeren(txtX, ctl_.Box());
    // A refused entry ends here: neither txtX_Change nor the calculation reaches the controller.
    if (!ZahlNehmen(txtX, *s_.ui.msg, x)) return;
    // The entry as taken is the one the result belongs to.
    ctl_.txtX_Change(FromQ(txtX->text()));
    ctl_.cmdGraphCalcExec_Click(x, link);
}

void frmGraphCalc::AlsTangentenRechner() {
    setWindowTitle(ToQ(kGraphCalcTangentCaption));
    // toggled is emitted only on a change: if the box is already ticked, this call alters the
    // title and nothing else.
    chkTangente->setChecked(true);  // runs its handler, as a user's tick would
}

// The vertical position goes first, then the horizontal one; both are plain numbers, so a swap
// would compile unnoticed.
void frmGraphCalc::Form_QueryUnload() {
    ctl_.Form_QueryUnload(PixelsToTwips(GemerkteLage(this).y()), PixelsToTwips(GemerkteLage(this).x()));
}

// Show is handled besides WindowActivate because a window can appear without becoming the active
// one. The refresh runs before the base class handles the event.
bool frmGraphCalc::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) Form_Activate();
    return QWidget::event(e);
}

void frmGraphCalc::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
}

// Returning true swallows an event, false lets the line edit handle it. Only Enter is swallowed,
// after it has started the calculation like a click on the button.
bool frmGraphCalc::eventFilter(QObject* o, QEvent* e) {
    if (o != txtX) return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // Selecting is put off until the current event is done, as the line edit's own handling
        // would otherwise undo it. With txtX as context, the call is dropped if the box is gone by
        // then.
        QTimer::singleShot(0, txtX, [this] { txtX->selectAll(); });
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)) return false;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        cmdGraphCalcExec_Click();
        return true;
    }
    return false;
}

// Searches all descendants for an exact object name, for example "lblResult_5" for lblResult[5].
// An unknown name gives null, which the setters below turn into no action.
QWidget* frmGraphCalc::Control(const std::string& name) const {
    return findChild<QWidget*>(ToQ(name));
}

// Line breaks are reduced from CR LF to LF for the labels. Signals are blocked so that the write
// triggers no handler. A null widget, or one that is neither line edit nor label, is left alone
// without an error.
void frmGraphCalc::SetText(const std::string& control, const std::string& text) {
    QWidget* w = Control(control);
    const QString t = ToQ(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QSignalBlocker block(w);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
}

void frmGraphCalc::SetVisible(const std::string& control, bool on) {
    if (QWidget* w = Control(control)) w->setVisible(on);
}

void frmGraphCalc::SetEnabled(const std::string& control, bool on) {
    if (QWidget* w = Control(control)) w->setEnabled(on);
}

// Replaces the widget's whole style sheet, so any other styling set that way is lost; the
// button-face colour clears it.
void frmGraphCalc::SetBackColor(const std::string& control, int32_t rgb) {
    if (QWidget* w = Control(control)) w->setStyleSheet(FarbStil(rgb));
}

// The factory keeps a reference to the state, which must outlive the registration. Each call
// creates a new window with the main window as parent.
void RegisterGraphCalcForm(mdiNUV& w, ProgramState& s) {
    w.RegisterFormFactory(QStringLiteral("frmGraphCalc"),
                          [&s](mdiNUV& main) -> QWidget* { return new frmGraphCalc(s, main, &main); });
}

}  // namespace mixtherm
