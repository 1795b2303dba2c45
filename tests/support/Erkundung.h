// The crawl over the windows: from a start, every visible, enabled menu entry and button of every window
// the program shows is pressed, every question box answered each way, every file dialog cancelled or
// given the file a start has for it, until no new window comes up. What it finds is a map of ways: each
// way a list of steps from the main window (a command chosen in a window, with the answers to the boxes
// and file dialogs it brought), and the window the last step opened, or none. Nothing here names a
// window, a button or a way: a window or button added to the program is crawled as it is.
//
//     const Karte karte = Erkunde(Start::Unifac);
//     for (const Kante& k : karte.kanten)
//         Gehe(lauf, k.pfad, k.ziel, [&](QWidget* fenster) { ...; });
//
// The crawl presses buttons in one program as long as the state stays as it was and the window it works
// in stays open; otherwise it starts the program again at the start and goes the way to that window.
#pragma once
#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTabBar>
#include <QToolButton>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Ergebnisse.h"
#include "base/TextFile.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/EchteDialoge.h"
#include "support/FensterBedienen.h"
#include "support/ErgebnisBild.h"
#include "support/FensterBesuch.h"
#include "support/Startlagen.h"

namespace mixtherm::test {

// ---- the way through the windows ----

// How the boxes and dialogs a step brings up are answered, in the order they come. Beyond the lists:
// a message box by its first button (OK, Yes), an input box with its proposal, a file dialog cancelled.
struct Antwortliste {
    std::vector<MsgAnswer> boxen;
    std::vector<std::string> eingaben;  // the text typed, or RecordingMessages::kCancelInput
    std::vector<std::string> dateien;   // the file chosen, "" for a cancel
    bool Leer() const { return boxen.empty() && eingaben.empty() && dateien.empty(); }
};

// A command chosen in a window: a menu entry, a toolbar button or a button.
struct Schritt {
    QString fenster;  // the window the command is in; "" for the main window
    QString befehl;   // its object name, "text:<caption>" for a button without one
    QString text;     // as the user reads it
    Antwortliste antworten;
};
using Pfad = std::vector<Schritt>;

// The step that operates every control of the window it is in (support/FensterBedienen.h) before the
// next command: a way to what the window does with inputs a user typed.
inline const QString kAllesBedienen = QStringLiteral("*");

inline Schritt AllesBedienen(const QString& fenster) {
    return {fenster, kAllesBedienen, QStringLiteral("(every control operated)"), {}};
}

inline bool Bedient(const Pfad& p) {
    return !p.empty() && p.back().befehl == kAllesBedienen;
}


inline QString AntwortText(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok:
            return QStringLiteral("OK");
        case MsgAnswer::Cancel:
            return QStringLiteral("Cancel");
        case MsgAnswer::Yes:
            return QStringLiteral("Yes");
        case MsgAnswer::No:
            return QStringLiteral("No");
        default:
            return QStringLiteral("Retry");
    }
}

inline QString PfadText(const Pfad& p) {
    QStringList t;
    for (const Schritt& s : p) {
        QStringList a;
        for (MsgAnswer x : s.antworten.boxen) a << AntwortText(x);
        for (const std::string& e : s.antworten.eingaben)
            a << (e == RecordingMessages::kCancelInput ? QStringLiteral("input cancelled")
                                                      : QStringLiteral("typed \"%1\"").arg(QString::fromStdString(e)));
        for (const std::string& d : s.antworten.dateien)
            a << (d.empty() ? QStringLiteral("file dialog cancelled")
                            : QString::fromStdString(FileNameOnly(d)));
        t << s.text + (a.isEmpty() ? QString() : QStringLiteral(" [") + a.join(QStringLiteral(", ")) + QLatin1Char(']'));
    }
    return t.join(QStringLiteral(" -> "));
}

// The name a command goes by in a way.
inline QString BefehlsName(const Befehl& b) {
    if (!b.name.isEmpty()) return b.name;
    return QStringLiteral("text:") + (b.knopf ? b.knopf->text() : b.aktion ? b.aktion->text() : QString());
}

// Qt's own standard dialogs: windows the crawl finds and leaves, but whose buttons are Qt's, not the
// program's (one of them grabs the pointer to pick a colour from the screen).
inline bool QtDialog(const QWidget* w) {
    return qobject_cast<const QFileDialog*>(w) || qobject_cast<const QColorDialog*>(w) ||
           qobject_cast<const QFontDialog*>(w) || qobject_cast<const QMessageBox*>(w) ||
           qobject_cast<const QInputDialog*>(w) || qobject_cast<const QProgressDialog*>(w) ||
           QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPrint")) ||
           QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPageSetup"));
}

