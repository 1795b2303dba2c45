// Every window of the program on the small screens users have: 1280 x 800 pixels at a display scale of
// 150 % (853 x 533 logical pixels) and 1024 x 768. MIXTHERM_SCHIRM names the screen ("1280x800x1.5", the
// default, or "1024x768x1"); ctest runs the program once per screen, in parts (support/Teil.h).
//
// The windows are opened as a user opens them: the main window's own menu entries and toolbar buttons
// (support/FensterBesuch.h, so a new entry is checked without a new line here), the diagram window's
// menu entries, and the buttons inside windows that open further windows (listed below). Each window
// must be wholly usable there: on the screen (a window of the work area inside the work area), every
// shown button inside what can be seen or inside a part that scrolls, on each of its tab pages, and a
// diagram's plot at least half its window's height, its texts neither cut nor over its title. A diagram placed by the batch window stays where
// the user put it when it is drawn again; a choice in the X-Y editor's recalculation frame leaves the
// frame where the user scrolled to.
//
// Under an X server with a window manager (scripts/mit-fenstermanager.sh) the display scale is set here.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Anwendung.h"
#include "support/BatchMischung.h"
#include "support/DiagrammAusDemMenue.h"
#include "support/DiagrammBedienung.h"
#include "support/FensterBedienen.h"
#include "support/FensterBesuch.h"
#include "support/KleinerSchirm.h"
#include "support/Startlagen.h"
#include "support/Teil.h"
#include "ui/diagram/frmGraph2D.h"

using namespace mixtherm;
using test::Ctl;

namespace {

QString Name(const QWidget* w) {
    return test::FensterName(w);
}

QString Lage(const QWidget* w, const QRect& r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(Name(w))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

QRect Global(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QRect Schirm() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window itself: a sub-window's frame in the work area, else the window of its own.
QWidget* Rahmen(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form->window();
}

// Why the window does not lie on the screen (a sub-window: inside its work area, which lies on the
// screen), or an empty text.
QString NichtAufDemSchirm(QWidget* form) {
    QWidget* rahmen = Rahmen(form);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen)) {
        QWidget* vp = sub->mdiArea()->viewport();
        if (!QRect(QPoint(0, 0), vp->size()).contains(sub->geometry()))
            return Lage(sub, sub->geometry()) +
                   QStringLiteral(" past its work area of %1x%2").arg(vp->width()).arg(vp->height());
        // At a display scale of 150 % a logical pixel at the edge may round either way.
        const QRect sichtbar = (Schirm() & Global(vp->window())).adjusted(0, 0, 1, 1);
        if (!sichtbar.contains(Global(sub)))
            return Lage(sub, Global(sub)) + QStringLiteral(" past the main window on the screen, ") +
                   Lage(vp->window(), sichtbar);
        return {};
    }
    const QRect r = rahmen->frameGeometry();
    return Schirm().contains(r) ? QString() : Lage(rahmen, r) + QStringLiteral(" past the screen");
}

// Why a user could not see the control, or an empty text: it lies inside every widget around it up to
// the screen; inside a part that scrolls, the part shows at least a piece of the control's size and
// lies on the screen itself (scrolling brings any part of its content into view).
QString NichtInSicht(QWidget* c) {
    QRect r = Global(c);
    for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
        auto* rolle = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (rolle && rolle->viewport() == p && !qobject_cast<QMdiArea*>(rolle)) {
            if (p->height() < std::min(c->height(), 40) || p->width() < std::min(c->width(), 60))
                return Name(c) + QStringLiteral(" in a scrolling part too small to show it");
            r = Global(p);
            continue;
        }
        if (!Global(p).contains(r)) return Name(c) + QStringLiteral(" cut off by ") + Name(p);
        if (p->isWindow()) break;
    }
    return Schirm().contains(r) ? QString() : Name(c) + QStringLiteral(" past the screen");
}

bool IstKnopf(const QWidget* c) {
    return qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c) ||
           qobject_cast<const QRadioButton*>(c) || qobject_cast<const QCheckBox*>(c);
}

