// Page 5 of the diagram's design window on the offscreen platform: image files and printouts of a
// drawn p-x diagram, the black-chart question, and a T-x-y diagram restyled through the other pages
// (grid, header, footer, thick dashed lines, symbols) and written as PNG, SVG and PDF, each reached
// through the diagram window's menus and the tab bars as a user does. Set MIXTHERM_SHOTS to a folder
// to keep the pictures.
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
#include "support/DiagrammBedienung.h"
#include "support/GestaltungFenster.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Anfang;
using test::Diagramm;
using test::Druecke;
using test::Menue;
using test::Zeigt;

// An entry of the Image menu: 1 clipboard, 2 image file, 3 printer.
void Bildmenue(frmGraph2D* f, int eintrag) {
    Menue(f, QStringLiteral("mnuBildsenden"), {QStringLiteral("mnuBild_%1").arg(eintrag)});
}

// Types the number into the box.
void Zahl(QLineEdit* box, int wert) {
    test::Ersetze(box, QString::number(wert));
    QCOMPARE(box->text(), QString::number(wert));
}

}  // namespace

class frmGraph2D_GestaltungBildTest : public QObject {
    Q_OBJECT
  private slots:
    void page5WritesImageFilesAndPrints();
    void page5LeftWithoutExecuteLeavesWayFormatAndScaling();
    void restyledTxyDiagramExportedAsPngSvgPdf();
};

// The page's way, format and scaling are its own until "Execute": left by Cancel, by Esc or by its close
// box, the state holds what the last execution put in force; the page keeps the user's scaling while
// the diagram window is open.
void frmGraph2D_GestaltungBildTest::page5LeftWithoutExecuteLeavesWayFormatAndScaling() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    Diagramm d(h);
    frmGraph2D* f = d.f;
    frmGraph2D_Gestaltung* seite = f->Gestaltung();
    QVERIFY(seite);
    // A clipboard copy as a bitmap puts its way and format in force.
    Bildmenue(f, 1);
    QVERIFY(test::Waehle(seite->cmbGraphFormat, 0));
    Druecke(seite->cmdPrint);
    QCOMPARE(s.diag.iBildZiel, int16_t(1));
    QCOMPARE(s.diag.iBildFormat, int16_t(1));
    const int16_t skalierung = s.diag.iDruckSkalierung;
    for (int weg = 0; weg < 3; ++weg) {
        // The printer with the height given, or an image file in another format, left unexecuted.
        Bildmenue(f, weg == 1 ? 2 : 3);
        QVERIFY(Zeigt(seite, 5));
        if (weg == 1)
            QVERIFY(test::Waehle(seite->cmbGraphFormat, 3));
        else
            QVERIFY(test::Klick(seite->optSM3));
        if (weg == 0) Druecke(seite->cmdPrint_Esc);
        if (weg == 1) QVERIFY(test::Taste(seite->cmbGraphFormat, Qt::Key_Escape));
        if (weg == 2) QVERIFY(test::Schliessfeld(static_cast<QWidget*>(seite)));
        QTRY_VERIFY(!seite->isVisible());
        QCOMPARE(s.diag.iBildZiel, int16_t(1));
        QCOMPARE(s.diag.iBildFormat, int16_t(1));
        QCOMPARE(s.diag.iDruckSkalierung, skalierung);
    }
    Bildmenue(f, 3);
    QVERIFY(seite->optSM3->isChecked());
}

