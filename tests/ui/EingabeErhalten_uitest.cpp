// What a user typed into a window and has not saved is never replaced without a question. The rows come
// from the crawl's maps (support/Erkundung.h): every way on which the user filled a window's boxes, put
// what he typed into its list with another command of the window, saved nothing there since, and then
// gave the window a file to read (each window, command and file once). The way is gone up to that last
// command; the rows the window lists then are the user's. Once the file is read, they are still there,
// or a question came before they went (a box that can be answered more than one way); the window's
// closing does not lose them either without one.
//
// The same after every other command the maps know that changes what those rows are kept in (the members
// of the state the window's command that put them into its list changed): a command of any window (a
// project or a session loaded, a database opened, new data, a mixture chosen ...), each made after the rows
// were typed, each in a program of its own. Afterwards the window, still open or opened again as the user
// opened it, lists the rows, or a question came. Nothing here names a window or a command.
#include <QAbstractItemView>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/Anwendung.h"
#include "support/Datentabellen.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

namespace eingabe_erhalten {

using namespace mixtherm;

namespace {

// A file the library offers to save into (support/Bibliothek.h): a save, not a file read.
bool Gesichert(const test::Schritt& s) {
    for (const std::string& d : s.antworten.dateien)
        if (QString::fromStdString(d).contains(QLatin1String("/neu/"))) return true;
    return false;
}

bool DateiGelesen(const test::Schritt& s) {
    for (const std::string& d : s.antworten.dateien)
        if (!d.empty() && d != test::kErkunden && !QString::fromStdString(d).contains(QLatin1String("/neu/")))
            return true;
    return false;
}

// Where on a way, before step `ende`, the user put typed values into the window's list last (the index of
// that step): a command of the window after its boxes were filled, with nothing saved there since; none
// when it has none.
std::optional<size_t> Eintrag(const test::Pfad& p, const QString& fenster, size_t ende) {
    bool gefuellt = false;
    std::optional<size_t> eingetragen;
    for (size_t i = 0; i < ende; ++i) {
        const test::Schritt& s = p[i];
        if (s.fenster != fenster) continue;
        if (Gesichert(s)) {
            eingetragen.reset();
            continue;
        }
        if (s.befehl == test::kFuellen)
            gefuellt = true;
        else if (gefuellt && !test::SchrittImFenster(s) && s.antworten.dateien.empty())
            eingetragen = i;
    }
    return eingetragen;
}

// The command by which the user put typed values into the window's list on the way before its last step,
// with nothing saved there since; empty for none.
QString EigeneZeilen(const test::Pfad& p) {
    const std::optional<size_t> e = Eintrag(p, p.back().fenster, p.size() - 1);
    return e ? p[*e].befehl : QString();
}

// The rows of the window's lists, each whole, that hold typed values (a number), not a list's note that
// it is empty.
QStringList ZahlZeilen(QWidget* fenster) {
    static const QRegularExpression kZiffer(QStringLiteral("[0-9]"));
    QStringList v;
    for (QAbstractItemView* liste : fenster->findChildren<QAbstractItemView*>()) {
        if (liste->objectName().isEmpty() || !liste->isVisibleTo(fenster) || !liste->model()) continue;
        const QAbstractItemModel* m = liste->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList zellen;
            for (int c = 0; c < m->columnCount(); ++c) zellen << m->index(r, c).data().toString().trimmed();
            const QString zeile = zellen.join(QLatin1Char('|'));
            if (zeile.contains(kZiffer)) v << liste->objectName() + QLatin1Char(':') + zeile;
        }
    }
    return v;
}

struct Zeile {
    test::Start start;
    size_t kante;
};

const std::vector<Zeile>& Zeilen() {
    static const std::vector<Zeile> v = [] {
        std::vector<Zeile> z;
        std::set<QString> schon;
        for (test::Start start : test::kAlleStarts) {
            const test::Karte& karte = test::KarteVon(start);
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const test::Pfad& p = karte.kanten[i].pfad;
                const test::Schritt& letzter = p.back();
                if (letzter.fenster.isEmpty() || !DateiGelesen(letzter)) continue;
                const QString eingetragen = EigeneZeilen(p);
                if (eingetragen.isEmpty()) continue;
                if (!schon
                         .insert(letzter.fenster + QLatin1Char('|') + eingetragen + QLatin1Char('|') +
                                 letzter.befehl + QLatin1Char('|') + test::PfadText({letzter}))
                         .second)
                    continue;
                z.push_back({start, i});
            }
        }
        return z;
    }();
    return v;
}

