// Every window and dialog the main window's commands open, left without its take: the whole state of
// the user's work is as before. The commands come from the main window's own menus and toolbar and
// from the diagram window's menus (support/FensterBesuch.h), so a new entry is swept without a new line
// here; the few buttons that open a window from inside another window are listed below.
//
// For each command, from each start (support/Startlagen.h), in a program of its own: the command is
// chosen with the mouse; the window it opens is operated as a user works in it (every option, check
// box, list and box, on every tab page: support/FensterBedienen.h) and left by its cancel button, by
// Esc and by its close box, in three rounds. After each round the state is compared member by member
// with the state before the command; what differs is named. Left out are only the members the one
// declared list of exceptions (base/Zustandsausnahmen.cpp) names for every window or for a window the
// round visited. A window without one of the three ways out is not compared that way (named in the
// output).
//
// A dialog that leads on to a window (the diagram parameter dialog before a diagram or a distillation
// window) is also taken with its button, and the window that follows is swept the same way. That
// window is compared with the state when it opened, after the dialog put its settings in force; when a
// window of a mode is among those its command opened, with the state before the command, since every
// way out of the mode ends it.
//
// A command that opens no window is a refusal with a message and must leave the state as it was, unless
// it is named below with its reason.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "platform/Anwendung.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/KleinerSchirm.h"
#include "support/Startlagen.h"
#include "support/Teil.h"
#include "ui/projects/QtFileDialogs.h"

using namespace mixtherm;

