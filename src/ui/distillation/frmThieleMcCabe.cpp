/*
 * Lets the user enter compositions for a McCabe-Thiele plate calculation and shows its results.
 * User input goes to the logic object, which updates its view, and Zeigen then writes that view
 * into the controls; so a call that changes the view needs a Zeigen after it. The logic can also
 * ask for a redraw itself through a callback. The numbers are read from the boxes only when the
 * calculation starts, and none reach the logic if one is rejected. The window normally sits in an
 * MDI frame, so closing and its position go by that frame.
 */
#include "ui/distillation/frmThieleMcCabe.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/BoxAblehnung.h"
#include "platform/FensterImBild.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/distillation/frmDestHilfen.h"

namespace mixtherm {

namespace {

// A small column with its plates, between the composition boxes.
QPixmap Kolonne() {
    QPixmap pm(34, 90);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 110), 2));
    p.setBrush(QColor(220, 230, 250));
    p.drawRoundedRect(QRectF(6, 2, 22, 86), 8, 8);
    p.setPen(QPen(QColor(40, 40, 110), 1));
    // The plates lie at y = 14, 23, 32 and so on to 77, eight in all; the next, 86, would run into
    // the rounded bottom.
    for (int y = 14; y < 80; y += 9) p.drawLine(8, y, 26, y);
    return pm;
}

}  // namespace

frmThieleMcCabe::frmThieleMcCabe(ProgramState& s, DestDiagramm& diagramm, QWidget* parent)
    : QWidget(parent), s_(s), diagramm_(&diagramm), logik_(s, diagramm) {
    setWindowTitle(QStringLiteral("No. of theor.plates (McCabe-Thiele)"));
    // The controls must exist before the first Zeigen, which uses them without a null check, and
    // befehle_ must be set before it is handed to InhaltRollbar.
    Aufbauen();
    logik_.Form_Load();
    logik_.Form_Activate();
    // A change in another window may take the design away: the window shows that at once.
    logik_.beiAnsichtGeaendert = [this] { Zeigen(); };
    Zeigen();
    // On a small screen the window scrolls rather than running past the edge; its buttons stay in view.
    InhaltRollbar(this, befehle_);
    // The zero height leaves the size hint's height as it is; only the width has a lower limit.
    resize(sizeHint().expandedTo(QSize(TwipsToPixels(3924), 0)));
}

