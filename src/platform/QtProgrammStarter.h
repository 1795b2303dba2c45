// Starting a program detached from ours, through QProcess with an argument list (no shell involved).
#pragma once
#include <QProcess>
#include <QStringList>

#include "shell/Umrechner.h"

namespace mixtherm {

class QtProgrammStarter : public ProgrammStarter {
  public:
    bool StarteOhneWarten(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& folder) override {
        QStringList args;
        for (const std::string& a : arguments) args << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(folder));
    }
};

}  // namespace mixtherm
