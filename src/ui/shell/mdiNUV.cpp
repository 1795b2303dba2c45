#include "ui/shell/mdiNUV.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QWidgetAction>
#include <algorithm>
#include <memory>

#include "app/expdata/TpxEditor.h"
#include "app/shell/DatenMenue.h"
#include "app/shell/ProgrammStart.h"
#include "app/shell/Umrechner.h"
#include "base/Declare.h"
#include "core/curves/OpenDiagram.h"
#include "platform/ExitGuard.h"
#include "platform/FensterImBild.h"
#include "ui/calc/frmCalcInput.h"
#include "ui/dbeditor/frmBankEdit.h"
#include "ui/diagram/frmGraph2D.h"
#include "ui/diagram/frmGraphCalc.h"
#include "ui/distillation/frmDestFenster.h"
#include "ui/expdata/frmFitting.h"
#include "ui/expdata/frmTpxEdit.h"
#include "ui/expdata/frmXYEdit.h"
#include "ui/models/frmVModell.h"
#include "ui/shell/frmPhantom1.h"
#include "ui/shell/frmTextEdit.h"
#include "ui/substances/frmStoffwahl.h"

namespace mixtherm {

mdiNUV::mdiNUV(ProgramState& s, QWidget* parent)
    : QMainWindow(parent), s_(s), messages_(this), files_(this, &s) {
    setObjectName(QStringLiteral("mdiNUV"));
    setWindowTitle(QString::fromUtf8(kCaption));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(43, 2, 0));
    // A window that closes (a result window sent back, one that closes itself before its error box)
    // hands the focus back to the window worked in before it, not to the oldest one.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Windows open at remembered places and designed sizes; each is kept inside what can be seen. A
    // window that cannot be made small enough is reached by scrolling the area, which then does not
    // stretch the main window past the screen either.
    QApplication::instance()->installEventFilter(new FensterImBild(this));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    s_.ui.msg = &messages_;
    s_.ui.pointer = &pointer_;
    s_.ui.shell = this;
    s_.ui.files = &files_;
    BuildMenus();
    BuildToolbar();
    RegisterForms();
}

void mdiNUV::RegisterForms() {
    RegisterFormFactory(QStringLiteral("frmStoffwahl"), [this](mdiNUV&) -> QWidget* {
        auto* form = new frmStoffwahl(s_);
        QMdiSubWindow* frame = mdiArea->addSubWindow(form);
        frame->resize(frame->sizeHint().expandedTo(form->size()));
        frame->move(TwipsToPixels(s_.win.iStoffwahlLeft), TwipsToPixels(s_.win.iStoffwahlTop));
        return form;
    });
    RegisterModelForms(*this, s_);
    RegisterCalcForms(*this, s_);
    RegisterDiagramForms(*this, s_);
    // The diagram menu and the dispatcher reach the diagram window through its port.
    auto diagramPort = std::make_shared<Graph2DPort>(*this);
    SetDiagramWindowProvider([diagramPort] { return diagramPort.get(); });
    RegisterDbEditorForms(*this, s_);
    RegisterShellForms();
    RegisterDistillationForms(*this, s_);
    RegisterFormFactory(QStringLiteral("frmXYEdit"), [this](mdiNUV& m) { return frmXYEdit::Erzeuge(m, s_); });
    RegisterFormFactory(QStringLiteral("frmTpxEdit"),
                        [this](mdiNUV& m) { return frmTpxEdit::Erzeuge(m, s_); });
    RegisterFormFactory(QStringLiteral("frmFitting"),
                        [this](mdiNUV& m) { return frmFitting::Erzeuge(m, s_); });
}

QObject* mdiNUV::Control(const QString& name) const {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        // A tool window's own caption is set by its name as well.
        if (QObject* o = controls_.value(name)) return o;
        return Form(name);
    }
    QWidget* form = Form(name.left(dot));
    return form ? form->findChild<QObject*>(name.mid(dot + 1)) : nullptr;
}

mdiNUV::~mdiNUV() {
    // The state outlives the window: hand it back its null services.
    s_.ui.msg = s_.ui.ownMsg.get();
    s_.ui.pointer = s_.ui.ownPointer.get();
    s_.ui.shell = s_.ui.ownShell.get();
    s_.ui.files = s_.ui.ownFiles.get();
}

