// The diagram's design window on the offscreen platform, page by page as a user reaches it (the diagram
// window's menus, the tab bars, the mouse and the keys at the focus): the range refusals of page 6 and
// of the tab "Apply", log axes over ranges that cannot be logarithmic, curve styles that reach the
// chart model and the SVG file, curve points written as an X-Y file and read back, and the texts page
// (page 5 has frmGraph2D_GestaltungBild_uitest.cpp). Set MIXTHERM_SHOTS to a folder to keep the
// pictures.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app/diagram/BildExport.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/expdata/XYDatei.h"
#include "support/DiagrammBedienung.h"
#include "support/GestaltungFenster.h"
#include "support/Nutzer.h"
#include "support/UiMain.h"

using namespace mixtherm;

namespace {

using test::Diagramm;
using test::Druecke;
using test::Menue;
using test::Zeigt;

void TippeVier(const std::array<QLineEdit*, 4>& boxen, const std::array<const char*, 4>& t) {
    for (size_t i = 0; i < 4; ++i) {
        test::Ersetze(boxen[i], QString::fromLatin1(t[i]));
        QCOMPARE(boxen[i]->text(), QString::fromLatin1(t[i]));
    }
}

// The diagram page from the Design menu, at tab `tab` clicked on its tab bar.
void DiagrammSeite(const Diagramm& d, int tab) {
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    QVERIFY(Zeigt(d.g, 1));
    test::Reiter(d.g->tabDesign, tab);
}

// The curve page from the Design menu, at the tab of curve slot `tab` + 1.
void KurvenSeite(const Diagramm& d, int tab) {
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    QVERIFY(Zeigt(d.g, 2));
    if (d.g->tabKurven->currentIndex() != tab) test::Reiter(d.g->tabKurven, tab);
}

QString Text(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

class frmGraph2D_GestaltungTest : public QObject {
    Q_OBJECT
  private slots:
    void pagesShowOneAtATimeAndTheCloseBoxOnlyHides();
    void rangeRefusalsOfPage6AndOfTheApplyTab();
    void logAxisOverZeroGetsAMessageAndStaysDrawable();
    void curveStyleReachesChartModelAndSvg();
    void lineWidthAndPointSizeAreTakenWhenThePageCloses();
    void curveExportReadsBackWithTheXYReader();
    void textPageWritesHeaderAndFooter();
    void legendSwitchColoursAndPatterns();
};

void frmGraph2D_GestaltungTest::pagesShowOneAtATimeAndTheCloseBoxOnlyHides() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    QVERIFY(g);
    QVERIFY(!g->isVisible());
    QCOMPARE(g->windowTitle(), QStringLiteral("Diagram Design"));
    QVERIFY(g->windowFlags() & Qt::WindowStaysOnTopHint);
    // The load leaves the range in both sets of boxes and the tab "Coord. range" selected.
    QCOMPARE(g->coord[1]->text(), Text(GenSingle(h.s().diag.fXMax)));
    QCOMPARE(g->Tabcoord[3]->text(), Text(GenSingle(h.s().diag.fYMax)));
    QCOMPARE(g->tabDesign->currentIndex(), 5);
    QVERIFY(g->opt1Gitter[3]->isChecked());
    QVERIFY(d.f->Chart().xAxis.grid && d.f->Chart().yAxis.grid);

    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuDesignMore")});
    QVERIFY(Zeigt(g, 1));
    const QPoint lage = g->pos();
    QVERIFY(lage != QPoint(0, 0));  // placed at its first showing
    Menue(d.f, QStringLiteral("mnuCoord"));
    QVERIFY(Zeigt(g, 6));
    QCOMPARE(g->pos(), lage);  // switching pages keeps the place
    DiagrammSeite(d, 4);
    QVERIFY(Zeigt(g, 1));
    QCOMPARE(g->tabDesign->currentIndex(), 4);
    // No menu asks for a page the window lacks; its own call with one shows the window with none.
    g->FormGST_Show(9);
    QVERIFY(g->isVisible());
    QCOMPARE(g->AktSeite(), 9);
    QVERIFY(!g->fraTabs->isVisible());

    // The close box hides it and keeps it; it takes the calculator and McCabe-Thiele windows along.
    QVERIFY(test::Schliessfeld(static_cast<QWidget*>(g)));
    QVERIFY(!g->isVisible());
    test::Aufraeumen();
    QCOMPARE(d.f->Gestaltung(), g);
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    QVERIFY(Zeigt(g, 2));
    test::Foto(g, QStringLiteral("gestaltung_kurven"));
    QVERIFY(test::Klick(g->cmdKurven_OK));
    QVERIFY(!g->isVisible());

    // The curve page shows the tabs of the drawn curves.
    QVERIFY(g->tabKurven->isTabVisible(0) && g->tabKurven->isTabVisible(1));
    QVERIFY(!g->tabKurven->isTabVisible(2));
    QCOMPARE(g->tabKurven->tabText(1), QStringLiteral("C.2"));
    QCOMPARE(g->txtLegend[1]->text(), Text(d.f->Chart().SeriesLabel(1, 1)));
    QCOMPARE(g->scrShiftLab[2]->value(), d.f->Chart().Label(2).point);
    QCOMPARE(g->scrShiftLab[2]->maximum(), d.f->Chart().FindSeries(1, 2)->Count());
    // Curves drawn later get their tabs as they are drawn.
    Druecke(d.f->cmdDraw);
    QCOMPARE(h.s().diag.nKurven, int16_t(4));
    QVERIFY(g->tabKurven->isTabVisible(3));
    QCOMPARE(g->tabKurven->tabText(3), QStringLiteral("C.4"));
    // Moving the label bar moves the label along the curve (the bar's steps reach 5 within 2 points).
    KurvenSeite(d, 1);
    QVERIFY(test::Schiebe(g->scrShiftLab[2], 5));
    const int punkt = g->scrShiftLab[2]->value();
    QVERIFY2(qAbs(punkt - 5) <= 2, qPrintable(QString::number(punkt)));
    QCOMPARE(d.f->Chart().Label(2).point, punkt);
}

void frmGraph2D_GestaltungTest::rangeRefusalsOfPage6AndOfTheApplyTab() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    ProgramState& s = h.s();
    const float alt[] = {s.diag.fXMin, s.diag.fXMax, s.diag.fYMin, s.diag.fYMax};

