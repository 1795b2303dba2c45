/*
 * Builds the window for a list of x-y points and ties its controls to an XYEditor, which holds the
 * list and makes the decisions. Apart from copy and paste, clicks reach that controller inside
 * Run, while text typed into the boxes is handed to it directly. Anzeigen carries the controller's
 * state back into the controls; anzeigen_ is set meanwhile, so that this writing is not taken for
 * typing. Closing the window first passes ConfirmExit, which can keep it open, whereas the Close
 * button may only hide it.
 */
#include "ui/expdata/frmXYEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/FensterImBild.h"
#include "platform/GridAnzeige.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// Prints on the system's default printer; false when there is none.
class QtXYDrucker : public XYDrucker {
  public:
    // The check comes before a QPrinter is built, so without a printer no line is handed on; with
    // one, DruckeZeilen decides the result.
    bool Drucke(const std::vector<std::string>& zeilen, const std::string& font, int size) override {
        if (QPrinterInfo::availablePrinters().isEmpty()) return false;
        QPrinter printer;
        return DruckeZeilen(printer, zeilen, font, size);
    }
};

}  // namespace

// The window owns only the printer it makes itself; a drucker handed in is passed on as a bare
// pointer and stays the caller's to delete.
frmXYEdit::frmXYEdit(ProgramState& s, Graph2DExtern* graph, XYDrucker* drucker, QWidget* parent)
    : GridEditorFenster(parent), s_(s) {
    setObjectName(QStringLiteral("frmXYEdit"));
    // eigenerDrucker_ is declared before c_ and so is destroyed after it: the editor is gone
    // before the printer it was given.
    if (drucker == nullptr) {
        eigenerDrucker_ = std::make_unique<QtXYDrucker>();
        drucker = eigenerDrucker_.get();
    }
    // The order of these steps matters: Anbinden needs the controller to exist, Connect needs the
    // controls from Build, and Form_Load runs last, when there are controls to show its result and
    // their signals are connected.
    c_ = std::make_unique<XYEditor>(s, graph, drucker);
    Anbinden(*c_);
    Build();
    Connect();
    Run([this] { c_->Form_Load(); });
}

frmXYEdit::~frmXYEdit() = default;

