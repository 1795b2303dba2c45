// Every result of every window the crawl over the windows finds (support/Erkundung.h), against every
// change of the state a user can make: nothing stale is shown, logged or accepted.
//
// The results come from the register every result belongs to (base/Ergebnisse.h), the windows that hold
// them from the crawl's map (for each window, the results it registers), and the changes from the same map:
// every control of every window the crawl operated, and every command that changed the state, with the
// members it changed; one change for each set of members. Nothing here names a window, a way or a
// change. For each window with results and each change, in a program of its own at the start with NRTL
// (support/Startlagen.h): the window is opened by the way the crawl found, filled as the crawl fills a
// window (else as it opens), its results computed with their compute button, and must hold; a result its
// way computed (a consistency test's diagram, drawn as the fitting window closes) is there as its window
// comes up, the ways the crawl saw it on tried first. Then the change, made as a user makes it through the
// window it is made in, and afterwards:
//   - a result that still holds shows what a new calculation shows;
//   - a result that no longer holds shows nothing of the old one (or says it no longer holds), and its
//     record and accept buttons are disabled or, pressed, write nothing and say why;
//   - a result cleared although a new calculation shows exactly what it showed was cleared for nothing
//     (unless that calculation put back what the change made, or the change touched what accepting the
//     result writes);
//   - the compute button computes again (a result its way computed: the way gone again).
// A failed run must leave no result either. It is made as a user meets one, with nothing named here: the
// programs of the program folder the computation may start fail (their stand-ins told so); where it
// starts none, the window's declared boxes are given, in turn, values their declarations accept at and
// near their bounds until a computation fails. A result no such run makes fail has no failed run.
#include <QAbstractButton>
#include <QDir>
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
#include <set>

#include "app/distillation/BatchDist.h"
#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "core/expdata/FitAustausch.h"
#include "platform/Anwendung.h"
#include "platform/ZahlBoxBindung.h"
#include "support/Anzeigebild.h"
#include "support/ErgebnisBild.h"
#include "support/Erkundung.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/Grundlagenwechsel.h"
#include "support/KleinerSchirm.h"
#include "support/OffeneErgebnisse.h"
#include "support/Startlagen.h"
#include "support/Teil.h"
#include "support/UiMain.h"