void mdiNUV::Register(const QString& name, QObject* o) {
    o->setObjectName(name);
    controls_.insert(name, o);
}

QAction* mdiNUV::AddAction(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    Register(name, a);
    return a;
}

QMenu* mdiNUV::AddMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    Register(name, m);
    controls_.insert(name, m->menuAction());
    m->menuAction()->setObjectName(name);
    return m;
}

namespace {

struct Entry {
    const char* name;
    const char* caption;
};

// Diagram entries by index; "-" marks separators, "" a submenu filled separately.
const char* const kGrafCaptions[32] = {
    "p-x diagram VL(L)E                                                 isothermal",
    "Equilibrium diagram x(V) vs. x(L)                         isothermal",
    "-",
    "T-x Diagram  VL(L)E                                                isobaric",
    "Equilibrium diagram x(V) vs. x(L)                         isobaric",
    "-",
    "LLE diagram only (T-x binodal curve)",
    "-",
    "Mixture vapor pressure  p(LV)=Fu(T)                   isosteric",
    "-",
    "Activity coefficients f(i) or ln f(i ) vs. x(L)            isothermal  |isobaric ",
    "ln(f2/f1)  vs. x(L)                                                      isothermal",
    "Limiting activity coefficient ln f(1,inf) vs. 1/T",
    "Activities  a1, a2  vs. x(L)                                        isothermal | isobaric",
    "Activity a2 vs. a1                                                      isothermal",
    "-",
    "relative Volatility alpha(1,2)  vs. x(L)                     isothermal | isobaric",
    "K-factors  (VER)  K1, K2  vs x(L)                             isothermal | isobaric  ",
    "-",
    "Gibbs excess function  GE vs. x(L)                         isothermal",
    "-",
    "Gibbs function of mixing delta(M)G  vs. x(L)      isothermal",
    "-",
    "Exzess Enthalpy  HE  vs. x(L)                                  isothermal",
    "Exzess Entropy T*SE  vs. x(L)                                  isothermal)",
    "Exzess Heat capacity  CpE vs. x(L)                         isothermal",
    "-",
    "Enthalpy of vaporization of ideal mixtures",
    "-",
    "Density rhoL, rhoV vs. x              isothermal",
    "Density rhoL, rhoV vs. x              isobaric",
    "Density rhoL, rhoV vs. T              isosteric",
};

const char* const kGraf1[8] = {"Function delta(M)G vs. x(L)",
                               "-",
                               "1st deriv. to x2",
                               "2nd deriv. to x2",
                               "3rd deriv. to x2",
                               "4th deriv. to x2",
                               "5th deriv. to x2",
                               "6th deriv. to x2"};
const char* const kGraf2[8] = {"Function GE  vs. x(L)", "-",
                               "1st deriv.to x2",       "2nd deriv. to x2",
                               "3rd deriv. to x2",      "4th deriv. to x2",
                               "5th deriv. to x2",      "6th deriv. to x2"};
const char* const kGraf3[6] = {"Total Vaporization delta(LV)H = Fu(x )                    isothermal  ",
                               "Total Vaporization  delta(LV)H = Fu(x)                     isobaric",
                               "-",
                               "Equilibrium Vaporization  delta(LV)H = Fu(x)isobaric/isothermal,  p given",
                               "-",
                               "Total Vaporization   delta(LV)H = Fu(T)                     isosteric"};

const char* const kSubEdit[10] = {"subst.1",  "subst. 2", "subst. 3", "subst. 4", "subsr. 5",
                                  "subst. 6", "subst. 7", "subst. 8", "subst. 9", "subst.10"};

}  // namespace

