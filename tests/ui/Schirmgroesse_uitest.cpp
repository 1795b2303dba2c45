// Every window of the program on the small screens users have: 1280 x 800 pixels at a display scale of
// 150 % (853 x 533 logical pixels) and 1024 x 768. MIXTHERM_SCHIRM names the screen ("1280x800x1.5", the
// default, or "1024x768x1"); ctest runs the program once per screen, in parts (support/Teil.h).
//
// The windows come from the crawl over the windows (support/Erkundung.h): every way of its maps that opens
// a window is gone, in a program of its own, and the window it opens checked as it comes up
// (support/Schirmpruefung.h): on the screen with its title bar, in front of the window it was opened
// from, every shown button in view or in a part that scrolls, on each of its tab pages, a diagram's plot
// at least half its window's height, no text of a label cut or covered. On the first way to each window,
// each of its drop-down lists and menus is opened with a click and left with Esc: the list closes, the
// window stays; and where the window is kept above the others, every window the main window's commands open
// while it is up comes up in front of it. On that first way each option and tick a user reaches is clicked
// as well, scrolled into view first: it stays where it was on the screen and takes the click (a click that
// opens a window or a question ends these clicks). A window of the work area opened by a command of a
// window that stays open (the main window among them) is resized by a corner of its frame, and the command
// given again: the window drawn again or brought back keeps the frame the user gave it; one the command
// closes and opens anew is a new window (support/AmPlatz.h). A command that opens no window but brings up
// further controls in its own (a frame of choices shown) is given by the shortest way the crawl found, and
// the window checked and its choices clicked in that layout. Nothing here names a window or a way: a
// window or a button added to the program is swept as the crawl finds it.
//
// Under an X server with a window manager (scripts/mit-fenstermanager.sh) the display scale is set here.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <set>

#include "platform/Anwendung.h"
#include "support/AmPlatz.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/ListenEsc.h"
#include "support/Schirmpruefung.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"

// The file's names in a namespace of their own: the helpers it takes in whole stay out of the other tests.
namespace schirmgroesse {

using namespace mixtherm;
using namespace mixtherm::test::schirm;
using test::Start;

namespace {

// The main window as the program shows it: maximised.
void Maximiert(test::HauptFenster& h) {
    h.main->showMaximized();
    test::WarteBisRuhig(h.main.get(), 5, 2);
}

// The window checked as it is shown, then on each page of each of its tab widgets (chosen on its tab
// bar with the mouse, as a user turns the pages) and back on the page it showed; `listen`: each
// drop-down list and menu of each page opened and left with Esc (support/ListenEsc.h).
QStringList Pruefe(QWidget* form, bool listen = false) {
    QPointer<QWidget> fenster(form);
    const QString name = Name(form);
    test::WarteBisRuhig(Rahmen(form), 5, 2);  // a window fits itself once its layout has settled
    if (!fenster) return {name + QStringLiteral(" closed as it came up")};
    if (const QString w = NichtAufDemSchirm(form); !w.isEmpty()) return {name + QStringLiteral(": ") + w};
    test::Foto(
        Rahmen(form),
        QString::fromLatin1(QTest::currentDataTag()).left(40).replace(QLatin1Char('/'), QLatin1Char('_')) +
            QLatin1Char('_') + name);
    QStringList out;
    auto seite = [&](const QString& wo) {
        QStringList hier = KnoepfeAusserSicht(form);
        hier << MenuesGefaltet(form) << TexteAbgeschnitten(form) << DiagrammUnlesbar(form);
        for (const QString& w : hier) out << (w.startsWith(name) ? w : name + QStringLiteral(": ") + w) + wo;
    };
    seite(QString());
    for (QTabWidget* t : form->findChildren<QTabWidget*>()) {
        if (!fenster || !t->isVisible()) continue;
        QPointer<QTabWidget> reiter(t);
        const int vorher = t->currentIndex();
        for (int i = 0; reiter && i < reiter->count(); ++i) {
            if (i == vorher || !reiter->isTabEnabled(i) || !reiter->isTabVisible(i)) continue;
            test::Reiter(reiter, i);
            if (QTest::currentTestFailed()) return out;
            test::WarteBisRuhig(reiter, 5, 2);
            const QString seitenName = reiter->tabText(i);
            seite(QStringLiteral(" (page ") + seitenName + QLatin1Char(')'));
        }
        if (fenster && reiter && reiter->currentIndex() != vorher) test::Reiter(reiter, vorher);
    }
    // Last, as a list's Esc may close the window: nothing of it is read after that.
    if (listen && fenster) out << test::EscInListen(form);
    out.removeDuplicates();
    return out;
}

// The ways of the map that open a window by a command of the main window, one for each command.
std::vector<const test::Kante*> HauptBefehle(Start start) {
    std::vector<const test::Kante*> v;
    std::set<QString> gesehen;
    for (const test::Kante& k : test::KarteVon(start).kanten)
        if (k.pfad.size() == 1 && !k.ziel.isEmpty() && !k.programmEnde &&
            gesehen.insert(k.pfad[0].befehl).second)
            v.push_back(&k);
    return v;
}

// While the window `oben`, kept above the others, is up: every window the main window's commands open
// comes up in front of it. Each command in the program as it is, while `oben` is still up; else in a
// program of its own, the way to `oben` gone again.
QStringList WasDasHauptfensterOeffnet(Start start, const test::Kante& weg, std::unique_ptr<test::Lauf>& l,
                                      QPointer<QWidget> oben) {
    QStringList out;
    size_t geprueft = 0;
    for (const test::Kante* k : HauptBefehle(start)) {
        if (!oben || !oben->isVisible()) {
            l.reset();
            l = std::make_unique<test::Lauf>(start);
            Maximiert(l->h);
            QString fehler;
            test::Gehe(
                *l, weg.pfad, weg.ziel, [&](QWidget* w) { oben = w; }, fehler);
            if (!fehler.isEmpty() || !oben)
                return out << QStringLiteral("the way to %1 again: %2").arg(weg.ziel, fehler);
        }
        const std::optional<test::Befehl> b =
            test::FindeBefehl(*l->h.main, l->h.main.get(), k->pfad[0].befehl);
        if (!b) continue;  // not offered while the window is up
        test::Befund befund;
        test::WaehleAmZiel(*l, *b, k->pfad[0].antworten, befund, [&](QWidget* w) {
            if (!oben || w == oben) return;
            ++geprueft;
            if (const QString warum = HinterOben(w, oben); !warum.isEmpty())
                out << QStringLiteral("%1, chosen while %2 is up: %3")
                           .arg(k->pfad[0].text, Name(oben), warum);
            (void)test::VerlasseIrgendwie(w);
        });
        test::Aufraeumen();
    }
    qInfo("  %zu windows of the main window's commands opened while %s is up", geprueft,
          qPrintable(Name(oben)));
    return out;
}

}  // namespace

class SchirmgroesseTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { test::Aufraeumen(); }

