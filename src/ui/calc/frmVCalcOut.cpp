/*
 * Builds the result window, runs its calculation when it becomes active and shows the outcome.
 * Becoming active leads to Form_Activate, which lets c_ calculate, redraws through Zeigen, gives
 * any message and places the window beside the input window. A change of the input comes back
 * through c_.beiAnzeige to Veraltet, which redraws at once and sets nachrechnen_;
 * NachrechnenWennAktiv then calculates as soon as no modal dialog is open and the window is the
 * active one. The Build methods must have created the controls before Form_Load and the first
 * Zeigen.
 */
#include "ui/calc/frmVCalcOut.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/calc/CalcInput.h"
#include "base/Declare.h"
#include "platform/FensterImBild.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "ui/calc/frmCalcAnzeige.h"

namespace mixtherm {

namespace {

// The object name is what lets the controller's display reach a label later; captions that never
// change are made as plain QLabels without one.
QLabel* Label(QWidget* parent, const QString& name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

// A list that can be read but not typed into. It is editable with a read-only line because only an
// editable box can show a caption that is not one of its entries, as BuildEnthalpie does with
// setEditText.
QComboBox* Liste(QWidget* parent, const QString& name) {
    auto* c = Named(new QComboBox(parent), name);
    c->setEditable(true);
    c->lineEdit()->setReadOnly(true);
    c->setMinimumContentsLength(30);
    return c;
}

}  // namespace

// The Build methods create the frames and fill them, while their order from top to bottom is
// decided here. A frame pointer is valid only after its Build method has run, and BuildAktKoeff
// supplies two of them, fraAktKoeff and fraAlpha12.
frmVCalcOut::frmVCalcOut(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), c_(s) {
    setObjectName(QStringLiteral("frmVCalcOut"));
    auto* top = new QVBoxLayout(this);
    BuildFlash(this);
    BuildAktKoeff(this);
    BuildEnthalpie(this);
    top->addWidget(fraGlobal);
    top->addWidget(fraAktKoeff);
    top->addWidget(fraAlpha12);
    top->addWidget(fraEnthalpie);
    // Starts empty; Zeigen shows the line only while it has text.
    lblMLwarn = Label(this, QStringLiteral("lblMLwarn"), QString());
    lblMLwarn->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    top->addWidget(lblMLwarn);
    BuildProtokoll(this);
    // The record frame with the window's buttons beside it: the results keep the height of the window.
    auto* unten = new QHBoxLayout;
    // The stretch gives spare width to the record frame, so the buttons keep their natural size at
    // the right.
    unten->addWidget(fraProtokoll, 1);
    auto* buttons = new QVBoxLayout;
    cmdHelp = Named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("cmdHelp"));
    cmdClose =
        Named(new QPushButton(QStringLiteral("back to the preparation"), this), QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    unten->addLayout(buttons);
    top->addLayout(unten);
    StatusBar2 = Named(new QStatusBar(this), QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    top->addWidget(StatusBar2);
    // The topic is worked out at the click and not when the window is built, so it follows the
    // state at that moment.
    connect(cmdHelp, &QPushButton::clicked, this, [this] { s_.ui.shell->ShowHelp(RechenHilfeThema(s_)); });
    HilfeTaste(this, cmdHelp);
    // Closes the MDI frame where there is one, which in turn closes this widget and brings it to
    // closeEvent.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        (frame ? frame : this)->close();
    });
    auto* esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    // Limited to this window and its children, so Escape pressed in another MDI window does not
    // close the results.
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(esc);
    connect(esc, &QAction::triggered, cmdClose, &QPushButton::click);

