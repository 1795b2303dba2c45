// Pure-component vapour pressures by the equation chosen for each component, their inversion to boiling
// temperatures, and the vapour pressures of the whole mixture. T in K, p in kPa.
//
// Every evaluation reports through `deviation` how far its temperature lies outside the validity range
// of the equation used: T - TLo below it (negative), T - THi above it (positive), rounded to whole
// kelvins; 0 inside or when the equation's limits are not tested.
#pragma once
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// The normal pressure in kPa.
inline constexpr double kPNormal = 101.325;

// Passes of the Newton iterations before they give up.
inline constexpr int kVaporPressureMaxPasses = 200;

// p0 of component i at T by the equation `code` ("AUG", "ALP", "AHP", "FRO", "WAG", "THO"). 0 when the
// code names no equation or the equation cannot be evaluated there.
double CalcVaporPressure(const ProgramState& s, int i, double T, const std::string& code, int16_t& deviation);

// The temperature at which the equation `code` gives p. 0 with err = 0 when the code names no equation;
// 0 with err = -1 when the evaluation fails (vanishing derivative, an iteration that does not converge,
// an argument outside the equation's domain).
double CalcBoilingTemperature(const ProgramState& s, int i, double p, const std::string& code,
                              int16_t& deviation, Flag& err);

// The normal boiling temperature of component i: the database value when present, else T(101.325 kPa)
// by `code`. A blank code is replaced by the equation of choice (WAG before FRO before ALP before AHP),
// and that choice is written back. 0 when no equation gives one.
double GetNormalBoilingTemperature(const ProgramState& s, int i, std::string& code, int16_t& deviation);

// Fills aP0(1..nKomp) at T: by the equations aP0Code in the activity-coefficient concept, by the
// equation of state in the fugacity-coefficient concept. err = the last component whose p0 is 0
// (in the fugacity-coefficient concept only below its critical temperature); `deviation` takes every
// non-zero deviation of an equation and is otherwise left as the caller set it.
void CalcAllVaporPressures(ProgramState& s, double T, int16_t& err, int16_t& deviation);

}  // namespace mixtherm
