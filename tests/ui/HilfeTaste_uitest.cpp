// F1 in a window opens that window's help page, whichever of its controls has the focus: the key is
// pressed where the window system delivers it, at the focus widget after a click into a box.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "support/BeispielBank.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmTpxInput.h"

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
                                 << "2001.html";
    }

    void f1InAWindowOpensItsPage() {
        QFETCH(QString, form);
        QFETCH(QString, seite);
        test::HauptFenster h;
        QTemporaryDir dir;
        QVERIFY(test::BeispielBankMitMischung(h.s(), dir.path().toStdString()));
        h.s().model.iGEModell = 2;  // NRTL: the GE-parameter window has a model to show
        h.main->ShowForm(form.toStdString());
        QWidget* f = h.main->Form(form);
        QVERIFY(f);
        QWidget* box = ErsteBox(f);
        QVERIFY2(box, "no box to click into");
        QVERIFY(test::Fokus(box));
        QVERIFY2(test::TasteImFokus(Qt::Key_F1), qPrintable(box->objectName()));
        const auto seiten = h.main->findChildren<QTextBrowser*>(QStringLiteral("HelpWindow"));
        QVERIFY2(seiten.size() == 1, qPrintable(QApplication::focusWidget()->objectName()));
        QCOMPARE(seiten[0]->source().fileName(), seite);
        QVERIFY(h.msg.boxes.empty());
        h.main->Help().CloseAll();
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
            if (!QTest::qWaitForWindowActive(&d) || !test::TasteImFokus(Qt::Key_Escape))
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
