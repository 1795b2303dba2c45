// A distillation mode ends by every way out of it: the program is then as the mode's command found it,
// but for what the mode's window keeps (base/Zustandsausnahmen.cpp), and the next diagram of the main
// menu opens as any other. Through the main window and the real windows on the offscreen platform, acted
// on as a user acts: menus with the mouse, keys to the focus, close boxes.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <string>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "support/ActivityMix.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmTpxInput.h"

using namespace mixtherm;

namespace {

using test::Ctl;

const char* const kMcCabe = "frmThieleMcCabe";
const char* const kBatch = "frmBatchDist";

// The ways out of a mode. The first three end in its pressure dialog: the mode's window never opens.
enum class DestWeg {
    DialogEsc,
    DialogAbbrechen,
    Mischungsluecke,  // the dialog refuses the column: the mixture demixes there
    FensterClose,
    FensterEsc,
    FensterSchliessfeld,
    DiagrammSchliessfeld,
    DiagrammEsc,
    DiagrammMenue,  // a diagram of the main menu while the mode's window is open
};

bool ImDialog(DestWeg w) {
    return w == DestWeg::DialogEsc || w == DestWeg::DialogAbbrechen || w == DestWeg::Mischungsluecke;
}

// The differences of the state from `vorher`, leaving out what `fenster` keeps and the members in
// `auch`: one line per member.
QString Unterschied(const ProgrammThemen& vorher, const ProgrammThemen& nachher, const char* fenster,
                    const std::vector<Zustandsfeld>& auch = {}) {
    Feldmenge ohne = AusgenommeneFelder(fenster);
    for (Zustandsfeld f : auch) ohne.Setze(f);
    return QString::fromStdString(UnterschiedeText(vorher, nachher, &ohne));
}

// Ethanol and water with NRTL, the menus offered as after loading them. The Distillation menu is opened
// and left once, as a user looks into it: its opening applies the models, which is no part of a mode.
void DestMischung(test::HauptFenster& h, bool entmischt) {
    ProgramState& s = h.s();
    test::EthanolWasser(s);
    // Symmetric NRTL with tau = 1500 K / T: far inside a mixing gap at the boiling points.
    if (entmischt) test::SetzePaar(s, 2, 1, 2, 1500, 1500, 0.2);
    s.res.aN0[1] = 0.4f;
    s.res.aN0[2] = 0.6f;
    test::MenuesWieNachDemLaden(s);
    QVERIFY(test::HauptMenue(h, "mnuDest"));
    test::PopupsSchliessen();
}

// The pressure dialog answered as the way asks: left without its take, or the column pressure typed and
// "Continue >" pressed.
void DruckAntworten(frmTpxInput& d, DestWeg weg, const char* kPa) {
    auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtpT"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("pro"))->text().trimmed(),
             QStringLiteral("Pressure on top of the column:"));
    switch (weg) {
        case DestWeg::DialogEsc:
            QVERIFY(test::Tippen(box, QStringLiteral("50")));  // typed, then left
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
            break;
        case DestWeg::DialogAbbrechen:
            QVERIFY(test::Tippen(box, QStringLiteral("50")));
            QVERIFY(test::Klick(d.findChild<QPushButton*>(QStringLiteral("cmdEsc"))));
            break;
        default:
            test::Druck(d, kPa);
    }
}

// The mode's command chosen in the main menu with the mouse and its pressure dialog answered.
void ModusBeginnen(test::HauptFenster& h, const char* eintrag, DestWeg weg, const char* kPa = "101.325") {
    bool gesehen = false;
    test::Antworten(h, gesehen, [weg, kPa](frmTpxInput& d) { DruckAntworten(d, weg, kPa); });
    QVERIFY(test::HauptMenue(h, eintrag));
    QVERIFY2(gesehen, qPrintable(test::Meldungen(h)));
}

// Leaves the mode's window `fenster` (with the diagram `graph` beside it) the way `weg` says.
void DestVerlassen(QWidget* fenster, frmGraph2D* graph, DestWeg weg) {
    auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    switch (weg) {
        case DestWeg::FensterClose:
            QVERIFY(test::Klick(Ctl<QPushButton>(fenster, QStringLiteral("cmdClose"))));
            break;
        case DestWeg::FensterEsc: {
            QLineEdit* box = fenster->findChild<QLineEdit*>(QStringLiteral("txtX_3"));
            if (!box) box = fenster->findChild<QLineEdit*>(QStringLiteral("txtNStep"));
            QVERIFY(test::Taste(box, Qt::Key_Escape));
            break;
        }
        case DestWeg::FensterSchliessfeld:
            QVERIFY(rahmen ? test::Schliessfeld(rahmen) : test::Schliessfeld(fenster));
            break;
        case DestWeg::DiagrammSchliessfeld:
            QVERIFY(graph);
            QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(graph->parentWidget())));
            break;
        case DestWeg::DiagrammEsc: {
            QVERIFY(graph);
            // A click on its title bar brings the main window and in it the diagram forward with the
            // focus (the window system activates the window clicked into); Esc goes there.
            QWidget* diagrammRahmen = graph->parentWidget();
            diagrammRahmen->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(diagrammRahmen->window(), 10000));
            QVERIFY(test::Klick(diagrammRahmen, QPoint(diagrammRahmen->width() / 2, 8)));
            QVERIFY(diagrammRahmen->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
            break;
        }
        default:
            QFAIL("no way out of the window");
    }
}

