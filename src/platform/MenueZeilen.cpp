/*
 * Keeps one ordered list of menu entries and deals it out over two menu bars stacked in a layout.
 * An event filter on the first bar records entries as they are added or removed there, and both
 * these events and a resize lead to the redistribution. That step measures how many leading
 * entries fit, refills both bars and shows the second only when something is left for it. Its own
 * moves are flagged so the filter does not record them.
 */
#include "platform/MenueZeilen.h"

#include <QActionEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace mixtherm {

MenueZeilen::MenueZeilen(QWidget* parent)
    : QWidget(parent), erste_(new QMenuBar(this)), zweite_(new QMenuBar(this)) {
    auto* zeilen = new QVBoxLayout(this);
    zeilen->setContentsMargins(0, 0, 0, 0);
    zeilen->setSpacing(0);
    zeilen->addWidget(erste_);
    zeilen->addWidget(zweite_);
    zweite_->hide();
    erste_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool MenueZeilen::eventFilter(QObject* o, QEvent* e) {
    if (o == erste_ && !verteilt_) {
        if (e->type() == QEvent::ActionAdded) {
            auto* a = static_cast<QActionEvent*>(e)->action();
            // Added before an entry of the row, or at its end: after every entry of both rows.
            QAction* vor = static_cast<QActionEvent*>(e)->before();
            const qsizetype i = vor ? alle_.indexOf(vor) : -1;
            alle_.insert(i >= 0 ? i : alle_.size(), a);
        } else if (e->type() == QEvent::ActionRemoved) {
            alle_.removeAll(static_cast<QActionEvent*>(e)->action());
        }
        if (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved ||
            e->type() == QEvent::ActionChanged) {
            updateGeometry();
            if (width() > 0) Verteilen(width());
        }
    }
    return QWidget::eventFilter(o, e);
}

// An entry's geometry is known only to the bar that holds it, so the holder is looked up first.
int MenueZeilen::Breite(QAction* a) const {
    QMenuBar* leiste = zweite_->actions().contains(a) ? zweite_ : erste_;
    return leiste->actionGeometry(a).width();
}

MenueZeilen::Raender MenueZeilen::Abstaende() const {
    const QStyle* st = erste_->style();
    return {st->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, erste_) +
                st->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, erste_),
            st->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, erste_)};
}

// With margin 4, spacing 2 and widths 50, 60 and 70 at width 130, the second entry ends at 56 + 60
// + 4 = 120 and fits; the third would need 192, so the result is 2. Hidden entries take no width
// but are counted, because the result is an index into alle_.
int MenueZeilen::ObenBei(int breite) const {
    const auto [rand, abstand] = Abstaende();
    int x = rand, oben = 0;
    for (const QPointer<QAction>& a : alle_) {
        if (a && a->isVisible()) {
            const int w = Breite(a);
            // The first entry stays in the first row, however narrow the window.
            if (oben > 0 && x + w + rand > breite) break;
            x += w + abstand;
        }
        ++oben;
    }
    return oben;
}

int MenueZeilen::heightForWidth(int breite) const {
    const int zeile = erste_->sizeHint().height();
    return ObenBei(breite) < alle_.size() ? 2 * zeile : zeile;
}

QSize MenueZeilen::sizeHint() const {
    // Every entry in one row.
    const auto [rand, abstand] = Abstaende();
    // The sum below adds one spacing too many, taken off here; the result is exactly the width at
    // which ObenBei keeps every entry above.
    int breite = 2 * rand - abstand;
    for (const QPointer<QAction>& a : alle_)
        if (a && a->isVisible()) breite += Breite(a) + abstand;
    return {std::max(breite, 0), erste_->sizeHint().height()};
}

QSize MenueZeilen::minimumSizeHint() const {
    return {erste_->minimumSizeHint().width(), erste_->sizeHint().height()};
}

void MenueZeilen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Verteilen(width());
}

void MenueZeilen::Verteilen(int breite) {
    // Entries deleted elsewhere have become null pointers.
    alle_.removeAll(nullptr);
    const qsizetype oben = ObenBei(breite);
    QList<QAction*> soll;
    for (const QPointer<QAction>& a : alle_) soll << a.data();
    // Compared element by element: QList's == hands an empty list's null data to memcmp.
    const auto gleich = [](const QList<QAction*>& a, const QList<QAction*>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    };
    // Unchanged rows end here, so the relayout requested below cannot keep triggering itself.
    if (gleich(erste_->actions(), soll.mid(0, oben)) && gleich(zweite_->actions(), soll.mid(oben))) return;
    verteilt_ = true;
    for (QAction* a : erste_->actions()) erste_->removeAction(a);
    for (QAction* a : zweite_->actions()) zweite_->removeAction(a);
    erste_->addActions(soll.mid(0, oben));
    zweite_->addActions(soll.mid(oben));
    verteilt_ = false;
    zweite_->setVisible(oben < soll.size());
    updateGeometry();
}

}  // namespace mixtherm
