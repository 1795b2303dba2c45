/*
 * Builds the options window and keeps its controls in step with ctl_.anzeige, the state held by
 * the controller ctl_. Construction creates and connects the controls, runs the controller's
 * Form_Load and then copies the state onto the screen. A user's action either goes to a handler of
 * the controller, after which Anzeigen refreshes the window from anzeige, or is written straight
 * into a field of anzeige. O.K. calls cmdOK_Click before it closes, while Cancel and Esc only
 * close; these three ways all end in closeEvent, which reports the window's position to the
 * controller.
 */
#include "ui/shell/frmOptions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"

namespace mixtherm {

namespace {

QGroupBox* Rahmen(QWidget* parent, const char* titel, const char* name) {
    return Named(new QGroupBox(QString::fromUtf8(titel), parent), QString::fromLatin1(name));
}

// A control array of option buttons name_0, name_1 ... in one button group numbered by index.
template <size_t N>
QButtonGroup* OptionenReihe(QWidget* parent, QBoxLayout* layout, const char* name,
                            std::array<QRadioButton*, N>& arr, std::initializer_list<const char*> captions) {
    // The id of a button in the group is its index in arr, so the number that idClicked reports
    // can go to a handler as it is, and Anzeigen finds a button by the stored choice. The captions
    // "K" and "°C", for instance, give OptTOut_0 with id 0 and OptTOut_1 with id 1. The list must
    // not be longer than N, because i simply runs on with it.
    auto* grp = new QButtonGroup(parent);
    int i = 0;
    for (const char* c : captions) {
        arr[static_cast<size_t>(i)] =
            Named(new QRadioButton(QString::fromUtf8(c), parent), QStringLiteral("%1_%2").arg(name).arg(i));
        grp->addButton(arr[static_cast<size_t>(i)], i);
        layout->addWidget(arr[static_cast<size_t>(i)]);
        ++i;
    }
    return grp;
}

QPushButton* Hilfe(QWidget* parent, const char* caption, const char* name) {
    auto* b = Named(new QPushButton(QString::fromUtf8(caption), parent), QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise: with the focus, this one
    // would take over the Enter key from O.K.
    b->setAutoDefault(false);
    return b;
}

QComboBox* TrennerListe(QWidget* parent, const char* name) {
    auto* c = Named(new QComboBox(parent), QString::fromLatin1(name));
    // The entries keep the order of kTrennerNamen, so an index reported by the box or stored in
    // anzeige is an index into that table.
    for (const char* t : kTrennerNamen) c->addItem(QString::fromLatin1(t));
    return c;
}

}  // namespace

// The order of the calls matters: Verbinde needs the controls that Build creates, Anzeigen and the
// placing both read anzeige after Form_Load has run, and InhaltRollbar needs befehle_, which Build
// sets as its last step.
frmOptions::frmOptions(ProgramState& s, QWidget* parent)
    // No fixed-size frame: on a small screen the window is made smaller and scrolls its content.
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s), ctl_(s) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("  Options"));
    // Closing deletes the dialog. If a FensterEntlader watches the window, it switches this
    // attribute off and does the deletion itself.
    setAttribute(Qt::WA_DeleteOnClose);
    Build();
    Verbinde();
    ctl_.Form_Load();
    Anzeigen();
    AnGemerkteLage(this, QPoint(TwipsToPixels(ctl_.anzeige.left), TwipsToPixels(ctl_.anzeige.top)));
    // On a small screen the window scrolls its options rather than running past the edge; the commands
    // stay below them, in view.
    InhaltRollbar(this, befehle_);
}

// Shared by both UNIFAC families. The label and the option captions start out empty; Anzeigen
// fills them in and shows or hides each one from the family's part of anzeige. The label and the
// group are returned through the reference parameters, the buttons through the array.
QGroupBox* frmOptions::DateiRahmen(const char* titel, const char* rahmen, const char* label, const char* name,
                                   std::array<QRadioButton*, OptionenAnzeige::kDateiOptionen>& optionen,
                                   QLabel*& lbl, QButtonGroup*& grp) {
    QGroupBox* f = Rahmen(this, titel, rahmen);
    auto* v = new QVBoxLayout(f);
    lbl = Named(new QLabel(f), QString::fromLatin1(label));
    v->addWidget(lbl);
    // There must be one empty string per element of the array: Anzeigen goes through all
    // kDateiOptionen buttons without a null check, and an element without a caption here would
    // stay null.
    grp = OptionenReihe(f, v, name, optionen, {"", "", "", "", "", "", "", ""});
    return f;
}

