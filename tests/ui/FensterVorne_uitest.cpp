// What a window opens comes up where the user can use it: in front of the window it was opened from
// (also of one kept above the others), wholly on the screen, and it stays until the user closes it. F1
// answers with the page of the window worked in, also right after it opened. Stacking is checked as the
// window system sees it (support/Stapelfolge.h): a tool window or a dialog is kept in front of the window
// it belongs to (its transient parent), a dialog that belongs to no window in front of every window of the
// program, each within its layer; a window kept above the others is in front of every window that is not.
//
// Run as it is, the program runs itself once for each screen: 1024 x 768, 1280 x 800, and 1280 x 800
// at a display scale of 150 %.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "platform/Anwendung.h"
#include "platform/QtServices.h"
#include "support/ActivityMix.h"
#include "support/BatchMischung.h"
#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Hilfeseiten.h"
#include "support/KleinerSchirm.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/Stapelfolge.h"
#include "support/UiFenster.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraph2D_Gestaltung.h"
#include "ui/projects/QtFileDialogs.h"

using namespace mixtherm;
using test::Ctl;

namespace {

QString Name(const QWidget* w) {
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : QStringLiteral("nothing");
}

// Why the window system would not show `spaeter`, shown after `oben`, in front of it, or an empty text:
// a window kept above the others is in front of every window that is not, and a window is kept in front
// of the windows it belongs to.
QString NichtVorDem(const QWidget* spaeter, const QWidget* oben) {
    const QWindow* s = spaeter->window()->windowHandle();
    const QWindow* o = oben->window()->windowHandle();
    if (!s || !o) return QStringLiteral("no window");
    if (o->flags().testFlag(Qt::WindowStaysOnTopHint) && !s->flags().testFlag(Qt::WindowStaysOnTopHint))
        return Name(spaeter) + QStringLiteral(" is not kept above like ") + Name(oben);
    for (const QWindow* w = o->transientParent(); w; w = w->transientParent())
        if (w == s)
            return Name(oben) + QStringLiteral(" belongs to ") + Name(spaeter) +
                   QStringLiteral(", in front of it");
    return {};
}

QRect Schirm() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window with its frame where the window system last told of it: the widget keeps the frame it was
// told of before the window manager framed the window.
QRect MitRahmen(const QWidget* w) {
    const QWindow* f = w->windowHandle();
    return f ? f->frameGeometry() : w->frameGeometry();
}

// Why the window is not wholly on the screen with its title bar, or an empty text.
QString NichtAufDemSchirm(const QWidget* w) {
    const QRect r = MitRahmen(w);
    if (Schirm().contains(r) && w->geometry().top() >= Schirm().top()) return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(Name(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(Schirm().width())
        .arg(Schirm().height());
}

// Under a window manager a window is framed some time after it is shown (on the offscreen platform no
// window has a frame).
bool Gerahmt(const QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
    const QWindow* f = w->windowHandle();
    return f && f->isExposed() && !f->frameMargins().isNull();
}

QString NichtGerahmtAufDemSchirm(const QWidget* w) {
    return Gerahmt(w) ? NichtAufDemSchirm(w) : Name(w) + QStringLiteral(" not framed");
}

// The window lies on the screen once the window manager has framed it: while it frames the window, the
// places reported are passing ones.
#define AUF_DEM_SCHIRM(w)                                            \
    QTRY_VERIFY2_WITH_TIMEOUT(NichtGerahmtAufDemSchirm(w).isEmpty(), \
                              qPrintable(NichtGerahmtAufDemSchirm(w)), 10000)

// Runs `tun` once a modal window of type W is up (looking every 10 ms, for at most 5 s).
template <typename W>
void Sobald(QObject* halter, std::function<void(W*)> tun) {
    auto* t = new QTimer(halter);
    t->setInterval(10);
    auto runden = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, t, [t, tun, runden] {
        auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
        if (++*runden > 500) t->deleteLater();
        if (!d || !d->isVisible()) return;
        t->stop();
        t->deleteLater();
        tun(d);
    });
    t->start();
}

using test::EineHilfeseite;
using test::F1Im;
using test::Hilfeseiten;

}  // namespace

class FensterVorneTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        for (QTextBrowser* s : Hilfeseiten()) s->close();
        test::Aufraeumen();
    }

    // The design dialog and the batch window are kept above the others; what they open comes up in front
    // of them and on the screen.
    void whatAWindowKeptAboveOpensComesUpInFrontOfIt_data() {
        QTest::addColumn<QString>("was");
        QTest::newRow("help of the design dialog") << "design F1";
        QTest::newRow("file dialog of the design dialog") << "design XY";
        QTest::newRow("colour dialog of the design dialog") << "design colour";
        QTest::newRow("font dialog of the design dialog") << "design font";
        QTest::newRow("print dialog of the design dialog") << "design print";
        QTest::newRow("help of the batch window") << "batch F1";
        QTest::newRow("log of the batch window") << "batch log";
    }
    void whatAWindowKeptAboveOpensComesUpInFrontOfIt() {
        QFETCH(QString, was);
        test::HauptFenster h;
        QtFileDialogs dialoge(h.main.get(), &h.s());
        QWidget* oeffner = nullptr;
        if (was.startsWith(QLatin1String("design"))) {
            test::WasserEthanolBinaer(h.s(), 50);
            test::TxyBeiNormaldruck(h.s());
            test::DiagrammAusDemMenue(h, "graf_4", "cmdOKAndDraw");
            frmGraph2D* f = test::DiagrammVon(h);
            QVERIFY(f);
            // Each page as its menu opens it: a curve, the header text, the image to the printer.
            if (was.endsWith(QLatin1String("print")))
                test::Menue(f, QStringLiteral("mnuBildsenden"), {QStringLiteral("mnuBild_3")});
            else
                f->OeffneGestaltung(was.endsWith(QLatin1String("font")) ? 4 : 2,
                                    was.endsWith(QLatin1String("font")) ? 1 : 0);
            oeffner = f->Gestaltung();
        } else {
            test::BatchMischung(h.s());
            QTemporaryDir dir;
            QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                                dir.filePath(QStringLiteral("DOZEZADO.EXE"))));
            h.s().app.sAppPfad = dir.path().toStdString();
            // The still pot's filling, as its boxes show it when the batch window opens.
            if (was.endsWith(QLatin1String("log")))
                h.s().res.aN0[1] = 0.2f, h.s().res.aN0[2] = 0.3f, h.s().res.aN0[3] = 0.5f;
            oeffner = test::BatchAusDemMenue(h);
            QVERIFY(oeffner);
            if (was.endsWith(QLatin1String("log"))) {
                test::Druecke(Ctl<QPushButton>(oeffner, QStringLiteral("cmdCalc")));
                QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
                auto* log = Ctl<QPushButton>(oeffner, QStringLiteral("cmdProtokoll"));
                QTRY_VERIFY(log->isEnabled() && test::Unerreichbar(log).isEmpty());
                test::Druecke(log);
                QWidget* fenster = h.main->Form(QStringLiteral("frmDistProtokoll"));
                QVERIFY(fenster && fenster->isVisible());
                QVERIFY(QTest::qWaitForWindowExposed(fenster, 10000));
                const QString warum = test::stapel::NichtImSystemVor(fenster, oeffner);
                QVERIFY2(warum.isEmpty(), qPrintable(warum));
                AUF_DEM_SCHIRM(fenster);
                return;
            }
        }
        QVERIFY(oeffner && oeffner->isVisible());
        QVERIFY(oeffner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        oeffner->activateWindow();
        if (was.endsWith(QLatin1String("F1"))) {
            QVERIFY(F1Im(oeffner));
            QTextBrowser* seite = EineHilfeseite();
            QVERIFY(seite);
            const QString warum = test::stapel::NichtImSystemVor(seite, oeffner);
            QVERIFY2(warum.isEmpty(), qPrintable(warum));
            AUF_DEM_SCHIRM(seite);
            return;
        }
        h.s().ui.files = &dialoge;
        QString warum = QStringLiteral("no dialog");
        Sobald<QDialog>(h.main.get(), [&warum, oeffner](QDialog* d) {
            warum = test::stapel::NichtImSystemVor(d, oeffner);
            if (warum.isEmpty()) warum = NichtAufDemSchirm(d);
            d->reject();
        });
        const char* knopf = was.endsWith(QLatin1String("XY"))       ? "cmdSaveCurveAsXY"
                            : was.endsWith(QLatin1String("colour")) ? "cmdKurvenFarbe_1"
                            : was.endsWith(QLatin1String("font"))   ? "cmdFont"
                                                                    : "cmdPrint";
        test::Druecke(oeffner->findChild<QPushButton*>(QString::fromLatin1(knopf)));
        h.s().ui.files = &h.files;
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
    }

    // A dialog opened while a window kept above the others is up comes up in front of that window as
    // well: Options from the main menu beside the batch window or the single-point calculator, the
    // printer dialog of the T-p-x editor beside the calculator.
    void aDialogComesUpInFrontOfAWindowKeptAbove_data() {
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Options beside the batch window") << "batch"
                                                         << "options";
        QTest::newRow("Options beside the calculator") << "calculator"
                                                       << "options";
        QTest::newRow("printer of the T-p-x editor beside the calculator") << "calculator"
                                                                           << "print";
    }
    void aDialogComesUpInFrontOfAWindowKeptAbove() {
        QFETCH(QString, oben);
        QFETCH(QString, dialog);
        test::HauptFenster h;
        QTemporaryDir dir;
        QWidget* fenster = nullptr;
        if (oben == QLatin1String("batch")) {
            test::BatchMischung(h.s());
            QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                                dir.filePath(QStringLiteral("DOZEZADO.EXE"))));
            h.s().app.sAppPfad = dir.path().toStdString();
            fenster = test::BatchAusDemMenue(h);
        } else {
            test::WasserEthanolBinaer(h.s(), 50);
            test::TxyBeiNormaldruck(h.s());
            test::DiagrammAusDemMenue(h, "graf_4");
            frmGraph2D* f = test::DiagrammVon(h);
            QVERIFY(f);
            test::Druecke(f->findChild<QPushButton*>(QStringLiteral("cmdGraphCalc")));
            fenster = h.main->Form(QStringLiteral("frmGraphCalc"));
        }
        QVERIFY(fenster && fenster->isVisible());
        QVERIFY(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(QTest::qWaitForWindowExposed(fenster, 10000));
        if (dialog == QLatin1String("options")) {
            QVERIFY(test::HauptMenue(h, "mnuOptions"));
            QWidget* o = h.main->Form(QStringLiteral("frmOptions"));
            QVERIFY(o && o->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(o, 10000));
            QVERIFY2(NichtVorDem(o, fenster).isEmpty(), qPrintable(NichtVorDem(o, fenster)));
            AUF_DEM_SCHIRM(o);
            return;
        }
        // The editor with two rows, from the Data menu.
        h.s().exp.aExpPunkte.assign(3, ExpPunktRec{});
        h.s().exp.aExpPunkte[1] = {kFalse, 350, 100, 0.1, 0.2};
        h.s().exp.aExpPunkte[2] = {kFalse, 360, 110, 0.3, 0.4};
        h.s().exp.nExpPunkte = 2;
        QVERIFY(test::HauptMenue(h, "mnuExpEdit"));
        QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
        QVERIFY(editor && editor->isVisible());
        QString warum = QStringLiteral("no printer dialog");
        Sobald<QDialog>(h.main.get(), [&warum, editor, fenster](QDialog* d) {
            warum = test::stapel::NichtImSystemVor(d, editor);
            if (warum.isEmpty()) warum = NichtVorDem(d, fenster);
            if (warum.isEmpty()) warum = NichtAufDemSchirm(d);
            d->reject();
        });
        auto* drucken = editor->findChild<QPushButton*>(QStringLiteral("cmdPrintTpx"));
        QVERIFY2(test::InSicht(drucken), qPrintable(test::Unerreichbar(drucken)));
        test::Druecke(drucken);
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
    }

    // A page opened from a file dialog or a message box stays when the dialog closes; F1 in a page opens
    // nothing more; Esc closes it.
    void aHelpPageStaysUntilTheUserClosesIt_data() {
        QTest::addColumn<QString>("von");
        QTest::newRow("file dialog") << "file dialog";
        QTest::newRow("message box") << "message box";
    }
    void aHelpPageStaysUntilTheUserClosesIt() {
        QFETCH(QString, von);
        test::HauptFenster h;
        QtFileDialogs dialoge(h.main.get(), &h.s());
        QtMessages boxen(h.main.get());
        QString warum = QStringLiteral("no dialog");
        auto f1 = [&warum](QWidget* d) {
            warum = F1Im(d) && EineHilfeseite() ? QString() : QStringLiteral("no page from F1");
            if (QTextBrowser* s = EineHilfeseite(); s && warum.isEmpty()) {
                warum = NichtAufDemSchirm(s);
                if (warum.isEmpty()) warum = test::stapel::NichtImSystemVor(s, d);
            }
            if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        };
        if (von == QLatin1String("file dialog")) {
            h.s().ui.files = &dialoge;
            Sobald<QFileDialog>(h.main.get(), f1);
            test::MenuesWieNachDemLaden(h.s());
            QVERIFY(test::HauptMenue(h, "mnuSaveProject"));
            h.s().ui.files = &h.files;
        } else {
            h.s().ui.msg = &boxen;
            Sobald<QMessageBox>(h.main.get(), f1);
            QVERIFY(test::HauptMenue(h, "mnuInfo"));
            h.s().ui.msg = &h.msg;
        }
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
        QTextBrowser* seite = EineHilfeseite();
        QVERIFY2(seite, "the page went with the dialog");
        QVERIFY(QTest::qWaitForWindowExposed(seite, 10000));
        QVERIFY(test::Aktiviere(seite));
        QVERIFY(test::TasteImFenster(Qt::Key_F1));
        QVERIFY(test::TasteImFenster(Qt::Key_F1));
        QCOMPARE(Hilfeseiten().size(), 1);
        QVERIFY(test::TasteImFenster(Qt::Key_Escape));
        QTRY_COMPARE(Hilfeseiten().size(), 0);
    }

    // F1 opens the page of the window worked in wherever the focus is: the fitting window just opened
    // or after a click on its empty area, the comment box of a project save.
    void f1GivesThePageOfTheWindowWorkedIn() {
        test::HauptFenster h;
        QTemporaryDir dir;
        QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        h.main->ShowForm("frmFitting");
        QWidget* f = h.main->Form(QStringLiteral("frmFitting"));
        QVERIFY(f);
        h.main->activateWindow();
        QVERIFY(F1Im(f));
        QTextBrowser* seite = EineHilfeseite();
        QVERIFY(seite);
        QCOMPARE(seite->source().fileName(), QStringLiteral("20490.html"));
        seite->close();
        QTRY_VERIFY(Hilfeseiten().isEmpty());
        // A click where no control is: on a spot that takes no focus and does nothing.
        QWidget* leer = nullptr;
        QPoint wo;
        for (int y = 5; y < f->height() && !leer; y += 7)
            for (int x = 5; x < f->width() && !leer; x += 7) {
                QWidget* w = f->childAt(x, y);
                if (w && w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) &&
                    !qobject_cast<QAbstractScrollArea*>(w->parentWidget()) && w->isEnabled()) {
                    leer = w;
                    wo = w->mapFrom(f, QPoint(x, y));
                }
            }
        QVERIFY(leer);
        h.main->activateWindow();  // the click brings the program's window back to the front
        QTest::mouseClick(leer, Qt::LeftButton, {}, wo);
        QVERIFY(F1Im(f));
        seite = EineHilfeseite();
        QVERIFY(seite);
        QCOMPARE(seite->source().fileName(), QStringLiteral("20490.html"));
        seite->close();
        QTRY_VERIFY(Hilfeseiten().isEmpty());

        // The comment box asked after the file dialog of a project save.
        QtMessages boxen(h.main.get());
        boxen.SetHelp([&h](int topic) { h.main->ShowHelp(topic); });
        h.s().ui.msg = &boxen;
        h.files.answers.push_back(dir.filePath(QStringLiteral("P.NU7")).toStdString());
        QString gesehen = QStringLiteral("no comment box");
        Sobald<QInputDialog>(h.main.get(), [&gesehen](QInputDialog* d) {
            gesehen = F1Im(d) && EineHilfeseite() ? EineHilfeseite()->source().fileName()
                                                  : QStringLiteral("no page");
            d->reject();
        });
        test::MenuesWieNachDemLaden(h.s());
        QVERIFY(test::HauptMenue(h, "mnuSaveProject"));
        h.s().ui.msg = &h.msg;
        QCOMPARE(gesehen, QStringLiteral("9876.html"));
    }

    void aMessageBoxShowsItsTitleWhole_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("an error with a short text") << 0 << "empty list";
        QTest::newRow("the X-Y editor's printing without a printer") << 0 << "No printer is available.";
        QTest::newRow("a question") << 1 << "Delete?";
        QTest::newRow("a procedure's fault") << 2 << "Overflow";
    }

    // The program's own message box lies wholly on the screen with its buttons in view, at least as wide
    // as its title needs beside the frame's icon, its three buttons and the room around them, each a
    // square of the title bar's height.
    void aMessageBoxShowsItsTitleWhole() {
        QFETCH(int, art);
        QFETCH(QString, text);
        test::HauptFenster h;
        QtMessages boxen(h.main.get());
        QString warum = QStringLiteral("no box came up");
        Sobald<QMessageBox>(h.main.get(), [&warum](QMessageBox* d) {
            QPointer<QMessageBox> box(d);
            (void)QTest::qWaitFor([&box] { return !box || NichtGerahmtAufDemSchirm(box).isEmpty(); }, 10000);
            if (!box) return;
            warum = NichtGerahmtAufDemSchirm(box);
            QFont fett = box->font();
            fett.setBold(true);
            const QFontMetrics fm(fett);
            const int leiste = std::max(fm.height(), box->windowHandle()->frameMargins().top());
            const int titel = fm.horizontalAdvance(box->windowTitle()) + 5 * leiste;
            qInfo("\"%s\": %d wide on the screen, its title needs %d", qPrintable(box->windowTitle()),
                  MitRahmen(box).width(), titel);
            if (warum.isEmpty() && MitRahmen(box).width() < titel)
                warum = QStringLiteral("\"%1\" is %2 wide, its title needs %3")
                            .arg(box->windowTitle())
                            .arg(MitRahmen(box).width())
                            .arg(titel);
            for (QAbstractButton* k : box->buttons())
                if (warum.isEmpty() && !test::InSicht(k)) warum = test::Unerreichbar(k);
            QAbstractButton* k = box->buttons().value(0);
            if (!k || !test::Klick(k)) box->close();
        });
        const std::string t = FromQ(text);
        if (art == 0) boxen.Error(t);
        if (art == 1) (void)boxen.AskWarning(t);
        if (art == 2) boxen.SubError("SchreibeExperimentelleDaten", t);
        QVERIFY2(warum.isEmpty(), qPrintable(warum));
    }

    // Options and the pages it and a file dialog open lie wholly on the screen.
    void optionsAndItsHelpLieOnTheScreen() {
        test::HauptFenster h;
        QTemporaryDir dir;
        QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        test::MenuesWieNachDemLaden(h.s());
        // Opened again and again, it comes back whole: a size taken while the window manager framed it
        // once made it larger than the screen at the next opening.
        QPointer<QWidget> o;
        for (int mal = 0; mal < 3; ++mal) {
            if (o) {
                QVERIFY(test::Aktiviere(o));
                QVERIFY(test::TasteImFenster(Qt::Key_Escape));
                QTRY_VERIFY2_WITH_TIMEOUT(
                    !o || !o->isVisible(),
                    qPrintable(
                        QStringLiteral("Esc left Options open at opening %1: active %2, focus %3, popup %4")
                            .arg(mal)
                            .arg(Name(QApplication::activeWindow()))
                            .arg(Name(QApplication::focusWidget()))
                            .arg(Name(QApplication::activePopupWidget()))),
                    10000);
            }
            QVERIFY(test::HauptMenue(h, "mnuOptions"));
            o = h.main->Form(QStringLiteral("frmOptions"));
            QVERIFY(o && o->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(o, 10000));
            AUF_DEM_SCHIRM(o);
            for (const char* knopf : {"cmdOK", "cmdClose"}) {
                auto* b = o->findChild<QPushButton*>(QString::fromLatin1(knopf));
                QVERIFY(b && b->isVisible());
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                QTRY_VERIFY2_WITH_TIMEOUT(Schirm().contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())),
                                          qPrintable(QStringLiteral("%1 at %2,%3 off the screen, opening %4")
                                                         .arg(QString::fromLatin1(knopf))
                                                         .arg(r.x())
                                                         .arg(r.y())
                                                         .arg(mal + 1)),
                                          10000);
            }
        }
        QVERIFY(F1Im(o));
        QTextBrowser* seite = EineHilfeseite();
        QVERIFY(seite);
        AUF_DEM_SCHIRM(seite);
        QVERIFY2(test::stapel::NichtImSystemVor(seite, o).isEmpty(),
                 qPrintable(test::stapel::NichtImSystemVor(seite, o)));
    }

    // "Draw diagram" leaves the still pot's boxes in view: the batch window kept above does not cover
    // its sum row.
    void theBatchDiagramLeavesTheStillPotInView() {
        test::HauptFenster h;
        test::BatchMischung(h.s());
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(MIXTHERM_BATCH_STANDIN),
                            dir.filePath(QStringLiteral("DOZEZADO.EXE"))));
        h.s().app.sAppPfad = dir.path().toStdString();
        // The still pot's filling, as its boxes show it when the batch window opens.
        h.s().res.aN0[1] = 0.2f, h.s().res.aN0[2] = 0.3f, h.s().res.aN0[3] = 0.5f;
        QWidget* batch = test::BatchAusDemMenue(h);
        QVERIFY(batch && batch->isVisible());
        AUF_DEM_SCHIRM(batch);
        test::Druecke(Ctl<QPushButton>(batch, QStringLiteral("cmdCalc")));
        auto* zeichnen = Ctl<QPushButton>(batch, QStringLiteral("cmdBatchGraph"));
        // The run is a process of its own: on a loaded machine it may take a while.
        QTRY_VERIFY_WITH_TIMEOUT(zeichnen->isVisible(), 30000);
        // As a user, once the windows the run opened have settled.
        QTRY_VERIFY2_WITH_TIMEOUT(test::Unerreichbar(zeichnen).isEmpty(),
                                  qPrintable(test::Unerreichbar(zeichnen)), 30000);
        // The user has typed the filling into the still pot's box: the main window's focus is there.
        QWidget* blase = h.main->Form(QStringLiteral("frmCalcInput"));
        QVERIFY(blase && blase->isVisible());
        blase->window()->activateWindow();  // as the window manager does on the click into it
        QTRY_VERIFY_WITH_TIMEOUT(blase->isActiveWindow(), 10000);
        QVERIFY(test::TippeIn(Ctl<QLineEdit>(blase, QStringLiteral("txtCInput_1")), QStringLiteral("0.2")));
        QVERIFY(test::Aktiviere(batch));  // the user goes back to the batch window to draw
        test::Druecke(zeichnen);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QTRY_VERIFY_WITH_TIMEOUT(test::DiagrammVon(h), 10000);
        AUF_DEM_SCHIRM(batch);
        auto* summe = Ctl<QLineEdit>(blase, QStringLiteral("txtSumN0"));
        const QRect zeile(summe->mapToGlobal(QPoint(0, 0)), summe->size());
        QTRY_VERIFY2_WITH_TIMEOUT(!zeile.intersects(MitRahmen(batch)), qPrintable(NichtAufDemSchirm(batch)),
                                  10000);
        // The diagram comes up in front of the window it was drawn from: the batch window, kept above,
        // covers none of it.
        auto* diagramm = qobject_cast<QMdiSubWindow*>(test::DiagrammVon(h)->parentWidget());
        QVERIFY(diagramm);
        const QRect d(diagramm->mapToGlobal(QPoint(0, 0)), diagramm->size());
        auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            !d.intersects(MitRahmen(batch)),
            qPrintable(QStringLiteral("the diagram at ") + text(d) +
                       QStringLiteral(" lies behind the batch window at ") + text(MitRahmen(batch))),
            10000);
        // Once the main window is active again, the still pot holding its focus before does not come back
        // over the diagram.
        h.main->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(h.main->isActiveWindow(), 10000);
        QTRY_COMPARE(diagramm->mdiArea()->activeSubWindow(), diagramm);
        QTRY_COMPARE(diagramm->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), diagramm);
        // Nor a moment later: that it does not happen has no event to wait for.
        QTest::qWait(50);
        QCOMPARE(diagramm->mdiArea()->activeSubWindow(), diagramm);
        QCOMPARE(diagramm->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), diagramm);
    }

    // The single-point calculator opens where it was left, on the screen, however often it is opened.
    void theCalculatorOpensWhereItWasLeft() {
        test::HauptFenster h;
        test::WasserEthanolBinaer(h.s(), 50);
        test::TxyBeiNormaldruck(h.s());
        test::DiagrammAusDemMenue(h, "graf_4");
        frmGraph2D* f = test::DiagrammVon(h);
        QVERIFY(f);
        QPoint erste;
        for (int k = 0; k < 10; ++k) {
            test::Druecke(f->findChild<QPushButton*>(QStringLiteral("cmdGraphCalc")));
            QWidget* rechner = h.main->Form(QStringLiteral("frmGraphCalc"));
            QVERIFY(rechner && rechner->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(rechner, 10000));
            // A user looks at it before closing it: the window manager has framed it by then (on the
            // offscreen platform no window has a frame).
            QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::platformName() != QLatin1String("xcb") ||
                                         !rechner->windowHandle()->frameMargins().isNull(),
                                     10000);
            AUF_DEM_SCHIRM(rechner);
            // Where the window system has its frame: the widget may not know of the frame yet.
            QVERIFY(rechner->windowHandle());
            if (k == 0) erste = rechner->windowHandle()->framePosition();
            QCOMPARE(rechner->windowHandle()->framePosition(), erste);
            QVERIFY(test::Schliessfeld(rechner));
            test::Aufraeumen();
            QTRY_VERIFY(!h.main->Form(QStringLiteral("frmGraphCalc")) ||
                        !h.main->Form(QStringLiteral("frmGraphCalc"))->isVisible());
        }
    }

    // "Record results" puts the row on disk at once, before the file is closed.
    void aRecordedRowIsOnDiskAtOnce() {
        test::HauptFenster h;
        test::WasserEthanolBinaer(h.s(), 100);
        test::MenuesWieNachDemLaden(h.s());
        QVERIFY(test::HauptMenue(h, "calc_1"));
        QWidget* in = h.main->Form(QStringLiteral("frmCalcInput"));
        QVERIFY(in);
        for (const char* option : {"optVorgabe_0", "optTUnit_0"})
            QVERIFY(test::Klick(Ctl<QRadioButton>(in, QString::fromLatin1(option)), QPoint(8, 10)));
        for (auto [box, text] :
             {std::pair{"txtCInput_1", "0.3"}, {"txtCInput_2", "0.7"}, {"txtT", "350"}, {"txtetaV", "0"}})
            QVERIFY(test::TippeIn(Ctl<QLineEdit>(in, QString::fromLatin1(box)), QString::fromLatin1(text)));
        test::Druecke(Ctl<QPushButton>(in, QStringLiteral("cmdWeiter")));
        QWidget* out = h.main->Form(QStringLiteral("frmVCalcOut"));
        QVERIFY2(out, qPrintable(test::Meldungen(h)));
        QTRY_VERIFY(!Ctl<QLineEdit>(out, QStringLiteral("txtp_res"))->text().isEmpty());
        const QString datei = QDir(QString::fromStdString(h.s().app.sAppPfad))
                                  .filePath(QString::fromStdString(h.s().calc.sProtDatei));
        QVERIFY(!QFile::exists(datei));
        auto* aufnehmen = Ctl<QPushButton>(out, QStringLiteral("cmdProtokoll"));
        QVERIFY(test::InSicht(aufnehmen));
        test::Druecke(aufnehmen);
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QFile f(datei);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(datei));
        const QStringList zeilen =
            QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(!zeilen.isEmpty());
        QVERIFY2(zeilen.last().startsWith(QLatin1Char('1')), qPrintable(zeilen.last()));
    }
};

int main(int argc, char** argv) {
    // Without a screen named, the program runs itself on each of the three screens.
    const QByteArray schirm = qgetenv("MIXTHERM_SCHIRM");
    if (schirm.isEmpty() && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") &&
        (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")) {
        int fehler = 0;
        for (const char* s : {"1024x768x1", "1280x800x1", "1280x800x1.5"}) {
            QStringList args;
            for (int k = 1; k < argc; ++k) args << QString::fromLocal8Bit(argv[k]);
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("MIXTHERM_SCHIRM"), QString::fromLatin1(s));
            p.setProcessEnvironment(env);
            std::printf("screen %s\n", s);
            std::fflush(stdout);
            p.start(QString::fromLocal8Bit(argv[0]), args);
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                ++fehler;
        }
        return fehler;
    }
    QTemporaryDir dir;
    const QList<QByteArray> teile = (schirm.isEmpty() ? QByteArray("1280x800x1") : schirm).split('x');
    test::KleinerSchirm(dir, teile.value(0).toInt(), teile.value(1).toInt(), teile.value(2).toDouble());
    mixtherm::Anwendung app(argc, argv);
    FensterVorneTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "FensterVorne_uitest.moc"
