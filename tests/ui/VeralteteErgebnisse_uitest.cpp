// Every result of every window the main window's commands open, against every change of what it was
// computed from that a user can make while it is open: nothing stale is shown, logged or accepted.
//
// The results come from the register every result belongs to (base/Ergebnisse.h): a window whose
// computation registers a result is swept without a new line here. For each way a window opens (the main
// window's menu entries and toolbar buttons, support/FensterBesuch.h, and the few buttons that open a
// window from inside another), in a program of its own at the start with NRTL (support/Startlagen.h):
// the window is opened, the results the register then holds for the open windows are computed with
// their compute button (the inputs the window opens with, or the fixture below for its window), and
// must hold. Then one change of the table below, acted out through the real windows (the window a
// button lies in is first brought forward as a user does: by its title bar, the Windows menu, or a click
// on it), and afterwards:
//   - a result that still holds shows what a new calculation shows;
//   - a result that no longer holds shows nothing of the old one (or says it no longer holds), and its
//     record and accept buttons are disabled or, pressed, write nothing and say why;
//   - a result cleared although a new calculation shows exactly what it showed was cleared for nothing
//     (unless that calculation put back what the change made, or the change touched what accepting the
//     result writes);
//   - the compute button computes again.
// A failed run, made by the window's entry in the table of failures, must leave no result either.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>

#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "platform/Anwendung.h"
#include "support/ErgebnisBild.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/Grundlagenwechsel.h"
#include "support/KleinerSchirm.h"
#include "support/OffeneErgebnisse.h"
#include "support/Startlagen.h"
#include "support/Teil.h"

using namespace mixtherm;
using test::ergebnisbild::Bild;
using test::wechsel::Druecke;
using namespace test::ergebnisse;