    Menue(d.f, QStringLiteral("mnuCoord"));
    // The range boxes take numbers only, "," as ".".
    test::Ersetze(g->coord[0], QStringLiteral("0a,1x"));
    QCOMPARE(g->coord[0]->text(), QStringLiteral("0.1"));
    TippeVier(g->coord, {"0.5", "0.5", "0", "100"});
    Druecke(g->cmdCoord_OK);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].text, std::string("x(min): Lower limit must be be smaller than upper limit."));
    QCOMPARE(h.msg.boxes[0].title, std::string("INPUT ERROR"));
    QCOMPARE(h.msg.boxes[0].icon, MsgIcon::Critical);
    QVERIFY(Zeigt(g, 6));  // stays open with what was typed, the keys in the lower limit
    QCOMPARE(g->coord[1]->text(), QStringLiteral("0.5"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->coord[0]));
    QCOMPARE(s.diag.fXMin, alt[0]);

    // A valid range reaches the shared range and the chart; the spacing, set manual on the tab
    // "Scaling", is automatic again.
    DiagrammSeite(d, 6);
    QVERIFY(test::Klick(g->optScaling[1]));
    QVERIFY(g->txtXGridValue->isEnabled());
    Menue(d.f, QStringLiteral("mnuCoord"));
    QVERIFY(Zeigt(g, 6));
    TippeVier(g->coord, {"0.1", "0.9", "20", "150"});
    Druecke(g->cmdCoord_OK);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(!g->isVisible());
    QCOMPARE(s.diag.fXMin, 0.1f);
    QCOMPARE(d.f->Chart().yAxis.max, double(150.0f));
    QVERIFY(!g->txtXGridValue->isEnabled());
    QVERIFY(d.f->Chart().xAxis.autoGrid);
    // A zoom reset returns to this range, not to the one applied on the tab below.
    QCOMPARE(g->txtYZiffValue->text(), Text(GenDouble(NiceStep(20, 150, 10))));

    // "Apply" of the tab: its own text; the window stays with what was typed.
    DiagrammSeite(d, 5);
    TippeVier(g->Tabcoord, {"0", "1", "200", "100"});
    Druecke(g->cmdTabCoord_OK);
    QCOMPARE(h.msg.boxes.size(), size_t(2));
    QCOMPARE(h.msg.boxes[1].text, std::string("y(min): Lower limit must be smaller than upper limit."));
    QCOMPARE(h.msg.boxes[1].title, std::string("INPUT ERROR"));
    QVERIFY(Zeigt(g, 1));
    QCOMPARE(g->Tabcoord[2]->text(), QStringLiteral("200"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g->Tabcoord[2]));
    QCOMPARE(s.diag.fYMin, 20.0f);
    DiagrammSeite(d, 5);
    TippeVier(g->Tabcoord, {"0", "1", "10", "110"});
    Druecke(g->cmdTabCoord_OK);
    QCOMPARE(h.msg.boxes.size(), size_t(2));
    QCOMPARE(d.f->Chart().yAxis.min, 10.0);
    Druecke(d.f->cmdZoomReset);
    QCOMPARE(s.diag.fYMin, 20.0f);
    QCOMPARE(s.diag.fXMax, 0.9f);

    // Manual spacing: a typed "0,25" reads 0.25, and the chart uses it once "Apply" takes it (before, each
    // key went to the chart as it was typed).
    DiagrammSeite(d, 6);
    QVERIFY(test::Klick(g->optScaling[1]));
    QVERIFY(!d.f->Chart().xAxis.autoGrid);
    const double vorher = d.f->Chart().xAxis.gridStep;
    test::Ersetze(g->txtXGridValue, QStringLiteral("0,25"));
    QCOMPARE(g->txtXGridValue->text(), QStringLiteral("0.25"));
    QCOMPARE(d.f->Chart().xAxis.gridStep, vorher);
    QVERIFY(test::Klick(g->cmdScaling_OK));
    QCOMPARE(d.f->Chart().xAxis.gridStep, 0.25);
    QVERIFY(!d.f->Chart().xAxis.autoGrid);
    QVERIFY(g->isVisible());
}