// The commands of a window a user can choose now: its menu bar's entries and its buttons that are shown
// and enabled (options, check boxes and tabs are operated, not chosen; Qt's own buttons of scroll bars,
// tab bars and menu bars are no commands of the program). The main window's toolbar and menus.
inline std::vector<Befehl> BefehleDesFensters(mdiNUV& haupt, QWidget* fenster) {
    if (fenster == &haupt) return BefehleDesHauptfensters(haupt);
    std::vector<Befehl> out;
    if (QtDialog(fenster)) return out;
    for (QMenuBar* bar : fenster->findChildren<QMenuBar*>())
        if (fenster->isAncestorOf(bar) && bar->isVisible()) {
            for (Befehl& b : BefehleIn(bar)) {
                b.pfad = FensterName(fenster) + QStringLiteral(": ") + b.pfad;
                out.push_back(b);
            }
        }
    for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(k) || qobject_cast<QCheckBox*>(k)) continue;
        if (k->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (qobject_cast<QTabBar*>(k->parentWidget()) || qobject_cast<QScrollBar*>(k->parentWidget())) continue;
        if (!fenster->isAncestorOf(k) || !k->isVisible() || !k->isEnabled()) continue;
        bool verdeckt = false;  // inside a hidden page or frame
        for (QWidget* p = k; p && p != fenster && !verdeckt; p = p->parentWidget()) verdeckt = !p->isVisible();
        if (verdeckt) continue;
        Befehl b = KnopfBefehl(k);
        b.pfad = FensterName(fenster) + QStringLiteral(": ") + k->text().simplified().remove(QLatin1Char('&'));
        out.push_back(b);
    }
    return out;
}

// ---- a program of the crawl's own ----

// Starts of programs of their own (the unit converter) are recorded, not made; the waited programs
// (fitting, batch simulator) run.
class ProzessZeuge : public ProcessRunner {
  public:
    explicit ProzessZeuge(ProcessRunner* echt) : echt_(echt) {}
    ProcessOutcome RunAndWait(const std::string& p, const std::vector<std::string>& a, const std::string& f,
                              int& code) override {
        return echt_->RunAndWait(p, a, f, code);
    }
    ProcessOutcome RunAndWaitLimited(const std::string& p, const std::vector<std::string>& a,
                                     const std::string& f, int limit, const ProcessPoll& poll,
                                     int& code) override {
        return echt_->RunAndWaitLimited(p, a, f, limit, poll, code);
    }
    ProcessOutcome RunAndWaitReporting(const std::string& p, const std::vector<std::string>& a,
                                       const std::string& f, int limit, const ProcessPoll& poll, int& code,
                                       std::string& text) override {
        return echt_->RunAndWaitReporting(p, a, f, limit, poll, code, text);
    }
    bool StartDetached(const std::string& p, const std::vector<std::string>&, const std::string&) override {
        gestartet.push_back(p);
        return true;
    }
    ProcessRunner* Echt() const { return echt_; }
    std::vector<std::string> gestartet;

  private:
    ProcessRunner* echt_;
};

// A program of its own at the start: the main window, its state, the boxes answered from queues.
struct Lauf {
    explicit Lauf(Start start) {
        prozesse = std::make_unique<ProzessZeuge>(h.s().ui.process);
        h.s().ui.process = prozesse.get();
        // The start's own files are given as the program asks for them; from there on every box and file
        // dialog is the program's own, answered on the screen.
        fehlt = Starte(h, start);
        echt = std::make_unique<EchteDialoge>(h);
        h.msg.answers.clear();
        h.files.answers.clear();
        h.msg.inputs.clear();
    }
    ~Lauf() {
        PopupsSchliessen();
        h.s().ui.process = prozesse->Echt();
    }
    // Whether the program still runs (a command may have ended it).
    bool Laeuft() const { return h.main && h.main->isVisible(); }
    // The files a file dialog of the kind asked for gets: a start's own files, found by the dialog's
    // pattern (a database, the measured points, a project).
    std::vector<std::string> DateienFuer(const FileDialogRequest& r) const {
        if (r.save) return {};
        const std::string muster = r.filter + " " + r.defaultExt + " " + r.fileName;
        auto hat = [&](const char* endung) {
            return QString::fromStdString(muster).contains(QString::fromLatin1(endung), Qt::CaseInsensitive);
        };
        // Named in the program folder: each program has a folder of its own.
        std::vector<std::string> v;
        if (hat("Z07")) v.push_back("SAMPLE50.Z07");
        if (hat("EX5")) v.push_back("BUTANONE-TOLUENE-323K.EX5");
        return v;
    }

    HauptFenster h;
    // The program's own boxes and file dialogs, answered on the screen as planned.
    std::unique_ptr<EchteDialoge> echt;
    std::unique_ptr<ProzessZeuge> prozesse;
    QString fehlt;
    // Where a window goes that comes up after the window whose command opened it has closed.
    std::function<void(QWidget*)> spaet;
};

// ---- what a program shows, to compare ----

// The state of the user's work and what the main window offers: its menus and toolbar buttons, enabled
// or not (the entries inside a menu are set as it opens, and are not compared).
struct Bild {
    ProgrammThemen s;
    std::map<QString, bool> befehle;
};

inline Bild BildVon(Lauf& l) {
    Bild b{l.h.s(), {}};
    if (!l.h.main) return b;
    QList<QAction*> aktionen = l.h.main->menuBar()->actions();
    aktionen += l.h.main->Toolbar1->actions();
    for (QAction* a : aktionen)
        if (!a->objectName().isEmpty()) b.befehle[a->objectName()] = a->isEnabled();
    if (QObject* ampel = l.h.main->Control(QStringLiteral("cmdDatenDiagnose")))
        if (auto* w = qobject_cast<QWidget*>(ampel)) b.befehle[ampel->objectName()] = w->isEnabled();
    return b;
}