// Makes the controls and stacks them: input line on top, table and commands in the middle, comment
// and closing buttons at the bottom. The signals are joined to the controller only later, in
// Connect, so a text set here does not reach it.
void frmXYEdit::Build() {
    auto button = [this](const char* name, const char* caption, const char* tip = nullptr) {
        auto* b = Named(new QPushButton(QString::fromUtf8(caption), this), QString::fromLatin1(name));
        if (tip) b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    const char* const kAusTip = " excluding points from drawing, modifying values, saving and printing  ";

    // The input line.
    R1 = Named(new QGroupBox(this), QStringLiteral("R1"));
    optInputMode_0 =
        Named(new QRadioButton(QStringLiteral("Add line "), R1), QStringLiteral("optInputMode_0"));
    optInputMode_1 =
        Named(new QRadioButton(QStringLiteral("Edit line"), R1), QStringLiteral("optInputMode_1"));
    lblT1_2 = Named(new QLabel(QStringLiteral("x"), R1), QStringLiteral("lblT1_2"));
    lblT1_1 = Named(new QLabel(QStringLiteral("y"), R1), QStringLiteral("lblT1_1"));
    y_0 = Named(new QLineEdit(R1), QStringLiteral("y_0"));
    y_1 = Named(new QLineEdit(R1), QStringLiteral("y_1"));
    EingabeBoxen({y_0, y_1}, *s_.ui.msg);
    lblZeile = Named(new QLabel(R1), QStringLiteral("lblZeile"));
    OKinput = Named(new QPushButton(QStringLiteral("Transfer input data to the list <+>"), R1),
                    QStringLiteral("OKinput"));
    OKinput->setToolTip(QStringLiteral(" Tip: Faster by pressing <Enter> after each complete input "));
    for (QLabel* l : {lblT1_2, lblT1_1}) l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* r1 = new QGridLayout(R1);
    r1->addWidget(optInputMode_0, 0, 0);
    r1->addWidget(optInputMode_1, 1, 0);
    r1->addWidget(lblT1_2, 0, 1);
    r1->addWidget(lblT1_1, 0, 2);
    r1->addWidget(y_0, 1, 1);
    r1->addWidget(y_1, 1, 2);
    r1->addWidget(lblZeile, 2, 0);
    r1->addWidget(OKinput, 2, 1, 1, 2);

    // The table with its heading.
    QFont courier(QStringLiteral("COURIER NEW"), 9);
    // Where Courier New is not installed, the hint steers Qt to another typewriter font.
    courier.setStyleHint(QFont::TypeWriter);
    B7_0 = Named(new QLabel(QStringLiteral(" #                x                         y"), this),
                 QStringLiteral("B7_0"));
    Label1 = Named(new QLabel(QStringLiteral("off"), this), QStringLiteral("Label1"));
    Label1->setToolTip(QString::fromUtf8(kAusTip));
    // The widths are those of the columns number, off, x and y, the order FillGrid and
    // GespeicherterWert count on. They add up to the last argument: 500 + 400 + 1565 + 1565 =
    // 4030.
    BaueGrid(courier, {500, 400, 1565, 1565}, 4030);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(0);
    kopf->addWidget(B7_0);
    kopf->addStretch();
    auto* links = new QVBoxLayout;
    links->setSpacing(2);
    auto* offZeile = new QHBoxLayout;
    // Moves the heading "off" past the number column, so the 500 has to follow the first width
    // given to BaueGrid.
    offZeile->addSpacing(TwipsToPixels(500) + 2);
    offZeile->addWidget(Label1);
    offZeile->addStretch();
    links->addLayout(offZeile);
    links->addLayout(kopf);
    links->addWidget(Grid, 1);

    // The commands beside the table.
    cmdLoad = button("cmdLoad", "Load file *.XY | .LRG");
    cmdClipEinfuegen = button("cmdClipEinfuegen", "Paste clipboard content");
    cmdSave = button("cmdSave", "Save as *.XY");
    XSort = button("XSort", "&x-Sort", "X Sorting, ascending");
    YSort = button("YSort", "Y-Sort", "Y Sorting, ascending");
    cmdAus = button("cmdAus", "Line active | inactive", kAusTip);
    cmdErase = button("cmdErase", "remove the marked line(s)",
                      " \"marked\" means: line(s) marked with the  mouse, not checkbox \"off\" ");
    cmdManip = button("cmdManip", "Convert table values", " ...by multplication, addition, ln(y), 1/y ");
    cmdPrint = button("cmdPrint", "Print list");
    cmdHelp = button("cmdHelp", "Hilfe");
    cmdEsc = button("cmdEsc", "Close <Esc>");
    cmdClipboard = button("cmdClipboard", "Copy");
    cmdEraseSelected = button("cmdEraseSelected", "marked cell(s) => 0");
    // Hidden explicitly, so both stay hidden when the window is shown. They are connected all the
    // same, and a click() from code still runs their handlers.
    cmdClipboard->hide();
    cmdEraseSelected->hide();

    fraManipulation = Named(new QGroupBox(this), QStringLiteral("fraManipulation"));
    fraManipulation->setAutoFillBackground(true);
    // The selector names this one frame, so the gray is not handed down to the buttons and the box
    // inside it. It matches by object name and fails silently if the name changes.
    fraManipulation->setStyleSheet(
        QStringLiteral("QGroupBox#fraManipulation { background-color: #e0e0e0; }"));
    cmdChangeXY =
        Named(new QPushButton(QStringLiteral("x <==> y"), fraManipulation), QStringLiteral("cmdChangeXY"));
    cmdChangeXY->setToolTip(QStringLiteral(" interchanging X- and Y-column "));
    // The place in this list is the number given to optManip_Click and compared with iManipArt: 2
    // is y = y * W, 5 is x = 1 - x. Reordering the captions alone would put them on other
    // formulas.
    const char* const kFormeln[6] = {"y = exp(y)", "y = ln(y)", "y = y * W",
                                     "y = y + W",  "y = 1 / y", "x = 1 - x"};
    auto* manip = new QGridLayout(fraManipulation);
    manip->addWidget(cmdChangeXY, 0, 0, 1, 2);
    for (int i = 0; i < 6; ++i) {
        optManip[i] = Named(new QRadioButton(QString::fromLatin1(kFormeln[i]), fraManipulation),
                            QStringLiteral("optManip_%1").arg(i));
        // Row 0 holds the swap button, so the six formulas take rows 1 to 6 and the line for W
        // follows in row 7. Another formula would have to move the rows below it.
        manip->addWidget(optManip[i], 1 + i, 0, 1, 2);
    }
    lblW = Named(new QLabel(QStringLiteral("W = "), fraManipulation), QStringLiteral("lblW"));
    txtW = Named(new QLineEdit(fraManipulation), QStringLiteral("txtW"));
    // The box starts as " 1"; an empty box is no factor and no summand: refused, the list untouched.
    ZahlBoxErklaeren(txtW, ZahlBox::Double("W"));
    manip->addWidget(lblW, 7, 0);
    manip->addWidget(txtW, 7, 1);
    cmdExecManip = Named(new QPushButton(QStringLiteral("Execute recalculation"), fraManipulation),
                         QStringLiteral("cmdExecManip"));
    cmdCloseManip = Named(new QPushButton(QStringLiteral("Close recalculation"), fraManipulation),
                          QStringLiteral("cmdCloseManip"));
    manip->addWidget(cmdExecManip, 8, 0, 1, 2);
    manip->addWidget(cmdCloseManip, 9, 0, 1, 2);

    fraDrawXY = Named(new QGroupBox(this), QStringLiteral("fraDrawXY"));
    cmdDrawXY = Named(new QPushButton(QStringLiteral("Draw"), fraDrawXY), QStringLiteral("cmdDrawXY"));
    cmdDrawXY->setToolTip(QStringLiteral(
        " ... to insert the points into an existing diagram or to test the points in a new diagram "));
    optIsPoints_0 =
        Named(new QRadioButton(QStringLiteral("as curve"), fraDrawXY), QStringLiteral("optIsPoints_0"));
    optIsPoints_1 =
        Named(new QRadioButton(QStringLiteral("as points"), fraDrawXY), QStringLiteral("optIsPoints_1"));
    auto* draw = new QVBoxLayout(fraDrawXY);
    draw->addWidget(cmdDrawXY);
    draw->addWidget(optIsPoints_0);
    draw->addWidget(optIsPoints_1);

    auto* rechts = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(cmdLoad), static_cast<QWidget*>(cmdClipEinfuegen),
                       static_cast<QWidget*>(cmdSave)})
        rechts->addWidget(w);
    rechts->addSpacing(8);
    for (QWidget* w :
         {static_cast<QWidget*>(XSort), static_cast<QWidget*>(YSort), static_cast<QWidget*>(cmdAus),
          static_cast<QWidget*>(cmdErase), static_cast<QWidget*>(cmdManip), static_cast<QWidget*>(cmdPrint)})
        rechts->addWidget(w);
    rechts->addWidget(fraManipulation);
    rechts->addStretch(1);
    rechts->addWidget(fraDrawXY);
    rechts->addWidget(cmdClipboard);
    rechts->addWidget(cmdEraseSelected);

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts, 1);

    fraXYComment =
        Named(new QGroupBox(QStringLiteral("Comment (optional)"), this), QStringLiteral("fraXYComment"));
    txtComment = Named(new QPlainTextEdit(fraXYComment), QStringLiteral("txtComment"));
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for three lines and 12 pixels more: a font height of 16 gives 16 * 3 + 12 = 60. The
    // fixed vertical policy of the group box then leaves the remaining height to the table.
    txtComment->setFixedHeight(QFontMetrics(txtComment->font()).height() * 3 + 12);
    (new QVBoxLayout(fraXYComment))->addWidget(txtComment);
    fraXYComment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* schluss = new QVBoxLayout;
    schluss->addStretch();
    schluss->addWidget(cmdHelp);
    schluss->addWidget(cmdEsc);
    auto* unten = new QHBoxLayout;
    unten->addWidget(fraXYComment, 1);
    unten->addLayout(schluss);

    auto* form = new QVBoxLayout(this);
    form->addWidget(R1);
    form->addLayout(mitte, 1);
    form->addLayout(unten);
    // The recalculation frame adds its height to the column of commands: the window grows to it where
    // the screen or the work area has room and scrolls its content where it has not, the comment and
    // the closing buttons staying in view below.
    InhaltRollbar(this, unten);
    // Height to spare goes to the table, not above the comment.
    if (auto* ganz = qobject_cast<QBoxLayout*>(layout())) ganz->setStretch(0, 1);

    // The casts give the braced list one element type, which the loop needs for pointers of
    // different classes. eventFilter tells these four apart by their address.
    for (QObject* o : {static_cast<QObject*>(y_0), static_cast<QObject*>(y_1), static_cast<QObject*>(Grid),
                       static_cast<QObject*>(txtComment)})
        o->installEventFilter(this);
    // The context limits Escape to the time when the focus is in this window or its children, so
    // other windows keep the key for themselves. It clicks the button, so key and mouse take the
    // same path.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdEsc, &QPushButton::click);
    // Wide enough that a scrolling content keeps its controls beside its scroll bar whole.
    setFixedWidth(std::max(TwipsToPixels(7380), BreiteMitRollbalken(this)));
    // Only the height takes effect here, since the width has just been fixed and may be more than
    // 7380 twips.
    resize(TwipsToPixels(7380), TwipsToPixels(8790));
}

