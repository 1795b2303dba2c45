#include "ui/expdata/frmTpxEdit.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/GridAnzeige.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "ui/diagram/frmGraph2DAnschluss.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

// The printer dialog first (one copy, no selection or page range, no printing to a file); a cancelled
// dialog prints nothing.
class QtTpxDrucker : public XYDrucker {
  public:
    bool Drucke(const std::vector<std::string>& zeilen, const std::string& font, int size) override {
        QPrinter printer;
        printer.setCopyCount(1);
        QPrintDialog dlg(&printer);
        dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (dlg.exec() != QDialog::Accepted) return false;
        return DruckeZeilen(printer, zeilen, font, size);
    }
};

}  // namespace

frmTpxEdit::frmTpxEdit(ProgramState& s, Graph2DTpx* graph, XYDrucker* drucker, QWidget* parent)
    : GridEditorFenster(parent), s_(s) {
    setObjectName(QStringLiteral("frmTpxEdit"));
    if (drucker == nullptr) {
        eigenerDrucker_ = std::make_unique<QtTpxDrucker>();
        drucker = eigenerDrucker_.get();
    }
    c_ = std::make_unique<TpxEditor>(s, graph, drucker);
    Anbinden(*c_);
    Build();
    BuildPopup();
    Connect();
    Run([this] { c_->Form_Load(); });
}

frmTpxEdit::~frmTpxEdit() = default;