// What differs, one line each; `ohne` members left out.
inline QString Vergleiche(const Bild& vorher, const Bild& nachher, const Feldmenge& ohne) {
    QString text = QString::fromStdString(UnterschiedeText(vorher.s, nachher.s, &ohne));
    for (const auto& [name, an] : vorher.befehle) {
        const auto it = nachher.befehle.find(name);
        if (it != nachher.befehle.end() && it->second != an)
            text += QStringLiteral("command %1: %2 -> %3\n")
                        .arg(name, an ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                             it->second ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    return text;
}

// The members left out of a comparison after the windows `fenster` were visited.
inline Feldmenge OhneFuer(const QStringList& fenster) {
    Feldmenge m = AusgenommeneFelder("");
    for (const QString& name : fenster) {
        const Feldmenge e = AusgenommeneFelder(name.toStdString());
        for (size_t f = 0; f < Feldanzahl(); ++f)
            if (e.Enthaelt(static_cast<Zustandsfeld>(f))) m.Setze(static_cast<Zustandsfeld>(f));
    }
    return m;
}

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
    const size_t boxen = m.boxes.size(), eingaben = m.inputPrompts.size(), dateien = l.h.files.requests.size();
    bool imFenster = false;
    size_t boxenBis = 0, eingabenBis = 0, dateienBis = 0;
    Besuch besuch(*l.h.main, [&](QWidget* w) {
        if (!imFenster) {
            // The answers a command needs are those before its window: the window's own are its own.
            imFenster = true;
            boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(), dateienBis = l.h.files.requests.size();
            befund.modal = QApplication::activeModalWidget() == w;
            m.answers.clear(), m.inputs.clear(), l.h.files.answers.clear();
        }
        befund.fenster << FensterName(w);
        arbeit(w);
    });
    const bool gewaehlt = besuch.Laufe(b);
    if (!imFenster)
        boxenBis = m.boxes.size(), eingabenBis = m.inputPrompts.size(), dateienBis = l.h.files.requests.size();
    befund.boxen.assign(m.boxes.begin() + static_cast<long>(boxen), m.boxes.begin() + static_cast<long>(boxenBis));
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
        if (!*erreicht && fehler.isEmpty() && weiter.isEmpty() && i + 1 == pfad.size() && befund.fenster.isEmpty()) {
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
        fehler = QStringLiteral("the way did not reach %1").arg(ziel.isEmpty() ? QStringLiteral("its end") : ziel);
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

// ---- the map ----

// A way found: the steps, and the window the last one opened ("" for none).
struct Kante {
    Pfad pfad;
    QString ziel;
    bool modal = false;      // the window ran a loop of its own
    bool abgelehnt = false;  // the last step was refused, cancelled or failed: a box said so, or a
                             // question was answered No or Cancel, or a file dialog was cancelled
    bool zustand = false;    // the last step changed the state (without a window: its work)
    bool programmEnde = false;  // it ended the program
    QString notiz;           // what else it did (a program started, boxes shown)
};

// A change a user makes, and the members of the state it changed: the way to a window and what is done
// there (its tab pages shown, one control operated), or a way whose last command made the change.
struct Wechsel {
    Pfad pfad;
    QString fenster;                   // the window the way opens; "" when its last command opens none
    std::vector<Handlung> handlungen;  // done in that window
    QStringList felder;
};

struct Karte {
    std::vector<Kante> kanten;
    std::vector<Wechsel> wechsel;
    std::map<QString, QStringList> ergebnisse;  // by window: the kinds of result it holds when open
    // By window: its commands that put figures on it without opening a window (what it computes), in the
    // controls that are not its inputs.
    std::map<QString, QStringList> rechnen;
    QStringList fenster;  // every window found, in the order found
    QStringList notizen;  // ways the crawl could not go again, and why
};

// The other answers a box could get than the one it got.
inline std::vector<MsgAnswer> AndereAntworten(MsgButtons k, MsgAnswer gegeben) {
    std::vector<MsgAnswer> alle;
    switch (k) {
        case MsgButtons::Ok:
            break;
        case MsgButtons::OkCancel:
            alle = {MsgAnswer::Ok, MsgAnswer::Cancel};
            break;
        case MsgButtons::YesNo:
            alle = {MsgAnswer::Yes, MsgAnswer::No};
            break;
        case MsgButtons::YesNoCancel:
            alle = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
            break;
        case MsgButtons::RetryCancel:
            alle = {MsgAnswer::Retry, MsgAnswer::Cancel};
            break;
    }
    std::erase(alle, gegeben);
    return alle;
}

inline MsgAnswer ErsteAntwort(MsgButtons k) {
    switch (k) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
    }
}

// Whether a box refuses or reports a failure.
inline bool Ablehnung(const RecordedBox& b) {
    return b.icon == MsgIcon::Critical || b.title == kTitleError ||
           b.title.rfind(kTitleSubPrefix, 0) == 0;
}

// The answers a step got, as they were given: those it was told, then the first button, the proposal
// and a cancel.
inline Antwortliste Gegeben(const Antwortliste& a, const Befund& b) {
    Antwortliste g = a;
    for (size_t i = g.boxen.size(); i < b.boxen.size(); ++i) g.boxen.push_back(ErsteAntwort(b.boxen[i].buttons));
    g.boxen.resize(b.boxen.size());
    for (size_t i = g.eingaben.size(); i < b.eingaben.size(); ++i) g.eingaben.push_back(b.eingaben[i].proposal);
    g.eingaben.resize(b.eingaben.size());
    g.dateien.resize(b.dateien.size());
    return g;
}

inline bool AbgelehntOderAbgebrochen(const Antwortliste& g, const Befund& b) {
    for (const RecordedBox& x : b.boxen)
        if (Ablehnung(x)) return true;
    for (MsgAnswer a : g.boxen)
        if (a == MsgAnswer::No || a == MsgAnswer::Cancel) return true;
    for (const std::string& e : g.eingaben)
        if (e == RecordingMessages::kCancelInput) return true;
    for (const std::string& d : g.dateien)
        if (d.empty()) return true;
    return false;
}

// What a window shows that a user cannot type: its labels and read-only boxes, by name.
inline ergebnisbild::Bild Ergebnisfelder(QWidget* fenster) {
    ergebnisbild::Bild b;
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || !c->isVisibleTo(fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(c)) b.insert(c->objectName(), l->text());
        if (auto* e = qobject_cast<QLineEdit*>(c); e && e->isReadOnly()) b.insert(c->objectName(), e->text());
    }
    return b;
}

// The rows of a window's lists and tables.
inline QStringList Zeilen(QWidget* fenster) {
    QStringList v;
    for (QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>()) {
        if (liste->objectName().isEmpty() || !liste->isVisibleTo(fenster) || !liste->model()) continue;
        const QAbstractItemModel* m = liste->model();
        for (int r = 0; r < qMin(m->rowCount(), 200); ++r)
            for (int c = 0; c < qMin(m->columnCount(), 20); ++c)
                v << liste->objectName() + QLatin1Char(':') + m->index(r, c).data().toString();
    }
    return v;
}

// What a window holds: the rows of its lists and tables, and what it shows that a user cannot type.
inline QStringList Inhalt(QWidget* fenster) {
    QStringList v = Zeilen(fenster);
    const ergebnisbild::Bild e = Ergebnisfelder(fenster);
    for (auto it = e.cbegin(); it != e.cend(); ++it) v << it.key() + QLatin1Char('=') + it.value();
    return v;
}

// Whether a figure came where there was none.
inline bool ZahlenErschienen(const ergebnisbild::Bild& vorher, const ergebnisbild::Bild& nachher) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        if (it.value().contains(kZiffer) && !vorher.value(it.key()).contains(kZiffer)) return true;
    return false;
}

