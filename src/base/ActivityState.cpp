/*
 * Sizes the UNIFAC tables to the largest group number plus one, so that a group number is itself
 * the index.
 */
#include "base/ActivityState.h"

namespace mixtherm {

// All tables are zero until the first load.
ModUnifState::ModUnifState()
    : aModUnifA(0, kMaxMainGroup, 0, kMaxMainGroup),
      aModUnifB(0, kMaxMainGroup, 0, kMaxMainGroup),
      aModUnifC(0, kMaxMainGroup, 0, kMaxMainGroup),
      aModUnifMainGroup(kMaxSubgroup + 1, 0),
      aModUnifGelistet(kMaxSubgroup + 1, 0) {}

// R and Q too get their full length here, 0..232.
OUnifState::OUnifState()
    : aOUnifA(0, kMaxMainGroup, 0, kMaxMainGroup),
      aOUnifR(kMaxSubgroup + 1, 0.0f),
      aOUnifQ(kMaxSubgroup + 1, 0.0f),
      aOUnifMainGroup(kMaxSubgroup + 1, 0),
      aOUnifGelistet(kMaxSubgroup + 1, 0) {}

}  // namespace mixtherm
