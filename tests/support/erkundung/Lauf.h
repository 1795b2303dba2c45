// A program of the crawl's own at one of the starts (support/Startlagen.h), and what it shows to compare.
#pragma once
#include <QMenuBar>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/Bibliothek.h"
#include "support/EchteDialoge.h"
#include "support/Startlagen.h"
#include "support/Startvorlage.h"
#include "support/erkundung/Weg.h"

namespace mixtherm::test {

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
        Bibliothek(h.ordner.Pfad());
        prozesse = std::make_unique<ProzessZeuge>(h.s().ui.process);
        h.s().ui.process = prozesse.get();
        // The start's own files are given as the program asks for them (the first program of a start goes
        // the way to it, the others take it over); from there on every box and file dialog is the
        // program's own, answered on the screen.
        fehlt = ErreicheStart(h, start);
        echt = std::make_unique<EchteDialoge>(h);
        h.msg.answers.clear();
        h.files.answers.clear();
        h.msg.inputs.clear();
        fragenAb = h.msg.boxes.size();
    }
    ~Lauf() {
        PopupsSchliessen();
        h.s().ui.process = prozesse->Echt();
    }
    // Whether the program still runs (a command may have ended it).
    bool Laeuft() const { return h.main && h.main->isVisible(); }
    // The files a file dialog gets, each in a round of its own beside a cancel: for a dialog that opens, each
    // file of the library (support/Bibliothek.h) and of the program folder whose kind its filter names,
    // the damaged one of that kind among them, and the program's own dialog with preview left open to be
    // explored; for a dialog that saves, a new file of its kind.
    std::vector<std::string> DateienFuer(const FileDialogRequest& r) const { return BibliotheksDateien(r); }

    HauptFenster h;
    // The program's own boxes and file dialogs, answered on the screen as planned.
    std::unique_ptr<EchteDialoge> echt;
    std::unique_ptr<ProzessZeuge> prozesse;
    QString fehlt;
    size_t fragenAb = 0;  // the first box a user's action brought (those before, the start's)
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
    for (const QString& name : fenster) m.Dazu(AusgenommeneFelder(name.toStdString()));
    return m;
}

}  // namespace mixtherm::test