// What of the window a user cannot use as it is shown now: off the screen, or a shown button out of
// reach. Empty when all is usable.
QStringList Unbenutzbar(QWidget* form) {
    if (const QString w = NichtAufDemSchirm(form); !w.isEmpty())
        return {Name(form) + QStringLiteral(": ") + w};
    QStringList out;
    QWidget* fenster = form->window();
    for (QWidget* c : form->findChildren<QWidget*>()) {
        if (!IstKnopf(c) || c->isWindow() || !c->isVisibleTo(fenster) || c->width() <= 0 || c->height() <= 0)
            continue;
        // The arrows a tab bar or a scroll bar shows for itself are reached where they are.
        if (qobject_cast<QTabBar*>(c->parentWidget())) continue;
        if (const QString w = NichtInSicht(c); !w.isEmpty()) out << Name(form) + QStringLiteral(": ") + w;
    }
    return out;
}

// Why the diagram's plot is less than half as high as its window, or an empty text.
QString PlotZuKlein(frmGraph2D* f) {
    f->Chart2D1->grab();  // the plot is laid out as it is drawn
    const QWidget* rahmen = Rahmen(f);
    const double hoehe = f->Chart().plotRect.height;
    if (hoehe >= rahmen->height() / 2.0) return {};
    return QStringLiteral("frmGraph2D: the plot is %1x%2 in a window of %3x%4")
        .arg(f->Chart().plotRect.width)
        .arg(hoehe)
        .arg(rahmen->width())
        .arg(rahmen->height());
}

// Why a text of the diagram is cut or covered, one line each: the title, the legend, the footer and every
// text in the plot lie wholly on the chart, the title above the plot, and no text over the title.
QStringList TexteVerdeckt(frmGraph2D* f) {
    const ChartModel& c = f->Chart();
    const PixelRect chart{0, 0, double(f->Chart2D1->width()), double(f->Chart2D1->height())};
    auto leer = [](const PixelRect& r) { return r.width <= 0 || r.height <= 0; };
    auto ganz = [&chart](const PixelRect& r) {
        return r.left >= chart.left - 0.5 && r.top >= chart.top - 0.5 && r.Right() <= chart.Right() + 0.5 &&
               r.Bottom() <= chart.Bottom() + 0.5;
    };
    auto text = [](const char* was, const PixelRect& r) {
        return QStringLiteral("frmGraph2D: the %1 at %2,%3 %4x%5").arg(QString::fromLatin1(was))
            .arg(r.left).arg(r.top).arg(r.width).arg(r.height);
    };
    QStringList out;
    std::vector<std::pair<QString, PixelRect>> texte;
    if (!leer(c.legendRect)) texte.push_back({QStringLiteral("legend"), c.legendRect});
    if (!leer(c.footerRect)) texte.push_back({QStringLiteral("footer"), c.footerRect});
    for (size_t n = 0; n < c.labelRects.size(); ++n)
        if (!leer(c.labelRects[n])) texte.push_back({QStringLiteral("text %1").arg(n + 1), c.labelRects[n]});
    if (!leer(c.headerRect)) {
        if (!ganz(c.headerRect)) out << text("title", c.headerRect) + QStringLiteral(" is cut at the chart's edge");
        if (c.headerRect.Bottom() > c.plotRect.top) out << text("title", c.headerRect) + QStringLiteral(" runs into the plot");
        for (const auto& [name, r] : texte)
            if (r.Overlaps(c.headerRect))
                out << text(qPrintable(name), r) + QStringLiteral(" lies over the title");
    }
    for (const auto& [name, r] : texte)
        if (!ganz(r)) out << text(qPrintable(name), r) + QStringLiteral(" is cut at the chart's edge");
    return out;
}

