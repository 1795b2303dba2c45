/*
 * Asks for one number and a few choices, and ends either accepted or rejected. The controller c_
 * holds the logic: the radio buttons and the value box report to it, and Zeigen then writes its
 * view back into the controls. Both confirming buttons share one routine that takes the number,
 * hands it over and decides whether the dialog stays open, is rejected or is accepted. Whichever
 * way it closes, done() stores the window position.
 */
#include "ui/diagram/frmTpxInput.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Fensterstand.h"
#include "platform/BoxAblehnung.h"
#include "platform/FensterImBild.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/calc/frmCalcAnzeige.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// The title bar is requested without a close button, so the dialog is left through its own buttons
// or Esc. The controls are built first, then connected, and only then does the controller load and
// fill them.
frmTpxInput::frmTpxInput(ProgramState& s, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      s_(s),
      c_(s) {
    setWindowTitle(QStringLiteral("Input parameters T | p  | x"));
    auto radio = [](QWidget* parent, const QString& name, const QString& text) {
        auto* r = new QRadioButton(text, parent);
        r->setObjectName(name);
        return r;
    };
    auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // In a dialog, push buttons are auto-default unless told otherwise, and one would take
        // over the Enter key on gaining focus. Switched off here, it leaves that role to
        // cmdOKAndDraw, set as default below.
        b->setAutoDefault(false);
        return b;
    };

    pro = new QLabel(this);
    pro->setObjectName(QStringLiteral("pro"));
    pro->setMinimumWidth(TwipsToPixels(3600));

    lblTheta = new QLabel(this);
    lblTheta->setObjectName(QStringLiteral("lblTheta"));
    lblTheta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTpInput = new QLabel(this);
    lblTpInput->setObjectName(QStringLiteral("lblTpInput"));
    txtpT = new QLineEdit(this);
    txtpT->setObjectName(QStringLiteral("txtpT"));
    txtpT->setAlignment(Qt::AlignRight);
    txtpT->setMinimumWidth(TwipsToPixels(1300));
    // The value is checked when it is taken: no message comes up while the user types.
    ZahlBoxErklaeren(txtpT, c_.Box());
    txtpT->installEventFilter(this);
    {
        QFont f = txtpT->font();
        f.setBold(true);
        txtpT->setFont(f);
    }

    // Radio buttons exclude each other among children of one parent. This pair belongs to the
    // dialog itself and the other two pairs to their group boxes, so the three choices stay
    // independent; moving a pair to another parent would mix them.
    OptIso[0] = radio(this, QStringLiteral("OptIso_0"), QStringLiteral("isothermal"));
    OptIso[1] = radio(this, QStringLiteral("OptIso_1"), QStringLiteral("isobaric"));

    fraTUnit = new QGroupBox(this);
    fraTUnit->setObjectName(QStringLiteral("fraTUnit"));
    optTUnit[0] = radio(fraTUnit, QStringLiteral("optTUnit_0"), QStringLiteral("K"));
    optTUnit[1] = radio(fraTUnit, QStringLiteral("optTUnit_1"), QStringLiteral("\u00B0C"));
    auto* unitBox = new QHBoxLayout(fraTUnit);
    unitBox->addWidget(optTUnit[0]);
    unitBox->addWidget(optTUnit[1]);

    fraLog = new QGroupBox(QStringLiteral("draw as ..."), this);
    fraLog->setObjectName(QStringLiteral("fraLog"));
    OptLog[0] = radio(fraLog, QStringLiteral("OptLog_0"), QStringLiteral("fi"));
    OptLog[1] = radio(fraLog, QStringLiteral("OptLog_1"), QStringLiteral("ln(fi)"));
    auto* logBox = new QHBoxLayout(fraLog);
    logBox->addWidget(OptLog[0]);
    logBox->addWidget(OptLog[1]);

    fraRealKurve = new QGroupBox(this);
    fraRealKurve->setObjectName(QStringLiteral("fraRealKurve"));
    chkRealKurve = new QCheckBox(QStringLiteral("draw real curve in case of a mixing gap"), fraRealKurve);
    chkRealKurve->setObjectName(QStringLiteral("chkRealKurve"));
    cmdHelpRealkurve = new QPushButton(QStringLiteral("Hilfe"), fraRealKurve);
    cmdHelpRealkurve->setObjectName(QStringLiteral("cmdHelpRealkurve"));
    cmdHelpRealkurve->setAutoDefault(false);
    auto* realBox = new QHBoxLayout(fraRealKurve);
    realBox->addWidget(chkRealKurve, 1);
    realBox->addWidget(cmdHelpRealkurve);

    cmdEsc = button(QStringLiteral("cmdEsc"), QStringLiteral("Cancel <Esc>"));
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("Go to the diagram"));
    cmdOKAndDraw = button(QStringLiteral("cmdOKAndDraw"), QStringLiteral("Draw curve now"));
    cmdOKAndDraw->setToolTip(QStringLiteral(" go to the diagram and draw curve immediately "));
    cmdOKAndDraw->setDefault(true);

    auto* wert = new QHBoxLayout;
    wert->setSpacing(0);
    wert->addWidget(lblTheta);
    wert->addWidget(lblTpInput);
    wert->addWidget(txtpT);
    wert->addStretch(1);
    auto* iso = new QVBoxLayout;
    iso->addWidget(OptIso[0]);
    iso->addWidget(OptIso[1]);
    auto* oben = new QHBoxLayout;
    oben->addLayout(wert, 1);
    oben->addLayout(iso);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(fraTUnit);
    wahl->addWidget(fraLog);
    wahl->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdEsc);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdOKAndDraw);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(pro);
    haupt->addLayout(oben);
    haupt->addLayout(wahl);
    haupt->addWidget(fraRealKurve);
    haupt->addLayout(knoepfe);
    // On a small screen the choices scroll; the closing buttons stay in view.
    InhaltRollbar(this, knoepfe);

    // clicked reports the user's action and not a tick set by code, so showing the controller's
    // choice does not run its handler again. The index is captured by value because the loop
    // variable is gone when the click comes.
    for (int i = 0; i < 2; ++i) {
        connect(OptIso[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            c_.OptIso_Click(i);
            Zeigen();
        });
        connect(optTUnit[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            c_.optTUnit_Click(i);
            Zeigen();
        });
        connect(OptLog[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            c_.OptLog_Click(i);
            Zeigen();
        });
    }
    connect(chkRealKurve, &QCheckBox::clicked, this, [this](bool on) { c_.chkRealKurve_Click(on); });
    connect(cmdHelpRealkurve, &QPushButton::clicked, this, [this] { c_.cmdHelpRealkurve_Click(); });
    HilfeTaste(this, [this] { c_.cmdHelpRealkurve_Click(); });  // also while the frame is disabled
    // textChanged, unlike textEdited, also fires for a text set by code, though only if it differs
    // from the present one. Code that writes another value into this box thus reaches the
    // controller too, unless it blocks signals.
    connect(txtpT, &QLineEdit::textChanged, this, [this](const QString& t) {
        c_.txtpT_Change(t.toStdString());
        Zeigen();
    });
    connect(cmdEsc, &QPushButton::clicked, this, &frmTpxInput::reject);
    // Shared by both confirming buttons; the flag says whether to draw at once. It captures only
    // the window pointer and is copied into each connection, so it outlives this constructor.
    auto annehmen = [this](bool zeichnen) {
        double wert = 0;
        // A refused number leaves the dialog open, and the controller is told nothing.
        if (!ZahlNehmen(txtpT, *s_.ui.msg, wert)) return;
        // The value must be handed over before the button handlers run, since they take no
        // argument.
        c_.WertNehmen(wert);
        const bool schliessen = zeichnen ? c_.cmdOKAndDraw_Click() : c_.cmdOK_Click();
        Zeigen();
        if (!schliessen) {
            ZeigeBox(txtpT);  // refused: the keys go back to the value, to be typed over
            return;
        }
        // A refusal that closes the dialog (a mixing gap) takes nothing: the dialog ends rejected and
        // gives back.
        if (s_.diag.bTpxInputCancel != kFalse) {
            // Calls done() directly and not reject(), so the controller's cmdEsc_Click does not
            // run, yet the position is still stored.
            done(QDialog::Rejected);
            return;
        }
        // Reached only when the controller lets the dialog close and the cancel flag is kFalse;
        // the other ways out skip this call.
        StandAnnehmen(s_, this);
        accept();
    };
    connect(cmdOKAndDraw, &QPushButton::clicked, this, [annehmen] { annehmen(true); });
    connect(cmdOK, &QPushButton::clicked, this, [annehmen] { annehmen(false); });

    // Loaded last, when every control exists for Zeigen to fill. The value box was first declared
    // before this load, and Zeigen repeats the declaration with the loaded state.
    c_.Form_Load();
    Zeigen();
    txtpT->setFocus();
}