void frmGraph2D_GestaltungBildTest::page5WritesImageFilesAndPrints() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::HauptFenster h;
    ProgramState& s = h.s();
    Diagramm d(h);
    frmGraph2D* f = d.f;
    QCOMPARE(s.diag.nKurven, int16_t(2));
    QVERIFY2(qAbs(s.diag.dSystemT - 350) < 1e-3, qPrintable(QString::number(s.diag.dSystemT)));
    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(frame);
    QVERIFY(!frame->grab().isNull());
    const QSize amSchirm = f->Chart2D1->size();
    const double plotBreite = f->Chart().plotRect.width;

    // The file entry opens the page with the vector format preselected; the page's choices are its own
    // until "Execute".
    const DiagramData vorDerSeite = s.diag;
    Bildmenue(f, 2);
    frmGraph2D_Gestaltung* seite = f->Gestaltung();
    QVERIFY(seite);
    QVERIFY(Zeigt(seite, 5));
    QCOMPARE(seite->cmbGraphFormat->currentIndex(), 2);
    QCOMPARE(s.diag.iBildZiel, vorDerSeite.iBildZiel);
    QCOMPARE(s.diag.iBildFormat, vorDerSeite.iBildFormat);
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
        if (!Zeigt(seite, 5)) Bildmenue(f, 2);
        QVERIFY(test::Waehle(seite->cmbGraphFormat, fall.index));
        const QString path = dir.filePath(QString::fromLatin1(fall.name));
        h.files.answers.push_back(path.toStdString());
        Druecke(seite->cmdPrint);
        QVERIFY(!seite->isVisible());
        QCOMPARE(QString::fromStdString(h.files.requests.back().defaultExt), QString::fromLatin1(fall.ext));
        QVERIFY2(QFileInfo(path).size() > 0, fall.name);
        QVERIFY2(Anfang(path, fall.magie.size()) == fall.magie, fall.name);
        QCOMPARE(s.diag.iBildZiel, int16_t(2));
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
    Bildmenue(f, 2);
    const size_t vorher = h.files.requests.size();
    h.files.answers.push_back("");
    Druecke(seite->cmdPrint);
    QCOMPARE(h.files.requests.size(), vorher + 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(4));

    // A file that cannot be written says so and keeps the old file.
    Bildmenue(f, 2);
    h.files.answers.push_back(dir.filePath(QStringLiteral("no/such/folder/x.png")).toStdString());
    Druecke(seite->cmdPrint);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(h.msg.boxes[0].text.find("could not be written") != std::string::npos);
    h.msg.boxes.clear();

    // The printer: format 1, scaling by width, printed into a PDF file instead of a real printer.
    Bildmenue(f, 3);
    QVERIFY(seite->optSM4->isChecked());
    QCOMPARE(seite->cmdPrint->text(), QStringLiteral("to the Printer"));
    QVERIFY(!seite->txtHeight_in_cm->isEnabled());
    const int16_t skalierung = s.diag.iDruckSkalierung;
    QVERIFY(test::Klick(seite->optSM3));
    QCOMPARE(s.diag.iDruckSkalierung, skalierung);
    QVERIFY(seite->txtHeight_in_cm->isEnabled());
    QVERIFY(!seite->txtWidth_in_cm->isEnabled());
    const QString druck = dir.filePath(QStringLiteral("print.pdf"));
    seite->druckerWahl = [&druck](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(druck);
        return true;
    };
    Druecke(seite->cmdPrint);
    QVERIFY(QFileInfo(druck).size() > 0);
    QCOMPARE(Anfang(druck, 4), QByteArray("%PDF"));
    QCOMPARE(s.diag.iBildZiel, int16_t(3));
    QCOMPARE(s.diag.iBildFormat, int16_t(1));
    QCOMPARE(s.diag.iDruckSkalierung, int16_t(3));

    // A black plot area ("Sheet = Black" on the tab "Design-patterns") asks first; Cancel leaves the page
    // closed and the way unchanged.
    Menue(f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    test::Reiter(seite->tabDesign, 2);
    Druecke(seite->cmdFullBlack);
    QCOMPARE(f->Chart().plotAreaColor, 0);
    h.msg.answers.push_back(MsgAnswer::Cancel);
    Bildmenue(f, 1);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].title, std::string("WARNING"));
    QVERIFY(!seite->isVisible());
    QCOMPARE(s.diag.iBildZiel, int16_t(3));
    // OK goes on: the clipboard page with the vector image preselected.
    Bildmenue(f, 1);
    QVERIFY(Zeigt(seite, 5));
    QCOMPARE(seite->cmbGraphFormat->count(), 2);
    QCOMPARE(seite->cmbGraphFormat->currentIndex(), 1);
    Druecke(seite->cmdPrint);
    QVERIFY(!seite->isVisible());
    QCOMPARE(s.diag.iBildZiel, int16_t(1));
    QCOMPARE(s.diag.iBildFormat, int16_t(3));
}

