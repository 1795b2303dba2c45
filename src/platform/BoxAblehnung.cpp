#include "platform/BoxAblehnung.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include "base/TextForms.h"
#include "platform/QtServices.h"

namespace mixtherm {

namespace {

QString Bereinigt(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The label standing left of (or else above) the box in a grid or form layout.
const QLabel* LabelImLayout(const QWidget* box) {
    const QWidget* eltern = box->parentWidget();
    if (!eltern) return nullptr;
    for (QLayout* l : eltern->findChildren<QLayout*>()) {
        const int index = l->indexOf(const_cast<QWidget*>(box));
        if (index < 0) continue;
        if (auto* form = qobject_cast<QFormLayout*>(l)) {
            int zeile = -1;
            QFormLayout::ItemRole rolle{};
            form->getWidgetPosition(const_cast<QWidget*>(box), &zeile, &rolle);
            QLayoutItem* links = zeile >= 0 ? form->itemAt(zeile, QFormLayout::LabelRole) : nullptr;
            return links ? qobject_cast<QLabel*>(links->widget()) : nullptr;
        }
        if (auto* grid = qobject_cast<QGridLayout*>(l)) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(index, &r, &c, &rs, &cs);
            for (const auto& [zr, zc] : {std::pair{r, c - 1}, std::pair{r - 1, c}}) {
                QLayoutItem* item = zr >= 0 && zc >= 0 ? grid->itemAtPosition(zr, zc) : nullptr;
                if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) return label;
            }
        }
        // A row of a box layout: the nearest label before the box.
        for (int i = index - 1; i >= 0; --i)
            if (auto* label = qobject_cast<QLabel*>(l->itemAt(i)->widget())) return label;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

std::string BoxBeschriftung(const QWidget* box) {
    QString name;
    for (const QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) name = Bereinigt(l->text());
    if (name.isEmpty())
        if (const QLabel* l = LabelImLayout(box)) name = Bereinigt(l->text());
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
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stapel) continue;
        if (auto* tab = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            tab->setCurrentWidget(w);
        else
            stapel->setCurrentWidget(w);
    }
    if (!box->isVisible()) return;
    box->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
}

void LehneBoxAb(QWidget* box, const std::string& grund, Messages& msg, bool mitName) {
    QPointer<QWidget> feld(box);
    ZeigeBox(box);
    msg.Error(mitName ? BoxBeschriftung(box) + ": " + grund : grund);
    // The message box ran its own event loop; the window may have gone meanwhile.
    if (feld) ZeigeBox(feld);
}

bool BoxWertNehmen(QLineEdit* box, Zahltyp typ, Messages& msg, double& v, Groesse g) {
    const std::string name = BoxBeschriftung(box);
    std::string grund = EingabeZahlFehler(name, FromQ(box->text()), v);
    if (grund.empty()) {
        const std::string bereich = Wertefehler(v, typ, g);
        if (!bereich.empty()) grund = name + ": " + bereich;
    }
    if (grund.empty()) return true;
    LehneBoxAb(box, grund, msg, false);
    return false;
}

}  // namespace mixtherm