// The file's names in a namespace of their own: the helpers it takes in whole stay out of the other tests.
namespace veraltete_ergebnisse {

using namespace mixtherm;
using test::ergebnisbild::Bild;
using test::wechsel::Druecke;
using namespace test::ergebnisse;

namespace {

// One change of the rows: a change of the crawl's map, or a failed run of the window's result.
struct WechselZeile {
    bool fehlschlag;
    QString name;
    const test::Wechsel* wechsel;  // null for a failed run
    // The result recorded (its record buttons pressed) before the change, so that a log window it opens
    // is open during the change (every other change). Its accept buttons are not: an accepted result is no
    // longer the window's.
    bool vorherAufgezeichnet;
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
    // Whether the result was computed on the way to its window, by a window that closed as it took it (the
    // consistency test's diagram): there as its window came up, it is computed again by going the way again.
    std::map<std::string, bool> unterwegs;
    const test::Kante* weg = nullptr;  // the way the window was opened by
    // What the window's own inputs held as each result was computed anew (by window).
    std::map<std::string, Bild> eingabenNeu;
};

constexpr test::Start kStart = test::Start::NrtlInK;

// What the result's window shows of its results, element by element (its chart's texts and its tables'
// cells too).
Bild Zeigt(test::HauptFenster& h, const std::string& fenster) {
    return test::AnzeigeVon(Offen(h, fenster), test::Umfang::Ergebnistexte);
}

const test::Karte& Karte() {
    static const test::Karte karte = test::KarteFuer(kStart);
    return karte;
}

// The changes of the map, one for each set of members they change (the first way the crawl found it).
std::vector<const test::Wechsel*> Wechsel() {
    std::vector<const test::Wechsel*> v;
    std::set<QStringList> gesehen;
    for (const test::Wechsel& w : Karte().wechsel) {
        QStringList felder = w.felder;
        felder.sort();
        if (gesehen.insert(felder).second) v.push_back(&w);
    }
    return v;
}

// The windows that hold a result or compute one, as the crawl found them.
std::vector<QString> Ergebnisfenster();

}  // namespace

namespace {

// The values the crawl filled the window with that a take of it took, on the map of any start (a window is
// filled from one start only), with what the take needed in other windows (the still pot's filling of a
// batch run); none where the crawl filled it never.
test::Werte Fuellung(const QString& fenster) {
    test::Werte v;
    for (test::Start start : test::kAlleStarts) {
        const test::Karte& karte = test::KarteVon(start);
        if (const auto it = karte.kunde.find(fenster);
            it != karte.kunde.end() && it->second.werte.size() > v.size())
            v = it->second.werte;
    }
    return v;
}

// The window filled as a user with a purpose fills it before he computes, as the crawl fills it: each box
// with the value a take of it took, else with its declaration's first (in the window's layout now), and
// what the take needed in other windows. Empty, or what failed.
QString Fuelle(test::HauptFenster& h, QWidget* fenster, const test::Werte& bekannt) {
    test::Werte werte = test::erkundung::FuellwerteMit(bekannt, fenster);
    for (const auto& [box, text] : bekannt)
        if (box.contains(test::kBeiseite)) werte.push_back({box, text});
    return test::Fuelle(*h.main, fenster, werte);
}

// The maps of every start, this start's first: a way another start's crawl went (the first pass of each
// start, and the second pass once over the starts) is a way a user goes from this start as well.
std::vector<const test::Karte*> Karten() {
    std::vector<const test::Karte*> v{&Karte()};
    for (test::Start start : test::kAlleStarts)
        if (start != kStart) v.push_back(&test::KarteVon(start));
    return v;
}

std::vector<QString> Ergebnisfenster() {
    std::vector<QString> v;
    auto hat = [](const std::map<QString, QStringList>& m, const QString& f) {
        const auto it = m.find(f);
        return it != m.end() && !it->second.isEmpty();
    };
    for (const test::Karte* karte : Karten())
        for (const QString& f : karte->fenster)
            if ((hat(karte->ergebnisse, f) || hat(karte->rechnen, f)) &&
                std::find(v.begin(), v.end(), f) == v.end())
                v.push_back(f);
    return v;
}

// The ways to a window of its own (a window that holds a result is no modal dialog) on this start's map, in
// the order found; after them, the same last command reached by every other way to the window it is given
// in (the window of a diagram drawn under another type, say), since the crawl goes on from a window by its
// first way; last, the ways of the other starts' maps.
std::vector<test::Kante> WegeZu(const QString& fenster) {
    std::vector<test::Kante> v;
    for (const test::Kante& k : Karte().kanten)
        if (k.ziel == fenster && !k.modal) v.push_back(k);
    const size_t gefunden = v.size();
    for (size_t i = 0; i < gefunden; ++i) {
        const test::Schritt letzter = v[i].pfad.back();
        if (letzter.fenster.isEmpty()) continue;
        test::Pfad bis = v[i].pfad;
        bis.pop_back();
        for (const test::Kante& u : Karte().kanten) {
            if (u.ziel != letzter.fenster || u.modal || u.abgelehnt ||
                test::PfadText(u.pfad) == test::PfadText(bis))
                continue;
            test::Kante c = v[i];
            c.pfad = u.pfad;
            c.pfad.push_back(letzter);
            v.push_back(c);
        }
    }
    for (const test::Karte* karte : Karten())
        if (karte != &Karte())
            for (const test::Kante& k : karte->kanten)
                if (k.ziel == fenster && !k.modal) v.push_back(k);
    // First the ways along which the window came up with a result computed (the way computed it).
    std::stable_partition(v.begin(), v.end(), [](const test::Kante& k) { return !k.ergebnisse.isEmpty(); });
    return v;
}

// Whether the result is computed now: a result of the register that holds; for one known by its window
// alone, figures its computation put where the window showed none before (`leer`).
bool Gerechnet(test::HauptFenster& h, const Gesucht& g, std::map<std::string, Bild>& leer) {
    if (!g.anzeige) return Haelt(h, g);
    return test::ergebnisbild::ZeigtZahlen(leer[g.fenster], Zeigt(h, g.fenster));
}

// Whether a place a computation fills shows the mark of a value that could not be computed ("!").
bool FehlerMarke(const Bild& leer, const Bild& jetzt) {
    for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
        if (it.value().trimmed() == QLatin1String("!") &&
            leer.value(it.key()).trimmed() != it.value().trimmed())
            return true;
    return false;
}

// The controls a computation filled (from `leer` to `berechnet`) that show a figure in `jetzt`.
QStringList Zahlen(const Bild& leer, const Bild& berechnet, const Bild& jetzt) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    QStringList v;
    for (auto it = berechnet.cbegin(); it != berechnet.cend(); ++it)
        if (leer.value(it.key()) != it.value() && jetzt.value(it.key()).contains(kZiffer))
            v << QStringLiteral("%1 \"%2\"").arg(it.key(), jetzt.value(it.key())).simplified();
    return v;
}

// The window with the compute button of the result, as it is open now; null where none is in sight.
QWidget* Rechenfenster(test::HauptFenster& h, const Gesucht& g) {
    QAbstractButton* knopf = RechenKnopf(h, g);
    return knopf ? test::wechsel::FormVon(knopf) : nullptr;
}

// The stand-in the tests put in place of a program of the program folder; it fails as the program does
// when it cannot compute once told so. Null for a program the tests have none for.
const char* StandIn(const QString& programm) {
    if (programm == QLatin1String(kBatchSimulator)) return MIXTHERM_BATCH_STANDIN;
    if (programm == QLatin1String(kFitProgrammRaoult) || programm == QLatin1String(kFitProgrammZust))
        return MIXTHERM_FIT_STANDIN;
    return nullptr;
}

// Every program of the program folder the tests have a stand-in for, replaced by it, told to fail; the
// programs replaced.
QStringList ProgrammeScheitern(test::HauptFenster& h) {
    const QDir ordner(h.ordner.QPfad());
    QStringList ersetzt;
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Executable)) {
        const char* standIn = StandIn(name);
        if (!standIn) continue;
        QFile::remove(ordner.filePath(name));
        if (QFile::copy(QString::fromUtf8(standIn), ordner.filePath(name))) ersetzt << name;
    }
    QFile cfg(ordner.filePath(QStringLiteral("STANDIN.CFG")));
    if (!cfg.open(QIODevice::WriteOnly) || cfg.write("fail") != 4) return {};
    return ersetzt;
}