void frmGraph2D_GestaltungBildTest::restyledTxyDiagramExportedAsPngSvgPdf() {
    QTemporaryDir dir;
    test::HauptFenster h;
    ProgramState& s = h.s();
    test::EthanolWasserPxDiagramm(s, 100);
    s.diag.dSystemP = 101.325;
    Diagramm d(h, 4);
    frmGraph2D_Gestaltung* g = d.g;
    QVERIFY2(h.msg.boxes.empty(), h.msg.boxes.empty() ? "" : h.msg.boxes[0].text.c_str());
    QCOMPARE(s.diag.iIsoModus, int16_t(2));
    QCOMPARE(s.diag.sAchsenKlasse, std::string("Tx"));
    QVERIFY2(qAbs(s.diag.dSystemP - 101.325) < 1e-4, qPrintable(QString::number(s.diag.dSystemP)));
    QCOMPARE(s.diag.nKurven, int16_t(2));
    // Measured points stand in as point set 1, taken as the editor's hand-over leaves it (the hand-over
    // is not part of this window).
    ChartModel& c = d.f->Chart();
    const ChartSeries& siede = *c.FindSeries(1, 1);
    for (int k = 1; k <= 8; ++k) {
        const size_t i = static_cast<size_t>(k * siede.Count() / 9);
        c.SetPoint(2, 1, k, siede.x[i], siede.y[i] + 0.4);
    }
    c.SetSeriesLabel(2, 1, "P.1   measured");
    s.diag.nPunktSets = 1;
    s.diag.iAktPunktSet = 1;
    s.diag.aPunktSetFrei[0] = kFalse;
    g->farbWahl = [](int32_t& farbe) {
        farbe = Rgb(200, 30, 30);
        return true;
    };

    // Grid: full, solid lines.
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    test::Reiter(g->tabDesign, 0);
    QVERIFY(test::Klick(g->opt1Gitter[3]));
    QVERIFY(test::Klick(g->opt2Gitter[1]));
    QVERIFY(g->opt1Gitter[3]->isChecked());
    test::Foto(g, QStringLiteral("gestaltung_gitter"));
    QCOMPARE(c.xAxis.gridPattern, int(kLinieVoll));
    QVERIFY(c.yAxis.grid);
    // Header and footer.
    test::TextSeite(d.f, 1);
    test::SchreibeText(g, QStringLiteral("Ethanol / water at 101.325 kPa\nNRTL"));
    if (!g->chkTextFrame->isChecked()) QVERIFY(test::Klick(g->chkTextFrame));
    QVERIFY(g->chkTextFrame->isChecked());
    test::Foto(g, QStringLiteral("gestaltung_text"));
    test::TextSeite(d.f, 2);
    test::SchreibeText(g, QStringLiteral("boiling and dew curve, restyled"));
    Druecke(g->cmdSchriftFertig);
    // Thick dashed and dash-dotted curves.
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    QCOMPARE(g->tabKurven->currentIndex(), 0);
    QVERIFY(test::Waehle(g->cmbKStil[1], 3));
    Zahl(g->UpDown1_KBreite[1], 4);
    test::Reiter(g->tabKurven, 1);
    QVERIFY(test::Waehle(g->cmbKStil[2], 4));
    Zahl(g->UpDown1_KBreite[2], 3);
    Druecke(g->cmdKurvenFarbe[2]);
    test::Foto(g, QStringLiteral("gestaltung_kurve"));
    Druecke(g->cmdKurven_OK);  // the widths are taken
    QCOMPARE(c.FindSeries(1, 1)->lineWidth, 4);
    QCOMPARE(c.FindSeries(1, 2)->lineWidth, 3);
    // Symbols of the point set.
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuPunktDesign")});
    QVERIFY(Zeigt(g, 3));
    QCOMPARE(g->tabPunkte->currentIndex(), 0);
    QCOMPARE(g->tabPunkte->tabText(0), QStringLiteral("P. 1"));
    QCOMPARE(g->lblNumPoints[1]->text(), QStringLiteral("8"));
    QVERIFY(test::Waehle(g->cmbPunktStil[1], 10));  // "open diamond"
    Zahl(g->UpDown1_PointSize[1], 12);
    QCOMPARE(c.FindSeries(2, 1)->symbolShape, int(kSymbolRauteOffen));
    test::Foto(g, QStringLiteral("gestaltung_punkte"));
    Druecke(g->cmdPunkte_OK);
    QCOMPARE(c.FindSeries(2, 1)->symbolSize, 12);
    QCoreApplication::processEvents();
    test::Foto(d.f, QStringLiteral("gestaltung_txy_fenster"));

    const std::pair<int, const char*> formate[] = {{1, "txy.png"}, {2, "txy.svg"}, {3, "txy.pdf"}};
    for (const auto& [index, name] : formate) {
        Bildmenue(d.f, 2);
        QVERIFY(test::Waehle(g->cmbGraphFormat, index));
        if (index == 1) test::Foto(g, QStringLiteral("gestaltung_bild"));
        const QString path = dir.filePath(QString::fromLatin1(name));
        h.files.answers.push_back(path.toStdString());
        Druecke(g->cmdPrint);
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