void frmOptions::Build() {
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;

    QGroupBox* fTOut = Rahmen(this, "output unit (diagram, calculation)", "fraTOut");
    auto* hT = new QHBoxLayout(fTOut);
    hT->addWidget(new QLabel(QStringLiteral("for the temperature "), fTOut));
    grpTOut_ = OptionenReihe(fTOut, hT, "OptTOut", OptTOut, {"K", "°C"});
    hT->addStretch(1);
    links->addWidget(fTOut);

    QGroupBox* fFu = Rahmen(this, "output units", "fraFuUnit");
    auto* vFu = new QVBoxLayout(fFu);
    vFu->addWidget(new QLabel(QStringLiteral("for calculated thermodynamic functions "), fFu));
    grpFu_ = OptionenReihe(fFu, vFu, "optFuUnit", optFuUnit,
                           {"SI unit (kJ/kmol or kJ/(kmol K)) ", "SI unit/R", "SI unit/(R T)"});
    links->addWidget(fFu);

    // The bracket opened in this title is closed by the label below it: the two read as one
    // sentence and have to be changed together.
    QGroupBox* fKonz = Rahmen(this, "concentration unit (diagram axis", "fraConcUnit");
    auto* vK = new QVBoxLayout(fKonz);
    vK->addWidget(new QLabel(QStringLiteral("mixing gaps, McCabe-Thiele dist.)"), fKonz));
    auto* hK = new QHBoxLayout;
    grpConc_ = OptionenReihe(fKonz, hK, "optConcUnit", optConcUnit, {"mole fraction x", "mass fraction"});
    Label2 = Named(new QLabel(QString::fromUtf8("ξ"), fKonz), QStringLiteral("Label2"));
    Fett(Label2, true);
    hK->addWidget(Label2);
    hK->addStretch(1);
    vK->addLayout(hK);
    links->addWidget(fKonz);

    QGroupBox* fSep = Rahmen(this, "delimiter character for CSV file", "fraSep");
    auto* hS = new QHBoxLayout(fSep);
    cmbSep = TrennerListe(fSep, "cmbSep");
    cmbSep->setToolTip(QStringLiteral(" semicolon recommended "));
    cmdHelpSep = Hilfe(fSep, "Hilfe", "cmdHelpSep");
    hS->addWidget(cmbSep, 1);
    hS->addWidget(cmdHelpSep);
    links->addWidget(fSep);

    QGroupBox* fSepXY = Rahmen(this, "delimiter character for  *.XY text file", "fraSepXY");
    auto* hX = new QHBoxLayout(fSepXY);
    cmbSepXY = TrennerListe(fSepXY, "cmbSepXY");
    cmdHelpSepXY = Hilfe(fSepXY, "Hilfe", "cmdHelpSepXY");
    hX->addWidget(cmbSepXY, 1);
    hX->addWidget(cmdHelpSepXY);
    links->addWidget(fSepXY);

    QGroupBox* fPfad = Rahmen(this, "Project: file name with/without path?", "fraOhnePfad");
    auto* vP = new QVBoxLayout(fPfad);
    grpOhnePfad_ = OptionenReihe(fPfad, vP, "optOhnePfad", optOhnePfad, {"with path", "without path"});
    links->addWidget(fPfad);

    QGroupBox* fTcr = Rahmen(this, "switch off the calculation stop", "fraTcrStop");
    auto* vTcr = new QVBoxLayout(fTcr);
    chkTcrStopOff = Named(
        new QCheckBox(
            QStringLiteral("flash calculation (Raoult model) for T > Tcr(i) is temporarily allowed"), fTcr),
        QStringLiteral("chkTcrStopOff"));
    Label4 = Named(new QLabel(QStringLiteral("This option is reset when new substances are loaded"), fTcr),
                   QStringLiteral("Label4"));
    vTcr->addWidget(chkTcrStopOff);
    vTcr->addWidget(Label4);
    links->addWidget(fTcr);
    links->addStretch(1);

    rechts->addWidget(DateiRahmen("manual selection of the Mod-UNIFAC file", "fraMUFile", "Label3",
                                  "optMUFile", optMUFile, Label3, grpMU_));
    rechts->addWidget(DateiRahmen("manual selection of the O-UNIFAC file", "fraOUFile", "Label9", "optOUFile",
                                  optOUFile, Label9, grpOU_));

    // This title, too, runs on into the label that follows.
    QGroupBox* fKurven = Rahmen(this, " Diagram behavior when calling via", "fraKurvenMischen");
    auto* vKu = new QVBoxLayout(fKurven);
    vKu->addWidget(new QLabel(QStringLiteral(" the \"Diagrams (binary)\" menu item"), fKurven));
    grpKurven_ = OptionenReihe(fKurven, vKu, "optKurvenMischen", optKurvenMischen,
                               {"always delete an existing diagramm before drawing the new one (= default)",
                                "add any new curves if the units of the diagram axes fit"});
    cmdHelpKurvenMischen = Hilfe(fKurven, "Hilfe", "cmdHelpKurvenMischen");
    vKu->addWidget(cmdHelpKurvenMischen, 0, Qt::AlignRight);
    rechts->addWidget(fKurven);

    QGroupBox* fSlider = Rahmen(this, "2D Graph: Curve resolution", "fraSlider");
    auto* gS = new QGridLayout(fSlider);
    Label1 = Named(new QLabel(QStringLiteral("Points per curve"), fSlider), QStringLiteral("Label1"));
    Label54 = Named(new QLabel(fSlider), QStringLiteral("Label54"));
    Fett(Label54, true);
    Slider1_Punktdichte = Named(new QSlider(Qt::Horizontal, fSlider), QStringLiteral("Slider1_Punktdichte"));
    // The range is set before any value arrives, since a QSlider forces its value into the range
    // it has at that moment. The small step belongs to the arrow keys, the page step to the page
    // keys and to clicks beside the handle.
    Slider1_Punktdichte->setRange(OptionenAnzeige::kSliderMin, OptionenAnzeige::kSliderMax);
    Slider1_Punktdichte->setSingleStep(OptionenAnzeige::kSliderKlein);
    Slider1_Punktdichte->setPageStep(OptionenAnzeige::kSliderGross);
    Slider1_Punktdichte->setTickInterval(OptionenAnzeige::kSliderTicks);
    Slider1_Punktdichte->setTickPosition(QSlider::TicksBelow);
    lblSlideMin = Named(new QLabel(QString::number(OptionenAnzeige::kSliderMin), fSlider),
                        QStringLiteral("lblSlideMin"));
    lblSlideMax = Named(new QLabel(QString::number(OptionenAnzeige::kSliderMax), fSlider),
                        QStringLiteral("lblSlideMax"));
    gS->addWidget(Label1, 0, 0);
    gS->addWidget(Label54, 0, 1, Qt::AlignCenter);
    gS->addWidget(Slider1_Punktdichte, 1, 0, 1, 3);
    gS->addWidget(lblSlideMin, 2, 0, Qt::AlignLeft);
    gS->addWidget(lblSlideMax, 2, 2, Qt::AlignRight);
    rechts->addWidget(fSlider);

    fraPunktSortierung = Rahmen(this, "sorting of the diagram points ", "fraPunktSortierung");
    auto* hSo = new QHBoxLayout(fraPunktSortierung);
    chkPunktSortierung_y =
        Named(new QCheckBox(QStringLiteral("change from x-sorting to y-sorting of the diagram points"),
                            fraPunktSortierung),
              QStringLiteral("chkPunktSortierung_y"));
    cmdSortHelp = Hilfe(fraPunktSortierung, "Hilfe examples", "cmdSortHelp");
    hSo->addWidget(chkPunktSortierung_y, 1);
    hSo->addWidget(cmdSortHelp);
    rechts->addWidget(fraPunktSortierung);

    fra3DGraph = Rahmen(this, "3D Graph ", "fra3DGraph");
    auto* h3 = new QHBoxLayout(fra3DGraph);
    chk3DKonnoden = Named(new QCheckBox(QStringLiteral("Draw tie line if mixing gap occurs"), fra3DGraph),
                          QStringLiteral("chk3DKonnoden"));
    h3->addWidget(chk3DKonnoden);
    // An explicitly hidden child stays hidden when its window is shown, and takes no room in the
    // column. Anzeigen sets the check box inside but leaves the frame's visibility alone, unlike
    // that of fraPunktSortierung.
    fra3DGraph->setVisible(false);
    rechts->addWidget(fra3DGraph);
    rechts->addStretch(1);

    cmdOK = Named(new QPushButton(QStringLiteral("O.K."), this), QStringLiteral("cmdOK"));
    // Enter triggers O.K. from anywhere the focused control does not use the key itself; Cancel
    // gives up auto-default below so that this holds while it has the focus.
    cmdOK->setDefault(true);
    cmdClose = Named(new QPushButton(QStringLiteral("Cancel <Esc>"), this), QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    lblHelp = Named(new QLabel(QStringLiteral("<F1> = Hilfe"), this), QStringLiteral("lblHelp"));
    lblHelp->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click is caught in eventFilter, which triggers the
    // action kept in f1_.
    lblHelp->installEventFilter(this);
    f1_ = HilfeTaste(this, [this] { ctl_.Hilfe(kHilfeThema); });
    // Sizes are given in twips, 1/1440 inch each: at 96 dpi 1500 twips are 100 pixels.
    for (QPushButton* b : {cmdOK, cmdClose}) b->setMinimumWidth(TwipsToPixels(1500));

    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links, 1);
    spalten->addLayout(rechts, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdClose);
    knoepfe->addStretch(1);
    knoepfe->addWidget(lblHelp);
    // Only this layout is given the window. The columns and the button row were created without a
    // parent and become its property through addLayout.
    auto* top = new QVBoxLayout(this);
    top->addLayout(spalten);
    top->addLayout(knoepfe);
    // Kept so that the constructor can name the row that must stay outside the scrolled part.
    befehle_ = knoepfe;
}