    // Every way of the crawl's maps that opens a window, and the window it opens.
    void wege_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kante");
        QTest::addColumn<bool>("erster");
        QTest::addColumn<bool>("nochmal");
        size_t zeile = 0;
        // A window's command given again once over the starts: what the window does then is its own.
        std::set<QString> befehle;
        for (Start start : test::GewaehlteStarts()) {  // MIXTHERM_START=k: the k-th start alone
            const test::Karte& karte = test::KarteVon(start);
            std::set<QString> fenster;
            // Each window by each window and command it is opened from (support/erkundung/Wege.h).
            for (size_t i : test::Fensterwege(karte)) {
                const test::Kante& k = karte.kanten[i];
                if (k.programmEnde) continue;
                const QString name =
                    QStringLiteral("%1: %2 => %3")
                        .arg(QString::fromLatin1(test::StartName(start)), test::PfadText(k.pfad), k.ziel);
                const bool erster = fenster.insert(k.ziel).second;
                const test::Schritt& letzter = k.pfad.back();
                const bool nochmal = befehle
                                         .insert(k.ziel + QLatin1Char('|') + letzter.fenster +
                                                 QLatin1Char('|') + letzter.befehl)
                                         .second;
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(qPrintable(name))
                    << static_cast<int>(start) << static_cast<int>(i) << erster << nochmal;
            }
            // A window in another layout: a command of it showed further controls in it.
            for (size_t i : test::Gestaltwege(karte)) {
                const test::Kante& k = karte.kanten[i];
                const test::Schritt& letzter = k.pfad.back();
                if (!befehle.insert(letzter.fenster + QLatin1Char('|') + letzter.befehl).second) continue;
                if (!test::ImTeil(zeile++)) continue;
                const QString name =
                    QStringLiteral("%1: %2 => %3 shows %4")
                        .arg(QString::fromLatin1(test::StartName(start)), test::PfadText(k.pfad),
                             letzter.fenster, k.zeigt.join(QLatin1Char(',')));
                QTest::newRow(qPrintable(name))
                    << static_cast<int>(start) << static_cast<int>(i) << true << false;
            }
        }
    }
    void wege() {
        QFETCH(int, start);
        QFETCH(int, kante);
        QFETCH(bool, erster);
        QFETCH(bool, nochmal);
        const Start s = static_cast<Start>(start);
        const test::Kante& k = test::KarteVon(s).kanten[static_cast<size_t>(kante)];
        auto l = std::make_unique<test::Lauf>(s);
        QVERIFY2(l->fehlt.isEmpty(), qPrintable(l->fehlt));
        Maximiert(l->h);
        test::Pfad bis = k.pfad;
        const test::Schritt letzter = bis.back();
        bis.pop_back();
        QStringList fehler;
        QString fehlt;
        bool gefunden = false;
        QPointer<QWidget> von, ziel;
        test::Gehe(
            *l, bis, letzter.fenster,
            [&](QWidget* oeffner) {
                von = oeffner;
                const std::optional<test::Befehl> b = test::FindeBefehl(*l->h.main, oeffner, letzter.befehl);
                if (!b) {
                    fehlt = letzter.text + QStringLiteral(" is not offered");
                    return;
                }
                test::Befund befund;
                const bool gegeben = test::WaehleAmZiel(*l, *b, letzter.antworten, befund, [&](QWidget* w) {
                    if (gefunden || test::FensterName(w) != k.ziel) return;
                    gefunden = true;
                    ziel = w;
                    // A window opened by the take of the dialog it was chosen in comes up once that closed:
                    // in front of the window the dialog was opened from, the main window at least.
                    QPointer<QWidget> fenster(w);
                    if (!QTest::qWaitForWindowExposed(Rahmen(w)->window(), 10000) || !fenster) {
                        fehler << k.ziel + QStringLiteral(" is not shown");
                        return;
                    }
                    if (const QString warum = NichtVorne(w, von, l->h.main.get()); !warum.isEmpty())
                        fehler << warum;
                    fehler << Pruefe(w, erster);
                    if (erster && fenster && fenster->isVisible()) {
                        int geklickt = 0;
                        fehler << WahlenBleiben(w, &geklickt);
                        qInfo("  %d choices clicked in %s", geklickt, qPrintable(k.ziel));
                    }
                });
                // A way that opens no window: its window, checked in the layout the command brought up.
                if (!k.ziel.isEmpty()) return;
                gefunden = gegeben && von && von->isVisible();
                if (!gefunden) return;
                test::WarteBisRuhig(von, 5, 2);
                fehler << Pruefe(von, true);
                int geklickt = 0;
                fehler << WahlenBleiben(von, &geklickt);
                qInfo("  %d choices clicked in %s as %s left it", geklickt, qPrintable(letzter.fenster),
                      qPrintable(letzter.text));
            },
            fehlt);
        if (fehlt.isEmpty() && !gefunden)
            fehlt = k.ziel.isEmpty()
                        ? letzter.text + QStringLiteral(" left its window or was not taken this time")
                        : QStringLiteral("the way did not open %1 this time").arg(k.ziel);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        // A window of the work area whose opener stays open, drawn again by the same command.
        if (nochmal && !k.modal && ziel && ziel->isVisible() && von && von->isVisible() && von != ziel &&
            qobject_cast<QMdiSubWindow*>(Rahmen(ziel))) {
            bool wieder = false;
            fehler << RahmenBleibt(*l, ziel, von, letzter, wieder);
            qInfo("  %s %s by %s", qPrintable(k.ziel), wieder ? "drawn again" : "made anew",
                  qPrintable(letzter.text));
        }
        if (erster && !k.modal && ziel && ziel->isVisible() && ObenGehaltenImSystem(ziel))
            fehler << WasDasHauptfensterOeffnet(s, k, l, ziel);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

static int SchirmgroesseLauf(int argc, char** argv) {
    const QByteArray schirm = qEnvironmentVariableIsEmpty("MIXTHERM_SCHIRM") ? QByteArray("1280x800x1.5")
                                                                             : qgetenv("MIXTHERM_SCHIRM");
    const QList<QByteArray> teile = schirm.split('x');
    const double skala = teile.value(2, "1").toDouble();
    QTemporaryDir dir;
    const bool offscreen =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen";
    if (!offscreen && skala > 0 && skala != 1 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", teile.value(2));
    test::KleinerSchirm(dir, teile.value(0).toInt(), teile.value(1).toInt(), skala);
    Anwendung app(argc, argv);
    SchirmgroesseTest t;
    return QTest::qExec(&t, argc, argv);
}
}  // namespace schirmgroesse

MIXTHERM_UITEST_LAUF(schirmgroesse::SchirmgroesseLauf)

#include "Schirmgroesse_uitest.moc"