namespace erkundung {

// A window found, as the crawl explores it: the way to it. A modal window is told apart by the command
// that opened it, since a dialog asks for what that command wants (the diagram's temperature, the
// column's pressure) and leads on to its window; a window of its own is one window whichever way it came.
struct Knoten {
    Pfad pfad;
    QString name;
};

inline QString Schluessel(const Kante& k) {
    return k.modal ? k.ziel + QLatin1Char('|') + k.pfad.back().befehl : k.ziel;
}

// The other answers of the boxes, input boxes and file dialogs that came up before the command's window,
// each as a command of its own.
inline void WeitereAntworten(const Lauf& l, const Befehl& b, const Antwortliste& antworten,
                             const Antwortliste& gegeben, const Befund& befund,
                             std::deque<std::pair<Befehl, Antwortliste>>& arbeit) {
    for (size_t i = antworten.boxen.size(); i < befund.boxen.size(); ++i)
        for (MsgAnswer anders : AndereAntworten(befund.boxen[i].buttons, gegeben.boxen[i])) {
            Antwortliste a = gegeben;
            a.boxen.resize(i);
            a.boxen.push_back(anders);
            a.eingaben.clear(), a.dateien.clear();
            arbeit.push_back({b, a});
        }
    for (size_t i = antworten.eingaben.size(); i < befund.eingaben.size(); ++i) {
        Antwortliste a = gegeben;
        a.eingaben.resize(i);
        a.eingaben.push_back(RecordingMessages::kCancelInput);
        a.dateien.clear();
        arbeit.push_back({b, a});
    }
    for (size_t i = antworten.dateien.size(); i < befund.dateien.size(); ++i)
        for (const std::string& datei : l.DateienFuer(befund.dateien[i])) {
            Antwortliste a = gegeben;
            a.dateien.resize(i);
            a.dateien.push_back(datei);
            arbeit.push_back({b, a});
        }
}

inline QStringList OffeneNamen(Lauf& l) {
    QStringList v;
    if (l.Laeuft())
        for (QWidget* w : OffeneFenster(*l.h.main)) v << FensterName(w);
    return v;
}

// Chooses every command of the node's window, each with every answer; what each opened joins the map,
// a window not yet known the nodes still to explore.
inline void Erkunde(Start start, const Knoten& k, Karte& karte, std::deque<Knoten>& offen,
                    std::set<QString>& bekannt, std::set<QString>& kanten) {
    const Feldmenge ohne = OhneFuer({});
    std::deque<std::pair<Befehl, Antwortliste>> arbeit;
    std::set<QString> gesehen;
    bool ersteRunde = true;
    // After every control was operated, only what the window did not do before is new.
    auto neu = [&](const Kante& e) {
        Pfad ohneBedienen;
        for (const Schritt& s : e.pfad)
            if (s.befehl != kAllesBedienen) ohneBedienen.push_back(s);
        return kanten.insert(PfadText(ohneBedienen) + QStringLiteral("=>") + e.ziel).second;
    };
    // The windows the last command opened: also those that come up once the window it was chosen in
    // has closed, when the way back out of the loops of the modal windows is gone.
    struct Offen {
        QStringList namen;
    };
    // A way that could not be gone again is tried anew before it is noted: on a loaded machine a window
    // may come up later than a wait allows; a fault fails every time.
    int fehlgegangen = 0;
    constexpr int kVersucheJeWeg = 3;
    for (int versuche = 0; (ersteRunde || !arbeit.empty()) && versuche < 400; ++versuche) {
        Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen << QStringLiteral("the start was not reached: ") + l.fehlt;
            return;
        }
        std::function<void()> verbuchen;  // what the last command of this program did, to be kept
        QString fehler;
        Gehe(
            l, k.pfad, k.name,
            [&](QWidget* hier) {
                QPointer<QWidget> fenster(hier);
                if (ersteRunde) {
                    ersteRunde = false;
                    for (const Befehl& b : BefehleDesFensters(*l.h.main, hier))
                        if (gesehen.insert(BefehlsName(b)).second) arbeit.push_back({b, {}});
                    for (Ergebnis* e : l.h.s().ergebnisse().Von(k.name.toStdString()))
                        if (!karte.ergebnisse[k.name].contains(QString::fromStdString(e->Art().name)))
                            karte.ergebnisse[k.name] << QString::fromStdString(e->Art().name);
                }
                const Bild vorher = BildVon(l);
                const QStringList vorhin = OffeneNamen(l);
                while (!arbeit.empty() && fenster && fenster->isVisible()) {
                    const auto [gemerkt, antworten] = arbeit.front();
                    arbeit.pop_front();
                    const std::optional<Befehl> b = FindeBefehl(*l.h.main, hier, BefehlsName(gemerkt));
                    if (!b) continue;  // not offered in this state of the window
                    const ergebnisbild::Bild anzeige = Ergebnisfelder(hier);
                    const QStringList inhalt = Inhalt(hier);
                    const QStringList zeilen = Zeilen(hier);
                    auto geoeffnet = std::make_shared<Offen>();
                    l.prozesse->gestartet.clear();
                    Befund befund;
                    Lauf* lauf = &l;
                    const QStringList davor = OffeneNamen(l);
                    const bool gewaehlt = WaehleAmZiel(l, *b, antworten, befund, [geoeffnet, lauf, davor](QWidget* w) {
                        // Every window the command opened, before one of them is left: leaving a window of a
                        // mode ends the mode and closes the others.
                        QStringList jetzt = OffeneNamen(*lauf);
                        jetzt << FensterName(w);
                        for (const QString& name : jetzt)
                            if (!davor.contains(name) && !geoeffnet->namen.contains(name)) geoeffnet->namen << name;
                        // Leaving the window makes the crawl go on.
                        (void)VerlasseIrgendwie(w);
                    });
                    Aufraeumen();
                    if (!gewaehlt && geoeffnet->namen.isEmpty()) continue;  // not offered now (disabled)
                    const Antwortliste gegeben = Gegeben(antworten, befund);
                    Pfad p = k.pfad;
                    p.push_back({k.name, BefehlsName(*b), b->pfad, gegeben});
                    const bool laeuft = l.Laeuft();
                    const std::vector<Zustandsfeld> felder =
                        laeuft ? Unterschiede(vorher.s, l.h.s(), &ohne) : std::vector<Zustandsfeld>{};
                    const bool geaendert = laeuft && (!felder.empty() || !Vergleiche(vorher, BildVon(l), ohne).isEmpty());
                    Kante kante{p, QString(), befund.modal, AbgelehntOderAbgebrochen(gegeben, befund), geaendert,
                                !laeuft, QString()};
                    QStringList notiz;
                    if (!l.prozesse->gestartet.empty())
                        notiz << QStringLiteral("started %1")
                                     .arg(QString::fromStdString(FileNameOnly(l.prozesse->gestartet.back())));
                    for (const RecordedBox& x : befund.boxen)
                        notiz << QStringLiteral("box \"%1\": %2")
                                     .arg(QString::fromStdString(x.title),
                                          QString::fromStdString(x.text).simplified().left(80));
                    kante.notiz = notiz.join(QStringLiteral("; "));
                    Wechsel wechsel{p, QString(), {}, {}};
                    for (Zustandsfeld f : felder) wechsel.felder << QString::fromStdString(Feldname(f));
                    verbuchen = [&, kante, geoeffnet, wechsel]() mutable {
                        // A command that changed the state without a window is a change a user makes.
                        if (geoeffnet->namen.isEmpty() && !wechsel.felder.isEmpty()) karte.wechsel.push_back(wechsel);
                        if (geoeffnet->namen.isEmpty() && neu(kante)) karte.kanten.push_back(kante);
                        for (const QString& name : geoeffnet->namen) {
                            kante.ziel = name;
                            if (!neu(kante)) continue;
                            karte.kanten.push_back(kante);
                            if (bekannt.insert(Schluessel(kante)).second) {
                                if (!karte.fenster.contains(name)) karte.fenster << name;
                                offen.push_back({kante.pfad, name});
                            }
                        }
                    };
                    WeitereAntworten(l, *b, antworten, gegeben, befund, arbeit);
                    // A command that put figures where its window showed none computes something: not one
                    // that reads a file, nor one of a window that works live (its figures are what it shows
                    // of the state in force, as the diagram's curves, each with its legend), nor one that
                    // changed the rows of the window's lists (a substance added: its figures are its data).
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        befund.dateien.empty() && !BehaeltAlles(k.name.toStdString()) &&
                        ZahlenErschienen(anzeige, Ergebnisfelder(hier)) && Zeilen(hier) == zeilen) {
                        QStringList& r = karte.rechnen[k.name];
                        if (!r.contains(BefehlsName(*b))) r << BefehlsName(*b);
                    }
                    // A command that made others offered (a design computed can now be recorded), or that
                    // changed what the window holds (a component taken out of the mixture): the window after
                    // it is a window of its own for the crawl, once (not after a command of such a window, nor
                    // in a window that works live, whose commands change what it holds as their work).
                    if (laeuft && geoeffnet->namen.isEmpty() && fenster && fenster->isVisible() &&
                        !k.pfad.empty() && k.pfad.back().fenster != k.name) {
                        bool mehr = false;
                        for (const Befehl& n : BefehleDesFensters(*l.h.main, hier))
                            mehr = mehr || !gesehen.count(BefehlsName(n));
                        const bool anders = !BehaeltAlles(k.name.toStdString()) && Inhalt(hier) != inhalt;
                        if ((mehr || anders) &&
                            bekannt.insert(k.name + QStringLiteral("|after|") + BefehlsName(*b)).second)
                            offen.push_back({p, k.name});
                    }
                    // Another command in the same program only as long as it is as it was.
                    if (!laeuft || geaendert || OffeneNamen(l) != vorhin || !fenster || !fenster->isVisible())
                        return;
                    verbuchen();
                    verbuchen = nullptr;
                }
            },
            fehler);
        Aufraeumen();
        if (verbuchen) verbuchen();
        if (!fehler.isEmpty()) {
            if (++fehlgegangen < kVersucheJeWeg) continue;
            karte.notizen << QStringLiteral("%1: %2 (%3 tries)").arg(PfadText(k.pfad), fehler).arg(kVersucheJeWeg);
            return;
        }
    }
}