namespace {

struct Grund {
    const char* befehl;
    const char* grund;
};

// Commands the sweep does not choose.
const Grund kNichtGewaehlt[] = {
    {"mnuExit", "ends the program"},
    {"mnuUmrex", "starts the unit converter, a program of its own that exchanges nothing with this one"},
};

// Commands that do their work without a window: the state they change is their work.
const Grund kOhneFenster[] = {
    {"mnuLoadLastSession", "loads the last session: a new state by design"},
    {"Toolbar1_4", "loads the last session: a new state by design"},
};

// Dialogs that lead on to the window of their command when taken, with their take buttons (the first
// one shown).
struct Durchgang {
    const char* dialog;
    std::vector<const char*> nehmen;
};
const Durchgang kDurchgaenge[] = {
    {"frmTpxInput", {"cmdOK", "cmdOKAndDraw"}},
};

// Windows of a mode: every way out of the window ends the mode, and the state is as before the command
// that began it. When a command opens one with others, it is visited first: its way out closes them.
const QStringList kModusFenster = {QStringLiteral("frmThieleMcCabe"), QStringLiteral("frmBatchDist")};

// Windows whose opening is their command's take: the diagram window shows the diagram its menu entry
// asked for, with or without a parameter dialog before it; the results window is what the calculation
// input's "Calculation" computed. They are compared with the state when they opened.
const QStringList kInKraftBeimOeffnen = {QStringLiteral("frmGraph2D"), QStringLiteral("frmVCalcOut")};

// Windows opened from inside another window by its button, reached from the main window: the main
// window's command (its parameter dialog on the way taken), then the buttons in turn ("list=n": entry n
// of a list box chosen on the way, "@entry": an entry of the window's menus). The last button is the
// command swept; "box:text" types the text into a box on the way.
struct Zugang {
    const char* name;
    test::Start start;
    const char* befehl;
    std::vector<std::pair<const char*, const char*>> knoepfe;  // window, button
    bool zeichnen = false;       // the parameter dialog taken with "Draw curve now"
    const char* wert = nullptr;  // typed into the parameter dialog first (the temperature)
};
const Zugang kZugaenge[] = {
    {"GE parameters", test::Start::NrtlInK, "mnuModell", {{"frmVModell", "GEParButton"}}},
    {"GE parameters > fitting",
     test::Start::NrtlInK,
     "mnuModell",
     {{"frmVModell", "GEParButton"}, {"frmGEInput", "cmdFit"}}},
    {"parameters of the equation of state",
     test::Start::Zustandsgleichung,
     "mnuModell",
     {{"frmVModell", "cmdEOS_GEPar"}}},
    {"fitting", test::Start::NrtlInK, "mnuExpEdit", {{"frmTpxEdit", "cmdFit"}}},
    {"consistency test", test::Start::NrtlInK, "mnuExpEdit", {{"frmTpxEdit", "cmdKonsTest"}}},
    {"k(ij) of the virial equation",
     test::Start::Unifac,
     "mnuModell",
     {{"frmVModell", "DampfKombi=2"}, {"frmVModell", "kParButton"}}},
    {"single-point calculator", test::Start::Unifac, "graf_0", {{"frmGraph2D", "cmdGraphCalc"}}},
    {"diagram parameters", test::Start::Unifac, "graf_0", {{"frmGraph2D", "cmdZInput"}}},
    {"single-point results",
     test::Start::Unifac,
     "calc_3",
     {{"frmCalcInput", "txtCInput_1:1"}, {"frmCalcInput", "txtCInput_2:1"}, {"frmCalcInput", "cmdWeiter"}}},
    {"McCabe-Thiele log",
     test::Start::Unifac,
     "mnuThiele",
     {{"frmThieleMcCabe", "cmdCalc"}, {"frmThieleMcCabe", "cmdProtokoll"}}},
};

// The window whose menu bar gives commands of their own, reached from the main window as above: a
// drawn diagram with the measured points in it, so that its curve and point-set pages are offered.
// The diagram is drawn at the temperature of the measured points (typed in degrees Celsius, as the
// start enters temperatures).
const Zugang kDiagrammfenster = {
    "diagram window", test::Start::Unifac, "graf_0", {{"frmGraph2D", "@mnuAddPunkte"}}, true, "50"};

const char* Nachschlagen(const Grund* liste, size_t n, const QString& befehl) {
    for (size_t i = 0; i < n; ++i)
        if (befehl == QLatin1String(liste[i].befehl)) return liste[i].grund;
    return nullptr;
}

const Durchgang* DurchgangVon(const QString& fenster) {
    for (const Durchgang& d : kDurchgaenge)
        if (fenster == QLatin1String(d.dialog)) return &d;
    return nullptr;
}

// Takes the dialog that leads on with its take button (`zuerst`, when it is shown, else the first shown).
void Nimm(QWidget* w, const Durchgang& d, const char* zuerst = nullptr) {
    std::vector<const char*> knoepfe = d.nehmen;
    if (zuerst) knoepfe.insert(knoepfe.begin(), zuerst);
    for (const char* knopf : knoepfe) {
        auto* k = w->findChild<QPushButton*>(QString::fromLatin1(knopf));
        if (k && k->isVisible() && k->isEnabled()) {
            QVERIFY2(test::Klick(k), knopf);
            return;
        }
    }
    QFAIL(qPrintable(test::FensterName(w) + QStringLiteral(": no take button shown")));
}

// The members left out of the comparison for the windows a round visited.
Feldmenge Ohne(const QStringList& fenster) {
    Feldmenge m = AusgenommeneFelder("");
    for (const QString& name : fenster) {
        const Feldmenge e = AusgenommeneFelder(name.toStdString());
        for (size_t f = 0; f < Feldanzahl(); ++f)
            if (e.Enthaelt(static_cast<Zustandsfeld>(f))) m.Setze(static_cast<Zustandsfeld>(f));
    }
    return m;
}

bool ModusOffen(test::HauptFenster& h) {
    for (QWidget* w : test::OffeneFenster(*h.main))
        if (kModusFenster.contains(test::FensterName(w))) return true;
    return false;
}

// A program of its own at the start, with the real file dialogs: they are windows of the sweep too.
struct Programm {
    explicit Programm(test::Start start) {
        fehlt = test::Starte(h, start);
        dateien = std::make_unique<QtFileDialogs>(h.main.get(), &h.s());
        h.s().ui.files = dateien.get();
    }
    ~Programm() {
        h.s().ui.files = &h.files;
        test::PopupsSchliessen();
    }
    test::HauptFenster h;
    std::unique_ptr<QtFileDialogs> dateien;
    QString fehlt;
};

// The main window's command of that name.
std::optional<test::Befehl> HauptBefehl(test::HauptFenster& h, const QString& name) {
    for (const test::Befehl& e : test::BefehleDesHauptfensters(*h.main))
        if (e.name == name) return e;
    return std::nullopt;
}

// Opens the windows of the way to a window opened from inside another: the main window's command, its
// parameter dialog taken, each button but the last clicked. The last button, as the command to sweep;
// nothing when the way is not there.
std::optional<test::Befehl> Hin(test::HauptFenster& h, const Zugang& z) {
    const std::optional<test::Befehl> b = HauptBefehl(h, QString::fromLatin1(z.befehl));
    if (!b) return std::nullopt;
    test::Besuch besuch(*h.main, [&z](QWidget* w) {
        const Durchgang* d = DurchgangVon(test::FensterName(w));
        if (!d) return;
        if (z.wert)
            QVERIFY(
                test::Tippen(w->findChild<QLineEdit*>(QStringLiteral("txtpT")), QString::fromLatin1(z.wert)));
        Nimm(w, *d, z.zeichnen ? "cmdOKAndDraw" : nullptr);
    });
    if (!besuch.Laufe(*b) || QTest::currentTestFailed()) return std::nullopt;
    for (size_t i = 0; i < z.knoepfe.size(); ++i) {
        QWidget* fenster = h.main->Form(QString::fromLatin1(z.knoepfe[i].first));
        const QString name = QString::fromLatin1(z.knoepfe[i].second);
        if (name.startsWith(QLatin1Char('@'))) {
            auto* bar = fenster ? fenster->findChild<QMenuBar*>() : nullptr;
            std::optional<test::Befehl> eintrag;
            for (const test::Befehl& e : bar ? test::BefehleIn(bar) : std::vector<test::Befehl>{})
                if (e.name == name.mid(1)) eintrag = e;
            if (!eintrag || !test::Waehle(*h.main, *eintrag)) return std::nullopt;
            test::Aufraeumen();
            continue;
        }
        const QStringList getippt = name.split(QLatin1Char(':'));
        if (getippt.size() == 2) {
            auto* box = fenster ? fenster->findChild<QLineEdit*>(getippt[0]) : nullptr;
            if (!test::InSicht(box) || !test::Tippen(box, getippt[1])) return std::nullopt;
            continue;
        }
        const QStringList schritt = name.split(QLatin1Char('='));
        if (schritt.size() == 2) {
            auto* liste = fenster ? fenster->findChild<QComboBox*>(schritt[0]) : nullptr;
            if (!test::InSicht(liste) || !test::Waehle(liste, schritt[1].toInt())) return std::nullopt;
            continue;
        }
        auto* knopf = fenster ? fenster->findChild<QAbstractButton*>(schritt[0]) : nullptr;
        if (!knopf) return std::nullopt;
        if (i + 1 == z.knoepfe.size()) return test::KnopfBefehl(knopf);
        if (!test::InSicht(knopf) || !test::Klick(knopf)) return std::nullopt;
        test::Aufraeumen();
    }
    return std::nullopt;
}

// The diagram window's menu commands, found in its menu bar.
std::vector<test::Befehl> Diagrammbefehle(test::HauptFenster& h) {
    Hin(h, kDiagrammfenster);  // the way ends in a menu entry, not a button: the window is open
    QWidget* f = h.main->Form(QStringLiteral("frmGraph2D"));
    auto* bar = f ? f->findChild<QMenuBar*>() : nullptr;
    return bar ? test::BefehleIn(bar) : std::vector<test::Befehl>{};
}

// What a row sweeps: a command of the main window, a window reached from inside another (index into
// kZugaenge), or a command of the diagram window's menus.
enum class Art { Haupt, Zugang, Diagramm };

// What one round found.
struct Runde {
    bool gelaufen = false;  // false: nothing to sweep this way (not offered, nothing leads on)
    QString fehler;         // the members that differ, named; empty when the state is as before
    bool fuehrtWeiter = false;  // the first window it opened is a dialog that leads on
};

}  // namespace

