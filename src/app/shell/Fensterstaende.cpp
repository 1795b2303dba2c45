#include "app/shell/Fensterstaende.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace mixtherm {

bool FensterMitStand(const std::string& fenster) {
    static constexpr std::string_view kFenster[] = {
        "frmTpxInput",  // the diagram parameter dialog: "Go to the diagram", "Draw curve now", "Continue >"
        "frmThieleMcCabe",  // the McCabe-Thiele mode, begun by its menu command: no take, every way out ends
                            // it
        "frmBatchDist",     // the batch-distillation mode, likewise
        "frmCalcInput",     // the calculation input, from the kind its menu entry asked for: "Calculation"
        "frmFitting",       // the fitting window and the consistency test: "Continue >" after a usable fit
        "frmGEInput",       // the GE-parameter window: "back"
    };
    return std::find(std::begin(kFenster), std::end(kFenster), fenster) != std::end(kFenster);
}

}  // namespace mixtherm
