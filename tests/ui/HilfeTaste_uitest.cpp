// F1 in a window opens that window's help page, whichever of its controls has the focus: the key is
// pressed where the window system delivers it, at the focus widget after a click into a box.
//
// The windows and the ways to them come from the crawl's maps (support/Erkundung.h): every window the
// maps reach, by the first and shortest way found to it, and the main window, each in a program of its
// own. Nothing here names a window or a page: a window added to the program is swept without a new line.
// What F1 in a window must open is read from the program itself, in programs of their own:
//  - a window with help commands of its own (the map's commands of the window that open the help, and
//    their look-alikes: the crawl tells commands apart by their text, so a row of "?" buttons is one
//    command to it) opens one of their pages, or the page of a label of the window that names the key
//    ("<F1> Hilfe"), which a click on it opens as well;
//  - a window that gives F1 a page of its own without offering it as a command (platform/HilfeTaste.h:
//    the page is reached by the key, and at most a label reminding of it) opens the page its F1 help
//    opens when called directly, so the key must reach that window and no window around it;
//  - any other window opens what F1 opens in the window it was opened from (the last step of its way);
//  - the main window's page is what its F1 opens, the contents.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>
#include <set>

#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/Erkundung.h"
#include "support/ExpPaar.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/Teil.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "support/erkundung/Wege.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/diagram/frmTpxInput.h"
#include "ui/projects/QtFileDialogs.h"

using namespace mixtherm;

namespace {

// The first box of the window a user can click into, else the first control Tab reaches.
QWidget* ErsteBox(QWidget* form) {
    auto erreichbar = [form](QWidget* w) {
        return w->isVisible() && w->isEnabled() && w->window() == form->window() &&
               test::Unerreichbar(w).isEmpty();
    };
    const QList<QWidget*> alle = form->findChildren<QWidget*>();
    for (QWidget* w : alle) {
        if (!test::NimmtFokusPerKlick(w)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w);
            e && (e->isReadOnly() || qobject_cast<QComboBox*>(e->parent())))
            continue;
        if (erreichbar(w)) return w;
    }
    for (QWidget* w : alle)
        if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QScrollArea*>(w) && erreichbar(w)) return w;
    return nullptr;
}

// The one help window open, or null.
QTextBrowser* Hilfefenster(test::HauptFenster& h) {
    // A page closed before goes with a later turn of the event loop, at a depth of loops no test step
    // chooses: only the pages a user sees count.
    QList<QTextBrowser*> seiten = h.main->findChildren<QTextBrowser*>(QStringLiteral("HelpWindow"));
    seiten.removeIf([](const QTextBrowser* b) { return !b->isVisible(); });
    return seiten.size() == 1 ? seiten[0] : nullptr;
}

using test::Start;

// The F1 help the window registers for itself (platform/HilfeTaste.h), or null.
QAction* EigeneHilfe(QWidget* w) {
    return w->findChild<QAction*>(QStringLiteral("HilfeTaste"), Qt::FindDirectChildrenOnly);
}

// The page the one help window shows, in reach, no message box come since `boxen` were recorded; else
// empty, and why in `warum`. The help is closed again.
QString GezeigteSeite(test::Lauf& l, size_t boxen, QString& warum) {
    QTextBrowser* hilfe = Hilfefenster(l.h);
    QString seite;
    if (!hilfe)
        warum = QStringLiteral("no help window opened (the focus at %1)")
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QStringLiteral("no widget"));
    else if (const QString u = test::Unerreichbar(hilfe); !u.isEmpty())
        warum = QStringLiteral("the help window is out of reach: ") + u;
    else if (l.h.msg.boxes.size() != boxen)
        warum = QStringLiteral("a message box came: ") + QString::fromStdString(l.h.msg.boxes.back().text);
    else
        seite = hilfe->source().fileName();
    l.h.main->Help().CloseAll();
    // A closed help window goes with the next turn of the event loop: the next page opens a window of its
    // own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seite;
}

// The pages the window's labels that name the key open when clicked (the label is the key's command).
// A label that shows none says why in `nicht`.
std::set<QString> SeitenDerF1Schilder(test::Lauf& l, QWidget* w, QStringList& nicht) {
    std::set<QString> seiten;
    for (QLabel* schild : w->findChildren<QLabel*>()) {
        if (!schild->text().contains(QLatin1String("<F1>"))) continue;
        // The window may still be finding its place after the page F1 opened went (a dialog grown to its
        // content): the label is looked for where it comes to rest.
        test::WarteBisRuhig(schild);
        if (const QString u = test::Unerreichbar(schild); !u.isEmpty()) {
            nicht << u;
            continue;
        }
        const size_t boxen = l.h.msg.boxes.size();
        if (!test::Klick(schild)) {
            nicht << schild->objectName() + QStringLiteral(" cannot be clicked");
            continue;
        }
        QString warum;
        if (const QString s = GezeigteSeite(l, boxen, warum); !s.isEmpty())
            seiten.insert(s);
        else
            nicht << schild->objectName() + QStringLiteral(": ") + warum;
    }
    return seiten;
}

