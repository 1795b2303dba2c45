// Page 5 of the diagram's design window on the offscreen platform: image files and printouts of a
// drawn p-x diagram, the black-chart question, and a T-x-y diagram restyled through the other pages
// (grid, header, footer, thick dashed lines, symbols) and written as PNG, SVG and PDF. Set
// MIXTHERM_SHOTS to a folder to keep the pictures.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/diagram/BildExport.h"
#include "support/GestaltungFenster.h"
#include "support/UiMain.h"

using namespace mixtherm;
using test::Anfang;
using test::Diagramm;
using test::Zeigt;

class frmGraph2D_GestaltungBildTest : public QObject {
    Q_OBJECT
  private slots:
    void page5WritesImageFilesAndPrints();
    void restyledTxyDiagramExportedAsPngSvgPdf();
};

void frmGraph2D_GestaltungBildTest::page5WritesImageFilesAndPrints() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 100);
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
    frmGraph2D_Gestaltung* seite = f->Gestaltung();
    QVERIFY(seite);
    QVERIFY(Zeigt(seite, 5));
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
        if (!Zeigt(seite, 5)) f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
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
    QVERIFY(Zeigt(seite, 5));
    QCOMPARE(s.diag.iBildZiel, int16_t(1));
    QCOMPARE(s.diag.iBildFormat, int16_t(3));
    QCOMPARE(seite->cmbGraphFormat->count(), 2);
    QTest::mouseClick(seite->cmdPrint, Qt::LeftButton);
    QVERIFY(!seite->isVisible());
}

void frmGraph2D_GestaltungBildTest::restyledTxyDiagramExportedAsPngSvgPdf() {
    QTemporaryDir dir;
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 100);
    s.diag.iIsoModus = 2;
    s.diag.sAchsenKlasse = "Tx";
    s.diag.dSystemP = 101.325;
    Diagramm d(h, 4);
    frmGraph2D_Gestaltung* g = d.g;
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QCOMPARE(s.diag.nKurven, int16_t(2));
    // Measured points stand in as point set 1 (the editor's hand-over is not part of this window).
    ChartModel& c = d.f->Chart();
    const ChartSeries& siede = *c.FindSeries(1, 1);
    for (int k = 1; k <= 8; ++k) {
        const size_t i = static_cast<size_t>(k * siede.Count() / 9);
        c.SetPoint(2, 1, k, siede.x[i], siede.y[i] + 0.4);
    }
    c.SetSeriesLabel(2, 1, "P.1   measured");
    g->farbWahl = [](int32_t& farbe) {
        farbe = Rgb(200, 30, 30);
        return true;
    };

    // Grid: full, solid lines.
    d.f->OeffneGestaltung(1, 0);
    g->opt1Gitter[3]->click();
    g->opt2Gitter[1]->click();
    QVERIFY(g->opt1Gitter[3]->isChecked());
    test::Foto(g, QStringLiteral("gestaltung_gitter"));
    QCOMPARE(c.xAxis.gridPattern, int(kLinieVoll));
    QVERIFY(c.yAxis.grid);
    // Header and footer.
    d.f->OeffneGestaltung(4, 1);
    g->schrift->setPlainText(QStringLiteral("Ethanol / water at 101.325 kPa\nNRTL"));
    g->chkTextFrame->setChecked(true);
    test::Foto(g, QStringLiteral("gestaltung_text"));
    d.f->OeffneGestaltung(4, 2);
    g->schrift->setPlainText(QStringLiteral("boiling and dew curve, restyled"));
    QTest::mouseClick(g->cmdSchriftFertig, Qt::LeftButton);
    // Thick dashed and dash-dotted curves.
    d.f->OeffneGestaltung(2, 0);
    g->cmbKStil[1]->setCurrentIndex(3);
    emit g->cmbKStil[1]->activated(3);
    g->UpDown1_KBreite[1]->setValue(4);
    g->cmbKStil[2]->setCurrentIndex(4);
    emit g->cmbKStil[2]->activated(4);
    g->UpDown1_KBreite[2]->setValue(3);
    QTest::mouseClick(g->cmdKurvenFarbe[2], Qt::LeftButton);
    test::Foto(g, QStringLiteral("gestaltung_kurve"));
    // Symbols of the point set.
    d.f->OeffneGestaltung(3, 0);
    QVERIFY(Zeigt(g, 3));
    QCOMPARE(g->tabPunkte->tabText(0), QStringLiteral("P. 1"));
    QCOMPARE(g->lblNumPoints[1]->text(), QStringLiteral("8"));
    g->cmbPunktStil[1]->setCurrentIndex(10);
    emit g->cmbPunktStil[1]->activated(10);  // "open diamond"
    g->UpDown1_PointSize[1]->setValue(12);
    QCOMPARE(c.FindSeries(2, 1)->symbolShape, int(kSymbolRauteOffen));
    QCOMPARE(c.FindSeries(2, 1)->symbolSize, 12);
    test::Foto(g, QStringLiteral("gestaltung_punkte"));
    QTest::mouseClick(g->cmdPunkte_OK, Qt::LeftButton);
    QCoreApplication::processEvents();
    test::Foto(d.f, QStringLiteral("gestaltung_txy_fenster"));

    const std::pair<int, const char*> formate[] = {{1, "txy.png"}, {2, "txy.svg"}, {3, "txy.pdf"}};
    for (const auto& [index, name] : formate) {
        d.f->Aktion(QStringLiteral("mnuBild_2"))->trigger();
        g->cmbGraphFormat->setCurrentIndex(index);
        g->cmbGraphFormat_Click();
        if (index == 1) test::Foto(g, QStringLiteral("gestaltung_bild"));
        const QString path = dir.filePath(QString::fromLatin1(name));
        h.files.answers.push_back(path.toStdString());
        QTest::mouseClick(g->cmdPrint, Qt::LeftButton);
        QVERIFY2(QFileInfo(path).size() > 0, name);
        const QString shots = qEnvironmentVariable("MIXTHERM_SHOTS");
        if (!shots.isEmpty()) {
            QFile::remove(shots + QLatin1Char('/') + QString::fromLatin1(name));
            QFile::copy(path, shots + QLatin1Char('/') + QString::fromLatin1(name));
        }
    }
    QVERIFY(h.msg.boxes.empty());
    const QImage png(dir.filePath(QStringLiteral("txy.png")));
    QCOMPARE(png.size(), d.f->Chart2D1->size());
    QVERIFY(QSvgRenderer(dir.filePath(QStringLiteral("txy.svg"))).isValid());
    QCOMPARE(Anfang(dir.filePath(QStringLiteral("txy.pdf")), 4), QByteArray("%PDF"));
}

MIXTHERM_UITEST_MAIN(frmGraph2D_GestaltungBildTest)
#include "frmGraph2D_GestaltungBild_uitest.moc"
