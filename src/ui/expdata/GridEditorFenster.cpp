/*
 * Connects a table and its input line to a controller in both directions. Signals from the table
 * pass through Run, which first takes a cell just left, then runs the handler and shows the
 * resulting state; a changed selection goes to the controller directly. Cell texts arrive from the
 * delegate, wait in verlassen_ and are handed over by ZelleNehmen; a refused one opens its editor
 * again. While anzeigen_ is set, the table's signals are ignored, since the window itself is
 * changing the table. BaueGrid must run before ConnectGrid, and the controller must be bound
 * before the input boxes are declared.
 */
#include "ui/expdata/GridEditorFenster.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "platform/BoxAblehnung.h"
#include "platform/GridAnzeige.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"

namespace mixtherm {

// The pixel overload fixes the width to the sum of the columns; this one then only widens it, to
// room for `breiteTwips` plus the frame and 18 pixels. A `breiteTwips` smaller than the columns
// therefore cuts nothing off.
void GridEditorFenster::BaueGrid(const QFont& font, std::initializer_list<int> spaltenTwips,
                                 int breiteTwips) {
    std::vector<int> pixel;
    for (int w : spaltenTwips) pixel.push_back(TwipsToPixels(w));
    BaueGrid(font, pixel);
    Grid->setFixedWidth(std::max(Grid->width(), TwipsToPixels(breiteTwips) + Grid->frameWidth() * 2 + 18));
}

void GridEditorFenster::BaueGrid(const QFont& font, const std::vector<int>& spaltenPixel) {
    Grid = Named(new QTableWidget(0, static_cast<int>(spaltenPixel.size()), this), QStringLiteral("Grid"));
    Grid->setFont(font);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    int c = 0, spalten = 0;
    for (int w : spaltenPixel) {
        Grid->setColumnWidth(c++, w);
        spalten += w;
    }
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both callbacks capture this window, so they must not be called once it is being destroyed;
    // the destructor detaches them.
    Grid->setItemDelegate(new ZellenDelegate(
        Grid, [this](QObject* ed, int key) { return CellEditorKey(ed, key); },
        [this](int row, int col, const QString& text) { ZelleVerlassen(row, col, text); }));
    Grid->setMinimumHeight(TwipsToPixels(2000));
    Grid->setFixedWidth(spalten + Grid->frameWidth() * 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Column index `c` runs on from one heading to the next. Example: two columns of 40 pixels and a
// heading whose text measures 60 after its first part and 90 after its second. The first column
// becomes 60, the second needs only 90 - 60 = 30 and stays at 40.
std::vector<int> GridEditorFenster::SpaltenUnterKoepfen(const QFont& font,
                                                        std::initializer_list<int> spaltenTwips,
                                                        const std::vector<std::vector<QString>>& koepfe) {
    std::vector<int> breiten;
    for (int w : spaltenTwips) breiten.push_back(TwipsToPixels(w));
    const QFontMetrics fm(font);
    size_t c = 0;
    for (const std::vector<QString>& kopf : koepfe) {
        // A part ends where the text up to it ends; the column under it reaches at least that far.
        QString bisher;
        int davor = 0;
        for (const QString& teil : kopf) {
            // More heading parts than columns: the surplus parts are ignored.
            if (c >= breiten.size()) return breiten;
            bisher += teil;
            breiten[c] = std::max(breiten[c], fm.horizontalAdvance(bisher) - davor);
            // Adds the final column width, not the text's, so room gained in a wide column counts
            // for the parts that follow.
            davor += breiten[c++];
        }
    }
    return breiten;
}

// Grid is null when BaueGrid never ran. Otherwise both ways back into this object are cut, the
// table's signals and the delegate's callbacks, because the derived part with its Anzeigen and
// FillGrid is already gone here.
GridEditorFenster::~GridEditorFenster() {
    if (!Grid) return;
    Grid->disconnect(this);
    if (auto* d = dynamic_cast<ZellenDelegate*>(Grid->itemDelegate())) d->Abhaengen();
}

// Needs Anbinden first, as g_ is used unchecked. The boxes are stored before they are declared,
// because EingabeErklaeren walks eingabe_. `msg` is kept by address and must outlive its use in
// BoxenNehmen.
void GridEditorFenster::EingabeBoxen(std::vector<QLineEdit*> boxen, Messages& msg) {
    eingabe_ = std::move(boxen);
    eingabeMsg_ = &msg;
    EingabeErklaeren();
    g_->EingabeAnbinden(this);
}

// False when no input line was set up or a box number is out of range; nothing has been read from
// the boxes by then. The targets point into `boxen`, which must not be resized before ZahlenNehmen
// is done.
bool GridEditorFenster::BoxenNehmen(std::vector<GetippteBox>& boxen) {
    if (!eingabeMsg_) return false;
    std::vector<ZahlZiel> ziele;
    for (GetippteBox& b : boxen) {
        if (b.nr < 0 || b.nr >= static_cast<int>(eingabe_.size())) return false;
        // The box is read as the controller reads it now (a unit chosen since names it anew).
        ZahlBoxErklaeren(eingabe_[static_cast<size_t>(b.nr)], b.decl);
        ziele.push_back({eingabe_[static_cast<size_t>(b.nr)], &b.wert});
    }
    return ZahlenNehmen(ziele, *eingabeMsg_);
}

void GridEditorFenster::EingabeErklaeren() {
    for (size_t i = 0; i < eingabe_.size(); ++i)
        ZahlBoxErklaeren(eingabe_[i], g_->EingabeBox(static_cast<int>(i)));
}

// Only notes the cell and queues the taking. If another handler's Run comes first, it takes the
// cell, and the queued call then finds verlassen_ empty and does nothing.
void GridEditorFenster::ZelleVerlassen(int row, int col, const QString& text) {
    verlassen_ = VerlasseneZelle{row, col, FromQ(text)};
    // Leaving it by a click on a command runs that command first: it takes the cell before it works.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The empty handler is enough: Run takes the cell and shows the state around it.
            if (verlassen_) Run([] {});
        },
        Qt::QueuedConnection);
}

bool GridEditorFenster::ZelleNehmen() {
    if (!verlassen_ || !g_) return true;
    // Emptied before the controller is called, so a Run started from within cannot take the same
    // cell twice.
    const VerlasseneZelle z = *std::exchange(verlassen_, std::nullopt);
    g_->TabelleAbgleichen();
    g_->Grid_EnterInCell(z.row, z.col, z.text);
    const bool refused = g_->zelleAbgelehnt.row >= 0;
    Anzeigen();
    if (!refused) return true;
    // Opened again once the events of leaving the cell are over, so that nothing closes it behind.
    QMetaObject::invokeMethod(
        this, [this] { ZelleWiederOeffnen(); }, Qt::QueuedConnection);
    return false;
}

void GridEditorFenster::ConnectGrid() {
    // Showing the state moves the current cell too; without the anzeigen_ test that would come
    // back to the controller as a click.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (!anzeigen_ && row >= 0) Run([this, row, col] { g_->Grid_Click(row, col); });
    });
    connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] {
        if (anzeigen_) return;
        const auto ranges = Grid->selectedRanges();
        if (ranges.isEmpty()) {
            g_->Grid_SetSelection(-1, -1, -1, -1);
            bekannteAuswahl_ = {-1, -1, -1, -1};
            return;
        }
        // Only the first selected range is passed on; bekannteAuswahl_ notes the same corners for
        // ZeigeTabelle to compare with. No selection is -1 in all four.
        const QTableWidgetSelectionRange& r = ranges.first();
        g_->Grid_SetSelection(r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn());
        bekannteAuswahl_ = {r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
    });
    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 1 holds the check boxes. Changed texts in other columns reach the controller
        // through ZelleVerlassen instead.
        if (anzeigen_ || item->column() != 1) return;
        const int row = item->row();
        const bool checked = item->checkState() == Qt::Checked;
        Run([this, row, checked] { g_->Grid_CheckChanged(row, checked); });
    });
}

