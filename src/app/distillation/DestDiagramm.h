// The diagram window as the distillation windows drive it: its opening for a diagram type and its
// hidden buttons. The diagram window implements this; until it exists, DiagrammAblage stands in: it
// runs the same core procedures and keeps what they draw in the shared state (aMcCabeSerien) and in its
// own curve slots, where the diagram window will take it over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/distillation/BatchKurven.h"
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
    // cmdTausch12: swaps the diagram's components; in McCabe-Thiele mode it removes the construction.
    virtual void cmdTausch12() = 0;
    // cmdBatchDist: draws the curves of aBatchKurven.
    virtual void cmdBatchDist() = 0;
    // Closes the diagram window.
    virtual void Unload() = 0;
};

// Stand-in for the diagram window: the diagram is "open" between OpenDiagram and Unload; the batch
// curves go into 24 curve slots kept here.
class DiagrammAblage : public DestDiagramm, public BatchKurvenZiel {
  public:
    explicit DiagrammAblage(ProgramState& s) : s_(s) {}
    bool IsLoaded() const override { return geladen; }
    void OpenDiagram(int16_t iTyp) override;
    void cmdDest() override;
    void cmdTausch12() override;
    void cmdBatchDist() override;
    void Unload() override;

    // BatchKurvenZiel
    int GetFreeCurveNumber(const std::vector<KurvenPunktRec>& punkte) override;
    void ZeigeKurve(const BatchKurve& kurve) override;
    std::string ModellLegende() const override { return sModellLegende; }

    static constexpr int kKurven = 24;
    bool geladen = false;
    std::string sModellLegende;
    std::vector<BatchKurve> aKurven = std::vector<BatchKurve>(kKurven + 1);  // slots 1..24, n 0 = free
    std::string sStatus1, sStatus2;
    int32_t iStatusFarbe = 0;

  private:
    ProgramState& s_;
};

}  // namespace mixtherm
