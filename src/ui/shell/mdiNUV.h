// The main window: the frame of every tool window, its menus and toolbar, the start-up and the exit.
#pragma once
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <memory>

#include "app/diagram/Graph2DHauptfenster.h"
#include "app/shell/DiagrammMenue.h"
#include "base/ProgramState.h"
#include "platform/HauptfensterDienste.h"
#include "platform/HelpService.h"
#include "platform/QtServices.h"
#include "ui/projects/QtFileDialogs.h"
#include "ui/shell/FensterEntlader.h"

namespace mixtherm {

class DiagramWindowPort;

class mdiNUV : public QMainWindow,
               public ShellView,
               public DiagrammAnschluss,
               public Graph2DHauptfenster,
               public HauptfensterDienste {
    Q_OBJECT
  public:
    static constexpr const char* kCaption =
        "mixtherm   Phase Equilibria Vapor-Liquid(-Liquid), Thermodynamic Functions of Mixtures, "
        "Distillation";

    // Installs the Qt services into the state; the window lives as long as the program.
    explicit mdiNUV(ProgramState& s, QWidget* parent = nullptr);
    ~mdiNUV() override;

    // The start-up: shared state, UNIFAC files, menus, and a project named on the command line.
    void MDIForm_Load(const QString& appFolder, const QString& commandLine);

    // The exit command: the last session is saved, the result log written, help closed, the program ends.
    void mnuExit_Click();

    // Tool windows register here when they are created; the name is their object name.
    void RegisterForm(QWidget* form);
    // How to create the named tool window; ShowForm creates it on demand.
    using FormFactory = std::function<QWidget*(mdiNUV&)>;
    void RegisterFormFactory(const QString& name, FormFactory make);
    // The loaded tool window of that name, or nullptr.
    QWidget* Form(const QString& name) const override;
    QMdiArea* MdiArea() const override { return mdiArea; }
    HelpService& Help() { return *help_; }
    // A named menu entry, toolbar button or control, or nullptr; "frmX.control" names a control of the
    // loaded tool window frmX.
    QObject* Control(const QString& name) const;

    // ShellView
    bool IsFormLoaded(const std::string& formName) const override;
    void UnloadAllForms() override;
    void UnloadForm(const std::string& formName) override;
    void SetEnabled(const std::string& control, bool on) override;
    void SetVisible(const std::string& control, bool on) override;
    void SetCaption(const std::string& control, const std::string& caption) override;
    void SetChecked(const std::string& control, bool on) override;
    void SetBackColor(const std::string& control, int32_t rgb) override;
    void ShowHelp(int topic) override;
    void ShowForm(const std::string& formName) override;
    void ShowTextEdit(const TextEditRequest& request) override;
    void LoadForm(const std::string& formName) override;
    void PressButton(const std::string& formName, const std::string& button) override;

    // Diagram requests of the menus. The diagram window plugs in here: its registration hands over a
    // provider of its port, and registers the parameter dialog "frmTpxInput" (a QDialog) as a form
    // factory. Until then both say that they are not available.
    using DiagramWindowProvider = std::function<DiagramWindowPort*()>;
    void SetDiagramWindowProvider(DiagramWindowProvider provider) { diagramWindow_ = std::move(provider); }
    // DiagrammAnschluss: the parameter dialog shown modally (unloaded when it closes), the dispatcher.
    void ZeigeTpxInput() override;
    bool OeffneDiagramm(int16_t& iTyp) override;
    // Graph2DHauptfenster (its ZeigeTpxInput is the one above).
    void GraphCalcAlsTangentenRechner() override;
    void HauptmenueFokussieren() override;

    // The reports and the shell's own windows: data diagnosis, project status, options, UNIFAC groups.
    static int16_t iZeilen(const std::string& text);
    void mnuDatenStatus_Click();
    void mnuProjectStatus_Click();
    void mnuOptions_Click();
    void ShowOUnifacTable() override;
    void ShowMUnifacTable() override;
    void ShowProjectStatus() override;
    void ModellGeaendert() override;
    void Beep() override;

    // Controls of the window.
    QMdiArea* mdiArea = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton* cmdDatenDiagnose = nullptr;
    QLineEdit* txtAmpel = nullptr;
    QPushButton* cmdErstnutzer = nullptr;
    QWidget* frmPhantom1 = nullptr;

  signals:
    // The exit has run and the program is about to end.
    void programEnding();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void BuildMenus();
    void BuildGraph2DMenu();
    void BuildToolbar();
    void RegisterForms();
    void RegisterShellForms();
    QAction* AddAction(QMenu* menu, const QString& name, const QString& caption);
    QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);
    void Register(const QString& name, QObject* o);
    void NotYetAvailable(const QString& what);
    // The loaded tool window, created hidden by its factory when it is not loaded; nullptr without one.
    QWidget* LoadFormWidget(const QString& name);
    bool ConfirmExitOfForms();
    void ShowVersion();

    ProgramState& s_;
    QtMessages messages_;
    QtPointer pointer_;
    QtFileDialogs files_;
    DiagramWindowProvider diagramWindow_;
    QHash<QString, FormFactory> factories_;
    std::unique_ptr<HelpService> help_;
    QHash<QString, QObject*> controls_;
    QList<QPointer<QWidget>> forms_;  // in the order they were loaded
    FensterEntlader* entlader_ = nullptr;
    bool exiting_ = false;
};

}  // namespace mixtherm