void mdiNUV::BuildMenus() {
    auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };

    QMenu* daten = AddMenu(nullptr, QStringLiteral("mnuDaten"), QStringLiteral(" Data..."));
    connect(daten, &QMenu::aboutToShow, this, [this] { mnuDaten_Click(s_); });
    connect(AddAction(daten, "mnuOpenBank_0", "Open database *.Z07 / new project"), &QAction::triggered, this,
            [this] { mnuOpenBank_Click(s_, 0); });
    AddAction(daten, "mnuOpenBank_1", "-");
    connect(AddAction(daten, "mnuOpenBank_2", "Open database *.Z06 / new project"), &QAction::triggered, this,
            [this] { mnuOpenBank_Click(s_, 2); });
    connect(AddAction(daten, "mnuLoadLastSession", "Load last session"), &QAction::triggered, this,
            [this] { mnuLoadLastSession_Click(s_); });
    connect(AddAction(daten, "mnuLoadProject", "Load a project (*.NU7)"), &QAction::triggered, this,
            [this] { mnuLoadProject_Click(s_); });
    QAction* save = AddAction(daten, "mnuSaveProject", "Save current project (as *.NU7)");
    save->setEnabled(false);
    connect(save, &QAction::triggered, this, [this] { mnuSaveProject_Click(s_); });
    daten->addSeparator();
    QAction* status =
        AddAction(daten, "mnuProjectStatus", "State of the project (database / components / exper. data)");
    status->setEnabled(false);
    connect(status, &QAction::triggered, this, &mdiNUV::mnuProjectStatus_Click);
    QAction* diagnose = AddAction(daten, "mnuDatenStatus", "Substance data diagnosis");
    diagnose->setEnabled(false);
    connect(diagnose, &QAction::triggered, this, &mdiNUV::mnuDatenStatus_Click);
    daten->addSeparator();
    QAction* expInput =
        AddAction(daten, "mnuExpInput", "Editor for exper. T-p-x data       NEW (Enter | Load *.EX5)");
    expInput->setEnabled(false);
    on(expInput, [this] { mnuExpInput_Click(s_); });
    QAction* expEdit = AddAction(daten, "mnuExpEdit", "Editor for exper. T-p-x Data     (View | Edit) ");
    expEdit->setEnabled(false);
    on(expEdit, [this] { mnuExpEdit_Click(s_); });
    on(AddAction(daten, "mnuEditXY", "Editor for X-Y data                (Load *.XY| Input | Edit)"),
       [this] { ShowForm("frmXYEdit"); });
    daten->addSeparator();
    QMenu* edit = AddMenu(daten, QStringLiteral("mnuEdit"), QStringLiteral("Database Editor for ..."));
    edit->menuAction()->setEnabled(false);
    for (int i = 1; i <= 10; ++i)
        on(AddAction(edit, QStringLiteral("mnuSubEdit_%1").arg(i), kSubEdit[i - 1]),
           [this, i] { mnuSubEdit_Click(s_, i); });
    QAction* fit = AddAction(daten, "mnuFit", "Fitting of k(ij) or GE-model parameters on exper. data");
    fit->setVisible(false);
    on(fit, [this] { mnuFit_Click(s_); });
    on(AddAction(daten, "mnuKonsTest", "Consistency test for experimental data"),
       [this] { mnuKonsTest_Click(s_); });
    daten->addSeparator();
    connect(AddAction(daten, "mnuOUnif", "Table of the Original-UNIFAC groups"), &QAction::triggered, this,
            &mdiNUV::ShowOUnifacTable);
    connect(AddAction(daten, "mnuMUnif", "Table of the Mod-UNIFAC groups"), &QAction::triggered, this,
            &mdiNUV::ShowMUnifacTable);
    daten->addSeparator();
    connect(AddAction(daten, "mnuShowApp_path", "Show current working directory for mixtherm"),
            &QAction::triggered, this,
            [this] { s_.ui.msg->Info("current working directory for mixtherm", s_.app.sAppPfad); });
    daten->addSeparator();
    QAction* exitAction =
        AddAction(daten, "mnuExit", "Exit                                               Alt+F4");
    connect(exitAction, &QAction::triggered, this, &mdiNUV::mnuExit_Click);

    QAction* stoff = menuBar()->addAction(QStringLiteral("Substances"));
    Register(QStringLiteral("mnuStoff"), stoff);
    stoff->setEnabled(false);
    connect(stoff, &QAction::triggered, this, [this] { ShowForm("frmStoffwahl"); });
    QAction* modell = menuBar()->addAction(QStringLiteral("Models"));
    Register(QStringLiteral("mnuModell"), modell);
    modell->setEnabled(false);
    connect(modell, &QAction::triggered, this, [this] { ShowForm("frmVModell"); });

    BuildGraph2DMenu();
    QMenu* graph3D = AddMenu(nullptr, QStringLiteral("mnuGraph3D"), QStringLiteral("Diagram 3D (binary)..."));
    graph3D->menuAction()->setVisible(false);
    graph3D->menuAction()->setEnabled(false);

    QMenu* calc = AddMenu(nullptr, QStringLiteral("mnuCalc"), QStringLiteral("Calculations..."));
    calc->menuAction()->setEnabled(false);
    connect(calc, &QMenu::aboutToShow, this, [this, calc] {
        if (!mnuCalc_Click(s_)) QMetaObject::invokeMethod(calc, &QMenu::close, Qt::QueuedConnection);
    });
    AddAction(calc, "calc_1", "Flash Calculations V-L (T, p, eta(V), xL(i), xV(i))");
    AddAction(calc, "calc_2", "-");
    AddAction(calc, "calc_3", "Activity coefficients, ...        isothermal");
    AddAction(calc, "calc_4", "-");
    AddAction(calc, "calc_5", "Enthalpy of vaporization of ideal mixtures");

    QMenu* dest = AddMenu(nullptr, QStringLiteral("mnuDest"), QStringLiteral(" Distillation..."));
    dest->menuAction()->setEnabled(false);
    connect(dest, &QMenu::aboutToShow, this, [this, dest] {
        if (!mnuDest_Click(s_)) QMetaObject::invokeMethod(dest, &QMenu::close, Qt::QueuedConnection);
    });
    AddAction(dest, "mnuThiele", "McCabe-Thiele design method (for binary systems) ");
    AddAction(dest, "mnuBatchDist", "Batch distillation (multicomponent)");

    QAction* options = menuBar()->addAction(QStringLiteral("Options"));
    Register(QStringLiteral("mnuOptions"), options);
    options->setEnabled(false);
    connect(options, &QAction::triggered, this, &mdiNUV::mnuOptions_Click);
    QAction* umrex = menuBar()->addAction(QStringLiteral("Unit Converter"));
    Register(QStringLiteral("mnuUmrex"), umrex);
    on(umrex, [this] { mnuUmrex_Click(s_); });

    QMenu* window = AddMenu(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("Windows"));
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        window->clear();
        for (QMdiSubWindow* w : mdiArea->subWindowList()) {
            QAction* a = window->addAction(w->windowTitle());
            a->setCheckable(true);
            a->setChecked(w == mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
    });

    QMenu* hilfe = AddMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("Hilfe/Info..."));
    auto topic = [this](QAction* a, int t) {
        connect(a, &QAction::triggered, this, [this, t] { ShowHelp(t); });
    };
    topic(AddAction(hilfe, "mnuAbout", "About this program (german)"), 33390);
    connect(AddAction(hilfe, "mnuHilfeHinweis", "Hinweis zur HTML-Hilfe (german)"), &QAction::triggered, this,
            [this] { help_->ShowHinweis(); });
    topic(AddAction(hilfe, "mnuIndex", "Hilfe zur Hilfe, Hilfe-Index (german)"), 33410);
    topic(AddAction(hilfe, "mnuTip", "Zeige Tipps und Tricks (german)"), 11124);
    connect(AddAction(hilfe, "mnuProjektInfo", "Project info"), &QAction::triggered, this,
            &mdiNUV::mnuProjectStatus_Click);
    connect(AddAction(hilfe, "mnuInfo", "Info"), &QAction::triggered, this, &mdiNUV::ShowVersion);

    // The X-Y editor's pop-up menu: not in the menu bar.
    auto* edit2 = new QMenu(QStringLiteral("PopUp menu for XY editor"), this);
    Register(QStringLiteral("mnuEdit2"), edit2);
    // Each item presses the X-Y editor's button for its command.
    auto press = [this](QAction* a, const char* button) {
        connect(a, &QAction::triggered, this, [this, button] {
            if (QWidget* f = Form(QStringLiteral("frmXYEdit")))
                if (auto* b = f->findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
        });
    };
    press(AddAction(edit2, "mnuCopy2", "Copy"), "cmdClipboard");
    press(AddAction(edit2, "mnuPaste2", "Paste"), "cmdClipEinfuegen");
    QMenu* erase2 = AddMenu(edit2, QStringLiteral("mnuErase2"), QStringLiteral("Delete"));
    press(AddAction(erase2, "mnuSubDelNull2", "marked cell(s) => 0"), "cmdEraseSelected");
    press(AddAction(erase2, "mnuSubDelLine2", "remove marked line(s)"), "cmdErase");
}