// isVisibleTo asks whether the frame would show together with the window. The answer is therefore
// right before the window is first shown, when isVisible would still be false.
QSize frmXYEdit::sizeHint() const {
    QSize s = GridEditorFenster::sizeHint();
    // The table asks for more rows than the design shows; the window opens at its designed height and
    // grows only for the recalculation frame.
    if (!fraManipulation->isVisibleTo(this)) s.setHeight(std::min(s.height(), TwipsToPixels(8790)));
    return s;
}

void frmXYEdit::Connect() {
    // Ties a button to an XYEditor method without parameters. Handlers that need an argument or
    // use a result are written out below. With this window as the context object, each connection
    // ends when the window is destroyed.
    auto click = [this](QPushButton* b, void (XYEditor::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Run([this, h] { (c_.get()->*h)(); }); });
    };
    click(OKinput, &XYEditor::OKinput_Click);
    click(cmdErase, &XYEditor::cmdErase_Click);
    click(cmdEraseSelected, &XYEditor::ClearSelectedXYCells);
    click(XSort, &XYEditor::XSort_Click);
    click(YSort, &XYEditor::YSort_Click);
    click(cmdChangeXY, &XYEditor::cmdChangeXY_Click);
    click(cmdAus, &XYEditor::cmdAus_Click);
    click(cmdLoad, &XYEditor::cmdLoad_Click);
    click(cmdSave, &XYEditor::cmdSave_Click);
    click(cmdHelp, &XYEditor::cmdHelp_Click);
    HilfeTaste(this, cmdHelp);
    click(cmdManip, &XYEditor::cmdManip_Click);
    click(cmdCloseManip, &XYEditor::cmdCloseManip_Click);
    // w starts from dManipW, so a formula without W is called with the value held there. When
    // ZahlNehmen returns false, the recalculation is not run.
    connect(cmdExecManip, &QPushButton::clicked, this, [this] {
        Run([this] {
            // W is read only for the formulas that use it; the others leave the box alone.
            double w = c_->dManipW;
            if (c_->txtWEnabled && !ZahlNehmen(txtW, *s_.ui.msg, w)) return;
            c_->cmdExecManip_Click(w);
        });
    });
    click(cmdPrint, &XYEditor::cmdPrint_Click);
    click(cmdDrawXY, &XYEditor::cmdDrawXY_Click);
    connect(cmdClipboard, &QPushButton::clicked, this, &frmXYEdit::CopyToClipboard);
    connect(cmdClipEinfuegen, &QPushButton::clicked, this, &frmXYEdit::PasteFromClipboard);
    // The controller only answers whether the window should go; the hiding waits until Run has
    // returned. verbergen starts as false, so the window stays if no answer was given. The frame
    // is hidden and not closed: closeEvent does not run, and window and editor live on.
    connect(cmdEsc, &QPushButton::clicked, this, [this] {
        bool verbergen = false;
        Run([this, &verbergen] { verbergen = c_->cmdEsc_Click(); });
        if (verbergen) Rahmen()->hide();
    });
    // The radio buttons use clicked, which setChecked does not emit. Anzeigen can therefore set
    // them without setting off these handlers.
    connect(optInputMode_0, &QRadioButton::clicked, this,
            [this] { Run([this] { c_->optInputMode_Click(0); }); });
    connect(optInputMode_1, &QRadioButton::clicked, this,
            [this] { Run([this] { c_->optInputMode_Click(1); }); });
    connect(optIsPoints_0, &QRadioButton::clicked, this, [this] { Run([this] { c_->optIsPoints = 0; }); });
    connect(optIsPoints_1, &QRadioButton::clicked, this, [this] { Run([this] { c_->optIsPoints = 1; }); });
    for (int i = 0; i < 6; ++i)
        connect(optManip[i], &QRadioButton::clicked, this,
                [this, i] { Run([this, i] { c_->optManip_Click(i); }); });
    // Unlike clicked, textChanged is also emitted when the program sets the text. Without the test
    // of anzeigen_, Anzeigen would feed its own text back to the controller as input.
    connect(y_0, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!anzeigen_) c_->y_Change(0, FromQ(t));
    });
    connect(y_1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!anzeigen_) c_->y_Change(1, FromQ(t));
    });
    connect(txtW, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!anzeigen_) c_->txtW = FromQ(t);
    });
    connect(txtComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!anzeigen_) c_->txtComment = FromQ(txtComment->toPlainText());
    });
    ConnectGrid();
    // For a scroll area such as the table, pos counts from the viewport, so the viewport has to
    // map it to the screen. Until SetPopupMenu has supplied a menu, nothing opens.
    connect(Grid, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (popup_) popup_->exec(Grid->viewport()->mapToGlobal(pos));
    });
}

