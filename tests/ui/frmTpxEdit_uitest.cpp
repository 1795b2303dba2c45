// The T-p-x editor driven through its named controls on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "platform/QtServices.h"
#include "support/Anzeigebild.h"
#include "support/Erkundung.h"
#include "support/ExpPaar.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "support/XYDruckerFake.h"
#include "ui/expdata/frmTpxEdit.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

// The editor opened as a user opens it: the Data menu's title clicked, then its entry.
void EditorAusDemDatenMenue(mdiNUV& main) {
    if (!main.isVisible()) {
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, 10000));
    }
    QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(main.Control(QStringLiteral("mnuExpEdit")))));
}

namespace {

// The points given kept, from number 1 on, and the editor opened on them from the Data menu; null where it
// did not open.
frmTpxEdit* EditorMitPunkten(test::HauptFenster& h, std::initializer_list<ExpPunktRec> punkte) {
    ExpData& e = h.s().exp;
    e.aExpPunkte.assign(punkte.size() + 1, ExpPunktRec{});
    std::copy(punkte.begin(), punkte.end(), e.aExpPunkte.begin() + 1);
    e.nExpPunkte = static_cast<int16_t>(punkte.size());
    EditorAusDemDatenMenue(*h.main);
    return qobject_cast<frmTpxEdit*>(h.main->Form(QStringLiteral("frmTpxEdit")));
}

using test::FakePrinter;

using test::Ctl;

using test::Cell;

// Marks the cells from (r1, c1) to (r2, c2) with the mouse: a click on the first, Shift and a click on
// the last.
void ZelleBisZelle(QTableWidget* g, int r1, int c1, int r2, int c2) {
    QVERIFY(test::Klick(g->viewport(), g->visualRect(g->model()->index(r1, c1)).center()));
    const QPoint bis = g->visualRect(g->model()->index(r2, c2)).center();
    QVERIFY(test::Unerreichbar(g->viewport(), bis).isEmpty());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, bis);
    QCOMPARE(g->selectedItems().size(), (r2 - r1 + 1) * (c2 - c1 + 1));
}

// The four boxes of the input line, y_0 to y_3.
std::array<QLineEdit*, 4> Eingabezeile(QWidget& w) {
    std::array<QLineEdit*, 4> y{};
    for (int i = 0; i < 4; ++i) y[static_cast<size_t>(i)] = Ctl<QLineEdit>(w, QStringLiteral("y_%1").arg(i));
    return y;
}

// Opens the table's pop-up menu with the right mouse button over cell (r, c) and chooses its entry.
void PopupEintrag(QWidget& w, QTableWidget* g, int r, int c, const char* eintrag) {
    const QPoint ueber = g->visualRect(g->model()->index(r, c)).center();
    QVERIFY(test::Unerreichbar(g->viewport(), ueber).isEmpty());
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, ueber, g->viewport()->mapToGlobal(ueber));
    QApplication::sendEvent(g->viewport(), &rechts);
    QMenu* popup = Ctl<QMenu>(w, "mnuEdit1");
    QTRY_VERIFY(popup->isVisible());
    QAction* a = popup->findChild<QAction*>(QString::fromLatin1(eintrag));
    QVERIFY(a && a->isVisible() && a->isEnabled());
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(a).center());
    QTRY_VERIFY(!popup->isVisible());
}

}  // namespace

class TpxEditorWindowTest : public QObject {
    Q_OBJECT
  private:
    ProgramState s_;
    test::RecordingMessages msg_;
    test::RecordingShell shell_;
    test::RecordingFileDialogs files_;
    FakePrinter printer_;

  private slots:
    void init() {
        s_.ui.msg = &msg_;
        s_.ui.shell = &shell_;
        s_.ui.files = &files_;
        msg_.boxes.clear();
        msg_.answers.clear();
        s_.exp.nExpPunkte = 0;
        s_.exp.aExpPunkte.assign(2, ExpPunktRec{});
        s_.exp.bOhneXV = kFalse;
        s_.exp.iTpxTEinheit = s_.exp.iTpxPEinheit = s_.exp.iTpxXKomp = 0;
    }

