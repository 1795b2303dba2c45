/*
 * Shows the state of a FittingController in widgets and passes the user's actions back to it. Run
 * carries each action: Uebernehmen copies the typed texts into the controller, the handler works
 * on them, and Anzeigen writes the controller's whole state back. Typing in a row takes a shorter
 * path that refreshes only the result. During a fit, LaufAbbrechen keeps a modal dialog alive and
 * reports a cancel, and LaufBeendet removes it. Two flags guard the end: entladen_ stops further
 * showing after an unload request, geschlossen_ marks a window whose close event has run.
 */
#include "ui/expdata/frmFitting.h"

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
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Zustandswache.h"
#include "platform/BoxAblehnung.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

constexpr const char* kFixedTip = " \"fixed\": parameter value = start value ";

template <size_t N>
void Waehle(QButtonGroup* g, const std::array<QRadioButton*, N>& opts, int index) {
    // No option selected needs the group's exclusivity lifted for a moment.
    g->setExclusive(false);
    // An index outside 0 to N-1, such as -1, matches no button and leaves them all off. setChecked
    // raises no idClicked, so showing a choice does not run its handler.
    for (size_t i = 0; i < N; ++i) opts[i]->setChecked(static_cast<int>(i) == index);
    g->setExclusive(true);
}

// A control array of option buttons `name`_0, _1, ... in `box`, one exclusive group, ids = indices;
// captions set later by the controller stay empty here.
template <size_t N>
QButtonGroup* Optionen(QGroupBox* box, QBoxLayout* layout, std::array<QRadioButton*, N>& opts,
                       const char* name, std::initializer_list<const char*> captions) {
    auto* g = new QButtonGroup(box);
    auto text = captions.begin();
    for (size_t i = 0; i < N; ++i) {
        opts[i] = Named(new QRadioButton(box), QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        // With fewer captions than buttons, the rest stay blank until Anzeigen sets their texts.
        if (text != captions.end()) opts[i]->setText(QString::fromLatin1(*text++));
        // The id is what idClicked delivers, so the controller's handlers receive the index within
        // the array.
        g->addButton(opts[i], static_cast<int>(i));
        layout->addWidget(opts[i]);
    }
    return g;
}

}  // namespace

// The controller comes first, because Connect reaches it and later handlers use it unchecked.
// Build must precede Connect, which needs the widgets and button groups. Nothing is shown yet; the
// first state appears with Form_Load.
frmFitting::frmFitting(ProgramState& s, KonsistenzDiagramm& diagramm, QWidget* parent)
    : QWidget(parent), s_(s) {
    c_ = std::make_unique<FittingController>(s, diagramm, static_cast<FittingView*>(this));
    setObjectName(QStringLiteral("frmFitting"));
    Build();
    Connect();
    // Left without its take, the window's record gives back the model settings it changed: the Models
    // window, which showed them, shows the settings in force again. Open, it shows the settings in force
    // whichever window changed them.
    hoerer_ = s_.wache().Anmelden([this](const std::vector<Zustandsfeld>& felder) {
        // rfind with start position 0 tests for a prefix: "model.x" counts, "x.model." does not.
        // One such field among those reported is enough.
        const bool modell = std::any_of(felder.begin(), felder.end(),
                                        [](Zustandsfeld f) { return Feldname(f).rfind("model.", 0) == 0; });
        if (!modell) return;
        if (geschlossen_) {
            s_.ui.shell->ModellGeaendert();
        } else if (!entladen_ && isVisible()) {
            // The typed texts are saved into the controller first; Anzeigen would otherwise write
            // its older ones over them.
            Uebernehmen();
            c_->ModellFolgen();
            Anzeigen();
        }
    });
}

// The registered callback holds a bare pointer to this window, so it must be withdrawn before the
// window is gone.
frmFitting::~frmFitting() {
    s_.wache().Abmelden(hoerer_);
}

