// Recorded rows of the result log belong to the mixture they were recorded for. Two flash rows of
// ethanol/water whose writing failed are settled before another database starts a new project, from the
// Data menu and from toolbar button 2: kept on the user's "No", written under their own substance list
// and header once the log can be written again.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "base/TextFile.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/calc/frmVCalcOut.h"

using namespace mixtherm;

namespace {

using test::Ctl;

// Types the text into the box as a user does: into the box, End, Shift+Home, Delete, the keys.
bool TippeNeu(QLineEdit* box, const QString& text) {
    if (!test::Taste(box, Qt::Key_End)) return false;
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus, Qt::Key_End);
    QTest::keyClick(fokus, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(fokus, Qt::Key_Delete);
    QTest::keyClicks(fokus, text);
    return box->text() == text;
}

// Scrolls the work area down with clicks into its scroll bar below the handle, as a user pages down,
// until the control can be clicked.
bool Hinscrollen(QMdiArea* bereich, QWidget* ziel) {
    QScrollBar* leiste = bereich->verticalScrollBar();
    test::WarteBisRuhig(ziel);  // the work area lays out the window just opened
    for (int i = 0; i < 20 && !test::Unerreichbar(ziel).isEmpty(); ++i) {
        if (!leiste->isVisible() || leiste->value() == leiste->maximum()) return false;
        if (!test::Klick(leiste, QPoint(leiste->width() / 2, leiste->height() - leiste->width() - 3)))
            return false;
        QCoreApplication::processEvents();
    }
    return test::Unerreichbar(ziel).isEmpty();
}

// The separators of a log line: one after each field.
int Felder(const std::string& line) {
    return static_cast<int>(std::count(line.begin(), line.end(), ';'));
}

}  // namespace

