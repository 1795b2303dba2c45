// The database editor's controls and their layout: the header, the pages of the tab and the buttons.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/BoxAblehnung.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/StandardSymbol.h"
#include "platform/Steuerelemente.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/dbeditor/frmBankEdit.h"

namespace mixtherm {

namespace {

// Labelled boxes in rows of a grid, label left of its box.
struct BoxZeilen {
    // Belongs to the widget or layout it is installed in, not to this struct, which may go out of
    // scope once the rows are added.
    QGridLayout* grid;
    // Column of the labels; the boxes go one column to the right.
    int spalte = 0;
    // The next free row. After two calls of Add it is 2, which the AUGUST frame uses to put its
    // button below the boxes.
    int zeile = 0;
    // The label is created without a parent; the layout gives it one when it is, or becomes, part
    // of a widget.
    void Add(const char* label, QWidget* box) {
        grid->addWidget(new QLabel(QString::fromUtf8(label)), zeile, spalte);
        grid->addWidget(box, zeile, spalte + 1);
        ++zeile;
    }
};

}  // namespace

// Builds box i and enters it in pp, where Connect, Sync and BoxVon find it. The index is not
// checked, so it must lie in 0 to kBoxen - 1. Each index is built once: a second call would
// replace the pointer, and the first box would stay on the page without being connected or filled.
QLineEdit* frmBankEdit::Box(int i, QWidget* parent) {
    auto* e = Named(new QLineEdit(parent), QStringLiteral("pp_%1").arg(i));
    QFont f = e->font();
    f.setPointSize(8);
    e->setFont(f);
    e->setMinimumWidth(90);
    // Brings the box under eventFilter: selecting all on focus, and Up and Down as steps through
    // the tab order.
    e->installEventFilter(this);
    // What a number box holds is checked when the values are taken (the controller), not while typing.
    if (BankEditController::IstZahlBox(i))
        ZahlBoxErklaeren(e, BankEditController::Erklaerung(BoxArt::pp, i));
    else
        TextBoxErklaeren(e);
    pp[static_cast<size_t>(i)] = e;
    return e;
}

// Finds the box for a kind and index the controller names, or null if the index is out of range or
// no box was built. pp counts from 0, the group boxes from 1: pp with 0 is the substance name, pu
// with 0 gives null. A kind other than pp and pu is taken as po.
QLineEdit* frmBankEdit::BoxVon(BoxArt art, int i) const {
    if (art == BoxArt::pp)
        return i >= 0 && i < BankEditController::kBoxen ? pp[static_cast<size_t>(i)] : nullptr;
    return i >= 1 && i <= BankEditController::kGruppen ? (art == BoxArt::pu ? pu : po)[static_cast<size_t>(i)]
                                                       : nullptr;
}

// Passes the controller's refusal of an input on to the box concerned. If there is no such box,
// the text goes out as a plain error, so the message is not lost.
void frmBankEdit::LehneBoxAb(BoxArt art, int i, const std::string& text, Messages& msg) {
    if (QLineEdit* e = BoxVon(art, i))
        mixtherm::LehneBoxAb(e, text, msg, false);
    else
        msg.Error(text);
}

// Counterpart of LehneBoxAb: the value v was accepted, and the box's number binding is told so.
// Without a box nothing happens.
void frmBankEdit::Genommen(BoxArt art, int i, double v) {
    if (QLineEdit* e = BoxVon(art, i)) ZahlGenommen(e, v);
}

// Like Box, but for the group boxes: modUnifac chooses between pu and po for the object name, the
// declaration and the array entry. Every group box is a number box, so no text case is needed. i
// must lie in 1 to kGruppen.
QLineEdit* frmBankEdit::GruppenBox(bool modUnifac, int i, QWidget* parent) {
    auto* e = Named(new QLineEdit(parent), QString::fromLatin1(modUnifac ? "pu_%1" : "po_%1").arg(i));
    QFont f = e->font();
    f.setPointSize(8);
    e->setFont(f);
    e->setMaximumWidth(70);
    e->installEventFilter(this);
    ZahlBoxErklaeren(e, BankEditController::Erklaerung(modUnifac ? BoxArt::pu : BoxArt::po, i));
    (modUnifac ? pu : po)[static_cast<size_t>(i)] = e;
    return e;
}

// Creates a help button and connects it at once, so these buttons do not appear in Connect. The
// name does double duty: it is the object name and the key by which Hilfe_Click tells the buttons
// apart, so it must match what the controller expects.
QPushButton* frmBankEdit::Hilfeknopf(const char* name, const char* caption, QWidget* parent) {
    auto* b = Named(new QPushButton(QString::fromUtf8(caption), parent), QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this,
            [this, n = std::string(name)] { Run([this, n] { ctrl_.Hilfe_Click(n); }); });
    return b;
}

// The header above the tabs, visible whichever tab is chosen. Name and structure span three
// columns; formula and CAS number share one row.
QWidget* frmBankEdit::BuildKopf() {
    auto* kopf = new QWidget(this);
    auto* grid = new QGridLayout(kopf);
    grid->setContentsMargins(0, 0, 0, 0);
    auto textBox = [this, kopf](int i) {
        QLineEdit* e = Box(i, kopf);
        e->setFrame(false);
        return e;
    };
    grid->addWidget(new QLabel(QStringLiteral("Subst. Name"), kopf), 0, 0);
    grid->addWidget(textBox(0), 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Formula"), kopf), 1, 0);
    grid->addWidget(textBox(64), 1, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(BankEditController::kCasName), kopf), 1, 2);
    grid->addWidget(textBox(BankEditController::kCasBox), 1, 3);
    // Kept as a member because Sync shows or hides it together with box 66.
    Label17 = Named(new QLabel(QStringLiteral("Structure"), kopf), QStringLiteral("Label17"));
    grid->addWidget(Label17, 2, 0);
    grid->addWidget(textBox(66), 2, 1, 1, 3);
    // Columns 1 and 3 share the spare width equally, while the label columns keep their natural
    // size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return kopf;
}

// The page is created without a parent; addTab in BuildControls takes it over. The box numbers are
// the controller's indices into pp and do not follow the order on the page, so a row can be moved
// but its number must stay.
QWidget* frmBankEdit::TabEinzelwerte() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    Frame2 = Named(new QGroupBox(seite), QStringLiteral("Frame2"));
    BoxZeilen z{new QGridLayout(Frame2)};
    z.Add("molar mass /(kg/kmol)", Box(1, Frame2));
    z.Add("normal boiling T/K", Box(11, Frame2));
    z.Add("melting T/K", Box(63, Frame2));
    z.Add("T(cr) /K ", Box(7, Frame2));
    z.Add("p(cr) /kPa ", Box(8, Frame2));
    z.Add("rho(cr) /kg/m^3 ", Box(9, Frame2));
    z.Add("omega ", Box(10, Frame2));
    z.Add("WILSON volume parameter  v/ (cm^3/mol)", Box(2, Frame2));
    z.Add("UNIQUAC R parameter", Box(3, Frame2));
    z.Add("UNIQUAC Q parameter", Box(4, Frame2));
    cmdHelpCrit = Hilfeknopf("cmdHelpCrit", "Hilfe", Frame2);
    // The help button stands beside the first two rows. The empty column 3 takes the spare width,
    // so the boxes stay close to their labels.
    z.grid->addWidget(cmdHelpCrit, 0, 2, 2, 1, Qt::AlignTop);
    z.grid->setColumnStretch(3, 1);
    v->addWidget(Frame2);
    v->addStretch();
    return seite;
}

