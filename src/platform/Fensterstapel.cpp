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
// The type a plain window had before the rule made it a tool window of its owner: a window that no longer
// belongs to one is a plain window again, which lies among the others and has its place in the task bar.
const char* const kEigenerTyp = "mixtherm.eigenerTyp";

bool BleibtOben(const QWidget* w) {
    return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool Fenster(const QWidget* w) {
    const Qt::WindowType typ = w->windowType();
    return typ != Qt::ToolTip && typ != Qt::Popup && typ != Qt::Desktop;
}

// Whether a window other than `fenster` is up that keeps itself above the others. A window the rule put
// there for another's sake does not count: it would keep the others there, and they it, after the window
// that was the reason has gone.
bool EinerObenAusser(const QWidget* fenster) {
    const QList<QWidget*> alle = QApplication::topLevelWidgets();
    return std::any_of(alle.begin(), alle.end(), [fenster](const QWidget* w) {
        const QVariant vonSich = w->property(kVonSichOben);
        return w != fenster && Fenster(w) && BleibtOben(w) && (!vonSich.isValid() || vonSich.toBool());
    });
}

QWidget* BesitzerVon(const QWidget* w) {
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

// Whether window `w` belongs to window `fenster`: it is that window or one of its tool windows.
bool GehoertZu(const QWidget* w, const QWidget* fenster) {
    for (; w; w = BesitzerVon(w))
        if (w == fenster) return true;
    return false;
}

// The one rule, as the window is shown (its window of the window system made, not yet on the screen), and
// again for a window up when a window it was kept above for has closed.
void Einordnen(QWidget* w) {
    QWindow* h = w->windowHandle();
    const bool dialog = w->windowModality() != Qt::NonModal;
    QWidget* besitzer = BesitzerVon(w);
    const QVariant gemerkt = w->property(kVonSichOben);
    // A window of its own that belongs to none and never did (the main window) is left as it is; one that
    // lost its owner gets back what the rule gave it for that owner's sake.
    if (!h || (!dialog && !besitzer && !gemerkt.isValid())) return;
    const bool vonSich =
        gemerkt.isValid() ? gemerkt.toBool() : w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!gemerkt.isValid()) w->setProperty(kVonSichOben, vonSich);
    Qt::WindowFlags f = w->windowFlags();
    // The window system keeps a tool window or a dialog in front of the window it belongs to; a plain
    // window it lets fall behind at the first click on that window.
    const QVariant eigenerTyp = w->property(kEigenerTyp);
    if (!dialog && besitzer && w->windowType() == Qt::Window) {
        w->setProperty(kEigenerTyp, static_cast<int>(Qt::Window));
        f = (f & ~Qt::WindowType_Mask) | Qt::Tool;
    } else if (!dialog && !besitzer && eigenerTyp.isValid()) {
        f = (f & ~Qt::WindowType_Mask) | static_cast<Qt::WindowType>(eigenerTyp.toInt());
    }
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

// How many owners the window has above it.
int Tiefe(const QWidget* w) {
    int n = 0;
    for (w = BesitzerVon(w); w; w = BesitzerVon(w)) ++n;
    return n;
}

// A window kept above the others has closed: the windows the rule kept there only while it was up go back
// among the others, or they would stay above every window of the desktop. Owners first, so that a window
// kept there for its owner's sake sees where its owner now lies.
void NachDemObenGehaltenen(const QWidget* zu) {
    QList<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != zu && w->isVisible() && w->property(kVonSichOben).isValid()) fenster << w;
    std::stable_sort(fenster.begin(), fenster.end(),
                     [](const QWidget* a, const QWidget* b) { return Tiefe(a) < Tiefe(b); });
    for (QWidget* w : fenster) Einordnen(w);
}

bool EigenesFenster(const QObject* o) {
    if (!o->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(o);
    const Qt::WindowType typ = w->windowType();
    return w->isWindow() && (typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Tool);
}

}  // namespace

bool Fensterstapel::eventFilter(QObject* o, QEvent* e) {
    // What the program shows or closes: a window the user minimises keeps its place among the others.
    const bool zeigen = e->type() == QEvent::Show, schliessen = e->type() == QEvent::Hide;
    if ((zeigen || schliessen) && !e->spontaneous() && EigenesFenster(o)) {
        auto* w = static_cast<QWidget*>(o);
        if (zeigen) Einordnen(w);
        if (schliessen && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) NachDemObenGehaltenen(w);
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

void DialogVorDemNutzer(QWidget* dialog, QWidget* oeffner) {
    HilfeWieBeim(dialog, oeffner);
    WerkzeugVorDemBesitzer(dialog, FensterDesNutzers(oeffner));
}

}  // namespace mixtherm