// A diagram of the main menu's 2D-diagram menu, p-x at 76.85 degC: its parameter dialog reads as for
// any diagram, with "Go to the diagram", and "Draw curve now" draws the curve into the diagram, whose
// "Draw curve" and parameter button are there for the next. `imDialog` runs while the dialog is up.
void NormalesDiagramm(test::HauptFenster& h, const std::function<void()>& imDialog = {}) {
    bool gesehen = false;
    test::Antworten(h, gesehen, [&imDialog](frmTpxInput& d) {
        if (imDialog) imDialog();
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("pro"))->text(), QString());
        auto* gehe = d.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(gehe->isVisible());
        QCOMPARE(gehe->text(), QStringLiteral("Go to the diagram"));
        auto* zeichne = d.findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw"));
        QCOMPARE(zeichne->text(), QStringLiteral("Draw curve now"));
        QVERIFY(test::TippeIn(d.findChild<QLineEdit*>(QStringLiteral("txtpT")), QStringLiteral("76.85")));
        QVERIFY(test::Klick(zeichne));
    });
    QVERIFY(test::HauptMenue(h, "graf_0"));
    QVERIFY2(gesehen, qPrintable(test::Meldungen(h)));
    frmGraph2D* f = test::DiagrammVon(h);
    QVERIFY(f);
    QCOMPARE(h.s().diag.iDiagrammTyp, int16_t(1));
    QVERIFY(h.s().diag.nKurven >= 1);
    const ChartSeries* kurve = f->Chart().FindSeries(1, 1);
    QVERIFY(kurve && kurve->Count() > 0);
    QVERIFY(f->cmdDraw->isVisible());
    QVERIFY(f->cmdZInput->isVisible() && f->cmdZInput->isEnabled());
}

// A program that never entered a mode: its state as it started and after the normal diagram.
struct OhneModus {
    explicit OhneModus(bool entmischt) {
        test::HauptFenster h;
        start = h.s();
        DestMischung(h, entmischt);
        NormalesDiagramm(h);
        test::Aufraeumen();
        nachher = h.s();
    }
    ProgrammThemen start, nachher;
};

// Writes the current row into the distillation log opened by the window's "record" button.
void Protokollieren(test::HauptFenster& h, QWidget* fenster) {
    QVERIFY(test::Klick(Ctl<QPushButton>(fenster, QStringLiteral("cmdProtokoll"))));
    QWidget* log = h.main->Form(QStringLiteral("frmDistProtokoll"));
    QVERIFY(log);
    QVERIFY(test::Klick(Ctl<QPushButton>(log, QStringLiteral("cmdProtokoll"))));
}

// The log file the rows went to when the log closed with the mode: it holds them.
void ProtokollGeschrieben(test::HauptFenster& h, const std::string& datei, const char* art) {
    // The first file the log writes goes into the program folder.
    const QString name = QString::fromStdString(datei);
    QFile f(name.contains(QLatin1Char('/')) ? name : h.ordner.QPfad() + QLatin1Char('/') + name);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray text = f.readAll();
    QVERIFY2(text.contains(art), text.constData());
    QVERIFY(text.contains("\r\n1;"));
}

// The ways out of a mode as rows of a test. McCabe-Thiele's pressure dialog also refuses a mixture
// that demixes at the column pressure, and its diagram closes its window.
void Wege(bool mcCabeThiele) {
    QTest::addColumn<int>("weg");
    const auto zeile = [](const char* name, DestWeg w) { QTest::newRow(name) << static_cast<int>(w); };
    zeile("pressure dialog: Esc", DestWeg::DialogEsc);
    zeile("pressure dialog: Cancel", DestWeg::DialogAbbrechen);
    if (mcCabeThiele) zeile("pressure dialog: mixing gap refused", DestWeg::Mischungsluecke);
    zeile("window: Close", DestWeg::FensterClose);
    zeile("window: Esc", DestWeg::FensterEsc);
    zeile("window: close box", DestWeg::FensterSchliessfeld);
    if (mcCabeThiele) {
        zeile("diagram: close box", DestWeg::DiagrammSchliessfeld);
        zeile("diagram: Esc", DestWeg::DiagrammEsc);
    }
    zeile("main menu: a diagram", DestWeg::DiagrammMenue);
}

