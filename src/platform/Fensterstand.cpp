#include "platform/Fensterstand.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QVariant>

namespace mixtherm {

namespace {
const char* const kEigenschaft = "mixthermStand";

Zustandswache::Stand Eigener(const QObject* o) {
    const QVariant v = o->property(kEigenschaft);
    return v.isValid() ? v.toInt() : 0;
}
}  // namespace

void StandZuordnen(QWidget* fenster, Zustandswache::Stand stand) {
    if (fenster) fenster->setProperty(kEigenschaft, stand);
}

Zustandswache::Stand StandVon(const QObject* o) {
    while (o) {
        if (const Zustandswache::Stand s = Eigener(o)) return s;
        // The frame's close box and title bar belong to the window it frames.
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(o); sub && sub->widget())
            if (const Zustandswache::Stand s = Eigener(sub->widget())) return s;
        if (const auto* w = qobject_cast<const QWidget*>(o))
            o = w->parentWidget();
        else
            o = o->parent();
    }
    return 0;
}

void StandAnnehmen(ProgramState& s, const QWidget* fenster) {
    if (const Zustandswache::Stand stand = fenster ? Eigener(fenster) : 0) s.wache().Annehmen(stand);
}

void StandZurueckgeben(ProgramState& s, const QWidget* fenster) {
    if (const Zustandswache::Stand stand = fenster ? Eigener(fenster) : 0) s.wache().Zurueckgeben(stand);
}

}  // namespace mixtherm