// F1 where a user presses it in the window: after a click into its first box; in the main window at
// whatever has the focus there. The page it opened, or empty with the reason (`ohneBox`: there is no box).
QString F1In(test::Lauf& l, QWidget* w, QString& warum, bool* ohneBox = nullptr) {
    const size_t boxen = l.h.msg.boxes.size();
    if (w == l.h.main.get()) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, 10000) || !test::TasteImFenster(Qt::Key_F1)) {
            warum = QStringLiteral("F1 does not reach the main window");
            return {};
        }
        return GezeigteSeite(l, boxen, warum);
    }
    QWidget* box = ErsteBox(w);
    if (!box) {
        if (ohneBox) *ohneBox = true;
        warum = QStringLiteral("%1 has no box a user can click into").arg(test::FensterName(w));
        return {};
    }
    if (!test::Fokus(box) || !test::TasteImFokus(Qt::Key_F1)) {
        warum = QStringLiteral("F1 cannot be pressed in %1").arg(box->objectName());
        return {};
    }
    return GezeigteSeite(l, boxen, warum);
}

// Goes the way in a program of its own from the start and works in the window at its end (left again
// then, as a user leaves it); empty, or why the way could not be gone.
QString ImFenster(Start start, const test::Pfad& pfad, const QString& ziel,
                  const std::function<void(test::Lauf&, QWidget*)>& arbeit) {
    test::Lauf l(start);
    if (!l.fehlt.isEmpty()) return QStringLiteral("the start was not reached: ") + l.fehlt;
    QString fehler;
    bool erreicht = false;
    test::Gehe(
        l, pfad, ziel,
        [&](QWidget* w) {
            if (!w || erreicht) return;
            erreicht = true;
            QPointer<QWidget> fenster(w);
            arbeit(l, w);
            if (fenster && fenster != static_cast<QWidget*>(l.h.main.get()))
                (void)test::VerlasseIrgendwie(fenster);
        },
        fehler);
    test::Aufraeumen();
    test::PopupsSchliessen();
    return erreicht ? QString() : QStringLiteral("the way to %1 cannot be gone now: %2").arg(ziel, fehler);
}

test::Pfad OhneLetzten(const test::Pfad& p) {
    return test::Pfad(p.begin(), p.end() - 1);
}

// The window's help commands in the maps: the ways whose last command, chosen in it, opens the help;
// from the row's start if it has any, else from the first start that has. Each command once.
std::vector<std::pair<Start, const test::Kante*>> Hilfebefehle(const QString& fenster, Start zuerst) {
    std::vector<Start> starts{zuerst};
    for (Start s : test::kAlleStarts)
        if (s != zuerst) starts.push_back(s);
    for (Start s : starts) {
        std::map<QString, const test::Kante*> kuerzester;
        for (const test::Kante& k : test::KarteVon(s).kanten) {
            if (!test::erkundung::Hilfe(k.ziel) || k.pfad.back().fenster != fenster) continue;
            const auto [it, neu] = kuerzester.emplace(k.pfad.back().befehl, &k);
            if (!neu && it->second->pfad.size() > k.pfad.size()) it->second = &k;
        }
        std::vector<std::pair<Start, const test::Kante*>> v;
        for (const auto& [befehl, k] : kuerzester) v.push_back({s, k});
        if (!v.empty()) return v;
    }
    return {};
}

// The pages the help commands open, with their look-alikes (the same text in the same window), each way
// in a program of its own; why one could not be read, in `warum`.
std::set<QString> SeitenDerBefehle(const std::vector<std::pair<Start, const test::Kante*>>& befehle,
                                   const QString& fenster, QString& warum) {
    std::set<QString> seiten;
    for (const auto& [start, k] : befehle) {
        const test::Schritt& letzter = k->pfad.back();
        const QString f = ImFenster(start, OhneLetzten(k->pfad), fenster, [&](test::Lauf& l, QWidget* w) {
            QPointer<QWidget> hier(w);
            for (const test::Befehl& b : test::BefehleDesFensters(*l.h.main, w)) {
                if (!hier || !hier->isVisible()) break;
                if (b.pfad != letzter.text) continue;
                const size_t boxen = l.h.msg.boxes.size();
                test::Befund befund;
                test::WaehleAmZiel(l, b, letzter.antworten, befund, [](QWidget*) {});
                test::Aufraeumen();
                QString nicht;
                if (const QString s = GezeigteSeite(l, boxen, nicht); !s.isEmpty()) seiten.insert(s);
            }
        });
        if (!f.isEmpty()) warum = f;
    }
    return seiten;
}