// One frame for each vapour-pressure equation. The number given to rahmen, not the place in the
// layout, ties a frame to markierterRahmen in Sync. Numbers 1 to 6 must all be created here, since
// Sync dereferences each of them unchecked.
QWidget* frmBankEdit::TabDampfdruck() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    Label5 = Named(new QLabel(seite), QStringLiteral("Label5"));
    Label18 = Named(new QLabel(QStringLiteral("(adjustable in window \"Models\")"), seite),
                    QStringLiteral("Label18"));
    // Created empty, like Label5; Sync fills both from the controller.
    lblGleichung = Named(new QLabel(seite), QStringLiteral("lblGleichung"));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Label5);
    kopf->addWidget(Label18);
    kopf->addStretch();
    cmdP0Help = Hilfeknopf("cmdP0Help", "Hilfe", seite);
    kopf->addWidget(cmdP0Help);
    v->addLayout(kopf);
    v->addWidget(lblGleichung);

    auto rahmen = [this, seite](int nr, const char* caption) {
        auto* g =
            Named(new QGroupBox(QString::fromUtf8(caption), seite), QStringLiteral("frapLV_%1").arg(nr));
        frapLV[static_cast<size_t>(nr)] = g;
        return g;
    };
    auto* frost = rahmen(4, " FROST/KALKW/MILLER");
    {
        BoxZeilen z{new QGridLayout(frost)};
        const char* const namen[] = {"A ", "B ", "C ", "D ", "E", "F ", "G ", "H", "I "};
        // The nine coefficients are boxes 25 to 33, so E, with i = 4, is box 29. The temperature
        // limits follow as 34 and 35.
        for (int i = 0; i < 9; ++i) z.Add(namen[i], Box(25 + i, frost));
        z.Add("T(Lo) /K", Box(34, frost));
        z.Add("T(Hi) /K", Box(35, frost));
    }
    // Both ANTOINE frames have five consecutive boxes starting at erster: 37 to 41 for low
    // pressure, 43 to 47 for high pressure. namen must hold at least five labels.
    auto antoine = [&](int nr, const char* caption, int erster, const char* const* namen) {
        auto* g = rahmen(nr, caption);
        BoxZeilen z{new QGridLayout(g)};
        for (int i = 0; i < 5; ++i) z.Add(namen[i], Box(erster + i, g));
        return g;
    };
    const char* const alp[] = {"A", "B ", "C ", "T(Lo) /K", "T(Hi) /K"};
    const char* const ahp[] = {"A ", "B ", "C  ", "T(Lo)/K", "T(Hi)/K"};
    auto* niedrig = antoine(1, "ANTOINE (low p)", 37, alp);
    auto* hoch = antoine(2, "ANTOINE (high p)", 43, ahp);
    auto* wagner = rahmen(5, " WAGNER ");
    {
        BoxZeilen z{new QGridLayout(wagner)};
        const char* const namen[] = {"A1(1)",  "A2(3/2)", "A3(n3)",   "Exp n3",     "A4(n4)",  "Exp n4",
                                     "A5(n5)", "Exp n5",  "Tcrit/K ", "pcrit/kPa ", "T(Lo)/K", "T(Hi)/K"};
        // Boxes 49 to 60 in the order of the labels: Tcrit, with i = 8, is box 57, and T(Hi) is
        // box 60. Inserting a label would shift the meaning of every box after it.
        for (int i = 0; i < 12; ++i) z.Add(namen[i], Box(49 + i, wagner));
    }
    auto* august = rahmen(6, " AUGUST ");
    {
        BoxZeilen z{new QGridLayout(august)};
        z.Add("A", Box(61, august));
        z.Add("B ", Box(62, august));
        cmdCorrelateAUGUST = Named(new QPushButton(QStringLiteral("Recalculation"), august),
                                   QStringLiteral("cmdCorrelateAUGUST"));
        cmdCorrelateAUGUST->setToolTip(
            QStringLiteral("... after changing T(cr), p(cr) or normal boiling T "));
        // zeile is 2 after the two rows above, so the button lies under them across both columns.
        z.grid->addWidget(cmdCorrelateAUGUST, z.zeile, 0, 1, 2);
    }
    // No equation has the number 3: its frame and box exist but never show.
    auto* leer = rahmen(3, "");
    (new QVBoxLayout(leer))->addWidget(Box(42, leer));
    // Hidden explicitly, so it stays hidden when the page is shown. It cannot simply be left out,
    // because Sync styles frame 3 along with the others.
    leer->hide();

    // Two rows: FROST and WAGNER span both, the two ANTOINE frames stand one above the other
    // between them.
    auto* grid = new QGridLayout;
    grid->addWidget(frost, 0, 0, 2, 1);
    grid->addWidget(niedrig, 0, 1);
    grid->addWidget(hoch, 1, 1);
    grid->addWidget(wagner, 0, 2, 2, 1);
    grid->addWidget(august, 0, 3, Qt::AlignTop);
    grid->addWidget(leer, 1, 3);
    v->addLayout(grid);
    v->addStretch();
    return seite;
}

