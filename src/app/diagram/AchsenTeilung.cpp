/*
 * Picks the values at which an axis gets numbers, ticks and grid lines, then thins the numbers
 * until their texts fit the drawn length. PassendeTeilung starts from AchsenTeilung's division and
 * lets ZahlenFrei test it with the caller's text measure. If it fails, an automatic spacing is
 * retried with fewer intervals; after that, numbers are dropped from the last division tried.
 */
#include "app/diagram/AchsenTeilung.h"

#include <algorithm>
#include <cmath>

namespace mixtherm {

Teilung AchsenTeilung(const ChartAxis& a, int maxTicks) {
    Teilung t;
    if (LogarithmischGezeichnet(a)) {
        t.log = true;
        t.zahlen = t.ticks = t.gitter = LogTickValues(a.min, a.max);
        if (t.zahlen.size() >= kLogMindestZahlen) return t;
        // Too narrow for its marks (99 to 101): so short a piece of a logarithmic axis reads as a
        // linear one, in linear steps.
        t.zahlSchritt = NiceStep(a.min, a.max, maxTicks);
        t.zahlen = t.ticks = t.gitter = TickValues(a.min, a.max, t.zahlSchritt);
        return t;
    }
    const double auto_ = NiceStep(a.min, a.max, maxTicks);
    // A step set by hand counts only when positive; otherwise the automatic step stands in,
    // separately for numbers, ticks and grid.
    auto schritt = [auto_](bool automatisch, double wert) { return !automatisch && wert > 0 ? wert : auto_; };
    t.zahlSchritt = schritt(a.autoSpacing, a.numberStep);
    t.zahlen = TickValues(a.min, a.max, t.zahlSchritt);
    t.ticks = TickValues(a.min, a.max, schritt(a.autoTick, a.tickStep));
    t.gitter = TickValues(a.min, a.max, schritt(a.autoGrid, a.gridStep));
    return t;
}

bool ZahlenFrei(const Teilung& t, const ChartAxis& a, double laenge, const ZahlAusdehnung& ausdehnung) {
    if (t.zahlen.size() < 2) return true;
    const double spanne = t.log ? std::log10(a.max / a.min) : a.max - a.min;
    if (!(spanne > 0) || !std::isfinite(spanne)) return true;
    double laengste = 0, enger = laenge;
    for (size_t i = 0; i < t.zahlen.size(); ++i) {
        laengste = std::max(laengste, ausdehnung(t.Text(t.zahlen[i])));
        if (i == 0) continue;
        const double d = t.log ? std::log10(t.zahlen[i] / t.zahlen[i - 1]) : t.zahlen[i] - t.zahlen[i - 1];
        // On an axis from 0 to 100 over 400 pixels, numbers 20 apart lie 80 pixels apart, so the
        // longest text may take 74.
        enger = std::min(enger, laenge * std::fabs(d) / spanne);
    }
    // A gap of half a digit keeps neighbours apart.
    return enger >= laengste + 6;
}

Teilung PassendeTeilung(const ChartAxis& a, int maxTicks, double laenge, const ZahlAusdehnung& ausdehnung) {
    Teilung t = AchsenTeilung(a, maxTicks);
    if (!(laenge > 0) || ZahlenFrei(t, a, laenge, ausdehnung)) return t;
    // Marks at decades do not depend on maxTicks, so a retry would only repeat them.
    if ((!t.log || t.zahlSchritt > 0) && a.autoSpacing)
        for (int m = maxTicks - 1; m >= 1; --m) {
            t = AchsenTeilung(a, m);
            if (ZahlenFrei(t, a, laenge, ausdehnung)) return t;
        }
    const std::vector<double> alle = t.zahlen;
    // Of five numbers, step 2 keeps the first, third and fifth, and step 4 the two ends; ticks and
    // grid stay.
    for (size_t jede = 2; jede < alle.size(); ++jede) {
        t.zahlen.clear();
        for (size_t i = 0; i < alle.size(); i += jede) t.zahlen.push_back(alle[i]);
        if (ZahlenFrei(t, a, laenge, ausdehnung)) return t;
    }
    // Not even two numbers fit: the first stands alone.
    if (!alle.empty()) t.zahlen = {alle.front()};
    return t;
}

}  // namespace mixtherm
