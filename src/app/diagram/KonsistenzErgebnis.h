// The consistency test's result in the diagram window: the deviations of the measured vapour
// compositions drawn as a point set, their mean and bias in the deviation box, and the data analysis's
// hint in the status bar. It is a result of the register (base/Ergebnisse.h): computed from the measured
// points and the model fitted to them, it is cleared the moment either changes, and the diagram then
// shows the reason instead of figures that no longer hold.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/diagram/KurvenSlots.h"
#include "base/Ergebnisse.h"

namespace mixtherm {

// Whether the diagram is handed the figures of a consistency test: in consistency mode, and the test
// found enough points to give a mean and a bias (fewer leave the count in aExternPunkte at 0).
bool KonsistenzFiguren(const ProgramState& s);

class KonsistenzErgebnis {
  public:
    // `kontext` is the diagram the result is shown in.
    KonsistenzErgebnis(ProgramState& s, std::function<Graph2DKontext()> kontext);
    KonsistenzErgebnis(const KonsistenzErgebnis&) = delete;
    KonsistenzErgebnis& operator=(const KonsistenzErgebnis&) = delete;

    // The hidden point-set button drew point set `set`: with the test's figures, they are its result now.
    void PunkteGezeichnet(int set);
    // The result, once a test was drawn in this diagram (before, the register holds none of it: no button
    // of the diagram computes one); null before.
    const Ergebnis* Test() const { return test_.get(); }

  private:
    // The figures drawn, as far as the diagram still shows them, make way for the reason.
    void Veraltet();

    ProgramState& s_;
    std::function<Graph2DKontext()> kontext_;
    std::unique_ptr<Ergebnis> test_;
    // What was drawn: a later chart (another set in that slot, an imported chart) is not the test's.
    int set_ = 0;
    std::vector<double> x_, y_;
    std::string text_;
};

}  // namespace mixtherm
