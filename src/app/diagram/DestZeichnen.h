// The distillation drawings in the diagram window: the McCabe-Thiele construction behind the hidden
// button cmdDest and the batch-distillation curves behind cmdBatchDist.
#pragma once
#include "app/diagram/KurvenSlots.h"
#include "app/distillation/BatchKurven.h"

namespace mixtherm {

// Runs the stage construction and puts its lines, its staircase and the curved rectifying line (curve
// slot 2) into the chart.
void cmdDest_Click(Graph2DKontext& k);

// Takes the construction out of the chart: its series emptied with their labels, and curve slot 2 given
// back when the curved rectifying line held it.
void KonstruktionEntfernen(Graph2DKontext& k);
// The equilibrium curve of the model and data in force in place of every curve drawn before (the
// construction with them): what the staircase steps on is what it was computed with.
void GleichgewichtNeu(Graph2DKontext& k);

// The batch curves go into free curve slots of the chart like model curves.
class BatchKurvenImDiagramm : public BatchKurvenZiel {
  public:
    explicit BatchKurvenImDiagramm(Graph2DKontext& k) : k_(k) {}
    int GetFreeCurveNumber(const std::vector<KurvenPunktRec>& punkte) override;
    void ZeigeKurve(const BatchKurve& kurve) override;
    std::string ModellLegende() const override { return k_.s.diag.sModellLegende; }
    std::vector<int> LinienMuster() const override;

  private:
    Graph2DKontext& k_;
};

// The hidden button cmdBatchDist.
void cmdBatchDist_Click(Graph2DKontext& k);

}  // namespace mixtherm
