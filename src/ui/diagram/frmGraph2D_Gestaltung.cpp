#include "ui/diagram/frmGraph2D_Gestaltung.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Farbfeld.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"
#include "ui/diagram/frmGraph2D.h"

namespace mixtherm {

namespace {
// The page about the design window and its pages.
constexpr int kHilfeGestaltung = 40610;
}  // namespace

frmGraph2D_Gestaltung::frmGraph2D_Gestaltung(ProgramState& s, frmGraph2D& graph)
    : QWidget(&graph, Qt::Tool | Qt::WindowStaysOnTopHint), s_(s), graph_(graph) {
    setObjectName(QStringLiteral("frmGraph2D_Gestaltung"));
    setWindowTitle(QStringLiteral("Diagram Design"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    BaueSeiteTabs();
    BaueSeiteKurven();
    BaueSeitePunkte();
    BaueSeiteText();
    BaueSeiteBild();
    BaueSeiteBereich();
    for (int n = 1; n <= 6; ++n) l->addWidget(Seite(n));
    // On a small screen a page scrolls rather than running past the edge.
    InhaltRollbar(this);
    HilfeTaste(this, [this] { s_.ui.shell->ShowHelp(kHilfeGestaltung); });

    // Its dialogs open in front of it, kept above the others as it is.
    farbWahl = [this](int32_t& farbe) {
        QColorDialog dlg(FarbeAusBGR(farbe));
        DialogVorDemNutzer(&dlg, this);
        if (dlg.exec() != QDialog::Accepted) return false;
        const QColor c = dlg.selectedColor();
        farbe = Rgb(c.red(), c.green(), c.blue());
        return true;
    };
    schriftWahl = [this](QFont& font, int32_t& /*farbe*/) {
        QFontDialog dlg(font);
        DialogVorDemNutzer(&dlg, this);
        if (dlg.exec() != QDialog::Accepted) return false;
        font = dlg.selectedFont();
        return true;
    };
    druckerWahl = [this](QPrinter& p) {
        QPrintDialog dlg(&p);
        DialogVorDemNutzer(&dlg, this);
        return dlg.exec() == QDialog::Accepted;
    };
    // Loaded hidden at the screen origin, so the first showing places it.
    move(0, 0);
    FormGST_Hide(true);
    Anfangszustand();
}

QGroupBox* frmGraph2D_Gestaltung::Seite(int n) const {
    switch (n) {
        case 1:
            return fraTabs;
        case 2:
            return fraKurven;
        case 3:
            return fraPunkte;
        case 4:
            return fraSchrift;
        case 5:
            return fraPrintIt;
        case 6:
            return fraCoordInput;
        default:
            return nullptr;
    }
}

ChartModel& frmGraph2D_Gestaltung::Chart() {
    return graph_.Chart();
}

void frmGraph2D_Gestaltung::Aendere(const std::function<void(ChartModel&)>& f) {
    graph_.Chart2D1->RepaintLockOn();
    f(Chart());
    graph_.Chart2D1->RepaintLockOff();
    graph_.Chart2D1->update();
}

void frmGraph2D_Gestaltung::Melde(const std::string& text) {
    s_.ui.msg->Box(text, kTitelEingabeFehler, MsgIcon::Critical, MsgButtons::Ok);
}

void frmGraph2D_Gestaltung::Malen(QPushButton* b, int32_t farbe) {
    b->setStyleSheet(FarbfeldStil(farbe));
    b->setProperty("farbe", farbe);
}

void frmGraph2D_Gestaltung::FarbKnopf(QPushButton* b, int32_t start,
                                      const std::function<void(int32_t)>& setze) {
    int32_t c = start;
    if (!farbWahl || !farbWahl(c)) return;  // cancelled: nothing changes
    Aendere([&](ChartModel&) { setze(c); });
    Malen(b, c);
}

void frmGraph2D_Gestaltung::FormGST_Show(int intShowType) {
    // Page 1 opens on the range in force, whatever changed it since (a zoom, the coordinates page).
    if (intShowType == 1 && (!isVisible() || iAktSeite_ != 1)) BereichInBoxen(false, true);
    if (intShowType != iAktSeite_) FormGST_Hide(false);
    if (QGroupBox* f = Seite(intShowType)) {
        f->show();
        FitDialogToFrame(f);
    }
    if (!isVisible()) show();  // a tool window that stays on top of the diagram
    // A page opens for input: the keys go here, also when the window was open already behind the work
    // (a window manager need not hand the focus to a tool window it shows).
    raise();
    activateWindow();
    iAktSeite_ = intShowType;
}

void frmGraph2D_Gestaltung::FormGST_Hide(bool bolMeHide) {
    if (bolMeHide && isVisible()) {
        hide();
        // The diagram worked in keeps the focus; the window manager would hand it to whichever
        // window of the work area had it last.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(graph_.parentWidget()); frame && frame->mdiArea()) {
            graph_.window()->activateWindow();
            frame->mdiArea()->setActiveSubWindow(frame);
        }
    }
    for (int n = 1; n <= 6; ++n)
        if (QGroupBox* f = Seite(n)) f->hide();
}

void frmGraph2D_Gestaltung::FitDialogToFrame(QWidget* frame) {
    // A window never placed (or moved by the user to the screen origin) goes left of the middle, a
    // little above it.
    if (pos() == QPoint(0, 0)) {
        const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
        if (scr) {
            const QRect g = scr->availableGeometry();
            move(g.left() + static_cast<int>((g.width() - width()) / 5.5),
                 g.top() + static_cast<int>((g.height() - height()) / 2.5));
        }
    }
    frame->adjustSize();
    InhaltAnpassen(this);
}

void frmGraph2D_Gestaltung::closeEvent(QCloseEvent* e) {
    s_.ui.pointer->SetShape(kPointerDefault);
    s_.ui.shell->UnloadForm("frmGraphCalc");
    s_.ui.shell->UnloadForm("frmThieleMcCabe");
    // The user's close box only hides it: it lives as long as the diagram window.
    if (e->spontaneous() || isVisible()) {
        FormGST_Hide(true);
        e->ignore();
        return;
    }
    e->accept();
}

bool frmGraph2D_Gestaltung::eventFilter(QObject* o, QEvent* e) {
    if (o == schrift && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Ctrl+Enter breaks the line; a plain Enter has nothing to do in a one-line text.
            if (k->modifiers() & Qt::ControlModifier) {
                schrift->insertPlainText(QStringLiteral("\n"));
                schrift->moveCursor(QTextCursor::End);
            }
            return true;
        }
        return false;
    }
    for (const auto* gruppe : {&coord, &Tabcoord})
        for (size_t i = 0; i < 4; ++i) {
            if (o != (*gruppe)[i]) continue;
            QLineEdit* box = (*gruppe)[i];
            if (e->type() == QEvent::FocusIn) {
                QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
                return false;
            }
            if (e->type() != QEvent::KeyPress) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                (*gruppe)[(i + 1) % 4]->setFocus();
                return true;
            }
            return false;
        }
    return QWidget::eventFilter(o, e);
}

}  // namespace mixtherm
