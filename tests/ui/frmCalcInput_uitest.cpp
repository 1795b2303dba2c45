// The calculation input and result windows driven through their named controls on the offscreen
// platform: a bubble point (flash with eta(V) = 0 at T) of ethanol/water with NRTL.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/frmCalcInput.h"
#include "calc/frmVCalcOut.h"
#include "shell/mdiNUV.h"
#include "support/RaoultMix.h"

using namespace mixtherm;

class CalcWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void bubblePointOfAnNrtlBinary() {
        QTemporaryDir dir;
        ProgramState s;
        mdiNUV w(s);
        w.MDIForm_Load(dir.path(), QString());
        w.resize(1400, 900);
        w.show();
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        s.mix.aStoff[1].Name = "Ethanol";
        s.mix.aStoff[2].Name = "Water";
        s.mix.aMolMasse[1] = test::kEthanol.M;
        s.mix.aMolMasse[2] = test::kWater.M;
        s.lage.bDampfdruckOK = kTrue;

        qobject_cast<QAction*>(w.Control(QStringLiteral("calc_1")))->trigger();
        auto* in = qobject_cast<frmCalcInput*>(w.Form(QStringLiteral("frmCalcInput")));
        QVERIFY(in);
        QCOMPARE(in->windowTitle(), QStringLiteral("Preparation: Flash calculation"));
        in->findChild<QRadioButton*>(QStringLiteral("optVorgabe_0"))->click();
        in->findChild<QRadioButton*>(QStringLiteral("optTUnit_0"))->click();
        auto type = [in](const char* name, const char* text) {
            auto* e = in->findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY(e && e->isVisible());
            e->selectAll();
            QTest::keyClicks(e, QLatin1String(text));
        };
        type("txtCInput_1", "0.3");
        type("txtCInput_2", "0.7");
        type("txtT", "350");
        type("txtetaV", "0");
        QCOMPARE(in->findChild<QLineEdit*>(QStringLiteral("txtSumN0"))->text(), QStringLiteral(" 1"));
        QVERIFY(!in->findChild<QLineEdit*>(QStringLiteral("txtp"))->isVisible());
        in->findChild<QPushButton*>(QStringLiteral("cmdWeiter"))->click();

        auto* out = qobject_cast<frmVCalcOut*>(w.Form(QStringLiteral("frmVCalcOut")));
        QVERIFY(out);
        QTRY_VERIFY(!out->findChild<QLineEdit*>(QStringLiteral("txtp_res"))->text().isEmpty());
        // tools/reference/calc_results.py: p = 85.3173 kPa, y1 = 0.59074 at x1 = 0.3, 350 K.
        auto num = [out](const char* name) {
            return out->findChild<QLineEdit*>(QLatin1String(name))->text().toDouble();
        };
        QVERIFY(qAbs(num("txtp_res") - 85.3173066) < 1e-3);
        QVERIFY(qAbs(num("txtNres_L_1") - 0.3) < 1e-6);
        QVERIFY(qAbs(num("txtNres_V_1") - 0.590741633) < 1e-5);
        QCOMPARE(out->findChild<QLineEdit*>(QStringLiteral("txtSumV"))->text(), QStringLiteral("1.000000"));
        QVERIFY(!out->findChild<QLineEdit*>(QStringLiteral("txtNres_V_3"))->isVisible());
        QCOMPARE(out->windowTitle(), QStringLiteral("Results \"Flash\" (Activity coefficient concept)"));
        out->findChild<QRadioButton*>(QStringLiteral("optResUnit_1"))->click();
        QCOMPARE(out->findChild<QLineEdit*>(QStringLiteral("txtNres_V_1"))->text(), QStringLiteral("0"));

        // Record a row and close the file: the log exists and its name moved on.
        const QString first = QString::fromStdString(s.calc.sProtDatei);
        out->findChild<QPushButton*>(QStringLiteral("cmdProtokoll"))->click();
        QVERIFY(out->findChild<QPushButton*>(QStringLiteral("cmdOpenNew"))->isEnabled());
        QTest::qWait(100);
        if (!qEnvironmentVariableIsEmpty("MIXTHERM_GRAB")) {
            const QString folder = qEnvironmentVariable("MIXTHERM_GRAB");
            in->window()->grab().save(folder + QStringLiteral("/calc_main.png"));
            out->grab().save(folder + QStringLiteral("/calc_out.png"));
            in->grab().save(folder + QStringLiteral("/calc_in.png"));
        }
        out->findChild<QPushButton*>(QStringLiteral("cmdOpenNew"))->click();
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(first)));
        QVERIFY(QString::fromStdString(s.calc.sProtDatei) != first);
        QVERIFY(!out->findChild<QPushButton*>(QStringLiteral("cmdOpenNew"))->isEnabled());

        // Close "Calculation" closes both windows.
        in->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        QTRY_VERIFY(!w.Form(QStringLiteral("frmVCalcOut")));
        QTRY_VERIFY(!w.Form(QStringLiteral("frmCalcInput")));
    }
};

QTEST_MAIN(CalcWindowTest)
#include "frmCalcInput_uitest.moc"