    // A change of what the result was computed from clears it at once, wherever the user is working.
    c_.beiAnzeige = [this] { Veraltet(); };
    // beiAnzeige is set before this call, so a change reported from loading onwards reaches
    // Veraltet.
    c_.Form_Load();
    // On a small screen the window scrolls rather than running past the edge of the work area.
    InhaltRollbar(this);
    // Draws the window without calculating; the calculation waits for showEvent or an activation.
    Zeigen();
}

// The left side is one grid: row 0 has the headings, rows 1 to 10 the substances, row 11 the sums,
// rows 12 and 13 the molar masses, row 14 pressure, temperature and vapour fraction, and rows 15
// and 16 the vapour pressure list with its source. Output quantity and densities stand in a column
// of their own at the right. A new row has to move the fixed numbers below it.
void frmVCalcOut::BuildFlash(QWidget* host) {
    fraGlobal = Named(new QGroupBox(QStringLiteral("Pressure and composition of phases"), host),
                      QStringLiteral("fraGlobal"));
    auto* outer = new QHBoxLayout(fraGlobal);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    // One heading over each column, centred on it whatever the font and the width of the boxes.
    const char* const phasen[] = {"V-Phase", "global", "L-Phase"};
    for (int k = 0; k < 3; ++k) {
        labPhase[static_cast<size_t>(k)] =
            Label(fraGlobal, Idx("labPhase", k), QString::fromLatin1(phasen[k]));
        // Column 0 belongs to the substance labels, so heading k stands over column k + 1: V-Phase
        // over 1, global over 2, L-Phase over 3.
        g->addWidget(labPhase[static_cast<size_t>(k)], 0, k + 1, Qt::AlignHCenter);
    }
    for (int i = 1; i <= 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Numbers of one digit are padded with blanks, so that their text comes close to the width
        // of "subst. 10".
        labNoRes[k] = Label(fraGlobal, Idx("labNoRes", i),
                            i < 10 ? QStringLiteral(" subst. %1 ").arg(i) : QStringLiteral("subst. 10"));
        labNoRes[k]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so eventFilter catches the mouse release and opens the
        // substance.
        labNoRes[k]->installEventFilter(this);
        txtNres_V[k] = AnzeigeFeld(fraGlobal, Idx("txtNres_V", i));
        txtNres_Glob[k] = AnzeigeFeld(fraGlobal, Idx("txtNres_Glob", i));
        txtNres_L[k] = AnzeigeFeld(fraGlobal, Idx("txtNres_L", i));
        g->addWidget(labNoRes[k], i, 0);
        g->addWidget(txtNres_V[k], i, 1);
        g->addWidget(txtNres_Glob[k], i, 2);
        g->addWidget(txtNres_L[k], i, 3);
    }
    labsum = Label(fraGlobal, QStringLiteral("labsum"), QStringLiteral("\u03A3"));
    txtSumV = AnzeigeFeld(fraGlobal, QStringLiteral("txtSumV"));
    txtSumGlob = AnzeigeFeld(fraGlobal, QStringLiteral("txtSumGlob"));
    txtSumL = AnzeigeFeld(fraGlobal, QStringLiteral("txtSumL"));
    g->addWidget(labsum, 11, 0, Qt::AlignRight);
    g->addWidget(txtSumV, 11, 1);
    g->addWidget(txtSumGlob, 11, 2);
    g->addWidget(txtSumL, 11, 3);
    Label14 = Label(fraGlobal, QStringLiteral("Label14"), QStringLiteral("mean molar masses M/(kg/kmol):"));
    g->addWidget(Label14, 12, 0, 1, 4);
    txtMV = AnzeigeFeld(fraGlobal, QStringLiteral("txtMV"));
    txtMGlob = AnzeigeFeld(fraGlobal, QStringLiteral("txtMGlob"));
    txtML = AnzeigeFeld(fraGlobal, QStringLiteral("txtML"));
    g->addWidget(txtMV, 13, 1);
    g->addWidget(txtMGlob, 13, 2);
    g->addWidget(txtML, 13, 3);
    auto* res = new QHBoxLayout;
    lblp = Label(fraGlobal, QStringLiteral("lblp"), QStringLiteral("pressure p/kPa "));
    txtp_res = AnzeigeFeld(fraGlobal, QStringLiteral("txtp_res"));
    lblT = Label(fraGlobal, QStringLiteral("lblT"), QStringLiteral("temperature/K"));
    txtT_res = AnzeigeFeld(fraGlobal, QStringLiteral("txtT_res"));
    lbleta1 = Label(fraGlobal, QStringLiteral("lbleta1"), QStringLiteral("Vapor Fraction"));
    lbleta2 = Label(fraGlobal, QStringLiteral("lbleta2"), QStringLiteral("\u03B7"));
    lbleta3 = Label(fraGlobal, QStringLiteral("lbleta3"), QStringLiteral("<sub>V</sub>"));
    txtEtaV_res = AnzeigeFeld(fraGlobal, QStringLiteral("txtEtaV_res"));
    // The list type is spelled out because labels and line edits have different pointer types,
    // from which no common one could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lblp, txtp_res, lblT, txtT_res, lbleta1, lbleta2,
                                                      lbleta3, txtEtaV_res})
        res->addWidget(w);
    res->addStretch(1);
    g->addLayout(res, 14, 0, 1, 4);
    cmbP0 = Liste(fraGlobal, QStringLiteral("cmbP0"));
    g->addWidget(cmbP0, 15, 0, 1, 4);
    auto* p0 = new QHBoxLayout;
    Label29 = Label(fraGlobal, QStringLiteral("Label29"), QStringLiteral("calculated using "));
    p0->addWidget(Label29);
    for (int k = 0; k < 2; ++k) {
        optp0[static_cast<size_t>(k)] = Named(
            new QRadioButton(k == 0 ? QStringLiteral("CEOS") : QStringLiteral("Database equ."), fraGlobal),
            Idx("optp0", k));
        // optp0 and optReinstoffDichte both have fraGlobal as parent, so Qt's automatic exclusion
        // would join the four buttons into one group, and choosing a density source would clear
        // the vapour pressure source. With it off, Qt no longer keeps the pair exclusive either;
        // the marks come from the controller's display, which is why Zeigen must follow the click.
        optp0[static_cast<size_t>(k)]->setAutoExclusive(false);
        p0->addWidget(optp0[static_cast<size_t>(k)]);
        connect(optp0[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            c_.optp0_Click(k);
            Zeigen();
        });
    }
    p0->addStretch(1);
    g->addLayout(p0, 16, 0, 1, 4);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    Frame2 = Named(new QGroupBox(QStringLiteral("Select the output quantity"), fraGlobal),
                   QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    // The empty first entry fills index 0, so that u from 1 to 4 is at once the index of the text,
    // of the button and of the number given to optResUnit_Click.
    const char* const units[] = {"", "amount of subst. n(i)/kmol", "mole fraction x(i)", "mass m(i)/kg",
                                 "mass fraction ksi(i)"};
    for (int u = 1; u <= 4; ++u) {
        optResUnit[static_cast<size_t>(u)] =
            Named(new QRadioButton(QString::fromUtf8(units[u]), Frame2), Idx("optResUnit", u));
        f2->addWidget(optResUnit[static_cast<size_t>(u)]);
        connect(optResUnit[static_cast<size_t>(u)], &QRadioButton::clicked, this, [this, u] {
            c_.optResUnit_Click(u);
            Zeigen();
        });
    }
    right->addWidget(Frame2);
    fraRho = Named(new QGroupBox(QStringLiteral(" Densities rho /kg/ m^3 of the mixing phases"), fraGlobal),
                   QStringLiteral("fraRho"));
    auto* rho = new QGridLayout(fraRho);
    txtRhoL = AnzeigeFeld(fraRho, QStringLiteral("txtRhoL"));
    txtRhoV = AnzeigeFeld(fraRho, QStringLiteral("txtRhoV"));
    rho->addWidget(new QLabel(QStringLiteral("rho(L)"), fraRho), 0, 0);
    rho->addWidget(txtRhoL, 0, 1);
    rho->addWidget(new QLabel(QStringLiteral("rho(V)"), fraRho), 1, 0);
    rho->addWidget(txtRhoV, 1, 1);
    right->addWidget(fraRho);
    cmbDensity = Liste(fraGlobal, QStringLiteral("cmbDensity"));
    cmbDensity->setMinimumContentsLength(40);  // its caption line stays whole
    right->addWidget(cmbDensity);
    auto* dens = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        optReinstoffDichte[static_cast<size_t>(k)] = Named(
            new QRadioButton(k == 0 ? QStringLiteral("CEOS") : QStringLiteral("Database equ."), fraGlobal),
            Idx("optReinstoffDichte", k));
        // Off for the reason given at optp0. A click on the button already marked would take its
        // mark away, so here too the display has to be applied again.
        optReinstoffDichte[static_cast<size_t>(k)]->setAutoExclusive(false);
        dens->addWidget(optReinstoffDichte[static_cast<size_t>(k)]);
        connect(optReinstoffDichte[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            c_.optReinstoffDichte_Click(k);
            Zeigen();
        });
    }
    right->addLayout(dens);
    right->addStretch(1);
}