void mdiNUV::BuildGraph2DMenu() {
    QMenu* graph2D =
        AddMenu(nullptr, QStringLiteral("mnuGraph2D"), QStringLiteral("&2D Diagrams(binary))..."));
    graph2D->menuAction()->setEnabled(false);
    connect(graph2D, &QMenu::aboutToShow, this, [this, graph2D] {
        if (!mnuGraph2D_Click(s_)) QMetaObject::invokeMethod(graph2D, &QMenu::close, Qt::QueuedConnection);
    });
    for (int i = 0; i < 32; ++i) {
        const QString name = QStringLiteral("graf_%1").arg(i);
        if (i != 19 && i != 21 && i != 27) {
            QAction* a = AddAction(graph2D, name, kGrafCaptions[i]);
            connect(a, &QAction::triggered, this, [this, i] { graf_Click(s_, i, *this); });
            continue;
        }
        // Opening a submenu is itself a request of type 0 that fixes the condition.
        QMenu* sub = AddMenu(graph2D, name, kGrafCaptions[i]);
        connect(sub, &QMenu::aboutToShow, this, [this, i] { graf_Click(s_, i, *this); });
        const int submenu = i == 19 ? 2 : i == 21 ? 1 : 3;
        const char* const* captions = submenu == 2 ? kGraf2 : submenu == 1 ? kGraf1 : kGraf3;
        const int count = submenu == 3 ? 6 : 8;
        for (int k = 0; k < count; ++k) {
            QAction* a = AddAction(sub, QStringLiteral("graf%1_%2").arg(submenu).arg(k), captions[k]);
            if (a->isSeparator()) continue;
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, submenu, k] {
                if (submenu == 3)
                    graf3_Click(s_, k, *this);
                else
                    graf12_Click(s_, submenu, k, *this);
            });
        }
    }
}

