/*
 * Shows four coefficient boxes for one binary pair in a modal dialog and passes typing and clicks
 * to ctrl_. A handler wrapped in Run calls the controller first and then Zeige, which copies the
 * controller's fields back into the controls, so the controller holds the state and the widgets
 * only mirror it. The controller reaches back through the view methods to beep, move the focus,
 * read the boxes or close the dialog. The controls have to exist before Form_Load runs, because
 * Zeige follows it at once.
 */
#include "ui/models/frmKijInput.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/Zustandswache.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"

namespace mixtherm {

// ctrl_ receives this as its view before any control is built. Pointers such as Rahmen and text3
// have no value until they are assigned below, so Zeige must not run earlier than the end of this
// constructor.
frmKijInput::frmKijInput(ProgramState& s, QWidget* parent) : QDialog(parent), s_(s), ctrl_(s, this) {
    setObjectName(QStringLiteral("frmKijInput"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(true);
    auto* haupt = new QVBoxLayout(this);

    lblUeberschrift = Named(new QLabel(QStringLiteral("T-Function for interaction parameters k(ij):"), this),
                            QStringLiteral("lblUeberschrift"));
    lblFormel = Fett(Named(new QLabel(this), QStringLiteral("lblFormel")));
    haupt->addWidget(lblUeberschrift);
    haupt->addWidget(lblFormel);

    Rahmen = Named(new QGroupBox(this), QStringLiteral("Rahmen"));
    auto* r = new QGridLayout(Rahmen);
    text3 = Named(new QLabel(Rahmen), QStringLiteral("text3"));
    text4 = Named(new QLabel(Rahmen), QStringLiteral("text4"));
    r->addWidget(text3, 0, 0, 1, 2);
    r->addWidget(text4, 1, 0, 1, 2);
    // Slot 0 is a filler so that the index equals the box number: i = 1 gives "a =" and lands in
    // grid row 2, below text3 and text4 in rows 0 and 1.
    const char* const namen[] = {"", "a =", "b =", "c =", "d = "};
    for (int i = 1; i <= 4; ++i) {
        const auto n = static_cast<size_t>(i);
        lblK[n] = Named(new QLabel(QString::fromLatin1(namen[i]), Rahmen), QStringLiteral("lblK_%1").arg(i));
        k[n] = Named(new QLineEdit(Rahmen), QStringLiteral("k_%1").arg(i));
        k[n]->setMinimumWidth(180);
        k[n]->installEventFilter(this);
        ZahlBoxErklaeren(k[n], KijInputController::Erklaerung(i));  // taken by O.K. and another pair
        r->addWidget(lblK[n], i + 1, 0, Qt::AlignRight);
        r->addWidget(k[n], i + 1, 1);
        // textChanged also fires when the program sets the text, which is why Zeige blocks it. The
        // box number and the text are captured by value, as the loop variable is gone when the
        // signal arrives.
        connect(k[n], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { Run([this, i, t] { ctrl_.k_Getippt(i, FromQ(t)); }); });
    }
    haupt->addWidget(Rahmen);

    auto* knoepfe = new QHBoxLayout;
    // The index is the argument of vor_rueck_Click: 1 is "<<" and 0 is ">>". The back button is
    // added first so that it stands on the left.
    vor_rueck[1] = Named(new QPushButton(QStringLiteral("System <<"), this), QStringLiteral("vor_rueck_1"));
    vor_rueck[0] = Named(new QPushButton(QStringLiteral("System >>"), this), QStringLiteral("vor_rueck_0"));
    knoepfe->addWidget(vor_rueck[1]);
    knoepfe->addWidget(vor_rueck[0]);
    haupt->addLayout(knoepfe);
    cmdSuchkij_2 = Named(new QPushButton(QStringLiteral("search k(ij) param. (literatur data)"), this),
                         QStringLiteral("cmdSuchkij_2"));
    cmdSuchkij_2->setToolTip(QStringLiteral(" looking for available literature data k(i,j)(cf. Hilfe) "));
    haupt->addWidget(cmdSuchkij_2);
    auto* unten = new QHBoxLayout;
    Hilfe = Named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("Hilfe"));
    OK = Named(new QPushButton(QStringLiteral("O.K."), this), QStringLiteral("OK"));
    // A push button in a QDialog is auto-default from the start, so Enter pressed elsewhere could
    // trigger it; this keeps Enter from taking the values through O.K.
    OK->setAutoDefault(false);
    unten->addWidget(Hilfe);
    unten->addStretch(1);
    unten->addWidget(OK);
    haupt->addLayout(unten);
    // On a small screen the boxes scroll; Help and O.K. stay in view.
    InhaltRollbar(this, unten);

    for (int i = 0; i < 2; ++i)
        connect(vor_rueck[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Run([this, i] { ctrl_.vor_rueck_Click(i); }); });
    connect(cmdSuchkij_2, &QPushButton::clicked, this,
            [this] { Run([this] { ctrl_.cmdSuchkij_2_Click(); }); });
    connect(Hilfe, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.Hilfe_Click(); }); });
    HilfeTaste(this, Hilfe);
    // Does not go through Run, so the controls are not refreshed after O.K.
    connect(OK, &QPushButton::clicked, this, [this] { ctrl_.OK_Click(); });

    // The window works on its record of the state from its loading on, the set it chooses there
    // included: O.K. (the dialog accepted) keeps what it changed, the values of the pairs and the set and
    // pair it chose; Esc and the close box give it back.
    const Zustandswache::Im im(s_.wache(), StandSchonJetzt(s_, this));
    Run([this] { ctrl_.Form_Load(); });
}