void frmGraph2D_GestaltungTest::logAxisOverZeroGetsAMessageAndStaysDrawable() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    const QSize groesse = d.f->Chart2D1->size();
    Menue(d.f, QStringLiteral("mnuCoord"));
    TippeVier(g->coord, {"0", "1", "10", "150"});
    Druecke(g->cmdCoord_OK);
    QVERIFY(h.msg.boxes.empty());

    DiagrammSeite(d, 10);
    Druecke(g->cmdXLog);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(h.msg.boxes[0].text.find("A logarithmic X-axis needs a range above 0") == 0);
    QCOMPARE(h.msg.boxes[0].title, std::string("INPUT ERROR"));
    QVERIFY(!d.f->Chart().xAxis.logarithmic);
    QVERIFY(!d.f->Chart2D1->Bild(groesse).isNull());

    Druecke(g->cmdYLog);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(d.f->Chart().yAxis.logarithmic);
    const QImage logBild = d.f->Chart2D1->Bild(groesse);
    QVERIFY(!logBild.isNull());
    // A new range down to 0 takes the log axis back to linear, with a word to the user.
    Menue(d.f, QStringLiteral("mnuCoord"));
    TippeVier(g->coord, {"0", "1", "0", "150"});
    Druecke(g->cmdCoord_OK);
    QCOMPARE(h.msg.boxes.size(), size_t(2));
    QVERIFY(h.msg.boxes[1].text.find("Y-axis stays linear") != std::string::npos);
    QVERIFY(!d.f->Chart().yAxis.logarithmic);
    QCOMPARE(d.f->Chart().yAxis.min, 0.0);
    QVERIFY(!d.f->Chart2D1->Bild(groesse).isNull());
    QVERIFY(d.f->Chart().plotRect.width > 0);
}

