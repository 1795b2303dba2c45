/*
 * Shows a window in which substances are moved from a database list into an ordered list of
 * mixture components, and keeps it in step with a controller that holds the state. User actions
 * reach the controller through Run, which calls one handler and then has Sync copy the
 * controller's fields into the widgets. Sync blocks the signals of the widgets it fills, so a
 * refresh does not come back as a user action. The controller acts on the window through the
 * StoffwahlView methods. Once closing_ is set, Run neither starts a handler nor refreshes.
 */
#include "ui/substances/frmStoffwahl.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/BoxAblehnung.h"
#include "platform/FensterImBild.h"
#include "platform/Fensterstand.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"

namespace mixtherm {

namespace {

// The style hint makes Qt choose another typewriter font where Courier New is not installed, so
// that text aligned with spaces keeps its columns.
QFont Festbreite() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

// Such a box takes no focus and is left out of the tab order; only typing is barred, so Sync can
// still fill it with setText.
QLineEdit* Gesperrt(QWidget* parent, const char* name) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The type is checked first because the cast to QKeyEvent is valid only for key events. Key_Return
// is the main key, Key_Enter the one on the number pad.
bool IstEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The order matters: Connect and Sync dereference the controls that BuildControls creates, and Run
// ends in Sync. The controller receives this window as its view before any control exists.
frmStoffwahl::frmStoffwahl(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), ctrl_(s, this) {
    setObjectName(QStringLiteral("frmStoffwahl"));
    BuildControls();
    Connect();
    Run([this] { ctrl_.Form_Load(); });
    InhaltRollbar(this);  // in a work area lower than the window, its content scrolls
    // The size is read after Form_Load has run, so a size set there takes effect.
    resize(TwipsToPixels(ctrl_.widthTwips), TwipsToPixels(ctrl_.heightTwips));
    // A name typed at once goes into the name box the hint below it speaks of, not into the list.
    NameCombo->setFocus();
}

void frmStoffwahl::BuildControls() {
    const QFont mono = Festbreite();
    // Columns from left to right: substance list, move buttons, index boxes, chosen components, Up
    // and Down. Row 2 holds the two lists and what stands beside them.
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);

    auto* bank = new QHBoxLayout;
    lblDatenbank = Named(new QLabel(QStringLiteral("database loaded:"), this), "lblDatenbank");
    txtDatenbank = Gesperrt(this, "txtDatenbank");
    bank->addWidget(lblDatenbank);
    bank->addWidget(txtDatenbank, 1);
    grid->addLayout(bank, 0, 0);

    Label6 = Named(new QLabel(QStringLiteral("  No.       Formula             Name"), this), "Label6");
    Label6->setFont(mono);
    grid->addWidget(Label6, 1, 0);
    StoffListe = Named(new QListWidget(this), "StoffListe");
    StoffListe->setFont(mono);
    // With equal row heights the view need not measure each row, which keeps a long list quick.
    StoffListe->setUniformItemSizes(true);
    grid->addWidget(StoffListe, 2, 0);
    tex4 = Gesperrt(this, "tex4");
    tex4->setFont(mono);
    grid->addWidget(tex4, 3, 0);
    Text2 = Gesperrt(this, "Text2");
    grid->addWidget(Text2, 4, 0);

    auto* suche = new QHBoxLayout;
    lblName = Named(new QLabel(QStringLiteral("Name / CASRN:"), this), "lblName");
    NameCombo = Named(new QComboBox(this), "NameCombo");
    NameCombo->setEditable(true);
    // Enter must not add the typed text to the drop-down list by itself: its entries come from the
    // controller's NameComboListe, and Sync rebuilds the list when the two differ.
    NameCombo->setInsertPolicy(QComboBox::NoInsert);
    // A name or a CAS number is looked up as typed.
    TextBoxErklaeren(NameCombo->lineEdit());
    NameCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Bez2 = Named(new QLabel(QStringLiteral("KVT Syst.No:"), this), "Bez2");
    Text1 = Named(new QLineEdit(this), "Text1");
    // Four characters allow at most 9999, which fits the int16_t that Text1Nehmen reads (limit
    // 32767).
    Text1->setMaxLength(4);
    ZahlBoxErklaeren(Text1, ZahlBox::Int16("KVT Syst.No").Als(Groesse::Kennung).Ueber(0));
    Text1->setFixedWidth(TwipsToPixels(700));
    suche->addWidget(lblName);
    suche->addWidget(NameCombo, 1);
    suche->addSpacing(12);
    suche->addWidget(Bez2);
    suche->addWidget(Text1);
    grid->addLayout(suche, 5, 0);
    Label4 = Named(new QLabel(this), "Label4");
    grid->addWidget(Label4, 6, 0, 1, 5);

