// The X-Y editor driven through its named controls on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/QtServices.h"
#include "support/Fakes.h"
#include "support/Nutzer.h"
#include "support/UiFenster.h"
#include "support/UiMain.h"
#include "support/XYDruckerFake.h"
#include "ui/expdata/frmXYEdit.h"
#include "ui/shell/mdiNUV.h"

using namespace mixtherm;

namespace {

// Drives the X-Y editor window through its controls, looked up by object name, with mouse, keys
// and clipboard, and checks what the table, the input boxes, the messages and the controller hold
// afterwards. Some tests build the window on the stack and wire it to the recording fakes of the
// test class; the others open it inside a main window, which has a message recorder and a state of
// its own. Answers to questions are queued before the step that raises them, and the recorded
// boxes are read after it. The tests share the system clipboard, so each one sets the text it
// pastes.
class FakeGraph : public Graph2DExtern {
  public:
    bool IsLoaded() const override { return loaded; }
    void cmdExternKurve_Click() override { calls << QStringLiteral("curve"); }
    void cmdExternPoints_Click() override { calls << QStringLiteral("points"); }
    // Loading also turns IsLoaded() true, as a real window would. The order of the entries in
    // calls matters: the drawing test expects "load" before "curve".
    void LadeFuerXYEditor() override {
        calls << QStringLiteral("load");
        loaded = true;
    }
    void SetFocus() override {}
    bool loaded = false;
    QStringList calls;
};

using test::FakePrinter;

using test::Ctl;

// Clicks the close box in the frame's title bar, as a user does.
void KlickeSchliessfeld(QMdiSubWindow* sub) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    // The style places only the title bar buttons these flags allow, so the frame's own flags
    // decide whether the close button gets a rectangle at all.
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    // The title bar lies across the top of the frame in the frame's own coordinates, so the centre
    // of the rectangle found can go straight into the mouse events.
    opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const QRect box =
        sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, sub);
    // A failure here leaves only this helper. The test function that called it is marked as failed
    // but runs on.
    QVERIFY(box.isValid());
    // The frame notes the title bar button under the pointer from mouse moves and presses the one
    // it noted, so the pointer has to arrive before the click.
    QTest::mouseMove(sub, box.center());
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
}

using test::Cell;

// Chooses the entry of the main window's pop-up over the editor's table with the mouse: the right
// button over the table at `at` (its first row when null), then the entry in the menu that opens.
bool AusDemPopup(QWidget& w, QAction* eintrag, QPoint at = QPoint()) {
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
    // A menu entry that was not found arrives here as null from the caller's cast. It gives false,
    // so the caller's check fails instead of the program crashing.
    if (!grid || !eintrag) return false;
    QWidget* vp = grid->viewport();
    // QPoint(0, 0) counts as null as well, so the top left corner cannot be asked for. The default
    // of 5 pixels down falls into the first row.
    if (at.isNull()) at = QPoint(vp->width() / 2, 5);
    bool gewaehlt = false;
    // Armed before the menu opens, because the event loop that runs while the menu is up has to
    // fire it. It relies on sendEvent below returning only after the menu has closed, since
    // gewaehlt is captured by reference and read right after.
    QTimer::singleShot(0, [eintrag, &gewaehlt] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // A click on an entry that is disabled, hidden or part of another menu would do nothing,
        // so those cases are told apart here and reported as false.
        gewaehlt = menu->actions().contains(eintrag) && eintrag->isEnabled() && eintrag->isVisible();
        // Both branches end the menu, the click by choosing and Escape by dismissing it. A menu
        // left open would hold up the sendEvent below.
        if (gewaehlt)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(eintrag).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    // The window system sends the pop-up request where the right button goes down.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
    // Sent to the viewport and not to the table, because `at` is in viewport coordinates, the same
    // ones visualItemRect gives to callers.
    QApplication::sendEvent(vp, &e);
    return gewaehlt;
}

}  // namespace

// One object serves all the tests, which run in the order they are declared. init() empties msg_
// and graph_ before each of them; s_, files_ and printer_ carry over, so a test that counts file
// dialogs clears files_.requests itself.
class XYEditorWindowTest : public QObject {
    Q_OBJECT
  private:
    ProgramState s_;
    test::RecordingMessages msg_;
    test::RecordingShell shell_;
    test::RecordingFileDialogs files_;
    FakeGraph graph_;
    FakePrinter printer_;

    // Not among the slots, as QtTest would otherwise run it as a test. It points the state's
    // services at the recorders, which being members outlive every window a test puts on the
    // stack.
    void Wire() {
        s_.ui.msg = &msg_;
        s_.ui.shell = &shell_;
        s_.ui.files = &files_;
        // The separator between x and y in a file. The lines "0.1;5" written by the loading test
        // depend on it.
        s_.opt.sXYTrenner.assign(1, ';');
    }

  private slots:
    // QtTest calls this before each test function. Leftover answers would otherwise reply to the
    // questions of the next test, and leftover boxes would spoil its counts.
    void init() {
        Wire();
        msg_.boxes.clear();
        msg_.answers.clear();
        graph_.calls.clear();
        graph_.loaded = false;
    }

