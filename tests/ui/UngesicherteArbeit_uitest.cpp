// Work that only a save keeps is not dropped without a question: a line typed into the T-p-x editor's
// input boxes and not yet put into the list, experimental points never saved and fitted parameters not
// yet saved in a project. Through the main window and the real windows on the offscreen platform, with
// the stand-in fitting program in a program folder of its own.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/DiagrammAusDemMenue.h"
#include "support/ExpPaar.h"
#include "support/Nutzer.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/expdata/frmTpxEdit.h"

using namespace mixtherm;

namespace {

using test::Ctl;

const char* const kZeileFrage =
    "The input line has not yet been put into the list.\r\n\r\nPut it into the list now?";
const char* const kFitTitel = " Fitted parameters are not yet saved ";

bool HauptMenuePunkt(test::HauptFenster& h, const char* name) {
    return test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QString::fromLatin1(name))));
}

// The window of the T-p-x editor's frame, the main window made as large as the screen allows, as a user
// does on a small screen, so that the editor fits beside its edges.
QMdiSubWindow* Rahmen(QWidget* w) {
    w->window()->setGeometry(w->screen()->availableGeometry());
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

std::vector<std::string> Texte(const test::HauptFenster& h) {
    std::vector<std::string> t;
    for (const auto& b : h.msg.boxes) t.push_back(b.title == kFitTitel ? b.title : b.text);
    return t;
}

}  // namespace

class UngesicherteArbeitTest : public QObject {
    Q_OBJECT
  private slots:
    void aTypedInputLineIsAskedAboutBeforeTheEditorGoes_data();
    void aTypedInputLineIsAskedAboutBeforeTheEditorGoes();
    void anotherProjectAsksAboutUnsavedPointsAndFittedParameters_data();
    void anotherProjectAsksAboutUnsavedPointsAndFittedParameters();
};

void UngesicherteArbeitTest::aTypedInputLineIsAskedAboutBeforeTheEditorGoes_data() {
    QTest::addColumn<bool>("schliessfeld");  // the close box, else "O.K., Close"
    QTest::addColumn<int>("antwort");        // to the question about the input line
    QTest::addColumn<bool>("bleibt");        // the window stays open
    QTest::addColumn<int>("punkte");         // points afterwards
    QTest::newRow("close box, Cancel") << true << int(MsgAnswer::Cancel) << true << 0;
    QTest::newRow("close box, Yes") << true << int(MsgAnswer::Yes) << false << 1;
    QTest::newRow("close box, No") << true << int(MsgAnswer::No) << false << 0;
    QTest::newRow("O.K., Close, Cancel") << false << int(MsgAnswer::Cancel) << true << 0;
    QTest::newRow("O.K., Close, Yes") << false << int(MsgAnswer::Yes) << false << 1;
}

void UngesicherteArbeitTest::aTypedInputLineIsAskedAboutBeforeTheEditorGoes() {
    QFETCH(bool, schliessfeld);
    QFETCH(int, antwort);
    QFETCH(bool, bleibt);
    QFETCH(int, punkte);
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::ExpPaar(s);
    test::MenuesWieNachDemLaden(s);
    QVERIFY(HauptMenuePunkt(h, "mnuExpInput"));
    auto* w = qobject_cast<frmTpxEdit*>(h.main->Form(QStringLiteral("frmTpxEdit")));
    QVERIFY(w);
    QMdiSubWindow* sub = Rahmen(w);
    QVERIFY(sub && sub->isVisible());
    const char* zeile[4] = {"350", "100", "0.3", "0.4"};
    for (int i = 0; i < 4; ++i)
        QVERIFY(
            test::TippeIn(Ctl<QLineEdit>(w, QStringLiteral("y_%1").arg(i)), QString::fromLatin1(zeile[i])));
    QCOMPARE(s.exp.nExpPunkte, int16_t{0});

    h.msg.boxes.clear();
    // After the line, "O.K., Close" asks "Save now?" about the point put in: not saved.
    h.msg.answers = {static_cast<MsgAnswer>(antwort), MsgAnswer::No};
    if (schliessfeld)
        QVERIFY(test::Schliessfeld(sub));
    else
        QVERIFY(test::Klick(Ctl<QPushButton>(w, QStringLiteral("cmdEsc"))));
    test::Aufraeumen();
    QVERIFY(!h.msg.boxes.empty());
    QCOMPARE(h.msg.boxes[0].text, std::string(kZeileFrage));
    QCOMPARE(h.main->Form(QStringLiteral("frmTpxEdit")) != nullptr, bleibt);
    QCOMPARE(s.exp.nExpPunkte, int16_t(punkte));
    if (punkte > 0) QCOMPARE(s.exp.aExpPunkte[1].T, 350.0);
}

