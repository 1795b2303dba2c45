// Going a way (support/erkundung/Weg.h) in a program of its own: each step's command chosen in the window
// the step before opened, with its answers.
#pragma once
#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "support/FensterBesuch.h"
#include "support/erkundung/Fuellen.h"
#include "support/erkundung/Lauf.h"

namespace mixtherm::test {

// ---- going a way ----

// What the boxes and dialogs of one command were, as it ran.
struct Befund {
    std::vector<RecordedBox> boxen;
    std::vector<FileDialogRequest> dateien;
    std::vector<RecordingMessages::RecordedInput> eingaben;
    QStringList fenster;       // the windows it opened, in order
    bool modal = false;        // the first of them ran a loop of its own
    bool fortschritt = false;  // one of them is a window of progress: a run goes on while it is open
    // What a user could not do as planned in the program's own boxes and dialogs, and a file given to a
    // dialog that was neither saved nor read (support/EchteDialoge.h): each a fault of the way.
    QStringList befunde;
};

// What the dialogs of a step found, from `von` to `bis` (the window's own dialogs are its own).
inline QStringList BefundeSeit(Lauf& l, EchteDialoge::Stand von, EchteDialoge::Stand bis) {
    return l.echt ? l.echt->Seit(von, bis) : QStringList();
}
inline EchteDialoge::Stand DialogStand(const Lauf& l) {
    return l.echt ? l.echt->Jetzt() : EchteDialoge::Stand{};
}

// Chooses the command in the program with the answers; `arbeit` works in each window it opens (a modal
// one while it is open, others once the command returned); what came up is told in `befund`.
inline bool Waehle(Lauf& l, const Befehl& b, const Antwortliste& a, Befund& befund,
                   const std::function<void(QWidget*)>& arbeit) {
    RecordingMessages& m = l.h.msg;
    m.answers.assign(a.boxen.begin(), a.boxen.end());
    m.inputs.assign(a.eingaben.begin(), a.eingaben.end());
    l.h.files.answers.clear();
    for (const std::string& d : a.dateien)
        l.h.files.answers.push_back(
            d.empty() || d.front() == '/' || d == kErkunden ? d : l.h.ordner.Pfad() + "/" + d);
    // A run the command starts goes to its end while its window of progress is waited for.
    const bool warten = std::exchange(FortschrittAbwarten(), a.warten);
    const size_t boxen = m.boxes.size(), eingaben = m.inputPrompts.size(),
                 dateien = l.h.files.requests.size();
    const EchteDialoge::Stand dialoge = DialogStand(l);
    bool imFenster = false;
    size_t boxenBis = 0, eingabenBis = 0, dateienBis = 0;
    EchteDialoge::Stand dialogeBis;
    Besuch besuch(*l.h.main, [&](QWidget* w) {
        if (!imFenster) {
            // The answers a command needs are those before its window: the window's own are its own.
            imFenster = true;
            boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(),
            dateienBis = l.h.files.requests.size(), dialogeBis = DialogStand(l);
            befund.modal = QApplication::activeModalWidget() == w;
            m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
        }
        befund.fenster << FensterName(w);
        befund.fortschritt = befund.fortschritt || qobject_cast<QProgressDialog*>(w);
        arbeit(w);
    });
    const bool gewaehlt = besuch.Laufe(b);
    FortschrittAbwarten() = warten;
    if (!imFenster)
        boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(),
        dateienBis = l.h.files.requests.size(), dialogeBis = DialogStand(l);
    // A file given is followed to the command's end: a run it started writes it at the run's end.
    befund.befunde = BefundeSeit(l, dialoge, dialogeBis);
    befund.boxen.assign(m.boxes.begin() + static_cast<long>(boxen),
                        m.boxes.begin() + static_cast<long>(boxenBis));
    befund.eingaben.assign(m.inputPrompts.begin() + static_cast<long>(eingaben),
                           m.inputPrompts.begin() + static_cast<long>(eingabenBis));
    befund.dateien.assign(l.h.files.requests.begin() + static_cast<long>(dateien),
                          l.h.files.requests.begin() + static_cast<long>(dateienBis));
    m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
    return gewaehlt;
}

// What a step's dialogs found, as the fault of the way at that step.
inline QString BefundText(const Schritt& s, const Befund& b) {
    return QStringLiteral("at %1: %2").arg(s.text, b.befunde.join(QStringLiteral("; ")));
}

// The command of that name among those the window offers now.
inline std::optional<Befehl> FindeBefehl(mdiNUV& haupt, QWidget* fenster, const QString& name) {
    for (const Befehl& b : BefehleDesFensters(haupt, fenster))
        if (BefehlsName(b) == name) return b;
    return std::nullopt;
}

// Does a step in its window (every control operated, every box filled, one choice made) with its
// answers; what came up is told in `befund`. Empty, or what failed.
inline QString TueSchritt(Lauf& l, QWidget* hier, const Schritt& s, Befund& befund) {
    RecordingMessages& m = l.h.msg;
    m.answers.assign(s.antworten.boxen.begin(), s.antworten.boxen.end());
    m.inputs.assign(s.antworten.eingaben.begin(), s.antworten.eingaben.end());
    l.h.files.answers.clear();
    for (const std::string& d : s.antworten.dateien) l.h.files.answers.push_back(d);
    const size_t boxen = m.boxes.size(), eingaben = m.inputPrompts.size(),
                 dateien = l.h.files.requests.size();
    const EchteDialoge::Stand dialoge = DialogStand(l);
    QPointer<QWidget> w(hier);
    QString fehler;
    if (s.befehl == kAllesBedienen) {
        BedieneAlles(hier);
    } else if (s.befehl == kFuellen) {
        fehler = Fuelle(*l.h.main, hier, s.werte);
    } else if (s.handlung) {
        QWidget* c = hier->findChild<QWidget*>(s.handlung->control);
        if (!c)
            fehler = QStringLiteral("%1 has no %2").arg(FensterName(hier), s.handlung->control);
        else if ((s.handlung->art != Handlung::Art::Reiter && (!ZurSeite(c) || !InSicht(c))) ||
                 !bedienen::Tue(hier, c, *s.handlung))
            fehler = QStringLiteral("cannot %1").arg(s.handlung->Text());
    }
    befund.boxen.assign(m.boxes.begin() + static_cast<long>(boxen), m.boxes.end());
    befund.eingaben.assign(m.inputPrompts.begin() + static_cast<long>(eingaben), m.inputPrompts.end());
    befund.dateien.assign(l.h.files.requests.begin() + static_cast<long>(dateien), l.h.files.requests.end());
    befund.befunde = BefundeSeit(l, dialoge, DialogStand(l));
    m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
    if (fehler.isEmpty() && (!w || !w->isVisible()))
        fehler = QStringLiteral("%1 closed at %2").arg(s.fenster, s.text);
    return fehler;
}

// The open window of that name a user can act in now (the main window for ""), or null: a modal dialog
// blocks every other.
inline QWidget* OffenesFenster(Lauf& l, const QString& name) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) return FensterName(modal) == name ? modal : nullptr;
    if (name.isEmpty()) return l.Laeuft() ? l.h.main.get() : nullptr;
    for (QWidget* w : OffeneFenster(*l.h.main))
        if (FensterName(w) == name) return w;
    return nullptr;
}

