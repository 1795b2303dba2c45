#include "app/shell/Fensterstaende.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mixtherm {

bool FensterMitStand(const std::string& fenster) {
    static constexpr std::array<std::string_view, 3> kFenster = {
        "frmTpxInput",      // the diagram parameter dialog: "Go to the diagram", "Draw curve now", "Continue >"
        "frmThieleMcCabe",  // the McCabe-Thiele mode, begun by its menu command: no take, every way out ends it
        "frmBatchDist",     // the batch-distillation mode, likewise
    };
    return std::find(kFenster.begin(), kFenster.end(), fenster) != kFenster.end();
}

}  // namespace mixtherm