// The values to try in a box that make a computation fail, as far as its declaration accepts them: its
// bounds and just inside them, 0, and far out where it has no bound.
QStringList Grenzwerte(const ZahlBox& d) {
    QStringList v;
    auto dazu = [&](double x) {
        const QString text = QString::fromStdString(Trim(GenDouble(x)));
        double gelesen = 0;
        if (std::isfinite(x) && ZahlBoxFehler(d, FromQ(text), gelesen).empty() && !v.contains(text))
            v << text;
    };
    const double schritt = d.typ == Zahltyp::Int16 ? 1 : 1e-3;
    if (std::isfinite(d.min)) {
        dazu(d.min);
        dazu(d.min + schritt * std::max(1.0, std::fabs(d.min)));
    } else {
        dazu(-1e6);
    }
    if (std::isfinite(d.max)) {
        dazu(d.max);
        dazu(d.max - schritt * std::max(1.0, std::fabs(d.max)));
    } else {
        dazu(1e6);
    }
    dazu(0);
    return v;
}

// Whether the last computation of the result failed: it was refused, or the result is gone, or its window
// marks a value it could not compute where the computation puts its figures.
bool Gescheitert(test::HauptFenster& h, const Gesucht& g, size_t meldungen, Runde& r) {
    for (size_t m = meldungen; m < h.msg.boxes.size(); ++m)
        if (test::Ablehnung(h.msg.boxes[m])) return true;
    if (!g.anzeige) return !Haelt(h, g);
    return FehlerMarke(r.leer[g.fenster], Zeigt(h, g.fenster));
}

