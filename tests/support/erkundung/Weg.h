// A way through the windows, as the crawl (support/Erkundung.h) keeps it: the steps from the main window,
// each a command chosen in a window with the answers to the boxes and file dialogs it brought, or what
// was done there (every control operated, every box filled, one choice made).
#pragma once
#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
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

#include "support/EchteDialoge.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"

namespace mixtherm::test {

// ---- the way through the windows ----

// How the boxes and dialogs a step brings up are answered, in the order they come. Beyond the lists:
// a message box by its first button (OK, Yes), an input box with its proposal, a file dialog cancelled.
struct Antwortliste {
    std::vector<MsgAnswer> boxen;
    std::vector<std::string> eingaben;  // the text typed, or RecordingMessages::kCancelInput
    std::vector<std::string> dateien;   // the file chosen, "" for a cancel, kErkunden left open
    // The window of progress the command shows while a run goes on is waited for, not left: the run
    // goes to its end.
    bool warten = false;
    bool Leer() const { return boxen.empty() && eingaben.empty() && dateien.empty() && !warten; }
};

// A command chosen in a window: a menu entry, a toolbar button or a button; or what a user does in the
// window before its next command (every control operated, every box filled, one choice made).
struct Schritt {
    Schritt(QString f = {}, QString b = {}, QString t = {}, Antwortliste a = {})
        : fenster(std::move(f)), befehl(std::move(b)), text(std::move(t)), antworten(std::move(a)) {}
    QString fenster;  // the window the command is in; "" for the main window
    QString befehl;   // its object name, "text:<caption>" for a button without one; or one of the k... below
    QString text;     // as the user reads it
    Antwortliste antworten;
    std::vector<std::pair<QString, QString>> werte;  // kFuellen: each box, by name, and the text typed
    std::optional<Handlung> handlung;                // kWahl: the choice
};
using Pfad = std::vector<Schritt>;

// The step that operates every control of the window it is in (support/FensterBedienen.h) before the
// next command: a way to what the window does with inputs a user typed.
inline const QString kAllesBedienen = QStringLiteral("*");
// The step that types into every number box of its window a value its declaration takes
// (support/erkundung/Fuellen.h): the window filled as a user with a purpose fills it before its take.
inline const QString kFuellen = QStringLiteral("+");
// The step that makes one choice in its window: an entry of a list, an option, a tick, a tab page.
inline const QString kWahl = QStringLiteral("=");

inline bool SchrittImFenster(const Schritt& s) {
    return s.befehl == kAllesBedienen || s.befehl == kFuellen || s.befehl == kWahl;
}

inline Schritt Fuellen(const QString& fenster, std::vector<std::pair<QString, QString>> werte = {}) {
    Schritt s{fenster, kFuellen, QStringLiteral("(every box filled)"), {}};
    s.werte = std::move(werte);
    return s;
}

inline Schritt Wahl(const QString& fenster, const Handlung& h) {
    Schritt s{fenster, kWahl, QStringLiteral("(%1)").arg(h.Text()), {}};
    s.handlung = h;
    return s;
}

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
            a << (e == RecordingMessages::kCancelInput
                      ? QStringLiteral("input cancelled")
                      : QStringLiteral("typed \"%1\"").arg(QString::fromStdString(e)));
        for (const std::string& d : s.antworten.dateien)
            a << (d.empty()        ? QStringLiteral("file dialog cancelled")
                  : d == kErkunden ? QStringLiteral("file dialog left open")
                                   : QString::fromStdString(FileNameOnly(d)));
        if (s.antworten.warten) a << QStringLiteral("the run waited for");
        QStringList w;
        for (const auto& [box, text] : s.werte) w << box + QLatin1Char('=') + text;
        if (!w.isEmpty()) a << w.join(QLatin1Char(' '));
        t << s.text + (a.isEmpty() ? QString()
                                   : QStringLiteral(" [") + a.join(QStringLiteral(", ")) + QLatin1Char(']'));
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

// Whether the control of the window is shown and enabled, not inside a hidden page or frame.
inline bool Waehlbar(QWidget* c, QWidget* fenster) {
    if (!fenster->isAncestorOf(c) || !c->isVisible() || !c->isEnabled()) return false;
    for (QWidget* p = c; p && p != fenster; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return true;
}

// The commands of a window a user can choose now: its menu bar's entries, its buttons and its labels that
// act as buttons (KlickFeld), shown and enabled (options, check boxes and tabs are operated, not chosen;
// Qt's own buttons of scroll bars, tab bars and menu bars are no commands of the program). The main
// window's toolbar and menus.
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
        if (qobject_cast<QTabBar*>(k->parentWidget()) || qobject_cast<QScrollBar*>(k->parentWidget()))
            continue;
        if (!Waehlbar(k, fenster)) continue;
        Befehl b = KnopfBefehl(k);
        b.pfad =
            FensterName(fenster) + QStringLiteral(": ") + k->text().simplified().remove(QLatin1Char('&'));
        out.push_back(b);
    }
    for (QWidget* c : fenster->findChildren<QWidget*>())
        if (KlickFeld(c) && !c->objectName().isEmpty() && Waehlbar(c, fenster))
            out.push_back(FeldBefehl(c, FensterName(fenster)));
    return out;
}

}  // namespace mixtherm::test