    auto* schieben = new QVBoxLayout;
    cmdRightOne = Named(new QPushButton(QStringLiteral(">"), this), "cmdRightOne");
    cmdLeftOne = Named(new QPushButton(QStringLiteral("<"), this), "cmdLeftOne");
    cmdLeftAll = Named(new QPushButton(QStringLiteral("<<<"), this), "cmdLeftAll");
    schieben->addStretch(1);
    for (QPushButton* b : {cmdRightOne, cmdLeftOne, cmdLeftAll}) {
        b->setFixedWidth(TwipsToPixels(700));
        schieben->addWidget(b);
    }
    schieben->addStretch(2);
    grid->addLayout(schieben, 2, 1);

    // The index boxes stand beside the rows of the right list, one box per row.
    Label2 = Named(new QLabel(QStringLiteral("Index"), this), "Label2");
    grid->addWidget(Label2, 1, 2);
    lstSelected = Named(new QListWidget(this), "lstSelected");
    lstSelected->setFont(mono);
    lstSelected->setUniformItemSizes(true);
    // One height serves both the index boxes and the rows of lstSelected. With a font height of 15
    // it is 21, so box k and row k both start 21 * k pixels below the first.
    const int zeile = QFontMetrics(mono).height() + 6;
    fraNr = Named(new QFrame(this), "fraNr");
    auto* nr = new QVBoxLayout(fraNr);
    // The top margin equals the list's frame width, so the first box starts level with the first
    // row; any spacing between the boxes would add up from row to row.
    nr->setContentsMargins(0, lstSelected->frameWidth(), 0, 0);
    nr->setSpacing(0);
    for (int k = 0; k < StoffwahlController::kMaxKomponenten; ++k) {
        // The number shown counts from 1 but the object name and the array from 0: the box showing
        // "1" is txtIndex_0.
        auto* box = new QLineEdit(QString::number(k + 1), fraNr);
        box->setObjectName(QStringLiteral("txtIndex_%1").arg(k));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(TwipsToPixels(450), zeile);
        box->setToolTip(QStringLiteral(" Click: Go to database editor for this substance "));
        box->setCursor(Qt::PointingHandCursor);
        // QLineEdit has no clicked signal, so eventFilter catches the press.
        box->installEventFilter(this);
        txtIndex[static_cast<size_t>(k)] = box;
        nr->addWidget(box);
    }
    nr->addStretch(1);
    grid->addWidget(fraNr, 2, 2);
    // Kept as a property because Sync needs the height again to size the rows it fills.
    lstSelected->setProperty("rowHeight", zeile);
    Label1 = Named(new QLabel(QStringLiteral("Selcted components of the mixture"), this), "Label1");
    grid->addWidget(Label1, 1, 3);
    grid->addWidget(lstSelected, 2, 3);
    Label5 = Named(new QLabel(QStringLiteral("Click on no. of index = show data"), this), "Label5");
    grid->addWidget(Label5, 3, 3);

    auto* ordnen = new QVBoxLayout;
    cmdUp = Named(new QPushButton(QStringLiteral("Up"), this), "cmdUp");
    cmdDown = Named(new QPushButton(QStringLiteral("Down"), this), "cmdDown");
    cmdUp->setIcon(StandardSymbol(this, QStyle::SP_ArrowUp));
    cmdDown->setIcon(StandardSymbol(this, QStyle::SP_ArrowDown));
    ordnen->addStretch(1);
    ordnen->addWidget(cmdUp);
    ordnen->addWidget(cmdDown);
    ordnen->addStretch(1);
    grid->addLayout(ordnen, 2, 4);

    fraUnten = Named(new QFrame(this), "fraUnten");
    auto* unten = new QHBoxLayout(fraUnten);
    unten->setContentsMargins(0, 6, 0, 0);
    Hilfe = Named(new QPushButton(QStringLiteral("&Hilfe"), fraUnten), "Hilfe");
    cmdStoffwahlEsc = Named(new QPushButton(QStringLiteral("&Cancel <Esc>"), fraUnten), "cmdStoffwahlEsc");
    cmdGemischOK =
        Named(new QPushButton(QStringLiteral("Mixture O.K.  Continue >"), fraUnten), "cmdGemischOK");
    unten->addStretch(1);
    for (QPushButton* b : {Hilfe, cmdStoffwahlEsc, cmdGemischOK}) {
        b->setMinimumWidth(TwipsToPixels(1500));
        unten->addWidget(b);
    }
    grid->addWidget(fraUnten, 7, 0, 1, 5);

