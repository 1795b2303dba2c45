/*
 * Builds the converter's window and carries entries to logik_ and its texts back into the
 * controls. A selected row switches the stacked page; a typed value, unit, form or table cell goes
 * to a setter, after which the matching Zeige method refills the display. Refilling makes the
 * controls emit the same signals as the user does, so fuellen_ is set meanwhile and the handlers
 * return early. The help page opens as a separate window placed over this one.
 */
#include "frmUmrex.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "base/HilfeSeiten.h"

namespace mixtherm::units {

namespace {

// Returns the widget it was given, so that creating, naming and storing a control fit in one
// expression.
template <typename T>
T* Named(T* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The table that receives the item by setItem owns it. Cells that take no typing are grey.
QTableWidgetItem* Zelle(const std::string& text, bool editierbar) {
    auto* item = new QTableWidgetItem(Q(text));
    item->setFlags(editierbar ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    if (!editierbar) item->setBackground(QColor(240, 240, 240));
    return item;
}

}  // namespace

// The default folder comes from the application object, which must exist before the window is
// made.
frmUmrex::frmUmrex(Sprache s, QWidget* parent, QString programmOrdner)
    : QWidget(parent),
      logik_(s),
      programmOrdner_(programmOrdner.isEmpty() ? QCoreApplication::applicationDirPath()
                                               : std::move(programmOrdner)) {
    setObjectName(QStringLiteral("frmUmrex"));
    setWindowTitle(Q(Text("title", s)));
    lstGroesse = Named(new QListWidget(this), "lstGroesse");
    // Rows are added in the order of Seiten(), so a row number can go to WaehleSeite unchanged.
    for (const std::string& seite : logik_.Seiten()) lstGroesse->addItem(Q(seite));
    lstGroesse->setMaximumWidth(190);
    stkSeite = Named(new QStackedWidget(this), "stkSeite");
    // The order of these two calls fixes the stack indices used below: 0 for the units, 1 for the
    // composition.
    stkSeite->addWidget(EinheitenSeite());
    stkSeite->addWidget(ZusammensetzungSeite());
    cmdClose = Named(new QPushButton(Q(Text("close", s)), this), "cmdClose");
    cmdHilfe = Named(new QPushButton(Q(Text("help", s)), this), "cmdHilfe");

    auto* oben = new QHBoxLayout;
    oben->addWidget(lstGroesse);
    oben->addWidget(stkSeite, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(Q(Text("hint", s)), this), 1);
    unten->addWidget(cmdHilfe);
    unten->addWidget(cmdClose);
    auto* top = new QVBoxLayout(this);
    top->addLayout(oben, 1);
    top->addLayout(unten);

    // Only the units page is refilled here. The composition table does not depend on the chosen
    // row and is kept up to date by its own handlers.
    connect(lstGroesse, &QListWidget::currentRowChanged, this, [this](int row) {
        if (fuellen_) return;
        logik_.WaehleSeite(row);
        stkSeite->setCurrentIndex(logik_.IstZusammensetzung() ? 1 : 0);
        if (!logik_.IstZusammensetzung()) ZeigeEinheiten();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHilfe, &QPushButton::clicked, this, &frmUmrex::ZeigeHilfe);
    // F1 reaches the window from whichever of its controls has the focus.
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &frmUmrex::ZeigeHilfe);
    // Selecting the first row after the connections are made runs the handler above and so fills
    // the units page. The composition page has no such trigger and is filled directly.
    lstGroesse->setCurrentRow(0);
    ZeigeZusammensetzung();
    resize(720, 440);
}

QWidget* frmUmrex::EinheitenSeite() {
    auto* seite = new QWidget(this);
    txtWert = Named(new QLineEdit(Q("1"), seite), "txtWert");
    cboEinheit = Named(new QComboBox(seite), "cboEinheit");
    tblErgebnis = Named(new QTableWidget(0, 2, seite), "tblErgebnis");
    tblErgebnis->setHorizontalHeaderLabels(
        {Q(Text("unit", logik_.sprache())), Q(Text("value", logik_.sprache()))});
    tblErgebnis->horizontalHeader()->setStretchLastSection(true);
    tblErgebnis->verticalHeader()->hide();
    tblErgebnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblMeldung = Named(new QLabel(seite), "lblMeldung");
    lblMeldung->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(new QLabel(Q(Text("value", logik_.sprache())), seite));
    eingabe->addWidget(txtWert, 1);
    eingabe->addWidget(cboEinheit);
    auto* lay = new QVBoxLayout(seite);
    lay->addLayout(eingabe);
    lay->addWidget(lblMeldung);
    lay->addWidget(tblErgebnis, 1);

    // textEdited comes from typing only, not from setText, so this handler needs no look at
    // fuellen_.
    connect(txtWert, &QLineEdit::textEdited, this, [this](const QString& t) {
        logik_.SetzeWert(t.toStdString());
        ZeigeErgebnis();
    });
    // This signal also comes when the list is cleared or gets its first entry in code, hence the
    // guard.
    connect(cboEinheit, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fuellen_) return;
        logik_.SetzeEinheit(i);
        ZeigeErgebnis();
    });
    return seite;
}

QWidget* frmUmrex::ZusammensetzungSeite() {
    auto* seite = new QWidget(this);
    const Sprache s = logik_.sprache();
    spnKomponenten = Named(new QSpinBox(seite), "spnKomponenten");
    // The same limits as in SetzeKomponenten, which ignores a number outside them. The range is
    // set before the signal is connected, so the step from 0 to 2 is not taken for an entry.
    spnKomponenten->setRange(2, 10);
    cboForm = Named(new QComboBox(seite), "cboForm");
    // Filled in the order of Form, so the index of the box is the form's number.
    for (int f = 0; f < kFormen; ++f) cboForm->addItem(Q(FormName(static_cast<Form>(f), s)));
    tblZusammensetzung = Named(new QTableWidget(seite), "tblZusammensetzung");
    tblZusammensetzung->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lblZMeldung = Named(new QLabel(seite), "lblZMeldung");

    auto* form = new QFormLayout;
    form->addRow(Q(Text("components", s)), spnKomponenten);
    form->addRow(Q(Text("inputform", s)), cboForm);
    auto* lay = new QVBoxLayout(seite);
    lay->addLayout(form);
    lay->addWidget(tblZusammensetzung, 1);
    lay->addWidget(lblZMeldung);

    connect(spnKomponenten, &QSpinBox::valueChanged, this, [this](int n) {
        if (fuellen_) return;
        logik_.SetzeKomponenten(n);
        ZeigeZusammensetzung();
    });
    connect(cboForm, &QComboBox::currentIndexChanged, this, [this](int f) {
        if (fuellen_) return;
        logik_.SetzeForm(f);
        ZeigeZusammensetzung();
    });
    // setItem raises this signal too; without the guard the refill would call itself again for
    // each cell it sets.
    connect(tblZusammensetzung, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (fuellen_) return;
        // Text, row and column are read before the refill, because ZeigeZusammensetzung replaces
        // the items and the table deletes the old ones, this one included.
        const std::string text = item->text().toStdString();
        if (item->column() == 0)
            logik_.SetzeMolmasse(item->row(), text);
        else
            logik_.SetzeAnteil(item->row(), text);
        ZeigeZusammensetzung();
    });
    return seite;
}