// A mode as its test drives it: its entry of the main menu, its window, what its log writes, and the
// work done in the window before it is left.
struct Modus {
    const char* eintrag;
    const char* fenster;
    const char* protokollArt;
    std::function<void(test::HauptFenster&, QWidget*)> arbeiten;
};

// The mode begun from the main menu, its window worked in and left the way `w` says; then the diagram
// of the main menu. The state is compared with the state before the command and, after the diagram,
// with the state of a program that drew the diagram without the mode.
void Hinaus(const Modus& m, DestWeg w) {
    const bool entmischt = w == DestWeg::Mischungsluecke;
    const OhneModus referenz(entmischt);

    test::HauptFenster h;
    ProgramState& s = h.s();
    // Two programs started alike differ in their folders alone.
    const std::vector<Zustandsfeld> ordner = Unterschiede(referenz.start, s);
    DestMischung(h, entmischt);
    const ProgrammThemen vorher = s;
    ModusBeginnen(h, m.eintrag, w);
    if (QTest::currentTestFailed()) return;
    if (w == DestWeg::Mischungsluecke) {
        QCOMPARE(h.msg.boxes.size(), size_t{1});
        QVERIFY(h.msg.boxes[0].text.rfind("mixing gap!", 0) == 0);
        h.msg.boxes.clear();
    }
    std::string protokoll;
    if (!ImDialog(w)) {
        QWidget* fenster = h.main->Form(QString::fromLatin1(m.fenster));
        QVERIFY(fenster);
        m.arbeiten(h, fenster);
        if (QTest::currentTestFailed()) return;
        Protokollieren(h, fenster);
        protokoll = s.calc.sProtDatei;
        if (w != DestWeg::DiagrammMenue) DestVerlassen(fenster, test::DiagrammVon(h), w);
        if (QTest::currentTestFailed()) return;
    }
    // The main menu's diagram ends the mode before its dialog shows.
    auto beendet = [&] {
        for (const char* f : {kMcCabe, kBatch, "frmGraph2D", "frmCalcInput", "frmDistProtokoll"})
            QVERIFY2(!h.main->IsFormLoaded(f), f);
        QCOMPARE(s.dist.bThieleMcCabe, kFalse);
        QCOMPARE(s.dist.bBatchModus, kFalse);
        QCOMPARE(s.diag.iDiagKomp1, int16_t(1));
    };
    if (w != DestWeg::DiagrammMenue) {
        test::Aufraeumen();
        beendet();
        QVERIFY(!h.main->IsFormLoaded("frmTpxInput"));
        QCOMPARE(Unterschied(vorher, s, m.fenster), QString());
    }

    NormalesDiagramm(h, w == DestWeg::DiagrammMenue ? beendet : std::function<void()>());
    test::Aufraeumen();
    QCOMPARE(Unterschied(referenz.nachher, s, m.fenster, ordner), QString());
    if (!protokoll.empty()) ProtokollGeschrieben(h, protokoll, m.protokollArt);
}

// McCabe-Thiele puts its diagram type, the isobaric condition and its mode in force and swaps the
// components so that the more volatile one is on the right; the user designs a column.
const Modus kMcCabeThiele = {
    "mnuThiele", kMcCabe, "Thiele-McCabe method", [](test::HauptFenster& h, QWidget* mt) {
        ProgramState& s = h.s();
        QVERIFY(test::DiagrammVon(h));
        QCOMPARE(s.dist.bThieleMcCabe, kTrue);
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(6));
        QCOMPARE(s.diag.iDiagKomp1, int16_t(2));  // water, the less volatile, went to the left
        QVERIFY(test::Klick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))));
        for (auto [box, wert] :
             {std::pair{"txtX_0", "0.75"}, {"txtX_1", "0.3"}, {"txtX_2", "0.02"}, {"txtX_3", "8"}})
            QVERIFY(test::TippeIn(Ctl<QLineEdit>(mt, QString::fromLatin1(box)), QString::fromLatin1(wert)));
        QVERIFY(test::Klick(Ctl<QPushButton>(mt, QStringLiteral("cmdCalc"))));
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QVERIFY(s.dist.nBoedenUC > 0);
    }};

// The batch distillation puts the isobaric condition and its mode in force and opens the still-pot
// input; the user runs the simulator and draws the bottom composition.
const Modus kBatchDestillation = {
    "mnuBatchDist", kBatch, "Batch distillation", [](test::HauptFenster& h, QWidget* b) {
        ProgramState& s = h.s();
        QCOMPARE(s.dist.bBatchModus, kTrue);
        QVERIFY(h.main->IsFormLoaded("frmCalcInput"));
        QVERIFY(test::TippeIn(Ctl<QLineEdit>(b, QStringLiteral("txtKol_2")), QStringLiteral("15")));
        QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QVERIFY(test::Klick(Ctl<QRadioButton>(b, QStringLiteral("OptBatchGraph_1"))));
        QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdBatchGraph"))));
        QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
        QVERIFY(test::DiagrammVon(h));
        QCOMPARE(s.diag.iDiagrammTyp, int16_t(201));
    }};

}  // namespace