void mdiNUV::ZeigeTpxInput() {
    auto* dialog = qobject_cast<QDialog*>(LoadFormWidget(QStringLiteral("frmTpxInput")));
    if (!dialog) {
        NotYetAvailable(QStringLiteral("The diagram parameter dialog"));
        s_.diag.bTpxInputCancel = kTrue;
        return;
    }
    dialog->exec();
    // Every request loads the dialog afresh, as its load resets the cancel flag.
    UnloadForm("frmTpxInput");
}

void mdiNUV::GraphCalcAlsTangentenRechner() {
    if (auto* f = qobject_cast<frmGraphCalc*>(Form(QStringLiteral("frmGraphCalc")))) f->AlsTangentenRechner();
}

void mdiNUV::HauptmenueFokussieren() {
    if (frmPhantom1) frmPhantom1->setFocus();
}

void mdiNUV::OeffneDiagramm(int16_t& iTyp) {
    DiagramWindowPort* port = diagramWindow_ ? diagramWindow_() : nullptr;
    if (!port) {
        NotYetAvailable(QStringLiteral("The diagram window"));
        return;
    }
    OpenDiagram(s_, iTyp, *port);
}

void mdiNUV::BuildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    Toolbar1->setFixedHeight(TwipsToPixels(432) + 6);
    struct Button {
        int index;
        QStyle::StandardPixmap icon;
        const char* tip;
    };
    const Button buttons[] = {
        {2, QStyle::SP_FileIcon, " new project "},
        {4, QStyle::SP_BrowserReload, " load last session"},
        {6, QStyle::SP_DialogOpenButton, " load an existing project  "},
        {8, QStyle::SP_DialogSaveButton, " save the current project "},
        {14, QStyle::SP_FileDialogNewFolder, " experimental data NEW"},
        {16, QStyle::SP_FileDialogDetailedView, "  Editor for exper. data, Fitting  "},
        {20, QStyle::SP_FileDialogListView, " X-Y Editor  "},
        {22, QStyle::SP_DriveHDIcon, " Database Editor, List of synonyms "},
        {26, QStyle::SP_MessageBoxInformation, " Project Info "},
    };
    int next = 0;
    for (int i = 1; i <= 26; ++i) {
        const QString name = QStringLiteral("Toolbar1_%1").arg(i);
        if (next < static_cast<int>(std::size(buttons)) && buttons[next].index == i) {
            const Button& b = buttons[next++];
            QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString());
            a->setToolTip(QString::fromUtf8(b.tip));
            Register(name, a);
            if (b.index == 2) {
                connect(a, &QAction::triggered, this, [this] { NeuesProjekt(s_); });
            } else if (b.index == 4 || b.index == 6) {
                const bool lastSession = b.index == 4;
                connect(a, &QAction::triggered, this, [this, lastSession] {
                    for (const char* f : {"frmGraph2D", "frmBankEdit", "frmCalcInput", "frmVCalcOut",
                                          "frmBatchDist", "frmVModell"})
                        if (QWidget* w = Form(QString::fromLatin1(f))) w->close();
                    if (lastSession)
                        mnuLoadLastSession_Click(s_);
                    else
                        mnuLoadProject_Click(s_);
                });
            } else if (b.index == 8) {
                connect(a, &QAction::triggered, this, [this] { mnuSaveProject_Click(s_); });
            } else if (b.index == 14) {
                connect(a, &QAction::triggered, this, [this] { mnuExpInput_Click(s_); });
            } else if (b.index == 16) {
                connect(a, &QAction::triggered, this, [this] { mnuExpEdit_Click(s_); });
            } else if (b.index == 20) {
                connect(a, &QAction::triggered, this, [this] { ShowForm("frmXYEdit"); });
            } else if (b.index == 22) {
                connect(a, &QAction::triggered, this, [this] {
                    mnuSubEdit_Click(s_, 1);
                    // The button opens the editor on its second page.
                    if (QWidget* f = Form(QStringLiteral("frmBankEdit")))
                        if (auto* tab = f->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
                            tab->setCurrentIndex(1);
                });
            } else if (b.index == 26) {
                connect(a, &QAction::triggered, this, &mdiNUV::mnuProjectStatus_Click);
            }
        } else if (i == 25) {
            // The data-diagnosis button with the traffic-light box over its left end.
            auto* holder = new QWidget(Toolbar1);
            auto* layout = new QHBoxLayout(holder);
            layout->setContentsMargins(8, 0, 0, 0);
            cmdDatenDiagnose = new QPushButton(QStringLiteral("     Data Diagnosis"), holder);
            cmdDatenDiagnose->setObjectName(QStringLiteral("cmdDatenDiagnose"));
            cmdDatenDiagnose->setToolTip(
                QStringLiteral(" ...shows data situation and resulting calculation possibilties"));
            cmdDatenDiagnose->setMinimumWidth(
                std::max(TwipsToPixels(1692), cmdDatenDiagnose->sizeHint().width() + TwipsToPixels(316)));
            layout->addWidget(cmdDatenDiagnose);
            txtAmpel = new QLineEdit(cmdDatenDiagnose);
            txtAmpel->setObjectName(QStringLiteral("txtAmpel"));
            txtAmpel->setReadOnly(true);
            txtAmpel->setFrame(false);
            txtAmpel->setCursor(Qt::ArrowCursor);
            txtAmpel->setFocusPolicy(Qt::NoFocus);
            txtAmpel->setToolTip(QStringLiteral(" \"traffic lights\" green - yellow - orange - red "));
            txtAmpel->setGeometry(TwipsToPixels(36), 3, TwipsToPixels(280), TwipsToPixels(300));
            // A click on the traffic light is a click on the button it sits on.
            txtAmpel->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(cmdDatenDiagnose, &QPushButton::clicked, this, &mdiNUV::mnuDatenStatus_Click);
            QAction* a = Toolbar1->addWidget(holder);
            Register(name, a);
            Register(QStringLiteral("cmdDatenDiagnose"), cmdDatenDiagnose);
            Register(QStringLiteral("txtAmpel"), txtAmpel);
        } else {
            Register(name, Toolbar1->addSeparator());
        }
    }
    auto* spacer = new QWidget(Toolbar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);
    cmdErstnutzer = new QPushButton(QStringLiteral("Erste Schritte (german)"), Toolbar1);
    cmdErstnutzer->setToolTip(QStringLiteral("Exercises for beginners "));
    cmdErstnutzer->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    cmdErstnutzer->setMinimumSize(std::max(TwipsToPixels(1692), cmdErstnutzer->sizeHint().width()),
                                  TwipsToPixels(460));
    Toolbar1->addWidget(cmdErstnutzer);
    Register(QStringLiteral("cmdErstnutzer"), cmdErstnutzer);
    connect(cmdErstnutzer, &QPushButton::clicked, this, [this] { ShowHelp(11223); });
}