void frmOptions::Verbinde() {
    // Wraps a controller method for use as a slot: it passes the index or value on and then
    // refreshes the whole window, because a handler may change more of anzeige than the control
    // that was used. Choosing the third file option, for example, calls optMUFile_Click(2) and
    // then Anzeigen.
    auto nachher = [this](auto handler) {
        return [this, handler](int i) {
            (ctl_.*handler)(i);
            Anzeigen();
        };
    };
    connect(grpTOut_, &QButtonGroup::idClicked, this, nachher(&OptionenDialog::OptTOut_Click));
    connect(grpOhnePfad_, &QButtonGroup::idClicked, this, nachher(&OptionenDialog::optOhnePfad_Click));
    connect(grpKurven_, &QButtonGroup::idClicked, this, nachher(&OptionenDialog::optKurvenMischen_Click));
    connect(grpMU_, &QButtonGroup::idClicked, this, nachher(&OptionenDialog::optMUFile_Click));
    connect(grpOU_, &QButtonGroup::idClicked, this, nachher(&OptionenDialog::optOUFile_Click));
    connect(cmbSep, &QComboBox::activated, this, nachher(&OptionenDialog::cmbSep_Click));
    connect(cmbSepXY, &QComboBox::activated, this, nachher(&OptionenDialog::cmbSepXY_Click));
    // Unlike idClicked and activated, valueChanged is also emitted when code sets the value.
    // Anzeigen therefore has to block the slider, or its own setting would come back as a user's
    // change.
    connect(Slider1_Punktdichte, &QSlider::valueChanged, this,
            nachher(&OptionenDialog::Slider1_Punktdichte_Change));
    // Controls without handlers of their own are only read at O.K.
    connect(grpFu_, &QButtonGroup::idClicked, this, [this](int i) { ctl_.anzeige.optFuUnit = i; });
    connect(grpConc_, &QButtonGroup::idClicked, this, [this](int i) { ctl_.anzeige.optConcUnit = i; });
    // The check boxes write straight into anzeige and need no refresh. Since toggled also reports
    // changes made by code, Anzeigen blocks these boxes as well.
    connect(chkTcrStopOff, &QCheckBox::toggled, this, [this](bool on) { ctl_.anzeige.chkTcrStopOff = on; });
    connect(chkPunktSortierung_y, &QCheckBox::toggled, this,
            [this](bool on) { ctl_.anzeige.chkPunktSortierung_y = on; });
    connect(chk3DKonnoden, &QCheckBox::toggled, this, [this](bool on) { ctl_.anzeige.chk3DKonnoden = on; });

    connect(cmdHelpSep, &QPushButton::clicked, this, [this] { ctl_.cmdHelpSep_Click(); });
    connect(cmdHelpSepXY, &QPushButton::clicked, this, [this] { ctl_.cmdHelpSepXY_Click(); });
    connect(cmdSortHelp, &QPushButton::clicked, this, [this] { ctl_.cmdSortHelp_Click(); });
    connect(cmdHelpKurvenMischen, &QPushButton::clicked, this, [this] { ctl_.cmdHelpKurvenMischen_Click(); });
    // cmdOK_Click has to come first: close() runs closeEvent, and with it Form_QueryUnload, before
    // it returns.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        ctl_.cmdOK_Click();
        // The options are in force: the close that follows gives nothing back.
        StandAnnehmen(s_, this);
        close();
    });
    // Cancel skips cmdOK_Click, so what was entered stays in anzeige and is not handed over. The
    // close box takes the same route through closeEvent.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Copies in one direction only, from anzeige to the controls, and can be repeated at will. It
