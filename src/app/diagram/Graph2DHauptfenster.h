// What the diagram window asks of the main window beyond the named forms of ShellView. The main window
// implements it and hands itself to the diagram window when it creates it.
#pragma once

namespace mixtherm {

class Graph2DHauptfenster {
  public:
    virtual ~Graph2DHauptfenster() = default;
    // The parameter dialog, modal; its choice (or s.diag.bTpxInputCancel) is in s.diag when it returns.
    virtual void ZeigeTpxInput() = 0;
    // The loaded single-point calculator switches to computing the tangent.
    virtual void GraphCalcAlsTangentenRechner() = 0;
    // The focus goes back to the main window's menu.
    virtual void HauptmenueFokussieren() = 0;
};

}  // namespace mixtherm