// Rebuilds every row from the controller's grid. clearContents deletes the old items, and setItem
// gives each new one to the table, which then owns it.
void frmXYEdit::FillGrid() {
    const auto& rows = c_->grid;
    Grid->clearContents();
    Grid->setRowCount(static_cast<int>(rows.size()));
    // Goes by the number of points and not by the number of rows, which is taken from the grid
    // separately.
    const bool leer = c_->n() == 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const XYGridZeile& z = rows[static_cast<size_t>(r)];
        auto* nr = new QTableWidgetItem(ToQ(z.nr));
        // Leaving out ItemIsEditable keeps the row number from being edited; x and y keep the
        // default flags, which allow it.
        nr->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        nr->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(r, 0, nr);
        Grid->setItem(r, 1, AusZelle(leer, z.aus));
        Grid->setItem(r, 2, new QTableWidgetItem(ToQ(z.x)));
        Grid->setItem(r, 3, new QTableWidgetItem(ToQ(z.y)));
    }
}

// Table rows count from 0, the points from 1: row 0, column 3 gives aXYPunkte[1].Y. A row outside
// the list or a column other than 2 and 3 gives no value. For a negative row k is meaningless, but
// the test returns before it is used as an index.
std::optional<double> frmXYEdit::GespeicherterWert(int row, int col) const {
    const auto k = static_cast<size_t>(row + 1);
    if (row < 0 || row >= c_->n() || k >= c_->aXYPunkte.size() || col < 2 || col > 3) return std::nullopt;
    const KurvenPunktRec& p = c_->aXYPunkte[k];
    return col == 2 ? p.X : p.Y;
}

