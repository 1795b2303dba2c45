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
// while it is up comes up in front of it. Nothing here names a window or a way: a window or a button
// added to the program is swept as the crawl finds it.
//
// A diagram placed by the batch window stays where the user put it when it is drawn again; a choice in the
// X-Y editor's recalculation frame leaves the frame where the user scrolled to.
//
// Under an X server with a window manager (scripts/mit-fenstermanager.sh) the display scale is set here.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <map>
#include <set>

#include "platform/Anwendung.h"
#include "support/BatchMischung.h"
#include "support/DiagrammBedienung.h"
#include "support/Erkundung.h"
#include "support/KleinerSchirm.h"
#include "support/ListenEsc.h"
#include "support/Schirmpruefung.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"
#include "ui/diagram/frmGraph2D.h"

// The file's names in a namespace of their own: the helpers it takes in whole stay out of the other tests.
namespace schirmgroesse {

using namespace mixtherm;
using namespace mixtherm::test::schirm;
using test::Ctl;
using test::Start;

namespace {

// The main window as the program shows it: maximised.
void Maximiert(test::HauptFenster& h) {
    h.main->showMaximized();
    QTest::qWait(20);
}

// The window checked as it is shown, then on each page of each of its tab widgets (chosen on its tab
// bar with the mouse, as a user turns the pages) and back on the page it showed; `listen`: each
// drop-down list and menu of each page opened and left with Esc (support/ListenEsc.h).
QStringList Pruefe(QWidget* form, bool listen = false) {
    QPointer<QWidget> fenster(form);
    const QString name = Name(form);
    QTest::qWait(30);  // a window fits itself once its layout has settled
    if (!fenster) return {name + QStringLiteral(" closed as it came up")};
    if (const QString w = NichtAufDemSchirm(form); !w.isEmpty()) return {name + QStringLiteral(": ") + w};
    test::Foto(
        Rahmen(form),
        QString::fromLatin1(QTest::currentDataTag()).left(40).replace(QLatin1Char('/'), QLatin1Char('_')) +
            QLatin1Char('_') + name);
    QStringList out;
    auto seite = [&](const QString& wo) {
        QStringList hier = KnoepfeAusserSicht(form);
        hier << TexteAbgeschnitten(form) << DiagrammUnlesbar(form);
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
            QTest::qWait(10);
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

// Clicks the control of the window, scrolled into view first; false when it is not there or cannot be
// reached.
bool Druecke(QWidget* form, const char* name) {
    auto* w = form ? form->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    return test::InSicht(w) && test::Klick(w);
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
        size_t zeile = 0;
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
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(qPrintable(name)) << static_cast<int>(start) << static_cast<int>(i) << erster;
            }
        }
    }
    void wege() {
        QFETCH(int, start);
        QFETCH(int, kante);
        QFETCH(bool, erster);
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
                test::WaehleAmZiel(*l, *b, letzter.antworten, befund, [&](QWidget* w) {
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
                });
            },
            fehlt);
        if (fehlt.isEmpty() && !gefunden)
            fehlt = QStringLiteral("the way did not open %1 this time").arg(k.ziel);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        if (erster && !k.modal && ziel && ziel->isVisible() && ObenGehaltenImSystem(ziel))
            fehler << WasDasHauptfensterOeffnet(s, k, l, ziel);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    // The batch window, its log and its diagram: the diagram is placed where it can be read; drawn
    // again after the user moved and resized it, it stays where the user put it.
    void batchDiagramStaysWhereTheUserPutIt();

    // The X-Y editor with its recalculation frame: every choice, the factor W and "Execute" in reach,
    // and a click on a choice leaves the frame where it was.
    void xyEditorRecalculationFrame();
};

