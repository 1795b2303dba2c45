// The model window's controls and their layout: the vapor-pressure rows and the pages of both concepts.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "ui/models/frmVModell.h"

namespace mixtherm {

namespace {

// An 18 by 18 pixel indicator made from a read-only line edit. Without a focus policy the Tab key
// passes it by, and the hand cursor tells the user that it can be clicked.
QLineEdit* Signal(QWidget* parent, const QString& name) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setCursor(Qt::PointingHandCursor);
    e->setFixedSize(18, 18);
    return e;
}

// The button is only created and named here; a click does nothing until a handler is connected,
// and the caller has to place it in a layout.
QPushButton* HilfeKnopf(QWidget* parent, const QString& name) {
    auto* b = Named(new QPushButton(QStringLiteral("?"), parent), name);
    b->setFixedWidth(28);
    return b;
}

QToolButton* FitBild(QWidget* parent, const QString& name) {
    auto* b = Named(new QToolButton(parent), name);
    b->setIcon(StandardSymbol(parent, QStyle::SP_FileDialogContentsView));
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral(" go to the parameter fitting "));
    return b;
}

}  // namespace

// Fills the empty window from top to bottom. Run it once per window, because a widget accepts a
// single top-level layout, and before anything uses the control pointers, which get their values
// here and in the three Build helpers it calls.
void frmVModell::BuildControls() {
    auto* haupt = new QVBoxLayout(this);
    // The window is held at the layout's size hint: the user cannot drag it larger, and showing or
    // hiding a control that takes up room resizes the window.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    fraP0 = Named(
        new QGroupBox(QStringLiteral("Available equations for vapor pressure and Enthalpy of vaporization "),
                      this),
        QStringLiteral("fraP0"));
    // fraP0 has to be assigned first, as the helper makes it the parent of every row control and
    // installs the grid on it.
    BuildP0Zeilen();
    haupt->addWidget(fraP0);

    tabModellKonzept = Named(new QTabWidget(this), QStringLiteral("tabModellKonzept"));
    // Both pages come back without a parent and are taken over by the tab widget here. The order
    // of the calls sets the indexes: 0 for activity coefficients, 1 for fugacity coefficients.
    tabModellKonzept->addTab(BuildSeiteGammaPhi(), QStringLiteral("Activity-coefficient Concept"));
    tabModellKonzept->addTab(BuildSeitePhiPhi(), QStringLiteral("Fugacity-coefficient Concept"));
    haupt->addWidget(tabModellKonzept);

    auto* unten = new QHBoxLayout;
    cmdModelHelp = HilfeKnopf(this, QStringLiteral("cmdModelHelp"));
    fraWieWeiter =
        Named(new QGroupBox(QStringLiteral(" How to continue?"), this), QStringLiteral("fraWieWeiter"));
    auto* wie = new QVBoxLayout(fraWieWeiter);
    lblWieWeiter = Named(new QLabel(fraWieWeiter), QStringLiteral("lblWieWeiter"));
    wie->addWidget(lblWieWeiter);
    cmdEsc = Named(new QPushButton(QStringLiteral("&Close <Esc>"), this), QStringLiteral("cmdEsc"));
    cmdEsc->setToolTip(QString::fromLatin1(VModellController::kEscToolTip));
    cmdOKModell = Named(new QPushButton(QStringLiteral("Models O.K."), this), QStringLiteral("cmdOKModell"));
    // A hidden widget takes no room in the row, so the Close button sits at the right edge until
    // this one is shown.
    cmdOKModell->setVisible(false);
    unten->addWidget(cmdModelHelp, 0, Qt::AlignBottom);
    unten->addWidget(fraWieWeiter, 1);
    unten->addWidget(cmdEsc, 0, Qt::AlignBottom);
    unten->addWidget(cmdOKModell, 0, Qt::AlignBottom);
    haupt->addLayout(unten);
}