void mdiNUV::MDIForm_Load(const QString& appFolder, const QString& commandLine) {
    StartInfo info;
    info.appPath = FromQ(QDir(appFolder).absolutePath());
    info.localeFormatted075 = FromQ(QLocale().toString(0.75));
    info.commandLine = FromQ(commandLine);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.screenWidthTwips = PixelsToTwips(screen->size().width());
        info.screenHeightTwips = PixelsToTwips(screen->size().height());
    }
    help_ = std::make_unique<HelpService>(ToQ(info.appPath), s_.ui);
    ProgrammStart(s_, info);
    frmPhantom1 = new mixtherm::frmPhantom1(this);
    frmPhantom1->show();
    ProjektAusKommandozeile(s_, info.commandLine);
}

void mdiNUV::NotYetAvailable(const QString& what) {
    s_.ui.msg->Info("mixtherm", FromQ(what) + " is not available in this version yet.");
}

void mdiNUV::ShowVersion() {
    const std::string text = "mixtherm\r\nThermodynamics of fluid mixtures\r\n\r\nVersion " +
                             FromQ(QApplication::applicationVersion());
    s_.ui.msg->Box(text, " mixtherm ", MsgIcon::Information, MsgButtons::Ok);
}

void mdiNUV::Beep() {
    QApplication::beep();
}

