// Row arithmetic the fitting window's source files share.
#pragma once

namespace mixtherm::fitting_intern {
inline bool IstA(int k) {
    return k % 3 == 0;
}
}  // namespace mixtherm::fitting_intern