// The controller gets the key by reference and may swap it. An unchanged key returns false and the
// editor types it itself; a swapped one is inserted here and the original consumed. If code 44
// came back as 46, the box would receive "." and never the comma.
bool GridEditorFenster::CellEditorKey(QObject* editor, int key) {
    const int row = Grid->currentRow(), col = Grid->currentColumn();
    // Enter ends the edit as Tab and a click elsewhere do: the table hands the text over (ZelleVerlassen).
    if (key == 3 || key == 22 || key == 13) return false;
    int k = key;
    const bool durch = g_->Grid_KeyPressEdit(row, col, k);
    lblZeile->setText(ToQ(g_->lblZeile));
    if (!durch) return true;
    if (k == key) return false;
    if (auto* box = qobject_cast<QLineEdit*>(editor)) box->insert(QString(QChar(k)));
    return true;
}

void GridEditorFenster::ZelleWiederOeffnen() {
    // Cleared on reading, so one refusal opens the editor once. The row or its item may have
    // vanished since the refusal was queued; then the text is dropped.
    const GridEditor::AbgelehnteZelle z = std::exchange(g_->zelleAbgelehnt, GridEditor::AbgelehnteZelle{});
    if (z.row < 0 || z.row >= Grid->rowCount()) return;
    QTableWidgetItem* item = Grid->item(z.row, z.col);
    if (!item) return;
    Grid->setCurrentCell(z.row, z.col);
    Grid->editItem(item);
    // editItem gives no access to the editor it opens, so it is looked up among the viewport's
    // children; hidden line edits are passed over.
    for (QLineEdit* e : Grid->viewport()->findChildren<QLineEdit*>()) {
        if (!e->isVisible()) continue;
        e->setText(ToQ(z.text));
        ZeigeBox(e);
        return;
    }
}

