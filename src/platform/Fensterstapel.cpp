#include "platform/Fensterstapel.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWindow>
#include <algorithm>

#include "platform/HilfeTaste.h"
#include "platform/Rueckkehr.h"

namespace mixtherm {

namespace {

// Whether the window keeps itself above the others, as its design has it: noted the first time it is
// shown, before the rule puts it there for the windows it belongs to.
const char* const kVonSichOben = "mixtherm.vonSichOben";

bool BleibtOben(const QWidget* w) {
    return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool Fenster(const QWidget* w) {
    const Qt::WindowType typ = w->windowType();
    return typ != Qt::ToolTip && typ != Qt::Popup && typ != Qt::Desktop;
}

// Whether a window other than `fenster` is up that is kept above the others.
bool EinerObenAusser(const QWidget* fenster) {
    const QList<QWidget*> alle = QApplication::topLevelWidgets();
    return std::any_of(alle.begin(), alle.end(),
                       [fenster](const QWidget* w) { return w != fenster && Fenster(w) && BleibtOben(w); });
}

// Whether window `w` belongs to window `fenster`: it is that window or one of its tool windows.
bool GehoertZu(const QWidget* w, const QWidget* fenster) {
    for (; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == fenster) return true;
    return false;
}

QWidget* BesitzerVon(const QWidget* w) {
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

// The one rule, as the window is shown (its window of the window system made, not yet on the screen).
void Einordnen(QWidget* w) {
    QWindow* h = w->windowHandle();
    const bool dialog = w->windowModality() != Qt::NonModal;
    QWidget* besitzer = BesitzerVon(w);
    if (!h || (!dialog && !besitzer)) return;
    const QVariant gemerkt = w->property(kVonSichOben);
    const bool vonSich =
        gemerkt.isValid() ? gemerkt.toBool() : w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!gemerkt.isValid()) w->setProperty(kVonSichOben, vonSich);
    Qt::WindowFlags f = w->windowFlags();
    // The window system keeps a tool window or a dialog in front of the window it belongs to; a plain
    // window it lets fall behind at the first click on that window.
    if (!dialog && w->windowType() == Qt::Window) f = (f & ~Qt::WindowType_Mask) | Qt::Tool;
    // It does so only within a layer: where the owner, or another window up, is kept above the others,
    // the window is kept there as well, or it opens behind it.
    f.setFlag(Qt::WindowStaysOnTopHint,
              vonSich || (besitzer && ObenGehalten(besitzer)) || EinerObenAusser(w));
    if (f != w->windowFlags()) {
        h->setFlags(f);
        w->overrideWindowFlags(f);
    }
    // A dialog blocks every window of the program while it waits: it belongs to the program as a whole,
    // which the window system keeps in front of each of its windows, also of one the user clicks
    // meanwhile. A box asked over another dialog stays with that one.
    const bool ueberDialog = besitzer && besitzer->isVisible() && besitzer->windowModality() != Qt::NonModal;
    if (w->windowModality() == Qt::ApplicationModal && !ueberDialog) h->setTransientParent(nullptr);
}

}  // namespace

bool Fensterstapel::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && !e->spontaneous() && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        const Qt::WindowType typ = w->windowType();
        if (w->isWindow() && (typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Tool)) Einordnen(w);
    }
    return QObject::eventFilter(o, e);
}

// A box over a box stays over it; a tool window kept on top of the window worked in is in front of it,
// so the box goes over the tool window; else the window worked in, else the given one.
QWidget* FensterDesNutzers(QWidget* sonst) {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && !aktiv->isVisible()) aktiv = nullptr;
    if (aktiv && BleibtOben(aktiv)) return aktiv;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Fenster(w) && BleibtOben(w) && (!aktiv || GehoertZu(w, aktiv))) return w;
    return aktiv ? aktiv : sonst;
}

bool ObenGehalten(const QWidget* fenster) {
    for (const QWidget* w = fenster ? fenster->window() : nullptr; w; w = BesitzerVon(w))
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

void VorDemBesitzer(QWidget* fenster, QWidget* besitzer) {
    QWidget* halter = besitzer ? besitzer->window() : nullptr;
    // A dialog made over a control of the owner belongs to it already.
    if (BesitzerVon(fenster) != halter) fenster->setParent(halter, fenster->windowFlags());
}

void WerkzeugVorDemBesitzer(QWidget* fenster, QWidget* besitzer) {
    VorDemBesitzer(fenster, besitzer);
    NachDemSchliessenZurueck(fenster);
}

void DialogVorne(QWidget* dialog, QWidget* besitzer) {
    WerkzeugVorDemBesitzer(dialog, besitzer);
}

void DialogVorDemNutzer(QWidget* dialog, QWidget* oeffner) {
    HilfeWieBeim(dialog, oeffner);
    DialogVorne(dialog, FensterDesNutzers(oeffner));
}

}  // namespace mixtherm
