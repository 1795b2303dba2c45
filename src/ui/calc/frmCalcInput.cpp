/*
 * Builds the input window of a calculation and passes what the user types or picks to the
 * controller c_. An editing handler hands its event to c_ and then calls Zeigen, which redraws the
 * window from c_.Anzeige(). Object names link the two sides: number boxes are declared, conditions
 * taken and a faulty field found by name. When the calculation starts or a sum is entered, the
 * visible boxes are read as one batch, and a refused box ends the batch before its numbers reach
 * c_. RegisterCalcForms lets the main window create this window and puts it back where it was last
 * closed.
 */
#include "ui/calc/frmCalcInput.h"

#include <QAction>
#include <QCheckBox>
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
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Zustandswache.h"
#include "platform/BoxAblehnung.h"
#include "platform/Fensterstand.h"
#include "platform/HilfeTaste.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/calc/frmCalcAnzeige.h"
#include "ui/calc/frmVCalcOut.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// The controls are built first and filled last: Zeigen goes through the boxes without testing
// them, so Form_Load and the first Zeigen must stay behind the last control created. c_ is built
// from the same ProgramState that s_ refers to, which has to outlive the window.
frmCalcInput::frmCalcInput(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), c_(s) {
    setObjectName(QStringLiteral("frmCalcInput"));
    auto* top = new QVBoxLayout(this);
    // A fixed border: the window is always as large as the controls it shows.
    top->setSizeConstraint(QLayout::SetFixedSize);

    fraConcInput = Named(new QGroupBox(this), QStringLiteral("fraConcInput"));
    auto* conc = new QVBoxLayout(fraConcInput);
    fraInput_Unit = Named(new QGroupBox(fraConcInput), QStringLiteral("fraInput_Unit"));
    auto* unit = new QHBoxLayout(fraInput_Unit);
    for (int i = 0; i < 2; ++i) {
        optInput_Unit[static_cast<size_t>(i)] =
            Named(new QRadioButton(fraInput_Unit), Idx("optInput_Unit", i));
        unit->addWidget(optInput_Unit[static_cast<size_t>(i)]);
        // clicked comes from the user and not from setChecked, so a mark set by code does not run
        // the handler again. i is captured by value because the loop variable is gone when the
        // click arrives.
        connect(optInput_Unit[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            c_.optInput_Unit_Click(i);
            Zeigen();
        });
    }
    conc->addWidget(fraInput_Unit);
    auto* grid = new QGridLayout;
    // The arrays have 11 slots and slot 0 stays null, so that i is at once the array index, the
    // number in the object name and the number given to the controller.
    for (int i = 1; i <= 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        labNum[k] = Named(new QLabel(fraConcInput), Idx("labNum", i));
        txtCInput[k] = Named(new QLineEdit(fraConcInput), Idx("txtCInput", i));
        nam[k] = Named(new QLineEdit(fraConcInput), Idx("nam", i));
        nam[k]->setReadOnly(true);
        // A click opens the substance's data: the pointer says so, as over the Models window's names.
        nam[k]->setCursor(Qt::PointingHandCursor);
        nam[k]->setToolTip(QStringLiteral(" Click = View | Edit data of the substance "));
        // Read-only names and amount boxes share one filter: eventFilter opens the substance for
        // the first and moves the focus on Return for the second.
        nam[k]->installEventFilter(this);
        txtCInput[k]->installEventFilter(this);
        grid->addWidget(labNum[k], i, 0);
        grid->addWidget(txtCInput[k], i, 1);
        grid->addWidget(nam[k], i, 2);
        // textEdited reports typing only, not setText, so the redraw at the end cannot call this
        // handler again.
        connect(txtCInput[k], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            c_.txtCInput_Change(i, FromQ(t));
            Zeigen();
        });
    }
    grid->setColumnStretch(2, 1);
    conc->addLayout(grid);
    auto* sum = new QHBoxLayout;
    lblSumN0 = Named(new QLabel(fraConcInput), QStringLiteral("lblSumN0"));
    txtSumN0 = Named(new QLineEdit(fraConcInput), QStringLiteral("txtSumN0"));
    txtSumN0->setToolTip(QStringLiteral(" type desired sum value, then <Enter> "));
    chkSumIsVariable = Named(new QCheckBox(fraConcInput), QStringLiteral("chkSumIsVariable"));
    cmdHilfeSumme =
        Named(new QPushButton(QStringLiteral("?"), fraConcInput), QStringLiteral("cmdHilfeSumme"));
    sum->addWidget(lblSumN0);
    sum->addWidget(txtSumN0);
    sum->addWidget(chkSumIsVariable);
    sum->addWidget(cmdHilfeSumme);
    conc->addLayout(sum);
    // The sum reaches the controller only through Enter; typing in the box is not connected, and
    // cmdWeiter_Click leaves it out. A refused amount ends the handler before the sum is read. If
    // the controller does not take the sum, the window is redrawn first and the box pointed out
    // afterwards.
    connect(txtSumN0, &QLineEdit::returnPressed, this, [this] {
        // The sum scales the amounts in force: those the boxes show are taken first.
        float summe = 0;
        if (!MengenNehmen() || !ZahlNehmen(txtSumN0, *s_.ui.msg, summe)) return;
        const bool genommen = c_.txtSumN0_Enter(summe);
        Zeigen();
        if (!genommen) ZeigeBox(txtSumN0);
    });
    connect(chkSumIsVariable, &QCheckBox::clicked, this, [this](bool on) {
        c_.chkSumIsVariable_Click(on);
        Zeigen();
    });
    connect(cmdHilfeSumme, &QPushButton::clicked, this, [this] { s_.ui.shell->ShowHelp(11122); });
    top->addWidget(fraConcInput);

    fraVariante = Named(new QGroupBox(this), QStringLiteral("fraVariante"));
    auto* var = new QHBoxLayout(fraVariante);
    fraEnthalpie = Named(new QGroupBox(this), QStringLiteral("fraEnthalpie"));
    auto* enth = new QHBoxLayout(fraEnthalpie);
    // One loop fills two independent groups. Radio buttons exclude each other among those with the
    // same parent, so the two group boxes as parents keep a choice in optVorgabe from clearing the
    // one in optEnthalpie.
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        optVorgabe[k] = Named(new QRadioButton(fraVariante), Idx("optVorgabe", i));
        var->addWidget(optVorgabe[k]);
        connect(optVorgabe[k], &QRadioButton::clicked, this, [this, i] {
            c_.optVorgabe_Click(i);
            Zeigen();
        });
        optEnthalpie[k] = Named(new QRadioButton(fraEnthalpie), Idx("optEnthalpie", i));
        enth->addWidget(optEnthalpie[k]);
        connect(optEnthalpie[k], &QRadioButton::clicked, this, [this, i] {
            c_.optEnthalpie_Click(i);
            Zeigen();
        });
    }
    cmdHLVHilfe = Named(new QPushButton(QStringLiteral("?"), fraEnthalpie), QStringLiteral("cmdHLVHilfe"));
    cmdHLVHilfe->setToolTip(QStringLiteral(" help (in German) "));
    enth->addWidget(cmdHLVHilfe);
    connect(cmdHLVHilfe, &QPushButton::clicked, this, [this] { s_.ui.shell->ShowHelp(34701); });
    top->addWidget(fraVariante);
    top->addWidget(fraEnthalpie);

    fraTpEta = Named(new QGroupBox(this), QStringLiteral("fraTpEta"));
    auto* tp = new QGridLayout(fraTpEta);
    lblTemperatur = Named(new QLabel(fraTpEta), QStringLiteral("lblTemperatur"));
    lblTheta = Named(new QLabel(fraTpEta), QStringLiteral("lblTheta"));
    lblTpInput = Named(new QLabel(fraTpEta), QStringLiteral("lblTpInput"));
    txtT = Named(new QLineEdit(fraTpEta), QStringLiteral("txtT"));
    // The frame of its own makes the two unit buttons an exclusive pair under fraTpEta.
    fraTUnit = Named(new QGroupBox(fraTpEta), QStringLiteral("fraTUnit"));
    auto* tu = new QHBoxLayout(fraTUnit);
    tu->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < 2; ++i) {
        optTUnit[static_cast<size_t>(i)] = Named(new QRadioButton(fraTUnit), Idx("optTUnit", i));
        tu->addWidget(optTUnit[static_cast<size_t>(i)]);
        connect(optTUnit[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            c_.optTUnit_Click(i);
            Zeigen();
        });
    }
    auto* tline = new QHBoxLayout;
    tline->setSpacing(2);
    tline->addWidget(lblTheta);
    tline->addWidget(lblTpInput);
    tp->addWidget(lblTemperatur, 0, 0);
    tp->addLayout(tline, 0, 1);
    tp->addWidget(txtT, 0, 2);
    tp->addWidget(fraTUnit, 0, 3);
    lblDruck = Named(new QLabel(fraTpEta), QStringLiteral("lblDruck"));
    txtp = Named(new QLineEdit(fraTpEta), QStringLiteral("txtp"));
    // The label spans columns 0 and 1, which the temperature line fills with two items, so the
    // pressure box lines up under txtT in column 2.
    tp->addWidget(lblDruck, 1, 0, 1, 2);
    tp->addWidget(txtp, 1, 2);
    lblEta = Named(new QLabel(fraTpEta), QStringLiteral("lblEta"));
    txtetaV = Named(new QLineEdit(fraTpEta), QStringLiteral("txtetaV"));
    Label1 = Named(new QLabel(fraTpEta), QStringLiteral("Label1"));
    tp->addWidget(lblEta, 2, 0, 1, 2);
    tp->addWidget(txtetaV, 2, 2);
    tp->addWidget(Label1, 2, 3);
    // The three condition boxes pass their text on at each edit; their checked numbers follow in
    // cmdWeiter_Click through BedingungNehmen.
    connect(txtT, &QLineEdit::textEdited, this, [this](const QString& t) {
        c_.txtT_Change(FromQ(t));
        Zeigen();
    });
    connect(txtp, &QLineEdit::textEdited, this, [this](const QString& t) {
        c_.txtp_Change(FromQ(t));
        Zeigen();
    });
    connect(txtetaV, &QLineEdit::textEdited, this, [this](const QString& t) {
        c_.txtetaV_Change(FromQ(t));
        Zeigen();
    });
    top->addWidget(fraTpEta);

    auto* buttons = new QHBoxLayout;
    cmdWeiter = Named(new QPushButton(QStringLiteral("Calculation"), this), QStringLiteral("cmdWeiter"));
    cmdCancel =
        Named(new QPushButton(QStringLiteral("Close \"Calculation\""), this), QStringLiteral("cmdCancel"));
    lblHelp = Named(new QLabel(QStringLiteral("<F1> Hilfe"), this), QStringLiteral("lblHelp"));
    buttons->addWidget(lblHelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdWeiter);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    top->addStretch(1);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmCalcInput::cmdWeiter_Click);
    // c_.cmdCancel_Click runs for this button and for Escape, which clicks it; closing by the
    // title bar goes through closeEvent alone. Inside the MDI area the frame is closed, because
    // closing just the content would leave an empty frame behind.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        c_.cmdCancel_Click();
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        (frame ? frame : this)->close();
    });
    // Keys of the whole window, ahead of the control that has the focus: Up and Down move through the
    // controls (also out of an option group).
    auto taste = [this](QKeySequence key) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        // The key works while the focus is in this window or one of its children, so other windows
        // of the MDI area keep their own Escape, Up and Down.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    connect(taste(Qt::Key_Escape), &QAction::triggered, cmdCancel, &QPushButton::click);
    connect(taste(Qt::Key_Up), &QAction::triggered, this, [this] { focusNextPrevChild(false); });
    connect(taste(Qt::Key_Down), &QAction::triggered, this, [this] { focusNextPrevChild(true); });
    // Kept in f1_ because a click on lblHelp triggers the same action; it is set before the filter
    // on lblHelp is installed.
    f1_ = HilfeTaste(this, [this] { c_.F1_Hilfe(); });
    lblHelp->setCursor(Qt::PointingHandCursor);
    lblHelp->installEventFilter(this);
    // These boxes need the filter just for selecting their content when they get the focus.
    for (QLineEdit* e : {txtSumN0, txtT, txtp, txtetaV}) e->installEventFilter(this);

    c_.Form_Load();
    Zeigen();
    // The unit of typed temperatures may change in the diagram parameter dialog (taken there, or given
    // back): the temperature line follows it once the event that changed it is done.
    hoerer_ = s_.wache().Anmelden([this](const std::vector<Zustandsfeld>&) {
        // Tested twice: here to ignore changes of other state, and again in the delayed call,
        // because the unit may have been given back in between and then nothing is to be redrawn.
        if (!c_.TEinheitGeaendert()) return;
        // With this window as context, the call is dropped if the window is destroyed before it is
        // due.
        QTimer::singleShot(0, this, [this] {
            if (!c_.TEinheitGeaendert()) return;
            c_.TEinheitZeigen();
            Zeigen();
        });
    });
}