// Shows the controller's state. anzeigen_ has to stay set from the first write to the last and be
// cleared at the end; an early return in between would leave the boxes deaf to typing.
void frmXYEdit::Anzeigen() {
    anzeigen_ = true;
    const XYEditor& c = *c_;
    setWindowTitle(ToQ(c.caption));
    R1->setTitle(ToQ(c.R1));
    lblZeile->setText(ToQ(c.lblZeile));
    // A text is written only where it differs, because setText moves the cursor to the end and
    // would disturb someone typing in the middle of a number. The comment is compared for the same
    // reason.
    QLineEdit* boxen[2] = {y_0, y_1};
    for (int i = 0; i < 2; ++i)
        if (boxen[i]->text() != ToQ(c.yText[i])) boxen[i]->setText(ToQ(c.yText[i]));
    if (txtW->text() != ToQ(c.txtW)) txtW->setText(ToQ(c.txtW));
    if (FromQ(txtComment->toPlainText()) != c.txtComment) txtComment->setPlainText(ToQ(c.txtComment));
    ZeigeModus(optInputMode_0, optInputMode_1, c.optInputMode);
    (c.optIsPoints == 0 ? optIsPoints_0 : optIsPoints_1)->setChecked(true);
    // A number outside 0 to 5 would reach past optManip. Clamping shows -1 as 0 and 7 as 5; the
    // controller's own value stays as it is.
    optManip[std::clamp(c.iManipArt, 0, 5)]->setChecked(true);
    // Only a change of visibility gets in here, so the frame is fitted when the recalculation part
    // appears and not at each showing.
    if (fraManipulation->isVisibleTo(this) != c.fraManipulationVisible) {
        fraManipulation->setVisible(c.fraManipulationVisible);
        // At once, so that the frame never shows crushed: as large as the content asks for, as far as
        // there is room.
        if (c.fraManipulationVisible && isVisible()) InhaltAnpassen(Rahmen());
    }
    txtW->setEnabled(c.txtWEnabled);
    lblW->setEnabled(c.txtWEnabled);
    ZeigeTabelle(3);
    anzeigen_ = false;
}

