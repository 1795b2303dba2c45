// The T-p-x editor: the wiring of its controls to the editor logic, the grid display, keys and printing.
#include "ui/expdata/frmTpxEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "base/Zustandswache.h"
#include "platform/Fensterstapel.h"
#include "platform/GridAnzeige.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// The printer dialog first (one copy, no selection or page range, no printing to a file); a cancelled
// dialog prints nothing. The dialog opens in front of the editor.
class QtTpxDrucker : public XYDrucker {
  public:
    explicit QtTpxDrucker(QWidget* editor) : editor_(editor) {}
    // False after a cancelled dialog, otherwise whatever DruckeZeilen reports for the chosen
    // printer.
    bool Drucke(const std::vector<std::string>& zeilen, const std::string& font, int size) override {
        QPrinter printer;
        printer.setCopyCount(1);
        QPrintDialog dlg(&printer);
        DialogVorDemNutzer(&dlg, editor_);
        dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dlg.exec() != QDialog::Accepted) return false;
        return DruckeZeilen(printer, zeilen, font, size);
    }

  private:
    QWidget* editor_;
};

}  // namespace

// The order matters: the controller takes the raw printer pointer, so the printer comes first;
// BuildPopup and Connect use the buttons Build creates; Form_Load runs last, when the controls it
// may have to show exist.
frmTpxEdit::frmTpxEdit(ProgramState& s, Graph2DTpx* graph, XYDrucker* drucker, QWidget* parent)
    : GridEditorFenster(parent), s_(s) {
    setObjectName(QStringLiteral("frmTpxEdit"));
    if (drucker == nullptr) {
        // Only this fallback is owned here; a printer passed in stays the caller's. It is declared
        // before c_ in the class, so it is destroyed after the controller that points to it.
        eigenerDrucker_ = std::make_unique<QtTpxDrucker>(this);
        drucker = eigenerDrucker_.get();
    }
    c_ = std::make_unique<TpxEditor>(s, graph, drucker);
    Anbinden(*c_);
    Build();
    BuildPopup();
    Connect();
    Run([this] { c_->Form_Load(); });
    // What another window changes is followed once the event that made it is done.
    hoerer_ = s_.wache().Anmelden([this](const std::vector<Zustandsfeld>&) {
        // Only looks at two flags and puts the work off to the event loop. The timer has this
        // window as its context, so a window deleted in the meantime gets no call; Nachfuehren
        // tests the flags again because they may have changed by then.
        if (!c_->FitKnopfVeraltet() && !c_->PunkteAnderswoGeaendert()) return;
        QTimer::singleShot(0, this, [this] { Nachfuehren(); });
    });
}

void frmTpxEdit::Nachfuehren() {
    // A handler of the editor's own still runs (a box it asked): what it changed it shows as it ends.
    if (laufend_ > 0 || anzeigen_) return;
    // The points replaced or dropped: the editor opens anew on them, as the menu opens it; else the fit
    // button names the fit the models in force ask for (the table and the boxes stay).
    if (c_->PunkteAnderswoGeaendert()) {
        c_->Nachfuehren();
        Anzeigen();
    } else if (c_->FitKnopfVeraltet()) {
        c_->Form_Activate();
    }
    ZeigeFitKnopf();
}

// Without this the watch would go on calling a lambda that holds the deleted window.
frmTpxEdit::~frmTpxEdit() {
    s_.wache().Abmelden(hoerer_);
}

// Kept apart from Anzeigen so that the button can be brought up to date without refilling the
// table or the input boxes.
void frmTpxEdit::ZeigeFitKnopf() {
    cmdFit->setText(ToQ(c_->cmdFitCaption));
    cmdFit->setToolTip(ToQ(c_->cmdFitToolTip));
}

