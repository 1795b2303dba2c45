#include "ui/dbeditor/frmBankEdit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "ui/models/frmVModell.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"
#include "platform/HauptfensterDienste.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

namespace {

constexpr int kFensterBreite = 9900, kFensterHoehe = 8556;  // twips

// Labelled boxes in rows of a grid, label left of its box.
struct BoxZeilen {
    QGridLayout* grid;
    int spalte = 0;
    int zeile = 0;
    void Add(const char* label, QWidget* box) {
        grid->addWidget(new QLabel(QString::fromUtf8(label)), zeile, spalte);
        grid->addWidget(box, zeile, spalte + 1);
        ++zeile;
    }
};

}  // namespace

frmBankEdit::frmBankEdit(ProgramState& s, QWidget* parent) : QWidget(parent), s_(s), ctrl_(s, this) {
    setObjectName(QStringLiteral("frmBankEdit"));
    setWindowTitle(QString::fromLatin1(BankEditController::kCaption));
    QFont basis(QStringLiteral("MS Sans Serif"));
    basis.setBold(true);
    setFont(basis);
    BuildControls();
    Connect();
    Run([this] { ctrl_.Form_Load(); });
    resize(TwipsToPixels(kFensterBreite), TwipsToPixels(kFensterHoehe));
}

QLineEdit* frmBankEdit::Box(int i, QWidget* parent) {
    auto* e = Named(new QLineEdit(parent), QStringLiteral("pp_%1").arg(i));
    QFont f = e->font();
    f.setPointSize(8);
    e->setFont(f);
    e->setMinimumWidth(90);
    e->installEventFilter(this);
    pp[static_cast<size_t>(i)] = e;
    return e;
}

QLineEdit* frmBankEdit::GruppenBox(bool modUnifac, int i, QWidget* parent) {
    auto* e = Named(new QLineEdit(parent), QString::fromLatin1(modUnifac ? "pu_%1" : "po_%1").arg(i));
    QFont f = e->font();
    f.setPointSize(8);
    e->setFont(f);
    e->setMaximumWidth(70);
    e->installEventFilter(this);
    (modUnifac ? pu : po)[static_cast<size_t>(i)] = e;
    return e;
}

QPushButton* frmBankEdit::Hilfeknopf(const char* name, const char* caption, QWidget* parent) {
    auto* b = Named(new QPushButton(QString::fromUtf8(caption), parent), QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this,
            [this, n = std::string(name)] { Run([this, n] { ctrl_.Hilfe_Click(n); }); });
    return b;
}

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
    grid->addWidget(new QLabel(QStringLiteral("CAS-RN"), kopf), 1, 2);
    grid->addWidget(textBox(65), 1, 3);
    Label17 = Named(new QLabel(QStringLiteral("Structure"), kopf), QStringLiteral("Label17"));
    grid->addWidget(Label17, 2, 0);
    grid->addWidget(textBox(66), 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return kopf;
}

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
    z.grid->addWidget(cmdHelpCrit, 0, 2, 2, 1, Qt::AlignTop);
    z.grid->setColumnStretch(3, 1);
    v->addWidget(Frame2);
    v->addStretch();
    return seite;
}

QWidget* frmBankEdit::TabDampfdruck() {
    auto* seite = new QWidget;
    auto* v = new QVBoxLayout(seite);
    Label5 = Named(new QLabel(seite), QStringLiteral("Label5"));
    Label18 = Named(new QLabel(QStringLiteral("(adjustable in window \"Models\")"), seite),
                    QStringLiteral("Label18"));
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
        for (int i = 0; i < 9; ++i) z.Add(namen[i], Box(25 + i, frost));
        z.Add("T(Lo) /K", Box(34, frost));
        z.Add("T(Hi) /K", Box(35, frost));
    }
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
        z.grid->addWidget(cmdCorrelateAUGUST, z.zeile, 0, 1, 2);
    }
    // No equation has the number 3: its frame and box exist but never show.
    auto* leer = rahmen(3, "");
    (new QVBoxLayout(leer))->addWidget(Box(42, leer));
    leer->hide();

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
    BoxZeilen z{new QGridLayout};
    const char* const namen[] = {"A ", "B  ", "C  ", "D ", "E  ", "F ", "G "};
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
    for (int c = 1; c <= 7; ++c) {
        grid->addWidget(GruppenBox(modUnifac, 2 * c - 1, rahmen), c - 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("times group #"), rahmen), c - 1, 1);
        grid->addWidget(GruppenBox(modUnifac, 2 * c, rahmen), c - 1, 2);
    }
    h->addLayout(grid);
    auto* knoepfe = new QVBoxLayout;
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
    for (int i = 0; i < 9; ++i) z.Add(namen[i], Box(67 + i, Frame8));
    cmdHLVHilfe = Hilfeknopf("cmdHLVHilfe", "Hilfe", Frame8);
    z.grid->addWidget(cmdHLVHilfe, 0, 2, Qt::AlignTop);
    z.grid->setColumnStretch(3, 1);
    v->addWidget(Frame8);
    v->addStretch();
    return seite;
}