void frmGraph2D_GestaltungTest::curveStyleReachesChartModelAndSvg() {
    QTemporaryDir dir;
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    g->farbWahl = [](int32_t& c) {
        c = Rgb(0x12, 0x34, 0xAB);
        return true;
    };
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    QVERIFY(Zeigt(g, 2));
    QCOMPARE(g->tabKurven->currentIndex(), 0);
    QVERIFY(test::Waehle(g->cmbKStil[1], 3));  // "curve dashed"
    test::Ersetze(g->UpDown1_KBreite[1], QStringLiteral("4"));
    Druecke(g->cmdKurvenFarbe[1]);
    const ChartSeries& s = *d.f->Chart().FindSeries(1, 1);
    QCOMPARE(s.linePattern, int(kLinieGestrichelt));
    QCOMPARE(s.lineWidth, 1);  // the width is taken when the page closes
    QCOMPARE(s.lineColor, Rgb(0x12, 0x34, 0xAB));
    QCOMPARE(h.s().diag.aKurvenFarbe[1], Rgb(0x12, 0x34, 0xAB));
    Druecke(g->cmdKurven_OK);
    QCOMPARE(s.lineWidth, 4);
    QVERIFY(!g->isVisible());
    Menue(d.f, QStringLiteral("mnuDesign"), {QStringLiteral("mnuKurvenDesign")});
    QVERIFY(Zeigt(g, 2));
    QCOMPARE(g->UpDown1_KBreite[1]->text(), QStringLiteral("4"));
    // Single points and back: solid, no symbol, symbol size 1.
    test::Reiter(g->tabKurven, 1);
    QVERIFY(test::Waehle(g->cmbKStil[2], 0));
    QVERIFY(test::Waehle(g->cmbKStil[2], 1));
    const ChartSeries& s2 = *d.f->Chart().FindSeries(1, 2);
    QCOMPARE(s2.linePattern, int(kLinieVoll));
    QCOMPARE(s2.symbolShape, int(kSymbolKeins));
    QCOMPARE(s2.symbolSize, 1);

    // The image file shows the same style.
    Menue(d.f, QStringLiteral("mnuBildsenden"), {QStringLiteral("mnuBild_2")});
    QVERIFY(Zeigt(g, 5));
    QVERIFY(test::Waehle(g->cmbGraphFormat, 2));
    const QString path = dir.filePath(QStringLiteral("styled.svg"));
    h.files.answers.push_back(path.toStdString());
    Druecke(g->cmdPrint);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    // The curve's group: stroked in its colour, at its width (drawn a little wider) and dashed.
    const QRegularExpression gruppe(QStringLiteral("<g [^>]*stroke=\"#1234ab\"[^>]*>"));
    double breite = 0;
    bool gestrichelt = false;
    for (const QRegularExpressionMatch& m : gruppe.globalMatch(svg)) {
        const QString g = m.captured(0);
        const QRegularExpressionMatch w =
            QRegularExpression(QStringLiteral("stroke-width=\"([0-9.]+)\"")).match(g);
        const double b = w.hasMatch() ? w.captured(1).toDouble() : 0;
        if (b > breite) {
            breite = b;
            gestrichelt = g.contains(QStringLiteral("stroke-dasharray"));
        }
    }
    QVERIFY2(breite >= 4 && breite < 5, qPrintable(QString::number(breite)));  // width 4 as taken
    QVERIFY(gestrichelt);
}