void frmThieleMcCabe::Aufbauen() {
    auto* haupt = new QVBoxLayout(this);
    auto* betrieb = new QHBoxLayout;
    OptKontDest[0] =
        Named(new QRadioButton(QStringLiteral("continuous"), this), QStringLiteral("OptKontDest_0"));
    OptKontDest[1] = Named(new QRadioButton(QStringLiteral("batch"), this), QStringLiteral("OptKontDest_1"));
    betrieb->addWidget(OptKontDest[0]);
    betrieb->addWidget(OptKontDest[1]);
    haupt->addLayout(betrieb);
    chkHLV = Named(new QCheckBox(QStringLiteral("delta(LV)H considered"), this), QStringLiteral("chkHLV"));
    chkHLV->setToolTip(QStringLiteral(" Consideration the enthalpy of vaporization "));
    haupt->addWidget(chkHLV);

    // The labels are made first and placed later by index, since their numbers do not follow the
    // order on screen. Adding one to a group box's layout also makes that box its parent.
    for (int i = 0; i < 16; ++i)
        lblX[static_cast<size_t>(i)] = Named(new QLabel(this), QStringLiteral("lblX_%1").arg(i));
    for (int i = 0; i < 4; ++i) {
        txtX[static_cast<size_t>(i)] = Named(new QLineEdit(this), QStringLiteral("txtX_%1").arg(i));
        txtX[static_cast<size_t>(i)]->installEventFilter(this);
        lblKsi[static_cast<size_t>(i)] = Named(new QLabel(this), QStringLiteral("lblKsi_%1").arg(i));
    }

    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    // Rows: top, feed, the column picture, bottom; columns: role, symbol, component, box.
    const int zeilen[3][4] = {{11, 0, 0, 0}, {14, 2, 1, 1}, {10, 1, 2, 2}};
    // Grid row 2 is left free for the column picture. The feed, r = 1, puts lblX[14], lblKsi[2],
    // lblX[1] and txtX[1] into row 1, while the bottom, r = 2, goes to row 3.
    const int reihe[3] = {0, 1, 3};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(lblX[static_cast<size_t>(zeilen[r][0])], reihe[r], 0);
        g->addWidget(lblKsi[static_cast<size_t>(zeilen[r][1])], reihe[r], 1);
        g->addWidget(lblX[static_cast<size_t>(zeilen[r][2])], reihe[r], 2);
        g->addWidget(txtX[static_cast<size_t>(zeilen[r][3])], reihe[r], 3);
    }
    Image2 = Named(new QLabel(Frame1), QStringLiteral("Image2"));
    Image2->setPixmap(Kolonne());
    Image2->setAlignment(Qt::AlignCenter);
    g->addWidget(Image2, 2, 0, 1, 4);
    haupt->addWidget(Frame1);

    auto* rr = new QGridLayout;
    rr->addWidget(lblX[3], 0, 0);
    rr->addWidget(txtX[3], 0, 1);
    rr->addWidget(lblX[4], 1, 0);
    rr->addWidget(lblX[5], 1, 1);
    haupt->addLayout(rr);

    for (int i : {8, 9, 12}) haupt->addWidget(lblX[static_cast<size_t>(i)]);
    lblX[12]->setToolTip(QStringLiteral(" calculated overhead temperature (displayed only when N(UC) > 0) "));
    fraSumpf = Named(new QGroupBox(this), QStringLiteral("fraSumpf"));
    auto* sumpf = new QVBoxLayout(fraSumpf);
    sumpf->addWidget(lblX[13]);
    auto* erreicht = new QHBoxLayout;
    erreicht->addWidget(lblKsi[3]);
    erreicht->addWidget(lblX[7], 1);
    sumpf->addLayout(erreicht);
    lblX[13]->setToolTip(QStringLiteral(" calculated bottom temperature (displayed only when N(UC) > 0) "));
    lblX[7]->setToolTip(QStringLiteral(" calculated concentration by this number of plates "));
    haupt->addWidget(fraSumpf);
    haupt->addWidget(lblX[15]);
    lblX[6]->hide();  // no control of the array carries index 6

    cmdCalc = Named(new QPushButton(QStringLiteral("Calculate and Draw"), this), QStringLiteral("cmdCalc"));
    cmdProtokoll =
        Named(new QPushButton(QStringLiteral("Record results"), this), QStringLiteral("cmdProtokoll"));
    cmdProtokoll->setToolTip(QStringLiteral(" recording the Excel compatible result to file and clipboard "));
    cmdDistHelp = Named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("cmdDistHelp"));
    cmdClose = Named(new QPushButton(QStringLiteral("Close <ESC>"), this), QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral(" ...McCabe/Thiele window + Diagramm window "));
    befehle_ = new QVBoxLayout;
    for (QPushButton* b : {cmdCalc, cmdProtokoll, cmdDistHelp, cmdClose}) befehle_->addWidget(b);
    haupt->addLayout(befehle_);

    // The clicked signal comes from the user's action and not from setChecked, so Zeigen can set
    // the buttons without starting the handler again.
    for (int i = 0; i < 2; ++i)
        connect(OptKontDest[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            logik_.OptKontDest_Click(i);
            Zeigen();
        });
    connect(chkHLV, &QCheckBox::clicked, this, [this](bool on) {
        logik_.chkHLV_Click(on);
        Zeigen();
    });
    for (int i = 0; i < 4; ++i) {
        // The declarations are matched to the boxes by index, so McCabeBoxen must keep the order
        // of txtX.
        ZahlBoxErklaeren(txtX[static_cast<size_t>(i)], McCabeBoxen()[static_cast<size_t>(i)]);
        // The textEdited signal is not sent for setText, so what Zeigen writes never comes back as
        // user input.
        connect(txtX[static_cast<size_t>(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            logik_.txtX_Change(i, FromQ(t));
            Zeigen();  // results of other inputs cleared
        });
    }
    connect(cmdCalc, &QPushButton::clicked, this, &frmThieleMcCabe::cmdCalc_Click);
    connect(cmdProtokoll, &QPushButton::clicked, this, [this] {
        logik_.cmdProtokoll_Click();
        Zeigen();
    });
    connect(cmdDistHelp, &QPushButton::clicked, this, [this] { logik_.cmdDistHelp_Click(); });
    HilfeTaste(this, cmdDistHelp);
    // Closing the frame closes this widget too, so closeEvent still runs; closing only the widget
    // would not close the frame around it. Without a frame the widget closes itself.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        (frame ? static_cast<QWidget*>(frame) : this)->close();
    });
}

