// A tool window stays with the window it belongs to, as the window manager stacks the windows on a desktop
// (scripts/mit-fenstermanager.sh): each window of its own that does not wait for an answer lies in front of
// the window it was opened from and of the main window, also after a click on the main window's menu bar
// and on its work area; and every dialog the main window's menus open while it is up (a message box, a
// file dialog, Options, ...) lies in front of it, also after a click on it. The clicks go through the X
// server, so that the window manager takes them as a user's; where the windows lie is read from it.
//
// The tool windows and the ways to them come from the crawl's maps (support/Erkundung.h): every window
// of each opener, by the first way found to it, in a program of its own (a window of the work area or a
// dialog met on such a way is no tool window, and is passed by). The dialogs are those the maps found the
// main window's commands open in one step, without a change of the state: one of each kind. Nothing here
// names a window, so a window added to the program is swept without a new line.
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <set>

#include "platform/Anwendung.h"
#include "platform/QtServices.h"
#include "support/Erkundung.h"
#include "support/Stapelfolge.h"
#include "support/Teil.h"
#include "support/UiMain.h"
#include "ui/projects/QtFileDialogs.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;
using test::Start;

namespace {

// A command of the main window that opens a dialog in one step and changes nothing when the dialog is
// left: what the dialog is (the window's name, a box, a file dialog), and the command.
struct Dialogbefehl {
    QString art;
    QString befehl;
};

QString DialogArt(const test::Kante& k) {
    const test::Antwortliste& a = k.pfad.back().antworten;
    if (k.modal && !k.ziel.isEmpty()) return k.ziel;
    if (!k.ziel.isEmpty()) return {};
    if (!a.boxen.empty()) return QStringLiteral("message box");
    if (!a.dateien.empty()) return QStringLiteral("file dialog");
    return {};
}

std::vector<Dialogbefehl> DialogeDesHauptfensters(const test::Karte& karte) {
    std::vector<Dialogbefehl> v;
    std::set<QString> arten;
    for (const test::Kante& k : karte.kanten) {
        if (k.pfad.size() != 1 || !k.pfad[0].fenster.isEmpty() || k.zustand || k.programmEnde) continue;
        const QString art = DialogArt(k);
        if (!art.isEmpty() && arten.insert(art).second) v.push_back({art, k.pfad[0].befehl});
    }
    return v;
}

// The open window of that name (the main window for ""), or null.
QWidget* Offen(mdiNUV& haupt, const QString& name) {
    if (name.isEmpty()) return &haupt;
    for (QWidget* o : test::OffeneFenster(haupt))
        if (test::FensterName(o) == name) return o;
    return nullptr;
}

// Why the tool window does not lie in front of the window it was opened from and the main window.
QString NichtVorDenSeinen(mdiNUV& haupt, const QWidget* werkzeug, const QPointer<QWidget>& oeffner) {
    const QList<quint64> folge = test::stapel::Folge();
    QString warum = test::stapel::NichtVor(folge, werkzeug, &haupt);
    if (warum.isEmpty() && oeffner && oeffner->isVisible() && oeffner->window() != &haupt)
        warum = test::stapel::NichtVor(folge, werkzeug, oeffner);
    return warum;
}

// What a row looked at: how often the tool window's place was compared, the dialogs compared against it,
// and why each dialog that was not could not be. A tool window up over a dialog has none beside it: the
// dialog blocks the main window's menus.
struct Geschaut {
    int werkzeug = 0;
    int dialoge = 0;
    QStringList nicht;
    bool ueberDialog = false;
};

// A point of the main window's menu bar no other window covers, off its titles where it has room: a click
// there opens no menu.
QPoint InDerMenueleiste(mdiNUV& haupt) {
    QMenuBar* leiste = haupt.menuBar();
    const QPoint frei = test::stapel::FreierPunkt(
        leiste, [leiste](QPoint p) { return leiste->actionAt(leiste->mapFromGlobal(p)) == nullptr; });
    return frei.isNull() ? test::stapel::FreierPunkt(leiste) : frei;
}

// A point of the work area no window covers, off the windows in it where it has room.
QPoint InDerArbeitsflaeche(mdiNUV& haupt) {
    QWidget* flaeche = haupt.mdiArea->viewport();
    const QPoint frei = test::stapel::FreierPunkt(flaeche, [&haupt](QPoint p) {
        for (QMdiSubWindow* s : haupt.mdiArea->subWindowList())
            if (s->isVisible() && QRect(s->mapToGlobal(QPoint(0, 0)), s->size()).contains(p)) return false;
        return true;
    });
    return frei.isNull() ? test::stapel::FreierPunkt(flaeche) : frei;
}

// How long a dialog chosen may take to come up on the window system before it is taken as not coming (ms).
constexpr int kDialogKommt = 60000;

}  // namespace

