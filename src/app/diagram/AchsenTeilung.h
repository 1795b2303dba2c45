// Where an axis of the chart carries numbers, ticks and grid lines, and how many numbers it has room for.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/diagram/ChartModel.h"

namespace mixtherm {

// A logarithmic axis has its marks at its decades (or at 1, 2, 5 or every digit times them), a very
// narrow one at linear steps; a linear axis at its steps, each chosen by the chart while automatic.
struct Teilung {
    std::vector<double> zahlen, ticks, gitter;
    double zahlSchritt = 0;  // 0 on a logarithmic axis with marks at its decades
    bool log = false;
    std::string Text(double v) const {
        return log && !(zahlSchritt > 0) ? LogTickText(v) : TickText(v, zahlSchritt);
    }
};

// The division of `a` with at most `maxTicks` intervals where the chart chooses the spacing.
Teilung AchsenTeilung(const ChartAxis& a, int maxTicks);

// The length a number's text takes along its axis, in pixels.
using ZahlAusdehnung = std::function<double(const std::string&)>;

// True when the numbers of `t` on the axis `a`, `laenge` pixels long, leave a gap between neighbours.
bool ZahlenFrei(const Teilung& t, const ChartAxis& a, double laenge, const ZahlAusdehnung& ausdehnung);

// The division of `a` whose numbers never run into one another on an axis `laenge` pixels long: an
// automatic spacing takes larger steps, a spacing set by the user or the marks of a logarithmic axis show
// every second, third ... number. Ticks and grid lines follow an automatic spacing.
Teilung PassendeTeilung(const ChartAxis& a, int maxTicks, double laenge, const ZahlAusdehnung& ausdehnung);

}  // namespace mixtherm
