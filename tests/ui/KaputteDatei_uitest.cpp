// A file the user gives a command is read whole before anything changes. Every command of the crawl's map
// that read a file chosen in a file dialog (support/Erkundung.h: each window, command and kind of file
// once), and every command that loaded the last session the program folder holds, is given the damaged
// file of that kind from the library (tests/fixtures/dateien/KAPUTT.*) with every window open that stays
// open beside the others, each by its shortest way, filled with the values its take took and computed, as
// the oracle opens them (GleicheAnzeige_uitest). Then the state of the user's work, the main window's
// commands and every window open are as before, each showing what it showed, no window came or went, and
// a box named the file and the line (or record) at fault. Nothing here names a window, a command or a file.
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/projects/LoadSave.h"
#include "platform/Anwendung.h"
#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/FrischeFenster.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

namespace kaputte_datei {

using namespace mixtherm;

namespace {

constexpr test::Start kStart = test::Start::Unifac;

const test::Karte& Karte() {
    return test::KarteVon(kStart);
}

// The damaged file of the library of a kind (its ending), by its path in the program folder; empty when the
// library has none of that kind.
QString Kaputt(const QString& endung) {
    const QDir bibliothek(QString::fromUtf8(MIXTHERM_DATEIEN));
    for (const QFileInfo& f : bibliothek.entryInfoList(QDir::Files))
        if (f.completeBaseName() == QLatin1String("KAPUTT") &&
            f.suffix().compare(endung, Qt::CaseInsensitive) == 0)
            return test::kBibliothek + QLatin1Char('/') + f.fileName();
    return {};
}

// The file a step read (given to a dialog that opens, not saves), by its path in the program folder; empty
// for none.
QString Gelesen(const test::Schritt& s) {
    for (const std::string& d : s.antworten.dateien) {
        const QString q = QString::fromStdString(d);
        if (!q.isEmpty() && d != test::kErkunden && !q.contains(QLatin1String("/neu/"))) return q;
    }
    return {};
}

// A command that read a file: the way to it, and the damaged file it gets in place of the one it read (for
// the last session: the damaged project file, put in its place).
struct Zeile {
    test::Pfad pfad;
    QString kaputt;
    bool letzteSitzung = false;
};

const std::vector<Zeile>& Zeilen() {
    static const std::vector<Zeile> v = [] {
        const test::Karte& karte = Karte();
        std::map<QString, Zeile> kuerzeste;
        auto nimm = [&kuerzeste](const QString& schluessel, Zeile z) {
            const auto it = kuerzeste.find(schluessel);
            if (it == kuerzeste.end() || it->second.pfad.size() > z.pfad.size()) kuerzeste[schluessel] = z;
        };
        for (const test::Kante& k : karte.kanten) {
            const test::Schritt& letzter = k.pfad.back();
            const QString datei = Gelesen(letzter);
            const QString kaputt = datei.isEmpty() ? QString() : Kaputt(QFileInfo(datei).suffix());
            if (kaputt.isEmpty()) continue;
            nimm(letzter.fenster + QLatin1Char('|') + letzter.befehl + QLatin1Char('|') + kaputt,
                 {k.pfad, kaputt, false});
        }
        // The last session is the project file of the program folder: a command of the main window that,
        // without a dialog, changes the state and opens what reading a project file opens, reads it.
        std::set<QString> projekt;
        std::map<QString, std::set<QString>> oeffnet;
        std::map<QString, const test::Pfad*> ohneDialog;
        for (const test::Kante& k : karte.kanten) {
            const test::Schritt& letzter = k.pfad.back();
            const QString datei = Gelesen(letzter);
            if (!datei.isEmpty() && !k.ziel.isEmpty() &&
                QFileInfo(datei).suffix().compare(QLatin1String("NU7"), Qt::CaseInsensitive) == 0)
                projekt.insert(k.ziel);
            if (k.pfad.size() == 1 && letzter.fenster.isEmpty() && letzter.antworten.Leer() && k.zustand) {
                if (!k.ziel.isEmpty()) oeffnet[letzter.befehl].insert(k.ziel);
                ohneDialog.emplace(letzter.befehl, &k.pfad);
            }
        }
        for (const auto& [befehl, fenster] : oeffnet)
            if (!projekt.empty() && fenster == projekt)
                nimm(befehl, {*ohneDialog.at(befehl), Kaputt(QStringLiteral("NU7")), true});
        std::vector<Zeile> z;
        for (auto& [schluessel, zeile] : kuerzeste) z.push_back(zeile);
        return z;
    }();
    return v;
}

// Every window that stays open beside the others, as the oracle opens them.
const std::vector<test::Ansicht>& Fenster() {
    static const std::vector<test::Ansicht> v = test::FrischeFenster(Karte());
    return v;
}

// What each open window shows.
std::map<QString, test::Anzeige> Anzeigen(test::Lauf& l) {
    std::map<QString, test::Anzeige> v;
    if (l.Laeuft())
        for (QWidget* w : test::OffeneFenster(*l.h.main)) v[test::FensterName(w)] = test::AnzeigeVon(w);
    return v;
}

// Whether a box named the file and a line (or record) of it.
bool NenntDateiUndZeile(const std::vector<test::RecordedBox>& boxen, const QString& datei) {
    static const QRegularExpression kZeile(QStringLiteral("(lines?|records?) [0-9]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const test::RecordedBox& b : boxen) {
        const QString text = QString::fromStdString(b.text);
        if (text.contains(datei, Qt::CaseInsensitive) && text.contains(kZeile)) return true;
    }
    return false;
}

// The way with the damaged file in place of the one its last step read.
test::Antwortliste MitKaputt(const Zeile& z) {
    test::Antwortliste a = z.pfad.back().antworten;
    for (std::string& d : a.dateien)
        if (!d.empty() && d != test::kErkunden && !QString::fromStdString(d).contains(QLatin1String("/neu/")))
            d = z.kaputt.toStdString();
    return a;
}

}  // namespace

class KaputteDateiTest : public QObject {
    Q_OBJECT
  private slots:
    void jederLader_data() {
        QTest::addColumn<int>("zeile");
        QVERIFY2(!Zeilen().empty(), "the crawl read no file");
        size_t n = 0;
        for (size_t i = 0; i < Zeilen().size(); ++i) {
            // Under the sanitizers, where a program costs fifteen times as much, every third command.
            if (test::kUnterSanitizern && i % 3 != 0) continue;
            if (!test::ImTeil(n++)) continue;
            const Zeile& z = Zeilen()[i];
            QTest::newRow(
                qPrintable(QStringLiteral("%1 <= %2")
                               .arg(test::PfadText(z.pfad),
                                    z.letzteSitzung ? QStringLiteral("the last session damaged") : z.kaputt)))
                << static_cast<int>(i);
        }
    }