// The line width of a curve and the symbol size of a point set are whole numbers in the range the chart
// draws, taken when their page closes: a text the box refuses keeps the page open, the box (its tab in
// front) focused with the text as typed and selected, the message naming the box and its curve, and
// nothing drawn; a whole number in range is drawn.
void frmGraph2D_GestaltungTest::lineWidthAndPointSizeAreTakenWhenThePageCloses() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    ChartModel& c = d.f->Chart();
    // A point set of three points, as the data editors hand one over.
    for (int k = 1; k <= 3; ++k) c.SetPoint(2, 1, k, 0.25 * k, 10.0 + k);
    h.s().diag.nPunktSets = 1;
    h.s().diag.aPunktSetFrei[0] = kFalse;
    const struct {
        const char* text;
        const char* meldung;  // its beginning, "" for a value taken
    } faelle[] = {
        {"2.5", "is no whole number"}, {"", "is empty"},         {"-", "is no number"},
        {"0", "is out of range"},      {"99", "is out of range"}, {"1e999", ""},
    };
    // Listed, because the program cannot show it by itself: which property of the chart each box sets
    // (its declaration names the box, not what it draws), so that a refusal is seen to leave the drawn
    // curve as it was and a value taken to draw it. Typing and refusing in every declared box of every
    // window, these two included, is the crawl-driven ZahlBoxen_uitest.
    struct Seite {
        const char* menue;
        int seite;
        QTabWidget* tabs;
        QLineEdit* box;
        QPushButton* schliessen;
        const char* name;
        int gueltig;
        std::function<int()> gezeichnet;
    } seiten[] = {
        {"mnuKurvenDesign", 2, g->tabKurven, g->UpDown1_KBreite[2], g->cmdKurven_OK, "line width (C.2)", 3,
         [&c] { return c.FindSeries(1, 2)->lineWidth; }},
        {"mnuPunktDesign", 3, g->tabPunkte, g->UpDown1_PointSize[1], g->cmdPunkte_OK, "point size (P. 1)", 9,
         [&c] { return c.FindSeries(2, 1)->symbolSize; }},
    };
    for (const Seite& seite : seiten) {
        Menue(d.f, QStringLiteral("mnuDesign"), {QString::fromLatin1(seite.menue)});
        QVERIFY(Zeigt(g, seite.seite));
        const int vorher = seite.gezeichnet();
        for (const auto& fall : faelle) {
            const QString text = QString::fromLatin1(fall.text);
            test::Reiter(seite.tabs, seite.tabs->indexOf(seite.box->parentWidget()));
            QVERIFY(test::TippeIn(seite.box, text));
            if (text.isEmpty()) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QCOMPARE(seite.box->text(), text);
            test::Reiter(seite.tabs, 0);  // another tab in front: the refusal brings the box back
            h.msg.boxes.clear();
            Druecke(seite.schliessen);
            QCOMPARE(h.msg.boxes.size(), size_t{1});
            const std::string& m = h.msg.boxes[0].text;
            QVERIFY2(m.rfind(seite.name, 0) == 0, m.c_str());
            if (*fall.meldung) QVERIFY2(m.find(fall.meldung) != std::string::npos, m.c_str());
            QVERIFY(Zeigt(g, seite.seite));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(seite.box));
            QCOMPARE(seite.box->selectedText(), text);
            QCOMPARE(seite.gezeichnet(), vorher);
        }
        QVERIFY(test::TippeIn(seite.box, QString::number(seite.gueltig)));
        h.msg.boxes.clear();
        Druecke(seite.schliessen);
        QVERIFY(h.msg.boxes.empty());
        QVERIFY(!g->isVisible());
        QCOMPARE(seite.gezeichnet(), seite.gueltig);
    }
}

void frmGraph2D_GestaltungTest::curveExportReadsBackWithTheXYReader() {
    QTemporaryDir dir;
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    ProgramState& s = h.s();
    s.opt.sXYTrenner = ";";
    KurvenSeite(d, 1);
    QCOMPARE(g->tabKurven->currentIndex(), 1);
    const QString path = dir.filePath(QStringLiteral("C2.XY"));
    h.files.answers.push_back(path.toStdString());
    Druecke(g->cmdSaveCurveAsXY);
    QCOMPARE(h.files.requests.back().title, std::string("save curve as *.XY"));
    QCOMPARE(s.xy.sXYDatei, path.toStdString());
    QVERIFY(h.msg.boxes.empty());
    std::string text, trenner, kommentar;
    QVERIFY(ReadTextFile(path.toStdString(), text));
    DetectXYSeparator(path.toStdString(), trenner);
    QCOMPARE(trenner, std::string(";"));
    std::vector<KurvenPunktRec> punkte;
    const XYLesung l = LiesXYText(text, trenner, kommentar, punkte);
    const ChartSeries& serie = *d.f->Chart().FindSeries(1, 2);
    QCOMPARE(l.punkte, serie.Count());
    QVERIFY(l.uebersprungen.empty());
    QCOMPARE(kommentar, std::string("curve points, X = x(2),  ethanol (1),   water (2)"));
    for (int k = 1; k <= l.punkte; ++k) {
        QCOMPARE(punkte[static_cast<size_t>(k)].X, static_cast<float>(serie.x[static_cast<size_t>(k - 1)]));
        QCOMPARE(punkte[static_cast<size_t>(k)].Y, static_cast<float>(serie.y[static_cast<size_t>(k - 1)]));
    }
    // The same name again asks; No keeps the file.
    QVERIFY(WriteTextFileAtomic(path.toStdString(), "kept\r\n"));
    h.files.answers.push_back(path.toStdString());
    h.msg.answers.push_back(MsgAnswer::No);
    Druecke(g->cmdSaveCurveAsXY);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QCOMPARE(h.msg.boxes[0].text, std::string("such a file already exists\r\nOverwright?"));
    QCOMPARE(h.msg.boxes[0].title, std::string("WARNING"));
    QVERIFY(ReadTextFile(path.toStdString(), text));
    QCOMPARE(text, std::string("kept\r\n"));
    // A cancelled dialog writes nothing and says nothing.
    h.files.answers.push_back("");
    Druecke(g->cmdSaveCurveAsXY);
    QCOMPARE(h.msg.boxes.size(), size_t(1));
}