// A row: the window at the end of the way (the main window without one).
struct Zeile {
    Start start;
    const test::Kante* weg;  // null: the main window
};

std::vector<Zeile> Zeilen() {
    std::vector<Zeile> v;
    std::set<QString> schon;
    for (Start start : test::GewaehlteStarts()) {
        if (schon.insert(QString()).second) v.push_back({start, nullptr});
        const test::Karte& karte = test::KarteVon(start);
        for (size_t i : test::Fensterwege(karte)) {
            const test::Kante& k = karte.kanten[i];
            if (test::erkundung::Hilfe(k.ziel) || k.programmEnde || schon.count(k.ziel)) continue;
            // The shortest of the start's ways to the window.
            const test::Kante* kurz = &k;
            for (size_t j : test::Fensterwege(karte))
                if (karte.kanten[j].ziel == k.ziel && karte.kanten[j].pfad.size() < kurz->pfad.size())
                    kurz = &karte.kanten[j];
            schon.insert(k.ziel);
            v.push_back({start, kurz});
        }
    }
    return v;
}

// Answers the next file dialog: F1 pressed at its focus; the page that opened (or why none), then the
// dialog cancelled.
void F1ImDateidialog(test::HauptFenster& h, QString& seite) {
    auto* t = new QTimer(h.main.get());
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [&h, &seite, t] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        t->stop();
        t->deleteLater();
        seite = QStringLiteral("no page");
        // The key goes where the user types: into the dialog, once it has the focus.
        const bool imDialog =
            QTest::qWaitFor([d] { return d->isAncestorOf(QApplication::focusWidget()); }, 10000);
        if (!imDialog) seite = QStringLiteral("the focus is not in the dialog");
        if (imDialog && test::TasteImFokus(Qt::Key_F1))
            if (QTextBrowser* hilfe = Hilfefenster(h)) {
                const QString warum = test::Unerreichbar(hilfe);
                seite = warum.isEmpty() ? hilfe->source().fileName() : warum;
            }
        h.main->Help().CloseAll();
        d->reject();
    });
    t->start();
}

}  // namespace

