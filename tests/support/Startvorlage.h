// The starts of support/Startlagen.h, reached through the windows once per test program and from then on
// taken over at once: the first program of a start goes the user's way to it (the database opened, the
// substances chosen, the models, the measured points); every later program of the same start takes the
// state the first one ended in and what its main window showed (which menu entries and buttons a command
// enabled, the traffic light), with no window open, as the first program ended. The start with an open
// diagram takes the start with modified UNIFAC over and draws its diagram as a user does.
//
// That the two are the same start is tested (tests/ui/StartVorlage_uitest.cpp): two programs that went
// the way in two folders end in the same state but for the program's own members and the paths into their
// folders, and a program that took the start over shows what one that went the way shows: the main
// window, the windows loaded and what they show, the files in the program folder.
#pragma once
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QStringList>
#include <QVariant>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/Felder.h"
#include "base/Zustandsbild.h"
#include "core/substances/LadeBank.h"
#include "support/Startlagen.h"

namespace mixtherm::test {

// What the main window shows beside the state: every property a command of the program sets on its menu
// entries, toolbar buttons and own controls (enabled, shown, ticked, text, title, colour), by the names of
// the objects down to it. The windows of the work area and the dialogs are not the main window's.
using Hauptbild = std::map<QString, QVariant>;

namespace startvorlage {

inline constexpr const char* kEigenschaften[] = {"enabled", "visible",    "checked",    "text",
                                                 "title",   "styleSheet", "windowTitle"};

// The object's name down from the main window, or an empty text for what is not the main window's own.
inline QString Name(QObject* o, QWidget* haupt, QMdiArea* flaeche) {
    QString name;
    for (QObject* p = o; p && p != haupt; p = p->parent()) {
        if (p == flaeche) return {};
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && !qobject_cast<QMenu*>(w)) return {};
        name.prepend(QLatin1Char('/') + (p->objectName().isEmpty()
                                             ? QString::fromLatin1(p->metaObject()->className())
                                             : p->objectName()));
    }
    return name;
}

// Each property of the main window's objects as `tun(key, object, property)` sees it; a menu by the entry
// that opens it (a menu's own "visible" is its popup being open).
template <class Tun>
void JedeEigenschaft(QWidget* haupt, QMdiArea* flaeche, Tun tun) {
    for (QObject* o : haupt->findChildren<QObject*>()) {
        if (o->objectName().isEmpty()) continue;
        const QString name = Name(o, haupt, flaeche);
        if (name.isEmpty()) continue;
        QObject* ziel = o;
        if (auto* m = qobject_cast<QMenu*>(o)) {
            tun(name + QStringLiteral(":title"), o, "title");
            ziel = m->menuAction();
        }
        for (const char* e : kEigenschaften) {
            const int i = ziel->metaObject()->indexOfProperty(e);
            if (i < 0 || !ziel->metaObject()->property(i).isWritable()) continue;
            if (ziel != o && qstrcmp(e, "title") == 0) continue;
            tun(name + QLatin1Char(':') + QLatin1String(e), ziel, e);
        }
    }
}

}  // namespace startvorlage

inline Hauptbild HauptbildVon(mdiNUV& haupt) {
    Hauptbild b;
    startvorlage::JedeEigenschaft(&haupt, haupt.MdiArea(), [&b](const QString& k, QObject* o, const char* e) {
        b[k] = o->property(e);
    });
    b[QStringLiteral("windowTitle")] = haupt.windowTitle();
    return b;
}

inline void SetzeHauptbild(mdiNUV& haupt, const Hauptbild& b) {
    startvorlage::JedeEigenschaft(&haupt, haupt.MdiArea(), [&b](const QString& k, QObject* o, const char* e) {
        const auto it = b.find(k);
        if (it != b.end() && o->property(e) != it->second) o->setProperty(e, it->second);
    });
    haupt.setWindowTitle(b.at(QStringLiteral("windowTitle")).toString());
}

