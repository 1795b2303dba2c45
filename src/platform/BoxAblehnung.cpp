#include "platform/BoxAblehnung.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include "base/TextForms.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {

QString Bereinigt(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('='))) t = t.chopped(1).trimmed();
    return t.trimmed();
}

// The label the grid shows in that cell (one spanning it included), if any: one its rows hide is not read,
// whether or not the grid's page is in front.
QLabel* LabelIn(QGridLayout* grid, int r, int c) {
    QLayoutItem* item = r >= 0 && c >= 0 ? grid->itemAtPosition(r, c) : nullptr;
    auto* l = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    const QWidget* tafel = grid->parentWidget();
    return l && (!tafel || l->isVisibleTo(tafel)) && !Bereinigt(l->text()).isEmpty() ? l : nullptr;
}

// In a table of boxes: the heading of the box's column (the nearest label above it), if any, the heading
// of the group of rows it belongs to, and the label of its row (the nearest label left of it): "Lower limit
// lambda(1-2) a". A group's heading stands on a line of its own, left of the rows' labels (of the boxes
// where a row shows none), below the column's heading: rows of several groups may carry the same label, or
// none, and their group tells them apart.
QString NameImGitter(QGridLayout* grid, int index) {
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    QString zeile, spalte, gruppe;
    int links = c, kopf = -1;
    for (int k = c - 1; k >= 0 && zeile.isEmpty(); --k)
        if (const QLabel* l = LabelIn(grid, r, k)) zeile = Bereinigt(l->text()), links = k;
    for (int k = r - 1; k >= 0 && spalte.isEmpty(); --k)
        if (const QLabel* l = LabelIn(grid, k, c)) spalte = Bereinigt(l->text()), kopf = k;
    for (int k = r - 1; k > kopf && gruppe.isEmpty(); --k) {
        if (grid->itemAtPosition(k, c)) continue;  // a row of the table, not a heading
        for (int j = 0; j < links && gruppe.isEmpty(); ++j)
            if (const QLabel* l = LabelIn(grid, k, j)) gruppe = Bereinigt(l->text());
    }
    return QStringList{spalte, gruppe, zeile}.join(QLatin1Char(' ')).simplified();
}

// The name the layout gives the box: the label in front of it in its form, grid or box layout.
QString NameImLayout(const QWidget* box) {
    const QWidget* eltern = box->parentWidget();
    if (!eltern) return {};
    for (QLayout* l : eltern->findChildren<QLayout*>()) {
        const int index = l->indexOf(const_cast<QWidget*>(box));
        if (index < 0) continue;
        if (auto* form = qobject_cast<QFormLayout*>(l)) {
            int zeile = -1;
            QFormLayout::ItemRole rolle{};
            form->getWidgetPosition(const_cast<QWidget*>(box), &zeile, &rolle);
            QLayoutItem* links = zeile >= 0 ? form->itemAt(zeile, QFormLayout::LabelRole) : nullptr;
            auto* label = links ? qobject_cast<QLabel*>(links->widget()) : nullptr;
            return label ? Bereinigt(label->text()) : QString();
        }
        if (auto* grid = qobject_cast<QGridLayout*>(l)) return NameImGitter(grid, index);
        // A row of a box layout: the nearest label before the box.
        for (int i = index - 1; i >= 0; --i)
            if (auto* label = qobject_cast<QLabel*>(l->itemAt(i)->widget())) return Bereinigt(label->text());
        return {};
    }
    return {};
}

void AllesMarkieren(QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) {
        e->selectAll();
    } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(box)) {
        sp->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit()) {
        c->lineEdit()->selectAll();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        p->selectAll();
    } else if (auto* t = qobject_cast<QTextEdit*>(box)) {
        t->selectAll();
    }
}

void SeitenNachVorn(QWidget* box) {
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stapel) continue;
        if (auto* tab = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            tab->setCurrentWidget(w);
        else
            stapel->setCurrentWidget(w);
    }
}

// The box's window (and its frame in a work area) raised and activated, the keys in the box, its text
// selected.
void InsFeld(QWidget* box) {
    if (!box->isVisible()) return;
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w); frame && frame->mdiArea())
            frame->mdiArea()->setActiveSubWindow(frame);
    QWidget* fenster = box->window();
    fenster->raise();
    fenster->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    AllesMarkieren(box);
}

}  // namespace

std::string BoxBeschriftung(const QWidget* box) {
    QString name;
    for (const QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) name = Bereinigt(l->text());
    if (name.isEmpty()) name = NameImLayout(box);
    if (name.isEmpty()) name = box->objectName();
    for (const QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* rahmen = qobject_cast<const QGroupBox*>(w)) {
            const QString titel = Bereinigt(rahmen->title());
            if (!titel.isEmpty()) name = titel + QLatin1Char(' ') + name;
            break;
        }
    return FromQ(name);
}

void ZeigeBox(QWidget* box) {
    if (!box) return;
    SeitenNachVorn(box);
    InsFeld(box);
    // A modal box that has just closed may still hand the activation elsewhere with the events pending.
    QPointer<QWidget> feld(box);
    QTimer::singleShot(0, box, [feld] {
        if (feld && (QApplication::focusWidget() != feld || !feld->window()->isActiveWindow())) InsFeld(feld);
    });
}

void LehneBoxAb(QWidget* box, const std::string& grund, Messages& msg, bool mitName) {
    QPointer<QWidget> feld(box);
    // The box in view while its message is up; no later step that could take the keys from the message.
    SeitenNachVorn(box);
    InsFeld(box);
    msg.Error(mitName ? BoxBeschriftung(box) + ": " + grund : grund);
    // The message box ran its own event loop; the window may have gone meanwhile.
    if (feld) ZeigeBox(feld);
}

void FeldVerweigert(QWidget* box, Messages& msg, const std::string& text, const std::string& title) {
    QPointer<QWidget> feld(box);
    msg.Box(text, title, MsgIcon::Critical, MsgButtons::Ok);
    if (feld) ZeigeBox(feld);
}

}  // namespace mixtherm