// Makes two frames for the host: the table of coefficients with the two Gibbs functions below it,
// and the relative volatility with its help button. The constructor puts both into the window's
// layout.
void frmVCalcOut::BuildAktKoeff(QWidget* host) {
    fraAktKoeff =
        Named(new QGroupBox(QStringLiteral("Activity coefficients"), host), QStringLiteral("fraAktKoeff"));
    auto* g = new QGridLayout(fraAktKoeff);
    g->addWidget(new QLabel(QStringLiteral("i"), fraAktKoeff), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("x(i)"), fraAktKoeff), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("f(i)"), fraAktKoeff), 0, 2);
    for (int i = 1; i <= 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        lblNr[k] = Label(fraAktKoeff, Idx("lblNr", i), QString::number(i));
        txt_x[k] = AnzeigeFeld(fraAktKoeff, Idx("txt_x", i));
        txt_f[k] = AnzeigeFeld(fraAktKoeff, Idx("txt_f", i));
        g->addWidget(lblNr[k], i, 0);
        g->addWidget(txt_x[k], i, 1);
        g->addWidget(txt_f[k], i, 2);
        // The rows start hidden, and a hidden control takes no room in the grid, so the table does
        // not open with ten empty lines.
        for (QWidget* w : std::initializer_list<QWidget*>{lblNr[k], txt_x[k], txt_f[k]}) w->hide();
    }
    txt_GE = AnzeigeFeld(fraAktKoeff, QStringLiteral("txt_GE"));
    txt_GM = AnzeigeFeld(fraAktKoeff, QStringLiteral("txt_GM"));
    g->addWidget(new QLabel(QStringLiteral("<b>mol. Gibbs Excess Function</b>"), fraAktKoeff), 11, 0, 1, 3);
    // The two sums differ by the ideal part, the sum of xi ln(xi). For two substances with x = 0.5
    // each and f = 1 the first is 0 and the second is ln(0.5) = -0.693.
    g->addWidget(new QLabel(QStringLiteral("GE/(RT) = \u03A3 (xi ln(fi)) = "), fraAktKoeff), 12, 0, 1, 2);
    g->addWidget(txt_GE, 12, 2);
    g->addWidget(new QLabel(QStringLiteral("<b>mol. Gibbs Function of Mixing</b>"), fraAktKoeff), 13, 0, 1,
                 3);
    g->addWidget(
        new QLabel(QStringLiteral("\u0394<sub>M</sub>G/(RT) = \u03A3 (xi ln(xi fi)) = "), fraAktKoeff), 14, 0,
        1, 2);
    g->addWidget(txt_GM, 14, 2);

    fraAlpha12 = Named(new QGroupBox(QStringLiteral("relative volatility (1)-(2)"), host),
                       QStringLiteral("fraAlpha12"));
    auto* a = new QGridLayout(fraAlpha12);
    txtAlpha12 = AnzeigeFeld(fraAlpha12, QStringLiteral("txtAlpha12"));
    txtx2rel = AnzeigeFeld(fraAlpha12, QStringLiteral("txtx2rel"));
    // Relates x(2) to the first two substances alone, so further ones drop out: x(1) = 0.2 and
    // x(2) = 0.3 give 0.3 / 0.5 = 0.6, whatever the remaining 0.5 consists of.
    txtx2rel->setToolTip(QStringLiteral(" x(2)_rel = x(2) / (x(1) + x(2)) "));
    cmdHelpAlpha12 =
        Named(new QPushButton(QStringLiteral("?"), fraAlpha12), QStringLiteral("cmdHelpAlpha12"));
    cmdHelpAlpha12->setToolTip(QStringLiteral("... e. g. used to calculate activity coefficients "));
    a->addWidget(new QLabel(QStringLiteral("\u03B1(1,2) ="), fraAlpha12), 0, 0);
    a->addWidget(txtAlpha12, 0, 1);
    a->addWidget(cmdHelpAlpha12, 0, 2);
    a->addWidget(new QLabel(QStringLiteral("x(2), rel ="), fraAlpha12), 1, 0);
    a->addWidget(txtx2rel, 1, 1);
    connect(cmdHelpAlpha12, &QPushButton::clicked, this, [this] { s_.ui.shell->ShowHelp(18000); });
}