// Data flows one way here, from the controller to the controls; call it after a controller call
// that may change what is shown.
void frmTpxInput::Zeigen() {
    ZeigeAnzeige(this, c_.Anzeige());
    ZahlBoxErklaeren(txtpT, c_.Box());  // the condition or its unit may have changed
}

void frmTpxInput::txtpT_GotFocus() {
    txtpT->selectAll();
}

bool frmTpxInput::eventFilter(QObject* o, QEvent* e) {
    // The line edit places the cursor after its own focus handling; select once that is done.
    if (o == txtpT && e->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { txtpT_GotFocus(); });
    // The focus event is only observed, not swallowed, so the line edit still does its own focus
    // handling.
    return QDialog::eventFilter(o, e);
}

// Cancel and the Esc key both arrive here. The controller hears of it while the dialog is still
// open; the base class then goes on to done().
void frmTpxInput::reject() {
    c_.cmdEsc_Click();
    QDialog::reject();
}

// Accepting, rejecting and the direct call all pass through here, so this one place is enough to
// store the position. It is read before the base class hides the dialog.
void frmTpxInput::done(int r) {
    s_.win.iTpxInputLeft = PixelsToTwips(GemerkteLage(this).x());
    s_.win.iTpxInputTop = PixelsToTwips(GemerkteLage(this).y());
    QDialog::done(r);
}

// The factory keeps a reference to the state, which must outlive the registration. The new dialog
// is a child of the main window and is returned placed but not yet shown.
void RegisterTpxInputForm(mdiNUV& main, ProgramState& s) {
    main.RegisterFormFactory(QStringLiteral("frmTpxInput"), [&s](mdiNUV& m) -> QWidget* {
        auto* d = new frmTpxInput(s, &m);
        // Over the diagram window's top-left corner when it is open, else where it was left.
        if (QWidget* g = m.Form(QStringLiteral("frmGraph2D"))) {
            // Inside the work area the form's parent is its sub-window, whose corner includes the
            // title bar. If the parent is something else, the cast gives null and the form's own
            // corner is used.
            QWidget* frame = qobject_cast<QMdiSubWindow*>(g->parentWidget());
            d->move((frame ? frame : g)->mapToGlobal(QPoint(0, 0)));
        } else {
            // Reads back what done() stored, converted from twips to pixels. That also holds a
            // position the dialog had over a diagram, since done() stores it in either case.
            AnGemerkteLage(d, QPoint(TwipsToPixels(s.win.iTpxInputLeft), TwipsToPixels(s.win.iTpxInputTop)));
        }
        return d;
    });
}

}  // namespace mixtherm