QWidget* frmBankEdit::BuildRechts() {
    auto* rechts = new QWidget(this);
    auto* v = new QVBoxLayout(rechts);
    v->setContentsMargins(0, 0, 0, 0);
    Label42 = Named(new QLabel(rechts), QStringLiteral("Label42"));
    cmdSynonyme = Named(new QPushButton(QStringLiteral("List of synonyms\nfor this substance"), rechts),
                        QStringLiteral("cmdSynonyme"));
    cmdUp = Named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), rechts),
                  QStringLiteral("cmdUp"));
    Label56 = Named(new QLabel(QStringLiteral("change substance"), rechts), QStringLiteral("Label56"));
    Label56->setAlignment(Qt::AlignCenter);
    cmdDown = Named(new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), rechts),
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
    v->addStretch();
    v->addWidget(cmdHelp);
    v->addWidget(cmdApply);
    v->addWidget(esc);
    return rechts;
}

void frmBankEdit::BuildControls() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(BuildKopf());
    auto* mitte = new QHBoxLayout;
    SSTab1 = Named(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(TabEinzelwerte(), QStringLiteral("Individual values"));
    SSTab1->addTab(TabDampfdruck(), QStringLiteral("Vapor pressure p(T)"));
    SSTab1->addTab(TabDichte(), QStringLiteral("L-density"));
    SSTab1->addTab(TabUnifac(true), QStringLiteral("Mod-UNIFAC (DO)"));
    SSTab1->addTab(TabUnifac(false), QStringLiteral("Original UNIFAC"));
    SSTab1->addTab(TabVerdampfung(), QStringLiteral("Heat of vaporization"));
    mitte->addWidget(SSTab1, 1);
    mitte->addWidget(BuildRechts());
    v->addLayout(mitte, 1);
    txtWriteDatabaseZ = Named(new QLabel(this), QStringLiteral("txtWriteDatabaseZ"));
    QFont link(QStringLiteral("Arial"), 9);
    link.setUnderline(true);
    txtWriteDatabaseZ->setFont(link);
    txtWriteDatabaseZ->setStyleSheet(QStringLiteral("color: blue;"));
    txtWriteDatabaseZ->setCursor(Qt::PointingHandCursor);
    txtWriteDatabaseZ->installEventFilter(this);
    v->addWidget(txtWriteDatabaseZ);
    StatusBar3 = Named(new QStatusBar(this), QStringLiteral("StatusBar3"));
    StatusBar3->setSizeGripEnabled(false);
    v->addWidget(StatusBar3);
}