void UngesicherteArbeitTest::anotherProjectAsksAboutUnsavedPointsAndFittedParameters_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("werkzeug");  // a toolbar button, else an entry of the Data menu
    QTest::addColumn<QString>("datei");  // given to its file dialog
    QTest::addColumn<bool>("punkte");    // the command replaces the points
    const QString bibliothek = QString::fromUtf8(MIXTHERM_DATEIEN) + QLatin1Char('/');
    QTest::newRow("Open database *.Z07 / new project")
        << QStringLiteral("mnuOpenBank_0") << false << bibliothek + QStringLiteral("SAMPLE3.Z07") << false;
    QTest::newRow("Open database *.Z06 / new project")
        << QStringLiteral("mnuOpenBank_2") << false << bibliothek + QStringLiteral("SAMPLE3.Z06") << false;
    QTest::newRow("new project") << QStringLiteral("Toolbar1_2") << true << bibliothek + QStringLiteral("SAMPLE3.Z07")
                                 << true;
    QTest::newRow("load a project") << QStringLiteral("mnuLoadProject") << false
                                    << bibliothek + QStringLiteral("PROJEKT.NU7") << true;
}

// Points typed and never saved, NRTL parameters fitted to them and not saved in a project: a command that
// starts or loads another project reads its file first, then asks about what of that work it replaces (the
// points only where they go: opening a database keeps them); Cancel keeps everything, No to each goes on.
// (Before, both were asked before the file dialog, whatever the command replaced.)
void UngesicherteArbeitTest::anotherProjectAsksAboutUnsavedPointsAndFittedParameters() {
    QFETCH(QString, befehl);
    QFETCH(bool, werkzeug);
    QFETCH(QString, datei);
    QFETCH(bool, punkte);
    test::HauptFenster h;
    ProgramState& s = h.s();
    QTemporaryDir dir;
    s.app.sAppPfad = dir.path().toStdString();
    std::filesystem::copy_file(MIXTHERM_FIT_STANDIN,
                               dir.filePath(QStringLiteral("QELMAR.EXE")).toStdString());
    // The project's database and measured points, named without a folder, are the program folder's.
    for (const char* f : {"SAMPLE50.Z07", "BUTANONE-TOLUENE-323K.EX5"})
        std::filesystem::copy_file(std::string(MIXTHERM_APP_DIR) + "/" + f, dir.filePath(QLatin1String(f)).toStdString());
    test::NrtlBinaer(s, test::kAcetone, test::kMethanol, test::kNrtlAcetoneMethanol);
    s.lage.bOmegaOK = kTrue;
    s.mix.bKritOK = kTrue;
    s.exp.aExpPunkte.assign(4, ExpPunktRec{});
    for (int k = 1; k <= 3; ++k) {
        ExpPunktRec& p = s.exp.aExpPunkte[static_cast<size_t>(k)];
        p.T = 328.15f;
        p.p = 60.0f + 10 * k;
        p.xL2 = p.xV2 = 0.25 * k;
    }
    s.exp.nExpPunkte = 3;
    s.exp.bExpGeaendert = kTrue;  // typed, never saved
    test::MenuesWieNachDemLaden(s);

    QVERIFY(HauptMenuePunkt(h, "mnuExpEdit"));
    QWidget* editor = h.main->Form(QStringLiteral("frmTpxEdit"));
    QVERIFY(editor);
    QVERIFY(test::Klick(Ctl<QPushButton>(editor, QStringLiteral("cmdFit"))));
    QWidget* fit = h.main->Form(QStringLiteral("frmFitting"));
    QVERIFY(fit);
    QVERIFY(test::Klick(Ctl<QPushButton>(fit, QStringLiteral("cmdStart"))));
    QCOMPARE(s.exp.bFitOK, kTrue);
    QVERIFY(test::Klick(Ctl<QPushButton>(fit, QStringLiteral("cmdWeiter"))));
    test::Aufraeumen();
    const double gefittet = s.model.ParBinaer(2, 1, 1, 2);

    auto waehle = [&] {
        if (!werkzeug) return HauptMenuePunkt(h, befehl.toLatin1().constData());
        auto* a = qobject_cast<QAction*>(h.main->Control(befehl));
        return a && test::Klick(h.main->Toolbar1->widgetForAction(a));
    };
    std::vector<std::string> fragen = {kFitTitel};
    if (punkte) fragen.insert(fragen.begin(), "Save now?");
    for (MsgAnswer letzte : {MsgAnswer::Cancel, MsgAnswer::No}) {
        h.msg.boxes.clear();
        h.files.requests.clear();
        h.files.answers = {datei.toStdString()};
        h.msg.answers.assign(fragen.size() - 1, MsgAnswer::No);
        h.msg.answers.push_back(letzte);
        QVERIFY(waehle());
        test::Aufraeumen();
        std::vector<std::string> texte = Texte(h);
        texte.resize(std::min(texte.size(), fragen.size()));
        QCOMPARE(texte, fragen);
        QCOMPARE(h.files.requests.size(), size_t(1));
        const bool behalten = letzte == MsgAnswer::Cancel;
        QCOMPARE(s.exp.nExpPunkte == 3, behalten || !punkte);
        QCOMPARE(s.model.ParBinaer(2, 1, 1, 2) == gefittet, behalten);
    }
}

// On the smallest screen the T-p-x editor is made for.
MIXTHERM_UITEST_MAIN_AUF(UngesicherteArbeitTest, 1024, 768)
#include "UngesicherteArbeit_uitest.moc"