void frmTpxEdit::Connect() {
    auto click = [this](QPushButton* b, void (TpxEditor::*h)()) {
        // The handler is a member pointer, and unique_ptr has no ->* operator, hence get().
        connect(b, &QPushButton::clicked, this, [this, h] { Run([this, h] { (c_.get()->*h)(); }); });
    };
    click(OKinput, &TpxEditor::OKinput_Click);
    click(cmdErase, &TpxEditor::cmdErase_Click);
    click(cmdEraseSelected, &TpxEditor::ClearSelectedCells);
    click(cmdTSort, &TpxEditor::cmdTSort_Click);
    click(cmdpSort, &TpxEditor::cmdpSort_Click);
    click(cmdx2Sort, &TpxEditor::cmdx2Sort_Click);
    click(cmdChangeConc12, &TpxEditor::cmdChangeConc12_Click);
    click(cmdChangeComp12, &TpxEditor::cmdChangeComp12_Click);
    click(cmdAus, &TpxEditor::cmdAus_Click);
    click(cmdLoad, &TpxEditor::cmdLoad_Click);
    click(cmdAdd, &TpxEditor::cmdAdd_Click);
    click(cmdSave, &TpxEditor::cmdSave_Click);
    click(cmdPrintTpx, &TpxEditor::cmdPrintTpx_Click);
    click(cmdDrawPoints, &TpxEditor::cmdDrawPoints_Click);
    click(cmdKonsTest, &TpxEditor::cmdKonsTest_Click);
    connect(cmdClipboard, &QPushButton::clicked, this, &frmTpxEdit::CopyToClipboard);
    connect(cmdClipEinfuegen, &QPushButton::clicked, this, &frmTpxEdit::PasteFromClipboard);
    auto fit = [this] {
        bool weg = false;
        // The handler only reports whether the window may go; closing waits until Run has
        // returned, so the window is not closed from inside its own running handler. The flag
        // stays false if the handler does not get to set it.
        Run([this, &weg] { weg = c_->cmdFit_Click(); });
        if (weg) {
            Schliessen();
        }
    };
    connect(cmdFit, &QPushButton::clicked, this, fit);
    connect(Picture1, &QPushButton::clicked, this, [this] {
        // Goes through the click of cmdFit, so the picture and the button share one path,
        // including the closing afterwards.
        if (cmdFit->isEnabled()) cmdFit->click();
    });
    connect(cmdEsc, &QPushButton::clicked, this, [this] {
        bool weg = false;
        Run([this, &weg] { weg = c_->cmdEsc_Click(); });
        if (weg) {
            Schliessen();
        }
    });
    auto opt = [this](QRadioButton* b, void (TpxEditor::*h)(int), int i) {
        // Listens to clicked, which setChecked does not emit: Anzeigen can set the buttons without
        // calling the handlers again. The same holds for chkNoY below.
        connect(b, &QRadioButton::clicked, this, [this, h, i] { Run([this, h, i] { (c_.get()->*h)(i); }); });
    };
    opt(optInputMode_0, &TpxEditor::optInputMode_Click, 0);
    opt(optInputMode_1, &TpxEditor::optInputMode_Click, 1);
    opt(optTEinheit_0, &TpxEditor::optTEinheit_Click, 0);
    opt(optTEinheit_1, &TpxEditor::optTEinheit_Click, 1);
    opt(optPEinheit_0, &TpxEditor::optPEinheit_Click, 0);
    opt(optPEinheit_1, &TpxEditor::optPEinheit_Click, 1);
    opt(optPEinheit_2, &TpxEditor::optPEinheit_Click, 2);
    opt(optXKomp_0, &TpxEditor::optXKomp_Click, 0);
    opt(optXKomp_1, &TpxEditor::optXKomp_Click, 1);
    connect(chkNoY, &QCheckBox::clicked, this,
            [this](bool on) { Run([this, on] { c_->chkNoY_Click(on); }); });
    // Unlike clicked, textChanged also fires on setText, so anzeigen_ keeps the display from
    // reporting its own texts as typed. These calls go straight to the controller, not through
    // Run.
    for (int i = 0; i < 4; ++i)
        connect(y[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!anzeigen_) c_->y_Change(i, FromQ(t));
        });
    for (int i = 0; i < 2; ++i)
        connect(txtKommentar[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (!anzeigen_) c_->txtKommentar_Change(i, FromQ(t));
        });
    ConnectGrid();
    connect(Grid, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { mnuEdit1->popup(Grid->viewport()->mapToGlobal(pos)); });
}