void frmBankEdit::Connect() {
    for (int i = 0; i < BankEditController::kBoxen; ++i)
        if (QLineEdit* e = pp[static_cast<size_t>(i)])
            connect(e, &QLineEdit::textChanged, this,
                    [this, i](const QString& t) { Run([this, i, t] { ctrl_.pp_Change(i, FromQ(t)); }); });
    for (int i = 1; i <= BankEditController::kGruppen; ++i) {
        connect(pu[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { Run([this, i, t] { ctrl_.pu_Change(i, FromQ(t)); }); });
        connect(po[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { Run([this, i, t] { ctrl_.po_Change(i, FromQ(t)); }); });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        Run([this, tab] { ctrl_.SSTab1_Click(tab); });
        // Focus and selection only for a visible window: a hidden one would take the focus from others.
        if (!isVisible()) return;
        if (auto* e = findChild<QLineEdit*>(ToQ(BankEditController::TabFokus(tab)))) {
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
        }
    });
    auto klick = [this](QPushButton* b, void (BankEditController::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Run([this, h] { (ctrl_.*h)(); }); });
    };
    klick(cmdCorrelateAUGUST, &BankEditController::cmdCorrelateAUGUST_Click);
    klick(cmdApply, &BankEditController::cmdApply_Click);
    klick(esc, &BankEditController::esc_Click);
    klick(cmdUp, &BankEditController::cmdUp_Click);
    klick(cmdDown, &BankEditController::cmdDown_Click);
    klick(cmdSynonyme, &BankEditController::cmdSynonyme_Click);
    klick(cmdUNIFTab, &BankEditController::cmdUNIFTab_Click);
    klick(cmdOUnifTab, &BankEditController::cmdOUnifTab_Click);
    auto* escTaste = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escTaste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escTaste, &QShortcut::activated, esc, &QPushButton::click);
}

void frmBankEdit::Sync() {
    setWindowTitle(ToQ(ctrl_.Caption));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(windowTitle());
    const QString hintergrund = ctrl_.vorschau
                                    ? QStringLiteral("background-color: %1;")
                                          .arg(FarbeAusBGR(BankEditController::kVorschauFarbe).name())
                                    : QStringLiteral("background-color: white;");
    auto zeige = [&](QLineEdit* e, const std::string& t) {
        if (!e) return;
        const QSignalBlocker b(e);
        const QString q = ToQ(t);
        if (e->text() != q) {
            e->setText(q);
            e->setCursorPosition(0);
        }
        e->setReadOnly(ctrl_.vorschau);
        if (e->styleSheet() != hintergrund) e->setStyleSheet(hintergrund);
    };
    for (size_t i = 0; i < pp.size(); ++i) zeige(pp[i], ctrl_.pp[i]);
    for (size_t i = 1; i < pu.size(); ++i) {
        zeige(pu[i], ctrl_.pu[i]);
        zeige(po[i], ctrl_.po[i]);
    }
    Label17->setVisible(ctrl_.strukturSichtbar);
    pp[66]->setVisible(ctrl_.strukturSichtbar);
    cmdHelpCrit->setText(Zeilen(ctrl_.cmdHelpCrit));
    Label42->setText(Zeilen(ctrl_.Label42));
    Label5->setText(ToQ(ctrl_.Label5));
    lblGleichung->setText(ToQ(ctrl_.lblGleichung));
    cmdUp->setEnabled(ctrl_.navigationEnabled);
    cmdDown->setEnabled(ctrl_.navigationEnabled);
    Label56->setEnabled(ctrl_.navigationEnabled);
    cmdApply->setVisible(!ctrl_.vorschau);
    esc->setToolTip(ToQ(ctrl_.escToolTip));
    StatusBar3->showMessage(ToQ(ctrl_.StatusBar3));
    txtWriteDatabaseZ->setText(ToQ(ctrl_.txtWriteDatabaseZ));
    cmdCorrelateAUGUST->setEnabled(ctrl_.cmdCorrelateAUGUSTEnabled);
    {
        const QSignalBlocker b(SSTab1);
        SSTab1->setCurrentIndex(ctrl_.SSTab1);
    }
    for (int i = 1; i <= 6; ++i) {
        QGroupBox* g = frapLV[static_cast<size_t>(i)];
        const bool markiert = i == ctrl_.markierterRahmen;
        g->setFlat(markiert);
        const int32_t farbe = markiert ? BankEditController::kMarkiertFarbe : BankEditController::kGrauFarbe;
        const QString stil =
            QStringLiteral("QGroupBox { font-weight: %1; } QGroupBox::title { color: %2; }")
                .arg(markiert ? QStringLiteral("bold") : QStringLiteral("normal"), FarbeAusBGR(farbe).name());
        if (g->styleSheet() != stil) g->setStyleSheet(stil);
    }
}

