// Going a way (support/erkundung/Weg.h) in a program of its own: each step's command chosen in the window
// the step before opened, with its answers.
#pragma once
#include <QApplication>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "support/FensterBesuch.h"
#include "support/erkundung/Lauf.h"

namespace mixtherm::test {

// ---- going a way ----

// What the boxes and dialogs of one command were, as it ran.
struct Befund {
    std::vector<RecordedBox> boxen;
    std::vector<FileDialogRequest> dateien;
    std::vector<RecordingMessages::RecordedInput> eingaben;
    QStringList fenster;  // the windows it opened, in order
    bool modal = false;   // the first of them ran a loop of its own
};

// Chooses the command in the program with the answers; `arbeit` works in each window it opens (a modal
// one while it is open, others once the command returned); what came up is told in `befund`.
inline bool Waehle(Lauf& l, const Befehl& b, const Antwortliste& a, Befund& befund,
                   const std::function<void(QWidget*)>& arbeit) {
    RecordingMessages& m = l.h.msg;
    m.answers.assign(a.boxen.begin(), a.boxen.end());
    m.inputs.assign(a.eingaben.begin(), a.eingaben.end());
    l.h.files.answers.clear();
    for (const std::string& d : a.dateien)
        l.h.files.answers.push_back(d.empty() || d.front() == '/' ? d : l.h.ordner.Pfad() + "/" + d);
    const size_t boxen = m.boxes.size(), eingaben = m.inputPrompts.size(),
                 dateien = l.h.files.requests.size();
    bool imFenster = false;
    size_t boxenBis = 0, eingabenBis = 0, dateienBis = 0;
    Besuch besuch(*l.h.main, [&](QWidget* w) {
        if (!imFenster) {
            // The answers a command needs are those before its window: the window's own are its own.
            imFenster = true;
            boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(),
            dateienBis = l.h.files.requests.size();
            befund.modal = QApplication::activeModalWidget() == w;
            m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
        }
        befund.fenster << FensterName(w);
        arbeit(w);
    });
    const bool gewaehlt = besuch.Laufe(b);
    if (!imFenster)
        boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(),
        dateienBis = l.h.files.requests.size();
    befund.boxen.assign(m.boxes.begin() + static_cast<long>(boxen),
                        m.boxes.begin() + static_cast<long>(boxenBis));
    befund.eingaben.assign(m.inputPrompts.begin() + static_cast<long>(eingaben),
                           m.inputPrompts.begin() + static_cast<long>(eingabenBis));
    befund.dateien.assign(l.h.files.requests.begin() + static_cast<long>(dateien),
                          l.h.files.requests.begin() + static_cast<long>(dateienBis));
    m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
    return gewaehlt;
}

// The command of that name among those the window offers now.
inline std::optional<Befehl> FindeBefehl(mdiNUV& haupt, QWidget* fenster, const QString& name) {
    for (const Befehl& b : BefehleDesFensters(haupt, fenster))
        if (BefehlsName(b) == name) return b;
    return std::nullopt;
}

// Goes the way from the main window: each step's command chosen in the window the step before opened
// (the main window for the first), with its answers; `amZiel` works in the window named `ziel` that the
// last step opened (the main window for an empty way), inside the loops of the modal windows on the way.
// A dialog's take may close the dialog before its window opens: the command that opened the dialog
// opens the window once the dialog's loop has ended. Such a window, seen by a step before, goes on the
// way as well (Lauf::spaet). False, with the reason, when the way could not be gone.
inline bool Gehe(Lauf& l, const Pfad& pfad, const QString& ziel, const std::function<void(QWidget*)>& amZiel,
                 QString& fehler, const std::function<void(size_t)>& vorSchritt = {}) {
    bool amEnde = false;
    std::function<void(size_t, QWidget*)> schritt = [&](size_t i, QWidget* hier) {
        if (i == pfad.size()) {
            amEnde = true;
            amZiel(hier);
            return;
        }
        if (vorSchritt) vorSchritt(i);
        const Schritt& s = pfad[i];
        if (s.befehl == kAllesBedienen) {
            QPointer<QWidget> w(hier);
            BedieneAlles(hier);
            if (!w || !w->isVisible()) {
                fehler = QStringLiteral("%1 closed while its controls were operated").arg(s.fenster);
                return;
            }
            schritt(i + 1, hier);
            return;
        }
        const std::optional<Befehl> b = FindeBefehl(*l.h.main, hier, s.befehl);
        if (!b) {
            fehler = QStringLiteral("%1 does not offer %2").arg(FensterName(hier), s.text);
            return;
        }
        const QString weiter = i + 1 < pfad.size() ? pfad[i + 1].fenster : ziel;
        auto erreicht = std::make_shared<bool>(false);
        const std::function<void(QWidget*)> aussen = l.spaet;
        l.spaet = [&l, &schritt, i, weiter, erreicht, aussen](QWidget* w) {
            if (!*erreicht && FensterName(w) == weiter) {
                *erreicht = true;
                // This handler goes with the assignment: what it needs is taken first.
                auto& weitergehen = schritt;
                const size_t naechster = i + 1;
                Lauf& lauf = l;
                lauf.spaet = aussen;
                weitergehen(naechster, w);
            } else if (aussen) {
                const std::function<void(QWidget*)> a = aussen;
                a(w);
            }
        };
        Befund befund;
        QPointer<QWidget> fenster(hier);
        const bool gewaehlt = Waehle(l, *b, s.antworten, befund, [&l](QWidget* w) {
            // A copy: the handler may replace itself.
            if (const std::function<void(QWidget*)> h = l.spaet) h(w);
        });
        if (!gewaehlt && fehler.isEmpty()) fehler = QStringLiteral("%1 cannot be chosen").arg(s.text);
        // The last command of a way that opens no window: the way ends with it.
        if (!*erreicht && fehler.isEmpty() && weiter.isEmpty() && i + 1 == pfad.size() &&
            befund.fenster.isEmpty()) {
            *erreicht = true;
            l.spaet = aussen;
            amEnde = true;
            amZiel(nullptr);
            return;
        }
        // A command that opened no window and made another command of its window offered: the way goes on
        // in that window.
        if (!*erreicht && fehler.isEmpty() && weiter == s.fenster && !weiter.isEmpty() && fenster &&
            fenster->isVisible() && befund.fenster.isEmpty()) {
            *erreicht = true;
            l.spaet = aussen;
            schritt(i + 1, fenster);
        }
    };
    if (!l.Laeuft()) {
        fehler = QStringLiteral("the program is not running");
        return false;
    }
    l.spaet = nullptr;
    schritt(0, l.h.main.get());
    l.spaet = nullptr;
    if (fehler.isEmpty() && !amEnde)
        fehler =
            QStringLiteral("the way did not reach %1").arg(ziel.isEmpty() ? QStringLiteral("its end") : ziel);
    return fehler.isEmpty();
}

// Chooses the command in the window at the end of a way; `arbeit` works in each window it opens, also in
// one that comes up only after the window the command was chosen in has closed (see Gehe).
inline bool WaehleAmZiel(Lauf& l, const Befehl& b, const Antwortliste& a, Befund& befund,
                         const std::function<void(QWidget*)>& arbeit) {
    const std::function<void(QWidget*)> aussen = l.spaet;
    l.spaet = [arbeit](QWidget* w) { arbeit(w); };
    const bool gewaehlt = Waehle(l, b, a, befund, [&l](QWidget* w) {
        if (const std::function<void(QWidget*)> h = l.spaet) h(w);
    });
    // What comes later comes to the same work: the caller keeps what it needs beyond this call.
    (void)aussen;
    return gewaehlt;
}

}  // namespace mixtherm::test
