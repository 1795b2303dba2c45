// File dialogs over Qt's dialog; the commands' filters "Text (*.EXT)|*.EXT" become Qt's name filters.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "base/Services.h"

namespace mixtherm {

class ProgramState;
class frmCmnDlg;

class QtFileDialogs : public FileDialogs {
  public:
    // With a state, requests for a preview open the program's own dialog (created on first use and
    // kept, hidden, between uses).
    explicit QtFileDialogs(QWidget* parent = nullptr, ProgramState* state = nullptr)
        : parent_(parent), state_(state) {}
    ~QtFileDialogs() override;
    QtFileDialogs(const QtFileDialogs&) = delete;
    QtFileDialogs& operator=(const QtFileDialogs&) = delete;
    bool Choose(const FileDialogRequest& request, std::string& path) override;
    // "Database (*.Z06)|*.Z06|All (*.*)|*.*" -> "Database (*.Z06);;All (*.*)"
    static QString NameFilters(const std::string& filter);

  private:
    QPointer<QWidget> parent_;
    ProgramState* state_;
    frmCmnDlg* preview_ = nullptr;  // owned here; the parent window only places it
};

}  // namespace mixtherm