// Operates every control of the window at the end of the way, one after another, and keeps what each
// changed in the state.
inline void Bediene(Start start, const Knoten& k, Karte& karte) {
    Lauf l(start);
    if (!l.fehlt.isEmpty()) return;
    const Feldmenge ohne = OhneFuer({});
    QString fehler;
    Gehe(
        l, k.pfad, k.name,
        [&](QWidget* hier) {
            ProgrammThemen letzt = l.h.s();
            std::map<QString, Handlung> seiten;
            BedieneAlles(hier, [&](const Handlung& h) {
                if (h.art == Handlung::Art::Reiter) {
                    seiten[h.control] = h;
                    return;
                }
                const std::vector<Zustandsfeld> felder = Unterschiede(letzt, l.h.s(), &ohne);
                if (felder.empty()) return;
                Wechsel w{k.pfad, k.name, {}, {}};
                for (const auto& [t, r] : seiten) w.handlungen.push_back(r);
                w.handlungen.push_back(h);
                for (Zustandsfeld f : felder) w.felder << QString::fromStdString(Feldname(f));
                karte.wechsel.push_back(w);
                letzt = l.h.s();
            });
        },
        fehler);
}

}  // namespace erkundung

// The crawl from the start: the map of every way it found. Each window is explored as it opens, and once
// more after every control in it was operated (a window that computes needs inputs first).
inline Karte Erkunde(Start start) {
    using namespace erkundung;
    Karte karte;
    std::deque<Knoten> offen{{{}, QString()}};  // the main window
    std::set<QString> bekannt{QString()};
    std::set<QString> kanten;
    while (!offen.empty()) {
        const Knoten k = offen.front();
        offen.pop_front();
        erkundung::Erkunde(start, k, karte, offen, bekannt, kanten);
        // Once more with every control operated; not a window reached by a command of its own (its
        // controls were operated as it opened).
        if (k.pfad.empty() || Bedient(k.pfad) || k.pfad.back().fenster == k.name) continue;
        Bediene(start, k, karte);
        Pfad bedient = k.pfad;
        bedient.push_back(AllesBedienen(k.name));
        erkundung::Erkunde(start, {bedient, k.name}, karte, offen, bekannt, kanten);
    }
    return karte;
}