void SchirmgroesseTest::batchDiagramStaysWhereTheUserPutIt() {
    if (!test::ImTeil(0)) QSKIP("checked in another part");
    test::HauptFenster h;
    Maximiert(h);
    QTemporaryDir dir;
    QWidget* batch = test::BatchFenster(h, dir);
    QVERIFY(batch);
    QStringList fehler = Pruefe(batch);
    fehler << Pruefe(h.main->Form(QStringLiteral("frmCalcInput")));
    QVERIFY2(Druecke(batch, "cmdCalc"), "Calculate cannot be clicked");
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    auto* zeichnen = Ctl<QPushButton>(batch, QStringLiteral("cmdBatchGraph"));
    QTRY_VERIFY(zeichnen->isVisible());
    fehler << Pruefe(batch);
    QVERIFY(Druecke(batch, "cmdProtokoll"));
    QWidget* log = h.main->Form(QStringLiteral("frmDistProtokoll"));
    QVERIFY(log);
    fehler << Pruefe(log);
    // What the batch window opens comes up in front of it: it is kept above the others.
    QStringList vorne{NichtVorne(log, batch, h.main.get())};
    QVERIFY(test::Schliessfeld(log));
    QVERIFY(test::InSicht(zeichnen) && test::Klick(zeichnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    frmGraph2D* f = nullptr;
    QTRY_VERIFY((f = test::DiagrammVon(h)) != nullptr);
    fehler << Pruefe(f);
    vorne << NichtVorne(f, batch, h.main.get());
    vorne.removeAll(QString());
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // The user makes the diagram smaller with a corner of its frame; drawing again keeps its size and place.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(Rahmen(f));
    QVERIFY(rahmen);
    const QRect vorher = rahmen->geometry();
    // A corner of the frame the user can reach, dragged inwards through the window system.
    QPoint ecke, nach;
    for (const QPoint& e : {QPoint(rahmen->width() - 2, rahmen->height() - 2),
                            QPoint(1, rahmen->height() - 2), QPoint(rahmen->width() - 2, 1), QPoint(1, 1)})
        if (test::Unerreichbar(rahmen, e).isEmpty()) {
            ecke = e;
            nach = QPoint(e.x() < 10 ? 40 : -40, e.y() < 10 ? 32 : -32);
            break;
        }
    QVERIFY2(!ecke.isNull(), qPrintable(QStringLiteral("no corner of the diagram in reach: ") +
                                        Lage(rahmen, rahmen->geometry())));
    QWindow* fenster = rahmen->window()->windowHandle();
    auto punkt = [&](QPoint p) { return fenster->mapFromGlobal(rahmen->mapToGlobal(p)); };
    QTest::mouseMove(fenster, punkt(ecke));
    QTest::mousePress(fenster, Qt::LeftButton, {}, punkt(ecke));
    for (int k = 1; k <= 4; ++k) QTest::mouseMove(fenster, punkt(ecke + nach * k / 4));
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, punkt(ecke + nach));
    const QRect vomNutzer = rahmen->geometry();
    QVERIFY2(vomNutzer.size() != vorher.size(),
             qPrintable(QStringLiteral("the frame's corner did not resize it: ") + Lage(rahmen, vomNutzer) +
                        QStringLiteral(", at least %1x%2")
                            .arg(rahmen->minimumSizeHint().width())
                            .arg(rahmen->minimumSizeHint().height())));
    QVERIFY(test::InSicht(zeichnen) && test::Klick(zeichnen));
    QTest::qWait(50);
    QCOMPARE(rahmen->geometry(), vomNutzer);
    QVERIFY2(vorne.isEmpty(), qPrintable(vorne.join(QLatin1Char('\n'))));
}

void SchirmgroesseTest::xyEditorRecalculationFrame() {
    if (!test::ImTeil(1)) QSKIP("checked in another part");
    test::HauptFenster h;
    Maximiert(h);
    QVERIFY(test::HauptMenue(h, "mnuEditXY"));
    QWidget* xy = h.main->Form(QStringLiteral("frmXYEdit"));
    QVERIFY(xy);
    QStringList fehler = Pruefe(xy);
    QApplication::clipboard()->setText(QStringLiteral("1\t10\r\n2\t20"));
    QVERIFY(Druecke(xy, "cmdClipEinfuegen"));
    QVERIFY(Druecke(xy, "cmdManip"));
    fehler << Pruefe(xy);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // Choices further down: the frame stays where the user scrolled to; the last one takes a factor W,
    // which is in reach with "Execute".
    for (const char* name : {"optManip_1", "optManip_2"}) {
        auto* wahl = Ctl<QRadioButton>(xy, QString::fromLatin1(name));
        QVERIFY(test::InSicht(wahl));
        const QPoint vorher = wahl->mapToGlobal(QPoint(0, 0));
        QVERIFY(test::Klick(wahl));
        QTest::qWait(30);
        QCOMPARE(wahl->mapToGlobal(QPoint(0, 0)), vorher);
        QVERIFY(wahl->isChecked());
    }
    QVERIFY(test::InSicht(Ctl<QLineEdit>(xy, QStringLiteral("txtW"))));
    QVERIFY(test::InSicht(Ctl<QPushButton>(xy, QStringLiteral("cmdExecManip"))));
}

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