    grid->setColumnStretch(0, 11);
    grid->setColumnStretch(3, 8);
    grid->setRowStretch(2, 1);
}

void frmStoffwahl::Connect() {
    // The change of the current row is used rather than a click, so moving with the arrow keys
    // counts as well.
    connect(StoffListe, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([this, row] { ctrl_.StoffListe_Click(row); }); });
    // The item is not passed on: the first press of the double click has already made its row
    // current, and the controller knows that row from StoffListe_Click.
    connect(StoffListe, &QListWidget::itemDoubleClicked, this,
            [this] { Run([this] { ctrl_.NachRechts(); }); });
    connect(lstSelected, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([this, row] { ctrl_.lstSelected_Click(row); }); });
    connect(lstSelected, &QListWidget::itemDoubleClicked, this,
            [this] { Run([this] { ctrl_.cmdLeftOne_Click(); }); });
    auto nameChange = [this](const QString& t) { Run([this, t] { ctrl_.NameCombo_Change(FromQ(t)); }); };
    // textEdited fires only for the user's typing, not for text set by Sync. Choosing an entry
    // from the drop-down list does not emit it, hence the second connection to the same handler.
    connect(NameCombo->lineEdit(), &QLineEdit::textEdited, this, nameChange);
    connect(NameCombo, &QComboBox::textActivated, this, nameChange);
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& t) { Run([this, t] { ctrl_.Text1_Change(FromQ(t)); }); });
    connect(cmdRightOne, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdRightOne_Click(); }); });
    connect(cmdLeftOne, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdLeftOne_Click(); }); });
    connect(cmdLeftAll, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdLeftAll_Click(); }); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdUp_Click(); }); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.cmdDown_Click(); }); });
    connect(cmdGemischOK, &QPushButton::clicked, this,
            [this] { Run([this] { ctrl_.cmdGemischOK_Click(); }); });
    connect(cmdStoffwahlEsc, &QPushButton::clicked, this,
            [this] { Run([this] { ctrl_.cmdStoffwahlEsc_Click(); }); });
    connect(Hilfe, &QPushButton::clicked, this, [this] { Run([this] { ctrl_.Hilfe_Click(); }); });
    HilfeTaste(this, [this] { Run([this] { ctrl_.Hilfe_Click(); }); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape counts only while the focus is in this window or one of its children, so it does not
    // cancel the selection from another window. It goes through the button's click, which does
    // nothing while the button is disabled.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdStoffwahlEsc, &QPushButton::click);
    // An editable combo box keeps the focus itself and hands keys and focus changes on to its line edit
    // directly, past any filter on the line edit: the filter watches the combo box (and the line edit,
    // for a key that reaches it first).
    for (QObject* o : {static_cast<QObject*>(StoffListe), static_cast<QObject*>(Text1),
                       static_cast<QObject*>(NameCombo), static_cast<QObject*>(NameCombo->lineEdit())})
        o->installEventFilter(this);
}

template <typename F>
void frmStoffwahl::Run(F&& handler) {
    // closing_ is tested twice: here for events that still arrive after closing has begun, and
    // again after the handler, because the handler itself may have called CloseWindow.
    if (closing_) return;
    handler();
    if (!closing_) Sync();
}

// Returning true swallows the event, so the watched control never sees it; false lets the control
// handle it as usual.
bool frmStoffwahl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NameCombo || watched == NameCombo->lineEdit()) {
        if (IstEnter(event)) {
            const std::string text = FromQ(NameCombo->currentText());
            if (!text.empty()) Run([this, text] { ctrl_.NameCombo_Enter(text); });
            // Enter is swallowed even when the box is empty, although no handler runs then.
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, NameCombo->lineEdit(), &QLineEdit::selectAll);
        return false;
    }
    if (watched == Text1) {
        if (IstEnter(event)) {
            Run([this] { Text1Nehmen(); });
            return true;
        }
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
        return false;
    }
    if (watched == StoffListe && IstEnter(event)) {
        Run([this] { ctrl_.NachRechts(); });
        return true;
    }
    // Each index box is compared in turn. Events other than a press or Enter, and those of the
    // substance list, run through the loop and end in the base class.
    for (size_t k = 0; k < txtIndex.size(); ++k) {
        if (watched != txtIndex[k]) continue;
        if (event->type() == QEvent::MouseButtonPress || IstEnter(event)) {
            Run([this, k] { ctrl_.txtIndex_Click(static_cast<int>(k)); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Enter takes the number typed: a refusal names the box and leaves the typing in it.
void frmStoffwahl::Text1Nehmen() {
    // The number is taken in two stages: if ZahlNehmen fails, the controller is not asked;
    // otherwise Text1_Enter returns an empty text for acceptance or the reason for refusal. The
    // caller wraps this in Run, so Sync follows after a refusal too and shows the controller's
    // Text1.
    int16_t nr = 0;
    if (!ZahlNehmen(Text1, *s_.ui.msg, nr)) return;
    const std::string grund = ctrl_.Text1_Enter(nr);
    if (!grund.empty()) LehneBoxAb(Text1, ZahlBoxName(Text1) + ": " + grund, *s_.ui.msg, false);
}

void frmStoffwahl::Sync() {
    // Without the blockers, setting a current row would emit currentRowChanged, which calls the
    // controller and Sync again. They release the signals when the method ends.
    const QSignalBlocker b1(StoffListe), b2(lstSelected), b3(NameCombo), b4(Text1);
    setWindowTitle(ToQ(ctrl_.Caption));
    auto setText = [](QLineEdit* e, const std::string& t) {
        const QString q = ToQ(t);
        // Sync runs after every keystroke, and setText moves the cursor to the end. Writing only a
        // differing text lets the user edit in the middle of a word.
        if (e->text() != q) e->setText(q);
    };
    setText(txtDatenbank, ctrl_.txtDatenbank);
    setText(tex4, ctrl_.tex4);
    setText(Text2, ctrl_.Text2);
    setText(Text1, ctrl_.Text1);
    Label4->setText(ToQ(ctrl_.Label4));

    QStringList history;
    for (const std::string& h : ctrl_.NameComboListe) history << ToQ(h);
    QStringList shown;
    for (int i = 0; i < NameCombo->count(); ++i) shown << NameCombo->itemText(i);
    // The drop-down list is rebuilt only when its entries differ, because clear also empties the
    // edit field and addItems may put the first entry there.
    if (shown != history) {
        NameCombo->clear();
        NameCombo->addItems(history);
    }
    // This has to come after the rebuild above, so that the controller's text has the last word.
    if (NameCombo->currentText() != ToQ(ctrl_.NameComboText))
        NameCombo->setEditText(ToQ(ctrl_.NameComboText));

    SyncList(StoffListe, ctrl_.StoffListe, ctrl_.StoffListeIndex);
    SyncList(lstSelected, ctrl_.lstSelected, ctrl_.lstSelectedIndex);
    const int zeile = lstSelected->property("rowHeight").toInt();
    // The heights are set after SyncList, since that may just have added rows without one.
    for (int i = 0; i < lstSelected->count(); ++i) lstSelected->item(i)->setSizeHint(QSize(0, zeile));
    for (size_t k = 0; k < txtIndex.size(); ++k) txtIndex[k]->setVisible(ctrl_.txtIndexVisible[k]);
}

// Changes the rows in place instead of refilling the list, so the scroll position survives. Going
// from 5 rows to 3 deletes rows 4 and 3 from the end, then rewrites only those of the remaining 3
// whose text differs. takeItem hands the item over to the caller, hence the delete. The caller
// must have blocked the list's signals.
void frmStoffwahl::SyncList(QListWidget* list, const std::vector<std::string>& rows, int current) {
    const int n = static_cast<int>(rows.size());
    while (list->count() > n) delete list->takeItem(list->count() - 1);
    for (int i = 0; i < n; ++i) {
        const QString text = ToQ(rows[static_cast<size_t>(i)]);
        if (i >= list->count())
            list->addItem(text);
        else if (list->item(i)->text() != text)
            list->item(i)->setText(text);
    }
    // Compared only now, because removing rows can shift the list's current row. A negative
    // current means no row is selected, and there is nothing to scroll to.
    if (list->currentRow() != current) list->setCurrentRow(current);
    if (current >= 0) list->scrollToItem(list->item(current));
}

// Inside an MDI area the surrounding subwindow carries the position and has to be the one closed;
// standing alone, the window is its own frame.
QWidget* frmStoffwahl::Frame() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : this;
}

void frmStoffwahl::FocusNameCombo() {
    NameCombo->setFocus();
    NameCombo->lineEdit()->selectAll();
}

void frmStoffwahl::CloseWindow() {
    // Set before close, so that the Run still active around the calling handler skips its Sync.
    closing_ = true;
    // The frame deletes itself later (WA_DeleteOnClose): the handler that asked goes on running.
    Frame()->close();
}

void frmStoffwahl::Annehmen() {
    StandAnnehmen(s_, this);
}

void frmStoffwahl::closeEvent(QCloseEvent* event) {
    const QWidget* f = Frame();
    // Reached both from CloseWindow and when the user closes the frame, since a subwindow closes
    // the widget it contains. The frame's position goes to the controller in twips, y before x.
    // The handler is called directly because a closing window needs no Sync, and the event is
    // accepted in every case.
    ctrl_.Form_QueryUnload(PixelsToTwips(f->y()), PixelsToTwips(f->x()));
    closing_ = true;
    event->accept();
}

}  // namespace mixtherm