void frmThieleMcCabe::Zeigen() {
    const ThieleMcCabeAnsicht& v = logik_.v;
    for (size_t i = 0; i < 4; ++i) {
        QSignalBlocker b(txtX[i]);
        // Writing only a differing text matters while the user types: setText would move the
        // cursor to the end and drop the undo history.
        if (txtX[i]->text() != ToQ(v.txtX[i])) txtX[i]->setText(ToQ(v.txtX[i]));
    }
    for (size_t i = 0; i < 16; ++i) {
        // Label 6 is in no layout and stays hidden, so the view's entry for it is not used.
        if (i == 6) continue;
        lblX[i]->setText(ToQ(v.lblX[i]));
        lblX[i]->setVisible(v.lblXSichtbar[i]);
    }
    // Mass fractions: the symbol labels show xi where the mole-fraction form shows x.
    for (size_t i = 0; i < 4; ++i) {
        const QString t = ToQ(v.lblKsi[i]);
        // Only a label that is exactly "x" changes; any other text is shown as the logic gives it.
        lblKsi[i]->setText(v.bSymbolSchrift && t == QStringLiteral("x") ? QString(QChar(0x03BE)) : t);
    }
    // Only the first three of each kind take their tips from the view; the tips set on labels 7,
    // 12 and 13 while building stay.
    for (size_t i = 0; i < 3; ++i) {
        txtX[i]->setToolTip(ToQ(v.tipTxtX[i]));
        lblX[i]->setToolTip(ToQ(v.tipLblX[i]));
        lblKsi[i]->setToolTip(ToQ(v.tipLblKsi[i]));
    }
    lblKsi[2]->setVisible(v.lblKsi2Sichtbar);
    txtX[1]->setVisible(v.txtX1Sichtbar);
    for (size_t i = 0; i < 2; ++i) {
        QSignalBlocker b(OptKontDest[i]);
        // Qt will not uncheck the checked button of an exclusive pair. When iOption changes from 0
        // to 1, the first pass therefore leaves button 0 checked, and checking button 1 in the
        // second pass releases it.
        OptKontDest[i]->setChecked(v.iOption == static_cast<int>(i));
        Fett(OptKontDest[i], v.bOptionFett[i]);
    }
    {
        QSignalBlocker b(chkHLV);
        chkHLV->setChecked(v.chkHLV);
        chkHLV->setEnabled(v.chkHLVAktiv);
    }
    cmdProtokoll->setEnabled(v.cmdProtokollAktiv);
}

void frmThieleMcCabe::cmdCalc_Click() {
    // Every shown box is taken before anything is stored; the feed box is hidden in batch operation.
    std::array<float, 4> x{};
    std::vector<ZahlZiel> ziele;
    // isVisibleTo asks about the box's own state within this window, whether or not the window
    // itself is on screen. A hidden box is not read, and its value stays 0.
    for (size_t i = 0; i < 4; ++i)
        if (txtX[i]->isVisibleTo(this)) ziele.push_back({txtX[i], &x[i]});
    // A rejected number ends the click before the logic is called, so the view stays as it was.
    if (!ZahlenNehmen(ziele, *s_.ui.msg)) return;
    logik_.cmdCalc_Click(x);
    Zeigen();
    // Compositions in the wrong order: the window is active again with the box to correct selected.
    const int box = std::exchange(logik_.v.fehlerBox, -1);
    // Reading fehlerBox also set it back to -1, so an error is shown once and not again after the
    // next calculation. A value of -1 fails the test; 0 to 3 are indexes into txtX.
    if (box >= 0 && box < static_cast<int>(txtX.size())) ZeigeBox(txtX[static_cast<size_t>(box)]);
}

// The log window's callback arrives here through ProtokollQuelle; Zeigen then applies the button
// state that the logic has set.
void frmThieleMcCabe::ProtokollFreigeben() {
    logik_.ProtokollGeschlossen();
    Zeigen();
}

bool frmThieleMcCabe::eventFilter(QObject* o, QEvent* e) {
    const auto it = std::find(txtX.begin(), txtX.end(), o);
    if (it == txtX.end()) return QWidget::eventFilter(o, e);
    const int index = static_cast<int>(it - txtX.begin());
    // BoxNachEnter names the box that follows in the Enter order. If that box is hidden or
    // disabled the focus stays, but the key is still consumed.
    return BoxEreignis(*it, e, txtX[static_cast<size_t>(ThieleMcCabeLogik::BoxNachEnter(index))]);
}

bool frmThieleMcCabe::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // The constructor makes this call once for the first display; each later activation
        // repeats it, so the window shows the current state when the user returns. The event still
        // goes on to QWidget.
        logik_.Form_Activate();
        Zeigen();
    }
    return QWidget::event(e);
}

void frmThieleMcCabe::closeEvent(QCloseEvent* e) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Inside a frame this widget's own x and y are relative to the frame, so the frame's position
    // is the one to report.
    const QWidget* f = frame ? static_cast<QWidget*>(frame) : this;
    // The diagram's unload asks for this window's close again while it runs: the main window's unload
    // ends that second request at once and deletes both windows after the handlers.
    logik_.Form_QueryUnload(PixelsToTwips(f->x()), PixelsToTwips(f->y()));
    e->accept();
}

void frmThieleMcCabe::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Going through the button gives Escape the same path as a click, including the choice
        // between frame and widget.
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace mixtherm
