// Which parameter set a GE input sub-system holds; shared by the GE input window's source files.
#pragma once

#include "core/models/BinaerSpeicher.h"

namespace mixtherm::geinput_intern {
inline bool IstWilsonSatz(int set) {
    return set == kSetWilson || set == kSetGEMixWilson;
}
inline bool IstNRTLSatz(int set) {
    return set == kSetNRTL || set == kSetGEMixNRTL;
}
inline bool IstRKSatz(int set) {
    return set == kSetRedlichKister || set == kSetGEMixRedlichKister;
}
inline bool IstUniquacSatz(int set) {
    return set == kSetUNIQUAC || set == kSetGEMixUNIQUAC;
}
}  // namespace mixtherm::geinput_intern