// Grid row 0 holds the headings and help buttons, and rows 1 to kZeilen hold one set of controls
// each. Columns 0 to 3 are number, equation list, name and enthalpy mark; column 4 is used by the
// heading's help button alone. The grid row equals the array index, so the two must change
// together.
void frmVModell::BuildP0Zeilen() {
    auto* grid = new QGridLayout(fraP0);
    grid->setVerticalSpacing(2);
    lblP0Kopf =
        Named(new QLabel(QStringLiteral("Vapor pressure equation"), fraP0), QStringLiteral("lblP0Kopf"));
    // The escape stands for the Greek capital delta, which UTF-8 encodes in two bytes; reading the
    // literal as Latin-1 would show two wrong characters instead.
    lblHLVKopf = Named(new QLabel(QString::fromUtf8("\u0394(LV)H"), fraP0), QStringLiteral("lblHLVKopf"));
    lblHLVKopf->setToolTip(
        QStringLiteral(" green = database equation for enthalpy of vaporization available "));
    cmdp0Hilfe = HilfeKnopf(fraP0, QStringLiteral("cmdp0Hilfe"));
    cmdp0Hilfe->setToolTip(QStringLiteral(" Hilfe zu \"vapor pressure equations\" "));
    cmdHLVHilfe = HilfeKnopf(fraP0, QStringLiteral("cmdHLVHilfe"));
    grid->addWidget(lblP0Kopf, 0, 1);
    grid->addWidget(cmdp0Hilfe, 0, 2, Qt::AlignLeft);
    grid->addWidget(lblHLVKopf, 0, 3);
    grid->addWidget(cmdHLVHilfe, 0, 4);
    // Counting starts at 1 and includes kZeilen, so the arrays need kZeilen + 1 entries and entry
    // 0 is not set here. With i = 2 the controls are named nr_2, cmbP0_2, nam_2 and txtHLVFlag_2
    // and land in grid row 2.
    for (int i = 1; i <= kZeilen; ++i) {
        const auto n = static_cast<size_t>(i);
        nr[n] = Named(new QLabel(fraP0), QStringLiteral("nr_%1").arg(i));
        nr[n]->setCursor(Qt::PointingHandCursor);
        cmbP0[n] = Named(new QComboBox(fraP0), QStringLiteral("cmbP0_%1").arg(i));
        cmbP0[n]->setMinimumWidth(170);
        nam[n] = Named(new QLineEdit(fraP0), QStringLiteral("nam_%1").arg(i));
        nam[n]->setReadOnly(true);
        nam[n]->setCursor(Qt::PointingHandCursor);
        nam[n]->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
        nam[n]->setMinimumWidth(300);
        nam[n]->setToolTip(QStringLiteral(" Click => Database Editor "));
        txtHLVFlag[n] =
            Named(new QLabel(QString::fromUtf8("\u25CF"), fraP0), QStringLiteral("txtHLVFlag_%1").arg(i));
        // A label takes no focus by default; with this policy it can be reached by Tab or a click
        // and then receives key presses.
        txtHLVFlag[n]->setFocusPolicy(Qt::StrongFocus);
        txtHLVFlag[n]->setCursor(Qt::PointingHandCursor);
        txtHLVFlag[n]->setAlignment(Qt::AlignCenter);
        txtHLVFlag[n]->setToolTip(
            QStringLiteral(" Click => Database Editor/equ. for Enthalpy of Vaporization "));
        grid->addWidget(nr[n], i, 0);
        grid->addWidget(cmbP0[n], i, 1);
        grid->addWidget(nam[n], i, 2);
        grid->addWidget(txtHLVFlag[n], i, 3);
        // Labels and line edits have no clicked signal, so the window watches these three through
        // its event filter. The combo box is left out because it reports choices by its own
        // signals. The casts give the list a single element type, without which it could not be
        // deduced.
        for (QWidget* w : {static_cast<QWidget*>(nr[n]), static_cast<QWidget*>(nam[n]),
                           static_cast<QWidget*>(txtHLVFlag[n])})
            w->installEventFilter(this);
    }
    grid->setColumnStretch(2, 1);
}