void frmGraph2D_GestaltungTest::textPageWritesHeaderAndFooter() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    ProgramState& s = h.s();
    const std::string fuss = d.f->Chart().footer.text;
    test::TextSeite(d.f, 1);
    QCOMPARE(g->fraSchrift->title(), QStringLiteral("Design Header"));
    QVERIFY(g->HScroll1->isEnabled());
    QVERIFY(!g->fraYText->isEnabled());
    // The page opens for typing: the text is marked and the keys go to it.
    QTRY_COMPARE(QApplication::focusWidget(), g->schrift);
    QCOMPARE(g->schrift->textCursor().selectedText(), g->schrift->toPlainText());
    QVERIFY(test::TippenImFokus(QStringLiteral("Ethanol")));
    QVERIFY(test::TasteImFokus(Qt::Key_Return, Qt::ControlModifier));
    QVERIFY(test::TasteImFokus(Qt::Key_Return));  // a plain Enter adds nothing
    QVERIFY(test::TippenImFokus(QStringLiteral("Water")));
    QCOMPARE(d.f->Chart().header.text, std::string("Ethanol\nWater"));
    QCOMPARE(g->schrift->toolTip(), QStringLiteral("Add a new line => <Ctrl><Enter>"));
    // In the middle of the text: the break goes there, the caret to the end.
    test::SchreibeText(g, QStringLiteral("AB"));
    QVERIFY(test::TasteImFokus(Qt::Key_Left));
    QVERIFY(test::TasteImFokus(Qt::Key_Enter, Qt::ControlModifier));
    QCOMPARE(d.f->Chart().header.text, std::string("A\nB"));
    QCOMPARE(g->schrift->textCursor().position(), 3);
    test::SchreibeText(g, QStringLiteral("Ethanol\nWater"));
    Druecke(g->cmdSchriftFertig);
    QVERIFY(!g->isVisible());
    QCOMPARE(s.diag.sZusatzzeile, std::string());
    QCOMPARE(d.f->Chart().footer.text, fuss);

    // The footer button of the tab "Header / Footer" opens the page for the footer.
    DiagrammSeite(d, 11);
    Druecke(g->cmdZusatzzeileDesign);
    QVERIFY(Zeigt(g, 4));
    QCOMPARE(g->fraSchrift->title(), QStringLiteral("Design Footer"));
    QCOMPARE(g->schrift->toPlainText(), Text(fuss).trimmed());
    test::SchreibeText(g, QStringLiteral("my own footer"));
    QCOMPARE(s.diag.sZusatzzeile, std::string("my own footer"));
    QCOMPARE(d.f->Chart().footer.text, std::string("my own footer"));
    Druecke(g->cmdSchriftFertig);
    QCOMPARE(s.diag.sZusatzzeile, std::string("my own footer"));

    test::TextSeite(d.f, 4);
    QCOMPARE(g->fraSchrift->title(), QStringLiteral("Design Y-Axis labeling"));
    QVERIFY(!g->HScroll1->isEnabled());
    QVERIFY(g->fraYText->isEnabled());
    QVERIFY(g->schrift->toolTip().isEmpty());
    QVERIFY(test::Klick(g->optOrientYAxText[0]));
    QCOMPARE(d.f->Chart().yAxis.titleOrientation, 1);
    QCOMPARE(d.f->Chart().xAxis.titleOrientation, 1);
}