void frmBankEdit::Aktiviert() {
    Run([this] { ctrl_.Form_Activate(); });
}

HauptfensterDienste* frmBankEdit::Haupt() const {
    return Hauptfenster(s_.ui.shell);
}

void frmBankEdit::Beep() {
    QApplication::beep();
}

void frmBankEdit::Position(int& topTwips, int& leftTwips) const {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    topTwips = PixelsToTwips(f->y());
    leftTwips = PixelsToTwips(f->x());
}

void frmBankEdit::CloseWindow() {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? static_cast<QWidget*>(frame) : this)->close();
}

void frmBankEdit::AktualisiereModellFenster() {
    HauptfensterDienste* w = Haupt();
    auto* vm = w ? qobject_cast<frmVModell*>(w->Form(QStringLiteral("frmVModell"))) : nullptr;
    if (!vm) return;
    VModellController& c = vm->Controller();
    c.AktualisiereCmbP0();
    for (size_t i = 1; i < ctrl_.txtHLVFlagFarbe.size() && i < c.zeilen.size(); ++i)
        c.zeilen[i].hlvFarbe = ctrl_.txtHLVFlagFarbe[i];
    vm->Zeige();
}

void frmBankEdit::ZeigeGruppenTabelle(bool modUnifac) {
    if (HauptfensterDienste* w = Haupt()) modUnifac ? w->ShowMUnifacTable() : w->ShowOUnifacTable();
}

bool frmBankEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWriteDatabaseZ) {
        if (event->type() == QEvent::MouseButtonRelease) {
            Run([this] { ctrl_.txtWriteDatabaseZ_Click(); });
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, box, &QLineEdit::selectAll);  // typing replaces the whole value
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        focusNextPrevChild(k->key() == Qt::Key_Down);
        return true;
    }
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)) return false;
    const QString text = k->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const QString name = box->objectName();
    const int group = name.startsWith(QLatin1String("pp_"))   ? 0
                      : name.startsWith(QLatin1String("pu_")) ? 1
                                                              : 2;
    const int index = name.mid(3).toInt();
    int key = text.at(0).unicode();
    BankEditController::KeyPress(group, index, key);
    if (key == 0) return true;
    if (key != text.at(0).unicode()) {
        box->insert(QString(QChar(key)));
        return true;
    }
    return false;
}

void frmBankEdit::closeEvent(QCloseEvent* event) {
    int top = 0, left = 0;
    Position(top, left);
    ctrl_.Form_QueryUnload(top, left);
    event->accept();
}

void RegisterDbEditorForms(mdiNUV& w, ProgramState& s) {
    w.RegisterFormFactory(QStringLiteral("frmBankEdit"), [&s](mdiNUV& main) -> QWidget* {
        auto* form = new frmBankEdit(s);
        // A fixed frame without a close box: the window closes by "Close <Esc>", which asks first.
        QMdiSubWindow* frame =
            main.MdiArea()->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowTitle(form->windowTitle());
        frame->adjustSize();
        frame->move(TwipsToPixels(s.win.iBankEditLeft), TwipsToPixels(s.win.iBankEditTop));
        QObject::connect(frame, &QMdiSubWindow::aboutToActivate, form, &frmBankEdit::Aktiviert);
        form->Aktiviert();
        return form;
    });
    // Toolbar button 22 opens the editor anew for component 1 on its second page (the menu entries go
    // through mnuSubEdit_Click).
    auto oeffne = [&s, &w](int komp, int tab) {
        s.mix.iEditKomp = static_cast<int16_t>(komp);
        w.UnloadForm("frmBankEdit");
        w.ShowForm("frmBankEdit");
        if (QWidget* f = w.Form(QStringLiteral("frmBankEdit")))
            if (auto* t = f->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) t->setCurrentIndex(tab);
    };
    if (auto* a = qobject_cast<QAction*>(w.Control(QStringLiteral("Toolbar1_22")))) {
        a->disconnect(&w);  // the main window's placeholder
        QObject::connect(a, &QAction::triggered, &w, [oeffne] { oeffne(1, 1); });
    }
}

}  // namespace mixtherm