// Goes the way from the main window (or the open window `von`): each step's command chosen in the window
// the step before opened (the main window, or `von`, for the first), with its answers; `amZiel` works in the
// window named `ziel` at the way's end (null for a way whose last command opens none), inside the loops of
// the modal windows on the way. A step opens the next step's window, or leaves it open: the window the
// command was chosen in, a window open already, or the window a modal dialog on the way was opened from, once
// that dialog's loop has ended (its take closed it, or its run ended). A dialog's take may close the dialog
// before its window opens: the command that opened the dialog opens the window once the dialog's loop has
// ended; such a window, seen by a step before, goes on the way as well (Lauf::spaet). `vorSchritt` and
// `nachSchritt` hear each step before and after it (with what came up). False, with the reason, when the
// way could not be gone.
inline bool Gehe(Lauf& l, const Pfad& pfad, const QString& ziel, const std::function<void(QWidget*)>& amZiel,
                 QString& fehler, const std::function<void(size_t)>& vorSchritt = {},
                 const std::function<void(size_t, const Befund&)>& nachSchritt = {}, QWidget* von = nullptr) {
    bool amEnde = false;
    size_t naechster = 0;  // the step to take next
    auto fensterVon = [&](size_t n) { return n < pfad.size() ? pfad[n].fenster : ziel; };
    std::function<void(QWidget*)> weiter = [&](QWidget* hier) {
        const size_t i = naechster;
        if (i == pfad.size()) {
            amEnde = true;
            amZiel(hier);
            return;
        }
        naechster = i + 1;
        if (vorSchritt) vorSchritt(i);
        const Schritt& s = pfad[i];
        if (SchrittImFenster(s)) {
            Befund befund;
            const QString f = TueSchritt(l, hier, s, befund);
            if (nachSchritt) nachSchritt(i, befund);
            if (!f.isEmpty() || !befund.befunde.isEmpty()) {
                fehler = f.isEmpty() ? BefundText(s, befund) : f;
                return;
            }
            weiter(hier);
            return;
        }
        const std::optional<Befehl> b = FindeBefehl(*l.h.main, hier, s.befehl);
        if (!b) {
            fehler = QStringLiteral("%1 does not offer %2").arg(FensterName(hier), s.text);
            return;
        }
        const QString next = fensterVon(i + 1);
        auto erreicht = std::make_shared<bool>(false);
        const std::function<void(QWidget*)> aussen = l.spaet;
        l.spaet = [&l, &weiter, &naechster, i, next, erreicht, aussen](QWidget* w) {
            if (!*erreicht && naechster == i + 1 && FensterName(w) == next) {
                *erreicht = true;
                // This handler goes with the assignment: what it needs is taken first.
                auto& weitergehen = weiter;
                Lauf& lauf = l;
                lauf.spaet = aussen;
                weitergehen(w);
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
        if (nachSchritt) nachSchritt(i, befund);
        if (!gewaehlt && fehler.isEmpty()) fehler = QStringLiteral("%1 cannot be chosen").arg(s.text);
        if (fehler.isEmpty() && !befund.befunde.isEmpty()) fehler = BefundText(s, befund);
        if (*erreicht || !fehler.isEmpty() || amEnde) return;
        const size_t n = naechster;
        // The last command of a way that opens no window: the way ends with it.
        if (n == pfad.size() && n == i + 1 && ziel.isEmpty() && befund.fenster.isEmpty()) {
            *erreicht = true;
            l.spaet = aussen;
            naechster = pfad.size();
            amEnde = true;
            amZiel(nullptr);
            return;
        }
        // The way goes on in a window open now: once the windows the command opened have closed, or while
        // the window it was chosen in stays (not inside the loop of a dialog the command closed).
        if (n > i + 1 || (fenster && fenster->isVisible())) {
            if (QWidget* w = OffenesFenster(l, fensterVon(n))) {
                *erreicht = true;
                l.spaet = aussen;
                weiter(w);
            }
        }
    };
    if (!l.Laeuft()) {
        fehler = QStringLiteral("the program is not running");
        return false;
    }
    l.spaet = nullptr;
    weiter(von ? von : l.h.main.get());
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

// Leaves each open window (all of them, or those named), as a user leaves it without its take; what it
// did not take it gives back.
inline void VerlasseOffene(Lauf& l, const QStringList& namen = {}) {
    if (!l.Laeuft()) return;
    std::vector<QPointer<QWidget>> offen;
    for (QWidget* w : OffeneFenster(*l.h.main))
        if (namen.isEmpty() || namen.contains(FensterName(w))) offen.emplace_back(w);
    for (const QPointer<QWidget>& w : offen)
        if (w && w->isVisible()) (void)VerlasseIrgendwie(w);
    Aufraeumen();
}

}  // namespace mixtherm::test
