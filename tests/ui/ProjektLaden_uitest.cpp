// Loading another project, from the Data menu or the toolbar's buttons 4 and 6: the file comes first, and
// a cancel or a project that cannot be loaded leaves the open windows, the state and the Windows menu as
// they were.
#include <QAction>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "core/projects/LoadSave.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

// Clicks the toolbar button as a user does; it must be shown and enabled.
void KlickeWerkzeug(mdiNUV& w, const char* name) {
    auto* a = qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)));
    QVERIFY2(a, name);
    auto* b = qobject_cast<QToolButton*>(w.Toolbar1->widgetForAction(a));
    QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Opens the Data menu from the menu bar and clicks its entry, as a user does.
void KlickeDatenMenue(mdiNUV& w, const char* name) {
    QVERIFY2(test::MenueMitMaus(qobject_cast<QAction*>(w.Control(QString::fromLatin1(name)))), name);
}

// The entries of the Windows menu, opened with the mouse and left with Esc.
QStringList FensterImMenue(mdiNUV& w) {
    auto* titel = qobject_cast<QAction*>(w.Control(QStringLiteral("mnuWindow")));
    if (!titel || !titel->isEnabled()) return {};
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {}, w.menuBar()->actionGeometry(titel).center());
    QStringList v;
    if (!QTest::qWaitFor([titel] { return titel->menu()->isVisible(); })) return v;
    for (QAction* a : titel->menu()->actions()) v << a->text();
    QTest::keyClick(titel->menu(), Qt::Key_Escape);
    return v;
}

void Schreibe(const QString& pfad, const char* text) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

class ProjektLadenTest : public QObject {
    Q_OBJECT
  private slots:
    void aCancelOrAFailedLoadKeepsTheWindows_data() {
        QTest::addColumn<QString>("eintrag");  // the Data menu's entry or the toolbar's button
        QTest::addColumn<QString>("datei");    // the file chosen in the dialog, empty for Cancel
        QTest::addColumn<QString>("sitzung");  // the program folder's last session, empty for none
        QTest::addColumn<QString>("meldung");  // the beginning of the last box's text
        QTest::newRow("load a project, cancelled") << "mnuLoadProject"
                                                   << ""
                                                   << ""
                                                   << "";
        QTest::newRow("load a project, damaged") << "mnuLoadProject"
                                                 << "BROKEN.NU7"
                                                 << ""
                                                 << "Input past end of file";
        QTest::newRow("load a project, another type") << "mnuLoadProject"
                                                      << "BROKEN.TXT"
                                                      << ""
                                                      << "project file is not of the type *.NU7";
        QTest::newRow("last session, none yet") << "mnuLoadLastSession"
                                                << ""
                                                << ""
                                                << "File REZUDAZIZEZERA2.NU7 not yet available;";
        QTest::newRow("last session, damaged") << "mnuLoadLastSession"
                                               << ""
                                               << "garbage\r\n"
                                               << "Input past end of file";
        QTest::newRow("toolbar: load a project, cancelled") << "Toolbar1_6"
                                                            << ""
                                                            << ""
                                                            << "";
        QTest::newRow("toolbar: last session, none yet") << "Toolbar1_4"
                                                         << ""
                                                         << ""
                                                         << "File REZUDAZIZEZERA2.NU7 not yet available;";
    }

    void aCancelOrAFailedLoadKeepsTheWindows() {
        QFETCH(QString, eintrag);
        QFETCH(QString, datei);
        QFETCH(QString, sitzung);
        QFETCH(QString, meldung);
        test::HauptFenster h;
        ProgramState& s = h.s();
        test::EthanolWasser(s);
        test::DiagrammAusDemMenue(h, "graf_1");
        QVERIFY(test::HauptMenue(h, "mnuModell"));
        const QPointer<QWidget> diagramm = h.main->Form(QStringLiteral("frmGraph2D"));
        const QPointer<QWidget> modelle = h.main->Form(QStringLiteral("frmVModell"));
        QVERIFY(diagramm && modelle);
        const QStringList fenster = FensterImMenue(*h.main);
        QCOMPARE(fenster.size(), 2);
        // The fitted parameters are not saved; the user does not save them.
        s.exp.bFitUngesichert = kTrue;
        QTemporaryDir ordner;
        s.app.sAppPfad = ordner.path().toStdString();
        Schreibe(ordner.filePath(QStringLiteral("BROKEN.NU7")), "garbage\r\nno project\r\n");
        Schreibe(ordner.filePath(QStringLiteral("BROKEN.TXT")), "garbage\r\n");
        if (!sitzung.isEmpty())
            Schreibe(ordner.filePath(QString::fromLatin1(kLetzteSitzungDatei)),
                     sitzung.toLatin1().constData());
        h.files.answers = {datei.isEmpty() ? std::string() : ordner.filePath(datei).toStdString()};
        h.msg.boxes.clear();
        h.msg.answers = {MsgAnswer::No};
        test::Aufraeumen();
        const ProgrammThemen vorher = s;

        if (eintrag.startsWith(QLatin1String("Toolbar1_")))
            KlickeWerkzeug(*h.main, eintrag.toLatin1().constData());
        else
            KlickeDatenMenue(*h.main, eintrag.toLatin1().constData());
        test::Aufraeumen();

        // Nothing was read that would replace the fitted parameters: they are not asked about (before, the
        // question came before every dialog).
        for (const auto& b : h.msg.boxes) QVERIFY(b.title != " Fitted parameters are not yet saved ");
        QCOMPARE(h.msg.boxes.empty(), meldung.isEmpty());
        if (!meldung.isEmpty())
            QVERIFY2(h.msg.boxes.back().text.starts_with(meldung.toStdString()),
                     h.msg.boxes.back().text.c_str());
        QVERIFY(diagramm && diagramm->isVisible());
        QVERIFY(modelle && modelle->isVisible());
        const Feldmenge ohne = AusgenommeneFelder("");
        QCOMPARE(QString::fromStdString(UnterschiedeText(vorher, s, &ohne)), QString());
        QCOMPARE(FensterImMenue(*h.main), fenster);
    }

    void theHiddenThreeDimensionalMenuKeepsItsEntries() {
        test::HauptFenster h;
        for (int i = 0; i <= 8; ++i) {
            auto* a = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnu3DSub_%1").arg(i)));
            QVERIFY(a);
        }
        auto* menu = qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuGraph3D")));
        QVERIFY(menu && !menu->isVisible() && !menu->isEnabled());
    }
};

MIXTHERM_UITEST_MAIN(ProjektLadenTest)
#include "ProjektLaden_uitest.moc"
