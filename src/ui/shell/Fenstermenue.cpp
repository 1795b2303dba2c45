#include "ui/shell/Fenstermenue.h"

#include <QAction>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

namespace mixtherm {

namespace {

// A closed window waiting for its deletion is hidden: there is nothing to bring forward.
bool Gezeigt(const QMdiSubWindow* w) {
    return !w->isHidden();
}

}  // namespace

Fenstermenue::Fenstermenue(QMdiArea* area, QMenu* menu) : QObject(menu), area_(area), menu_(menu) {
    connect(menu_, &QMenu::aboutToShow, this, &Fenstermenue::Fuellen);
    // The frames live in the area's viewport: each new one is watched as it comes.
    area_->viewport()->installEventFilter(this);
    for (QMdiSubWindow* w : area_->subWindowList()) w->installEventFilter(this);
    Freigeben();
}

bool Fenstermenue::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        // A frame made with its parent is no frame yet when it is added: it is one once it is polished,
        // before it is first shown.
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            if (auto* w = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child())) {
                w->removeEventFilter(this);
                w->installEventFilter(this);
                connect(w, &QObject::destroyed, this, &Fenstermenue::Freigeben,
                        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
            }
            Freigeben();
            break;
        case QEvent::ChildRemoved:
        case QEvent::Show:
        case QEvent::Hide:
            Freigeben();
            break;
        default:
            break;
    }
    return QObject::eventFilter(o, e);
}

void Fenstermenue::Fuellen() {
    menu_->clear();
    for (QMdiSubWindow* w : area_->subWindowList()) {
        if (!Gezeigt(w)) continue;
        QAction* a = menu_->addAction(w->windowTitle());
        a->setCheckable(true);
        a->setChecked(w == area_->activeSubWindow());
        connect(a, &QAction::triggered, area_, [area = area_, w] { area->setActiveSubWindow(w); });
    }
}

void Fenstermenue::Freigeben() {
    const QList<QMdiSubWindow*> alle = area_->subWindowList();
    menu_->menuAction()->setEnabled(std::any_of(alle.begin(), alle.end(), Gezeigt));
}

}  // namespace mixtherm