frmCalcInput::~frmCalcInput() {
    // The listener captured this window, so it has to be signed off before the object is gone.
    s_.wache().Abmelden(hoerer_);
}

// The boxes shown are taken, each by its declaration, before the calculation starts; the amounts are in
// the state already, the conditions go there now.
void frmCalcInput::cmdWeiter_Click() {
    // isVisibleTo asks whether a box is hidden within this window, not whether the window itself
    // is on screen. Hidden boxes do not take part, so old text in them cannot stop the
    // calculation.
    std::vector<QLineEdit*> boxen;
    for (QLineEdit* b : ZahlBoxenIn(this))
        if (b != txtSumN0 && b->isVisibleTo(this)) boxen.push_back(b);
    // Sized once before the addresses are taken: ziele points into this vector, and letting it
    // grow later would leave those pointers dangling.
    std::vector<double> werte(boxen.size());
    std::vector<ZahlZiel> ziele;
    for (size_t i = 0; i < boxen.size(); ++i) ziele.push_back({boxen[i], &werte[i]});
    // Up to here nothing has gone to the controller, so after a refusal its conditions and amounts
    // are as before.
    if (!ZahlenNehmen(ziele, *s_.ui.msg)) return;
    std::vector<double> mengen;
    for (size_t i = 0; i < boxen.size(); ++i) {
        // Amounts are collected in the order of the boxes, and conditions go by object name. With
        // three amounts, txtT and txtp visible, werte has five numbers: three end up in mengen,
        // two go to BedingungNehmen as "txtT" and "txtp".
        if (std::find(txtCInput.begin(), txtCInput.end(), boxen[i]) != txtCInput.end())
            mengen.push_back(werte[i]);
        else
            c_.BedingungNehmen(FromQ(boxen[i]->objectName()), werte[i]);
    }
    c_.MengenNehmen(mengen);
    if (c_.cmdWeiter_Click()) {
        // The calculation is this window's take: what it changed is in force from now on.
        StandAnnehmen(s_, this);
        return;
    }
    // An empty name means that the failure belongs to no particular box, so there is none to point
    // out.
    if (c_.FeldImFehler().empty()) return;
    ZeigeBox(findChild<QWidget*>(ToQ(c_.FeldImFehler())));
}

