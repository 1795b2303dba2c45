#include "ui/shell/Fenstermenue.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace mixtherm {

Fenstermenue::Fenstermenue(QMdiArea* area, QMenu* menu) : QObject(menu), area_(area), menu_(menu) {
    connect(menu_, &QMenu::aboutToShow, this, &Fenstermenue::Fuellen);
}

void Fenstermenue::Fuellen() {
    menu_->clear();
    for (QMdiSubWindow* w : area_->subWindowList()) {
        // A closed window waiting for its deletion is hidden: there is nothing to bring forward.
        if (w->isHidden()) continue;
        QAction* a = menu_->addAction(w->windowTitle());
        a->setCheckable(true);
        a->setChecked(w == area_->activeSubWindow());
        connect(a, &QAction::triggered, area_, [area = area_, w] { area->setActiveSubWindow(w); });
    }
    if (menu_->isEmpty()) menu_->addAction(QStringLiteral("(no window open)"))->setEnabled(false);
}

}  // namespace mixtherm
