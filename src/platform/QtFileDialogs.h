// File dialogs over Qt's dialog; the commands' filters "Text (*.EXT)|*.EXT" become Qt's name filters.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "shell/Services.h"

namespace mixtherm {

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    bool Choose(const FileDialogRequest& request, std::string& path) override;
    // "Database (*.Z06)|*.Z06|All (*.*)|*.*" -> "Database (*.Z06);;All (*.*)"
    static QString NameFilters(const std::string& filter);

  private:
    QPointer<QWidget> parent_;
};

}  // namespace mixtherm