void frmTpxEdit::Build() {
    auto knopf = [this](const char* name, const char* caption, QWidget* parent = nullptr) {
        return Named(new QPushButton(QString::fromUtf8(caption), parent ? parent : this),
                     QString::fromLatin1(name));
    };
    auto option = [](QWidget* parent, const char* name, const char* caption) {
        return Named(new QRadioButton(QString::fromUtf8(caption), parent), QString::fromLatin1(name));
    };

    // The input line.
    R1 = Named(new QGroupBox(this), QStringLiteral("R1"));
    optInputMode_0 = option(R1, "optInputMode_0", "Add line");
    optInputMode_1 = option(R1, "optInputMode_1", "Edit line");
    U_T = Named(new QLabel(R1), QStringLiteral("U_T"));
    U_p = Named(new QLabel(R1), QStringLiteral("U_p"));
    U_xL = Named(new QLabel(R1), QStringLiteral("U_xL"));
    U_xV = Named(new QLabel(R1), QStringLiteral("U_xV"));
    for (int i = 0; i < 4; ++i) y[i] = Named(new QLineEdit(R1), QStringLiteral("y_%1").arg(i));
    chkNoY = Named(new QCheckBox(QStringLiteral("without x(V) data"), R1), QStringLiteral("chkNoY"));
    lblZeile = Named(new QLabel(R1), QStringLiteral("lblZeile"));
    OKinput = knopf("OKinput", "input data into list <+>", R1);
    auto* r1 = new QGridLayout(R1);
    r1->addWidget(optInputMode_0, 0, 0);
    r1->addWidget(optInputMode_1, 1, 0);
    QLabel* einheiten[4] = {U_T, U_p, U_xL, U_xV};
    for (int i = 0; i < 4; ++i) {
        einheiten[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        r1->addWidget(einheiten[i], 0, 1 + i);
        r1->addWidget(y[i], 1, 1 + i);
    }
    r1->addWidget(lblZeile, 2, 0);
    r1->addWidget(chkNoY, 2, 1, 1, 2);
    r1->addWidget(OKinput, 2, 3, 1, 2);

    fraTEinheit = Named(new QGroupBox(QStringLiteral("Temper. input"), this), QStringLiteral("fraTEinheit"));
    optTEinheit_0 = option(fraTEinheit, "optTEinheit_0", " K");
    optTEinheit_1 = option(fraTEinheit, "optTEinheit_1", "°C");
    fraPEinheit = Named(new QGroupBox(QStringLiteral("Pressure input"), this), QStringLiteral("fraPEinheit"));
    optPEinheit_0 = option(fraPEinheit, "optPEinheit_0", "kPa");
    optPEinheit_1 = option(fraPEinheit, "optPEinheit_1", "atm");
    optPEinheit_2 = option(fraPEinheit, "optPEinheit_2", "Torr");
    fraXKomp = Named(new QGroupBox(QStringLiteral("Component's index"), this), QStringLiteral("fraXKomp"));
    optXKomp_1 = option(fraXKomp, "optXKomp_1", "(1)");
    optXKomp_0 = option(fraXKomp, "optXKomp_0", "(2)");
    auto reihe = [](QGroupBox* g, std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout(g);
        for (QWidget* w : ws) l->addWidget(w);
    };
    reihe(fraTEinheit, {optTEinheit_0, optTEinheit_1});
    reihe(fraPEinheit, {optPEinheit_0, optPEinheit_1, optPEinheit_2});
    reihe(fraXKomp, {optXKomp_1, optXKomp_0});
    auto* optionen = new QHBoxLayout;
    optionen->addWidget(fraTEinheit);
    optionen->addWidget(fraPEinheit);
    optionen->addWidget(fraXKomp);
    optionen->addStretch();

    // The table with its labels.
    QFont courier(QStringLiteral("Courier New"), 9);
    courier.setStyleHint(QFont::TypeWriter);
    lblCompName1 = Named(new QLabel(this), QStringLiteral("lblCompName1"));
    lblCompName2 = Named(new QLabel(this), QStringLiteral("lblCompName2"));
    // The first heading spans the number, the switch and the temperature, each word over its column.
    const std::vector<std::vector<QString>> kKopf = {
        {QStringLiteral("  No.  "), QStringLiteral("  off "), QStringLiteral("       T/K   ")},
        {QStringLiteral("p/kPa     ")},
        {QStringLiteral("xL(2)")},
        {QStringLiteral("xV(2)")}};
    const std::vector<int> breiten = SpaltenUnterKoepfen(courier, {500, 400, 1570, 1570, 1570, 1570}, kKopf);
    BaueGrid(courier, breiten);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(0);
    kopf->addSpacing(Grid->frameWidth());
    for (size_t i = 0, spalte = 0; i < kKopf.size(); ++i) {
        int breite = 0;
        QString text;
        for (const QString& teil : kKopf[i]) breite += breiten[spalte++], text += teil;
        lblKopf[i] = Named(new QLabel(text, this), QStringLiteral("lblKopf_%1").arg(i));
        lblKopf[i]->setFont(courier);
        lblKopf[i]->setFixedWidth(breite);
        kopf->addWidget(lblKopf[i]);
    }
    kopf->addStretch();
    auto* links = new QVBoxLayout;
    links->setSpacing(2);
    links->addWidget(lblCompName1);
    links->addWidget(lblCompName2);
    links->addLayout(kopf);
    links->addWidget(Grid, 1);

    // The commands beside the table.
    cmdLoad = knopf("cmdLoad", "Load data from .EX5");
    cmdAdd = knopf("cmdAdd", "&Add file *.EX5");
    cmdClipEinfuegen = knopf("cmdClipEinfuegen", " Paste clipboard content");
    cmdSave = knopf("cmdSave", "Save as *.EX5");
    cmdTSort = knopf("cmdTSort", "&T");
    cmdpSort = knopf("cmdpSort", "&p");
    cmdx2Sort = knopf("cmdx2Sort", "&x2(L)");
    cmdAus = knopf("cmdAus", "Line active/inactive");
    cmdErase = knopf("cmdErase", "Delete marked lines");
    cmdChangeConc12 = knopf("cmdChangeConc12", "x(2) = 1 - x(2)");
    cmdChangeComp12 = knopf("cmdChangeComp12", "(1) <=> (2)");
    cmdPrintTpx = knopf("cmdPrintTpx", "Print table");
    cmdDrawPoints = knopf("cmdDrawPoints", " Draw (in) (without test)");
    cmdFit = knopf("cmdFit", "GE Fitting");
    Picture1 = knopf("Picture1", "");
    Picture1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Picture1->setFlat(true);
    cmdKonsTest = knopf("cmdKonsTest", "Consistency test");
    cmdClipboard = knopf("cmdClipboard", "Copy");
    cmdEraseSelected = knopf("cmdEraseSelected", "marked line(s) => 0");
    cmdClipboard->hide();
    cmdEraseSelected->hide();
    auto* sortieren = new QHBoxLayout;
    for (QPushButton* b : {cmdTSort, cmdpSort, cmdx2Sort}) sortieren->addWidget(b);
    auto* fit = new QHBoxLayout;
    fit->addWidget(Picture1);
    fit->addWidget(cmdFit, 1);
    auto* rechts = new QVBoxLayout;
    for (QPushButton* b : {cmdLoad, cmdAdd, cmdClipEinfuegen, cmdSave}) rechts->addWidget(b);
    rechts->addSpacing(8);
    rechts->addLayout(sortieren);
    for (QPushButton* b : {cmdAus, cmdErase, cmdChangeConc12, cmdChangeComp12, cmdPrintTpx})
        rechts->addWidget(b);
    rechts->addStretch(1);
    rechts->addWidget(cmdDrawPoints);
    rechts->addLayout(fit);
    rechts->addWidget(cmdKonsTest);
    rechts->addWidget(cmdClipboard);
    rechts->addWidget(cmdEraseSelected);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts, 1);

    fraKommentar = Named(
        new QGroupBox(QStringLiteral("optional comments (e. g. (1) for authors, (2) for journal"), this),
        QStringLiteral("fraKommentar"));
    auto* kommentar = new QVBoxLayout(fraKommentar);
    for (int i = 0; i < 2; ++i) {
        txtKommentar[i] = Named(new QLineEdit(fraKommentar), QStringLiteral("txtKommentar_%1").arg(i));
        kommentar->addWidget(txtKommentar[i]);
    }
    cmdEsc = knopf("cmdEsc", "O.K., Close");
    LblHelp = Named(new QLabel(QStringLiteral("<F1> Hilfe"), this), QStringLiteral("LblHelp"));
    LblHelp->setCursor(Qt::PointingHandCursor);
    auto* schluss = new QVBoxLayout;
    schluss->addStretch();
    schluss->addWidget(cmdEsc);
    schluss->addWidget(LblHelp, 0, Qt::AlignHCenter);
    auto* unten = new QHBoxLayout;
    unten->addWidget(fraKommentar, 1);
    unten->addLayout(schluss);

    auto* form = new QVBoxLayout(this);
    form->addWidget(R1);
    form->addLayout(optionen);
    form->addLayout(mitte, 1);
    form->addLayout(unten);

    for (QLineEdit* box : y) box->installEventFilter(this);
    for (QLineEdit* box : txtKommentar) box->installEventFilter(this);
    Grid->installEventFilter(this);
    LblHelp->installEventFilter(this);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdEsc, &QPushButton::click);
    // The designed width, or more where the table and the buttons beside it need it: they must not overlap.
    setFixedWidth(std::max(TwipsToPixels(10164), minimumSizeHint().width()));
    resize(width(), TwipsToPixels(9300));
}