class ProtokollMischungswechselTest : public QObject {
    Q_OBJECT
  private slots:
    void rowsThatCouldNotBeWrittenAreSettledBeforeANewDatabase() {
        test::HauptFenster h;
        ProgramState& s = h.s();
        QTemporaryDir ordner;
        s.app.sAppPfad = ordner.path().toStdString();
        std::filesystem::copy_file(std::filesystem::path(MIXTHERM_APP_DIR) / "SAMPLE50.Z07",
                                   ordner.filePath(QStringLiteral("SAMPLE50.Z07")).toStdString());
        test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
        s.mix.aStoff[1].Name = "Ethanol";
        s.mix.aStoff[2].Name = "Water";
        s.mix.aMolMasse[1] = test::kEthanol.M;
        s.mix.aMolMasse[2] = test::kWater.M;
        s.lage.bDampfdruckOK = kTrue;
        s.lage.bRechnenErlaubt = kTrue;
        h.main->SetEnabled("mnuCalc", true);  // as the models window leaves it for this mixture
        const QString log = ordner.filePath(QString::fromStdString(s.calc.sProtDatei));

        // Bubble points at 350 and 355 K, each recorded.
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("calc_1")))));
        QWidget* in = h.main->Form(QStringLiteral("frmCalcInput"));
        QVERIFY(in);
        QVERIFY(test::Klick(Ctl<QRadioButton>(in, "optVorgabe_0")));
        QVERIFY(test::Klick(Ctl<QRadioButton>(in, "optTUnit_0")));
        QVERIFY(TippeNeu(Ctl<QLineEdit>(in, "txtCInput_1"), QStringLiteral("0.3")));
        QVERIFY(TippeNeu(Ctl<QLineEdit>(in, "txtCInput_2"), QStringLiteral("0.7")));
        QVERIFY(TippeNeu(Ctl<QLineEdit>(in, "txtT"), QStringLiteral("350")));
        QVERIFY(TippeNeu(Ctl<QLineEdit>(in, "txtetaV"), QStringLiteral("0")));
        QVERIFY(test::Klick(Ctl<QPushButton>(in, "cmdWeiter")));
        QWidget* out = h.main->Form(QStringLiteral("frmVCalcOut"));
        QVERIFY(out);
        QTRY_VERIFY(!Ctl<QLineEdit>(out, "txtp_res")->text().isEmpty());
        // The result window is taller than the screen: the user scrolls the work area down to its buttons.
        QVERIFY(Hinscrollen(h.main->mdiArea, Ctl<QPushButton>(out, "cmdProtokoll")));
        // A folder of the log's name: the log cannot be written. Each recorded row is written at once,
        // and each time the box says the rows are kept.
        QVERIFY(QDir(ordner.path()).mkdir(log));
        QVERIFY(test::Klick(Ctl<QPushButton>(out, "cmdProtokoll")));
        test::NachVorne(*h.main, in);
        QVERIFY(TippeNeu(Ctl<QLineEdit>(in, "txtT"), QStringLiteral("355")));
        QVERIFY(test::Klick(Ctl<QPushButton>(in, "cmdWeiter")));
        QTRY_VERIFY(Ctl<QPushButton>(out, "cmdProtokoll")->isEnabled());
        QVERIFY(Hinscrollen(h.main->mdiArea, Ctl<QPushButton>(out, "cmdProtokoll")));
        QVERIFY(test::Klick(Ctl<QPushButton>(out, "cmdProtokoll")));
        QCOMPARE(s.calc.nProtZeilen, int16_t(2));
        QVERIFY(test::Klick(Ctl<QPushButton>(out, "cmdOpenNew")));
        QCOMPARE(h.msg.boxes.size(), size_t(3));
        for (const auto& box : h.msg.boxes) QVERIFY(box.text.ends_with("The recorded rows are kept."));

        // "Open database *.Z07 / new project", a database chosen, "No" to letting the rows go: nothing
        // changes.
        h.msg.boxes.clear();
        const std::string bankVorher = s.bank.sBankZ07;
        h.files.answers = {ordner.filePath(QStringLiteral("SAMPLE50.Z07")).toStdString()};
        h.msg.answers = {MsgAnswer::Ok, MsgAnswer::No};
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuOpenBank_0")))));
        test::Aufraeumen();
        QCOMPARE(h.files.requests.size(), size_t(1));
        QVERIFY(!h.msg.boxes.empty());
        QVERIFY2(
            h.msg.boxes.back().text.starts_with("2 recorded rows of the result log could not be written to"),
            h.msg.boxes.back().text.c_str());
        QCOMPARE(h.msg.boxes.back().buttons, MsgButtons::YesNo);
        QCOMPARE(s.mix.nKomp, int16_t(2));
        QCOMPARE(s.bank.sBankZ07, bankVorher);  // the chosen database was not opened
        QCOMPARE(s.calc.nProtZeilen, int16_t(2));
        QVERIFY(s.calc.bProtOffen != kFalse);
        QVERIFY(!h.main->Form(QStringLiteral("frmStoffwahl")));

        // The log can be written again: toolbar button 2 writes the rows under their own mixture, without
        // a question, and the new project starts.
        QVERIFY(QDir(ordner.path()).rmdir(log));
        h.msg.boxes.clear();
        h.files.answers = {ordner.filePath(QStringLiteral("SAMPLE50.Z07")).toStdString()};
        auto* neu = qobject_cast<QAction*>(h.main->Control(QStringLiteral("Toolbar1_2")));
        QVERIFY(neu);
        QVERIFY(test::Klick(h.main->Toolbar1->widgetForAction(neu)));
        test::Aufraeumen();
        QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
        QCOMPARE(s.calc.nProtZeilen, int16_t(0));
        QCOMPARE(s.mix.nKomp, int16_t(0));
        QTRY_VERIFY(h.main->Form(QStringLiteral("frmStoffwahl")));
        std::string text;
        QVERIFY(ReadTextFile(log.toStdString(), text));
        const std::vector<std::string> zeilen = SplitLines(text);
        QVERIFY2(text.find("\r\n1;Ethanol;") != std::string::npos, text.c_str());
        QVERIFY(text.find("\r\n2;Water;") != std::string::npos);
        const auto kopf = std::find_if(zeilen.begin(), zeilen.end(),
                                       [](const std::string& z) { return z.starts_with("Line#;"); });
        QVERIFY(kopf != zeilen.end());
        QVERIFY(zeilen.end() - kopf >= 3);
        QCOMPARE(Felder(*kopf), 24);
        QCOMPARE(Felder(*(kopf + 1)), 24);
        QCOMPARE(Felder(*(kopf + 2)), 24);
    }
};

MIXTHERM_UITEST_MAIN(ProtokollMischungswechselTest)
#include "ProtokollMischungswechsel_uitest.moc"