// Returns a page without a parent; the caller must hand it to the tab widget, which then owns and
// deletes it.
QWidget* frmVModell::BuildSeiteGammaPhi() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    lblPartial =
        Named(new QLabel(QStringLiteral("(Partial Calculation)"), seite), QStringLiteral("lblPartial"));

    fraGEModell = Named(new QGroupBox(QStringLiteral("Model for activity coefficients"), seite),
                        QStringLiteral("fraGEModell"));
    auto* ge = new QHBoxLayout(fraGEModell);
    GEKombi = Named(new QComboBox(fraGEModell), QStringLiteral("GEKombi"));
    GEKombi->setMinimumWidth(200);
    GEParButton = Named(new QPushButton(QStringLiteral("GE parameters Input / View"), fraGEModell),
                        QStringLiteral("GEParButton"));
    GEParButton->setStyleSheet(QStringLiteral("background-color: #c0ffc0;"));
    GEParButton->setMinimumWidth(180);
    txtSignal_Raoult = Signal(fraGEModell, QStringLiteral("txtSignal_Raoult"));
    Picture2 = FitBild(fraGEModell, QStringLiteral("Picture2"));
    cmdGEHelp = HilfeKnopf(fraGEModell, QStringLiteral("cmdGEHelp"));
    ge->addWidget(GEKombi, 1);
    ge->addWidget(GEParButton);
    ge->addWidget(txtSignal_Raoult);
    ge->addWidget(Picture2);
    ge->addWidget(cmdGEHelp);

    fraDampfKorr =
        Named(new QGroupBox(QStringLiteral("Vapor phase correction"), seite), QStringLiteral("fraDampfKorr"));
    auto* dk = new QHBoxLayout(fraDampfKorr);
    DampfKombi = Named(new QComboBox(fraDampfKorr), QStringLiteral("DampfKombi"));
    DampfKombi->setMinimumWidth(200);
    kParButton = Named(new QPushButton(QStringLiteral("k(ij) parameters Input / View"), fraDampfKorr),
                       QStringLiteral("kParButton"));
    cmdHelpVCorr = HilfeKnopf(fraDampfKorr, QStringLiteral("cmdHelpVCorr"));
    dk->addWidget(DampfKombi, 1);
    dk->addWidget(kParButton);
    dk->addWidget(cmdHelpVCorr);

    // Created after the groups but placed above them: the add calls below set the position, while
    // the order of creation sets the default Tab order.
    cmdConceptHelpRaoult = HilfeKnopf(seite, QStringLiteral("cmdConceptHelpRaoult"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(lblPartial, 1);
    kopf->addWidget(cmdConceptHelpRaoult);
    v->addLayout(kopf);
    v->addWidget(fraGEModell);
    v->addWidget(fraDampfKorr);
    // Takes up the height left over when the other page is the taller one, so the groups stay at
    // the top.
    v->addStretch(1);
    return seite;
}

QWidget* frmVModell::BuildSeitePhiPhi() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    lblGlobal = Named(new QLabel(QStringLiteral("(Global Calculation)"), seite), QStringLiteral("lblGlobal"));

    fraCEOS =
        Named(new QGroupBox(QStringLiteral("Cubic Equation of State"), seite), QStringLiteral("fraCEOS"));
    auto* eos = new QHBoxLayout(fraCEOS);
    cmbCEOS = Named(new QComboBox(fraCEOS), QStringLiteral("cmbCEOS"));
    cmbCEOS->setMinimumWidth(200);
    cmdHelpEOS = HilfeKnopf(fraCEOS, QStringLiteral("cmdHelpEOS"));
    eos->addWidget(cmbCEOS, 1);
    eos->addWidget(cmdHelpEOS);

    fraMixRule = Named(new QGroupBox(QStringLiteral("Mixing rule"), seite), QStringLiteral("fraMixRule"));
    auto* mr = new QGridLayout(fraMixRule);
    optMixRule[0] = Named(new QRadioButton(QStringLiteral("v.d.Waals mixing rule"), fraMixRule),
                          QStringLiteral("optMixRule_0"));
    optMixRule[1] =
        Named(new QRadioButton(QStringLiteral("GE mixing rule"), fraMixRule), QStringLiteral("optMixRule_1"));
    cmbGEMixRule = Named(new QComboBox(fraMixRule), QStringLiteral("cmbGEMixRule"));
    Frame1 = Named(new QGroupBox(fraMixRule), QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral(" p limiting value"));
    auto* grenz = new QHBoxLayout(Frame1);
    optPGrenzfall[0] =
        Named(new QRadioButton(QStringLiteral("p => 0"), Frame1), QStringLiteral("optPGrenzfall_0"));
    optPGrenzfall[1] =
        Named(new QRadioButton(QStringLiteral("p => oo"), Frame1), QStringLiteral("optPGrenzfall_1"));
    grenz->addWidget(optPGrenzfall[0]);
    grenz->addWidget(optPGrenzfall[1]);
    // With auto-exclusion off, Qt no longer clears the partner of a checked button, and a click on
    // a checked one unchecks it. Both buttons of a pair can thus be off, and code that sets one
    // has to clear the other.
    for (QRadioButton* o : optPGrenzfall) o->setAutoExclusive(false);
    for (QRadioButton* o : optMixRule) o->setAutoExclusive(false);
    Line1 = Named(new QFrame(fraMixRule), QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    cmdEOS_GEPar = Named(new QPushButton(QStringLiteral("GE parameter\ninput/view/fitting"), fraMixRule),
                         QStringLiteral("cmdEOS_GEPar"));
    cmdEOS_GEPar->setMinimumWidth(180);
    txtSignal_phi = Signal(fraMixRule, QStringLiteral("txtSignal_phi"));
    Picture1 = FitBild(fraMixRule, QStringLiteral("Picture1"));
    cmdHelpMixRule = HilfeKnopf(fraMixRule, QStringLiteral("cmdHelpMixRule"));
    mr->addWidget(optMixRule[0], 0, 0);
    mr->addWidget(optMixRule[1], 1, 0);
    mr->addWidget(cmbGEMixRule, 1, 1);
    // Its row keeps the list's height while the list is hidden: choosing the GE rule moves nothing.
    QSizePolicy halten = cmbGEMixRule->sizePolicy();
    halten.setRetainSizeWhenHidden(true);
    // sizePolicy() returns a copy, so the changed flag has no effect until it is set back.
    cmbGEMixRule->setSizePolicy(halten);
    mr->addWidget(Line1, 2, 0, 1, 2);
    mr->addWidget(Frame1, 3, 1);
    auto* par = new QHBoxLayout;
    par->addWidget(cmdEOS_GEPar);
    par->addWidget(txtSignal_phi);
    par->addWidget(Picture1);
    par->addStretch(1);
    par->addWidget(cmdHelpMixRule);
    mr->addLayout(par, 4, 0, 1, 2);
    mr->setColumnStretch(1, 1);

    cmdConceptHelpPhi = HilfeKnopf(seite, QStringLiteral("cmdConceptHelpPhi"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(lblGlobal, 1);
    kopf->addWidget(cmdConceptHelpPhi);
    v->addLayout(kopf);
    v->addWidget(fraCEOS);
    v->addWidget(fraMixRule);
    v->addStretch(1);
    return seite;
}

}  // namespace mixtherm
