// The database editor on a substance of the selection window, opened by its index label: the record the
// click reads into the editor's slot goes with the editor. Left without its take, the editor gives the
// slot back as it found it; its take keeps it.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "base/TextForms.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/MischungWaehlen.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/dbeditor/frmBankEdit.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

namespace {

// Water and ethanol taken as the mixture from the sample database, the Models window that comes up with it
// closed, and the selection window opened again from "Substances".
struct VorschauAusDerAuswahl : test::HauptFenster {
    VorschauAusDerAuswahl() {
        if (!test::WaehleMischung(*this, std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07", {0, 2})) {
            fehlt = QStringLiteral("the mixture was not taken");
            return;
        }
        QWidget* modelle = main->Form(QStringLiteral("frmVModell"));
        auto* esc = modelle ? modelle->findChild<QPushButton*>(QStringLiteral("cmdEsc")) : nullptr;
        if (!test::InSicht(esc) || !test::Klick(esc)) {
            fehlt = QStringLiteral("the Models window did not close");
            return;
        }
        test::Aufraeumen();
        if (!test::MenueMitMaus(qobject_cast<QAction*>(main->Control(QStringLiteral("mnuStoff")))))
            fehlt = QStringLiteral("the Substances menu did not open the selection window");
        auswahl = main->Form(QStringLiteral("frmStoffwahl"));
        if (!auswahl) fehlt = QStringLiteral("no selection window");
    }
    QWidget* auswahl = nullptr;
    QString fehlt;
};

}  // namespace

class BankEditPreviewTest : public QObject {
    Q_OBJECT
  private slots:
    void thePreviewGoesWithTheEditor_data() {
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Close <Esc>", "Esc", "private file, then Esc"}) QTest::newRow(weg) << weg;
    }
    void thePreviewGoesWithTheEditor() {
        QFETCH(QString, weg);
        VorschauAusDerAuswahl f;
        QVERIFY2(f.fehlt.isEmpty(), qPrintable(f.fehlt));
        ProgramState& s = f.s();
        mdiNUV& w = *f.main;
        const ProgrammThemen vorher = s;
        QVERIFY(Trim(vorher.mix.aStoff[0].Name) != "Ethanol");

        // The label "2" beside ethanol acts as a button: it shows the pointing hand.
        auto* index = f.auswahl->findChild<QLineEdit*>(QStringLiteral("txtIndex_1"));
        QVERIFY(index);
        QCOMPARE(index->text(), QStringLiteral("2"));
        QCOMPARE(index->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(test::Klick(index));
        auto* daten = qobject_cast<frmBankEdit*>(w.Form(QStringLiteral("frmBankEdit")));
        QVERIFY(daten);
        QVERIFY(daten->windowTitle().endsWith(QStringLiteral("(0)")));
        QCOMPARE(QString::fromStdString(Trim(s.mix.aStoff[0].Name)), QStringLiteral("Ethanol"));
        QCOMPARE(s.mix.iEditKomp, int16_t(0));
        const ProgrammThemen gezeigt = s;

        QTemporaryDir ordner;
        const std::string privat = ordner.path().toStdString() + "/PREVIEW.Z07";
        if (weg == QLatin1String("Close <Esc>")) {
            QVERIFY(test::InSicht(daten->esc) && test::Klick(daten->esc));
        } else {
            if (weg != QLatin1String("Esc")) {
                f.files.answers.push_back(privat);
                auto* link = daten->findChild<QLabel*>(QStringLiteral("txtWriteDatabaseZ"));
                QVERIFY(test::InSicht(link) && test::Klick(link));
                QVERIFY(std::filesystem::exists(privat));
            }
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
        }
        QVERIFY(test::WarteAuf([&w] { return !w.Form(QStringLiteral("frmBankEdit")); }));
        QVERIFY(w.Form(QStringLiteral("frmStoffwahl")));
        QVERIFY(f.msg.boxes.empty());

        // What the editor keeps on every way out is left out: the component it shows, its place and tab.
        const Feldmenge ohne = AusgenommeneFelder("frmBankEdit");
        const bool genommen = weg.startsWith(QLatin1String("private file"));
        const std::string anders = UnterschiedeText(genommen ? gezeigt : vorher, s, &ohne);
        QVERIFY2(anders.empty(), anders.c_str());
    }
};

MIXTHERM_UITEST_MAIN(BankEditPreviewTest)
#include "frmBankEditVorschau_uitest.moc"