// The windows the program holds loaded, shown or not, by name.
inline std::map<QString, QWidget*> GeladeneFenster(mdiNUV& haupt) {
    std::map<QString, QWidget*> v;
    for (QWidget* w : QApplication::allWidgets())
        if (!w->objectName().isEmpty() && haupt.Form(w->objectName()) == w) v[w->objectName()] = w;
    return v;
}

// A start as the first program of it ended: its state, its main window, the windows it left loaded but
// hidden (the Models window, closed with its button), and the folder it worked in.
struct Startvorlage {
    ProgrammThemen s;
    Hauptbild haupt;
    QStringList geladen;
    std::string ordner;
};

inline Startvorlage VorlageVon(HauptFenster& h) {
    Startvorlage v{h.s(), HauptbildVon(*h.main), {}, h.ordner.Pfad()};
    for (const auto& [name, w] : GeladeneFenster(*h.main))
        if (!w->isVisible()) v.geladen << name;
    return v;
}

// The starts reached so far in this test program.
inline std::map<Start, Startvorlage>& Startvorlagen() {
    static std::map<Start, Startvorlage> v;
    return v;
}

// The members the program holds for itself (its folder, its places, the database file it holds open), not
// the user's work.
inline Feldmenge EigeneFelder() {
    Feldmenge m;
    for (Zustandsfeld f : FelderMitPraefix("app.")) m.Setze(f);
    Zustandsfeld datei;
    if (FeldNachName("bank.pBankDatei", datei)) m.Setze(datei);
    return m;
}

namespace startvorlage {

// A path into the folder `alt` made a path into `neu` (the database, the measured points, the folders the
// file dialogs start in).
template <class T>
void InDenOrdner(T& wert, const std::string& alt, const std::string& neu) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (wert.rfind(alt, 0) == 0 && (wert.size() == alt.size() || wert[alt.size()] == '/'))
            wert.replace(0, alt.size(), neu);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        for (std::string& x : wert) InDenOrdner(x, alt, neu);
    }
}

inline void InDenOrdner(ProgrammThemen& s, const std::string& alt, const std::string& neu) {
    std::apply(
        [&](auto&... thema) {
            (std::apply([&](auto&... m) { (InDenOrdner(m, alt, neu), ...); }, felder::Binden(thema)), ...);
        },
        felder::Binden(s));
}

}  // namespace startvorlage

// Takes the start over: its state, every member but the program's own, and what its main window shows. The
// models build their tables anew from what they are given.
inline QString NimmStartUeber(HauptFenster& h, const Startvorlage& v) {
    ProgramState& s = h.s();
    ProgrammThemen hier = v.s;
    startvorlage::InDenOrdner(hier, v.ordner, h.ordner.Pfad());
    const Feldmenge eigen = EigeneFelder();
    for (Zustandsfeld f : Unterschiede(s, hier, &eigen)) Uebertrage(s, hier, f);
    // The program opens the database of its own folder.
    if (!BankEinlesen(s, s.bank.iAktBankTyp, s.bank.iAktBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07)
             .IstGelesen())
        return QStringLiteral("the database of the start cannot be opened");
    // As after a change of the mixture's data: the models set themselves up for it at their next use.
    s.mix.bDatenGeaendert = kTrue;
    SetzeHauptbild(*h.main, v.haupt);
    for (const QString& name : v.geladen) h.main->LoadForm(name.toStdString());
    Aufraeumen();
    return {};
}

// Reaches the start: through the windows the first time in this program (Starte), taken over after; an
// empty text when it was reached, else what is missing.
inline QString ErreicheStart(HauptFenster& h, Start start) {
    const Start grund = start == Start::Diagramm ? Start::Unifac : start;
    QString fehlt;
    if (const auto it = Startvorlagen().find(grund); it != Startvorlagen().end()) {
        fehlt = NimmStartUeber(h, it->second);
    } else {
        fehlt = Starte(h, grund);
        if (fehlt.isEmpty()) Startvorlagen()[grund] = VorlageVon(h);
    }
    if (fehlt.isEmpty() && start == Start::Diagramm) fehlt = startlage::DiagrammOffen(h);
    return fehlt;
}

}  // namespace mixtherm::test