// ---- making a change ----

// Does in the window what was done there, each control found by its name; empty, or what failed.
inline QString TueIn(QWidget* fenster, const std::vector<Handlung>& handlungen) {
    QPointer<QWidget> w(fenster);
    for (const Handlung& h : handlungen) {
        if (!w || !w->isVisible()) return QStringLiteral("the window closed");
        QWidget* c = w->findChild<QWidget*>(h.control);
        if (!c) return QStringLiteral("%1 has no %2").arg(FensterName(w), h.control);
        if (h.art != Handlung::Art::Reiter && !InSicht(c))
            return QStringLiteral("n/a: %1 is not in reach now").arg(h.control);
        if (!bedienen::Tue(w, c, h)) return QStringLiteral("n/a: cannot %1 now").arg(h.Text());
        Aufraeumen();
    }
    return {};
}

// Makes the change as a user makes it: goes its way and does in the window at its end what is done there.
// A window of the way that is open already (the window of a result the change is made under) is used as it
// is. A modal window at the end is taken with Enter, as its default button takes it, so that the change
// stays in force. Empty when made, "n/a: ..." when it cannot be made now, else what went wrong.
inline QString Mache(Lauf& l, const Wechsel& w) {
    if (!w.fenster.isEmpty())
        for (QWidget* o : OffeneFenster(*l.h.main))
            if (FensterName(o) == w.fenster && QApplication::activeModalWidget() != o) return TueIn(o, w.handlungen);
    QString fehler, ergebnis;
    Gehe(
        l, w.pfad, w.fenster,
        [&](QWidget* hier) {
            if (!hier) return;  // the way's last command made the change
            QPointer<QWidget> fenster(hier);
            ergebnis = TueIn(hier, w.handlungen);
            if (!ergebnis.isEmpty() || QApplication::activeModalWidget() != hier) return;
            if (!TasteImFokus(Qt::Key_Return) || !QTest::qWaitFor([&] { return Verlassen(fenster); }, 3000))
                ergebnis = QStringLiteral("n/a: %1 does not take the change with Enter").arg(w.fenster);
        },
        fehler);
    Aufraeumen();
    if (!fehler.isEmpty()) return QStringLiteral("n/a: ") + fehler;
    return ergebnis;
}