bool frmCalcInput::MengenNehmen() {
    std::vector<QLineEdit*> boxen;
    // The null test is for slot 0. The values keep the order of the box numbers: with boxes 1 to 3
    // visible, werte[0] belongs to box 1 and werte[2] to box 3.
    for (QLineEdit* b : txtCInput)
        if (b && b->isVisibleTo(this)) boxen.push_back(b);
    std::vector<double> werte(boxen.size());
    std::vector<ZahlZiel> ziele;
    for (size_t i = 0; i < boxen.size(); ++i) ziele.push_back({boxen[i], &werte[i]});
    if (!ZahlenNehmen(ziele, *s_.ui.msg)) return false;
    c_.MengenNehmen(werte);
    return true;
}

// Brings the window in line with the controller, and is called after each change passed to it. The
// display is applied before the boxes are declared, and the frame is resized last, from the event
// loop.
void frmCalcInput::Zeigen() {
    // The sum's label as wide as its longer text: a unit chosen moves nothing beside it.
    int breit = 0;
    // Measured by putting both texts into the label in turn: widths of 90 and 120 give a minimum
    // of 120. The label is left with the last text, so this has to run before ZeigeAnzeige.
    for (const char* t : {kSummeMasseText, kSummeMolText}) {
        lblSumN0->setText(QString::fromUtf8(t));
        breit = std::max(breit, lblSumN0->sizeHint().width());
    }
    lblSumN0->setMinimumWidth(breit);
    ZeigeAnzeige(this, c_.Anzeige());
    // Each number box by its declaration in the units chosen now.
    for (int i = 1; i <= 10; ++i)
        ZahlBoxErklaeren(txtCInput[static_cast<size_t>(i)],
                         c_.Box(FromQ(txtCInput[static_cast<size_t>(i)]->objectName())));
    for (QLineEdit* b : {txtSumN0, txtT, txtp, txtetaV}) ZahlBoxErklaeren(b, c_.Box(FromQ(b->objectName())));
    // The frame follows the controls once the layout has taken the shown and hidden ones into account.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, frame, [frame] { frame->resize(frame->minimumSizeHint()); });
}