QWidget* frmBankEdit::TabDichte() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    Rahmen2 = Named(new QGroupBox(QStringLiteral(" rho_L(T) "), seite), QStringLiteral("Rahmen2"));
    auto* h = new QHBoxLayout(Rahmen2);
    // This grid starts without a parent, unlike those of the other pages, because it shares the
    // frame with the text column. The boxes already have Rahmen2 as parent; the labels get theirs
    // when addLayout below hands the grid over.
    BoxZeilen z{new QGridLayout};
    const char* const namen[] = {"A ", "B  ", "C  ", "D ", "E  ", "F ", "G "};
    // A to G are boxes 14 to 20, followed by 21 to 23 for the critical temperature and the limits.
    for (int i = 0; i < 7; ++i) z.Add(namen[i], Box(14 + i, Rahmen2));
    z.Add("T(cr) /K", Box(21, Rahmen2));
    z.Add("T(Lo) /K", Box(22, Rahmen2));
    z.Add("T(Hi) /K", Box(23, Rahmen2));
    h->addLayout(z.grid);
    auto* texte = new QVBoxLayout;
    for (const char* t : {"L-density", "variants of the rhoL(T) function ",
                          "case A<>0:", "rhoL =  A + B*T + C*T^2 + D*T^3 + E/(F + T) + G(1-T/Tcr)^1/3",
                          "case A=0:", "rhoL = B/[C^(1 + X^D)]  mit X = 1 - T/Tcr       (Rackett equ.)"})
        texte->addWidget(new QLabel(QString::fromUtf8(t), Rahmen2));
    texte->addStretch();
    cmdRhoHelp = Hilfeknopf("cmdRhoHelp", "Hilfe", Rahmen2);
    texte->addWidget(cmdRhoHelp, 0, Qt::AlignLeft);
    h->addLayout(texte, 1);
    v->addWidget(Rahmen2);
    v->addStretch();
    return seite;
}