inline QString WechselText(const Wechsel& w) {
    QStringList was;
    for (const Handlung& h : w.handlungen)
        if (h.art != Handlung::Art::Reiter) was << h.Text();
    return PfadText(w.pfad) + (was.isEmpty() ? QString() : QStringLiteral(" -> ") + w.fenster + QStringLiteral(": ") + was.join(QStringLiteral(", ")));
}

// ---- the map kept between the crawl and the sweeps that use it ----

inline QJsonObject AlsJson(const Antwortliste& a) {
    QJsonArray boxen, eingaben, dateien;
    for (MsgAnswer x : a.boxen) boxen.append(static_cast<int>(x));
    for (const std::string& e : a.eingaben) eingaben.append(QString::fromStdString(e));
    for (const std::string& d : a.dateien) dateien.append(QString::fromStdString(d));
    return {{QStringLiteral("boxen"), boxen}, {QStringLiteral("eingaben"), eingaben},
            {QStringLiteral("dateien"), dateien}};
}

inline Antwortliste AntwortenAus(const QJsonObject& o) {
    Antwortliste a;
    for (const QJsonValue& v : o[QStringLiteral("boxen")].toArray()) a.boxen.push_back(static_cast<MsgAnswer>(v.toInt()));
    for (const QJsonValue& v : o[QStringLiteral("eingaben")].toArray()) a.eingaben.push_back(v.toString().toStdString());
    for (const QJsonValue& v : o[QStringLiteral("dateien")].toArray()) a.dateien.push_back(v.toString().toStdString());
    return a;
}

inline QJsonArray AlsJson(const Pfad& p) {
    QJsonArray pfad;
    for (const Schritt& s : p)
        pfad.append(QJsonObject{{QStringLiteral("fenster"), s.fenster},
                                {QStringLiteral("befehl"), s.befehl},
                                {QStringLiteral("text"), s.text},
                                {QStringLiteral("antworten"), AlsJson(s.antworten)}});
    return pfad;
}

inline Pfad PfadAus(const QJsonArray& a) {
    Pfad p;
    for (const QJsonValue& s : a) {
        const QJsonObject so = s.toObject();
        p.push_back({so[QStringLiteral("fenster")].toString(), so[QStringLiteral("befehl")].toString(),
                     so[QStringLiteral("text")].toString(), AntwortenAus(so[QStringLiteral("antworten")].toObject())});
    }
    return p;
}

inline QJsonObject AlsJson(const Handlung& h) {
    return {{QStringLiteral("art"), static_cast<int>(h.art)},
            {QStringLiteral("control"), h.control},
            {QStringLiteral("zahl"), h.zahl},
            {QStringLiteral("text"), h.text}};
}

inline Handlung HandlungAus(const QJsonObject& o) {
    return {static_cast<Handlung::Art>(o[QStringLiteral("art")].toInt()), o[QStringLiteral("control")].toString(),
            o[QStringLiteral("zahl")].toInt(), o[QStringLiteral("text")].toString()};
}