    void loadsEmpty() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Points input/edit (X-Y Editor)"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Add line  1"));
        QCOMPARE(Ctl<QLabel>(w, "lblZeile")->text(), QStringLiteral("Line 1"));
        // The text starts with a blank, and the comparison is literal. A number the user types,
        // such as "1.5" in the next test, has none.
        QCOMPARE(Ctl<QLineEdit>(w, "y_0")->text(), QStringLiteral(" 0"));
        QCOMPARE(Ctl<QLineEdit>(w, "txtW")->text(), QStringLiteral(" 1"));
        QVERIFY(!Ctl<QLineEdit>(w, "txtW")->isEnabled());
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        // An empty list still shows one row, which holds the words "empty list". A row count of 1
        // therefore means no point or one point; the cell text or n() tells which.
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("empty list"));
        // Commands that need points are off while there are none, the choice optIsPoints_0
        // included, which leaves optIsPoints_1 as the one checked. The control's name goes into
        // the failure message, as the loop has one line for all.
        for (const char* b :
             {"cmdSave", "cmdErase", "cmdManip", "cmdPrint", "cmdAus", "XSort", "optIsPoints_0"})
            QVERIFY2(!Ctl<QWidget>(w, b)->isEnabled(), b);
        QVERIFY(Ctl<QRadioButton>(w, "optIsPoints_1")->isChecked());
        QVERIFY(Ctl<QRadioButton>(w, "optInputMode_0")->isChecked());
        QVERIFY(!Ctl<QGroupBox>(w, "fraManipulation")->isVisible());
        QVERIFY(!Ctl<QPushButton>(w, "cmdClipboard")->isVisible());
        QCOMPARE(Ctl<QPushButton>(w, "cmdEsc")->text(), QStringLiteral("Close <Esc>"));
        QCOMPARE(Ctl<QLabel>(w, "B7_0")->text(),
                 QStringLiteral(" #                x                         y"));
    }

    void typingAndTransfer() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        // Focus checks such as the one after Return need a window that is really shown. Without
        // the wait focusWidget() could still be null.
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* x = Ctl<QLineEdit>(w, "y_0");
        auto* y = Ctl<QLineEdit>(w, "y_1");
        x->setFocus();
        x->clear();
        QTest::keyClicks(x, "1,5a");
        QCOMPARE(x->text(), QStringLiteral("1.5"));  // "," arrives as ".", a letter is swallowed
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), y);
        y->clear();
        QTest::keyClicks(y, "-2");
        QTest::keyClick(y, Qt::Key_Return);
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        // Still one row: the first point takes the place of the "empty list" row and is not added
        // below it.
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("1.5"));
        QCOMPARE(Cell(grid, 0, 3), QStringLiteral("-2"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Add line  2"));
        QCOMPARE(QApplication::focusWidget(), x);
        // "+" stores the line straight from the x box, without a stop at y, so the table grows
        // from 1 to 2 rows.
        QTest::keyClicks(x, "3+");
        QCOMPARE(grid->rowCount(), 2);
        QVERIFY(Ctl<QPushButton>(w, "XSort")->isEnabled());

        // Esc asks after a transfer; Cancel keeps the window.
        msg_.answers = {MsgAnswer::Cancel};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdEsc")));
        QCOMPARE(msg_.boxes.back().text, std::string("Data not yet saved\r\n\r\nSave now?"));
        QVERIFY(w.isVisible());
        // No closes the window without saving, so this time it is gone. The Escape key in the x
        // box takes the same way out as the button above.
        msg_.answers = {MsgAnswer::No};
        QVERIFY(test::Taste(x, Qt::Key_Escape));
        QVERIFY(!w.isVisible());
    }

    void pasteCheckSortAndRemove() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        // Four lines, the last one ended as well: the closing line break must not make a fifth
        // point. x = 3 comes twice so that the sorting below has a tie.
        QApplication::clipboard()->setText(QStringLiteral("3\t1\n1\t2\n3\t3\n2\t4\n"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(Cell(grid, 3, 0), QStringLiteral("4"));
        QVERIFY(Ctl<QRadioButton>(w, "optInputMode_1")->isChecked());
        QCOMPARE(Ctl<QLabel>(w, "lblZeile")->text(), QStringLiteral("Line 1"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Edit line  1"));

        // (3, 3) off: its tick box, taken with the keyboard once the cell is clicked.
        QVERIFY(test::Klick(grid->viewport(), grid->visualItemRect(grid->item(2, 2)).center()));
        // The click lands in the x column; Left moves the current cell to the tick box in column
        // 1, and Space toggles it.
        QVERIFY(test::TasteImFokus(Qt::Key_Left));
        QVERIFY(test::TasteImFokus(Qt::Key_Space));
        QCOMPARE(grid->item(2, 1)->checkState(), Qt::Checked);
        // A ticked row is a point switched off, stored as Z = -1. Table row 2 is point 3 of the
        // controller.
        QCOMPARE(w.Controller().aXYPunkte[3].Z, -1.0f);
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "XSort")));
        // The list (3, 1), (1, 2), (3, 3), (2, 4) becomes (1, 2), (2, 4), (3, 1), (3, 3). The tick
        // has to travel with its point, from row 2 to row 3.
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("1"));
        QCOMPARE(Cell(grid, 2, 3), QStringLiteral("1"));
        QCOMPARE(grid->item(3, 1)->checkState(), Qt::Checked);

        // Clicking a row brings it into the input line.
        QVERIFY(test::Klick(grid->viewport(), grid->visualItemRect(grid->item(1, 2)).center()));
        QCOMPARE(Ctl<QLineEdit>(w, "y_0")->text(), QStringLiteral(" 2"));
        QCOMPARE(Ctl<QGroupBox>(w, "R1")->title(), QStringLiteral("Edit line 2"));

        // From the number column of row 1, Shift and the click on the y column of row 2 span two
        // complete rows, which Delete then takes as lines to remove and not as cells to clear.
        QVERIFY(test::Klick(grid->viewport(), grid->visualItemRect(grid->item(1, 0)).center()));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualItemRect(grid->item(2, 3)).center());
        msg_.answers = {MsgAnswer::Yes};
        QVERIFY(test::TasteImFokus(Qt::Key_Delete));
        QCOMPARE(msg_.boxes.back().text, std::string("Lines 2 to 3 Really remove?"));
        QCOMPARE(grid->rowCount(), 2);
        // (2, 4) and (3, 1) are gone, which leaves (1, 2) and the point (3, 3).
        QCOMPARE(Cell(grid, 1, 2), QStringLiteral("3"));
        QCOMPARE(w.windowTitle(), QStringLiteral("loaded: (2 lines of data)"));
    }

    void editCellWithEnter() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        // Windows line ends and no break after the last line, unlike the text in the previous
        // test: both forms have to give the exact number of points.
        QApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        grid->setFocus();
        grid->setCurrentCell(1, 3);
        grid->editItem(grid->item(1, 3));
        // The editor opened in a cell is a line edit that takes the focus at once. A null result
        // here would mean the cell did not open for editing.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        // The cell's editor filters keys as the input boxes do: "," turns into "." and the letter
        // is dropped.
        QTest::keyClicks(editor, "7,25x");
        QCOMPARE(editor->text(), QStringLiteral("7.25"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The table's delegate commits on Return through the event queue, so the value arrives
        // only after events have run. Hence the retrying comparison; those that follow can then be
        // plain ones.
        QTRY_COMPARE(w.Controller().aXYPunkte[2].Y, 7.25);
        QCOMPARE(Ctl<QLineEdit>(w, "y_1")->text(), QStringLiteral("7.25"));
        QCOMPARE(Ctl<QLabel>(w, "lblZeile")->text(), QStringLiteral("Line 2"));
        QVERIFY(w.Controller().bXYGeaendert);

        // An emptied cell is no 0: refused naming its line and column, its editor open again, empty.
        msg_.boxes.clear();
        grid->setCurrentCell(1, 2);
        QVERIFY(test::TasteImFokus(Qt::Key_F2));
        QVERIFY(test::TasteImFokus(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(test::TasteImFokus(Qt::Key_Delete));
        QVERIFY(test::TasteImFokus(Qt::Key_Return));
        QTRY_COMPARE(msg_.boxes.size(), size_t{1});
        QCOMPARE(msg_.boxes.back().text, std::string("Line 2, x is empty: a number is expected"));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        // The input boxes of the window are line edits too. Only the parent proves that the focus
        // is in a cell's editor.
        QCOMPARE(QApplication::focusWidget()->parentWidget(), grid->viewport());
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString());
        QCOMPARE(grid->currentColumn(), 2);
        // The refused edit left the old x of the second point, 3, in the controller although the
        // open editor is empty.
        QCOMPARE(w.Controller().aXYPunkte[2].X, 3.0);
    }

    void recalculationPrintAndDraw() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QApplication::clipboard()->setText(QStringLiteral("0\t0\r\n10\t100"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdManip")));
        QVERIFY(Ctl<QGroupBox>(w, "fraManipulation")->isVisible());
        // This formula is y = y * W, one that needs W, so choosing it opens the W box for input.
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optManip_2")));
        auto* W = Ctl<QLineEdit>(w, "txtW");
        QVERIFY(W->isEnabled());
        // W is taken when the recalculation runs: an empty box or a text that is no number is refused
        // naming the box, which keeps it as typed, selected; nothing is recalculated (an empty W once
        // made every y 0 without a word).
        for (const char* text : {"", "-", "1e999", "1.5.3"}) {
            // Compared with the count after the click, this makes sure that each refusal brings
            // exactly one message.
            const size_t vorher = msg_.boxes.size();
            QVERIFY(test::TippeIn(W, QString::fromLatin1(text)));
            // An empty text gives no key to type, so Delete has to clear what the box held before.
            // One key press is enough only because that text is selected by then.
            if (!*text) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            QCOMPARE(W->text(), QString::fromLatin1(text));
            QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));
            QCOMPARE(msg_.boxes.size(), vorher + 1);
            const std::string& meldung = msg_.boxes.back().text;
            // Two wordings are accepted, one for an empty box and one that quotes what is wrong
            // with the text. Both begin with the name of the box.
            QVERIFY2(meldung.rfind("W: ", 0) == 0 || meldung.rfind("W is empty", 0) == 0, meldung.c_str());
            // Retried because the focus may return to the box only after the message has been
            // dealt with.
            QTRY_COMPARE(QApplication::focusWidget(), W);
            QCOMPARE(W->text(), QString::fromLatin1(text));
            QCOMPARE(W->selectedText(), QString::fromLatin1(text));
            QCOMPARE(Cell(Ctl<QTableWidget>(w, "Grid"), 1, 3), QStringLiteral("100"));
        }
        QCOMPARE(msg_.boxes.back().text, std::string("W: \"1.5.3\" is no number"));
        // A formula without W leaves the box alone, whatever it holds: x = 1 - x twice gives x back.
        QVERIFY(test::TippeIn(W, QStringLiteral("-")));
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optManip_5")));
        QVERIFY(!W->isEnabled());
        const size_t vorher = msg_.boxes.size();
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));
        // 1 - 10 = -9, and the second run gives 1 - (-9) = 10 again. No message may come, although
        // the box still holds "-".
        QCOMPARE(Cell(Ctl<QTableWidget>(w, "Grid"), 1, 2), QStringLiteral("-9"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));
        QCOMPARE(Cell(Ctl<QTableWidget>(w, "Grid"), 1, 2), QStringLiteral("10"));
        QCOMPARE(msg_.boxes.size(), vorher);
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optManip_2")));
        QVERIFY(test::TippeIn(W, QStringLiteral("0,5")));  // "," is the decimal point
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));
        // 100 * 0.5 = 50. The first point stays at y = 0, which the next formula cannot divide by.
        QCOMPARE(Cell(Ctl<QTableWidget>(w, "Grid"), 1, 3), QStringLiteral("50"));
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optManip_4")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));  // 1 / 0 fails: nothing changes
        QCOMPARE(msg_.boxes.back().title, std::string("Execution not possible"));
        // The second point alone could have been calculated. That it still shows 50 proves that
        // one failing point stops the change for the whole list.
        QCOMPARE(Cell(Ctl<QTableWidget>(w, "Grid"), 1, 3), QStringLiteral("50"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdCloseManip")));
        QVERIFY(!Ctl<QGroupBox>(w, "fraManipulation")->isVisible());

        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdPrint")));
        QCOMPARE(printer_.zeilen.size(), size_t(12));

        // Possible only now that there are points; with an empty list this choice is disabled. It
        // leads to "curve" where the other one would not.
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optIsPoints_0")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdDrawXY")));
        // The graph window was not loaded, so the editor has to load it first and press its curve
        // button after that. init() made sure that loaded was false.
        QCOMPARE(graph_.calls, (QStringList{QStringLiteral("load"), QStringLiteral("curve")}));
        // The axis ends lie a twentieth above the largest values: 10 gives 10.5, and 50, the y
        // left by the recalculation, gives 52.5.
        QCOMPARE(s_.diag.fXMax, 10.5f);
        QCOMPARE(s_.diag.fYMax, 52.5f);
    }

    void mainWindowOpensTheEditorAndItsPopupPressesItsButtons() {
        test::HauptFenster h;
        // Set before the menu opens the editor, as a stored window position has to be there when
        // the window is created.
        h.s().win.iXYEditLeft = 6500;
        h.s().win.iXYEditTop = 800;
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuEditXY")))));
        auto* w = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(w);
        // Opened from the main window, the editor sits inside an MDI frame. Built on the stack, as
        // in the tests above, it is a window of its own.
        QVERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QApplication::clipboard()->setText(QStringLiteral("1\t2"));
        // The clipboard must be filled before this call: Paste is enabled only with text in it,
        // and the helper returns false for a disabled entry.
        QVERIFY(AusDemPopup(*w, qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuPaste2")))));
        QCOMPARE(w->Controller().n(), 1);
        QVERIFY(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuCopy2")))->isEnabled());
    }

    // The pop-up offers Paste only while the clipboard holds text, Copy and Delete only with points.
    void popupEnablesItsEntriesWhenItOpens() {
        test::HauptFenster h;
        h.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
        h.main->ShowForm("frmXYEdit");
        auto* w = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(w);
        auto* grid = Ctl<QTableWidget>(*w, "Grid");
        // What the menu looked like while it was open. gesehen separates a menu that never opened
        // from one whose entries were all off; without it the checks for false would pass with no
        // menu at all.
        struct Offen {
            bool gesehen = false, copy = false, paste = false, erase = false;
        };
        // Opens the pop-up, reads its entries from a timer that fires while it is up, and closes
        // it with Escape so that sendEvent returns. The entries are read during that time because
        // their state is set on opening.
        auto oeffne = [&h, grid] {
            Offen o;
            QTimer::singleShot(0, [&h, &o] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                o.gesehen = true;
                auto an = [&h](const char* name) {
                    return qobject_cast<QAction*>(h.main->Control(QString::fromLatin1(name)))->isEnabled();
                };
                o.copy = an("mnuCopy2");
                o.paste = an("mnuPaste2");
                o.erase = an("mnuErase2");
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            QWidget* vp = grid->viewport();
            const QPoint p(vp->width() / 2, 5);
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, vp->mapToGlobal(p));
            QApplication::sendEvent(vp, &e);
            return o;
        };

        // With no text and no points all three entries have to be off. The later openings change
        // one condition at a time: first the text, then a point.
        QApplication::clipboard()->clear();
        Offen o = oeffne();
        QVERIFY(o.gesehen);
        QVERIFY(!o.paste);
        QVERIFY(!o.copy);
        QVERIFY(!o.erase);

        QApplication::clipboard()->setText(QStringLiteral("1\t2"));
        o = oeffne();
        QVERIFY(o.gesehen);
        QVERIFY(o.paste);
        // Text on the clipboard is not enough for Copy, which depends on the list, and that is
        // still empty.
        QVERIFY(!o.copy);
        QTest::mouseClick(Ctl<QPushButton>(*w, "cmdClipEinfuegen"), Qt::LeftButton);
        QCOMPARE(w->Controller().n(), 1);
        o = oeffne();
        QVERIFY(o.copy);
        QVERIFY(o.erase);
    }

    // "Copy" of the main window's pop-up over the table: the cells selected with the mouse, as the table
    // shows them.
    void copyFromThePopupTakesTheSelectedCells() {
        // This test's state and messages belong to the main window h; the fixture's s_ and msg_
        // play no part in it.
        test::HauptFenster h;
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuEditXY")))));
        auto* w = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(w);
        QApplication::clipboard()->setText(QStringLiteral("3\t1\n1\t2\n3\t3\n2\t4\n"));
        QVERIFY(test::Klick(Ctl<QPushButton>(*w, "cmdClipEinfuegen")));
        // After sorting, the first two rows are (1, 2) and (2, 4), which differ from the first two
        // lines pasted. The copy can therefore only come from the table as shown.
        QVERIFY(test::Klick(Ctl<QPushButton>(*w, "XSort")));
        auto* grid = Ctl<QTableWidget>(*w, "Grid");
        QWidget* vp = grid->viewport();
        const QPoint von = grid->visualItemRect(grid->item(0, 2)).center();
        const QPoint bis = grid->visualItemRect(grid->item(1, 3)).center();
        QVERIFY(test::Klick(vp, von));
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, bis);
        // One rectangle of two rows by two columns, x and y without the number and the tick box.
        QCOMPARE(grid->selectedRanges().size(), 1);

        // The menu is asked for at a cell inside the selection, not at the helper's default place.
        QVERIFY(AusDemPopup(*w, qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuCopy2"))), bis));
        // Cells are parted by a tab and rows by a bare carriage return, with nothing after the
        // last row.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1\t2\r2\t4"));
    }

    // The close box discards the list: unsaved points are asked about first, and Cancel keeps them.
    void closeBoxAsksAboutAnUnsavedList() {
        test::HauptFenster h;
        h.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.main.get(), 10000));
        h.main->ShowForm("frmXYEdit");
        auto* w = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub && sub->isVisible());
        auto* x = Ctl<QLineEdit>(*w, "y_0");
        auto* y = Ctl<QLineEdit>(*w, "y_1");
        x->setFocus();
        x->clear();
        QTest::keyClicks(x, "2");
        QTest::keyClick(x, Qt::Key_Return);
        y->clear();
        QTest::keyClicks(y, "3");
        QTest::keyClick(y, Qt::Key_Return);
        QCOMPARE(w->Controller().n(), 1);

        // The answers go to h.msg, the recorder of the main window that owns the editor. Queued in
        // msg_ they would never be asked for.
        h.msg.answers = {MsgAnswer::Cancel};
        KlickeSchliessfeld(sub);
        QCOMPARE(h.msg.boxes.size(), size_t(1));
        QCOMPARE(h.msg.boxes.back().text, std::string("Data not yet saved\r\n\r\nSave now?"));
        // Looked up again by name, since a frame that was merely still visible would not prove
        // that the main window keeps the editor.
        QVERIFY(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(sub->isVisible());
        QCOMPARE(w->Controller().n(), 1);

        h.msg.answers = {MsgAnswer::No};
        KlickeSchliessfeld(sub);
        // The boxes are not cleared in between, so the count runs on: one question for each click
        // on the close box.
        QCOMPARE(h.msg.boxes.size(), size_t(2));
        // The window is removed only after events have run, hence the retry. From here on w and
        // sub may point to deleted objects and must not be used.
        QTRY_VERIFY(!h.main->Form(QStringLiteral("frmXYEdit")));
    }

    // y = 1E39 is refused where it is typed; pasted points and every command that changes them are
    // edits that closing asks about; what the table shows is saved and comes back from the file.
    // A refused input line stores nothing and keeps both boxes as typed; the box at fault has the focus
    // with its text selected, and the message names it. An empty box is no 0.
    void aRefusedInputLineNamesAndFocusesTheBox() {
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        // Index 0 is x and 1 is y, the same order as in werte and box of the cases below.
        QLineEdit* box[2] = {Ctl<QLineEdit>(w, "y_0"), Ctl<QLineEdit>(w, "y_1")};
        // Each case has one bad box and one good one, so the message and the focus can be traced
        // to the box at fault. The message shows 1E+39 while the box keeps "1e39" as typed.
        const struct {
            const char* werte[2];
            int box;
            const char* meldung;
        } faelle[] = {
            {{"", "2"}, 0, "x is empty: a number is expected"},
            {{"1", ""}, 1, "y is empty: a number is expected"},
            {{"1e39", "2"}, 0, "x: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
            {{"1", "1e39"}, 1, "y: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"},
        };
        for (const auto& f : faelle) {
            for (int i = 0; i < 2; ++i) {
                // x is filled first and y second, which leaves the focus in the y box, where
                // Return stores the line. In the cases with a bad x the focus therefore has to
                // jump back.
                QVERIFY(test::TippeIn(box[i], QString::fromLatin1(f.werte[i])));
                if (!*f.werte[i]) QVERIFY(test::TasteImFokus(Qt::Key_Delete));
            }
            msg_.boxes.clear();
            QVERIFY(test::TasteImFokus(Qt::Key_Return));  // Enter in the y box stores the line
            QVERIFY2(msg_.boxes.size() == 1, f.meldung);
            QCOMPARE(QString::fromStdString(msg_.boxes[0].text), QString::fromLatin1(f.meldung));
            // No case stores anything, so the list stays empty through the whole loop and each
            // case starts from the same state.
            QCOMPARE(w.Controller().n(), 0);
            for (int i = 0; i < 2; ++i) QCOMPARE(box[i]->text(), QString::fromLatin1(f.werte[i]));
            QVERIFY2(QApplication::focusWidget() == box[f.box], f.meldung);
            QCOMPARE(box[f.box]->selectedText(), box[f.box]->text());
        }
    }

    // A file replaces the whole list: once the file was read, points typed and not saved are asked about
    // as the closing asks ("Save now?"): Cancel, or Yes with the save dialog cancelled, keeps them; No
    // lets them go. A list that is a file's as loaded goes unasked. (Before, a question of its own came
    // before the file dialog.)
    void loadingAFileAsksBeforeReplacingUnsavedPoints() {
        QTemporaryDir dir;
        const std::string pfad = dir.filePath(QStringLiteral("F.XY")).toStdString();
        {
            // In a block of its own so that the file is flushed and closed before the editor reads
            // it.
            QFile f(QString::fromStdString(pfad));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A comment line and four points. Four differs from the three typed below, so the
            // count tells whose points are in the list.
            f.write("from the file\r\n0.1;5\r\n0.2;6\r\n0.3;7\r\n0.4;8\r\n");
        }
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        for (const char* wert : {"1", "2", "3"}) {
            QVERIFY(test::TippeIn(Ctl<QLineEdit>(w, "y_0"), QString::fromLatin1(wert)));
            QVERIFY(test::TippeIn(Ctl<QLineEdit>(w, "y_1"), QString::fromLatin1(wert)));
            // The focus is in the y box after typing there, so Return stores the pair.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QCOMPARE(grid->rowCount(), 3);
        // The order counts: the first two cases keep the three unsaved points that the following
        // case needs, and only the last replaces them.
        const struct {
            const char* name;
            std::vector<MsgAnswer> antworten;
            size_t dialoge;  // the file dialogs: the load's, and the save's after Yes
            int punkte;      // afterwards
        } faelle[] = {
            {"Cancel keeps the points", {MsgAnswer::Cancel}, 1, 3},
            {"Yes, then the save dialog cancelled", {MsgAnswer::Yes}, 2, 3},
            {"No, and the file's points", {MsgAnswer::No}, 1, 4},
        };
        for (const auto& f : faelle) {
            msg_.boxes.clear();
            files_.requests.clear();
            msg_.answers = {f.antworten.begin(), f.antworten.end()};
            // The first answer goes to the load dialog; the empty one cancels the save dialog,
            // which opens only after Yes. Assigned anew in each round because not every case uses
            // both.
            files_.answers = {pfad, std::string()};
            QVERIFY2(test::Klick(Ctl<QPushButton>(w, "cmdLoad")), f.name);
            QCOMPARE(msg_.boxes.size(), size_t(1));
            QCOMPARE(msg_.boxes[0].title, std::string("WARNING"));
            QCOMPARE(msg_.boxes[0].buttons, MsgButtons::YesNoCancel);
            QCOMPARE(msg_.boxes[0].text, std::string("Data not yet saved\r\n\r\nSave now?"));
            QCOMPARE(files_.requests.size(), f.dialoge);
            QCOMPARE(w.Controller().n(), f.punkte);
            QCOMPARE(grid->rowCount(), f.punkte);
        }
        // Loading leaves an unchanged list, which is why the load that follows may replace it
        // without a question.
        QVERIFY(!w.Controller().bXYGeaendert);
        // The file's points as loaded: the next file replaces them unasked.
        msg_.boxes.clear();
        files_.requests.clear();
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdLoad")));
        QVERIFY(msg_.boxes.empty());
        QCOMPARE(files_.requests.size(), size_t(1));
    }

    void typedPastedAndRecalculatedPointsAreCheckedAndAskedAbout() {
        QTemporaryDir dir;
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        auto* x = Ctl<QLineEdit>(w, "y_0");
        auto* y = Ctl<QLineEdit>(w, "y_1");
        auto* grid = Ctl<QTableWidget>(w, "Grid");
        QVERIFY(test::TippeIn(x, QStringLiteral("1")));
        QVERIFY(test::TippeIn(y, QStringLiteral("1E39")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(msg_.boxes.size(), size_t(1));
        QCOMPARE(msg_.boxes[0].text,
                 std::string("y: 1E+39 is too large for a single-precision number (at most 3.402823E+38)"));
        QCOMPARE(w.Controller().n(), 0);
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("empty list"));
        // Only y is typed again: the refused line kept x = 1, so the point stored is (1, 3).
        QVERIFY(test::TippeIn(y, QStringLiteral("3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.Controller().n(), 1);

        // Ctrl+V in the table, at the focus the click gave it: asks, then adds after the last point.
        QApplication::clipboard()->setText(QStringLiteral("2\t1,5\r\n0\t0\r\n"));
        // Answers the question whether the pasted lines overwrite point 1. No adds them behind it,
        // which gives three points.
        msg_.answers = {MsgAnswer::No};
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 2)).center());
        QVERIFY(grid->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        // rfind with start 0 matches only at the beginning, so this checks how the message starts
        // and leaves the rest open.
        QCOMPARE(msg_.boxes.back().text.rfind("The pasted lines overwrite point 1.", 0), 0u);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(Cell(grid, 1, 3), QStringLiteral("1.5"));  // what is stored, not the text pasted
        QCOMPARE(Cell(grid, 2, 2), QStringLiteral("0"));    // (0, 0) is a point like any other

        // Saved, then loaded again: the same table.
        const std::string pfad = dir.filePath(QStringLiteral("P.XY")).toStdString();
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdSave")));
        QVERIFY(!w.Controller().bXYGeaendert);
        // The texts of x and y are taken as the table shows them, so the comparison after loading
        // covers the number format of the file as well.
        QStringList vorher;
        for (int r = 0; r < grid->rowCount(); ++r) vorher << Cell(grid, r, 2) << Cell(grid, r, 3);
        // Saving used up the path queued above, so the load dialog needs its own.
        files_.answers = {pfad};
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdLoad")));
        QStringList nachher;
        for (int r = 0; r < grid->rowCount(); ++r) nachher << Cell(grid, r, 2) << Cell(grid, r, 3);
        QCOMPARE(nachher, vorher);
        QVERIFY(!w.Controller().bXYGeaendert);

        // y + 5 changes the points: closing asks, and Cancel keeps the window and the list.
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdManip")));
        QVERIFY(test::Klick(Ctl<QRadioButton>(w, "optManip_3")));
        QVERIFY(test::Tippen(Ctl<QLineEdit>(w, "txtW"), QStringLiteral("5")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdExecManip")));
        // The first point is (1, 3), and 3 + 5 = 8.
        QCOMPARE(Cell(grid, 0, 3), QStringLiteral("8"));
        msg_.boxes.clear();
        msg_.answers = {MsgAnswer::Cancel};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // Esc presses "Close <Esc>"
        QCOMPARE(msg_.boxes.size(), size_t(1));
        QCOMPARE(msg_.boxes[0].text, std::string("Data not yet saved\r\n\r\nSave now?"));
        QVERIFY(w.isVisible());

        // So does sorting, after a save.
        files_.answers = {pfad};
        // Saving clears the mark for unsaved changes, so the question further down can only come
        // from the sorting.
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdSave")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "XSort")));
        // x was 1, 2, 0 before, so the pasted (0, 0), now with y = 5, moves to the top.
        QCOMPARE(Cell(grid, 0, 2), QStringLiteral("0"));
        msg_.boxes.clear();
        msg_.answers = {MsgAnswer::Cancel};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // Esc presses "Close <Esc>"
        QCOMPARE(msg_.boxes.size(), size_t(1));
        QVERIFY(w.isVisible());
    }

    // "Convert table values" in the main window's work area: the recalculation frame opens with every
    // control at its needed height and in view (scrolled to where the work area is too low), the frame
    // "Draw" below it whole, and the W box takes the focus on a click.
    void recalculationFrameInTheWorkAreaIsWholeAndReachable() {
        test::HauptFenster h;
        QVERIFY(test::MenueMitMaus(qobject_cast<QAction*>(h.main->Control(QStringLiteral("mnuEditXY")))));
        auto* w = qobject_cast<frmXYEdit*>(h.main->Form(QStringLiteral("frmXYEdit")));
        QVERIFY(w);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame);
        QApplication::clipboard()->setText(QStringLiteral("1\t10\r\n2\t20"));
        // The work area may be too low to show the button, and a click needs it in view, so it is
        // scrolled there first.
        QVERIFY(test::InSicht(w->cmdClipEinfuegen));
        QVERIFY(test::Klick(w->cmdClipEinfuegen));
        QVERIFY(test::InSicht(w->cmdManip));
        QVERIFY(test::Klick(w->cmdManip));
        QVERIFY(QTest::qWaitFor([w] { return w->fraManipulation->isVisible(); }));
        test::WarteBisRuhig(frame);  // the frame follows its content once the layout has settled
        // In screen coordinates, because the controls are compared with it after mapToGlobal. The
        // check below uses the viewport's own coordinates instead, as those are what
        // frame->geometry() is given in.
        const QRect area(h.main->MdiArea()->viewport()->mapToGlobal(QPoint(0, 0)),
                         h.main->MdiArea()->viewport()->size());
        QVERIFY2(QRect(QPoint(0, 0), h.main->MdiArea()->viewport()->size()).contains(frame->geometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(frame->x())
                                .arg(frame->y())
                                .arg(frame->width())
                                .arg(frame->height())));
        QVERIFY(test::InSicht(w->optManip[2]));
        QVERIFY(test::Klick(w->optManip[2]));  // y = y * W: the W box is open for input
        QVERIFY(w->txtW->isEnabled());
        // The part of the screen a control can be seen in: the work area, cut by every scroll area
        // around it.
        auto sichtbar = [&area](QWidget* c) {
            QRect r = area;
            for (QWidget* p = c->parentWidget(); p; p = p->parentWidget())
                if (auto* rolle = qobject_cast<QAbstractScrollArea*>(p))
                    r &= QRect(rolle->viewport()->mapToGlobal(QPoint(0, 0)), rolle->viewport()->size());
            return r;
        };
        for (QGroupBox* box : {w->fraManipulation, w->fraDrawXY}) {
            QVERIFY(box->isVisible());
            QList<QWidget*> controls{box};
            controls += box->findChildren<QWidget*>();
            for (QWidget* c : controls) {
                // Hidden controls have no place to check, and names beginning with "qt_" belong to
                // parts Qt creates inside its own widgets.
                if (!c->isVisibleTo(w) || c->objectName().startsWith(QLatin1String("qt_"))) continue;
                const QString name = c->objectName();
                QVERIFY2(c->height() >= c->minimumSizeHint().height(),
                         qPrintable(QStringLiteral("%1 is %2 px high, needs %3")
                                        .arg(name)
                                        .arg(c->height())
                                        .arg(c->minimumSizeHint().height())));
                // The height check above still holds for the frame itself; only the check of its
                // centre is left out.
                if (c == box) continue;  // a frame taller than the room is seen a part at a time
                // Scrolled to as a user does, its centre comes into view.
                QVERIFY2(test::InSicht(c), qPrintable(name));
                // The centre stands for the control: it is the point a click would hit.
                const QPoint mitte = c->mapToGlobal(c->rect().center());
                QVERIFY2(sichtbar(c).contains(mitte), qPrintable(name + QStringLiteral(" not in view")));
            }
        }
        QVERIFY(test::InSicht(w->txtW));
        QVERIFY(test::Klick(w->txtW));
        // QCOMPARE wants both sides of the same type, and focusWidget() returns a plain QWidget
        // pointer.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtW));
    }

    // Writes two pictures into the temporary directory, one of the empty window and one with
    // points, a comment and the recalculation frame open. Only the saving is checked; nothing
    // compares the images.
    void grabTheWindow() {
        frmXYEdit leer(s_, &graph_, &printer_);
        leer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&leer, 10000));
        QVERIFY(leer.grab().save(QDir::temp().filePath(QStringLiteral("frmXYEdit_empty.png"))));
        // Hidden before the second window opens, so that the first cannot hold the focus the
        // typing below needs.
        leer.hide();
        frmXYEdit w(s_, &graph_, &printer_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
        QApplication::clipboard()->setText(QStringLiteral("0.1\t1.5\r\n0.2\t2.25\r\n0.3\t-3.125\r\n0.4\t4"));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdClipEinfuegen")));
        QVERIFY(test::Fokus(Ctl<QPlainTextEdit>(w, "txtComment")));
        QVERIFY(test::TippenImFokus(QStringLiteral("measured at 300 K")));
        QVERIFY(test::Klick(Ctl<QPushButton>(w, "cmdManip")));
        const QString out = QDir::temp().filePath(QStringLiteral("frmXYEdit.png"));
        QVERIFY(w.grab().save(out));
    }
};

// The test class is defined in this source file and not in a header, so the moc output has to be
// included after it. Without that the class has no meta-object, which QtTest needs to find the
// slots.
MIXTHERM_UITEST_MAIN(XYEditorWindowTest)
#include "frmXYEdit_uitest.moc"