// A run of the result made to fail as a user meets it: the programs of the program folder it may start fail;
// where it starts none, the declared boxes of the window it is computed in are given, in turn, the values
// at and near the bounds their declarations accept (Grenzwerte), each computed, until a computation fails.
// What a computation on the way showed is the result the failed run follows (`r.berechnet`). Empty, what went
// wrong, or "n/a: ..." where no run can be made to fail so.
QString LassScheitern(test::HauptFenster& h, const Gesucht& g, Runde& r) {
    if (r.unterwegs[g.name])
        return QStringLiteral(
                   "n/a: %1 is computed on the way to its window, by a window that closed as it took it")
            .arg(QString::fromStdString(g.name));
    QWidget* fenster = Rechenfenster(h, g);
    if (!fenster)
        return QStringLiteral("no compute button of %1 in sight").arg(QString::fromStdString(g.name));
    const QString name = test::FensterName(fenster);
    // The programs it may start fail first.
    {
        const size_t meldungen = h.msg.boxes.size();
        if (ProgrammeScheitern(h).isEmpty()) return QStringLiteral("cannot break the programs of the folder");
        if (const QString ging = Rechne(h, g); !ging.isEmpty()) return ging;
        if (Gescheitert(h, g, meldungen, r)) return {};
        r.berechnet[g.fenster] = Zeigt(h, g.fenster);
        h.msg.boxes.clear();
    }
    int rechnungen = 0;
    for (QLineEdit* box : ZahlBoxenIn(fenster)) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
        for (const QString& text : Grenzwerte(*ZahlBoxVon(box))) {
            if (text == box->text().trimmed()) continue;
            if (++rechnungen > 16) break;
            const size_t meldungen = h.msg.boxes.size();
            test::wechsel::Vorne(h, fenster);
            if (!test::InSicht(box) || !test::TippeIn(box, text) || !test::TasteImFokus(Qt::Key_Tab))
                return QStringLiteral("%1: cannot type into %2").arg(name, box->objectName());
            if (const QString ging = Rechne(h, g); !ging.isEmpty()) return ging;
            if (Gescheitert(h, g, meldungen, r)) {
                qInfo("  %s failed with %s = %s", g.name.c_str(), qPrintable(box->objectName()),
                      qPrintable(text));
                return {};
            }
            r.berechnet[g.fenster] = Zeigt(h, g.fenster);
            h.msg.boxes.clear();
        }
    }
    return QStringLiteral("n/a: no value within the declared ranges of %1 makes %2 fail")
        .arg(name, QString::fromStdString(g.name));
}

// Makes the change; "n/a: ..." when it cannot be made now.
QString Aendere(test::Lauf& l, const WechselZeile& w, const std::vector<Gesucht>& ergebnisse, Runde& r) {
    if (!w.fehlschlag) return test::Mache(l, *w.wechsel);
    for (const Gesucht& g : ergebnisse)
        if (const QString ging = LassScheitern(l.h, g, r); !ging.isEmpty()) return ging;
    return {};
}

}  // namespace

