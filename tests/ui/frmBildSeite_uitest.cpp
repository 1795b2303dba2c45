// The image menu of the diagram window on the offscreen platform: a drawn p-x diagram of an NRTL binary
// written as PNG, BMP, SVG and PDF files through the image page, printed into a PDF printer, and the
// black-chart question. Set MIXTHERM_SHOTS to a folder to keep the exported PNG.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/diagram/BildExport.h"
#include "ui/diagram/frmBildSeite.h"
#include "ui/diagram/frmGraph2D.h"
#include "support/RaoultMix.h"
#include "support/UiFenster.h"

using namespace mixtherm;

namespace {

void EthanolWasser(ProgramState& s) {
    test::EthanolWasserPxDiagramm(s, 100);
}

QByteArray Anfang(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

}  // namespace

class frmBildSeiteTest : public QObject {
    Q_OBJECT
  private slots:
    void imageFilesAndPrintoutOfAPxDiagram();
};

void frmBildSeiteTest::imageFilesAndPrintoutOfAPxDiagram() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::HauptFenster h;
    ProgramState& s = h.s();
    EthanolWasser(s);
    s.diag.bDrawCurveNow = kTrue;
    OpenDiagramFromMenu(*h.main, s, 1);
    auto* f = qobject_cast<frmGraph2D*>(h.main->Form(QStringLiteral("frmGraph2D")));
    QVERIFY(f);
    QCOMPARE(s.diag.nKurven, int16_t(2));
    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(frame);
    frame->resize(1000, 640);
    QCoreApplication::processEvents();
    QVERIFY(!frame->grab().isNull());
    const QSize amSchirm = f->Chart2D1->size();
    const double plotBreite = f->Chart().plotRect.width;

    // The file entry opens the page with the vector format preselected.
    f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
    frmBildSeite* seite = f->BildSeite();
    QVERIFY(seite);
    QVERIFY(seite->isVisible());
    QCOMPARE(s.diag.iBildZiel, int16_t(2));
    QCOMPARE(s.diag.iBildFormat, int16_t(3));
    QCOMPARE(seite->fraPrintIt->title(), QStringLiteral("Write image file"));
    QCOMPARE(seite->cmbGraphFormat->count(), 4);
    QVERIFY(!seite->frPrintScaling->isVisibleTo(seite));

    struct Fall {
        int index;
        const char* name;
        QByteArray magie;
        const char* ext;
    };
    const Fall faelle[] = {{1, "diagram.png", QByteArray("\x89PNG", 4), ".PNG"},
                           {0, "diagram.bmp", QByteArray("BM"), ".BMP"},
                           {2, "diagram.svg", QByteArray("<?xml"), ".SVG"},
                           {3, "diagram.pdf", QByteArray("%PDF"), ".PDF"}};
    for (const Fall& fall : faelle) {
        if (!seite->isVisible()) f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
        seite->cmbGraphFormat->setCurrentIndex(fall.index);
        seite->cmbGraphFormat_Click();
        const QString path = dir.filePath(QString::fromLatin1(fall.name));
        h.files.answers.push_back(path.toStdString());
        QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
        QVERIFY(!seite->isVisible());
        QCOMPARE(QString::fromStdString(h.files.requests.back().defaultExt), QString::fromLatin1(fall.ext));
        QVERIFY2(QFileInfo(path).size() > 0, fall.name);
        QVERIFY2(Anfang(path, fall.magie.size()) == fall.magie, fall.name);
    }
    QVERIFY(h.msg.boxes.empty());
    // The pictures have the diagram's screen size.
    const QImage png(dir.filePath(QStringLiteral("diagram.png")));
    QCOMPARE(png.size(), amSchirm);
    const QString shots = qEnvironmentVariable("MIXTHERM_SHOTS");
    if (!shots.isEmpty()) QFile::copy(dir.filePath(QStringLiteral("diagram.png")), shots + "/export_px.png");
    // The vector file is a picture of the same size that a renderer reads back.
    QSvgRenderer svg(dir.filePath(QStringLiteral("diagram.svg")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox().size(), amSchirm);
    if (!shots.isEmpty()) {
        QImage bild(amSchirm, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        svg.render(&p);
        p.end();
        bild.save(shots + "/export_px_svg.png");
    }
    // Exporting leaves the window's layout for the hit tests as it was.
    QCOMPARE(f->Chart().plotRect.width, plotBreite);

    // A cancelled dialog writes nothing.
    f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
    const size_t vorher = h.files.requests.size();
    h.files.answers.push_back("");
    QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
    QCOMPARE(h.files.requests.size(), vorher + 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(4));

    // A file that cannot be written says so and keeps the old file.
    f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
    h.files.answers.push_back(dir.filePath(QStringLiteral("no/such/folder/x.png")).toStdString());
    QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(h.msg.boxes[0].text.find("could not be written") != std::string::npos);
    h.msg.boxes.clear();

    // The printer: format 1, scaling by width, printed into a PDF file instead of a real printer.
    f->Aktion(QStringLiteral("mnuBild_3"))->trigger();
    QCOMPARE(s.diag.iBildFormat, int16_t(1));
    QCOMPARE(s.diag.iDruckSkalierung, int16_t(2));
    QCOMPARE(seite->cmdPrint->text(), QStringLiteral("to the Printer"));
    QVERIFY(!seite->txtHeight_in_cm->isEnabled());
    QTest::mouseClick(seite->optSM3, Qt::LeftButton);
    QCOMPARE(s.diag.iDruckSkalierung, int16_t(3));
    QVERIFY(seite->txtHeight_in_cm->isEnabled());
    QVERIFY(!seite->txtWidth_in_cm->isEnabled());
    const QString druck = dir.filePath(QStringLiteral("print.pdf"));
    seite->druckerWahl = [&druck](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(druck);
        return true;
    };
    QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
    QVERIFY(QFileInfo(druck).size() > 0);
    QCOMPARE(Anfang(druck, 4), QByteArray("%PDF"));

    // A black plot area asks first; Cancel leaves the page closed and the way unchanged.
    f->Chart().plotAreaColor = 0;
    h.msg.answers.push_back(MsgAnswer::Cancel);
    f->Aktion(QStringLiteral("mnuBild_1"))->trigger();
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("WARNING"));
    QVERIFY(!seite->isVisible());
    QCOMPARE(s.diag.iBildZiel, int16_t(3));
    // OK goes on: the clipboard page with the vector image preselected.
    f->Aktion(QStringLiteral("mnuBild_1"))->trigger();
    QVERIFY(seite->isVisible());
    QCOMPARE(s.diag.iBildZiel, int16_t(1));
    QCOMPARE(s.diag.iBildFormat, int16_t(3));
    QCOMPARE(seite->cmbGraphFormat->count(), 2);
    QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
    QVERIFY(!seite->isVisible());
}

QTEST_MAIN(frmBildSeiteTest)
#include "frmBildSeite_uitest.moc"
