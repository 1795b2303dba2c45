#include "platform/Fensterstand.h"

#include <QDialog>
#include <QHash>
#include <QMdiSubWindow>
#include <QVariant>

namespace mixtherm {

namespace {
// The record was opened as a window of its own was shown: it ends as the window is hidden. A window
// in the work area is hidden also when its frame is minimized: its record ends with its unload.
const char* const kBisVerborgen = "mixthermStandBisVerborgen";
const char* const kOhne = "mixthermOhneStand";

// The record each window holds, by the window. Every event the program delivers asks for the record of
// its receiver's window, up the chain of parents: a property by name would first search the names of
// every property of the receiver's classes at each step.
QHash<const QObject*, Zustandswache::Stand>& Eigene() {
    static QHash<const QObject*, Zustandswache::Stand> eigene;
    return eigene;
}

Zustandswache::Stand Eigener(const QObject* o) {
    return Eigene().value(o, 0);
}

void SetzeEigenen(QWidget* fenster, Zustandswache::Stand stand) {
    auto& eigene = Eigene();
    if (!eigene.contains(fenster))
        QObject::connect(fenster, &QObject::destroyed, [fenster] { Eigene().remove(fenster); });
    eigene.insert(fenster, stand);
}

// A window the user works in: a top-level window other than a popup, a menu or a tool tip, or the
// window inside a sub-window of the work area.
bool Arbeitsfenster(const QWidget* w) {
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget())) return sub->widget() == w;
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            return false;
        default:
            return true;
    }
}

Zustandswache::Stand Offener(Zustandswache& w, const QWidget* fenster) {
    const Zustandswache::Stand stand = Eigener(fenster);
    return w.Offen(stand) ? stand : 0;
}

Zustandswache::Stand Gezeigt(Zustandswache& w, QWidget* fenster) {
    const Zustandswache::Stand stand = StandFuer(w, fenster->objectName());
    SetzeEigenen(fenster, stand);
    fenster->setProperty(kBisVerborgen, fenster->isWindow());
    return stand;
}
}  // namespace

Zustandswache::Stand StandFuer(Zustandswache& w, const QString& fenster) {
    const std::string name = fenster.toStdString();
    if (const Zustandswache::Stand stand = w.Vergeben(name)) return stand;
    w.Oeffnen(name);
    return w.Vergeben(name);
}

void StandZuordnen(Zustandswache& w, QWidget* fenster, Zustandswache::Stand stand) {
    if (!fenster) return;
    // Shown while it was loaded: what it did then belongs to the record of its loading already.
    if (const Zustandswache::Stand frueher = Offener(w, fenster); frueher && frueher != stand)
        w.Beenden(frueher);
    SetzeEigenen(fenster, stand);
    fenster->setProperty(kBisVerborgen, false);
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

void StandBeimZeigen(Zustandswache& w, QWidget* fenster) {
    if (!Arbeitsfenster(fenster) || fenster->property(kOhne).toBool() || Offener(w, fenster)) return;
    Gezeigt(w, fenster);
}

void StandBeimVerbergen(Zustandswache& w, QWidget* fenster) {
    if (fenster->property(kBisVerborgen).toBool() && Offener(w, fenster)) StandVerlassen(w, fenster);
}

Zustandswache::Stand StandSchonJetzt(ProgramState& s, QWidget* fenster) {
    if (const Zustandswache::Stand stand = Offener(s.wache(), fenster)) return stand;
    return Gezeigt(s.wache(), fenster);
}

void OhneStand(QWidget* fenster) {
    fenster->setProperty(kOhne, true);
}

void StandAnnehmen(ProgramState& s, const QWidget* fenster) {
    if (const Zustandswache::Stand stand = fenster ? Eigener(fenster) : 0) s.wache().Annehmen(stand);
}

void StandVerlassen(Zustandswache& w, const QWidget* fenster) {
    const Zustandswache::Stand stand = fenster ? Eigener(fenster) : 0;
    if (stand == 0) return;
    const auto* dialog = qobject_cast<const QDialog*>(fenster);
    if (dialog && dialog->result() == QDialog::Accepted)
        w.Beenden(stand);
    else
        w.Zurueckgeben(stand);
}

void StandZurueckgeben(ProgramState& s, const QWidget* fenster) {
    if (const Zustandswache::Stand stand = fenster ? Eigener(fenster) : 0) s.wache().Zurueckgeben(stand);
}

}  // namespace mixtherm