class VeralteteErgebnisseTest : public QObject {
    Q_OBJECT
  private slots:
    void jederWegJederWechsel_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<int>("wechsel");  // -1: a failed run
        const std::vector<QString> fenster = Ergebnisfenster();
        const std::vector<const test::Wechsel*> wechsel = Wechsel();
        QVERIFY2(!fenster.empty(), "the crawl found no window with a result");
        size_t zeile = 0;
        for (size_t i = 0; i < fenster.size(); ++i)
            for (int j = -1; j < static_cast<int>(wechsel.size()); ++j) {
                // Under the sanitizers, where a program costs fifteen times as much, every sixth change of
                // each window (a failed run always).
                if (test::kUnterSanitizern && j >= 0 && (j + static_cast<int>(i)) % 6 != 0) continue;
                if (!test::ImTeil(zeile++)) continue;
                const QString was = j < 0 ? QStringLiteral("a failed run")
                                          : test::WechselText(*wechsel[static_cast<size_t>(j)]);
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(fenster[i], was)))
                    << static_cast<int>(i) << j;
            }
    }
    // Every window with a result, every change: each in a program of its own. The window is opened by the
    // first way the crawl found to it along which its results compute.
    void jederWegJederWechsel() {
        QFETCH(int, fenster);
        QFETCH(int, wechsel);
        const QString name = Ergebnisfenster()[static_cast<size_t>(fenster)];
        const std::vector<const test::Wechsel*> alle = Wechsel();
        const WechselZeile w{wechsel < 0,
                             wechsel < 0 ? QStringLiteral("a failed run")
                                         : test::WechselText(*alle[static_cast<size_t>(wechsel)]),
                             wechsel < 0 ? nullptr : alle[static_cast<size_t>(wechsel)], wechsel % 2 == 0};
        QStringList versucht;
        std::set<QString> oeffner;
        const test::Werte fuellung = Fuellung(name);
        for (const test::Kante& weg : WegeZu(name))
            for (const bool fuellen : {true, false}) {
                const test::Kante* k = &weg;
                // One way from each window it opens from: another command there opens it with the same
                // inputs.
                test::Pfad bis = k->pfad;
                bis.pop_back();
                if (!oeffner.insert(test::PfadText(bis) + (fuellen ? QStringLiteral("+") : QString())).second)
                    continue;
                if (versucht.size() >= 12) break;  // six ways, each filled and as it opens
                test::Lauf l(kStart);
                QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
                QString fehlt;
                const QString wie =
                    test::PfadText(k->pfad) + (fuellen ? QStringLiteral(", filled") : QString());
                test::Gehe(
                    l, k->pfad, k->ziel,
                    [&](QWidget* w) {
                        if (fuellen && w) fehlt = Fuelle(l.h, w, fuellung);
                    },
                    fehlt);
                if (!fehlt.isEmpty()) {
                    versucht << wie + QStringLiteral(": ") + fehlt;
                    continue;
                }
                QStringList geoeffnet;
                for (QWidget* f : test::OffeneFenster(*l.h.main)) geoeffnet << test::FensterName(f);
                std::vector<Gesucht> ergebnisse = ErgebnisseDer(l.h, geoeffnet);
                if (ergebnisse.empty()) {
                    qInfo("  no result in %s", qPrintable(geoeffnet.join(QStringLiteral(", "))));
                    return;
                }
                Runde r;
                r.weg = k;
                const QString gerechnet = Berechne(l.h, ergebnisse, r);
                if (!gerechnet.isEmpty()) {
                    versucht << wie + QStringLiteral(": ") + gerechnet;
                    continue;
                }
                if (!w.fehlschlag) {
                    const QString gelesen = Auslesen(l.h, ergebnisse, r);
                    QVERIFY2(gelesen.isEmpty(), qPrintable(gelesen));
                }
                qInfo("  by %s", qPrintable(wie));
                QStringList fehler;
                Wechsle(l, ergebnisse, w, r, fehler);
                if (QTest::currentTestFailed()) return;
                QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no way of the crawl's maps to %1 computes its results:\n%2")
                             .arg(name, versucht.join(QLatin1Char('\n')))));
    }

  private:
    // One change for the results of the open windows.
    // The results of the open windows and what they compute without a result of the register, as the
    // crawl found it.
    static std::vector<Gesucht> ErgebnisseDer(test::HauptFenster& h, const QStringList& geoeffnet) {
        std::vector<Gesucht> ergebnisse = ErgebnisseOffenerFenster(h);
        for (const QString& f : geoeffnet)
            if (const auto it = Karte().rechnen.find(f); it != Karte().rechnen.end())
                for (const QString& befehl : it->second) {
                    bool registriert = false;
                    for (const Gesucht& g : ergebnisse)
                        registriert = registriert ||
                                      (g.fenster == f.toStdString() && g.rechnen == befehl.toStdString());
                    if (!registriert)
                        ergebnisse.push_back({"what " + befehl.toStdString() + " shows",
                                              f.toStdString(),
                                              befehl.toStdString(),
                                              {},
                                              {},
                                              {},
                                              {},
                                              true});
                }
        return ergebnisse;
    }

    // Computes every result with its compute button; empty when each one computed.
    static QString Berechne(test::HauptFenster& h, const std::vector<Gesucht>& ergebnisse, Runde& r) {
        auto& [leer, berechnet, jetzt, neu, markiert, haelt, wieder, zurueckgesetzt, unterwegs, weg,
               eingabenNeu] = r;
        for (const Gesucht& g : ergebnisse) leer[g.fenster] = Zeigt(h, g.fenster);
        for (const Gesucht& g : ergebnisse) {
            // A result there as its window came up, with no compute button in sight: nothing of it was
            // shown before the way's last step.
            if (!RechenKnopf(h, g) && Haelt(h, g)) {
                unterwegs[g.name] = true;
                leer[g.fenster] = {};
                continue;
            }
            // A computation that writes into its window's own inputs (a fit puts the fitted values into
            // the start-value boxes, which the next run starts from) is made once more: computing again
            // after the change then starts from the same inputs.
            const Bild eingaben = test::ergebnisbild::Eingaben(Offen(h, g.fenster));
            QString ging = Rechne(h, g);
            if (ging.isEmpty() && Gerechnet(h, g, leer) &&
                eingaben != test::ergebnisbild::Eingaben(Offen(h, g.fenster)))
                ging = Rechne(h, g);
            if (!ging.isEmpty() || !Gerechnet(h, g, leer))
                return QStringLiteral("%1 (%2) computes no result (%3%4)")
                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster), ging,
                         test::Meldungen(h));
        }
        for (const Gesucht& g : ergebnisse) berechnet[g.fenster] = Zeigt(h, g.fenster);
        return {};
    }

    // A diagram that shows a curve has a result more: the value read off it under the pointer, computed as a
    // user points at the curve (its window's figures before and after, as for the others). A value shown
    // there that is no result of the register is a fault. Empty, or what went wrong.
    static QString Auslesen(test::HauptFenster& h, std::vector<Gesucht>& ergebnisse, Runde& r) {
        const Ergebnisart art = MausAuslesung::Art();
        for (const Gesucht& g : ergebnisse)
            if (g.rechnen == art.rechnen) return {};
        auto* diagramm = qobject_cast<frmGraph2D*>(Offen(h, art.fenster));
        if (!diagramm) return {};
        const Bild vorher = Zeigt(h, art.fenster);
        if (const QString ging = test::ergebnisse::ZeigeAufKurve(h); !ging.isEmpty()) {
            qInfo("  no value read off the diagram: %s", qPrintable(ging));
            return {};
        }
        const Gesucht g{art.name,     art.fenster, art.rechnen, art.protokoll,
                        art.annehmen, art.felder,  art.schreibt};
        if (!Haelt(h, g))
            return QStringLiteral(
                       "the value read off the curve under the pointer (\"%1 %2 %3\") is no result of "
                       "the register")
                .arg(diagramm->lblMausPosNr->text(), diagramm->lblMausPosX->text(),
                     diagramm->lblMausPosY->text());
        r.leer.emplace(art.fenster, vorher);
        r.berechnet[art.fenster] = Zeigt(h, art.fenster);
        ergebnisse.push_back(g);
        return {};
    }

    // Whether the change touched what the models derive their data from (the settings, the substances).
    static bool ModelleBeruehrt(const std::vector<Zustandsfeld>& felder) {
        for (Zustandsfeld f : felder)
            if (Feldname(f).rfind("model.", 0) == 0 || Feldname(f).rfind("mix.", 0) == 0) return true;
        return false;
    }

    // What a calculation reads of the models is what the settings in force give, whether or not they were
    // applied since: applied as a user applies them (the Models window closed with its button), each result
    // computed anew after the change computes what it computed before, and one that refused to compute
    // still refuses.
    static void NachAnwendung(test::HauptFenster& h, const std::vector<Gesucht>& ergebnisse,
                              const WechselZeile& w, Runde& r, QStringList& fehler) {
        if (!test::wechsel::Modelle(h)) {
            qInfo("  %s: the Models window does not open now", qPrintable(w.name));
            return;
        }
        if (const QString zu = test::wechsel::ModelleSchliessen(h); !zu.isEmpty()) {
            fehler << QStringLiteral("%1: %2").arg(w.name, zu);
            return;
        }
        for (const Gesucht& g : ergebnisse) {
            // A window the application closes (the results window) computes no more here.
            if (r.unterwegs[g.name] || !Offen(h, g.fenster)) continue;
            h.msg.boxes.clear();
            const Bild eingaben = test::ergebnisbild::Eingaben(Offen(h, g.fenster));
            const QString ging = Rechne(h, g);
            const bool gerechnet = ging.isEmpty() && Gerechnet(h, g, r.leer);
            const QString wer =
                QStringLiteral("%1 (%2) after %3")
                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster), w.name);
            if (!r.wieder[g.name]) {
                if (gerechnet)
                    fehler << wer + QStringLiteral(
                                        ": refused to compute, but computes once the models were applied");
                continue;
            }
            if (!gerechnet) {
                fehler << wer + QStringLiteral(": computes no more once the models were applied: ") + ging +
                              test::Meldungen(h);
                continue;
            }
            // A computation that starts from what the one before left in its window (a fit from the values it
            // fitted) takes another way each time.
            if (eingaben != r.eingabenNeu[g.fenster]) continue;
            const QStringList anders = test::ergebnisbild::Verschieden(r.neu[g.fenster], Zeigt(h, g.fenster));
            if (!anders.isEmpty())
                fehler << wer +
                              QStringLiteral(
                                  ": computes otherwise once the models were applied (before / after): ") +
                              anders.join(QStringLiteral(", "));
        }
    }

    // One change for the results of the open windows, computed.
    static void Wechsle(test::Lauf& l, const std::vector<Gesucht>& ergebnisse, const WechselZeile& w,
                        Runde& r, QStringList& fehler) {
        test::HauptFenster& h = l.h;
        auto& [leer, berechnet, jetzt, neu, markiert, haelt, wieder, zurueckgesetzt, unterwegs, weg,
               eingabenNeu] = r;
        if (w.vorherAufgezeichnet)
            for (const Gesucht& g : ergebnisse)
                for (const std::string& k : g.protokoll) Druecken(h, QString::fromStdString(k));
        // A change whose command computes one of the results is no change of what they were computed from.
        if (w.wechsel && w.wechsel->fenster.isEmpty())
            for (const Gesucht& g : ergebnisse)
                if (w.wechsel->pfad.back().fenster.toStdString() == g.fenster &&
                    w.wechsel->pfad.back().befehl.toStdString() == g.rechnen) {
                    qInfo("  %s computes %s", qPrintable(w.name), g.name.c_str());
                    return;
                }
        const ProgrammThemen vorher = h.s();
        h.msg.boxes.clear();
        const QString ging = Aendere(l, w, ergebnisse, r);
        if (ging.startsWith(QLatin1String("n/a"))) {
            qInfo("  %s: %s", qPrintable(w.name), qPrintable(ging));
            return;
        }
        if (!ging.isEmpty()) {
            fehler << QStringLiteral("%1: %2").arg(w.name, ging);
            return;
        }
        // A change that closed a result's window (it ended the window's mode, or went through a command
        // that unloads it) leaves nothing to show or compute again.
        for (const Gesucht& g : ergebnisse)
            if (!Offen(h, g.fenster)) {
                qInfo("  %s closed %s", qPrintable(w.name), g.fenster.c_str());
                return;
            }
        const std::vector<Zustandsfeld> felder = Unterschiede(vorher, h.s());
        const bool gesagt = !h.msg.boxes.empty();
        for (const Gesucht& g : ergebnisse) {
            jetzt[g.fenster] = Zeigt(h, g.fenster);
            markiert[g.fenster] = test::ergebnisbild::Markiert(Offen(h, g.fenster));
            // A result known by its window alone holds while the figures its computation put there are shown.
            haelt[g.name] = g.anzeige ? !markiert[g.fenster] && !test::ergebnisbild::Gleichgeblieben(
                                                                     leer[g.fenster], berechnet[g.fenster],
                                                                     jetzt[g.fenster], nullptr)
                                                                     .isEmpty()
                                      : Haelt(h, g);
        }
        for (const Gesucht& g : ergebnisse) {
            const QString wer =
                QStringLiteral("%1 (%2) after %3")
                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster), w.name);
            if (haelt[g.name]) continue;
            for (const QString& p : NichtsAufgezeichnet(h, g)) fehler << wer + QStringLiteral(": ") + p;
        }
        const bool fehlschlag = w.fehlschlag;
        // Computed again under the new state; a change after which the inputs no longer compute (1<=>2
        // with the design's compositions) and the window says why is checked as a failed run.
        if (!fehlschlag)
            for (const Gesucht& g : ergebnisse) {
                h.msg.boxes.clear();
                QString ging2;
                if (unterwegs[g.name]) {
                    test::Gehe(
                        l, weg->pfad, weg->ziel, [](QWidget*) {}, ging2);
                    test::Aufraeumen();
                } else {
                    eingabenNeu[g.fenster] = test::ergebnisbild::Eingaben(Offen(h, g.fenster));
                    ging2 = Rechne(h, g);
                }
                wieder[g.name] = ging2.isEmpty() && Gerechnet(h, g, leer);
                const Feldmenge basis = Basis(g);
                bool zurueck = true;
                for (Zustandsfeld f : Unterschiede(vorher, h.s())) zurueck = zurueck && !basis.Enthaelt(f);
                zurueckgesetzt[g.name] = zurueck;
                neu[g.fenster] = Zeigt(h, g.fenster);
                if (wieder[g.name]) continue;
                if (unterwegs[g.name]) {
                    qInfo("  %s: the way to %s cannot be gone again: %s", qPrintable(w.name), g.name.c_str(),
                          qPrintable(ging2 + test::Meldungen(h)));
                    continue;
                }
                // The window says so by a box, or by the mark of a value it could not compute in one of the
                // places its computation filled.
                if (h.msg.boxes.empty() && !FehlerMarke(leer[g.fenster], neu[g.fenster]))
                    fehler << QStringLiteral("%1 (%2) does not compute again after %3, and says nothing: %4")
                                  .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster),
                                       w.name, ging2);
                else
                    qInfo("  %s: %s refuses to compute: %s", qPrintable(w.name), g.name.c_str(),
                          qPrintable(test::Meldungen(h)));
            }
        Urteile(r, ergebnisse, w, felder, gesagt, fehler);
        if (!fehlschlag && ModelleBeruehrt(felder)) NachAnwendung(h, ergebnisse, w, r, fehler);
    }

    // What each result shows, holds and computes after the change, judged.
    static void Urteile(Runde& r, const std::vector<Gesucht>& ergebnisse, const WechselZeile& w,
                        const std::vector<Zustandsfeld>& felder, bool gesagt, QStringList& fehler) {
        auto& [leer, berechnet, jetzt, neu, markiert, haelt, wieder, zurueckgesetzt, unterwegs, weg,
               eingabenNeu] = r;
        const bool fehlschlag = w.fehlschlag;
        for (const Gesucht& g : ergebnisse) {
            const QString wer =
                QStringLiteral("%1 (%2) after %3")
                    .arg(QString::fromStdString(g.name), QString::fromStdString(g.fenster), w.name);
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
                // What a window computes alone shows no figure once its computation failed, where a
                // computation puts its figures.
                if (offen && fehlschlag && g.anzeige)
                    for (const QString& z : Zahlen(leer[g.fenster], b0, b1))
                        fehler << wer + QStringLiteral(": the failed run shows a figure: ") + z;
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
            // A setting (a control operated) of the basis that leaves the figures as they were is one the
            // computation does not read. Data a command changed (a file added once more) or values converted
            // into another unit may leave them so by their nature: the result is rightly computed anew.
            bool einstellung = w.wechsel && !w.wechsel->handlungen.empty();
            for (Zustandsfeld f : felder)
                einstellung =
                    einstellung && !(basis.Enthaelt(f) && Feldname(f).find("Einheit") != std::string::npos);
            if (offen && einstellung && !nurOptionen && !zurueckgesetzt[g.name] && !ueberschriebe &&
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
static int VeralteteErgebnisseLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    VeralteteErgebnisseTest t;
    return QTest::qExec(&t, argc, argv);
}
}  // namespace veraltete_ergebnisse

MIXTHERM_UITEST_LAUF(veraltete_ergebnisse::VeralteteErgebnisseLauf)

#include "VeralteteErgebnisse_uitest.moc"