// Returning true stops an event, false lets the control have it. The table's keys go to GridTaste,
// those of the two input boxes through y_KeyPress.
bool frmXYEdit::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (o == y_0 || o == y_1)) {
        // Queued, so that it runs after the current event: the mouse press that brought the focus
        // would otherwise place the cursor and undo the selection.
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(o), &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int code = EditorTastenCode(k);
    // txtComment_KeyPress answers true for a key that may pass, while a filter returns true to
    // stop it, hence the negation.
    if (o == txtComment) return !XYEditor::txtComment_KeyPress(code);
    if (o == Grid) return GridTaste(k);
    if (code < 0) return false;
    const int index = o == y_0 ? 0 : 1;
    // y_KeyPress may refuse the key or exchange it. A refused key is swallowed, an unchanged one
    // is left to the box. If 44, a comma, came back as 46, a point would be inserted here and the
    // comma swallowed. insert also replaces selected text and emits textChanged, so the controller
    // learns of it as of typing.
    int key = code;
    bool durch = false;
    Run([&] { durch = c_->y_KeyPress(index, key); });
    if (!durch) return true;
    if (key == code) return false;
    static_cast<QLineEdit*>(o)->insert(QString(QChar(key)));
    return true;
}

void frmXYEdit::XYSaveFrage(Flag& cancel) {
    Run([this, &cancel] { c_->XYSaveFrage(cancel); });
}

// Run is evaluated first, so weiter already holds the answer when it is read. If Run reports
// false, the result is false too, and the list is kept.
bool frmXYEdit::ConfirmExit() {
    bool weiter = true;
    return Run([this, &weiter] { weiter = c_->ListeVerwerfen(); }) && weiter;
}

void frmXYEdit::closeEvent(QCloseEvent* e) {
    // Unloading discards the list: unsaved changes are asked about first, and Cancel keeps the window.
    if (!ConfirmExit()) {
        e->ignore();
        return;
    }
    // Stored only once the closing is certain. Erzeuge places the next window by these two values,
    // which it reads as twips.
    MerkePosition(s_.win.iXYEditLeft, s_.win.iXYEditTop);
    e->accept();
}

// The sub-window becomes the parent and owner of the editor and deletes itself on closing, so the
// returned pointer is good only until then. Hiding through the Close button leaves both in
// existence.
QWidget* frmXYEdit::Erzeuge(mdiNUV& main, ProgramState& s) {
    auto* w = new frmXYEdit(s, &Graph2DAnschlussVon(main, s));
    // If the control is not a QMenu, the cast gives null and the table's right button opens
    // nothing.
    w->SetPopupMenu(qobject_cast<QMenu*>(main.Control(QStringLiteral("mnuEdit2"))));
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(TwipsToPixels(s.win.iXYEditLeft), TwipsToPixels(s.win.iXYEditTop));
    sub->adjustSize();
    return w;
}

}  // namespace mixtherm