// Two values stand one above the other: the extensive one in kJ for the whole amount and the one
// per amount with its unit label. For example, 2 kmol with 40000 kJ in total correspond to 20000
// kJ/kmol.
void frmVCalcOut::BuildEnthalpie(QWidget* host) {
    fraEnthalpie = Named(new QGroupBox(QStringLiteral("enthalpy of vaporization for the mixture"), host),
                         QStringLiteral("fraEnthalpie"));
    auto* g = new QGridLayout(fraEnthalpie);
    // Both headings start without text but have object names, so the display can fill them.
    Label19 = Label(fraEnthalpie, QStringLiteral("Label19"), QString());
    Label20 = Label(fraEnthalpie, QStringLiteral("Label20"), QString());
    for (QLabel* l : {Label19, Label20}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(Label19, 0, 0, 1, 3);
    g->addWidget(Label20, 1, 0, 1, 3);
    Label23 = Label(fraEnthalpie, QStringLiteral("Label23"), QStringLiteral("delta(LV)H ="));
    txtHLVextensiv = AnzeigeFeld(fraEnthalpie, QStringLiteral("txtHLVextensiv"));
    txtHLVextensiv->setToolTip(QStringLiteral(" extensive quantity "));
    Label24 = Label(fraEnthalpie, QStringLiteral("Label24"), QStringLiteral("kJ"));
    Label21 = Label(fraEnthalpie, QStringLiteral("Label21"), QStringLiteral("delta(LV)h ="));
    txtHLVmolar = AnzeigeFeld(fraEnthalpie, QStringLiteral("txtHLVmolar"));
    txtHLVmolar->setToolTip(QStringLiteral(" intensive quantity (molar) "));
    Label22 = Label(fraEnthalpie, QStringLiteral("Label22"), QStringLiteral("kJ/kmol"));
    g->addWidget(Label23, 2, 0);
    g->addWidget(txtHLVextensiv, 2, 1);
    g->addWidget(Label24, 2, 2);
    g->addWidget(Label21, 3, 0);
    g->addWidget(txtHLVmolar, 3, 1);
    g->addWidget(Label22, 3, 2);
    fraEinheitHLV =
        Named(new QGroupBox(QStringLiteral("unit"), fraEnthalpie), QStringLiteral("fraEinheitHLV"));
    auto* u = new QVBoxLayout(fraEinheitHLV);
    for (int i = 0; i < 2; ++i) {
        optEinheit[static_cast<size_t>(i)] = Named(
            new QRadioButton(i == 0 ? QStringLiteral("molar") : QStringLiteral("specific"), fraEinheitHLV),
            Idx("optEinheit", i));
        u->addWidget(optEinheit[static_cast<size_t>(i)]);
        // The controller decides whether the click also yields text for the clipboard: text is
        // used only when optEinheit_Click returns true. The redraw follows in both cases.
        connect(optEinheit[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            std::string text;
            if (c_.optEinheit_Click(i, text)) Kopieren(text);
            Zeigen();
        });
    }
    // Spans rows 2 and 3, so the unit choice stands beside both values.
    g->addWidget(fraEinheitHLV, 2, 3, 2, 1);
    cmbHLV = Liste(fraEnthalpie, QStringLiteral("cmbHLV"));
    // This caption is not an entry of the list; it can stand in the line because Liste makes the
    // box editable.
    cmbHLV->setEditText(QStringLiteral("pure-substance enthalpies of vaporization"));
    g->addWidget(cmbHLV, 4, 0, 1, 4);
}

// Both buttons leave the record itself to the controller. This window only puts the text handed
// back by cmdOpenNew_Click on the clipboard and redraws.
void frmVCalcOut::BuildProtokoll(QWidget* host) {
    fraProtokoll =
        Named(new QGroupBox(QStringLiteral("Record results"), host), QStringLiteral("fraProtokoll"));
    auto* g = new QGridLayout(fraProtokoll);
    auto* datei = new QHBoxLayout;
    datei->addWidget(new QLabel(QStringLiteral("as Excel compatible table and on clipboard"), fraProtokoll));
    datei->addSpacing(12);
    datei->addWidget(new QLabel(QStringLiteral("file open:"), fraProtokoll));
    // Empty at first and given the stretch, so a long text has the rest of the line.
    lblProtText2 = Label(fraProtokoll, QStringLiteral("lblProtText2"), QString());
    datei->addWidget(lblProtText2, 1);
    g->addLayout(datei, 0, 0, 1, 2);
    cmdProtokoll = Named(new QPushButton(QStringLiteral("Record results"), fraProtokoll),
                         QStringLiteral("cmdProtokoll"));
    cmdProtokoll->setToolTip(QStringLiteral(" .. in a text file "));
    cmdOpenNew = Named(
        new QPushButton(QStringLiteral("close file / new file / copy record on clipboard"), fraProtokoll),
        QStringLiteral("cmdOpenNew"));
    cmdOpenNew->setToolTip(
        QStringLiteral(" clipboard content is formatted for Excel; old content will be deleted "));
    g->addWidget(cmdProtokoll, 1, 0);
    g->addWidget(cmdOpenNew, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("delimiter character for CSV file => Options "), fraProtokoll), 2,
                 0, 1, 2);
    connect(cmdProtokoll, &QPushButton::clicked, this, [this] {
        c_.cmdProtokoll_Click();
        Zeigen();
    });
    connect(cmdOpenNew, &QPushButton::clicked, this, [this] {
        std::string text;
        // text is filled by the controller and counts only if the call returns true; otherwise the
        // clipboard keeps what it holds.
        if (c_.cmdOpenNew_Click(text)) Kopieren(text);
        Zeigen();
    });
}