    void jederLader() {
        QFETCH(int, zeile);
        const Zeile& z = Zeilen()[static_cast<size_t>(zeile)];
        Ausgang a = Lade(z, true);
        // The windows opened first may leave the state where the command's way is not offered (a diagram
        // entry disabled): the command is then given its file with the windows of its own way open.
        if (!a.erreicht) {
            qInfo("  with every window open: %s; with the windows of its way", qPrintable(a.fehler));
            a = Lade(z, false);
        }
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QVERIFY2(a.unterschiede.isEmpty(),
                 qPrintable(QStringLiteral("the damaged file changed:\n") + a.unterschiede));
        QVERIFY2(a.genannt, qPrintable(QStringLiteral("no box named the file and the line at fault")));
    }

  private:
    // What giving the command its damaged file did: whether the command was chosen, what went wrong on the
    // way, what changed, and whether a box named the file and the line.
    struct Ausgang {
        bool erreicht = false;
        QString fehler, unterschiede;
        bool genannt = false;
    };

    // In a program of its own, with every window that stays open beside the others opened first or not.
    static Ausgang Lade(const Zeile& z, bool alleFenster) {
        Ausgang a;
        test::Lauf l(kStart);
        if (!l.fehlt.isEmpty()) {
            a.fehler = l.fehlt;
            return a;
        }
        if (alleFenster)
            for (const test::Ansicht& f : Fenster()) {
                const QString warum = test::Oeffne(l, f);
                if (!warum.isEmpty()) qInfo("  %s not opened: %s", qPrintable(f.fenster), qPrintable(warum));
                if (!l.Laeuft()) {
                    a.fehler = f.fenster + QStringLiteral(" ended the program");
                    return a;
                }
            }
        if (z.letzteSitzung) {
            const QString sitzung =
                l.h.ordner.QPfad() + QLatin1Char('/') + QString::fromLatin1(kLetzteSitzungDatei);
            QFile::remove(sitzung);
            if (!QFile::copy(l.h.ordner.QPfad() + QLatin1Char('/') + z.kaputt, sitzung)) {
                a.fehler = QStringLiteral("the damaged last session cannot be put in place");
                return a;
            }
        }
        const QString name =
            z.letzteSitzung ? QString::fromLatin1(kLetzteSitzungDatei) : QFileInfo(z.kaputt).fileName();
        test::Pfad bis = z.pfad;
        const test::Schritt letzter = bis.back();
        bis.pop_back();
        test::Gehe(
            l, bis, letzter.fenster,
            [&](QWidget* hier) {
                // The window of the command in front, as a user brings it there among the others.
                if (hier && hier != static_cast<QWidget*>(l.h.main.get())) test::wechsel::Vorne(l.h, hier);
                test::Aufraeumen();
                const std::optional<test::Befehl> b = test::FindeBefehl(*l.h.main, hier, letzter.befehl);
                if (!b) {
                    a.fehler = letzter.text + QStringLiteral(" is not offered");
                    return;
                }
                // A window of its own over the button is dragged aside, as a user does.
                if (b->knopf) test::wechsel::Freilegen(b->knopf);
                a.erreicht = true;
                Vergleiche(l, *b, z, name, a);
            },
            a.fehler);
        test::Aufraeumen();
        return a;
    }