class HelpKeyTest : public QObject {
    Q_OBJECT
  private slots:
    void f1InAWindowOpensItsPage_data() {
        QTest::addColumn<int>("zeile");
        const std::vector<Zeile> zeilen = Zeilen();
        QVERIFY2(!zeilen.empty(), "the maps reach no window");
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (!test::ImTeil(i)) continue;
            const Zeile& z = zeilen[i];
            const QString name = z.weg ? QStringLiteral("%1: %2 => %3")
                                             .arg(QString::fromLatin1(test::StartName(z.start)),
                                                  test::PfadText(z.weg->pfad), z.weg->ziel)
                                       : QStringLiteral("main window");
            QTest::newRow(qPrintable(name)) << static_cast<int>(i);
        }
    }

    void f1InAWindowOpensItsPage() {
        QFETCH(int, zeile);
        static const std::vector<Zeile> zeilen = Zeilen();
        const Zeile& z = zeilen[static_cast<size_t>(zeile)];
        const test::Pfad pfad = z.weg ? z.weg->pfad : test::Pfad{};
        const QString fenster = z.weg ? z.weg->ziel : QString();
        const auto befehle = Hilfebefehle(fenster, z.start);
        // F1 in the window; the pages its labels naming the key open; the page its own F1 help opens when
        // called directly, where that is the oracle.
        QString seite, warum, direkt;
        std::set<QString> schilder;
        QStringList schilderOhne;
        bool ohneBox = false, eigeneHilfe = false;
        const QString weg = ImFenster(z.start, pfad, fenster, [&](test::Lauf& l, QWidget* w) {
            seite = F1In(l, w, warum, &ohneBox);
            if (!seite.isEmpty()) schilder = SeitenDerF1Schilder(l, w, schilderOhne);
            QAction* a = EigeneHilfe(w);
            eigeneHilfe = a != nullptr;
            if (!seite.isEmpty() && a && befehle.empty()) {
                QString nicht;
                const size_t boxen = l.h.msg.boxes.size();
                a->trigger();
                direkt = GezeigteSeite(l, boxen, nicht);
            }
        });
        if (!weg.isEmpty()) QSKIP(qPrintable(weg));
        if (ohneBox) QSKIP(qPrintable(warum));
        QVERIFY2(!seite.isEmpty(), qPrintable(warum));
        if (!z.weg) {
            // The main window's page is what its F1 opens (the contents): the page every window without help
            // of its own falls back to.
            return;
        }
        if (!befehle.empty()) {
            QString nicht;
            std::set<QString> seiten = SeitenDerBefehle(befehle, fenster, nicht);
            QVERIFY2(!seiten.empty(), qPrintable(QStringLiteral("no help command could be read: ") + nicht));
            seiten.insert(schilder.begin(), schilder.end());
            const QStringList liste(seiten.begin(), seiten.end());
            QVERIFY2(seiten.count(seite),
                     qPrintable(QStringLiteral("F1 opens %1, the window's help commands and labels %2%3")
                                    .arg(seite, liste.join(QStringLiteral(", ")),
                                         schilderOhne.isEmpty()
                                             ? QString()
                                             : QStringLiteral(" (labels naming F1 without a page: %1)")
                                                   .arg(schilderOhne.join(QStringLiteral("; "))))));
        } else if (eigeneHilfe) {
            QCOMPARE(seite, direkt);
        } else {
            // No help of its own: the window it was opened from answers.
            QString oeffner, grund;
            const QString w = ImFenster(z.start, OhneLetzten(pfad), pfad.back().fenster,
                                        [&](test::Lauf& l, QWidget* o) { oeffner = F1In(l, o, grund); });
            if (!w.isEmpty()) QSKIP(qPrintable(w));
            QVERIFY2(!oeffner.isEmpty(),
                     qPrintable(QStringLiteral("in the window it was opened from: ") + grund));
            QCOMPARE(seite, oeffner);
        }
    }

    // F1 in a file dialog opens the page of the command that opened it, over the dialog.
    void f1InAFileDialogOpensThePageOfItsCommand_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("seite");
        QTest::newRow("load database *.Z07") << "mnuOpenBank_0"
                                             << "9700.html";
        QTest::newRow("save project") << "mnuSaveProject"
                                      << "9876.html";
        QTest::newRow("save experimental data") << "cmdSave"
                                                << "12100.html";
    }

    void f1InAFileDialogOpensThePageOfItsCommand() {
        QFETCH(QString, befehl);
        QFETCH(QString, seite);
        test::HauptFenster h;
        QtFileDialogs dialoge(h.main.get(), &h.s());
        h.s().ui.files = &dialoge;
        QString gesehen;
        F1ImDateidialog(h, gesehen);
        if (befehl == QLatin1String("cmdSave")) {
            // Two typed points in the T-p-x editor, saved with its button.
            test::ExpPaar(h.s());
            h.s().exp.aExpPunkte.assign(3, ExpPunktRec{});
            h.s().exp.aExpPunkte[1] = {kFalse, 350, 100, 0.1, 0.2};
            h.s().exp.aExpPunkte[2] = {kFalse, 360, 110, 0.3, 0.4};
            h.s().exp.nExpPunkte = 2;
            h.main->ShowForm("frmTpxEdit");
            QWidget* w = h.main->Form(QStringLiteral("frmTpxEdit"));
            QVERIFY(w);
            auto* rahmen = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            if (rahmen) rahmen->move(std::min(0, rahmen->parentWidget()->width() - rahmen->width()), 0);
            QVERIFY(test::Klick(w->findChild<QPushButton*>(befehl)));
        } else {
            test::MenuesWieNachDemLaden(h.s());
            QVERIFY(test::HauptMenue(h, befehl.toLatin1().constData()));
        }
        h.s().ui.files = &h.files;
        QCOMPARE(gesehen, seite);
    }

    // F1 in the diagram-parameter dialog, which the diagram menu shows modally: the page opens where the
    // user can read and scroll it, not behind the dialog that blocks the rest of the program.
    void f1InAModalDialogOpensItsPageOverIt() {
        test::HauptFenster h;
        test::WasserEthanolBinaer(h.s(), 50);
        bool imDialog = false;
        QString seite, warum = QStringLiteral("no help window");
        test::Antworten(h, imDialog, [&](frmTpxInput& d) {
            if (test::Fokus(test::Ctl<QLineEdit>(&d, QStringLiteral("txtpT"))) &&
                test::TasteImFokus(Qt::Key_F1)) {
                const auto seiten = h.main->findChildren<QTextBrowser*>(QStringLiteral("HelpWindow"));
                if (seiten.size() == 1) {
                    seite = seiten[0]->source().fileName();
                    warum = test::Unerreichbar(seiten[0]);
                }
            }
            h.main->Help().CloseAll();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d, 10000) || !test::TasteImFokus(Qt::Key_Escape))
                d.reject();  // the test must not stay in the dialog
        });
        test::MenuesWieNachDemLaden(h.s());
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("graf_3")))));
        QVERIFY(imDialog);
        QCOMPARE(seite, QStringLiteral("40500.html"));
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
    }
};

// On a laptop's screen, 1280 x 800, as the crawl that found the windows.
MIXTHERM_UITEST_MAIN_AUF(HelpKeyTest, 1280, 800)
#include "HilfeTaste_uitest.moc"