inline QByteArray AlsJson(const Karte& k) {
    QJsonArray kanten;
    for (const Kante& e : k.kanten) {
        kanten.append(QJsonObject{{QStringLiteral("pfad"), AlsJson(e.pfad)},
                                  {QStringLiteral("ziel"), e.ziel},
                                  {QStringLiteral("modal"), e.modal},
                                  {QStringLiteral("abgelehnt"), e.abgelehnt},
                                  {QStringLiteral("zustand"), e.zustand},
                                  {QStringLiteral("programmEnde"), e.programmEnde},
                                  {QStringLiteral("notiz"), e.notiz}});
    }
    QJsonArray wechsel;
    for (const Wechsel& w : k.wechsel) {
        QJsonArray handlungen;
        for (const Handlung& h : w.handlungen) handlungen.append(AlsJson(h));
        wechsel.append(QJsonObject{{QStringLiteral("pfad"), AlsJson(w.pfad)},
                                   {QStringLiteral("fenster"), w.fenster},
                                   {QStringLiteral("handlungen"), handlungen},
                                   {QStringLiteral("felder"), QJsonArray::fromStringList(w.felder)}});
    }
    QJsonObject ergebnisse, rechnen;
    for (const auto& [fenster, arten] : k.ergebnisse) ergebnisse[fenster] = QJsonArray::fromStringList(arten);
    for (const auto& [fenster, befehle] : k.rechnen) rechnen[fenster] = QJsonArray::fromStringList(befehle);
    return QJsonDocument(QJsonObject{{QStringLiteral("kanten"), kanten},
                                     {QStringLiteral("wechsel"), wechsel},
                                     {QStringLiteral("ergebnisse"), ergebnisse},
                                     {QStringLiteral("rechnen"), rechnen},
                                     {QStringLiteral("fenster"), QJsonArray::fromStringList(k.fenster)},
                                     {QStringLiteral("notizen"), QJsonArray::fromStringList(k.notizen)}})
        .toJson();
}

inline std::optional<Karte> KarteAus(const QByteArray& json) {
    const QJsonDocument d = QJsonDocument::fromJson(json);
    if (!d.isObject()) return std::nullopt;
    Karte k;
    for (const QJsonValue& v : d[QStringLiteral("kanten")].toArray()) {
        const QJsonObject o = v.toObject();
        Kante e;
        e.pfad = PfadAus(o[QStringLiteral("pfad")].toArray());
        e.ziel = o[QStringLiteral("ziel")].toString();
        e.modal = o[QStringLiteral("modal")].toBool();
        e.abgelehnt = o[QStringLiteral("abgelehnt")].toBool();
        e.zustand = o[QStringLiteral("zustand")].toBool();
        e.programmEnde = o[QStringLiteral("programmEnde")].toBool();
        e.notiz = o[QStringLiteral("notiz")].toString();
        k.kanten.push_back(e);
    }
    for (const QJsonValue& v : d[QStringLiteral("wechsel")].toArray()) {
        const QJsonObject o = v.toObject();
        Wechsel w;
        w.pfad = PfadAus(o[QStringLiteral("pfad")].toArray());
        w.fenster = o[QStringLiteral("fenster")].toString();
        for (const QJsonValue& r : o[QStringLiteral("handlungen")].toArray())
            w.handlungen.push_back(HandlungAus(r.toObject()));
        for (const QJsonValue& f : o[QStringLiteral("felder")].toArray()) w.felder << f.toString();
        k.wechsel.push_back(w);
    }
    const QJsonObject ergebnisse = d[QStringLiteral("ergebnisse")].toObject();
    for (auto it = ergebnisse.begin(); it != ergebnisse.end(); ++it)
        for (const QJsonValue& v : it.value().toArray()) k.ergebnisse[it.key()] << v.toString();
    const QJsonObject rechnen = d[QStringLiteral("rechnen")].toObject();
    for (auto it = rechnen.begin(); it != rechnen.end(); ++it)
        for (const QJsonValue& v : it.value().toArray()) k.rechnen[it.key()] << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("fenster")].toArray()) k.fenster << v.toString();
    for (const QJsonValue& v : d[QStringLiteral("notizen")].toArray()) k.notizen << v.toString();
    return k;
}

// The map of the start: read from the folder MIXTHERM_KARTE names, where the crawl's own test left it
// (ctest runs it before the sweeps that use it), else crawled now.
inline Karte KarteFuer(Start start) {
    const QString ordner = qEnvironmentVariable("MIXTHERM_KARTE");
    if (!ordner.isEmpty()) {
        QFile f(ordner + QStringLiteral("/karte-%1.json").arg(static_cast<int>(start)));
        if (f.open(QIODevice::ReadOnly))
            if (std::optional<Karte> k = KarteAus(f.readAll())) return *k;
    }
    return Erkunde(start);
}

// The map of the start, read or crawled once per program.
inline const Karte& KarteVon(Start start) {
    static std::map<Start, Karte> karten;
    auto it = karten.find(start);
    if (it == karten.end()) it = karten.emplace(start, KarteFuer(start)).first;
    return it->second;
}

}  // namespace mixtherm::test
