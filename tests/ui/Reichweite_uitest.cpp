// How far the crawl reaches (support/Erkundung.h). Every window of the program, by its class and by the
// name a window gives itself (read from the sources as the build is configured, Fensterliste.h), is the
// end of some way of the crawl's maps from the five starts, or is named below with the reason none can
// reach it; a window named here that the crawl does reach is named in vain. A table says for each window by
// how many ways it is reached, how many commands it offers (opened by its shortest way) and which were
// chosen in it, where a question came and each answer it was given, which files were given and which were
// cancelled; and what the crawl could not do, each with its reason. MIXTHERM_REICHWEITE=<file> writes the
// table there as well.
// Every place in the program's source that asks a question (support/Fragestellen.h) is met by the crawl, each
// answer it was given told, or is named there with the reason no user or the crawl can come to it.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <set>

#include "Fensterliste.h"
#include "Quellen.h"
#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/Fragestellen.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

namespace reichweite {

using namespace mixtherm;

namespace {

// The windows no way of a user reaches, each with its reason.
const std::map<QString, QString> kNichtErreichbar = {
    {QStringLiteral("frmPhantom1"),
     QStringLiteral("holds the keyboard focus while no window of the program has it; it is never shown")},
};

// What the maps tell of one window.
struct Fensterbericht {
    int wege = 0;                                 // ways that end in it
    std::set<QString> befehle;                    // commands and doings chosen in it
    std::map<QString, std::set<QString>> fragen;  // command → answers given to its questions
    std::set<QString> dateien;                    // files given in it (by kind), "cancelled"
    int angeboten = -1;                           // commands it offers, opened by its shortest way
};

// The commands each window offers, opened by its shortest way from the first start that reaches it.
void Angeboten(std::map<QString, Fensterbericht>& b) {
    for (test::Start start : test::kAlleStarts) {
        const test::Karte& karte = test::KarteVon(start);
        std::map<QString, size_t> kuerzester;
        for (size_t i : test::Fensterwege(karte)) {
            const test::Kante& k = karte.kanten[i];
            if (b[k.ziel].angeboten >= 0) continue;
            const auto [it, neu] = kuerzester.emplace(k.ziel, i);
            if (!neu && karte.kanten[it->second].pfad.size() > k.pfad.size()) it->second = i;
        }
        for (const auto& [fenster, i] : kuerzester) {
            test::Lauf l(start);
            if (!l.fehlt.isEmpty()) continue;
            QString fehler;
            test::Gehe(
                l, karte.kanten[i].pfad, fenster,
                [&](QWidget* w) {
                    if (w)
                        b[fenster].angeboten =
                            static_cast<int>(test::BefehleDesFensters(*l.h.main, w).size());
                    if (w && w != static_cast<QWidget*>(l.h.main.get())) (void)test::VerlasseIrgendwie(w);
                },
                fehler);
            test::Aufraeumen();
        }
    }
}

QString Art(const std::string& datei) {
    if (datei.empty()) return QStringLiteral("cancelled");
    const QString d = QString::fromStdString(datei);
    const int punkt = d.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? d : QStringLiteral("*") + d.mid(punkt).toUpper();
}

std::map<QString, Fensterbericht> Bericht(QStringList& nichtGekonnt) {
    std::map<QString, Fensterbericht> b;
    for (test::Start start : test::kAlleStarts) {
        const test::Karte& karte = test::KarteVon(start);
        for (const QString& f : karte.fenster) b[f];
        // The commands chosen in each window, those that did nothing to see among them.
        for (const auto& [fenster, k] : karte.kunde) {
            Fensterbericht& f = b[fenster.isEmpty() ? QStringLiteral("(main window)") : fenster];
            f.befehle.insert(k.gewaehlt.begin(), k.gewaehlt.end());
            f.befehle.insert(k.leer.begin(), k.leer.end());
        }
        for (const QString& a : karte.ausserReichweite)
            nichtGekonnt << QString::fromLatin1(test::StartName(start)) + QStringLiteral(": ") + a;
        for (const test::Kante& k : karte.kanten) {
            if (!k.ziel.isEmpty()) ++b[k.ziel].wege;
            for (const test::Schritt& s : k.pfad) {
                const QString fenster = s.fenster.isEmpty() ? QStringLiteral("(main window)") : s.fenster;
                Fensterbericht& f = b[fenster];
                f.befehle.insert(s.befehl);
                for (MsgAnswer a : s.antworten.boxen) f.fragen[s.befehl].insert(test::AntwortText(a));
                for (const std::string& d : s.antworten.dateien) f.dateien.insert(Art(d));
            }
        }
    }
    nichtGekonnt.removeDuplicates();
    return b;
}

// The answers a box with these buttons can get.
qsizetype Antworten(const QString& text) {
    return text.contains(QLatin1String("YesNoCancel")) ? 3 : 2;
}

// The place of the source a question the crawl met was asked at, by the file and line it recorded.
const test::Fragestelle* StelleVon(const std::vector<test::Fragestelle>& stellen, const QString& wo) {
    const int doppelpunkt = static_cast<int>(wo.lastIndexOf(QLatin1Char(':')));
    const QString datei = wo.left(doppelpunkt);
    const int zeile = wo.mid(doppelpunkt + 1).toInt();
    for (const test::Fragestelle& f : stellen)
        if (f.Enthaelt(datei, zeile)) return &f;
    return nullptr;
}

QString Tabelle(const std::map<QString, Fensterbericht>& b) {
    QStringList z{
        QStringLiteral("| window | ways to it | commands it offers | commands and doings chosen in it | "
                       "places asking | of them answered more than one way | answers given | files given |"),
        QStringLiteral("|---|---|---|---|---|---|---|---|")};
    for (const auto& [fenster, f] : b) {
        std::set<QString> antworten;
        int mehrfach = 0;
        for (const auto& [befehl, a] : f.fragen) {
            antworten.insert(a.begin(), a.end());
            mehrfach += a.size() > 1 ? 1 : 0;
        }
        z << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                 .arg(fenster)
                 .arg(f.wege)
                 .arg(f.angeboten < 0 ? QStringLiteral("-") : QString::number(f.angeboten))
                 .arg(f.befehle.size())
                 .arg(f.fragen.size())
                 .arg(mehrfach)
                 .arg(QStringList(antworten.begin(), antworten.end()).join(QStringLiteral(", ")),
                      QStringList(f.dateien.begin(), f.dateien.end()).join(QStringLiteral(", ")));
    }
    return z.join(QLatin1Char('\n'));
}

}  // namespace

class ReichweiteTest : public QObject {
    Q_OBJECT
  private slots:
    void jedesFenster() {
        QStringList nichtGekonnt;
        std::map<QString, Fensterbericht> b = Bericht(nichtGekonnt);
        // (Under the sanitizers the table goes without what the windows offer: a program for each.)
        if (!test::kUnterSanitizern) Angeboten(b);
        const QString tabelle = Tabelle(b);
        qInfo("%s", qPrintable(tabelle));
        if (!nichtGekonnt.isEmpty())
            qInfo("what the crawl could not do:\n  %s",
                  qPrintable(nichtGekonnt.join(QStringLiteral("\n  "))));
        if (const QString datei = qEnvironmentVariable("MIXTHERM_REICHWEITE"); !datei.isEmpty()) {
            QFile f(datei);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write((tabelle + QStringLiteral("\n\nWhat the crawl could not do:\n- ") +
                         nichtGekonnt.join(QStringLiteral("\n- ")) + QLatin1Char('\n'))
                            .toUtf8());
        }
        QStringList fehler;
        const QStringList alle =
            QString::fromLatin1(MIXTHERM_FENSTERLISTE).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY2(!alle.isEmpty(), "no window of the program listed");
        for (const QString& fenster : alle) {
            const auto it = b.find(fenster);
            const bool erreicht = it != b.end() && it->second.wege > 0;
            const bool genannt = kNichtErreichbar.count(fenster) > 0;
            if (!erreicht && !genannt) fehler << fenster + QStringLiteral(": no way of the crawl reaches it");
            if (erreicht && genannt)
                fehler << fenster + QStringLiteral(": named as out of reach, yet reached");
        }
        for (const auto& [fenster, grund] : kNichtErreichbar)
            qInfo("not reached: %s (%s)", qPrintable(fenster), qPrintable(grund));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // Every command a window offered, in any layout the crawl met it in from a start, was chosen there from
    // that start, or found not offered as it was chosen in the window as it was reached (disabled as its
    // menu opened; one found so only after other commands of the same program, a curve deleted taking its
    // entry of the Delete menu with it, is tried again in the next): one offered and never tried is where
    // the crawl stopped short. What a start did not reach of the ways the others found (a window, the
    // command and the window it is opened from) is told, each with what the start met instead: the opener
    // not reached, the command not offered there, or what the command did there.
    void jederAngeboteneBefehl() {
        QStringList fehler, zahlen;
        // By start: (opener, command) -> the windows it opened; and from any start.
        using Wege = std::map<std::pair<QString, QString>, std::set<QString>>;
        const auto WegeVon = [](const test::Karte& karte, Wege& w) {
            for (const test::Kante& k : karte.kanten)
                if (!k.ziel.isEmpty() && !k.pfad.empty())
                    w[{k.pfad.back().fenster, k.pfad.back().befehl}].insert(k.ziel);
        };
        Wege wege;
        for (test::Start start : test::kAlleStarts) WegeVon(test::KarteVon(start), wege);
        for (test::Start start : test::kAlleStarts) {
            const test::Karte& karte = test::KarteVon(start);
            const QString name = QString::fromLatin1(test::StartName(start));
            Wege hier;
            WegeVon(karte, hier);
            size_t angeboten = 0, gewaehlt = 0, abgewiesen = 0;
            for (const auto& [fenster, fk] : karte.kunde)
                for (const QString& b : fk.angeboten) {
                    ++angeboten;
                    if (fk.gewaehlt.count(b) || fk.leer.count(b))
                        ++gewaehlt;
                    else if (fk.abgewiesen.count(b))
                        ++abgewiesen;
                    else
                        fehler << QStringLiteral("%1: %2: %3: offered, never chosen")
                                      .arg(name,
                                           fenster.isEmpty() ? QStringLiteral("(main window)") : fenster, b);
                }
            if (angeboten == 0) fehler << name + QStringLiteral(": no window offered a command");
            // The ways of the others this start did not go, by what it met instead.
            std::map<QString, int> warum;
            for (const auto& [wo, ziele] : wege) {
                const auto& [oeffner, befehl] = wo;
                const auto kunde = karte.kunde.find(oeffner);
                for (const QString& ziel : ziele) {
                    if (const auto it = hier.find(wo); it != hier.end() && it->second.count(ziel)) continue;
                    if (kunde == karte.kunde.end())
                        ++warum[QStringLiteral("its opener not reached")];
                    else if (!kunde->second.angeboten.count(befehl))
                        ++warum[QStringLiteral("the command not offered in its opener")];
                    else
                        ++warum[QStringLiteral("the command opened another window or none there")];
                }
            }
            QStringList w;
            for (const auto& [grund, n] : warum) w << QStringLiteral("%1 %2").arg(n).arg(grund);
            zahlen << QStringLiteral(
                          "%1: %2 commands offered, %3 chosen, %4 not offered as they were chosen in "
                          "the window as it was reached (disabled as their menu opened, or gone by "
                          "then); ways of the other starts not gone: %5")
                          .arg(name)
                          .arg(angeboten)
                          .arg(gewaehlt)
                          .arg(abgewiesen)
                          .arg(w.isEmpty() ? QStringLiteral("none") : w.join(QStringLiteral(", ")));
        }
        qInfo("%s", qPrintable(zahlen.join(QLatin1Char('\n'))));
        for (const QString& f : fehler) qInfo("%s", qPrintable(f));
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void jedeFrage() {
        const std::vector<test::Fragestelle> stellen = test::Fragestellen(QStringLiteral(MIXTHERM_QUELLEN));
        QVERIFY2(!stellen.empty(), "no place of the program's source asks a question");
        QStringList fehler;
        // By place: the answers it got from any start, and the starts that met it.
        std::map<const test::Fragestelle*, std::set<QString>> antworten;
        std::map<const test::Fragestelle*, QStringList> starts;
        QStringList jeStart;
        for (test::Start start : test::kAlleStarts) {
            std::set<const test::Fragestelle*> hier;
            for (const auto& [wo, a] : test::KarteVon(start).fragen) {
                const test::Fragestelle* f = StelleVon(stellen, wo);
                if (!f) {
                    fehler << wo + QStringLiteral(
                                       ": a question was asked where none was read from the source");
                    continue;
                }
                antworten[f].insert(a.begin(), a.end());
                if (hier.insert(f).second) starts[f] << QString::fromLatin1(test::StartName(start));
            }
            jeStart
                << QStringLiteral("%1: %2").arg(QString::fromLatin1(test::StartName(start))).arg(hier.size());
        }
        QStringList tabelle{QStringLiteral("| place | function | answers given | starts that met it |"),
                            QStringLiteral("|---|---|---|---|")};
        int genannt = 0;
        for (const test::Fragestelle& f : stellen) {
            const auto it = antworten.find(&f);
            const bool getroffen = it != antworten.end();
            const auto nennung =
                std::find_if(test::UnerreichbareFragen().begin(), test::UnerreichbareFragen().end(),
                             [&](const test::UnerreichbareFrage& u) { return u.Trifft(f); });
            const bool unerreichbar = nennung != test::UnerreichbareFragen().end();
            genannt += unerreichbar ? 1 : 0;
            const QString ort = QStringLiteral("%1:%2 (%3)").arg(f.datei).arg(f.von).arg(f.funktion);
            if (!getroffen && !unerreichbar)
                fehler << ort + QStringLiteral(": the crawl never meets this question: ") + f.text.left(100);
            if (getroffen && unerreichbar) fehler << ort + QStringLiteral(": named as out of reach, yet met");
            const QStringList a =
                getroffen ? QStringList(it->second.begin(), it->second.end()) : QStringList();
            tabelle << QStringLiteral("| %1:%2 | %3 | %4 | %5 |")
                           .arg(f.datei)
                           .arg(f.von)
                           .arg(f.funktion,
                                getroffen      ? a.join(QStringLiteral(", "))
                                : unerreichbar ? QStringLiteral("out of reach: ") + nennung->grund
                                               : QStringLiteral("never met"),
                                starts[&f].join(QStringLiteral(", ")));
            if (getroffen && a.size() < Antworten(f.text))
                qInfo("answered not every way: %s: %s", qPrintable(ort),
                      qPrintable(a.join(QStringLiteral(", "))));
        }
        // Each entry of the list names one place: one that names none, or several, is out of date.
        for (const test::UnerreichbareFrage& u : test::UnerreichbareFragen()) {
            const auto n = std::count_if(stellen.begin(), stellen.end(),
                                         [&](const test::Fragestelle& f) { return u.Trifft(f); });
            if (n != 1)
                fehler << QStringLiteral("%1 / %2: named as out of reach, names %3 places")
                              .arg(u.datei, u.wo)
                              .arg(n);
        }
        qInfo("%s", qPrintable(tabelle.join(QLatin1Char('\n'))));
        qInfo("question places in src: %zu, met: %zu (by start: %s), named out of reach: %d", stellen.size(),
              antworten.size(), qPrintable(jeStart.join(QStringLiteral(", "))), genannt);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

static int ReichweiteLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    ReichweiteTest t;
    return QTest::qExec(&t, argc, argv);
}

}  // namespace reichweite

MIXTHERM_UITEST_LAUF(reichweite::ReichweiteLauf)

#include "Reichweite_uitest.moc"