namespace {

// What a window needs before its results compute, where the inputs it opens with do not: steps in
// order, each a control of an open window (by object names) typed into (`wert`) or clicked (no `wert`).
struct Schritt {
    const char* fenster;
    const char* control;
    const char* wert = nullptr;
};
struct Vorbereitung {
    const char* fenster;
    std::vector<Schritt> schritte;
};
const Vorbereitung kVorbereitungen[] = {
    // A continuous column for 2-butanone + toluene, well above the minimum reflux.
    {"frmThieleMcCabe",
     {{"frmThieleMcCabe", "OptKontDest_0"},
      {"frmThieleMcCabe", "txtX_0", "0.95"},
      {"frmThieleMcCabe", "txtX_1", "0.5"},
      {"frmThieleMcCabe", "txtX_2", "0.05"},
      {"frmThieleMcCabe", "txtX_3", "8"}}},
    // The still pot filled in its input window (which the batch window opens with), kept open.
    {"frmBatchDist", {{"frmCalcInput", "txtCInput_1", "0.3"}, {"frmCalcInput", "txtCInput_2", "0.7"}}},
    // A feed and the conditions (those the kind of calculation shows), then "Calculation", which opens
    // the result window.
    {"frmCalcInput",
     {{"frmCalcInput", "txtCInput_1", "0.3"},
      {"frmCalcInput", "txtCInput_2", "0.7"},
      {"frmCalcInput", "txtT", "70"},
      {"frmCalcInput", "txtp", "101.325"},
      {"frmCalcInput", "txtetaV", "0.5"},
      {"frmCalcInput", "cmdWeiter"}}},
};

// How a run of a window's result is made to fail, as a user meets it: the steps, the last of them the
// compute button.
struct Fehlschlag {
    const char* fenster;  // the window the result belongs to
    std::vector<Schritt> schritte;
    // The program folder's program of that name (the batch simulator, the fitting program) is replaced by
    // its stand-in, told to fail as the program does when it cannot compute.
    const char* kaputtesProgramm = nullptr;
};
const Fehlschlag kFehlschlaege[] = {
    // A reflux ratio below the minimum: refused.
    {"frmThieleMcCabe", {{"frmThieleMcCabe", "txtX_3", "0.1"}, {"frmThieleMcCabe", "cmdCalc"}}},
    {"frmBatchDist", {{"frmBatchDist", "cmdCalc"}}, "DOZEZADO.EXE"},
    // The fitting program breaks off: no parameters come back.
    {"frmFitting", {{"frmFitting", "cmdStart"}}, "QELMAR.EXE"},
    // A temperature far above the critical ones where the kind takes one, and no amounts: refused.
    {"frmVCalcOut",
     {{"frmCalcInput", "txtT", "2000"},
      {"frmCalcInput", "txtCInput_1", "0"},
      {"frmCalcInput", "txtCInput_2", "0"},
      {"frmCalcInput", "cmdWeiter"}}},
};

// Windows opened from inside another by a button, reached from the main window: the command, then the
// buttons in turn (window, button).
struct Zugang {
    const char* name;
    const char* befehl;
    std::vector<std::pair<const char*, const char*>> knoepfe;
};
const Zugang kZugaenge[] = {
    {"GE parameters", "mnuModell", {{"frmVModell", "GEParButton"}}},
    {"fitting", "mnuExpEdit", {{"frmTpxEdit", "cmdFit"}}},
    {"fitting from the GE parameters",
     "mnuModell",
     {{"frmVModell", "GEParButton"}, {"frmGEInput", "cmdFit"}}},
    {"single-point calculator", "graf_0", {{"frmGraph2D", "cmdGraphCalc"}}},
};

// The changes of a result's basis a user makes while its window is open.
enum class Wechsel { Modell, Parameter, Kij, Einheit, Tausch, Druck, Eigene, Fehlschlag };
struct WechselZeile {
    Wechsel was;
    const char* name;
    // The result recorded (its record buttons pressed) before the change, so that a log window it opens
    // is open during the change. Its accept buttons are not: an accepted result is no longer the window's.
    bool vorherAufgezeichnet;
};
const WechselZeile kWechsel[] = {
    {Wechsel::Modell, "another model in the Models window", false},
    {Wechsel::Parameter, "a parameter in the GE-parameter window", true},
    {Wechsel::Kij, "the virial equation and a k(ij)", false},
    {Wechsel::Einheit, "the temperature unit of the options", true},
    {Wechsel::Tausch, "1<=>2 in the diagram window", false},
    {Wechsel::Druck, "the pressure in the diagram window", true},
    {Wechsel::Eigene, "a number typed into the window's own inputs", false},
    {Wechsel::Fehlschlag, "a failed run", false},
};

// What the windows of the results show (by window) before the computation, after it, after the change
// and computed anew; whether each says it no longer holds; whether each result holds after the change
// and computes again (by result).
struct Runde {
    std::map<std::string, Bild> leer, berechnet, jetzt, neu;
    std::map<std::string, bool> markiert, haelt, wieder;
    // Whether computing anew gave back the members of its basis the change made (the fit's run puts
    // the model of the fitting window in force again).
    std::map<std::string, bool> zurueckgesetzt;
};

// A program of its own at the start with NRTL.
struct Programm {
    Programm() { fehlt = test::Starte(h, test::Start::NrtlInK); }
    ~Programm() { test::PopupsSchliessen(); }
    test::HauptFenster h;
    QString fehlt;
};

// Acts out the steps; what went wrong, else empty.
QString Tue(test::HauptFenster& h, const std::vector<Schritt>& schritte) {
    for (const Schritt& s : schritte) {
        QWidget* f = Offen(h, s.fenster);
        QWidget* c = f ? f->findChild<QWidget*>(QString::fromLatin1(s.control)) : nullptr;
        if (!c || !c->isVisible()) {
            // A control the kind of calculation does not show is not used.
            if (c) continue;
            return QStringLiteral("%1: no %2")
                .arg(QString::fromLatin1(s.fenster), QString::fromLatin1(s.control));
        }
        test::wechsel::Vorne(h, f);
        const bool ok = s.wert
                            ? test::InSicht(c) &&
                                  test::TippeIn(qobject_cast<QLineEdit*>(c), QString::fromLatin1(s.wert)) &&
                                  test::TasteImFokus(Qt::Key_Tab)
                            : Druecke(c);
        test::Aufraeumen();
        if (!ok)
            return QStringLiteral("%1: cannot use %2")
                .arg(QString::fromLatin1(s.fenster), QString::fromLatin1(s.control));
    }
    return {};
}

}  // namespace