class DestModusTest : public QObject {
    Q_OBJECT
  private slots:
    void mcCabeThieleLeavesNothingBehind_data() { Wege(true); }
    // However McCabe-Thiele is left, what it put in force goes back and the next diagram is as without it.
    void mcCabeThieleLeavesNothingBehind() {
        QFETCH(int, weg);
        Hinaus(kMcCabeThiele, static_cast<DestWeg>(weg));
    }

    void batchLeavesNothingBehind_data() { Wege(false); }
    // However the batch distillation is left, its diagram and still-pot input go with its window, what
    // it put in force goes back and the next diagram is as without it.
    void batchLeavesNothingBehind() {
        QFETCH(int, weg);
        Hinaus(kBatchDestillation, static_cast<DestWeg>(weg));
    }

    void whatTheModesKeep();
};

// What a user plainly keeps from a mode: the column pressure typed, McCabe-Thiele's choice of
// operation, the batch column's inputs of the run and the result diagram chosen. The windows show them
// when they open next.
void DestModusTest::whatTheModesKeep() {
    test::HauptFenster h;
    ProgramState& s = h.s();
    DestMischung(h, false);
    const Flag betrieb = s.dist.bMcCabeBatch;
    QCOMPARE(betrieb, kTrue);  // batch operation at start-up

    ModusBeginnen(h, "mnuThiele", DestWeg::FensterSchliessfeld, "50");
    auto* mt = h.main->Form(QString::fromLatin1(kMcCabe));
    QVERIFY(mt);
    QVERIFY(test::Klick(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))));
    QVERIFY(test::Schliessfeld(qobject_cast<QMdiSubWindow*>(mt->parentWidget())));
    test::Aufraeumen();
    QCOMPARE(s.dist.bMcCabeBatch, kFalse);
    QCOMPARE(s.diag.dSystemP, 50.0);

    // The next design proposes the pressure and opens in continuous operation.
    bool gesehen = false;
    test::Antworten(h, gesehen, [](frmTpxInput& d) {
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtpT"))->text(), QStringLiteral("50"));
        test::Druck(d, "60");
    });
    QVERIFY(test::HauptMenue(h, "mnuThiele"));
    QVERIFY(gesehen);
    mt = h.main->Form(QString::fromLatin1(kMcCabe));
    QVERIFY(mt);
    QVERIFY(Ctl<QRadioButton>(mt, QStringLiteral("OptKontDest_0"))->isChecked());

    // The batch mode: a run with 30 plates and a reflux ratio of 15, the bottom composition drawn.
    ModusBeginnen(h, "mnuBatchDist", DestWeg::FensterSchliessfeld, "70");
    test::Aufraeumen();
    QVERIFY(!h.main->IsFormLoaded(kMcCabe));
    QWidget* b = h.main->Form(QString::fromLatin1(kBatch));
    QVERIFY(b);
    QVERIFY(test::TippeIn(Ctl<QLineEdit>(b, QStringLiteral("txtKol_0")), QStringLiteral("30")));
    QVERIFY(test::TippeIn(Ctl<QLineEdit>(b, QStringLiteral("txtKol_2")), QStringLiteral("15")));
    QVERIFY(test::Klick(Ctl<QPushButton>(b, QStringLiteral("cmdCalc"))));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    QVERIFY(test::Klick(Ctl<QRadioButton>(b, QStringLiteral("OptBatchGraph_1"))));
    QVERIFY(test::Schliessfeld(b));
    test::Aufraeumen();
    QCOMPARE(s.dist.fBatchRR, 15.0f);
    QCOMPARE(s.dist.nTheorBoeden, int16_t(30));
    QCOMPARE(s.dist.iBatchGrafik, int16_t(1));
    QCOMPARE(s.diag.dSystemP, 70.0);

    ModusBeginnen(h, "mnuBatchDist", DestWeg::FensterClose, "70");
    b = h.main->Form(QString::fromLatin1(kBatch));
    QVERIFY(b);
    QCOMPARE(Ctl<QLineEdit>(b, QStringLiteral("txtKol_0"))->text(), QStringLiteral("30"));
    QCOMPARE(Ctl<QLineEdit>(b, QStringLiteral("txtKol_2"))->text(), QStringLiteral("15"));
    QVERIFY(Ctl<QRadioButton>(b, QStringLiteral("OptBatchGraph_1"))->isChecked());
}

MIXTHERM_UITEST_MAIN(DestModusTest)
#include "DestModus_uitest.moc"