    void opensEmptyForNewInput() {
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Manual input of exper. data | Loading from a file *.EX5"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Add line 1"));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("empty list"));
        for (const char* b : {"cmdSave", "cmdErase", "cmdTSort", "cmdFit", "cmdKonsTest", "cmdPrintTpx"})
            QVERIFY2(!Ctl<QWidget>(w, b)->isEnabled(), b);
        QVERIFY(Ctl<QRadioButton>(w, "optInputMode_0")->isChecked());
        QVERIFY(!Ctl<QPushButton>(w, "cmdClipboard")->isVisible());
        QCOMPARE(Ctl<QPushButton>(w, "cmdEsc")->text(), QStringLiteral("O.K., Close"));
        QCOMPARE(Ctl<QPushButton>(w, "OKinput")->text(), QStringLiteral("input data into list <+>"));
        QCOMPARE(Ctl<QLabel>(w, "lblKopf_0")->text(), QStringLiteral("  No.    off        T/K   "));
        QCOMPARE(Ctl<QLabel>(w, "U_T")->text(), QStringLiteral("T/K"));
        QCOMPARE(Ctl<QMenu>(w, "mnuEdit1")->title(), QStringLiteral("PopUp-Menu TpxEditor"));
    }

    void headingsStandOverTheirColumnsAndEveryColumnIsInView() {
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        const struct {
            const char* wort;
            int kopf, spalte;
        } faelle[] = {{"No.", 0, 0},   {"off", 0, 1},   {"T/K", 0, 2},
                      {"p/kPa", 1, 3}, {"xL(2)", 2, 4}, {"xV(2)", 3, 5}};
        for (const auto& f : faelle) {
            auto* kopf = Ctl<QLabel>(w, QStringLiteral("lblKopf_%1").arg(f.kopf).toLatin1().constData());
            const QString text = kopf->text();
            const QFontMetrics fm(kopf->font());
            const int links =
                kopf->mapTo(&w,
                            QPoint(fm.horizontalAdvance(text.left(text.indexOf(QLatin1String(f.wort)))), 0))
                    .x();
            const int rechts = links + fm.horizontalAdvance(QLatin1String(f.wort));
            const int spalteLinks =
                grid->viewport()->mapTo(&w, QPoint(grid->columnViewportPosition(f.spalte), 0)).x();
            const int spalteRechts = spalteLinks + grid->columnWidth(f.spalte);
            QVERIFY2(links >= spalteLinks && rechts <= spalteRechts,
                     qPrintable(QStringLiteral("%1: %2..%3 over column %4..%5")
                                    .arg(QLatin1String(f.wort))
                                    .arg(links)
                                    .arg(rechts)
                                    .arg(spalteLinks)
                                    .arg(spalteRechts)));
            QVERIFY(fm.horizontalAdvance(text) <= kopf->width());  // the heading is not cut off
        }
        // The x(V) column lies in the table's view, and the buttons beside the table leave it free.
        QVERIFY(grid->columnViewportPosition(5) + grid->columnWidth(5) <= grid->viewport()->width());
        QVERIFY(grid->mapTo(&w, QPoint(grid->width(), 0)).x() <=
                Ctl<QWidget>(w, "cmdLoad")->mapTo(&w, QPoint(0, 0)).x());
    }

    void typingStoresPointsInTheChosenUnits() {
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optTEinheit_1")));
        QCOMPARE(Ctl<QLabel>(w, "U_T")->text(), QString::fromUtf8("t/°C"));
        const std::array<QLineEdit*, 4> y = Eingabezeile(w);
        const char* werte[4] = {"25", "101,3", "0.4", "0.6"};
        // A click into the first box; Enter moves on to the next one.
        QVERIFY(test::Fokus(y[0]));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QApplication::focusWidget(), y[i]);
            QVERIFY(test::TasteImFokus(Qt::Key_Home));
            QVERIFY(test::TasteImFokus(Qt::Key_End, Qt::ShiftModifier));
            QVERIFY(test::TippenImFokus(QString::fromLatin1(werte[i])));
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
        }
        QCOMPARE(y[1]->text(), QStringLiteral("101.3"));  // the comma typed as a point
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("298.15"));
        QCOMPARE(Cell(grid, 0, 3), QStringLiteral("101.3"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Add line 2"));
        QCOMPARE(QApplication::focusWidget(), y[0]);
        QVERIFY(test::TippenImFokus(QStringLiteral("+")));
        QCOMPARE(grid->rowCount(), 2);
        QVERIFY(Ctl<QPushButton>(w, "cmdTSort")->isEnabled());

        // Without x(V): the box is disabled and the table shows "<>".
        QVERIFY(test::Klick(Ctl<QCheckBox>(w, "chkNoY")));
        QVERIFY(!y[3]->isEnabled());
        QCOMPARE(Cell(grid, 0, 5), QStringLiteral("<>"));
        QVERIFY(!Ctl<QLabel>(w, "U_xV")->isVisible());

        // O.K., Close asks about the new points; Cancel keeps the window.
        msg_.answers = {MsgAnswer::Cancel};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdEsc")));
        QCOMPARE(msg_.boxes.back().text, std::string("Save now?"));
        QVERIFY(w.isVisible());
    }

    void pasteCopyAndThePopupMenu() {
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QApplication::clipboard()->setText(QStringLiteral("350\t100\t0.1\t0.2\r\n360\t110\t0.3\t0.4\r\n"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(s_.exp.nExpPunkte, 2);
        QVERIFY(Ctl<QRadioButton>(w, "optInputMode_1")->isChecked());
        ZelleBisZelle(grid, 0, 2, 1, 3);
        PopupEintrag(w, grid, 1, 3, "mnuCopy1");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("350\t100\r\n360\t110"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdChangeComp12")));
        QVERIFY(Ctl<QPushButton>(w, "cmdChangeComp12")->styleSheet().contains(QStringLiteral("#ffc0c0")));
        QCOMPARE(Cell(grid, 0, 4), QStringLiteral("0.9"));
        ZelleBisZelle(grid, 0, 2, 0, 5);
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdErase")));
        QCOMPARE(msg_.boxes.back().text, std::string("Line 1 really remove?"));
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("360"));
    }

    void openedFromTheMainWindow() {
        ProgramState s;
        mdiNUV main(s);
        test::RecordingMessages msg;
        s.ui.msg = &msg;
        s.exp.aExpPunkte.assign(3, ExpPunktRec{});
        s.exp.aExpPunkte[1] = {kFalse, 350, 100, 0.1, 0.2};
        s.exp.aExpPunkte[2] = {kFalse, 360, 110, 0.3, 0.4};
        s.exp.nExpPunkte = 2;
        main.resize(1024, 740);  // as large as the screen allows
        EditorAusDemDatenMenue(main);
        auto* w = qobject_cast<frmTpxEdit*>(main.Form(QStringLiteral("frmTpxEdit")));
        QVERIFY(w);
        QVERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit exper. data (noz yet saved) (2 data lines)"));
        QCOMPARE(Ctl<QGroupBox>(*w, "R1")->title(), QStringLiteral("Edit line 1"));
        // A change in the editor is asked about when the program ends, also after the editor closed.
        s.exp.bExpGeaendert = kFalse;
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QPushButton* tauschen = Ctl<QPushButton>(*w, "cmdChangeConc12");
        QVERIFY(test::InSicht(tauschen) && test::Klick(tauschen));
        QCOMPARE(s.exp.bExpGeaendert, kTrue);
        QVERIFY(test::Schliessfeld(sub));
        QTRY_VERIFY(!main.Form(QStringLiteral("frmTpxEdit")));
        msg.answers = {MsgAnswer::Cancel};
        QVERIFY(test::Schliessfeld(static_cast<QWidget*>(&main)));
        QVERIFY(main.isVisible());
        QCOMPARE(msg.boxes.back().text, std::string("Save now?"));
    }

    // What a user types or pastes is checked as the file reader checks it, a paste is an edit that asks
    // before it overwrites, and what the table shows is saved and comes back from the file.
    void typedAndPastedPointsAreCheckedAndComeBackFromTheFile() {
        test::ExpPaar(s_);
        QTemporaryDir dir;
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        const std::array<QLineEdit*, 4> y = Eingabezeile(w);
        auto zeile = [&](const char* t, const char* p, const char* xl, const char* xv) {
            const char* werte[4] = {t, p, xl, xv};
            for (int i = 0; i < 4; ++i) QVERIFY(test::TippeIn(y[i], QString::fromLatin1(werte[i])));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter in x(V) stores the line
        };

        // A temperature no number type holds, and one below 0 K: refused, nothing stored.
        zeile("1e999", "100", "0.4", "0.6");
        QCOMPARE(msg_.boxes.size(), size_t(1));
        QVERIFY(msg_.boxes[0].text.rfind("T/K: the value is too large for a number", 0) == 0);
        zeile("-5", "100", "0.4", "0.6");
        QCOMPARE(msg_.boxes.back().text, std::string("T/K: a temperature must be above 0 K (read: -5)"));
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("empty list"));
        QCOMPARE(s_.exp.nExpPunkte, 0);
        zeile("350", "100", "0.4", "0.6");
        QCOMPARE(s_.exp.nExpPunkte, 1);

        // A cell typed to T = 0, or emptied: refused naming its line and column, the cell's editor open
        // again on the typed text, selected; Esc leaves it with the stored temperature shown.
        // (A click makes the cell current; the first key typed opens its editor.)
        const struct {
            bool leeren;
            std::string meldung;
        } zellen[] = {{false, "Line 1, T/K: a temperature must be above 0 K (read: 0)"},
                      {true, "Line 1, T/K is empty: a number is expected"}};
        for (const auto& z : zellen) {
            msg_.boxes.clear();
            QVERIFY(test::Klick(grid->viewport(), grid->visualItemRect(grid->item(0, 2)).center()));
            QVERIFY(test::TippenImFokus(QStringLiteral("0")));
            if (z.leeren) QVERIFY(test::TasteImFokus(Qt::Key_Backspace));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            const QString getippt = editor->text();
            QVERIFY(test::TasteImFokus(Qt::Key_Return));
            QTRY_COMPARE(msg_.boxes.size(), size_t{1});
            QVERIFY2(msg_.boxes.back().text == z.meldung, msg_.boxes.back().text.c_str());
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QCOMPARE(editor->parentWidget(), grid->viewport());
            QCOMPARE(editor->text(), getippt);
            QCOMPARE(editor->selectedText(), getippt);
            QCOMPARE(grid->currentRow(), 0);
            QCOMPARE(grid->currentColumn(), 2);
            QCOMPARE(s_.exp.aExpPunkte[1].T, 350.0);
            QVERIFY(test::TasteImFokus(Qt::Key_Escape));
            QTRY_COMPARE(Cell(grid, 0, 2), QStringLiteral("350"));
        }

        // The paste button: a line that is no point changes nothing; points are added after the last
        // one when the user says No to overwriting.
        s_.exp.bExpGeaendert = kFalse;
        QApplication::clipboard()->setText(QStringLiteral("360\t110\t0.3\t0.4\r\nabc\t1\t0.1\t0.2\r\n"));
        msg_.answers = {MsgAnswer::No};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        QCOMPARE(msg_.boxes.back().text.substr(0, 46),
                 std::string("Line 2 of the pasted text is no data point:\r\nT"));
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(s_.exp.bExpGeaendert, kFalse);
        QApplication::clipboard()->setText(QStringLiteral("360\t110\t0,3\t0.4\r\n370\t120\t0.5\t0.6\r\n"));
        msg_.answers = {MsgAnswer::No};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        QCOMPARE(msg_.boxes.back().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("350"));
        QCOMPARE(Cell(grid, 1, 4), QStringLiteral("0.3"));  // what is stored, not the text pasted
        QCOMPARE(s_.exp.bExpGeaendert, kTrue);

        // The pop-up menu's "Paste", opened by the right mouse button over the table.
        QApplication::clipboard()->setText(QStringLiteral("380\t130\t0.7\t0.8"));
        msg_.answers = {MsgAnswer::No};
        const QPoint ueber = grid->visualItemRect(grid->item(2, 3)).center();
        QContextMenuEvent rechts(QContextMenuEvent::Mouse, ueber, grid->viewport()->mapToGlobal(ueber));
        QApplication::sendEvent(grid->viewport(), &rechts);
        QMenu* popup = Ctl<QMenu>(w, "mnuEdit1");
        QTRY_VERIFY(popup->isVisible());
        QAction* paste = popup->findChild<QAction*>(QStringLiteral("mnuPaste1"));
        QVERIFY(paste);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(paste).center());
        QTRY_COMPARE(grid->rowCount(), 4);
        QCOMPARE(Cell(grid, 3, 5), QStringLiteral("0.8"));

        // Saved, then loaded again: the same table.
        QStringList vorher;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 2; c < 6; ++c) vorher << Cell(grid, r, c);
        const std::string pfad = dir.filePath(QStringLiteral("P.EX5")).toStdString();
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdSave")));
        QCOMPARE(s_.exp.bExpGeaendert, kFalse);
        s_.exp.nExpPunkte = 0;  // as in a fresh session: only the file holds the points
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdLoad")));
        QCOMPARE(s_.exp.nExpPunkte, 4);
        QStringList nachher;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 2; c < 6; ++c) nachher << Cell(grid, r, c);
        QCOMPARE(nachher, vorher);
    }

    // A file replaces the list and the input line: a line typed and not put into the list is asked about
    // as the editor's close asks, then points not saved (a box titled "WARNING", Yes/No); Cancel or No
    // keeps what was typed and opens no dialog.
    // The file is read first; only then, where its points would replace the list, the line typed and the
    // points not saved are asked about (before, both questions came before the file dialog).
    void loadingAFileAsksAboutWhatWasTypedAndNotSaved() {
        UngesicherteArbeitAnmelden(s_);
        QTemporaryDir dir;
        const std::string pfad = dir.filePath(QStringLiteral("F.EX5")).toStdString();
        {
            QFile f(QString::fromStdString(pfad));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "1, 64-17-5     , \"Ethanol\"\r\n2, 7732-18-5   , \"Water\"\r\nc1\r\nc2\r\n"
                "T/K, p/kPa, x2(L), x2(V)\r\n2\r\n350,100,.1,.2\r\n360,110,.3,.4\r\n");
        }
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        const std::array<QLineEdit*, 4> y = Eingabezeile(w);
        const char* punkt[4] = {"340", "90", "0.5", "0.6"};
        for (int i = 0; i < 4; ++i) QVERIFY(test::TippeIn(y[i], QString::fromLatin1(punkt[i])));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "OKinput")));
        QCOMPARE(s_.exp.nExpPunkte, 1);
        QVERIFY(test::TippeIn(y[0], QStringLiteral("345")));  // a new line begun
        const std::string zeile =
            "The input line has not yet been put into the list.\r\n\r\nPut it into the list now?";
        const std::string liste = "Save now?";
        const struct {
            const char* name;
            std::vector<MsgAnswer> antworten;
            std::vector<std::string> fragen;
        } faelle[] = {
            {"Cancel to the input line", {MsgAnswer::Cancel}, {zeile}},
            {"the line let go, Cancel to the points", {MsgAnswer::No, MsgAnswer::Cancel}, {zeile, liste}},
        };
        for (const auto& f : faelle) {
            msg_.boxes.clear();
            files_.requests.clear();
            msg_.answers = {f.antworten.begin(), f.antworten.end()};
            files_.answers = {pfad};
            QVERIFY2(test::Klick(Ctl<QPushButton>(w, "cmdLoad")), f.name);
            QCOMPARE(files_.requests.size(), size_t(1));
            QCOMPARE(msg_.boxes.size(), f.fragen.size());
            for (size_t i = 0; i < f.fragen.size(); ++i) QCOMPARE(msg_.boxes[i].text, f.fragen[i]);
            QCOMPARE(s_.exp.nExpPunkte, 1);
            QCOMPARE(s_.exp.aExpPunkte[1].T, 340.0);
        }
        // No to "Save now?": the file's points.
        msg_.boxes.clear();
        msg_.answers = {MsgAnswer::No};
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdLoad")));
        QCOMPARE(msg_.boxes.front().text, liste);
        QCOMPARE(s_.exp.nExpPunkte, 2);
        QCOMPARE(s_.exp.bExpGeaendert, kFalse);
    }

    // A refused input line stores nothing and keeps every box as typed; the focus goes to the box at
    // fault with its text selected, and the message names that box as the label over it reads. An empty
    // box is no 0.
    void aRefusedInputLineNamesTheBoxAndKeepsTheTyping() {
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        const std::array<QLineEdit*, 4> y = Eingabezeile(w);
        const struct {
            const char* werte[4];
            bool ohneXV;
            int box;  // the box refused
            const char* meldung;
        } faelle[] = {
            {{"", "100", "0.4", "0.6"}, false, 0, "T/K is empty: a number is expected"},
            {{"350", "", "0.4", "0.6"}, false, 1, "p/kPa is empty: a number is expected"},
            {{"350", "100", "", "0.6"}, false, 2, "xL(2) is empty: a number is expected"},
            {{"350", "100", "0.4", ""}, false, 3, "xV(2) is empty: a number is expected"},
            {{"350", "100", "", ""}, true, 2, "xL(2) is empty: a number is expected"},
            {{"350", "100", "1.7", "0.6"}, false, 2, "xL(2): 1.7 is out of range: from 0 to 1 is expected"},
            {{"350", "100", "0.4", "-0.01"},
             false,
             3,
             "xV(2): -0.01 is out of range: from 0 to 1 is expected"},
            {{"350", "0", "0.4", "0.6"}, false, 1, "p/kPa: a pressure must be above 0 kPa (read: 0)"},
        };
        for (const auto& f : faelle) {
            const QString fall = QString::fromLatin1(f.meldung);
            auto* ohne = Ctl<QCheckBox>(w, "chkNoY");
            if (ohne->isChecked() != f.ohneXV) QVERIFY(test::Klick(ohne));
            const int boxen = f.ohneXV ? 3 : 4;
            for (int i = 0; i < boxen; ++i) {
                QVERIFY2(test::TippeIn(y[i], QString::fromLatin1(f.werte[i])), qPrintable(fall));
                if (!*f.werte[i]) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            }
            msg_.boxes.clear();
            QVERIFY(test::TasteImFokus(Qt::Key_Return));  // Enter in the last box stores the line
            QVERIFY2(msg_.boxes.size() == 1, qPrintable(fall));
            QCOMPARE(QString::fromStdString(msg_.boxes[0].text), fall);
            QCOMPARE(s_.exp.nExpPunkte, 0);
            for (int i = 0; i < boxen; ++i) QCOMPARE(y[i]->text(), QString::fromLatin1(f.werte[i]));
            QVERIFY2(QApplication::focusWidget() == y[f.box], qPrintable(fall));
            QCOMPARE(y[f.box]->selectedText(), y[f.box]->text());
        }
        // The x(V) box is not read while the set has no x(V): the line is stored.
        QVERIFY(test::Klick(Ctl<QCheckBox>(w, "chkNoY")));
        QVERIFY(test::TippeIn(y[1], QStringLiteral("100")));
        QVERIFY(test::TippeIn(y[2], QStringLiteral("0.4")));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QCOMPARE(s_.exp.nExpPunkte, 1);
        QCOMPARE(s_.exp.aExpPunkte[1].xV2, -1.0);
    }

    // A command that changes the points is an edit: after the close box (which keeps the points in
    // memory), ending the program asks before they are lost, and Cancel keeps the program open.
    void aCommandThatChangedThePointsIsAskedAboutAtExit() {
        test::HauptFenster h;
        ProgramState& s = h.s();
        test::ExpPaar(s);
        frmTpxEdit* w = EditorMitPunkten(h, {{kFalse, 360, 110, 0.3, 0.4}, {kFalse, 350, 100, 0.1, 0.2}});
        QVERIFY(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub && sub->isVisible());
        s.exp.bExpGeaendert = kFalse;  // as loaded from a file
        QVERIFY(test::Klick(Ctl<QPushButton>(*w, "cmdTSort")));
        QCOMPARE(s.exp.aExpPunkte[1].T, 350.0);
        QCOMPARE(s.exp.bExpGeaendert, kTrue);

        QVERIFY(test::Schliessfeld(sub));
        QTRY_VERIFY(!h.main->Form(QStringLiteral("frmTpxEdit")));
        QVERIFY(h.msg.boxes.empty());
        h.msg.answers = {MsgAnswer::Cancel};
        QVERIFY(!h.main->close());
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(h.msg.boxes.back().text, std::string("Save now?"));
        QCOMPARE(s.exp.aExpPunkte[1].T, 350.0);
    }

    // The count in the caption the main window wrote follows a paste.
    void theCaptionCountFollowsAPaste() {
        test::HauptFenster h;
        ProgramState& s = h.s();
        frmTpxEdit* w = EditorMitPunkten(h, {{kFalse, 350, 100, 0.1, 0.2}, {kFalse, 360, 110, 0.3, 0.4}});
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit exper. data (noz yet saved) (2 data lines)"));
        QApplication::clipboard()->setText(QStringLiteral("370\t120\t0.5\t0.6\r\n380\t130\t0.7\t0.8\r\n"));
        h.msg.answers = {MsgAnswer::No};
        QVERIFY(test::Klick(Ctl<QPushButton>(*w, "cmdClipEinfuegen")));
        QCOMPARE(s.exp.nExpPunkte, 4);
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit exper. data (noz yet saved) (4 data lines)"));
    }

    // A comment typed goes into the points' record as it is typed: the editor's own change, which leaves
    // the line worked on and the input line as they are.
    void typingACommentKeepsTheLineWorkedOn() {
        test::HauptFenster h;
        const ProgramState& s = h.s();
        frmTpxEdit* w = EditorMitPunkten(
            h, {{kFalse, 350, 100, 0.1, 0.2}, {kFalse, 360, 110, 0.3, 0.4}, {kFalse, 370, 120, 0.5, 0.6}});
        QVERIFY(w);
        auto* grid = Ctl<QTableWidget>(*w, "Grid");
        QVERIFY(test::Klick(grid->viewport(), grid->visualRect(grid->model()->index(2, 3)).center()));
        QCOMPARE(Ctl<QGroupBox>(*w, "R1")->title(), QStringLiteral("Edit line 3"));
        const QString titel = w->windowTitle();
        auto* kommentar = Ctl<QLineEdit>(*w, "txtKommentar_0");
        QVERIFY(test::Klick(kommentar));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("at 25 C"));
        // What the window does once the keys' events are done (it follows others' changes then).
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCOMPARE(s.exp.sExpKommentar1, std::string("at 25 C"));
        QCOMPARE(kommentar->text(), QStringLiteral("at 25 C"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kommentar));
        QCOMPARE(Ctl<QGroupBox>(*w, "R1")->title(), QStringLiteral("Edit line 3"));
        QCOMPARE(w->windowTitle(), titel);
    }

    // The fit button names the fit the models in force ask for, also when the models are changed in the
    // Models window while the editor stays open behind it (not activated again).
    void theFitButtonFollowsTheModelsChangedElsewhere() {
        test::Lauf l(test::Start::Unifac);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        EditorAusDemDatenMenue(*l.h.main);
        auto* w = qobject_cast<frmTpxEdit*>(l.h.main->Form(QStringLiteral("frmTpxEdit")));
        QVERIFY(w);
        auto* fit = Ctl<QPushButton>(*w, "cmdFit");
        QCOMPARE(fit->text(), QStringLiteral("GE Fitting"));
        QWidget* modelle = test::wechsel::Modelle(l.h);
        QVERIFY(modelle);
        auto* konzept = modelle->findChild<QTabWidget*>(QStringLiteral("tabModellKonzept"));
        QVERIFY(konzept);
        test::Reiter(konzept, 1);
        QCOMPARE(l.h.s().model.bPhiPhiKonzept, kTrue);
        auto* vdw = modelle->findChild<QRadioButton*>(QStringLiteral("optMixRule_0"));
        QVERIFY(vdw);
        if (!vdw->isChecked()) QVERIFY(test::InSicht(vdw) && test::Klick(vdw));
        QCOMPARE(l.h.s().model.iMixRule, int16_t{2});
        QTRY_COMPARE(fit->text(), QStringLiteral("k(ij) fitting for the vdW mixing rule"));
        test::Reiter(konzept, 0);
        QTRY_COMPARE(fit->text(), QStringLiteral("GE Fitting"));
    }

    // Points another window puts in place while the editor is open on an empty list (the last session
    // loaded from the Data menu) are shown at once, as the editor shows them opened on them from the
    // menu. Before, the empty list and the labels asking for the pair stayed beside the points loaded.
    void thePointsReplacedElsewhereAreShownAtOnce() {
        test::Lauf l(test::Start::Unifac);
        QVERIFY2(l.fehlt.isEmpty(), qPrintable(l.fehlt));
        ProgramState& s = l.h.s();
        const int n = s.exp.nExpPunkte;
        QVERIFY(n > 1);
        auto menue = [&l](const char* eintrag) {
            return test::MenueMitMaus(
                qobject_cast<QAction*>(l.h.main->Control(QString::fromLatin1(eintrag))));
        };
        l.h.msg.answers = {MsgAnswer::Yes};  // the points kept are removed
        QVERIFY(menue("mnuExpInput"));
        QPointer<frmTpxEdit> w = qobject_cast<frmTpxEdit*>(l.h.main->Form(QStringLiteral("frmTpxEdit")));
        QVERIFY(w);
        auto* grid = Ctl<QTableWidget>(*w, "Grid");
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("empty list"));
        QCOMPARE(Ctl<QPushButton>(*w, "cmdFit")->text(), QStringLiteral("GE Fitting"));
        QVERIFY(menue("mnuLoadLastSession"));
        test::Aufraeumen();
        // The project status the load shows, read and closed.
        QWidget* status = QApplication::activeModalWidget();
        QVERIFY(status && status->objectName() == QLatin1String("frmTextEdit"));
        QVERIFY(test::Schliessfeld(status));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(int{s.exp.nExpPunkte}, n);
        QVERIFY(w);
        QTRY_COMPARE(grid->rowCount(), n);
        // The session brings the van der Waals rule of the fugacity concept with its points.
        QCOMPARE(Ctl<QPushButton>(*w, "cmdFit")->text(),
                 QStringLiteral("k(ij) fitting for the vdW mixing rule"));
        const test::Anzeige gefolgt = test::AnzeigeVon(w);
        // The same points opened from the menu (the Models window the session brought covers the editor).
        test::NachVorne(*l.h.main, w);
        QVERIFY(test::Schliessfeld(w->parentWidget()));
        QTRY_VERIFY(!w);
        QVERIFY(menue("mnuExpEdit"));
        w = qobject_cast<frmTpxEdit*>(l.h.main->Form(QStringLiteral("frmTpxEdit")));
        QVERIFY(w);
        const QStringList anders = test::Abweichungen(gefolgt, test::AnzeigeVon(w));
        QVERIFY2(anders.isEmpty(), qPrintable(anders.join(QLatin1Char('\n'))));
    }

    void grabTheWindow() {
        s_.exp.aExpPunkte.assign(4, ExpPunktRec{});
        s_.exp.aExpPunkte[1] = {kFalse, 351.44f, 101.325f, 0.1, 0.33};
        s_.exp.aExpPunkte[2] = {kTrue, 355.2f, 101.325f, 0.25, 0.41};
        s_.exp.aExpPunkte[3] = {kFalse, 360.05f, 101.325f, 0.5, 0.52};
        s_.exp.nExpPunkte = 3;
        s_.exp.sExpKompLabel1 = " (1) Ethanol";
        s_.exp.sExpKompLabel2 = " (2) Water";
        s_.exp.sExpKommentar1 = "authors";
        frmTpxEdit w(s_, nullptr, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QVERIFY(w.grab().save(QDir::temp().filePath(QStringLiteral("frmTpxEdit.png"))));
    }
};

// On the smallest screen the editor is made for.
MIXTHERM_UITEST_MAIN_AUF(TpxEditorWindowTest, 1024, 768)
#include "frmTpxEdit_uitest.moc"