// The display has to be applied first, because the visibility of the warning line is decided from
// the text it has just received. The frame is fitted later from the event loop, with the frame as
// context, so the call is dropped if the frame is gone by then.
void frmVCalcOut::Zeigen() {
    ZeigeAnzeige(this, c_.Anzeige());
    // An empty warning line takes no room.
    lblMLwarn->setVisible(!lblMLwarn->text().isEmpty());
    // The frame follows the controls once the layout has taken the shown and hidden ones into account:
    // as large as they ask for, as far as the work area has room; while they ask for the same, a frame the
    // user resized keeps his size (a calculation run again draws the window again).
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, frame, [frame] { InhaltAnpassenWennNeu(frame); });
}

// The one way from this window to the clipboard, used by the unit buttons, cmdOpenNew and closing.
// It replaces the whole content, so callers come here only when the controller has reported text
// to copy.
void frmVCalcOut::Kopieren(const std::string& text) {
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        cb->clear();
        cb->setText(ToQ(text));
    }
}

// Redraws at once, so outdated numbers do not stay in view, and leaves the calculation for later.
// Several changes in one event queue several calls but lead to one calculation: the first call
// clears nachrechnen_ in Form_Activate and the others find nothing to do.
void frmVCalcOut::Veraltet() {
    Zeigen();
    nachrechnen_ = true;
    // After the event that made the change: a dialog that made it has closed by then.
    QTimer::singleShot(0, this, [this] { NachrechnenWennAktiv(); });
}