// Called after the quantity has changed. The typed number stays and is read in the new quantity's
// first unit, since WaehleSeite has reset the unit: 5 remains 5, not a converted value.
void frmUmrex::ZeigeEinheiten() {
    fuellen_ = true;
    // Clearing the box and adding the first entry both change its index, so fuellen_ must already
    // be set.
    cboEinheit->clear();
    for (const std::string& e : logik_.Einheiten()) cboEinheit->addItem(Q(e));
    cboEinheit->setCurrentIndex(logik_.EinheitIndex());
    fuellen_ = false;
    logik_.SetzeWert(txtWert->text().toStdString());
    ZeigeErgebnis();
}

void frmUmrex::ZeigeErgebnis() {
    const auto rows = logik_.Ergebnis();
    // The number of units differs between quantities; setting the row count first removes rows
    // left from a longer list and makes room for setItem.
    tblErgebnis->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        tblErgebnis->setItem(r, 0, new QTableWidgetItem(Q(rows[static_cast<size_t>(r)].first)));
        tblErgebnis->setItem(r, 1, new QTableWidgetItem(Q(rows[static_cast<size_t>(r)].second)));
    }
    lblMeldung->setText(Q(logik_.Meldung()));
}

void frmUmrex::ZeigeHilfe() {
    const std::filesystem::path seite = HilfeSeite(programmOrdner_.toStdString(), kHilfeThema);
    // An empty path means there is no page to show; the user gets the hint and no window is
    // opened.
    if (seite.empty()) {
        QMessageBox::warning(this, QString::fromLatin1(kHilfeHinweisTitel), Q(HilfeHinweisText()));
        return;
    }
    // The browser is a child of the converter, so it goes when the converter is destroyed. The
    // Window flag makes it a window of its own instead of a control inside the converter, and it
    // deletes itself when closed.
    auto* view = Named(new QTextBrowser(this), "HelpWindow");
    view->setWindowFlag(Qt::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setOpenExternalLinks(true);
    view->setSource(QUrl::fromLocalFile(Q(seite.string())));
    // The title follows the page shown, also after a link or Back.
    auto titel = [view] { view->setWindowTitle(view->documentTitle()); };
    // Called once by hand because the source was set before the signal is connected.
    titel();
    connect(view, &QTextBrowser::sourceChanged, view, titel);
    // Esc closes the page, as it closes the program's other help pages.
    auto* schliessen = new QAction(view);
    schliessen->setShortcut(Qt::Key_Escape);
    schliessen->setShortcutContext(Qt::WindowShortcut);
    connect(schliessen, &QAction::triggered, view, &QWidget::close);
    view->addAction(schliessen);
    // Over the converter, as far as the screen lets it: moved up or left until it lies on the screen,
    // its frame (taken to be as wide as the converter's) with it.
    const QRect innen = geometry(), aussen = frameGeometry();
    // Frame widths per side, the difference between the outer and inner rectangle. With 8 left,
    // right and below and 31 above, the 640 x 520 page takes 656 x 559 on the screen.
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(),
                          aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
    QRect lage(QPoint(0, 0), QSize(640, 520).grownBy(rahmen));
    lage.moveCenter(aussen.center());
    if (const QScreen* schirm = screen()) {
        const QRect frei = schirm->availableGeometry();
        // Cut to the free area first; only then can both edges be kept on the screen by the two
        // moves below.
        lage.setSize(lage.size().boundedTo(frei.size()));
        // right() is the last column inside the rectangle, hence the + 1. On a free area of 0 to
        // 1919 a frame 656 wide may start at 1264 at most, so a left edge of 1500 becomes 1264. If
        // both limits compete, the left edge wins.
        lage.moveLeft(std::max(frei.left(), std::min(lage.left(), frei.right() + 1 - lage.width())));
        lage.moveTop(std::max(frei.top(), std::min(lage.top(), frei.bottom() + 1 - lage.height())));
    }
    // resize takes the size without the frame, so the margins added above come off again.
    view->resize(lage.size().shrunkBy(rahmen));
    view->move(lage.topLeft());  // a window's position is that of its frame
    view->show();
}

// Rewrites the whole page from logik_, since one entry can change each computed cell and, with
// another form, which cells take typing. fuellen_ stays set until the last control is done.
void frmUmrex::ZeigeZusammensetzung() {
    fuellen_ = true;
    const int n = logik_.Komponenten();
    const std::vector<std::string> spalten = logik_.Spalten();
    spnKomponenten->setValue(n);
    cboForm->setCurrentIndex(logik_.EingabeForm());
    // Columns and rows must exist before the header labels and items are set, as the table takes
    // none outside its size. There are six columns: the molar mass and five forms.
    tblZusammensetzung->setColumnCount(static_cast<int>(spalten.size()));
    tblZusammensetzung->setRowCount(n);
    QStringList kopf;
    for (const std::string& c : spalten) kopf << Q(c);
    tblZusammensetzung->setHorizontalHeaderLabels(kopf);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < static_cast<int>(spalten.size()); ++c)
            tblZusammensetzung->setItem(i, c, Zelle(logik_.Zelle(i, c), logik_.Editierbar(i, c)));
    lblZMeldung->setText(Q(logik_.ZMeldung()));
    fuellen_ = false;
}

}  // namespace mixtherm::units