class WerkzeugfensterTest : public QObject {
    Q_OBJECT
  private slots:
    void werkzeugfenster_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kante");
        if (!test::stapel::MitFenstermanager())
            QSKIP("needs a window manager: scripts/mit-fenstermanager.sh");
        std::set<QString> schon;
        size_t zeile = 0;
        for (Start start : test::GewaehlteStarts()) {
            const test::Karte& karte = test::KarteVon(start);
            for (size_t i = 0; i < karte.kanten.size(); ++i) {
                const test::Kante& k = karte.kanten[i];
                if (k.ziel.isEmpty() || k.modal || k.programmEnde || k.pfad.empty() ||
                    !schon.insert(k.ziel + QLatin1Char('|') + k.pfad.back().fenster).second)
                    continue;
                if (!test::ImTeil(zeile++)) continue;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: %2 => %3")
                        .arg(QString::fromLatin1(test::StartName(start)), test::PfadText(k.pfad), k.ziel)))
                    << static_cast<int>(start) << static_cast<int>(i);
            }
        }
    }

    void werkzeugfenster() {
        QFETCH(int, start);
        QFETCH(int, kante);
        const QString fehlt = test::stapel::FehltWas();
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
        const test::Karte& karte = test::KarteVon(static_cast<Start>(start));
        const test::Kante& k = karte.kanten[static_cast<size_t>(kante)];
        const std::vector<Dialogbefehl> dialoge = DialogeDesHauptfensters(karte);
        QStringList befunde;
        Geschaut geschaut;
        size_t naechsterDialog = 0;
        // A dialog's command may close the tool window before its dialog comes (it begins a mode of its
        // own): the dialogs after it are looked at in a program of their own.
        for (int programm = 0; programm <= static_cast<int>(dialoge.size()); ++programm) {
            const size_t vorher = naechsterDialog;
            QString warum;
            if (!Gehe(static_cast<Start>(start), k, dialoge, naechsterDialog, befunde, geschaut, warum)) {
                if (warum.startsWith(QLatin1String("skip: "))) QSKIP(qPrintable(warum.mid(6)));
                QFAIL(qPrintable(warum));
            }
            if (naechsterDialog >= dialoge.size() || naechsterDialog == vorher) break;
        }
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
        // A row that compared nothing has not passed: it says why it could not look.
        if (geschaut.werkzeug == 0)
            QSKIP("the tool window closed at the way's end: nothing of it to look at");
        if (!dialoge.empty() && geschaut.dialoge == 0 && !geschaut.ueberDialog)
            QSKIP(qPrintable(
                QStringLiteral("%1 lies in front of its own; no dialog of the main window could be "
                               "looked at beside it: %2")
                    .arg(k.ziel, geschaut.nicht.join(QStringLiteral("; ")))));
        if (!geschaut.nicht.isEmpty())
            qInfo("not looked at: %s", qPrintable(geschaut.nicht.join(QStringLiteral("; "))));
    }

  private:
    // Goes the way to the tool window in a program of its own and looks at it there: after the clicks on
    // the main window (in the first program only), then with each dialog from `naechster` on. False, with
    // the reason in `warum`, when there is nothing to look at; `naechster` is left at the first dialog not
    // looked at.
    static bool Gehe(Start start, const test::Kante& k, const std::vector<Dialogbefehl>& dialoge,
                     size_t& naechster, QStringList& befunde, Geschaut& geschaut, QString& warum) {
        test::Lauf l(start);
        if (!l.fehlt.isEmpty()) {
            warum = l.fehlt;
            return false;
        }
        mdiNUV& haupt = *l.h.main;
        bool erreicht = false;
        QPointer<QWidget> werkzeug;
        QString fehler;
        test::Gehe(
            l, k.pfad, k.ziel,
            [&](QWidget* hier) {
                if (!hier || erreicht) return;
                erreicht = true;
                if (!hier->isWindow() || hier->windowModality() != Qt::NonModal) {
                    warum = QStringLiteral("skip: no tool window");
                    return;
                }
                werkzeug = hier;
                // A window opened over a dialog is looked at while the dialog is up (it closes at the way's
                // end): the main window, which the dialog blocks, is not clicked.
                if (QApplication::activeModalWidget()) {
                    geschaut.ueberDialog = true;
                    naechster = dialoge.size();
                    Sieh(haupt, hier, Offen(haupt, k.pfad.back().fenster), false, befunde, geschaut, warum);
                }
            },
            fehler);
        test::Aufraeumen();
        test::PopupsSchliessen();
        if (!erreicht) {
            warum = QStringLiteral("skip: the way cannot be gone now: ") + fehler;
            return false;
        }
        if (!warum.isEmpty() || geschaut.ueberDialog) return warum.isEmpty();
        // Closed as the way ended (a window deleted on closing, or closed with the dialog it was opened
        // over): nothing is left to look at.
        if (!werkzeug || !werkzeug->isVisible()) {
            if (naechster < dialoge.size())
                geschaut.nicht << QStringLiteral("the tool window closed at the way's end, before %1")
                                      .arg(dialoge[naechster].befehl);
            return true;
        }
        // The work of the way's commands is done: the user works on with the tool window up.
        if (naechster == 0)
            Sieh(haupt, werkzeug, Offen(haupt, k.pfad.back().fenster), true, befunde, geschaut, warum);
        if (warum.isEmpty() && naechster < dialoge.size() && werkzeug && werkzeug->isVisible())
            Dialoge(l, werkzeug, dialoge, naechster, befunde, geschaut);
        return warum.isEmpty();
    }

    // Where the tool window lies as it has come up, and (`klicken`) after a click on the main window's menu
    // bar and on its work area: in front of the window it was opened from and of the main window.
    static void Sieh(mdiNUV& haupt, QWidget* werkzeug, QPointer<QWidget> oeffner, bool klicken,
                     QStringList& befunde, Geschaut& geschaut, QString& warum) {
        const QString name = test::FensterName(werkzeug);
        // On the screen once the window manager has framed it, as the user sees it.
        if (!test::WarteAuf([werkzeug] { return test::stapel::Gerahmt(werkzeug); })) {
            warum = name + QStringLiteral(" does not come on the screen");
            return;
        }
        auto sieh = [&](const QString& wann) {
            ++geschaut.werkzeug;
            const QString w = NichtVorDenSeinen(haupt, werkzeug, oeffner);
            if (!w.isEmpty()) befunde << QStringLiteral("%1 %2: %3").arg(name, wann, w);
        };
        sieh(QStringLiteral("as it comes up"));
        if (!klicken) return;
        for (const QString& was : {QStringLiteral("the menu bar"), QStringLiteral("the work area")}) {
            // A point found free while the tool window still settles (its layout, the program keeping it
            // in place) may lie under it by the time of the click, which then goes to the tool window:
            // each point is found where the windows have come to rest, just before its click.
            test::WarteBisRuhig(werkzeug);
            const QPoint punkt =
                was == QLatin1String("the menu bar") ? InDerMenueleiste(haupt) : InDerArbeitsflaeche(haupt);
            if (punkt.isNull()) {
                befunde
                    << QStringLiteral("%1: every point of the main window's %2 is covered").arg(name, was);
                continue;
            }
            warum = test::stapel::Klick(&haupt, punkt);
            test::PopupsSchliessen();
            if (!warum.isEmpty()) return;
            sieh(QStringLiteral("after a click on ") + was);
        }
    }

    // Opens the dialogs from `naechster` on from the main window's menus and toolbar, each chosen with the
    // mouse through the X server and shown as the program shows it, and looks where it lies: in front of
    // the tool window, and still so after a click on the tool window; then leaves it. Stops at a command
    // that closed the tool window.
    static void Dialoge(test::Lauf& l, QWidget* werkzeug, const std::vector<Dialogbefehl>& dialoge,
                        size_t& naechster, QStringList& befunde, Geschaut& geschaut) {
        mdiNUV& haupt = *l.h.main;
        QPointer<QWidget> w(werkzeug);
        const QString name = test::FensterName(werkzeug);
        // The program's own boxes and file dialogs, up until they are left.
        QtMessages boxen(&haupt);
        QtFileDialogs dateien(&haupt, &l.h.s());
        Messages* warBoxen = l.h.s().ui.msg;
        FileDialogs* warDateien = l.h.s().ui.files;
        l.h.s().ui.msg = &boxen;
        l.h.s().ui.files = &dateien;
        for (; naechster < dialoge.size() && w && w->isVisible(); ++naechster) {
            const Dialogbefehl& d = dialoge[naechster];
            const std::optional<test::Befehl> b = test::FindeBefehl(haupt, &haupt, d.befehl);
            const QString was = QStringLiteral("%1 (%2)").arg(d.art, d.befehl);
            if (!b) {
                geschaut.nicht << was + QStringLiteral(": not offered while ") + name +
                                      QStringLiteral(" is up");
                continue;
            }
            int gesehen = 0;
            // Each dialog the command brings, in its own loop: looked at, then left as a user leaves it.
            QTimer wache;
            wache.setInterval(10);
            QPointer<QWidget> zuletzt;
            QObject::connect(&wache, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog == zuletzt || !test::WarteBisGezeigt(dialog)) return;
                wache.stop();
                zuletzt = dialog;
                ++gesehen;
                if (w && w->isVisible()) SiehDialog(dialog, w, was, name, befunde, geschaut);
                (void)test::VerlasseIrgendwie(dialog);
                wache.start();
            });
            wache.start();
            const QString gewaehlt = test::stapel::Waehle(haupt, *b);
            // The command has returned once it has shown its dialogs and they were left. A busy machine
            // may take its time to show one (the click goes through the X server, the dialog reads its
            // folder): the bound is for one that never comes.
            if (gewaehlt.isEmpty())
                (void)test::WarteAuf([&] { return gesehen > 0 && !QApplication::activeModalWidget(); },
                                     kDialogKommt);
            wache.stop();
            test::PopupsSchliessen();
            test::Aufraeumen();
            if (!gewaehlt.isEmpty())
                geschaut.nicht << was + QStringLiteral(": out of reach, ") + gewaehlt;
            else if (gesehen == 0 && w && w->isVisible())
                befunde << QStringLiteral("%1: %2 did not come up").arg(name, was);
        }
        l.h.s().ui.msg = warBoxen;
        l.h.s().ui.files = warDateien;
    }

    // Where the dialog lies against the tool window: in front of it, also after a click on it.
    static void SiehDialog(QWidget* dialog, QWidget* werkzeug, const QString& was, const QString& name,
                           QStringList& befunde, Geschaut& geschaut) {
        if (!test::WarteAuf([dialog] { return test::stapel::Gerahmt(dialog); })) {
            befunde << QStringLiteral("%1: %2 does not come on the screen").arg(name, was);
            return;
        }
        ++geschaut.dialoge;
        QString warum = test::stapel::NichtVor(dialog, werkzeug);
        if (!warum.isEmpty()) {
            befunde << QStringLiteral("%1 comes up: %2").arg(was, warum);
            return;
        }
        const QPoint punkt = test::stapel::FreierPunkt(werkzeug);
        if (punkt.isNull()) return;  // the dialog covers it: there is nothing of it to click
        warum = test::stapel::Klick(werkzeug, punkt);
        if (warum.isEmpty()) warum = test::stapel::NichtVor(dialog, werkzeug);
        if (!warum.isEmpty()) befunde << QStringLiteral("%1, after a click on %2: %3").arg(was, name, warum);
    }
};

// On the screen of the window system it is started on.
static int WerkzeugfensterLauf(int argc, char** argv) {
    Anwendung app(argc, argv);
    WerkzeugfensterTest t;
    return QTest::qExec(&t, argc, argv);
}
MIXTHERM_UITEST_LAUF(WerkzeugfensterLauf)

#include "Werkzeugfenster_uitest.moc"