// Builds the page for either UNIFAC variant; modUnifac selects captions, object names and the
// members that are filled. It has to run once with true and once with false, because Connect and
// Sync use the boxes and buttons of both without a check.
QWidget* frmBankEdit::TabUnifac(bool modUnifac) {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    QGroupBox* rahmen =
        modUnifac ? Named(new QGroupBox(QStringLiteral(" Modified UNIFAC (Dortmund)"), seite),
                          QStringLiteral("fraUNIFAC"))
                  : Named(new QGroupBox(QStringLiteral("Original UNIFAC"), seite), QStringLiteral("Frame1"));
    (modUnifac ? fraUNIFAC : Frame1) = rahmen;
    auto* h = new QHBoxLayout(rahmen);
    auto* grid = new QGridLayout;
    // Each row holds a pair of boxes: the odd index is the number of times a group occurs, the
    // even one the group's number. Row c = 1 has boxes 1 and 2, row c = 7 has boxes 13 and 14.
    for (int c = 1; c <= 7; ++c) {
        grid->addWidget(GruppenBox(modUnifac, 2 * c - 1, rahmen), c - 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("times group #"), rahmen), c - 1, 1);
        grid->addWidget(GruppenBox(modUnifac, 2 * c, rahmen), c - 1, 2);
    }
    h->addLayout(grid);
    auto* knoepfe = new QVBoxLayout;
    // Not connected here: Connect wires the table buttons through the members set below, while
    // Hilfeknopf connects its own.
    QPushButton* tabelle = Named(new QPushButton(QStringLiteral("Table of groups"), rahmen),
                                 QString::fromLatin1(modUnifac ? "cmdUNIFTab" : "cmdOUnifTab"));
    (modUnifac ? cmdUNIFTab : cmdOUnifTab) = tabelle;
    QPushButton* hilfe = Hilfeknopf(modUnifac ? "cmdUnifacHilfe" : "cmdOUnifacHilfe", "Hilfe", rahmen);
    (modUnifac ? cmdUnifacHilfe : cmdOUnifacHilfe) = hilfe;
    knoepfe->addWidget(tabelle);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    h->addLayout(knoepfe);
    h->addStretch(1);
    v->addWidget(rahmen);
    QLabel* hinweis = Named(
        new QLabel(QStringLiteral(
                       "Please note: An existing UNIFAC incrementation of a substance is not a guarantee "
                       "that the item \"UNIFAC\" is acive in the window \"Models\". In certain cases, not "
                       "all combinations of interaction parameters necessary are available."),
                   seite),
        QString::fromLatin1(modUnifac ? "Label14" : "Label15"));
    // Without wrapping, the long sentence would set the minimum width of the page and thereby of
    // the whole window.
    hinweis->setWordWrap(true);
    (modUnifac ? Label14 : Label15) = hinweis;
    v->addWidget(hinweis);
    v->addStretch();
    return seite;
}

QWidget* frmBankEdit::TabVerdampfung() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    Frame8 = Named(new QGroupBox(QStringLiteral("delta(LV)h (T)"), seite), QStringLiteral("Frame8"));
    BoxZeilen z{new QGridLayout(Frame8)};
    const char* const namen[] = {"A ", "alpha", "beta", "C", "D", "E", "T(cr)", "T(Lo) /K", "T(Hi) /K"};
    // Boxes 67 to 75 in the order of the labels: T(cr), with i = 6, is box 73.
    for (int i = 0; i < 9; ++i) z.Add(namen[i], Box(67 + i, Frame8));
    cmdHLVHilfe = Hilfeknopf("cmdHLVHilfe", "Hilfe", Frame8);
    z.grid->addWidget(cmdHLVHilfe, 0, 2, Qt::AlignTop);
    z.grid->setColumnStretch(3, 1);
    v->addWidget(Frame8);
    v->addStretch();
    return seite;
}