// Builds the layout from top to bottom. Most captions, the visibility of rows and the enabled
// states are left to Anzeigen, so a text missing here is not an omission. `knoepfe` is handed to
// InhaltRollbar at the end and must by then hold all four command buttons.
void frmFitting::Build() {
    auto* haupt = new QVBoxLayout(this);

    Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    Label3 = Fett(Named(new QLabel(Frame2), QStringLiteral("Label3")));
    Label4 = Named(new QLabel(Frame2), QStringLiteral("Label4"));
    f2->addWidget(Label3);
    f2->addWidget(Label4);
    Frame3 = Named(new QGroupBox(Frame2), QStringLiteral("Frame3"));
    grpPGrenzfall_ =
        Optionen(Frame3, new QHBoxLayout(Frame3), optPGrenzfall, "optPGrenzfall", {"p => 0", "p => oo"});
    f2->addWidget(Frame3);
    haupt->addWidget(Frame2);

    auto* optionen = new QHBoxLayout;
    Frame1 = Named(new QGroupBox(QStringLiteral("Fitting model"), this), QStringLiteral("Frame1"));
    grpModell_ = Optionen(Frame1, new QVBoxLayout(Frame1), OptFitModel, "OptFitModel", {});
    optionen->addWidget(Frame1);

    fraFitArt = Named(new QGroupBox(QStringLiteral("Fitting ..."), this), QStringLiteral("fraFitArt"));
    grpFitArt_ = Optionen(fraFitArt, new QVBoxLayout(fraFitArt), optFitArt, "optFitArt", {});
    optionen->addWidget(fraFitArt);

    fraSimple = Named(new QGroupBox(QStringLiteral("Parameter   "), this), QStringLiteral("fraSimple"));
    auto* fs = new QVBoxLayout(fraSimple);
    Label1 = Named(new QLabel(QStringLiteral("T dependence?"), fraSimple), QStringLiteral("Label1"));
    fs->addWidget(Label1);
    grpSimple_ = Optionen(fraSimple, fs, optSimple, "optSimple", {"yes", "no"});
    optionen->addWidget(fraSimple);
    haupt->addLayout(optionen);

    auto* dampf = new QHBoxLayout;
    Label2 = Named(new QLabel(QStringLiteral("Vapor phase correction"), this), QStringLiteral("Label2"));
    DampfKombi = Named(new QComboBox(this), QStringLiteral("DampfKombi"));
    dampf->addWidget(Label2);
    dampf->addWidget(DampfKombi, 1);
    haupt->addLayout(dampf);

    text5 = Named(new QLabel(this), QStringLiteral("text5"));
    haupt->addWidget(text5);
    haupt->addWidget(BuildRows());

    auto* einheit = new QHBoxLayout;
    lblPar1 = Named(new QLabel(QStringLiteral("Parameter unit:"), this), QStringLiteral("lblPar1"));
    lblUnit = Fett(Named(new QLabel(this), QStringLiteral("lblUnit")));
    einheit->addWidget(lblPar1);
    einheit->addWidget(lblUnit);
    einheit->addStretch(1);
    haupt->addLayout(einheit);
    lblResult1 = Fett(Named(new QLabel(this), QStringLiteral("lblResult1")));
    lblResult1->setWordWrap(true);
    haupt->addWidget(lblResult1);

    auto* knoepfe = new QHBoxLayout;
    cmdHelp = Named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("cmdHelp"));
    cmdStart = Named(new QPushButton(QStringLiteral("Start Fitting"), this), QStringLiteral("cmdStart"));
    cmdStart->setDefault(true);
    cmdWeiter = Named(new QPushButton(QStringLiteral("Continue >"), this), QStringLiteral("cmdWeiter"));
    cmdEsc = Named(new QPushButton(QStringLiteral("Cancel <Esc)"), this), QStringLiteral("cmdEsc"));
    for (QPushButton* b : {cmdHelp, cmdStart, cmdWeiter, cmdEsc}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);
    haupt->addStretch(1);
    // On a small screen the settings scroll; the commands stay in view.
    InhaltRollbar(this, knoepfe);
}

// Maps one running number to two arrays: first the parFit boxes, then the txtLim boxes. With the
// 12 parFit boxes of BuildRows, number 11 is parFit[11], 12 is txtLim[0] and 35 is txtLim[23].
// Negative numbers and those past the end give null. ZeileGetippt receives its numbers in the same
// order, so both must change together.
QLineEdit* frmFitting::Box(int nr) const {
    if (nr >= 0 && nr < static_cast<int>(parFit.size())) return parFit[static_cast<size_t>(nr)];
    const int lim = nr - static_cast<int>(parFit.size());
    return lim >= 0 && lim < static_cast<int>(txtLim.size()) ? txtLim[static_cast<size_t>(lim)] : nullptr;
}

