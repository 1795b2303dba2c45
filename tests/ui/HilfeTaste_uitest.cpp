// F1 in a window opens that window's help page, whichever of its controls has the focus: the key is
// pressed where the window system delivers it, at the focus widget after a click into a box.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/ExpPaar.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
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
    const auto seiten = h.main->findChildren<QTextBrowser*>(QStringLiteral("HelpWindow"));
    return seiten.size() == 1 ? seiten[0] : nullptr;
}

// Opens the window as a user does and returns it: the diagram window from the diagram menu, its design
// window from its menu "Design ...", its calculator by "SingleCalc", any other window by name.
QWidget* OeffneFenster(test::HauptFenster& h, const QString& form) {
    if (form == QLatin1String("mdiNUV")) return h.main.get();
    if (!form.startsWith(QLatin1String("frmGraph"))) {
        h.main->ShowForm(form.toStdString());
        return h.main->Form(form);
    }
    test::DiagrammAusDemMenue(h, "graf_1");
    frmGraph2D* f = test::DiagrammVon(h);
    if (!f) return nullptr;
    if (form == QLatin1String("frmGraph2D_Gestaltung")) {
        test::Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
        return f->Gestaltung()->isVisible() ? f->Gestaltung() : nullptr;
    }
    if (form == QLatin1String("frmGraphCalc")) {
        test::Druecke(f->findChild<QPushButton*>(QStringLiteral("cmdGraphCalc")));
        return h.main->Form(form);
    }
    return f;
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
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("seite");
        QTest::newRow("selection") << "frmStoffwahl"
                                   << "40000.html";
        QTest::newRow("models") << "frmVModell"
                                << "66554.html";
        QTest::newRow("GE parameters") << "frmGEInput"
                                       << "11301.html";
        QTest::newRow("database editor") << "frmBankEdit"
                                         << "18870.html";
        QTest::newRow("batch distillation") << "frmBatchDist"
                                            << "40082.html";
        QTest::newRow("McCabe-Thiele") << "frmThieleMcCabe"
                                       << "20242.html";
        QTest::newRow("calculation input") << "frmCalcInput"
                                           << "11122.html";
        QTest::newRow("diagram parameters") << "frmTpxInput"
                                            << "40500.html";
        QTest::newRow("X-Y editor") << "frmXYEdit"
                                    << "10301.html";
        QTest::newRow("T-p-x editor") << "frmTpxEdit"
                                      << "12100.html";
        QTest::newRow("options") << "frmOptions"
                                 << "2010.html";
        QTest::newRow("main window") << "mdiNUV"
                                     << "index.html";
        QTest::newRow("diagram") << "frmGraph2D"
                                 << "40600.html";
        QTest::newRow("diagram design") << "frmGraph2D_Gestaltung"
                                        << "40610.html";
        QTest::newRow("single-point calculator") << "frmGraphCalc"
                                                 << "40600.html";
        QTest::newRow("fitting") << "frmFitting"
                                 << "20490.html";
        QTest::newRow("UNIFAC groups") << "frmUnifInkr"
                                       << "32920.html";
        QTest::newRow("text window") << "frmTextEdit"
                                     << "index.html";
    }

    void f1InAWindowOpensItsPage() {
        QFETCH(QString, form);
        QFETCH(QString, seite);
        test::HauptFenster h;
        QTemporaryDir dir;
        if (form.startsWith(QLatin1String("frmGraph")))
            test::WasserEthanolBinaer(h.s(), 50);
        else
            QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        h.s().model.iGEModell = 2;  // NRTL: the GE-parameter window has a model to show
        QWidget* f = OeffneFenster(h, form);
        QVERIFY(f);
        if (f == h.main.get()) {
            // The main window by itself: the key goes to whatever has the focus in it.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f, 10000));
            QVERIFY(test::TasteImFenster(Qt::Key_F1));
        } else {
            QWidget* box = ErsteBox(f);
            QVERIFY2(box, "no box to click into");
            QVERIFY(test::Fokus(box));
            QVERIFY2(test::TasteImFokus(Qt::Key_F1), qPrintable(box->objectName()));
        }
        QTextBrowser* hilfe = Hilfefenster(h);
        QVERIFY2(hilfe, QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                    : "no focus");
        QCOMPARE(hilfe->source().fileName(), seite);
        QVERIFY(h.msg.boxes.empty());
        h.main->Help().CloseAll();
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

MIXTHERM_UITEST_MAIN(HelpKeyTest)
#include "HilfeTaste_uitest.moc"