namespace {

const Vorbereitung* VorbereitungVon(const QString& fenster) {
    for (const Vorbereitung& v : kVorbereitungen)
        if (fenster == QLatin1String(v.fenster)) return &v;
    return nullptr;
}

const Fehlschlag* FehlschlagVon(const std::string& fenster) {
    for (const Fehlschlag& f : kFehlschlaege)
        if (fenster == f.fenster) return &f;
    return nullptr;
}

// The program folder's program of that name replaced by its stand-in, told to fail.
bool ProgrammScheitert(test::HauptFenster& h, const char* name) {
    const QString ordner = h.ordner.QPfad();
    const QString programm = ordner + QLatin1Char('/') + QString::fromLatin1(name);
    const bool simulator = QLatin1String(name) == QLatin1String("DOZEZADO.EXE");
    QFile::remove(programm);
    if (!QFile::copy(QString::fromUtf8(simulator ? MIXTHERM_BATCH_STANDIN : MIXTHERM_FIT_STANDIN), programm))
        return false;
    QFile cfg(ordner + QStringLiteral("/STANDIN.CFG"));
    if (!cfg.open(QIODevice::WriteOnly)) return false;
    cfg.write("fail");
    return true;
}

// Makes the change; "n/a: ..." when it cannot be made now.
QString Aendere(test::HauptFenster& h, Wechsel w, const std::vector<Gesucht>& ergebnisse) {
    namespace we = test::wechsel;
    switch (w) {
        case Wechsel::Modell:
            return we::Modell(h);
        case Wechsel::Parameter:
            return we::Parameter(h);
        case Wechsel::Kij:
            return we::Kij(h);
        case Wechsel::Einheit:
            return we::Einheit(h);
        case Wechsel::Tausch:
            return we::Tausch(h);
        case Wechsel::Druck:
            return we::Druck(h);
        case Wechsel::Eigene: {
            QAbstractButton* b = RechenKnopf(h, ergebnisse.front());
            return we::EigeneEingabe(h, we::FormVon(b));
        }
        case Wechsel::Fehlschlag:
            break;
    }
    for (const Gesucht& g : ergebnisse) {
        const Fehlschlag* f = FehlschlagVon(g.fenster);
        if (!f)
            return QStringLiteral(
                       "no way to make a run of %1 fail: the window needs its line in kFehlschlaege")
                .arg(QString::fromStdString(g.fenster));
        if (f->kaputtesProgramm && !ProgrammScheitert(h, f->kaputtesProgramm))
            return QStringLiteral("cannot break %1").arg(QString::fromLatin1(f->kaputtesProgramm));
        if (const QString fehlt = Tue(h, f->schritte); !fehlt.isEmpty()) return fehlt;
    }
    return {};
}

}  // namespace