    // Gives the command its damaged file and compares the state, the commands and the windows with before.
    static void Vergleiche(test::Lauf& l, const test::Befehl& b, const Zeile& z, const QString& name,
                           Ausgang& a) {
        const test::Bild vorher = test::BildVon(l);
        const std::map<QString, test::Anzeige> zeigten = Anzeigen(l);
        const size_t vorBoxen = l.h.msg.boxes.size();
        test::Befund befund;
        if (!test::WaehleAmZiel(l, b, MitKaputt(z), befund,
                                [](QWidget* o) { (void)test::VerlasseIrgendwie(o); }))
            a.fehler = z.pfad.back().text + QStringLiteral(" cannot be chosen");
        test::Aufraeumen();
        const std::vector<test::RecordedBox> gezeigt(l.h.msg.boxes.begin() + static_cast<long>(vorBoxen),
                                                     l.h.msg.boxes.end());
        a.genannt = NenntDateiUndZeile(gezeigt, name);
        QStringList offen;
        for (const auto& [fenster, anzeige] : zeigten) offen << fenster;
        a.unterschiede = test::Vergleiche(vorher, test::BildVon(l), test::OhneFuer(offen));
        const std::map<QString, test::Anzeige> zeigen = Anzeigen(l);
        for (const auto& [fenster, anzeige] : zeigen)
            if (!zeigten.count(fenster))
                a.unterschiede += QStringLiteral("the window %1 came up\n").arg(fenster);
        for (const auto& [fenster, anzeige] : zeigten) {
            const auto it = zeigen.find(fenster);
            if (it == zeigen.end()) {
                a.unterschiede += QStringLiteral("the window %1 closed\n").arg(fenster);
                continue;
            }
            for (auto e = anzeige.cbegin(); e != anzeige.cend(); ++e)
                if (it->second.value(e.key()).simplified() != e.value().simplified())
                    a.unterschiede += QStringLiteral("%1 shows %2 \"%3\" -> \"%4\"\n")
                                          .arg(fenster, e.key(), e.value().simplified().left(60),
                                               it->second.value(e.key()).simplified().left(60));
        }
        QStringList boxen;
        for (const test::RecordedBox& x : gezeigt) boxen << QString::fromStdString(x.text).simplified();
        qInfo("  open: %s; the boxes: %s", qPrintable(offen.join(QLatin1Char(' '))),
              qPrintable(boxen.join(QStringLiteral(" | "))));
    }
};

// The screen is a laptop's, 1280 x 800, as a user has it.
static int KaputteDateiLauf(int argc, char** argv) {
    QTemporaryDir dir;
    test::KleinerSchirm(dir, 1280, 800);
    Anwendung app(argc, argv);
    KaputteDateiTest t;
    return QTest::qExec(&t, argc, argv);
}

}  // namespace kaputte_datei

MIXTHERM_UITEST_LAUF(kaputte_datei::KaputteDateiLauf)

#include "KaputteDatei_uitest.moc"