void mdiNUV::RegisterFormFactory(const QString& name, FormFactory make) {
    factories_.insert(name, std::move(make));
}

QWidget* mdiNUV::Form(const QString& name) const {
    for (const auto& f : forms_)
        if (f && f->objectName() == name) return f;
    return nullptr;
}

QWidget* mdiNUV::LoadFormWidget(const QString& name) {
    if (QWidget* w = Form(name)) return w;
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd()) return nullptr;
    QWidget* w = (*it)(*this);
    if (!w) return nullptr;
    w->setObjectName(name);
    RegisterForm(w);
    return w;
}

void mdiNUV::LoadForm(const std::string& formName) {
    LoadFormWidget(ToQ(formName));
}

void mdiNUV::PressButton(const std::string& formName, const std::string& button) {
    QWidget* f = Form(ToQ(formName));
    if (auto* b = f ? f->findChild<QAbstractButton*>(ToQ(button)) : nullptr) b->click();
}

void mdiNUV::ShowForm(const std::string& formName) {
    const QString name = ToQ(formName);
    QWidget* w = LoadFormWidget(name);
    if (!w) {
        NotYetAvailable(QStringLiteral("The window ") + name);
        return;
    }
    QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    (frame ? frame : w)->show();
    w->show();
    w->raise();
    w->activateWindow();
    // That activates only the main window: a window inside the work area becomes active through its
    // sub-window, and its activation handler runs then (the result window recomputes there).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void mdiNUV::UnloadForm(const std::string& formName) {
    QWidget* f = Form(ToQ(formName));
    if (!f) return;
    QWidget* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    if (!frame) frame = f;
    if (frame->close()) delete frame;
    forms_.removeAll(nullptr);
}