// Returns without touching nachrechnen_ while a modal dialog is open or another MDI window is
// active, so the request stays pending until changeEvent or an activation takes it up. Without an
// MDI frame the second test does not apply and the calculation runs directly.
void frmVCalcOut::NachrechnenWennAktiv() {
    if (!nachrechnen_ || QApplication::activeModalWidget()) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (!sub->mdiArea() || sub->mdiArea()->activeSubWindow() != sub) return;
    Form_Activate();
}

void frmVCalcOut::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Sent when the program window gains or loses activation, for instance after a dialog has
    // closed. That is the moment to make up for a calculation the dialog held back; without a
    // pending one the call returns at once.
    if (e->type() == QEvent::ActivationChange) NachrechnenWennAktiv();
}

// Calculates, then shows, then speaks: the page is redrawn before a message appears, so the user
// reads it over the results it refers to.
void frmVCalcOut::Form_Activate() {
    // Cleared before the calculation and not after it, so a change reported while it runs sets the
    // flag again and is not lost.
    nachrechnen_ = false;
    {
        // The block ends the hourglass with the calculation, before the window is redrawn or a
        // message box waits for the user.
        const Sanduhr hourglass(s_);
        c_.Form_Activate();
    }
    Zeigen();
    if (c_.SelbstEntladen()) {
        // The failed vapour-fraction flash closes the window first, then says why.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (!frame) frame = this;
        // The delayed call uses the frame and this pointer but not the window itself, because
        // closing the frame may destroy the window before the message is shown. The delay also
        // lets the activation now running finish before its frame is closed.
        ProgramState* s = &s_;
        QTimer::singleShot(0, frame, [frame, s] {
            frame->close();
            CalcOutController::ZeigeEntladeMeldung(*s);
        });
        // The window is about to close, so neither the ordinary message nor the placing applies.
        return;
    }
    // Said over the page that shows it; the activation its closing brings about says it no more.
    if (const std::string satz = c_.Meldung(); !satz.empty())
        s_.ui.msg->Box(satz, "Calculation", MsgIcon::Exclamation, MsgButtons::Ok);
    // Queued behind the fitting of the frame that Zeigen has queued, so the window is placed with
    // its new size.
    QTimer::singleShot(0, this, [this] { PlaceBesideInput(); });
}