// relies on Build having created every control.
void frmOptions::Anzeigen() {
    const OptionenAnzeige& a = ctl_.anzeige;
    for (QButtonGroup* g : {grpTOut_, grpFu_, grpConc_, grpOhnePfad_, grpMU_, grpOU_, grpKurven_}) {
        const QSignalBlocker block(g);
        // An exclusive group refuses to uncheck its checked button. Lifting the rule for a moment
        // lets all of them go out, so that a group without a stored choice really shows none.
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons()) b->setChecked(false);
        g->setExclusive(true);
    }
    // button() returns null for an id the group does not have. An index such as -1 therefore
    // leaves the whole group unchecked.
    auto waehle = [](QButtonGroup* g, int i) {
        if (QAbstractButton* b = g->button(i)) b->setChecked(true);
    };
    waehle(grpTOut_, a.OptTOut);
    waehle(grpFu_, a.optFuUnit);
    waehle(grpConc_, a.optConcUnit);
    waehle(grpOhnePfad_, a.optOhnePfad);
    waehle(grpKurven_, a.optKurvenMischen);
    waehle(grpMU_, a.optMUFile.gewaehlt);
    waehle(grpOU_, a.optOUFile.gewaehlt);
    for (size_t i = 0; i < 2; ++i) {
        Fett(OptTOut[i], a.OptTOutFett[i]);
        Fett(optOhnePfad[i], a.optOhnePfadFett[i]);
    }
    // The button face colour stands for "no highlight": an empty style sheet gives the option back
    // its normal look instead of painting it in a fixed colour.
    if (a.optKurvenMischen1Farbe == kColorButtonFace) {
        optKurvenMischen[1]->setStyleSheet(QString());
    } else {
        const int32_t c = a.optKurvenMischen1Farbe;
        optKurvenMischen[1]->setStyleSheet(
            QStringLiteral("background-color: %1;").arg(FarbeAusBGR(c).name()));
    }
    // Both families have the same number of options, so one loop serves the two arrays.
    for (size_t k = 0; k < OptionenAnzeige::kDateiOptionen; ++k) {
        optMUFile[k]->setText(ToQ(a.optMUFile.caption[k]));
        optMUFile[k]->setVisible(a.optMUFile.sichtbar[k]);
        optOUFile[k]->setText(ToQ(a.optOUFile.caption[k]));
        optOUFile[k]->setVisible(a.optOUFile.sichtbar[k]);
    }
    Label3->setText(ToQ(a.optMUFile.labelCaption));
    Label3->setVisible(a.optMUFile.labelSichtbar);
    Label9->setText(ToQ(a.optOUFile.labelCaption));
    Label9->setVisible(a.optOUFile.labelSichtbar);
    {
        // The blockers last to the end of this inner block. A slider value outside the range is
        // shown at the nearest limit, and as the signal is blocked, that correction does not reach
        // anzeige.
        const QSignalBlocker b1(cmbSep), b2(cmbSepXY), b3(Slider1_Punktdichte);
        cmbSep->setCurrentIndex(a.cmbSep);
        cmbSepXY->setCurrentIndex(a.cmbSepXY);
        Slider1_Punktdichte->setValue(a.Slider1_Punktdichte);
    }
    Label54->setText(ToQ(a.Label54));
    for (auto [box, on] :
         {std::pair{chkTcrStopOff, a.chkTcrStopOff}, std::pair{chkPunktSortierung_y, a.chkPunktSortierung_y},
          std::pair{chk3DKonnoden, a.chk3DKonnoden}}) {
        // Blocks one box at a time; the blocker is released at the end of each pass.
        const QSignalBlocker b(box);
        box->setChecked(on);
    }
    fraPunktSortierung->setVisible(a.fraPunktSortierungSichtbar);
}

bool frmOptions::eventFilter(QObject* o, QEvent* e) {
    if (o == lblHelp && e->type() == QEvent::MouseButtonRelease) {
        // The label is only a reminder of the key: a click does what F1 does.
        f1_->trigger();
        // The release is used up here and does not reach the label; other events take the normal
        // path below.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmOptions::keyPressEvent(QKeyEvent* e) {
    // QDialog answers Esc with reject(), which does not call this class's closeEvent, so the
    // position would go unreported. Clicking Cancel in code leads through close() instead.
    if (e->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Runs after O.K. as well as after Cancel and does not refuse the close. The position goes back in
// twips, the unit in which the constructor reads it.
void frmOptions::closeEvent(QCloseEvent* e) {
    ctl_.Form_QueryUnload(PixelsToTwips(GemerkteLage(this).x()), PixelsToTwips(GemerkteLage(this).y()));
    e->accept();
}

}  // namespace mixtherm