bool GridEditorFenster::GridTaste(const QKeyEvent* k) {
    if (k->key() == Qt::Key_C && k->modifiers() == Qt::ControlModifier) {
        CopyToClipboard();
        return true;
    }
    if (k->key() == Qt::Key_V && k->modifiers() == Qt::ControlModifier) {
        GridEinfuegen();
        return true;
    }
    if (k->key() == Qt::Key_Delete) {
        // Going through the button means that Delete does nothing while the button is disabled.
        cmdErase->click();
        return true;
    }
    return false;
}

QTableWidgetItem* GridEditorFenster::AusZelle(bool leer, bool aus) {
    auto* item = new QTableWidgetItem;
    // Without a check state set, the table draws no box in the cell at all.
    item->setFlags(leer ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                        : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    if (!leer) item->setCheckState(aus ? Qt::Checked : Qt::Unchecked);
    return item;
}

void GridEditorFenster::ZeigeModus(QRadioButton* hinzu, QRadioButton* aendern, int modus) {
    QRadioButton* knoepfe[2] = {hinzu, aendern};
    for (int i = 0; i < 2; ++i) {
        knoepfe[i]->setChecked(modus == i);
        knoepfe[i]->setStyleSheet(modus == i ? QStringLiteral("font-weight: bold; background-color: #ffc080;")
                                             : QString());
    }
}

// The caller must hold anzeigen_, or setCurrentCell would run Grid_Click. Widgets are enabled
// first and focused last, since a disabled widget takes no focus.
void GridEditorFenster::ZeigeTabelle(int letzteSpalte) {
    for (const auto& [name, on] : g_->enabled)
        if (auto* w = findChild<QWidget*>(ToQ(name))) w->setEnabled(on);
    // Kept to tell SetzeGridAuswahl whether the rows were just refilled.
    const int versionVorher = gezeigteVersion_;
    if (gezeigteVersion_ != g_->gridVersion) {
        FillGrid();
        gezeigteVersion_ = g_->gridVersion;
    }
    if (g_->gridRow < Grid->rowCount() &&
        (Grid->currentRow() != g_->gridRow || Grid->currentColumn() != g_->gridCol))
        Grid->setCurrentCell(g_->gridRow, g_->gridCol, QItemSelectionModel::NoUpdate);
    SetzeGridAuswahl(Grid, bekannteAuswahl_, {g_->selR1, g_->selC1, g_->selR2, g_->selC2},
                     gezeigteVersion_ != versionVorher, letzteSpalte);
    SetzeFokus(this, g_->focus);
}

void GridEditorFenster::CopyToClipboard() {
    QApplication::clipboard()->setText(ToQ(g_->CopyGridToClipboard()));
}

void GridEditorFenster::PasteFromClipboard() {
    const std::string text = FromQ(QApplication::clipboard()->text());
    // Run calls the handler before it returns, so holding `text` by reference is fine. Nothing is
    // pasted when a cell just left is refused.
    Run([this, &text] { g_->cmdClipEinfuegen_Click(text); });
}

QWidget* GridEditorFenster::Rahmen() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame ? frame : this;
}

// Stores the frame's position, because inside an MDI frame the window's own position is relative
// to that frame.
void GridEditorFenster::MerkePosition(int& left, int& top) {
    const QPoint pos = Rahmen()->pos();
    left = PixelsToTwips(pos.x());
    top = PixelsToTwips(pos.y());
}

}  // namespace mixtherm