bool Frage(const test::RecordedBox& b) {
    return b.buttons != MsgButtons::Ok;
}

// ---- every command that changes where the rows are kept ----

// A window the user typed rows into: the way up to the command that put them into its list, a way that opens
// it again, and the members of the state that command changed (where the rows are kept).
struct Editor {
    test::Start start;
    QString fenster;
    test::Pfad eingeben, oeffnen;
    QStringList felder;
};

// A command that changes where the rows are kept, made after they were typed.
struct Ersetzung {
    size_t editor;
    test::Wechsel wechsel;
};

const std::vector<Editor>& Editoren() {
    static const std::vector<Editor> v = [] {
        std::map<QString, Editor> kuerzeste;  // by window: the shortest way of typing rows, over the starts
        for (test::Start start : test::kAlleStarts) {
            const test::Karte& karte = test::KarteVon(start);
            for (const test::Kante& k : karte.kanten) {
                const QString fenster = k.pfad.back().fenster;
                if (fenster.isEmpty() || !test::datentabellen::IstEditor(fenster)) continue;
                const std::optional<size_t> e = Eintrag(k.pfad, fenster, k.pfad.size());
                if (!e) continue;
                const test::Pfad eingeben(k.pfad.begin(), k.pfad.begin() + static_cast<long>(*e) + 1);
                const auto it = kuerzeste.find(fenster);
                if (it != kuerzeste.end() &&
                    (it->second.eingeben.size() <= eingeben.size() || it->second.start != start))
                    continue;
                Editor ed{start, fenster, eingeben, {}, {}};
                // Opened again to look: the shortest way to it that asks nothing on its way (one that asks
                // may start it anew, empty).
                for (const test::Kante& o : karte.kanten)
                    if (o.ziel == fenster && !o.abgelehnt && o.pfad.back().antworten.Leer() &&
                        (ed.oeffnen.empty() || o.pfad.size() < ed.oeffnen.size()))
                        ed.oeffnen = o.pfad;
                for (const test::Wechsel& w : karte.wechsel)
                    if (!w.pfad.empty() && w.pfad.back().fenster == fenster &&
                        w.pfad.back().befehl == eingeben.back().befehl)
                        for (const QString& f : w.felder)
                            if (!ed.felder.contains(f)) ed.felder << f;
                if (!ed.felder.isEmpty()) kuerzeste[fenster] = ed;
            }
        }
        std::vector<Editor> e;
        for (auto& [fenster, ed] : kuerzeste) e.push_back(ed);
        return e;
    }();
    return v;
}