// The window checked as it is shown, then on each page of each of its tab widgets (chosen on its tab
// bar with the mouse, as a user turns the pages) and back on the page it showed.
QStringList Pruefe(QWidget* form) {
    QTest::qWait(30);  // a window fits itself once its layout has settled
    QStringList out = Unbenutzbar(form);
    test::Foto(
        Rahmen(form),
        QString::fromLatin1(QTest::currentDataTag()).left(40).replace(QLatin1Char('/'), QLatin1Char('_')) +
            QLatin1Char('_') + Name(form));
    if (auto* f = qobject_cast<frmGraph2D*>(form)) {
        if (const QString w = PlotZuKlein(f); !w.isEmpty()) out << w;
        out << TexteVerdeckt(f);
    }
    if (!out.isEmpty()) return out;
    for (QTabWidget* t : form->findChildren<QTabWidget*>()) {
        if (!t->isVisibleTo(form)) continue;
        const int vorher = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == vorher || !t->isTabEnabled(i) || !t->isTabVisible(i)) continue;
            test::Reiter(t, i);
            if (QTest::currentTestFailed()) return out;
            QTest::qWait(10);
            for (const QString& w : Unbenutzbar(form))
                out << w + QStringLiteral(" (page ") + t->tabText(i) + QLatin1Char(')');
        }
        if (t->currentIndex() != vorher) test::Reiter(t, vorher);
    }
    out.removeDuplicates();
    return out;
}

// Commands a user has that are not windows of this program.
const char* const kNichtGewaehlt[] = {"mnuExit", "mnuUmrex"};

// The main window as the program shows it: maximised.
void Maximiert(test::HauptFenster& h) {
    h.main->showMaximized();
    QTest::qWait(20);
}

// A program of its own, at the start every window can open in (support/Startlagen.h).
struct Programm {
    explicit Programm(test::Start start) {
        Maximiert(h);
        fehlt = test::Starte(h, start);
    }
    test::HauptFenster h;
    QString fehlt;
};

std::optional<test::Befehl> HauptBefehl(test::HauptFenster& h, const QString& name) {
    for (const test::Befehl& e : test::BefehleDesHauptfensters(*h.main))
        if (e.name == name) return e;
    return std::nullopt;
}

// Clicks the control of the window, scrolled into view first; false when it is not there or cannot be
// reached.
bool Druecke(QWidget* form, const char* name) {
    auto* w = form ? form->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    return test::InSicht(w) && test::Klick(w);
}

// Chooses the command and checks each window it opens. A diagram parameter dialog is taken with
// "Draw curve now", so that the diagram it leads to is checked as well.
QStringList BesucheUndPruefe(test::HauptFenster& h, const test::Befehl& b) {
    QStringList fehler;
    test::Besuch besuch(*h.main, [&](QWidget* w) {
        fehler << Pruefe(w);
        if (Name(w) == QLatin1String("frmTpxInput")) {
            auto* zeichnen = w->findChild<QPushButton*>(QStringLiteral("cmdOKAndDraw"));
            if (zeichnen && zeichnen->isVisible() && !Druecke(w, "cmdOKAndDraw"))
                fehler << QStringLiteral("frmTpxInput: \"Draw curve now\" cannot be clicked");
        }
    });
    if (!besuch.Laufe(b)) qInfo("  %s: not offered", qPrintable(b.name));
    qInfo("  %s -> %s", qPrintable(b.pfad), qPrintable(besuch.Besucht().join(QStringLiteral(" -> "))));
    return fehler;
}

// A window opened from inside another: from a start, the main window's command (a parameter dialog
// on the way taken with "Draw curve now"), then the controls clicked in turn ("window/control"; "=n"
// after a list's name chooses its entry n). The last control is the command whose windows are checked.
struct Zugang {
    const char* name;
    test::Start start;
    const char* befehl;
    std::vector<const char*> schritte;
};
const Zugang kZugaenge[] = {
    {"GE parameters", test::Start::NrtlInK, "mnuModell", {"frmVModell/GEParButton"}},
    {"GE parameters > fitting",
     test::Start::NrtlInK,
     "mnuModell",
     {"frmVModell/GEParButton", "frmGEInput/cmdFit"}},
    {"parameters of the equation of state",
     test::Start::Zustandsgleichung,
     "mnuModell",
     {"frmVModell/cmdEOS_GEPar"}},
    {"k(ij) of the virial equation",
     test::Start::Unifac,
     "mnuModell",
     {"frmVModell/DampfKombi=2", "frmVModell/kParButton"}},
    {"fitting", test::Start::NrtlInK, "mnuExpEdit", {"frmTpxEdit/cmdFit"}},
    {"consistency test", test::Start::NrtlInK, "mnuExpEdit", {"frmTpxEdit/cmdKonsTest"}},
    {"single-point calculator", test::Start::Unifac, "graf_0", {"frmGraph2D/cmdGraphCalc"}},
    {"diagram parameters", test::Start::Unifac, "graf_0", {"frmGraph2D/cmdZInput"}},
    {"McCabe-Thiele log",
     test::Start::Unifac,
     "mnuThiele",
     {"frmThieleMcCabe/cmdCalc", "frmThieleMcCabe/cmdProtokoll"}},
};