// The column beside the tabs, which stays in place when the tab changes. Apart from the help
// button, its buttons get their actions later in Connect.
QWidget* frmBankEdit::BuildRechts() {
    auto* rechts = new QWidget(this);
    auto* v = new QVBoxLayout(rechts);
    v->setContentsMargins(0, 0, 0, 0);
    // Empty until the first Sync sets its text.
    Label42 = Named(new QLabel(rechts), QStringLiteral("Label42"));
    cmdSynonyme = Named(new QPushButton(QStringLiteral("List of synonyms\nfor this substance"), rechts),
                        QStringLiteral("cmdSynonyme"));
    cmdUp = Named(new QPushButton(StandardSymbol(this, QStyle::SP_ArrowUp), QString(), rechts),
                  QStringLiteral("cmdUp"));
    Label56 = Named(new QLabel(QStringLiteral("change substance"), rechts), QStringLiteral("Label56"));
    Label56->setAlignment(Qt::AlignCenter);
    cmdDown = Named(new QPushButton(StandardSymbol(this, QStyle::SP_ArrowDown), QString(), rechts),
                    QStringLiteral("cmdDown"));
    cmdHelp = Hilfeknopf("cmdHelp", "Hilfe", rechts);
    cmdApply = Named(new QPushButton(QStringLiteral("Apply changes\nfor this substance"), rechts),
                     QStringLiteral("cmdApply"));
    esc = Named(new QPushButton(QStringLiteral("Close <Esc>"), rechts), QStringLiteral("esc"));
    v->addWidget(Label42);
    v->addSpacing(12);
    v->addWidget(cmdSynonyme);
    v->addSpacing(12);
    v->addWidget(cmdUp);
    v->addWidget(Label56);
    v->addWidget(cmdDown);
    // The stretch keeps help, apply and close at the lower edge, apart from the buttons for moving
    // between substances.
    v->addStretch();
    v->addWidget(cmdHelp);
    HilfeTaste(this, cmdHelp);
    v->addWidget(cmdApply);
    v->addWidget(esc);
    return rechts;
}

// Puts header, tabs, right column, link and status bar together. When it returns, every control
// that Connect and Sync dereference unchecked must exist; a control dropped from a page has to be
// dropped there too.
void frmBankEdit::BuildControls() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(BuildKopf());
    auto* mitte = new QHBoxLayout;
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // The order of these calls fixes the tab numbers that SSTab1_Click, TabFokus and the
    // controller's SSTab1 field use: 0 is the individual values, 5 the heat of vaporization. The
    // first addTab already changes the current index, which goes unnoticed because Connect runs
    // later.
    SSTab1->addTab(TabEinzelwerte(), QStringLiteral("Individual values"));
    SSTab1->addTab(TabDampfdruck(), QStringLiteral("Vapor pressure p(T)"));
    SSTab1->addTab(TabDichte(), QStringLiteral("L-density"));
    SSTab1->addTab(TabUnifac(true), QStringLiteral("Mod-UNIFAC (DO)"));
    SSTab1->addTab(TabUnifac(false), QStringLiteral("Original UNIFAC"));
    SSTab1->addTab(TabVerdampfung(), QStringLiteral("Heat of vaporization"));
    // Extra width goes to the tabs; the right column keeps its natural size.
    mitte->addWidget(SSTab1, 1);
    mitte->addWidget(BuildRechts());
    v->addLayout(mitte, 1);
    txtWriteDatabaseZ = Named(new QLabel(this), QStringLiteral("txtWriteDatabaseZ"));
    QFont link(QStringLiteral("Arial"), 9);
    link.setUnderline(true);
    txtWriteDatabaseZ->setFont(link);
    txtWriteDatabaseZ->setStyleSheet(QStringLiteral("color: blue;"));
    txtWriteDatabaseZ->setCursor(Qt::PointingHandCursor);
    // The label only looks like a link; eventFilter turns a mouse release on it into
    // txtWriteDatabaseZ_Click.
    txtWriteDatabaseZ->installEventFilter(this);
    v->addWidget(txtWriteDatabaseZ);
    StatusBar3 = Named(new QStatusBar(this), QStringLiteral("StatusBar3"));
    StatusBar3->setSizeGripEnabled(false);
    v->addWidget(StatusBar3);
}

}  // namespace mixtherm