void frmKijInput::Zeige() {
    Rahmen->setTitle(ToQ(ctrl_.Rahmen));
    text3->setText(ToQ(ctrl_.text3));
    text4->setText(ToQ(ctrl_.text4));
    lblFormel->setText(ToQ(ctrl_.Formel));
    for (size_t i = 1; i <= 4; ++i) {
        // Without the blocker setText would emit textChanged, and the refresh would come back
        // through k_Getippt as if the user had typed.
        const QSignalBlocker b(k[i]);
        const QString t = ToQ(ctrl_.k[i]);
        // Zeige runs after each keystroke, and setText puts the cursor at the end; skipping an
        // equal text lets the user go on typing in the middle of a number.
        if (k[i]->text() != t) k[i]->setText(t);
    }
    for (size_t i = 0; i < 2; ++i) vor_rueck[i]->setEnabled(ctrl_.vor_rueckEnabled[i]);
    cmdSuchkij_2->setVisible(ctrl_.cmdSuchkij_2Visible);
}

bool frmKijInput::eventFilter(QObject* o, QEvent* e) {
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* box = k[static_cast<size_t>(i)];
        if (o != box) continue;
        // Selecting waits for the next turn of the event loop, since the mouse press that brought
        // the focus would otherwise clear the selection again.
        if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            // Enter moves on to the box NaechsteBox names; returning true consumes the key, so the
            // dialog does not act on it as well.
            FocusBox(KijInputController::NaechsteBox(i));
            return true;
        }
        return false;  // the box's number filter (its declaration) takes the other keys
    }
    return QDialog::eventFilter(o, e);
}

void frmKijInput::Beep() {
    QApplication::beep();
}

void frmKijInput::FocusBox(int index) {
    // Slot 0 of k is null, so only 1 to 4 may be used as an index.
    if (index < 1 || index > 4) return;
    k[static_cast<size_t>(index)]->setFocus();
    k[static_cast<size_t>(index)]->selectAll();
}

void frmKijInput::CloseWindow() {
    accept();
}

// Pairs each requested box with the address of its wert, so ZahlenNehmen gets the targets inside
// the caller's own entries. boxen must not grow while ziele is in use, or these addresses would
// dangle. A number outside 1 to 4 ends the call with false before any box is handed over.
bool frmKijInput::BoxenNehmen(std::vector<GetippteBox>& boxen) {
    std::vector<ZahlZiel> ziele;
    for (GetippteBox& b : boxen) {
        if (b.nr < 1 || b.nr > 4) return false;
        ziele.push_back({k[static_cast<size_t>(b.nr)], &b.wert});
    }
    return ZahlenNehmen(ziele, *s_.ui.msg);
}

}  // namespace mixtherm
