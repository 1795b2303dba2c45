// The diagram menus' entries as the menu logic addresses them: by menu and entry number, so the entry
// names are built in one place only.
#pragma once
#include <string>

#include "base/Services.h"

namespace mixtherm {

// Entry k of diagram menu `menu` (1 and 2 the Gibbs-function menus, 3 the third one).
inline std::string DiagrammEintrag(int menu, int k) {
    return "graf" + std::to_string(menu) + "_" + std::to_string(k);
}

inline void SetDiagrammEintragEnabled(ShellView& sh, int menu, int k, bool on) {
    sh.SetEnabled(DiagrammEintrag(menu, k), on);
}

inline void SetDiagrammEintragChecked(ShellView& sh, int menu, int k, bool on) {
    sh.SetChecked(DiagrammEintrag(menu, k), on);
}

}  // namespace mixtherm