// Takes the way to the window with the last control; that control as a command, or what is missing.
std::optional<test::Befehl> Hin(test::HauptFenster& h, const Zugang& z, QString& fehlt) {
    const std::optional<test::Befehl> b = HauptBefehl(h, QString::fromLatin1(z.befehl));
    if (!b) {
        fehlt = QStringLiteral("no command ") + QString::fromLatin1(z.befehl);
        return std::nullopt;
    }
    test::Besuch besuch(*h.main, [](QWidget* w) {
        if (Name(w) == QLatin1String("frmTpxInput") && !Druecke(w, "cmdOKAndDraw")) Druecke(w, "cmdOK");
    });
    besuch.Laufe(*b);
    for (size_t i = 0; i < z.schritte.size(); ++i) {
        const QStringList teile = QString::fromLatin1(z.schritte[i]).split(QLatin1Char('/'));
        QWidget* fenster = h.main->Form(teile[0]);
        const QStringList wahl = teile[1].split(QLatin1Char('='));
        fehlt = QString::fromLatin1(z.schritte[i]) + QStringLiteral(" cannot be reached");
        if (wahl.size() == 2) {
            auto* liste = fenster ? fenster->findChild<QComboBox*>(wahl[0]) : nullptr;
            if (!test::InSicht(liste) || !test::Waehle(liste, wahl[1].toInt())) return std::nullopt;
            continue;
        }
        auto* knopf = fenster ? fenster->findChild<QAbstractButton*>(wahl[0]) : nullptr;
        if (!test::InSicht(knopf)) return std::nullopt;
        if (i + 1 == z.schritte.size()) {
            fehlt.clear();
            return test::KnopfBefehl(knopf);
        }
        if (!test::Klick(knopf)) return std::nullopt;
        test::Aufraeumen();
    }
    return std::nullopt;
}

// The diagram window, drawn from the main window's first diagram entry, with its menu commands.
std::vector<test::Befehl> Diagrammbefehle(test::HauptFenster& h) {
    const Zugang z{"diagram window", test::Start::Unifac, "graf_0", {}};
    QString fehlt;
    Hin(h, z, fehlt);
    QWidget* f = h.main->Form(QStringLiteral("frmGraph2D"));
    auto* bar = f ? f->findChild<QMenuBar*>() : nullptr;
    return bar ? test::BefehleIn(bar) : std::vector<test::Befehl>{};
}

enum class Art { Haupt, Zugang, Diagramm };

}  // namespace

class SchirmgroesseTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { test::Aufraeumen(); }

    // Every command of the main window, and every window it opens.
    void befehleDesHauptfensters_data() {
        Spalten();
        Programm p(test::Start::Unifac);
        size_t zeile = 0;
        for (const test::Befehl& b : test::BefehleDesHauptfensters(*p.h.main)) {
            if (std::find_if(std::begin(kNichtGewaehlt), std::end(kNichtGewaehlt), [&b](const char* n) {
                    return b.name == QLatin1String(n);
                }) != std::end(kNichtGewaehlt))
                continue;
            if (test::ImTeil(zeile++))
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(b.pfad, b.name)))
                    << static_cast<int>(Art::Haupt) << b.name;
        }
    }
    void befehleDesHauptfensters() { Zeile(); }

    // Windows opened from inside others, and the diagram window's menu commands.
    void fensterAusFenstern_data() {
        Spalten();
        size_t zeile = 100;
        for (size_t i = 0; i < std::size(kZugaenge); ++i)
            if (test::ImTeil(zeile++))
                QTest::newRow(kZugaenge[i].name) << static_cast<int>(Art::Zugang) << QString::number(i);
        Programm p(test::Start::Unifac);
        for (const test::Befehl& b : Diagrammbefehle(p.h))
            if (test::ImTeil(zeile++))
                QTest::newRow(qPrintable(QStringLiteral("diagram window: %1 (%2)").arg(b.pfad, b.name)))
                    << static_cast<int>(Art::Diagramm) << b.name;
    }
    void fensterAusFenstern() { Zeile(); }

    // The batch window, its log and its diagram: the diagram is placed where it can be read; drawn
    // again after the user moved and resized it, it stays where the user put it.
    void batchDiagramStaysWhereTheUserPutIt();

    // The X-Y editor with its recalculation frame: every choice, the factor W and "Execute" in reach,
    // and a click on a choice leaves the frame where it was.
    void xyEditorRecalculationFrame();

  private:
    static void Spalten() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("befehl");
    }

    void Zeile() {
        QFETCH(int, art);
        QFETCH(QString, befehl);
        const Zugang* z = art == static_cast<int>(Art::Zugang) ? &kZugaenge[befehl.toUInt()] : nullptr;
        Programm p(z ? z->start : test::Start::Unifac);
        QVERIFY2(p.fehlt.isEmpty(), qPrintable(p.fehlt));
        std::optional<test::Befehl> b;
        if (art == static_cast<int>(Art::Haupt)) {
            b = HauptBefehl(p.h, befehl);
        } else if (z) {
            QString fehlt;
            b = Hin(p.h, *z, fehlt);
            QVERIFY2(b, qPrintable(fehlt));
        } else {
            // The diagram window itself is checked as its main menu entry opens it.
            for (const test::Befehl& e : Diagrammbefehle(p.h))
                if (e.name == befehl) b = e;
        }
        QVERIFY2(b, "the command is not offered");
        const QStringList fehler = BesucheUndPruefe(p.h, *b);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }
};

void SchirmgroesseTest::batchDiagramStaysWhereTheUserPutIt() {
    if (!test::ImTeil(0)) QSKIP("checked in another part");
    test::HauptFenster h;
    Maximiert(h);
    QTemporaryDir dir;
    QWidget* batch = test::BatchFenster(h, dir);
    QVERIFY(batch);
    QStringList fehler = Pruefe(batch);
    fehler << Pruefe(h.main->Form(QStringLiteral("frmCalcInput")));
    QVERIFY2(Druecke(batch, "cmdCalc"), "Calculate cannot be clicked");
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    auto* zeichnen = Ctl<QPushButton>(batch, QStringLiteral("cmdBatchGraph"));
    QTRY_VERIFY(zeichnen->isVisible());
    fehler << Pruefe(batch);
    QVERIFY(Druecke(batch, "cmdProtokoll"));
    QWidget* log = h.main->Form(QStringLiteral("frmDistProtokoll"));
    QVERIFY(log);
    fehler << Pruefe(log);
    QVERIFY(test::Schliessfeld(log));
    QVERIFY(test::InSicht(zeichnen) && test::Klick(zeichnen));
    QVERIFY2(h.msg.boxes.empty(), qPrintable(test::Meldungen(h)));
    frmGraph2D* f = nullptr;
    QTRY_VERIFY((f = test::DiagrammVon(h)) != nullptr);
    fehler << Pruefe(f);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // The user makes the diagram smaller with a corner of its frame; drawing again keeps its size and place.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(Rahmen(f));
    QVERIFY(rahmen);
    const QRect vorher = rahmen->geometry();
    // A corner of the frame the user can reach, dragged inwards through the window system.
    QPoint ecke, nach;
    for (const QPoint& e : {QPoint(rahmen->width() - 2, rahmen->height() - 2),
                            QPoint(1, rahmen->height() - 2), QPoint(rahmen->width() - 2, 1), QPoint(1, 1)})
        if (test::Unerreichbar(rahmen, e).isEmpty()) {
            ecke = e;
            nach = QPoint(e.x() < 10 ? 40 : -40, e.y() < 10 ? 32 : -32);
            break;
        }
    QVERIFY2(!ecke.isNull(), qPrintable(QStringLiteral("no corner of the diagram in reach: ") +
                                        Lage(rahmen, rahmen->geometry())));
    QWindow* fenster = rahmen->window()->windowHandle();
    auto punkt = [&](QPoint p) { return fenster->mapFromGlobal(rahmen->mapToGlobal(p)); };
    QTest::mouseMove(fenster, punkt(ecke));
    QTest::mousePress(fenster, Qt::LeftButton, {}, punkt(ecke));
    for (int k = 1; k <= 4; ++k) QTest::mouseMove(fenster, punkt(ecke + nach * k / 4));
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, punkt(ecke + nach));
    const QRect vomNutzer = rahmen->geometry();
    QVERIFY2(vomNutzer.size() != vorher.size(),
             qPrintable(QStringLiteral("the frame's corner did not resize it: ") + Lage(rahmen, vomNutzer) +
                        QStringLiteral(", at least %1x%2")
                            .arg(rahmen->minimumSizeHint().width())
                            .arg(rahmen->minimumSizeHint().height())));
    QVERIFY(test::InSicht(zeichnen) && test::Klick(zeichnen));
    QTest::qWait(50);
    QCOMPARE(rahmen->geometry(), vomNutzer);
}