// Rebuilds the table from the controller's rows; the table owns the new items. The row count comes
// from the rows, while n() decides whether there are points at all, which the "off" cells need to
// know.
void frmTpxEdit::FillGrid() {
    const auto& rows = c_->grid;
    Grid->clearContents();
    Grid->setRowCount(static_cast<int>(rows.size()));
    const bool leer = c_->n() == 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TpxGridZeile& z = rows[static_cast<size_t>(r)];
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(ToQ(z.zelle[static_cast<size_t>(c)]));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Leaving out the editable flag keeps the first column from being typed into.
            if (c == 0) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Grid->setItem(r, c, item);
        }
        QTableWidgetItem* aus = AusZelle(leer, z.aus);
        aus->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Replaces the plain item the loop has just put into column 1; setItem deletes the one it
        // replaces.
        Grid->setItem(r, 1, aus);
    }
}

// The points are stored from index 1, the rows count from 0. With three points, row 2 reads
// aExpPunkte[3], which needs an array of at least four entries; row 3 gives nothing. Columns 0 and
// 1 have no stored number either.
std::optional<double> frmTpxEdit::GespeicherterWert(int row, int col) const {
    const auto k = static_cast<size_t>(row + 1);
    if (row < 0 || row >= c_->n() || k >= s_.exp.aExpPunkte.size()) return std::nullopt;
    const ExpPunktRec& p = s_.exp.aExpPunkte[k];
    switch (col) {
        case 2:
            return p.T;
        case 3:
            return p.p;
        case 4:
            return p.xL2;
        case 5:
            return p.xV2;
        default:
            return std::nullopt;
    }
}

// Copies the controller's state into the controls. While anzeigen_ is set, the text handlers,
// changeEvent and Nachfuehren hold still, so it must stay set until the last control is written.
void frmTpxEdit::Anzeigen() {
    anzeigen_ = true;
    c_->MerkeGezeigt();
    const TpxEditor& c = *c_;
    // The title is written only when the controller's version number has moved on, so a title set
    // from outside survives ordinary refreshes. The start value -1 differs from any version
    // counted from zero.
    if (gezeigteCaption_ != c.captionVersion) {
        setWindowTitle(ToQ(c.caption));
        gezeigteCaption_ = c.captionVersion;
    }
    R1->setTitle(ToQ(c.R1));
    lblZeile->setText(ToQ(c.lblZeile));
    // Only a differing text is written: setText would move the cursor to the end and drop the
    // selection and the undo history.
    for (int i = 0; i < 4; ++i)
        if (y[i]->text() != ToQ(c.yText[i])) y[i]->setText(ToQ(c.yText[i]));
    for (int i = 0; i < 2; ++i)
        if (txtKommentar[i]->text() != ToQ(c.txtKommentar[i]))
            txtKommentar[i]->setText(ToQ(c.txtKommentar[i]));
    U_T->setText(ToQ(c.U_T));
    U_p->setText(ToQ(c.U_p));
    U_xL->setText(ToQ(c.U_xL));
    U_xV->setText(ToQ(c.U_xV));
    U_xV->setVisible(c.U_xVVisible);
    EingabeErklaeren();
    y[3]->setEnabled(c.yXVEnabled);
    chkNoY->setChecked(c.chkNoY);
    chkNoY->setStyleSheet(c.chkNoY ? QStringLiteral("color: white; background-color: red;") : QString());
    ZeigeModus(optInputMode_0, optInputMode_1, c.optInputMode);
    (c.optTEinheit == 1 ? optTEinheit_1 : optTEinheit_0)->setChecked(true);
    (c.optPEinheit == 2   ? optPEinheit_2
     : c.optPEinheit == 1 ? optPEinheit_1
                          : optPEinheit_0)
        ->setChecked(true);
    (c.optXKomp == 1 ? optXKomp_1 : optXKomp_0)->setChecked(true);
    cmdChangeComp12->setStyleSheet(HintergrundStil(c.cmdChangeComp12Farbe));
    ZeigeFitKnopf();
    lblCompName1->setText(ToQ(c.lblCompName1));
    lblCompName2->setText(ToQ(c.lblCompName2));
    ZeigeTabelle(5);
    anzeigen_ = false;
}