bool frmFitting::BoxenNehmen(std::vector<GetippteBox>& boxen) {
    // Every box is taken at once: a refused one leaves the others as they were taken last.
    std::vector<ZahlZiel> ziele;
    for (GetippteBox& b : boxen) {
        QLineEdit* box = Box(b.nr);
        // An unknown number fails the whole request before any box is read.
        if (!box) return false;
        // Points at the caller's own entry, so the value taken lands in `boxen` without a copy
        // back.
        ziele.push_back({box, &b.wert});
    }
    return ZahlenNehmen(ziele, *s_.ui.msg);
}

// The reason is reported at the box it concerns when the number names one, otherwise as a plain
// error message, so it is never lost.
void frmFitting::BoxAblehnen(int nr, const std::string& grund) {
    if (QLineEdit* box = Box(nr))
        LehneBoxAb(box, grund, *s_.ui.msg);
    else
        s_.ui.msg->Error(grund);
}

// Lays out four groups of three parameters under a heading row. Parameter k = 3 * gruppe + c owns
// lblT[k + 4], parFit[k], the limits txtLim[2k] and txtLim[2k + 1], and chkPar[k]. Example: group
// 2, c = 1 gives k = 7, with lblT[11], txtLim[14] and txtLim[15], in grid row 11. The controller
// uses the same indices in its own arrays, so a new order here would show values in the wrong
// rows.
QWidget* frmFitting::BuildRows() {
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 16; ++i)
        lblT[static_cast<size_t>(i)] = Named(new QLabel(box), QStringLiteral("lblT_%1").arg(i));
    // Labels 0 to 3 head the grid columns 2 to 5; labels 4 to 15 name the twelve rows.
    for (int i = 0; i < 4; ++i) g->addWidget(lblT[static_cast<size_t>(i)], 0, i + 2);
    lblT[3]->setToolTip(QString::fromLatin1(kFixedTip));
    int zeile = 1;
    for (int gruppe = 0; gruppe < 4; ++gruppe) {
        // The object names run from ra3 to ra6 while the array index runs from 0 to 3.
        ra[static_cast<size_t>(gruppe)] =
            Fett(Named(new QLabel(box), QStringLiteral("ra%1").arg(gruppe + 3)));
        // Each group takes four grid rows, its title and three parameters, so the titles stand in
        // rows 1, 5, 9 and 13.
        g->addWidget(ra[static_cast<size_t>(gruppe)], zeile++, 0, 1, 2);
        for (int c = 0; c < 3; ++c, ++zeile) {
            const int k = 3 * gruppe + c;
            const auto u = static_cast<size_t>(k);
            g->addWidget(lblT[u + 4], zeile, 1);
            parFit[u] = Named(new QLineEdit(box), QStringLiteral("parFit_%1").arg(k));
            txtLim[2 * u] = Named(new QLineEdit(box), QStringLiteral("txtLim_%1").arg(2 * k));
            txtLim[2 * u + 1] = Named(new QLineEdit(box), QStringLiteral("txtLim_%1").arg(2 * k + 1));
            chkPar[u] = Named(new QCheckBox(box), QStringLiteral("chkPar_%1").arg(k));
            chkPar[u]->setToolTip(QString::fromLatin1(kFixedTip));
            g->addWidget(parFit[u], zeile, 2);
            g->addWidget(txtLim[2 * u], zeile, 3);
            g->addWidget(txtLim[2 * u + 1], zeile, 4);
            g->addWidget(chkPar[u], zeile, 5, Qt::AlignCenter);
        }
    }
    return box;
}

