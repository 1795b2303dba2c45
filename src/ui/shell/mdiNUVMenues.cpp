// The main window's menu bar, its diagram menu and the X-Y editor's pop-up menu.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/shell/DatenMenue.h"
#include "app/shell/Umrechner.h"
#include "ui/shell/Fenstermenue.h"
#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// Exactly "-" as the caption makes a separator; an empty caption still makes an ordinary entry.
// Separators are registered under their name too, so numbered names run on without gaps.
QAction* mdiNUV::AddAction(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    Register(name, a);
    return a;
}

QMenu* mdiNUV::AddMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    Register(name, m);
    // Comes after Register so that the name ends up leading to the menu's action: insert replaces
    // the value a key already has. Enabling or hiding a menu title works on that action, and
    // mnuProjectStatus_Click casts the control named mnuGraph2D to QAction.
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

// Submenu of graf_21. The position is the k handed to graf12_Click, so entries must not be moved
// or inserted. The separator takes k = 1, which puts the n-th derivative at k = n + 1: the 4th is
// k = 5.
const char* const kGraf1[8] = {"Function delta(M)G vs. x(L)",
                               "-",
                               "1st deriv. to x2",
                               "2nd deriv. to x2",
                               "3rd deriv. to x2",
                               "4th deriv. to x2",
                               "5th deriv. to x2",
                               "6th deriv. to x2"};
// Submenu of graf_19. It keeps the positions of kGraf1, since graf12_Click serves both tables with
// the same k.
const char* const kGraf2[8] = {"Function GE  vs. x(L)", "-",
                               "1st deriv.to x2",       "2nd deriv. to x2",
                               "3rd deriv. to x2",      "4th deriv. to x2",
                               "5th deriv. to x2",      "6th deriv. to x2"};
// Submenu of graf_27, with a handler of its own, graf3_Click. The separators at 2 and 4 count as
// positions, so the values of k that can be chosen are 0, 1, 3 and 5.
const char* const kGraf3[6] = {"Total Vaporization delta(LV)H = Fu(x )                    isothermal  ",
                               "Total Vaporization  delta(LV)H = Fu(x)                     isobaric",
                               "-",
                               "Equilibrium Vaporization  delta(LV)H = Fu(x)isobaric/isothermal,  p given",
                               "-",
                               "Total Vaporization   delta(LV)H = Fu(T)                     isosteric"};

// Counted from 0 here, while the entry names and mnuSubEdit_Click count from 1: mnuSubEdit_1 shows
// element 0 and mnuSubEdit_10 element 9.
const char* const kSubEdit[10] = {"subst.1",  "subst. 2", "subst. 3", "subst. 4", "subsr. 5",
                                  "subst. 6", "subst. 7", "subst. 8", "subst. 9", "subst.10"};

}  // namespace

// Called once from the constructor, before MDIForm_Load creates the help service and starts the
// program, so nothing here may use a project or help_ directly; only the handlers do, when they
// run. Entries that start disabled or hidden are not switched on again in this function. They are
// reached later through their registered names, which makes a renamed entry a change for every
// caller that uses the name.
void mdiNUV::BuildMenus() {
    auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };
    // Ten titles side by side: with the style's wide padding a small screen or a large display scale
    // would fold the last ones away behind a button.
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar::item { padding: 2px 4px; } QMenuBar { spacing: 2px; }"));

    QMenu* daten = AddMenu(nullptr, QStringLiteral("mnuDaten"), QStringLiteral(" Data..."));
    // aboutToShow is emitted before the menu appears, so what mnuDaten_Click changes in the
    // entries is already visible in this opening.
    connect(daten, &QMenu::aboutToShow, this, [this] { mnuDaten_Click(s_); });
    connect(AddAction(daten, "mnuOpenBank_0", "Open database *.Z07 / new project"), &QAction::triggered, this,
            [this] { mnuOpenBank_Click(s_, 0); });
    // The separator uses up number 1, which is why the two database commands pass 0 and 2 to
    // mnuOpenBank_Click.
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
    // Disabling the menu's action greys the title and keeps the submenu from opening, so the ten
    // entries need no state of their own.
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
    // Alt+F4 is only text in the caption; no shortcut is set here. The entry calls close(), so it
    // passes through closeEvent and its questions about unsaved data just as closing the window
    // does.
    QAction* exitAction =
        AddAction(daten, "mnuExit", "Exit                                               Alt+F4");
    connect(exitAction, &QAction::triggered, this, &mdiNUV::mnuExit_Click);

    // A title that acts at once, without a menu below it. AddAction needs a QMenu to add to, so
    // the entry is added to the bar and registered by hand, as are Models, Options and Unit
    // Converter.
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
    // Its entries are kept by name; the menu is never offered and they have no command.
    for (int i = 0; i <= 8; ++i) AddAction(graph3D, QStringLiteral("mnu3DSub_%1").arg(i), QString());

    QMenu* calc = AddMenu(nullptr, QStringLiteral("mnuCalc"), QStringLiteral("Calculations..."));
    calc->menuAction()->setEnabled(false);
    // When mnuCalc_Click refuses, the menu has to go away again. At this signal it is not yet on
    // the screen, so closing it directly would have no effect and it would still open. The queued
    // call runs from the event loop, after the menu has been shown.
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
    // A refusal by mnuDest_Click closes the menu by the same queued call as in the Calculations
    // menu.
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

    new Fenstermenue(mdiArea, AddMenu(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("Windows")));

    QMenu* hilfe = AddMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("Hilfe/Info..."));
    // The topic number is captured by value, since the lambda runs long after this helper has
    // returned. ShowHelp does nothing as long as there is no help service.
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
    // Made and registered by hand because AddMenu without a parent menu would put it into the menu
    // bar.
    Register(QStringLiteral("mnuEdit2"), edit2);
    // Each item presses the X-Y editor's button for its command.
    auto press = [this](QAction* a, const char* button) {
        // The editor and its button are looked up at each click, as the editor may have been
        // closed or loaded anew since the menu was built. Without either, nothing happens, and
        // click() on a disabled button does nothing. Only the pointer to the button name is
        // captured, so callers must pass string literals.
        connect(a, &QAction::triggered, this, [this, button] {
            if (QWidget* f = Form(QStringLiteral("frmXYEdit")))
                if (auto* b = f->findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
        });
    };
    QAction* copy2 = AddAction(edit2, "mnuCopy2", "Copy");
    QAction* paste2 = AddAction(edit2, "mnuPaste2", "Paste");
    press(copy2, "cmdClipboard");
    press(paste2, "cmdClipEinfuegen");
    QMenu* erase2 = AddMenu(edit2, QStringLiteral("mnuErase2"), QStringLiteral("Delete"));
    press(AddAction(erase2, "mnuSubDelNull2", "marked cell(s) => 0"), "cmdEraseSelected");
    press(AddAction(erase2, "mnuSubDelLine2", "remove marked line(s)"), "cmdErase");
    // Worked out anew at each opening, because the clipboard can change at any time outside the
    // program. Its content counts only if it has text: with just a picture in it, text() is empty
    // and false is passed on.
    connect(edit2, &QMenu::aboutToShow, this, [this, copy2, paste2, erase2] {
        const QClipboard* clip = QGuiApplication::clipboard();
        const XYPopupFreigabe f = mnuEdit2_Freigabe(s_, clip && !clip->text().isEmpty());
        copy2->setEnabled(f.copy);
        paste2->setEnabled(f.paste);
        erase2->menuAction()->setEnabled(f.erase);
    });
}