void mdiNUV::ShowTextEdit(const TextEditRequest& request) {
    // One text window serves both layouts: a window of the other layout gives way.
    auto* f = qobject_cast<frmTextEdit*>(Form(QStringLiteral("frmTextEdit")));
    if (f && f->Modus() != request.modus) {
        UnloadForm("frmTextEdit");
        f = nullptr;
    }
    s_.win.iTextEditModus = request.modus;
    if (!f) {
        f = new frmTextEdit(s_, this);
        RegisterForm(f);
    }
    f->setWindowTitle(ToQ(request.caption));
    f->SetzeInfo(ToQ(request.info), request.infoVisible);
    f->SetzeText(ToQ(request.text));
    f->SetzeFensterHoehe(request.windowHeight);
    f->Zeige();
}

void mdiNUV::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && help_) MDIForm_Activate(s_);
}

void mdiNUV::RegisterForm(QWidget* form) {
    forms_.removeAll(nullptr);
    forms_.append(form);
}

bool mdiNUV::IsFormLoaded(const std::string& formName) const {
    const QString name = ToQ(formName);
    return name == objectName() || Form(name) != nullptr;
}

void mdiNUV::UnloadAllForms() {
    setUpdatesEnabled(false);
    for (qsizetype i = forms_.size() - 1; i >= 0; --i) {
        QWidget* f = forms_[i];
        if (!f) continue;
        QWidget* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        if (!frame) frame = f;
        if (frame->close()) delete frame;
    }
    forms_.removeAll(nullptr);
    setUpdatesEnabled(true);
}

namespace {
void ApplyEnabled(QObject* o, bool on) {
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->menuAction()->setEnabled(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
}
}  // namespace

void mdiNUV::SetEnabled(const std::string& control, bool on) {
    if (QObject* o = Control(ToQ(control))) ApplyEnabled(o, on);
}

void mdiNUV::SetVisible(const std::string& control, bool on) {
    QObject* o = Control(ToQ(control));
    if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(on);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->menuAction()->setVisible(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(on);
}

void mdiNUV::SetCaption(const std::string& control, const std::string& caption) {
    QObject* o = Control(ToQ(control));
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(ToQ(caption));
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(ToQ(caption));
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(ToQ(caption));
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(ToQ(caption));
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(ToQ(caption));
}

void mdiNUV::SetChecked(const std::string& control, bool on) {
    if (auto* a = qobject_cast<QAction*>(Control(ToQ(control)))) a->setChecked(on);
}

void mdiNUV::SetBackColor(const std::string& control, int32_t rgb) {
    auto* w = qobject_cast<QWidget*>(Control(ToQ(control)));
    if (!w) return;
    if (rgb == kColorButtonFace) {
        w->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        return;
    }
    w->setStyleSheet(HintergrundStil(rgb));
}

void mdiNUV::ShowHelp(int topic) {
    if (help_) help_->ShowTopic(topic, this);
}

bool mdiNUV::ConfirmExitOfForms() {
    for (const auto& f : forms_) {
        auto* guard = dynamic_cast<ExitGuard*>(f.data());
        if (guard && !guard->ConfirmExit()) return false;
    }
    // Experimental data changed in an editor that has been closed since are still unsaved.
    if (!Form(QStringLiteral("frmTpxEdit"))) {
        Flag cancel = kFalse;
        AskSaveExpData(s_, cancel);
        if (cancel != kFalse) return false;
    }
    return true;
}

void mdiNUV::mnuExit_Click() {
    close();
}

void mdiNUV::closeEvent(QCloseEvent* e) {
    if (exiting_) {
        e->accept();
        return;
    }
    // Unlike closing a tool window, ending the program must not lose typed data: ask first.
    if (!ConfirmExitOfForms()) {
        e->ignore();
        return;
    }
    exiting_ = true;
    ProgrammEnde(s_);
    if (help_) help_->CloseAll();
    emit programEnding();
    e->accept();
    QCoreApplication::quit();
}

}  // namespace mixtherm