// The signals chosen here come from user actions and are not raised by setChecked, setCurrentIndex
// or setText. Anzeigen can therefore rewrite the widgets without starting a handler again. A
// switch to toggled, currentIndexChanged or textChanged would lose that.
void frmFitting::Connect() {
    connect(grpModell_, &QButtonGroup::idClicked, this,
            [this](int i) { Run([&] { c_->OptFitModel_Click(i); }); });
    connect(grpSimple_, &QButtonGroup::idClicked, this,
            [this](int i) { Run([&] { c_->optSimple_Click(i); }); });
    connect(grpFitArt_, &QButtonGroup::idClicked, this,
            [this](int i) { Run([&] { c_->optFitArt_Click(i); }); });
    connect(grpPGrenzfall_, &QButtonGroup::idClicked, this,
            [this](int i) { Run([&] { c_->optPGrenzfall_Click(i); }); });
    connect(DampfKombi, &QComboBox::activated, this,
            [this](int i) { Run([&] { c_->DampfKombi_Click(i); }); });
    for (int k = 0; k < 12; ++k)
        connect(chkPar[static_cast<size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { Run([&] { c_->chkPar_Click(k, on); }); });
    // The boxes are checked when a run starts (BoxenNehmen), not while the user types; each is named
    // by its row and column.
    for (QLineEdit* e : txtLim) {
        // Sends the limit boxes' focus events through eventFilter, which selects their content.
        e->installEventFilter(this);
        ZahlBoxErklaeren(e, FittingController::Erklaerung());
    }
    for (QLineEdit* e : parFit) ZahlBoxErklaeren(e, FittingController::Erklaerung());
    // A row typed after a run takes the fit shown: it was computed from the rows as they were.
    for (size_t k = 0; k < parFit.size(); ++k)
        connect(parFit[k], &QLineEdit::textEdited, this, [this, k] { ZeileGetippt(static_cast<int>(k)); });
    // Limit boxes are numbered after the parFit boxes, as Box expects.
    for (size_t k = 0; k < txtLim.size(); ++k)
        connect(txtLim[k], &QLineEdit::textEdited, this,
                [this, k] { ZeileGetippt(static_cast<int>(parFit.size() + k)); });
    // Enter in any box starts a run, as the window's default button.
    for (QLineEdit* e : parFit) connect(e, &QLineEdit::returnPressed, cmdStart, &QPushButton::click);
    for (QLineEdit* e : txtLim) connect(e, &QLineEdit::returnPressed, cmdStart, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdEsc,
            &QPushButton::click);
    connect(cmdStart, &QPushButton::clicked, this, [this] { Run([&] { c_->cmdStart_Click(); }); });
    connect(cmdWeiter, &QPushButton::clicked, this, [this] { Run([&] { c_->cmdWeiter_Click(); }); });
    connect(cmdEsc, &QPushButton::clicked, this, [this] { Run([&] { c_->cmdEsc_Click(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Run([&] { c_->cmdHelp_Click(); }); });
    HilfeTaste(this, cmdHelp);
}

// The handler may ask for the window to be unloaded. The object still exists after that, because
// its deletion waits until the handler has returned, so reading entladen_ here is valid.
template <typename F>
void frmFitting::Run(F&& handler) {
    Uebernehmen();
    handler();
    if (!entladen_) Anzeigen();  // a closing window shows nothing more
}

// Copies the texts as typed, without checking them as numbers. Options, check boxes and the combo
// box need no copy, since their handlers receive the new value as an argument.
void frmFitting::Uebernehmen() {
    for (size_t k = 0; k < parFit.size(); ++k) c_->parFit[k] = FromQ(parFit[k]->text());
    for (size_t k = 0; k < txtLim.size(); ++k) c_->txtLim[k] = FromQ(txtLim[k]->text());
}

// Writes the controller's state to the widgets and reads nothing back. Text typed but not yet
// copied by Uebernehmen would be overwritten here.
void frmFitting::Anzeigen() {
    const FittingController& c = *c_;
    // Clearing and refilling the list moves its current index several times; the blocker keeps
    // those changes from reaching any listener.
    const QSignalBlocker b1(DampfKombi);
    setWindowTitle(ToQ(c.caption));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(ToQ(c.caption));
    Frame2->setTitle(ToQ(c.Frame2));
    Label3->setText(ToQ(c.Label3));
    Label4->setText(ToQ(c.Label4));
    Frame3->setVisible(c.Frame3Visible);
    Waehle(grpPGrenzfall_, optPGrenzfall, c.optPGrenzfall);
    Frame1->setEnabled(c.Frame1Enabled);
    for (size_t i = 0; i < 4; ++i) {
        OptFitModel[i]->setText(ToQ(c.OptFitModel[i].caption));
        OptFitModel[i]->setVisible(c.OptFitModel[i].visible);
    }
    Waehle(grpModell_, OptFitModel, c.iOptFitModel);
    for (size_t i = 0; i < 3; ++i) {
        optFitArt[i]->setText(ToQ(c.optFitArt[i].caption));
        optFitArt[i]->setEnabled(c.optFitArt[i].enabled);
    }
    Waehle(grpFitArt_, optFitArt, c.iOptFitArt);
    Waehle(grpSimple_, optSimple, c.iOptSimple);
    DampfKombi->clear();
    for (const std::string& t : c.DampfKombi.items) DampfKombi->addItem(ToQ(t));
    // The index is set after the items, as it must refer to the new list; -1 shows no choice.
    DampfKombi->setCurrentIndex(c.DampfKombi.index);
    DampfKombi->setToolTip(ToQ(c.DampfKombi.toolTip));
    DampfKombi->setVisible(c.DampfKombi.visible);
    Label2->setVisible(c.Label2Visible);
    text5->setText(ToQ(c.text5));
    text5->setVisible(c.text5Visible);
    for (size_t i = 0; i < lblT.size(); ++i) {
        lblT[i]->setText(ToQ(c.lblT[i]));
        // The four column headings are always shown; from label 4 on the controller decides row by
        // row.
        lblT[i]->setVisible(i < 4 || c.lblTVisible[i]);
    }
    for (size_t i = 0; i < 4; ++i) {
        ra[i]->setText(ToQ(c.ra[i]));
        ra[i]->setVisible(c.raVisible[i]);
    }
    for (size_t k = 0; k < parFit.size(); ++k) {
        // A value longer than the box shows its beginning, not its tail.
        if (parFit[k]->text() != ToQ(c.parFit[k])) {
            parFit[k]->setText(ToQ(c.parFit[k]));
            parFit[k]->setCursorPosition(0);
        }
        parFit[k]->setVisible(c.parFitVisible[k]);
        // Held until the end of this pass of the loop, so setting the check mark raises no signal.
        const QSignalBlocker b(chkPar[k]);
        chkPar[k]->setChecked(c.chkPar[k]);
        chkPar[k]->setVisible(c.chkParVisible[k]);
    }
    for (size_t k = 0; k < txtLim.size(); ++k) {
        // Rewriting an unchanged box would take away the selection a refusal left on its typing.
        if (txtLim[k]->text() != ToQ(c.txtLim[k])) txtLim[k]->setText(ToQ(c.txtLim[k]));
        txtLim[k]->setVisible(c.txtLimVisible[k]);
    }
    lblPar1->setVisible(c.lblPar1Visible);
    lblUnit->setText(ToQ(c.lblUnit));
    lblUnit->setVisible(c.lblUnitVisible);
    // The result part is separate because typing in a row refreshes it alone.
    ErgebnisAnzeigen();
    cmdWeiter->setToolTip(ToQ(c.cmdWeiter.toolTip));
    cmdStart->setStyleSheet(HintergrundStil(c.cmdStartFarbe));
}

// Covers what a typed row can make out of date: the result text and the Continue button's state
// and colour. It leaves the input boxes alone, so it may run in the middle of typing.
void frmFitting::ErgebnisAnzeigen() {
    const FittingController& c = *c_;
    // The controller's text breaks its lines with CR LF; the label gets a plain LF for each pair.
    lblResult1->setText(ToQ(c.lblResult1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblResult1->setVisible(c.lblResult1Visible);
    cmdWeiter->setEnabled(c.cmdWeiter.enabled);
    cmdWeiter->setStyleSheet(HintergrundStil(c.cmdWeiterFarbe));
}

// Runs on every edit of a row box, with `box` numbered as in Box. The text is copied first so that
// Zeile_Change sees it as it now stands. The full Anzeigen is avoided here, and a false result
// means there is nothing to refresh.
void frmFitting::ZeileGetippt(int box) {
    Uebernehmen();
    if (c_->Zeile_Change(box)) ErgebnisAnzeigen();
}

// May be called while the window is on its way out; once either flag is set, nothing is shown.
void frmFitting::ErgebnisVeraltet() {
    if (!entladen_ && !geschlossen_) Anzeigen();
}

// Goes through Run so that the state set up by the controller is shown at once. The texts copied
// beforehand are those of the boxes as Build left them.
void frmFitting::Form_Load() {
    Run([this] { c_->Form_Load(); });
}

bool frmFitting::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    // Deferred to the next pass of the event loop: on a click, the mouse press follows the focus
    // event and would place the cursor, undoing a selection made now. The box as receiver cancels
    // the call if it is deleted first.
    if (box && e->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The event is passed on, so the box still handles its focus as usual.
    return QWidget::eventFilter(o, e);
}

void frmFitting::Annehmen() {
    StandAnnehmen(s_, this);
}

// Setting entladen_ before UnloadForm matters: whatever the unloading triggers, and the Run that
// led here, then finds the flag and skips Anzeigen.
void frmFitting::CloseWindow() {
    // Unloaded at once; the window and its controller are deleted once the handler that asked has
    // returned.
    entladen_ = true;
    s_.ui.shell->UnloadForm("frmFitting");
}

// repaint draws immediately instead of waiting for the event loop, so a new caption is visible
// even while a handler keeps the program busy. The frame carries the visible title, hence it is
// the one repainted when there is one.
void frmFitting::ShowCaptionNow() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    setWindowTitle(ToQ(c_->caption));
    if (frame) frame->setWindowTitle(ToQ(c_->caption));
    (frame ? frame : static_cast<QWidget*>(this))->repaint();
}

// Meant to be called repeatedly during a run: the first call opens the dialog, each call processes
// waiting events and returns true once Cancel was pressed. Without regular calls neither the
// dialog nor its button would react, as the run occupies the same event loop.
bool frmFitting::LaufAbbrechen() {
    if (!laufDialog_) {
        laufDialog_ = new QProgressDialog(this);
        laufDialog_->setObjectName(QStringLiteral("dlgFitLauf"));
        laufDialog_->setWindowTitle(ToQ(c_->caption));
        laufDialog_->setLabelText(ToQ(c_->caption));
        auto* abbrechen = new QPushButton(QStringLiteral("Cancel"), laufDialog_);
        abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
        laufDialog_->setCancelButton(abbrechen);
        // Equal limits make the bar a busy indicator, since no share of the work done is given.
        laufDialog_->setRange(0, 0);
        // Together with the next setting this keeps the dialog from closing or resetting by
        // itself; LaufBeendet ends it.
        laufDialog_->setAutoClose(false);
        laufDialog_->setAutoReset(false);
        // Application-modal: while the program runs, nothing else of the program takes input, so no
        // handler can change what the run reads afterwards or start a second run.
        laufDialog_->setWindowModality(Qt::ApplicationModal);
        WerkzeugVorDemBesitzer(laufDialog_, this);
        laufDialog_->show();
    }
    QApplication::processEvents();
    // The pointer is tested again because the events just processed may have ended the dialog.
    return laufDialog_ && laufDialog_->wasCanceled();
}

void frmFitting::LaufBeendet() {
    // Hidden first, as a dialog closes: the window worked in before it comes back.
    if (laufDialog_) laufDialog_->hide();
    // Deleting a null pointer does nothing, so a run that never opened the dialog can end here
    // too.
    delete laufDialog_;
}

// Hands the position to the controller in twips, top before left, taken from the MDI frame if
// there is one. geschlossen_ is set only after Form_QueryUnload: model changes made during that
// call can still refresh this window, while later ones go to the shell through the listener. The
// event is accepted in every case, so closing cannot be stopped here.
void frmFitting::closeEvent(QCloseEvent* e) {
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QPoint pos = (frame ? frame : static_cast<const QWidget*>(this))->pos();
    c_->Form_QueryUnload(PixelsToTwips(pos.y()), PixelsToTwips(pos.x()));
    geschlossen_ = true;
    e->accept();
}

// The order matters. The window needs its frame before Form_Load so that the caption reaches the
// frame too, and Form_Load must precede the measuring because it decides which rows and texts are
// visible.
QWidget* frmFitting::Erzeuge(mdiNUV& main, ProgramState& s) {
    auto* w = new frmFitting(s, Graph2DAnschlussVon(main, s), &main);
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(w);
    // Closing the frame deletes it together with the window inside, and so runs the destructor
    // that withdraws the listener.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    // Sized to its content as it will be shown: the styles decide the content's size, so polish first.
    // Sized later, once shown, the window would grow under the pointer, its close box moving away.
    Vermessen(w);
    sub->move(TwipsToPixels(w->c_->leftTwips), TwipsToPixels(w->c_->topTwips));
    // The width follows the content, the height is the larger of content and stored height. With a
    // hint of 400 by 500 pixels, a stored height of 600 gives 400 by 600, and one of 450 gives 400
    // by 500.
    sub->resize(
        sub->sizeHint().expandedTo(QSize(sub->sizeHint().width(), TwipsToPixels(w->c_->heightTwips))));
    return w;
}

}  // namespace mixtherm