// True swallows the event, false lets the control handle it. Selecting on FocusIn is delayed
// because the mouse press that gave the focus is handled after it and would set the cursor and
// drop the selection.
bool frmCalcInput::eventFilter(QObject* o, QEvent* e) {
    if (o == lblHelp && e->type() == QEvent::MouseButtonRelease) {
        // The label is only a reminder of the key: a click does what F1 does.
        f1_->trigger();
        return true;
    }
    // Typing into a number box replaces its whole value.
    if (e->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(o); box && !box->isReadOnly())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    for (int i = 1; i <= 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (o == nam[k] &&
            (e->type() == QEvent::MouseButtonRelease ||
             (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return))) {
            c_.nam_Click(i);
            return true;
        }
        if (o == txtCInput[k] && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Other keys go straight back to the box, which needs them for typing.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            // Return walks round the amounts in use. With nKomp = 3 box 1 leads to 2, 2 to 3 and 3
            // back to 1. The max avoids a division by zero when nKomp is 0, where the result is
            // box 1. An nKomp above 10 would lead from box 10 to 11, which the next line turns
            // into 1.
            int next = i % std::max<int>(1, s_.mix.nKomp) + 1;
            if (next > 10) next = 1;
            txtCInput[static_cast<size_t>(next)]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Stores the position in twips, the unit in which the factory in RegisterCalcForms reads it back.
// In the MDI area the frame's position counts, since the content's own is relative to the frame.
void frmCalcInput::closeEvent(QCloseEvent* e) {
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QPoint pos = (frame ? frame : this)->pos();
    s_.win.iCalcInputLeft = PixelsToTwips(pos.x());
    s_.win.iCalcInputTop = PixelsToTwips(pos.y());
    QWidget::closeEvent(e);
}

// The factories and menu handlers keep a reference to s, so it must live as long as main can call
// them. wrap is a local object and is therefore copied into each factory.
void RegisterCalcForms(mdiNUV& main, ProgramState& s) {
    auto wrap = [](mdiNUV& m, QWidget* w) {
        QMdiSubWindow* sub = m.MdiArea()->addSubWindow(
            w, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // Closing destroys the frame together with its form, so the next opening runs the factory
        // again and starts with a new form and controller.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        return sub;
    };
    main.RegisterFormFactory(QStringLiteral("frmCalcInput"), [&s, wrap](mdiNUV& m) -> QWidget* {
        auto* w = new frmCalcInput(s);
        QMdiSubWindow* sub = wrap(m, w);
        // Sized to its content before it is moved to the position closeEvent stored.
        sub->adjustSize();
        sub->move(TwipsToPixels(s.win.iCalcInputLeft), TwipsToPixels(s.win.iCalcInputTop));
        return w;
    });
    main.RegisterFormFactory(QStringLiteral("frmVCalcOut"), [&s, wrap](mdiNUV& m) -> QWidget* {
        // No position is set here: the result window places itself beside the input window after
        // its calculation.
        auto* w = new frmVCalcOut(s);
        wrap(m, w);
        return w;
    });
    // Connects calc_1, calc_3 and calc_5. A name that yields no QAction is skipped without a
    // message.
    for (int index : {1, 3, 5})
        if (auto* a = qobject_cast<QAction*>(main.Control(QStringLiteral("calc_%1").arg(index))))
            QObject::connect(a, &QAction::triggered, &main, [&s, index] { calc_Click(s, index); });
}

}  // namespace mixtherm