void frmTpxEdit::BuildPopup() {
    mnuEdit1 = Named(new QMenu(QStringLiteral("PopUp-Menu TpxEditor"), this), QStringLiteral("mnuEdit1"));
    auto eintrag = [this](QMenu* m, const char* name, const char* text, QPushButton* knopf) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, knopf, &QPushButton::click);
    };
    eintrag(mnuEdit1, "mnuCopy1", "Copy", cmdClipboard);
    eintrag(mnuEdit1, "mnuPaste1", "Paste", cmdClipEinfuegen);
    QMenu* loeschen = Named(mnuEdit1->addMenu(QStringLiteral("Delete")), QStringLiteral("mnuErase1"));
    eintrag(loeschen, "mnuSubDelNull1", "marked line(s) => 0", cmdEraseSelected);
    eintrag(loeschen, "mnuSubDelLine1", "remove the marked line(s)", cmdErase);
}

void frmTpxEdit::Connect() {
    auto click = [this](QPushButton* b, void (TpxEditor::*h)()) {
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
        Run([this, &weg] { weg = c_->cmdFit_Click(); });
        if (weg) {
            Schliessen();
        }
    };
    connect(cmdFit, &QPushButton::clicked, this, fit);
    connect(Picture1, &QPushButton::clicked, this, [this] {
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
            if (c == 0) item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Grid->setItem(r, c, item);
        }
        QTableWidgetItem* aus = AusZelle(leer, z.aus);
        aus->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Grid->setItem(r, 1, aus);
    }
}