void SchirmgroesseTest::xyEditorRecalculationFrame() {
    if (!test::ImTeil(1)) QSKIP("checked in another part");
    test::HauptFenster h;
    Maximiert(h);
    QVERIFY(test::HauptMenue(h, "mnuEditXY"));
    QWidget* xy = h.main->Form(QStringLiteral("frmXYEdit"));
    QVERIFY(xy);
    QStringList fehler = Pruefe(xy);
    QApplication::clipboard()->setText(QStringLiteral("1\t10\r\n2\t20"));
    QVERIFY(Druecke(xy, "cmdClipEinfuegen"));
    QVERIFY(Druecke(xy, "cmdManip"));
    fehler << Pruefe(xy);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // Choices further down: the frame stays where the user scrolled to; the last one takes a factor W,
    // which is in reach with "Execute".
    for (const char* name : {"optManip_1", "optManip_2"}) {
        auto* wahl = Ctl<QRadioButton>(xy, QString::fromLatin1(name));
        QVERIFY(test::InSicht(wahl));
        const QPoint vorher = wahl->mapToGlobal(QPoint(0, 0));
        QVERIFY(test::Klick(wahl));
        QTest::qWait(30);
        QCOMPARE(wahl->mapToGlobal(QPoint(0, 0)), vorher);
        QVERIFY(wahl->isChecked());
    }
    QVERIFY(test::InSicht(Ctl<QLineEdit>(xy, QStringLiteral("txtW"))));
    QVERIFY(test::InSicht(Ctl<QPushButton>(xy, QStringLiteral("cmdExecManip"))));
}

int main(int argc, char** argv) {
    const QByteArray schirm = qEnvironmentVariableIsEmpty("MIXTHERM_SCHIRM") ? QByteArray("1280x800x1.5")
                                                                             : qgetenv("MIXTHERM_SCHIRM");
    const QList<QByteArray> teile = schirm.split('x');
    const double skala = teile.value(2, "1").toDouble();
    QTemporaryDir dir;
    const bool offscreen =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen";
    if (!offscreen && skala > 0 && skala != 1 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", teile.value(2));
    test::KleinerSchirm(dir, teile.value(0).toInt(), teile.value(1).toInt(), skala);
    Anwendung app(argc, argv);
    SchirmgroesseTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "Schirmgroesse_uitest.moc"
