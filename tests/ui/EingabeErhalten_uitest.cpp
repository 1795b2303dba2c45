// What a user typed into a window and has not saved is never replaced without a question. The rows come
// from the crawl's maps (support/Erkundung.h): every way on which the user filled a window's boxes, put
// what he typed into its list with another command of the window, saved nothing there since, and then
// gave the window a file to read (each window, command and file once). The way is gone up to that last
// command; the rows the window lists then are the user's. Once the file is read, they are still there,
// or a question came before they went (a box that can be answered more than one way); the window's
// closing does not lose them either without one. Nothing here names a window or a command.
#include <QAbstractItemView>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "platform/Anwendung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/Teil.h"
#include "support/UiMain.h"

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

// The command by which the user put typed values into the window's list on the way before its last step
// (a command of the window after its boxes were filled), with nothing saved there since; empty for none.
QString EigeneZeilen(const test::Pfad& p) {
    const QString fenster = p.back().fenster;
    bool gefuellt = false;
    QString eingetragen;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const test::Schritt& s = p[i];
        if (s.fenster != fenster) continue;
        if (Gesichert(s)) {
            eingetragen.clear();
            continue;
        }
        if (s.befehl == test::kFuellen)
            gefuellt = true;
        else if (gefuellt && !test::SchrittImFenster(s) && s.antworten.dateien.empty())
            eingetragen = s.befehl;
    }
    return eingetragen;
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