void frmGraph2D_GestaltungTest::legendSwitchColoursAndPatterns() {
    test::HauptFenster h;
    Diagramm d(h);
    frmGraph2D_Gestaltung* g = d.g;
    ProgramState& s = h.s();
    ChartModel& c = d.f->Chart();
    QVERIFY(c.legend.visible && g->chkLegend->isChecked());
    // Any of the 37 legend boxes is the one switch of the legend: one on a curve's tab turns it off,
    // the one on the tab "Legend" on again.
    KurvenSeite(d, 1);
    QVERIFY(test::Klick(g->chkLegend1[1]));
    QVERIFY(!c.legend.visible);
    QVERIFY(!g->chkLegend->isChecked());
    for (QCheckBox* b : g->chkLegend1) QVERIFY(!b->isChecked());
    QVERIFY(!d.f->Aktion(QStringLiteral("mnuDelLegend"))->isEnabled());
    DiagrammSeite(d, 4);
    QVERIFY(test::Klick(g->chkLegend));
    QVERIFY(c.legend.visible);
    for (QCheckBox* b : g->chkLegend1) QVERIFY(b->isChecked());
    QVERIFY(g->chkLegend->isChecked());

    // A cancelled colour dialog changes nothing; a chosen colour reaches chart, swatch and shared state.
    const int32_t vorher = c.legend.backColor;
    g->farbWahl = [](int32_t&) { return false; };
    Druecke(g->cmdLegBColor);
    QCOMPARE(c.legend.backColor, vorher);
    g->farbWahl = [](int32_t& f) {
        f = Rgb(1, 2, 3);
        return true;
    };
    QVERIFY(test::Klick(g->chkLegTransparent));
    QCOMPARE(c.legend.backColor, -1);
    Druecke(g->cmdLegBColor);
    QCOMPARE(c.legend.backColor, Rgb(1, 2, 3));  // opaque in that colour, the box stays ticked
    QVERIFY(g->chkLegTransparent->isChecked());
    QVERIFY(test::Klick(g->chkLegTransparent));
    QCOMPARE(c.legend.backColor, Rgb(1, 2, 3));
    QCOMPARE(s.diag.iLegBColor, Rgb(1, 2, 3));

    // Frame and borders.
    test::Reiter(g->tabDesign, 1);
    QVERIFY(test::Klick(g->chkDiaFrame));
    QVERIFY(!c.plotFramed);
    test::Reiter(g->tabDesign, 3);
    QVERIFY(test::Klick(g->chkAutoRand));
    QVERIFY(g->frRandBreite->isEnabled());
    QCOMPARE(c.marginBottom, -1);  // clearing the box changes no margin
    QVERIFY(test::Schiebe(g->scrHO, 60));
    QCOMPARE(g->scrHO->value(), 60);
    QCOMPARE(c.marginTop, 60);
    QCOMPARE(c.marginLeft, -1);
    QVERIFY(test::Klick(g->chkAutoRand));
    QCOMPARE(c.marginTop, -1);

    // "Sheet = Black": black chart, white dotted grid; the grid swatch keeps its colour.
    const QString gitterSwatch = g->cmdGitterFarbe->styleSheet();
    test::Reiter(g->tabDesign, 2);
    Druecke(g->cmdFullBlack);
    QCOMPARE(c.sheetColor, 0);
    QCOMPARE(c.plotAreaColor, 0);
    QCOMPARE(c.xAxis.gridColor, Rgb(255, 255, 255));
    QCOMPARE(s.diag.iGitterFarbe, Rgb(255, 255, 255));
    QCOMPARE(g->cmdGitterFarbe->styleSheet(), gitterSwatch);
    // The image menu then asks first.
    h.msg.answers.push_back(MsgAnswer::Cancel);
    Menue(d.f, QStringLiteral("mnuBildsenden"), {QStringLiteral("mnuBild_1")});
    QCOMPARE(h.msg.boxes.size(), size_t(1));
    QVERIFY(!g->isVisible());
    DiagrammSeite(d, 2);
    Druecke(g->cmdPlotAreaColGrey);
    QCOMPARE(c.plotAreaColor, Rgb(251, 251, 251));
    QCOMPARE(c.chartAreaForeColor, 0);

    // All curve labels invisible clears the per-curve boxes and the menu entry.
    test::Reiter(g->tabDesign, 9);
    QVERIFY(test::Klick(g->chkLabelNotVisible));
    QVERIFY(!c.Label(1).visible && !c.Label(24).visible);
    QVERIFY(!g->chkEinzelLabelSichtbar[1]->isChecked());
    QVERIFY(!d.f->Aktion(QStringLiteral("mnuDelLabels"))->isEnabled());
    QVERIFY(test::Klick(g->chkLabelNotVisible));
    QVERIFY(c.Label(2).visible);
    QVERIFY(test::Klick(g->chkLabelFrame));
    QVERIFY(c.Label(1).borderWidth > 1 && c.Label(24).borderWidth > 1);
    QVERIFY(!g->chkEinzelLabelSichtbar[2]->isChecked());
}

MIXTHERM_UITEST_MAIN(frmGraph2D_GestaltungTest)
#include "frmGraph2D_Gestaltung_uitest.moc"
