// The program's own file dialog for opening a project (*.NU7) or an experimental-data file (*.EX5),
// with a preview of the selected file. It is created once and only hidden between uses, so folder,
// pattern, preview texts and the state of the OK button carry over to the next use.
#pragma once
#include <QDialog>
#include <QString>

#include "base/ProgramState.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;

namespace mixtherm {

class frmCmnDlg : public QDialog {
    Q_OBJECT
  public:
    frmCmnDlg(ProgramState& s, QWidget* parent = nullptr);

    // Shows the dialog modally. name: the initial name (only its file name is shown); folder: the initial
    // folder, empty keeps the current one; pattern: "*.NU7" for projects, anything else is the data-file
    // kind (empty means "*.*"). On acceptance name and folder receive the choice and cancel is 0; else -1
    // and name and folder stay as they were.
    void ShowOpenDialog(std::string& name, std::string& folder, const std::string& pattern,
                        const std::string& caption, Flag& cancel);

    // The folder the file list shows.
    QString Folder() const { return folder_; }

    QStatusBar* StatusBar1;
    QWidget* pctFileOpen;
    QLabel *Label1, *lblOpenPath;
    QToolButton* cmdReturn;
    QLabel* lblOpenFile;
    QLineEdit* txtOpenFile;
    QLabel* lblDatum;
    QListWidget* filOpenList;
    QComboBox* drvOpenList;
    QListWidget* dirOpenList;
    QPushButton *cmdOpenOK, *cmdOpenCancel, *cmdHelp;
    QLabel* Label6;
    QGroupBox* fraViewStoff;
    QLabel* Label3;
    QPlainTextEdit* Text1;
    QLabel *Label4, *Label5, *Label7;
    QPlainTextEdit* Text3;
    QLabel* Label2;
    QPlainTextEdit* Text2;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Build();
    void Form_Activate();
    void filOpenList_Click(QListWidgetItem* item);
    void filOpenList_DblClick();
    void cmdOpenOK_Click();
    void cmdReturn_Click();
    void DeleteSelectedFile();
    // Moves the lists to `folder`; false (and a box) when it cannot be entered.
    bool ChangeFolder(const QString& folder);
    void RefreshFiles();
    // Highlights the list entry that the name box names, or none; no preview runs.
    void ListeFolgtName();
    // Empties the preview and disables "OK, Load".
    void VorschauLeeren();
    // A typed path: a folder is opened, a file is taken, a pattern in another folder is shown there.
    void OeffnePfad(const QString& text);
    void NimmMuster(const QString& pattern);
    void NichtGefunden();
    void SetPattern(const QString& pattern);
    void Accept();
    QString SelectedName() const;

    ProgramState& s_;
    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace mixtherm
