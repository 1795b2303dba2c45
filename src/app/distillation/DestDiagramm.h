// The diagram window as the distillation windows drive it: its opening for a diagram type and its
// hidden buttons. The diagram window implements it.
#pragma once
#include <cstdint>

#include "base/ProgramState.h"

namespace mixtherm {

class DestDiagramm {
  public:
    virtual ~DestDiagramm() = default;
    virtual bool IsLoaded() const = 0;
    // Prepares and opens the diagram of type iTyp (6, or the batch codes 200, 201, 202).
    virtual void OpenDiagram(int16_t iTyp) = 0;
    // cmdDest: the McCabe-Thiele stage construction and its drawing.
    virtual void cmdDest() = 0;
    // Takes the stage construction (its lines, staircase and labels) out of the diagram: it belongs to
    // inputs that are no longer those of the design window.
    virtual void KonstruktionEntfernen() = 0;
    // Draws the equilibrium curve anew under the model and data in force, in place of the curves drawn
    // before (and the construction on them), with its legend and status line.
    virtual void GleichgewichtNeu() = 0;
    // cmdTausch12: swaps the diagram's components; in McCabe-Thiele mode it removes the construction.
    virtual void cmdTausch12() = 0;
    // cmdBatchDist: draws the curves of aBatchKurven.
    virtual void cmdBatchDist() = 0;
    // Closes the diagram window.
    virtual void Unload() = 0;
};

}  // namespace mixtherm