class VeralteteErgebnisseTest : public QObject {
    Q_OBJECT
  private slots:
    void jederWegJederWechsel_data() {
        QTest::addColumn<int>("zugang");  // -1: a command of the main window
        QTest::addColumn<QString>("befehl");
        Programm p;
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
        size_t zeile = 0;
        for (const test::Befehl& b : test::BefehleDesHauptfensters(*p.h.main))
            if (test::ImTeil(zeile++) && b.name != QLatin1String("mnuExit") &&
                b.name != QLatin1String("mnuUmrex"))
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(b.pfad, b.name))) << -1 << b.name;
        for (size_t i = 0; i < std::size(kZugaenge); ++i)
            if (test::ImTeil(zeile++))
                QTest::newRow(kZugaenge[i].name)
                    << static_cast<int>(i) << QString::fromLatin1(kZugaenge[i].befehl);
    }
    // Every way a window opens, every change: each change in a program of its own.
    void jederWegJederWechsel() {
        QFETCH(int, zugang);
        QFETCH(QString, befehl);
        QStringList fehler;
        for (const WechselZeile& w : kWechsel) {
            Programm p;
            QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
            QStringList geoeffnet;
            const QString fehlt = Oeffne(p.h, zugang, befehl, geoeffnet);
            if (fehlt == QLatin1String("not offered")) {
                qInfo("  not offered in this start");
                return;
            }
            QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
            for (const QString& f : geoeffnet)
                if (const Vorbereitung* v = VorbereitungVon(f)) {
                    const QString ging = Tue(p.h, v->schritte);
                    QVERIFY2(ging.isEmpty(), qPrintable(f + QStringLiteral(": ") + ging));
                }
            const std::vector<Gesucht> ergebnisse = ErgebnisseOffenerFenster(p.h);
            if (ergebnisse.empty()) {
                qInfo("  no result in %s", qPrintable(geoeffnet.join(QStringLiteral(", "))));
                return;
            }
            Wechsle(p.h, ergebnisse, w, fehler);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

  private:
    // Opens the way: the command (its parameter dialog answered with normal pressure and taken), then
    // the buttons. The names of the windows opened; "not offered" when the command is disabled.
    static QString Oeffne(test::HauptFenster& h, int zugang, const QString& befehl, QStringList& geoeffnet) {
        std::optional<test::Befehl> b;
        for (const test::Befehl& e : test::BefehleDesHauptfensters(*h.main))
            if (e.name == befehl) b = e;
        if (!b) return QStringLiteral("no command ") + befehl;
        auto arbeit = [&geoeffnet](QWidget* w) {
            const QString name = test::FensterName(w);
            if (name != QLatin1String("frmTpxInput")) {
                geoeffnet << name;
                return;
            }
            if (auto* p = w->findChild<QLineEdit*>(QStringLiteral("txtpT"));
                p && p->isVisible() && p->text().toDouble() <= 0)
                QVERIFY(test::Tippen(p, QStringLiteral("101.325")));
            for (const char* k : {"cmdOK", "cmdOKAndDraw"})
                if (auto* knopf = w->findChild<QPushButton*>(QString::fromLatin1(k));
                    knopf && knopf->isVisible() && knopf->isEnabled()) {
                    QVERIFY(test::Klick(knopf));
                    return;
                }
        };
        test::Besuch besuch(*h.main, arbeit);
        if (!besuch.Laufe(*b)) return QStringLiteral("not offered");
        test::Aufraeumen();
        if (zugang < 0) return {};
        for (const auto& [fenster, knopf] : kZugaenge[zugang].knoepfe) {
            QWidget* f = Offen(h, fenster);
            auto* k = f ? f->findChild<QAbstractButton*>(QString::fromLatin1(knopf)) : nullptr;
            if (!k)
                return QStringLiteral("%1: no %2")
                    .arg(QString::fromLatin1(fenster), QString::fromLatin1(knopf));
            test::Besuch weiter(*h.main, arbeit);
            if (!weiter.Laufe(test::KnopfBefehl(k)))
                return QStringLiteral("cannot click ") + QString::fromLatin1(knopf);
            test::Aufraeumen();
        }
        return {};
    }

    // One change for the results of the open windows.
    static void Wechsle(test::HauptFenster& h, const std::vector<Gesucht>& ergebnisse, const WechselZeile& w,
                        QStringList& fehler) {
        Runde r;
        auto& [leer, berechnet, jetzt, neu, markiert, haelt, wieder, zurueckgesetzt] = r;
        for (const Gesucht& g : ergebnisse)
            leer[g.fenster] = test::ergebnisbild::Aufnahme(Offen(h, g.fenster));
        for (const Gesucht& g : ergebnisse) {
            // A computation that writes into its window's own inputs (a fit puts the fitted values into
            // the start-value boxes, which the next run starts from) is made once more: computing again
            // after the change then starts from the same inputs.
            const Bild eingaben = test::ergebnisbild::Eingaben(Offen(h, g.fenster));
            QString ging = Rechne(h, g);
            if (ging.isEmpty() && Haelt(h, g) && eingaben != test::ergebnisbild::Eingaben(Offen(h, g.fenster)))
                ging = Rechne(h, g);
            QVERIFY2(ging.isEmpty() && Haelt(h, g),
                     qPrintable(QStringLiteral(
                                    "%1 (%2) computes no result with the inputs it opens with (%3%4): give "
                                    "its window a fixture in kVorbereitungen")
                                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster),
                                         ging, test::Meldungen(h))));
        }
        for (const Gesucht& g : ergebnisse)
            berechnet[g.fenster] = test::ergebnisbild::Aufnahme(Offen(h, g.fenster));
        if (w.vorherAufgezeichnet)
            for (const Gesucht& g : ergebnisse)
                for (const std::string& k : g.protokoll) Druecken(h, QString::fromStdString(k));
        const ProgrammThemen vorher = h.s();
        h.msg.boxes.clear();
        const QString ging = Aendere(h, w.was, ergebnisse);
        if (ging.startsWith(QLatin1String("n/a"))) {
            qInfo("  %s: %s", w.name, qPrintable(ging));
            return;
        }
        if (!ging.isEmpty()) {
            fehler << QStringLiteral("%1: %2").arg(QString::fromLatin1(w.name), ging);
            return;
        }
        const std::vector<Zustandsfeld> felder = Unterschiede(vorher, h.s());
        const bool gesagt = !h.msg.boxes.empty();
        for (const Gesucht& g : ergebnisse) {
            haelt[g.name] = Haelt(h, g);
            jetzt[g.fenster] = test::ergebnisbild::Aufnahme(Offen(h, g.fenster));
            markiert[g.fenster] = test::ergebnisbild::Markiert(Offen(h, g.fenster));
        }
        for (const Gesucht& g : ergebnisse) {
            const QString wer = QStringLiteral("%1 (%2) after %3")
                                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster),
                                         QString::fromLatin1(w.name));
            if (haelt[g.name]) continue;
            for (const QString& p : NichtsAufgezeichnet(h, g)) fehler << wer + QStringLiteral(": ") + p;
        }
        const bool fehlschlag = w.was == Wechsel::Fehlschlag;
        // Computed again under the new state; a change after which the inputs no longer compute (1<=>2
        // with the design's compositions) and the window says why is checked as a failed run.
        if (!fehlschlag)
            for (const Gesucht& g : ergebnisse) {
                h.msg.boxes.clear();
                const QString ging2 = Rechne(h, g);
                wieder[g.name] = ging2.isEmpty() && Haelt(h, g);
                const Feldmenge basis = Basis(g);
                bool zurueck = true;
                for (Zustandsfeld f : Unterschiede(vorher, h.s())) zurueck = zurueck && !basis.Enthaelt(f);
                zurueckgesetzt[g.name] = zurueck;
                neu[g.fenster] = test::ergebnisbild::Aufnahme(Offen(h, g.fenster));
                if (wieder[g.name]) continue;
                if (h.msg.boxes.empty())
                    fehler << QStringLiteral("%1 (%2) does not compute again after %3, and says nothing: %4")
                                  .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster),
                                       QString::fromLatin1(w.name), ging2);
                else
                    qInfo("  %s: %s refuses to compute: %s", w.name, g.name.c_str(),
                          qPrintable(test::Meldungen(h)));
            }
        Urteile(r, ergebnisse, w, felder, gesagt, fehler);
    }

    // What each result shows, holds and computes after the change, judged.
    static void Urteile(Runde& r, const std::vector<Gesucht>& ergebnisse, const WechselZeile& w,
                        const std::vector<Zustandsfeld>& felder, bool gesagt, QStringList& fehler) {
        auto& [leer, berechnet, jetzt, neu, markiert, haelt, wieder, zurueckgesetzt] = r;
        const bool fehlschlag = w.was == Wechsel::Fehlschlag;
        for (const Gesucht& g : ergebnisse) {
            const QString wer = QStringLiteral("%1 (%2) after %3")
                                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster),
                                         QString::fromLatin1(w.name));
            const QString was = QStringLiteral(" (changed: %1)").arg(Geaendert(felder, g));
            const Bild& b0 = berechnet[g.fenster];
            const Bild& b1 = jetzt[g.fenster];
            const bool offen = !b1.isEmpty();
            if (fehlschlag || !wieder[g.name]) {
                if (haelt[g.name] && fehlschlag) fehler << wer + QStringLiteral(": still holds");
                // A run that fails may leave what its inputs alone give (the minimum reflux), but not
                // the whole earlier result, unless the window or a box says that it no longer holds.
                const QStringList alt = test::ergebnisbild::Gleichgeblieben(leer[g.fenster], b0, b1, nullptr);
                const QStringList gefuellt =
                    test::ergebnisbild::Gleichgeblieben(leer[g.fenster], b0, b0, nullptr);
                if (offen && !gefuellt.isEmpty() && alt.size() == gefuellt.size() && !markiert[g.fenster] &&
                    !(fehlschlag && gesagt))
                    fehler << wer + QStringLiteral(": the earlier result stays shown: ") +
                                  alt.join(QStringLiteral(", ")) + (fehlschlag ? QString() : was);
                continue;
            }
            const Bild& b2 = neu[g.fenster];
            if (haelt[g.name]) {
                const QStringList anders = test::ergebnisbild::Verschieden(b1, b2);
                if (offen && !anders.isEmpty())
                    fehler << wer + QStringLiteral(": still holds, but shows (shown / calculated anew) ") +
                                  anders.join(QStringLiteral(", ")) + was;
                continue;
            }
            const QStringList alt = test::ergebnisbild::Gleichgeblieben(leer[g.fenster], b0, b1, &b2);
            if (offen && !alt.isEmpty() && !markiert[g.fenster])
                fehler << wer + QStringLiteral(": no longer holds, but still shows ") +
                              alt.join(QStringLiteral(", ")) + was;
            // A unit of the options may clear a result whose figures it does not show: its log rows are
            // written in the units in force.
            // And a window that shows no figure of its result cannot tell.
            const Feldmenge basis = Basis(g);
            bool nurOptionen = true;
            for (Zustandsfeld f : felder)
                nurOptionen = nurOptionen && (!basis.Enthaelt(f) || Feldname(f).rfind("opt.", 0) == 0);
            // Nor can a new calculation that put back what the change made, and a result taken into the
            // state is cleared by a change of what taking it writes, which it would overwrite.
            const Feldmenge schreibt = Felder(g.schreibt);
            bool ueberschriebe = false;
            for (Zustandsfeld f : felder) ueberschriebe = ueberschriebe || schreibt.Enthaelt(f);
            if (offen && !nurOptionen && !zurueckgesetzt[g.name] && !ueberschriebe &&
                test::ergebnisbild::ZeigtZahlen(leer[g.fenster], b0) &&
                test::ergebnisbild::Verschieden(b0, b2).isEmpty())
                fehler << wer +
                              QStringLiteral(
                                  ": cleared, though a new calculation shows just what it showed") +
                              was;
        }
    }
};

// The screen is a laptop's, 1280 x 800, as a user has it.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    VeralteteErgebnisseTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "VeralteteErgebnisse_uitest.moc"
