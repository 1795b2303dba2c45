#!/usr/bin/env python3
"""Reference values of the single-point result pages (tests/calc/CalcOut_test.cpp).

Ethanol (1) / water (2) with NRTL and Antoine vapour pressures exactly as modified_raoult.py (Smith, Van
Ness and Abbott, Table B.2; DECHEMA parameters via ChemSep), ideal vapour:
- activity-coefficient page at T = 350 K, x1 = 0.3: gamma(i), GE/RT = sum x ln gamma,
  dMG/RT = sum x ln(x gamma), alpha(1,2) = p0(1) gamma(1) / (p0(2) gamma(2));
- bubble point (flash with eta(V) = 0) at T = 350 K, x1 = 0.3;
- enthalpy of vaporization, total isobaric at 101.325 kPa of pure ethanol (feed 2 kmol ethanol, 0 water):
  dh = A exp(-alpha Tr) (1 - Tr)^beta with the test's own coefficients A = 50000 J/mol, alpha = 0,
  beta = 0.38 at Tr = T0/Tcr, Tcr = 514 K, T0 the Antoine boiling temperature; rounded to whole J/mol;
  the same for the feed 0.3 kmol ethanol, 0.7 kmol water (Tcr of water 647.096 K): the unrounded mixture
  values that the log records, molar, specific and extensive, and the boiling temperatures; for the
  equilibrium vaporization of the same liquid feed, its bubble temperature at 101.325 kPa and the
  enthalpies weighted with the vapour.
Standard library only.
"""
import math

from modified_raoult import SYSTEMS, bisect, bubble_p, f32, nrtl, p0

if __name__ == "__main__":
    T, x1 = 350.0, 0.3
    c1, c2, a12, a21, al = SYSTEMS["ethanol/water"]
    g1, g2 = nrtl(x1, T, a12, a21, al)
    ge = x1 * math.log(g1) + (1 - x1) * math.log(g2)
    gm = x1 * math.log(x1 * g1) + (1 - x1) * math.log((1 - x1) * g2)
    alpha = p0(c1, T) * g1 / (p0(c2, T) * g2)
    print("gamma", "%.9g %.9g" % (g1, g2), "GE/RT %.9g dMG/RT %.9g alpha %.9g" % (ge, gm, alpha))
    print("p0 %.9g %.9g" % (p0(c1, T), p0(c2, T)))
    p, y1 = bubble_p("ethanol/water", x1, T)
    print("bubble p %.9g y1 %.9g" % (p, y1))
    t0 = bisect(lambda t: p0(c1, t) - 101.325, 300.0, 400.0)
    dh = round(50000.0 * (1 - t0 / 514.0) ** 0.38)
    print("T0 ethanol %.9g dh %d extensive %d specific %d" % (t0, dh, 2 * dh, math.floor(dh / f32(46.068))))
    t0w = bisect(lambda t: p0(c2, t) - 101.325, 300.0, 420.0)
    dhw = round(50000.0 * (1 - t0w / 647.096) ** 0.38)
    molar = 0.3 * dh + 0.7 * dhw
    m = f32(f32(0.3 * f32(46.068)) + f32(0.7 * f32(18.015)))
    print("feed 0.3/0.7: T0 %.9g %.9g dh %d %d molar %.9g specific %.9g extensive %.9g"
          % (t0, t0w, dh, dhw, molar, molar / m, 0.3 * dh + 0.7 * dhw))
    tlv = bisect(lambda t: bubble_p("ethanol/water", 0.3, t)[0] - 101.325, 340.0, 380.0)
    _, ylv = bubble_p("ethanol/water", 0.3, tlv)
    print("equilibrium: T(LV) %.9g y1 %.9g dh %.9g" % (tlv, ylv, ylv * dh + (1 - ylv) * dhw))