class ZustandsrueckgabeTest : public QObject {
    Q_OBJECT
  private slots:
    // The main window's commands, one start each (split for the time each takes).
    void befehleMitUnifac_data() { HauptbefehleAlsZeilen(test::Start::Unifac); }
    void befehleMitUnifac() { Zeile(); }
    void befehleMitNrtlInK_data() { HauptbefehleAlsZeilen(test::Start::NrtlInK); }
    void befehleMitNrtlInK() { Zeile(); }
    void befehleMitZustandsgleichung_data() { HauptbefehleAlsZeilen(test::Start::Zustandsgleichung); }
    void befehleMitZustandsgleichung() { Zeile(); }

    // Windows opened from inside others, and the diagram window's menu commands.
    void fensterAusFenstern_data() {
        Spalten();
        size_t zeile = 0;
        for (size_t i = 0; i < std::size(kZugaenge); ++i) {
            const Zugang& z = kZugaenge[i];
            if (!test::ImTeil(zeile++)) continue;
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(
                QString::fromLatin1(test::StartName(z.start)), QString::fromLatin1(z.name))))
                << static_cast<int>(z.start) << static_cast<int>(Art::Zugang) << QString::number(i);
        }
        Programm p(kDiagrammfenster.start);
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
        const std::vector<test::Befehl> befehle = Diagrammbefehle(p.h);
        QVERIFY2(!befehle.empty(), "the diagram window did not open with its menus");
        for (const test::Befehl& b : befehle) {
            if (!test::ImTeil(zeile++)) continue;
            QTest::newRow(qPrintable(
                QStringLiteral("%1: diagram window: %2 (%3)")
                    .arg(QString::fromLatin1(test::StartName(kDiagrammfenster.start)), b.pfad, b.name)))
                << static_cast<int>(kDiagrammfenster.start) << static_cast<int>(Art::Diagramm) << b.name;
        }
    }
    void fensterAusFenstern() { Zeile(); }

  private:
    static void Spalten() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("befehl");
    }

    static void HauptbefehleAlsZeilen(test::Start start) {
        Spalten();
        Programm p(start);
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
        const QString s = QString::fromLatin1(test::StartName(start));
        size_t zeile = 0;
        for (const test::Befehl& b : test::BefehleDesHauptfensters(*p.h.main))
            if (test::ImTeil(zeile++))
                QTest::newRow(qPrintable(QStringLiteral("%1: %2 (%3)").arg(s, b.pfad, b.name)))
                << static_cast<int>(start) << static_cast<int>(Art::Haupt) << b.name;
    }

    // The ways out a row takes. Under the sanitizers, where a window costs fifteen times as much, each row
    // takes one of them, chosen by its name: across the rows every way out of every kind of window is
    // still taken there, and the release build takes all three in every row.
    static std::vector<test::Weg> Wege(bool durch) {
        const std::vector<test::Weg> alle = {test::Weg::Abbrechen, test::Weg::Esc, test::Weg::Schliessfeld};
        if (!test::kUnterSanitizern) return alle;
        const size_t k = (qHash(QByteArray(QTest::currentDataTag())) + (durch ? 1 : 0)) % alle.size();
        return {alle[k]};
    }

    // One row: the command swept in all its rounds, each in a program of its own.
    void Zeile() {
        QFETCH(int, start);
        QFETCH(int, art);
        QFETCH(QString, befehl);
        if (const char* grund = Nachschlagen(kNichtGewaehlt, std::size(kNichtGewaehlt), befehl)) QSKIP(grund);
        QStringList fehler;
        bool fuehrtWeiter = false;  // the command's first window is a dialog that leads on
        for (bool durch : {false, true}) {
            for (test::Weg weg : Wege(durch)) {
                Programm p(static_cast<test::Start>(start));
                QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
                std::optional<test::Befehl> b;
                if (art == static_cast<int>(Art::Haupt)) {
                    b = HauptBefehl(p.h, befehl);
                } else if (art == static_cast<int>(Art::Zugang)) {
                    b = Hin(p.h, kZugaenge[befehl.toUInt()]);
                    QVERIFY2(b, "the window with the button did not open");
                } else {
                    for (const test::Befehl& e : Diagrammbefehle(p.h))
                        if (e.name == befehl) b = e;
                    QVERIFY2(b, "the diagram window did not open with the command");
                }
                if (QTest::currentTestFailed()) return;
                const Runde r =
                    b ? Laufe(p.h, *b, weg, durch, art == static_cast<int>(Art::Diagramm)) : Runde{};
                if (QTest::currentTestFailed()) return;
                if (!r.gelaufen) break;
                if (!r.fehler.isEmpty()) fehler << r.fehler;
                fuehrtWeiter = fuehrtWeiter || r.fuehrtWeiter;
            }
            // Nothing leads on from the command's first window: going through has nothing to sweep.
            if (!fuehrtWeiter) break;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Chooses the command, sweeps what it opens and leaves it that way (`durch`: through the dialog
    // that leads on, taken), then compares. `eigen`: a command of a window acting on what it shows.
    Runde Laufe(test::HauptFenster& h, const test::Befehl& b, test::Weg weg, bool durch, bool eigen) {
        Runde r;
        const ProgrammThemen vorBefehl = h.s();
        std::optional<ProgrammThemen> basis;
        QStringList fenster, notizen;
        bool gefuehrt = false;   // the round went through a dialog that leads on
        bool verglichen = true;  // every window was left the round's way
        qsizetype bedient = 0;   // controls operated
        test::Besuch besuch(
            *h.main,
            [&](QWidget* w) {
                const QString name = test::FensterName(w);
                if (fenster.isEmpty()) r.fuehrtWeiter = DurchgangVon(name) != nullptr;
                fenster << name;
                if (durch && !gefuehrt) {
                    if (const Durchgang* d = DurchgangVon(name)) {
                        gefuehrt = true;
                        Nimm(w, *d);
                        return;
                    }
                    // The command's window does not lead on: this way has nothing to sweep.
                    QVERIFY2(test::VerlasseIrgendwie(w),
                             qPrintable(name + QStringLiteral(" cannot be left")));
                    return;
                }
                if (!basis) {
                    const bool beimOeffnen = (durch || kInKraftBeimOeffnen.contains(name)) && !ModusOffen(h);
                    basis = beimOeffnen ? ProgrammThemen(h.s()) : vorBefehl;
                }
                const QStringList getan = test::BedieneAlles(w);
                bedient += getan.size();
                // MIXTHERM_SWEEP_VERBOSE: what was done in each window.
                if (qEnvironmentVariableIsSet("MIXTHERM_SWEEP_VERBOSE"))
                    qInfo("    in %s: %s", qPrintable(name), qPrintable(getan.join(QStringLiteral("; "))));
                QString warum;
                if (test::Verlasse(w, weg, warum) == test::Ausgang::Verlassen) return;
                verglichen = false;
                notizen << name + QStringLiteral(": ") + warum;
                QVERIFY2(test::VerlasseIrgendwie(w), qPrintable(name + QStringLiteral(" cannot be left")));
            },
            kModusFenster);
        if (!besuch.Laufe(b)) {
            // A disabled entry (its menu decides when it opens) is no command in this start.
            if (!durch && weg == test::Weg::Abbrechen) qInfo("  %s: not offered", qPrintable(b.name));
            return r;
        }
        test::Aufraeumen();
        if (QTest::currentTestFailed() || (durch && !gefuehrt)) return r;
        r.gelaufen = true;
        for (const QString& u : besuch.Unerwartet()) notizen << u + QStringLiteral(" came up and was ended");
        for (const QString& u : besuch.OffenGelassen())
            notizen << u + QStringLiteral(" stayed open and was ended");
        const QString runde =
            QStringLiteral("%1 -> %2, left by %3")
                .arg(b.name,
                     fenster.isEmpty() ? QStringLiteral("(no window)") : fenster.join(QStringLiteral(" -> ")),
                     test::WegName(weg));
        const QString notiz =
            notizen.isEmpty() ? QString()
                              : QStringLiteral(" (") + notizen.join(QStringLiteral("; ")) + QLatin1Char(')');
        if (fenster.isEmpty()) {
            const char* grund = Nachschlagen(kOhneFenster, std::size(kOhneFenster), b.name);
            // The diagram window's commands that open no window act on the diagram it shows, in force.
            if (!grund && eigen) grund = "a command of the window, acting on what it shows";
            if (grund) {
                r.gelaufen = false;
                qInfo("  %s: no window, %s", qPrintable(b.name), grund);
                return r;
            }
            if (h.msg.boxes.empty()) {
                r.fehler = runde + QStringLiteral(": opens no window and shows no message");
                return r;
            }
        }
        if (!verglichen) {
            qInfo("  %s: not compared%s", qPrintable(runde), qPrintable(notiz));
            return r;
        }
        const ProgrammThemen nachher = h.s();
        const Feldmenge ohne = Ohne(fenster);
        const std::string unterschiede = UnterschiedeText(basis ? *basis : vorBefehl, nachher, &ohne);
        qInfo("  %s: %s, %lld controls operated%s", qPrintable(runde),
              unterschiede.empty() ? "as before" : "CHANGED", static_cast<long long>(bedient),
              qPrintable(notiz));
        if (unterschiede.empty()) return r;
        for (const QString& zeile :
             QString::fromStdString(unterschiede).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            qInfo("      %s", qPrintable(zeile));
        r.fehler = runde + QStringLiteral(":\n") + QString::fromStdString(unterschiede);
        return r;
    }
};

// The screen the windows are swept on is a laptop's, 1280 x 800, as a user has it.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ZustandsrueckgabeTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "Zustandsrueckgabe_uitest.moc"
