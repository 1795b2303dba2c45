// Tool windows that hold unsaved data implement this, so that ending the program asks before the
// data are lost.
#pragma once

namespace mixtherm {

class ExitGuard {
  public:
    virtual ~ExitGuard() = default;
    // Asks about (and may save) unsaved data; false cancels the exit.
    virtual bool ConfirmExit() = 0;
};

}  // namespace mixtherm