// The commands of the editor's start that may change where its rows are kept, each once (by its window, its
// name and the kind of its answers; the shortest way to it), none in the editor itself (what is done there
// is the user's own work on the rows): the changes the map found of those members, every command of the
// main window that changed the state and left no dialog of its own to be taken, and every file read.
std::vector<test::Wechsel> Kandidaten(const Editor& ed) {
    const test::Karte& karte = test::KarteVon(ed.start);
    std::map<QString, test::Wechsel> kuerzeste;
    auto nimm = [&](const test::Wechsel& w) {
        const test::Schritt& letzter = w.pfad.back();
        if (w.fenster == ed.fenster || letzter.fenster == ed.fenster) return;
        const QString schluessel = w.fenster + QLatin1Char('|') + letzter.fenster + QLatin1Char('|') +
                                   letzter.befehl + QLatin1Char('|') + test::AntwortArt(letzter.antworten);
        const auto it = kuerzeste.find(schluessel);
        if (it == kuerzeste.end() ||
            it->second.pfad.size() + it->second.handlungen.size() > w.pfad.size() + w.handlungen.size())
            kuerzeste[schluessel] = w;
    };
    for (const test::Wechsel& w : karte.wechsel)
        if (!w.pfad.empty() && std::any_of(w.felder.begin(), w.felder.end(),
                                           [&ed](const QString& f) { return ed.felder.contains(f); }))
            nimm(w);
    for (const test::Kante& k : karte.kanten) {
        if (k.abgelehnt || k.programmEnde || k.modal) continue;
        const bool hauptfenster = k.pfad.size() == 1 && k.pfad.back().fenster.isEmpty() && k.zustand;
        if (hauptfenster || DateiGelesen(k.pfad.back())) nimm({k.pfad, QString(), {}, {}});
    }
    std::vector<test::Wechsel> v;
    for (auto& [schluessel, w] : kuerzeste) v.push_back(w);
    return v;
}

const std::vector<Ersetzung>& Ersetzungen() {
    static const std::vector<Ersetzung> v = [] {
        std::vector<Ersetzung> z;
        for (size_t e = 0; e < Editoren().size(); ++e)
            for (test::Wechsel& w : Kandidaten(Editoren()[e])) z.push_back({e, std::move(w)});
        return z;
    }();
    return v;
}

}  // namespace