// Builds graf_0 to graf_31 from kGrafCaptions. The index is at once the place in the menu, part of
// the entry's name and the request number graf_Click receives, so table and handler must keep the
// same order. For example, graf_3 is the isobaric T-x diagram and requests number 3.
void mdiNUV::BuildGraph2DMenu() {
    QMenu* graph2D =
        AddMenu(nullptr, QStringLiteral("mnuGraph2D"), QStringLiteral("&2D Diagrams(binary))..."));
    graph2D->menuAction()->setEnabled(false);
    connect(graph2D, &QMenu::aboutToShow, this, [this, graph2D] {
        // The menu closes itself again when mnuGraph2D_Click refuses. The call is queued for the
        // same reason as in the Calculations menu.
        if (!mnuGraph2D_Click(s_)) QMetaObject::invokeMethod(graph2D, &QMenu::close, Qt::QueuedConnection);
    });
    for (int i = 0; i < 32; ++i) {
        const QString name = QStringLiteral("graf_%1").arg(i);
        // The three entries that open a submenu: 19 the Gibbs excess function, 21 the Gibbs
        // function of mixing, 27 the enthalpy of vaporization. If kGrafCaptions shifts, these
        // numbers must shift with it.
        if (i != 19 && i != 21 && i != 27) {
            QAction* a = AddAction(graph2D, name, kGrafCaptions[i]);
            // Separators such as graf_2 are connected as well, but they cannot be clicked, so
            // their numbers do not reach graf_Click from the menu.
            connect(a, &QAction::triggered, this, [this, i] { graf_Click(s_, i, *this); });
            continue;
        }
        // Opening a submenu requests nothing: its entries give their own type and condition, and a menu
        // browsed and left leaves the diagram of the open window what it is.
        QMenu* sub = AddMenu(graph2D, name, kGrafCaptions[i]);
        // The submenu numbers do not follow the menu order: graf_19 leads to number 2 and the
        // later graf_21 to number 1. The number selects the caption table, goes into the entry
        // names and tells graf12_Click which function is meant.
        const int submenu = i == 19 ? 2 : i == 21 ? 1 : 3;
        const char* const* captions = submenu == 2 ? kGraf2 : submenu == 1 ? kGraf1 : kGraf3;
        // captions is a bare pointer without a length, so the count must match its table: 6 for
        // kGraf3, 8 for the other two. A larger count would read past the end.
        const int count = submenu == 3 ? 6 : 8;
        for (int k = 0; k < count; ++k) {
            // For i = 19 and k = 2 this gives graf2_2 with the caption of the first derivative of
            // GE.
            QAction* a = AddAction(sub, QStringLiteral("graf%1_%2").arg(submenu).arg(k), captions[k]);
            if (a->isSeparator()) continue;
            a->setCheckable(true);
            // Connected to triggered, not toggled: setChecked emits toggled but not triggered, so
            // taking the mark back does not run this handler a second time.
            connect(a, &QAction::triggered, this, [this, a, submenu, k] {
                // A click toggles the mark by itself; the program sets the marks, and only for a request
                // it takes.
                a->setChecked(!a->isChecked());
                // The position k goes on unchanged. The first derivative of GE arrives as
                // graf12_Click with submenu 2 and k = 2, that of the mixing function with submenu
                // 1 and k = 2.
                if (submenu == 3)
                    graf3_Click(s_, k, *this);
                else
                    graf12_Click(s_, submenu, k, *this);
            });
        }
    }
}

}  // namespace mixtherm