// Serves the input boxes, the comment boxes, the grid and the help label, on which Build installs
// it. For the grid and the label `box` is null and matches no entry, since both arrays are filled
// before the filter is installed.
bool frmTpxEdit::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    const auto yIt = std::find(y.begin(), y.end(), box);
    if (e->type() == QEvent::FocusIn && yIt != y.end()) {
        // Queued, because the mouse press that brings the focus is handled after this event and
        // would undo a selection made now.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    // A label has no clicked signal, so the release of the mouse button stands in for it.
    if (o == LblHelp && e->type() == QEvent::MouseButtonRelease) {
        c_->cmdHelp_Click();
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int code = EditorTastenCode(k);
    // The filter's result is the reverse of the handler's: true here swallows the key, so a key
    // the handler accepts must give false.
    if (std::find(txtKommentar.begin(), txtKommentar.end(), box) != txtKommentar.end())
        return !TpxEditor::txtKommentar_KeyPress(code);
    if (o == Grid) return GridTaste(k);
    // A negative code is left to the box itself.
    if (yIt == y.end() || code < 0) return false;
    const int index = static_cast<int>(yIt - y.begin());
    int key = code;
    bool durch = false;
    // Three outcomes: a refused key is swallowed; an unchanged one goes on to the box; a changed
    // one is swallowed and its replacement inserted. If code 44 came back as 46, the box would get
    // a point instead of the comma.
    Run([&] { durch = c_->y_KeyPress(index, key); });
    if (!durch) return true;
    if (key == code) return false;
    // insert replaces the selected text as typing does and emits textChanged, so y_Change still
    // hears of it.
    box->insert(QString(QChar(key)));
    return true;
}

void frmTpxEdit::changeEvent(QEvent* e) {
    // The main window names the set in the caption; the count in it then follows the points.
    if (e->type() == QEvent::WindowTitleChange && !anzeigen_ && c_) c_->CaptionGesetzt(FromQ(windowTitle()));
    GridEditorFenster::changeEvent(e);
}

// Runs on each show event, not just the first, so a window shown again is activated anew.
void frmTpxEdit::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Run([this] { c_->Form_Activate(); });
}

void frmTpxEdit::GridEinfuegen() {
    // The text is fetched before the handler starts, so a later change of the clipboard does not
    // affect this paste.
    const std::string text = FromQ(QApplication::clipboard()->text());
    Run([this, &text] { c_->Grid_Paste(text); });
}

bool frmTpxEdit::ConfirmExit() {
    bool weiter = true;
    // Run must stand on the left: it sets `weiter`, which is read only afterwards. A handler that
    // did not run through counts as a refusal.
    return Run([this, &weiter] { weiter = c_->ConfirmExit(); }) && weiter;
}

void frmTpxEdit::Schliessen() {
    // Closes the frame around the editor; the subwindow asks the editor's closeEvent in turn, so a
    // refusal there keeps both open.
    Rahmen()->close();
}

void frmTpxEdit::closeEvent(QCloseEvent* e) {
    // The points stay in memory, and ending the program still asks about them; a line typed into the
    // input boxes would be lost with the window and is asked about first.
    bool weiter = true;
    if (!Run([this, &weiter] { weiter = c_->EingabeZeileFragen(); }) || !weiter) {
        e->ignore();
        return;
    }
    // Only after the consent, so a refused close leaves the controller working as before. The
    // position goes into the fields from which Erzeuge places the next editor.
    c_->Form_Unload();
    MerkePosition(s_.win.iTpxEditLeft, s_.win.iTpxEditTop);
    e->accept();
}

// The subwindow takes over the editor and deletes itself on closing, and the editor with it; the
// returned pointer is not the caller's to delete and is invalid after that.
QWidget* frmTpxEdit::Erzeuge(mdiNUV& main, ProgramState& s) {
    auto* w = new frmTpxEdit(s, &Graph2DAnschlussVon(main, s));
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(TwipsToPixels(s.win.iTpxEditLeft), TwipsToPixels(s.win.iTpxEditTop));
    sub->adjustSize();
    return w;
}

}  // namespace mixtherm