class EingabeErhaltenTest : public QObject {
    Q_OBJECT
  private slots:
    void dateiNachEingabe_data() {
        QTest::addColumn<int>("zeile");
        if (Zeilen().empty()) QSKIP("the crawl typed into no list and read a file there afterwards");
        size_t n = 0;
        for (size_t i = 0; i < Zeilen().size(); ++i) {
            if (!test::ImTeil(n++)) continue;
            const Zeile& z = Zeilen()[i];
            const test::Kante& k = test::KarteVon(z.start).kanten[z.kante];
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(
                QString::fromLatin1(test::StartName(z.start)), test::PfadText(k.pfad))))
                << static_cast<int>(i);
        }
    }

    void dateiNachEingabe() {
        QFETCH(int, zeile);
        const Zeile& z = Zeilen()[static_cast<size_t>(zeile)];
        const test::Kante& k = test::KarteVon(z.start).kanten[z.kante];
        test::Pfad bis = k.pfad;
        const test::Schritt letzter = bis.back();
        bis.pop_back();
        test::Lauf l(z.start);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        QString fehler, verloren;
        test::Gehe(
            l, bis, letzter.fenster,
            [&](QWidget* fenster) {
                QPointer<QWidget> w(fenster);
                const QStringList vorher = ZahlZeilen(fenster);
                const std::optional<test::Befehl> b = test::FindeBefehl(*l.h.main, fenster, letzter.befehl);
                if (!b) {
                    fehler = letzter.text + QStringLiteral(" is not offered");
                    return;
                }
                test::Befund befund;
                test::WaehleAmZiel(l, *b, letzter.antworten, befund,
                                   [](QWidget* o) { (void)test::VerlasseIrgendwie(o); });
                test::Aufraeumen();
                const bool gefragt = std::any_of(befund.boxen.begin(), befund.boxen.end(), Frage);
                const QStringList nachher = w ? ZahlZeilen(w) : QStringList();
                QStringList weg;
                for (const QString& r : vorher)
                    if (!nachher.contains(r)) weg << r;
                if (!weg.isEmpty() && !gefragt)
                    verloren = QStringLiteral("%1 rows typed went without a question:\n  %2")
                                   .arg(weg.size())
                                   .arg(weg.mid(0, 5).join(QStringLiteral("\n  ")));
                qInfo("  %lld rows before, %lld after%s", static_cast<long long>(vorher.size()),
                      static_cast<long long>(nachher.size()), gefragt ? ", asked" : "");
            },
            fehler);
        test::Aufraeumen();
        if (!fehler.isEmpty()) {
            qInfo("  n/a: %s", qPrintable(fehler));
            return;
        }
        QVERIFY2(verloren.isEmpty(), qPrintable(verloren));
    }

    void ersetzenNachEingabe_data() {
        QTest::addColumn<int>("zeile");
        if (Ersetzungen().empty())
            QSKIP("the crawl typed into no list, or changed nothing its rows are kept in");
        size_t n = 0;
        for (size_t i = 0; i < Ersetzungen().size(); ++i) {
            // Under the sanitizers, where a program costs fifteen times as much, every fifth command.
            if (test::kUnterSanitizern && i % 5 != 0) continue;
            if (!test::ImTeil(n++)) continue;
            const Ersetzung& z = Ersetzungen()[i];
            const Editor& ed = Editoren()[z.editor];
            QTest::newRow(qPrintable(QStringLiteral("%1: %2 then %3")
                                         .arg(QString::fromLatin1(test::StartName(ed.start)),
                                              test::PfadText(ed.eingeben), test::WechselText(z.wechsel))))
                << static_cast<int>(i);
        }
    }

    void ersetzenNachEingabe() {
        QFETCH(int, zeile);
        const Ersetzung& z = Ersetzungen()[static_cast<size_t>(zeile)];
        const Editor& ed = Editoren()[z.editor];
        test::Lauf l(ed.start);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        QString fehler;
        QStringList vorher;
        test::Gehe(
            l, ed.eingeben, ed.fenster, [&](QWidget* w) { vorher = ZahlZeilen(w); }, fehler);
        test::Aufraeumen();
        if (!fehler.isEmpty() || vorher.isEmpty()) {
            qInfo("  n/a: %s", fehler.isEmpty() ? "no rows typed" : qPrintable(fehler));
            return;
        }
        const size_t boxen = l.h.msg.boxes.size();
        const QString gemacht = test::Mache(l, z.wechsel);
        test::Aufraeumen();
        const bool gefragt =
            std::any_of(l.h.msg.boxes.begin() + static_cast<long>(boxen), l.h.msg.boxes.end(), Frage);
        if (!gemacht.isEmpty()) {
            QVERIFY2(gemacht.startsWith(QLatin1String("n/a")), qPrintable(gemacht));
            qInfo("  %s", qPrintable(gemacht));
            return;
        }
        if (!l.Laeuft()) return;
        // The window still open, or opened again as the user opened it, lists what it keeps.
        QStringList nachher;
        bool offen = false;
        for (QWidget* w : test::OffeneFenster(*l.h.main))
            if (test::FensterName(w) == ed.fenster) {
                nachher = ZahlZeilen(w);
                offen = true;
            }
        if (!offen) {
            fehler.clear();
            test::Gehe(
                l, ed.oeffnen, ed.fenster, [&](QWidget* w) { nachher = ZahlZeilen(w); }, fehler);
            test::Aufraeumen();
        }
        QStringList weg;
        for (const QString& r : vorher)
            if (!nachher.contains(r)) weg << r;
        qInfo("  %lld rows before, %lld after%s%s", static_cast<long long>(vorher.size()),
              static_cast<long long>(nachher.size()), offen ? "" : " (opened again)",
              gefragt ? ", asked" : "");
        QVERIFY2(weg.isEmpty() || gefragt,
                 qPrintable(QStringLiteral("%1 rows typed went without a question:\n  %2")
                                .arg(weg.size())
                                .arg(weg.mid(0, 5).join(QStringLiteral("\n  ")))));
    }
};

static int EingabeErhaltenLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    EingabeErhaltenTest t;
    return QTest::qExec(&t, argc, argv);
}

}  // namespace eingabe_erhalten

MIXTHERM_UITEST_LAUF(eingabe_erhalten::EingabeErhaltenLauf)

#include "EingabeErhalten_uitest.moc"