// Looks for the input window by its object name among the windows of the MDI area. If it is not
// open, or this window has no MDI frame, the position stays as it is.
void frmVCalcOut::PlaceBesideInput() {
    auto* me = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!me || !me->mdiArea()) return;
    for (QMdiSubWindow* w : me->mdiArea()->subWindowList()) {
        if (!w->widget() || w->widget()->objectName() != QLatin1String("frmCalcInput")) continue;
        // The order matters: InsBild works on the position that DanebenStellen has just given.
        DanebenStellen(w, me);
        InsBild(me);
    }
}

// The frame does not exist yet in the constructor, since the window is put into it afterwards, so
// its signal is connected at the first show. hooked_ keeps later show events from connecting
// again, which would calculate several times per activation.
void frmVCalcOut::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (hooked_) return;
    hooked_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Reacts only to the step from inactive to active. Maximizing a window that is
                    // already active has the active bit both before and after, so it does not
                    // calculate again.
                    if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) Form_Activate();
                });
        // A frame already active at the first show will not report that step, so the first
        // calculation is started here. Otherwise it waits for the signal.
        if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub) Form_Activate();
    } else {
        // Without a frame there is no activation signal to wait for, so the first show starts the
        // calculation.
        Form_Activate();
    }
}

// Form_Unload gives the controller its last chance to hand over text. It comes before the base
// class call and runs however the window is closed, by button, Escape or title bar.
void frmVCalcOut::closeEvent(QCloseEvent* e) {
    std::string text;
    if (c_.Form_Unload(text)) Kopieren(text);
    QWidget::closeEvent(e);
}

// A release on a substance label opens its data and is swallowed; other events go on to the base
// class. Slot 0 of labNoRes is not compared, as the labels begin at 1.
bool frmVCalcOut::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (int i = 1; i <= 10; ++i)
            if (o == labNoRes[static_cast<size_t>(i)]) {
                // Set before the form is opened, so the number is in the state when ShowForm runs:
                // a click on the fourth label stores 4. The cast loses nothing, since i is at most
                // 10.
                s_.mix.iEditKomp = static_cast<int16_t>(i);
                s_.ui.shell->ShowForm("frmBankEdit");
                return true;
            }
    return QWidget::eventFilter(o, e);
}

}  // namespace mixtherm
