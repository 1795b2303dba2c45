// The program's own file dialogs as the window tests answer them (support/EchteDialoge.h): a dialog shown
// again in the same program takes the typed path as the first time did, and what the program did with the
// file given is followed: a file given to save that is not there afterwards, or one given to open that
// the program never opened, is noted unless a box said why.
#include <QFile>
#include <QtTest>
#include <fstream>
#include <string>

#include "support/Bibliothek.h"
#include "support/EchteDialoge.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

FileDialogRequest DateiAnfrage(bool vorschau, bool speichert) {
    FileDialogRequest r;
    r.title = speichert ? "save X-Y data" : "open data";
    r.filter = vorschau ? "*.EX5" : "T-p-x data (*.EX5)|*.EX5";
    r.defaultExt = ".EX5";
    r.save = speichert;
    r.preview = vorschau;
    return r;
}

// What the program does after its dialog gave it the file.
enum class Danach { Nichts, Liest, Schreibt, BoxSagtWarum };

}  // namespace

class EchteDialogeTest : public QObject {
    Q_OBJECT
  private slots:
    void zweimalGezeigt_data() {
        QTest::addColumn<bool>("vorschau");
        QTest::newRow("the program's dialog with preview") << true;
        QTest::newRow("Qt's file dialog") << false;
    }
    // The dialog with preview is kept and shown again: on the offscreen platform the keys stayed with it
    // as it hid, and the path typed the second time went nowhere.
    void zweimalGezeigt() {
        QFETCH(bool, vorschau);
        test::HauptFenster h;
        test::Bibliothek(h.ordner.Pfad());
        test::EchteDialoge echt(h);
        const FileDialogRequest r = DateiAnfrage(vorschau, false);
        for (const char* datei : {"ETHANOL-WATER.EX5", "KAPUTT.EX5"}) {
            const std::string ziel = h.ordner.Pfad() + "/Dateien/" + datei;
            h.files.answers = {ziel};
            std::string pfad;
            QVERIFY2(h.s().ui.files->Choose(r, pfad), qPrintable(echt.befunde.join(QLatin1Char('\n'))));
            QCOMPARE(QString::fromStdString(pfad), QString::fromStdString(ziel));
        }
        QVERIFY2(echt.befunde.isEmpty(), qPrintable(echt.befunde.join(QLatin1Char('\n'))));
    }

    void gegebeneDatei_data() {
        QTest::addColumn<bool>("vorschau");
        QTest::addColumn<bool>("speichert");
        QTest::addColumn<int>("danach");
        QTest::addColumn<bool>("befund");
        QTest::newRow("opened, not read") << false << false << int(Danach::Nichts) << true;
        QTest::newRow("opened with preview, not read") << true << false << int(Danach::Nichts) << true;
        QTest::newRow("opened, read") << false << false << int(Danach::Liest) << false;
        QTest::newRow("opened with preview, read") << true << false << int(Danach::Liest) << false;
        QTest::newRow("opened, a box names it") << false << false << int(Danach::BoxSagtWarum) << false;
        QTest::newRow("saved, not written") << false << true << int(Danach::Nichts) << true;
        QTest::newRow("saved, written") << false << true << int(Danach::Schreibt) << false;
        QTest::newRow("saved, a box says why not") << false << true << int(Danach::BoxSagtWarum) << false;
    }
    void gegebeneDatei() {
        QFETCH(bool, vorschau);
        QFETCH(bool, speichert);
        QFETCH(int, danach);
        QFETCH(bool, befund);
        test::HauptFenster h;
        test::Bibliothek(h.ordner.Pfad());
        test::EchteDialoge echt(h);
        const std::string ziel =
            h.ordner.Pfad() + (speichert ? "/Dateien/neu/NEU.EX5" : "/Dateien/ETHANOL-WATER.EX5");
        const test::EchteDialoge::Stand von = echt.Jetzt();
        h.files.answers = {ziel};
        std::string pfad;
        QVERIFY2(h.s().ui.files->Choose(DateiAnfrage(vorschau, speichert), pfad),
                 qPrintable(echt.befunde.join(QLatin1Char('\n'))));
        switch (static_cast<Danach>(danach)) {
            case Danach::Nichts:
                break;
            case Danach::Liest: {
                std::ifstream f(pfad);
                QVERIFY(f.good());
                break;
            }
            case Danach::Schreibt: {
                std::ofstream f(pfad);
                f << "1, 64-17-5, \"Ethanol\"\n";
                QVERIFY(f.good());
                break;
            }
            case Danach::BoxSagtWarum:
                h.s().ui.msg->Box("Cannot use " + FileNameOnly(pfad), kTitleError, MsgIcon::Critical,
                                  MsgButtons::Ok);
                break;
        }
        const QStringList befunde = echt.Seit(von, echt.Jetzt());
        QVERIFY2(befunde.isEmpty() != befund,
                 qPrintable(befund ? QStringLiteral("nothing noted") : befunde.join(QLatin1Char('\n'))));
    }
};

MIXTHERM_UITEST_MAIN(EchteDialogeTest)
#include "EchteDialoge_uitest.moc"
