// The diagram dispatcher: every diagram request enters here. It keeps or closes the open diagram
// window, sets the starting coordinate range, the model names, title, captions and curve count of the
// requested type, and opens the diagram window or has the open one add the new curves.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

// What the dispatcher needs of the diagram window; the window subsystem implements it.
class DiagramWindowPort {
  public:
    virtual ~DiagramWindowPort() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Unload() = 0;
    // Loads and shows the window; its load draws at once when bDrawCurveNow is set and the code is below 200.
    virtual void Show() = 0;
    // Presses the draw button, which adds the new curves to the open diagram.
    virtual void PressDraw() = 0;
    // Runs the mouse read-out once at the chart's origin, with no button or shift state.
    virtual void MouseMoveAtOrigin() = 0;
    // Gives the status-bar colour box the system's button-face colour.
    virtual void SetStatusColorBoxButtonFace() = 0;
};

// Handles the request for diagram type `iTyp` (the requester passes iDiagrammTyp). `window` is the
// diagram window; the batch-distillation window is asked for through the shell ("frmBatchDist").
// False when the request was not taken: the open diagram of other axes is kept (the user said No to
// deleting it), and the requester gives back what its request set.
bool OpenDiagram(ProgramState& s, int16_t& iTyp, DiagramWindowPort& window);

// Fills aModellLegende and sModellLegende for the current model.
void FillModellLegende(ProgramState& s);

}  // namespace mixtherm