void frmTpxEdit::Anzeigen() {
    anzeigen_ = true;
    const TpxEditor& c = *c_;
    if (gezeigteCaption_ != c.captionVersion) {
        setWindowTitle(ToQ(c.caption));
        gezeigteCaption_ = c.captionVersion;
    }
    R1->setTitle(ToQ(c.R1));
    lblZeile->setText(ToQ(c.lblZeile));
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
    cmdFit->setText(ToQ(c.cmdFitCaption));
    cmdFit->setToolTip(ToQ(c.cmdFitToolTip));
    lblCompName1->setText(ToQ(c.lblCompName1));
    lblCompName2->setText(ToQ(c.lblCompName2));
    ZeigeTabelle(5);
    anzeigen_ = false;
}

bool frmTpxEdit::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    const auto yIt = std::find(y.begin(), y.end(), box);
    if (e->type() == QEvent::FocusIn && yIt != y.end()) {
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (o == LblHelp && e->type() == QEvent::MouseButtonRelease) {
        c_->cmdHelp_Click();
        return true;
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int code = EditorTastenCode(k);
    if (std::find(txtKommentar.begin(), txtKommentar.end(), box) != txtKommentar.end())
        return !TpxEditor::txtKommentar_KeyPress(code);
    if (o == Grid) return GridTaste(k);
    if (yIt == y.end() || code < 0) return false;
    const int index = static_cast<int>(yIt - y.begin());
    int key = code;
    bool durch = false;
    Run([&] { durch = c_->y_KeyPress(index, key); });
    if (!durch) return true;
    if (key == code) return false;
    box->insert(QString(QChar(key)));
    return true;
}

void frmTpxEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        c_->cmdHelp_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmTpxEdit::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Run([this] { c_->Form_Activate(); });
}

void frmTpxEdit::GridEinfuegen() {
    const std::string text = FromQ(QApplication::clipboard()->text());
    Run([this, &text] { c_->Grid_Paste(text); });
}

bool frmTpxEdit::ConfirmExit() {
    bool weiter = true;
    Run([this, &weiter] { weiter = c_->ConfirmExit(); });
    return weiter;
}

void frmTpxEdit::Schliessen() {
    Rahmen()->close();
}

void frmTpxEdit::closeEvent(QCloseEvent* e) {
    // The close box asks nothing: the points stay in memory, and ending the program still asks.
    c_->Form_Unload();
    MerkePosition(s_.win.iTpxEditLeft, s_.win.iTpxEditTop);
    e->accept();
}

QWidget* frmTpxEdit::Erzeuge(mdiNUV& main, ProgramState& s) {
    auto* w = new frmTpxEdit(s, &Graph2DAnschlussVon(main, s));
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(TwipsToPixels(s.win.iTpxEditLeft), TwipsToPixels(s.win.iTpxEditTop));
    sub->adjustSize();
    return w;
}

}  // namespace mixtherm
