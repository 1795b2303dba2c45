// The T-p-x editor's controls and their layout, and the grid's pop-up menu.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/FensterImBild.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/expdata/frmTpxEdit.h"

namespace mixtherm {

// Creates the controls and puts them into layouts; texts that depend on the state stay empty until
// Anzeigen fills them. It must run before BuildPopup and Connect, which use the pointers set here,
// and the controls belong to their Qt parents.
void frmTpxEdit::Build() {
    // Without a parent the button belongs to the window itself. An ampersand in the caption makes
    // the next letter its Alt key.
    auto knopf = [this](const char* name, const char* caption, QWidget* parent = nullptr) {
        return Named(new QPushButton(QString::fromUtf8(caption), parent ? parent : this),
                     QString::fromLatin1(name));
    };
    // Radio buttons with the same parent exclude one another, so each group box forms its own
    // choice. The caption is read as UTF-8, which the degree sign needs.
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
    // The index is the one the controller uses for its texts and handlers: 0 to 3 for T, p, x(L)
    // and x(V). Box 3 is the one Anzeigen enables or disables.
    for (int i = 0; i < 4; ++i) y[i] = Named(new QLineEdit(R1), QStringLiteral("y_%1").arg(i));
    EingabeBoxen({y.begin(), y.end()}, *s_.ui.msg);
    chkNoY = Named(new QCheckBox(QStringLiteral("without x(V) data"), R1), QStringLiteral("chkNoY"));
    lblZeile = Named(new QLabel(R1), QStringLiteral("lblZeile"));
    OKinput = knopf("OKinput", "input data into list <+>", R1);
    auto* r1 = new QGridLayout(R1);
    r1->addWidget(optInputMode_0, 0, 0);
    r1->addWidget(optInputMode_1, 1, 0);
    // Same order as the boxes, so label i stands in the column of box i: U_xV and y[3] both land
    // in column 4, as column 0 holds the mode buttons.
    QLabel* einheiten[4] = {U_T, U_p, U_xL, U_xV};
    for (int i = 0; i < 4; ++i) {
        einheiten[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        r1->addWidget(einheiten[i], 0, 1 + i);
        r1->addWidget(y[i], 1, 1 + i);
    }
    r1->addWidget(lblZeile, 2, 0);
    // Spans columns 1 and 2; the button beside it takes 3 and 4, so the row ends with the last
    // input box.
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
    // The numbers do not match the captions: index 1 is component (1), but index 0 is component
    // (2). The handlers and Anzeigen work with the index, so the two must not be swapped to suit
    // the order on screen.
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
    // Where Courier New is not installed, this hint asks for another typewriter font; the headings
    // are padded with blanks and rely on it.
    courier.setStyleHint(QFont::TypeWriter);
    lblCompName1 = Named(new QLabel(this), QStringLiteral("lblCompName1"));
    lblCompName2 = Named(new QLabel(this), QStringLiteral("lblCompName2"));
    // The first heading spans the number, the switch and the temperature, each word over its column.
    const std::vector<std::vector<QString>> kKopf = {
        {QStringLiteral("  No.  "), QStringLiteral("  off "), QStringLiteral("       T/K   ")},
        {QStringLiteral("p/kPa     ")},
        {QStringLiteral("xL(2)")},
        {QStringLiteral("xV(2)")}};
    // Six widths for the six columns FillGrid writes; the heading groups hold 3 + 1 + 1 + 1 words,
    // which must add up to the same six.
    const std::vector<int> breiten = SpaltenUnterKoepfen(courier, {500, 400, 1570, 1570, 1570, 1570}, kKopf);
    // Stands before the headings because their offset reads the frame width of Grid.
    BaueGrid(courier, breiten);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(0);
    // The columns begin inside the table's frame, so the headings are shifted by its width.
    kopf->addSpacing(Grid->frameWidth());
    // `spalte` runs on across the groups: the first heading adds up widths 0 to 2, the next three
    // take 3, 4 and 5. A word more in kKopf without a width for it would read past the end of
    // `breiten`.
    for (size_t i = 0, spalte = 0; i < kKopf.size(); ++i) {
        int breite = 0;
        QString text;
        for (const QString& teil : kKopf[i]) breite += breiten[spalte++], text += teil;
        lblKopf[i] = Named(new QLabel(text, this), QStringLiteral("lblKopf_%1").arg(i));
        lblKopf[i]->setFont(courier);
        // Fixed, so that the layout cannot stretch a heading away from its columns.
        lblKopf[i]->setFixedWidth(breite);
        kopf->addWidget(lblKopf[i]);
    }
    kopf->addStretch();
    auto* links = new QVBoxLayout;
    links->setSpacing(2);
    links->addWidget(lblCompName1);
    links->addWidget(lblCompName2);
    links->addLayout(kopf);
    // The only stretch in this column, so extra height goes to the table.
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
    Picture1->setIcon(StandardSymbol(this, QStyle::SP_FileDialogDetailedView));
    Picture1->setFlat(true);
    cmdKonsTest = knopf("cmdKonsTest", "Consistency test");
    cmdClipboard = knopf("cmdClipboard", "Copy");
    cmdEraseSelected = knopf("cmdEraseSelected", "marked line(s) => 0");
    // Hidden but needed: their entries in the pop-up menu click them, and a hidden button still
    // answers click(). The layout leaves no room for them while they are hidden.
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
    // Takes up the spare height, which keeps the drawing, fitting and test buttons at the bottom.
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
        TextBoxErklaeren(txtKommentar[i]);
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
    // On a small screen the input line, the table and its commands scroll; the comments and "O.K., Close"
    // stay in view below.
    InhaltRollbar(this, unten);

    // Without the filter the boxes would take keys unchecked, the grid would lose its own key
    // handling and the help label would not react to the mouse. It is installed only now, when the
    // objects it compares with exist.
    for (QLineEdit* box : y) box->installEventFilter(this);
    for (QLineEdit* box : txtKommentar) box->installEventFilter(this);
    Grid->installEventFilter(this);
    LblHelp->installEventFilter(this);
    HilfeTaste(this, [this] { c_->cmdHelp_Click(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The editor shares its top-level window with the other MDI windows. Limited to the focus
    // inside this editor, Escape does not collide with an equal shortcut in another one.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    // Clicks the button instead of closing directly, so Escape also passes through cmdEsc_Click.
    connect(esc, &QShortcut::activated, cmdEsc, &QPushButton::click);
    // The designed width, or more where the table and the buttons beside it need it: they must not overlap,
    // nor reach under the scroll bar of a scrolling content.
    setFixedWidth(std::max(TwipsToPixels(10164), BreiteMitRollbalken(this)));
    // The width is fixed by now, so this sets only the starting height, which the user can still
    // change.
    resize(width(), TwipsToPixels(9300));
}

// The entries have no logic of their own: each clicks a button, so menu and button run the same
// handler, and a disabled button makes its entry do nothing. The buttons must therefore exist
// before.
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
    // Sets the marked lines to zero through the hidden button, whereas the entry below removes
    // them through the visible cmdErase.
    eintrag(loeschen, "mnuSubDelNull1", "marked line(s) => 0", cmdEraseSelected);
    eintrag(loeschen, "mnuSubDelLine1", "remove the marked line(s)", cmdErase);
}

}  // namespace mixtherm
