#!/usr/bin/env python3
"""Reference values of the single-point result pages (tests/calc/CalcOut_test.cpp).

Ethanol (1) / water (2) with NRTL and Antoine vapour pressures exactly as modified_raoult.py (Smith, Van
Ness and Abbott, Table B.2; DECHEMA parameters via ChemSep), ideal vapour:
- activity-coefficient page at T = 350 K, x1 = 0.3: gamma(i), GE/RT = sum x ln gamma,
  dMG/RT = sum x ln(x gamma), alpha(1,2) = p0(1) gamma(1) / (p0(2) gamma(2));
- bubble point (flash with eta(V) = 0) at T = 350 K, x1 = 0.3;
- enthalpy of vaporization, total isobaric at 101.325 kPa of pure ethanol (feed 2 kmol ethanol, 0 water):
  dh = A exp(-alpha Tr) (1 - Tr)^beta with the test's own coefficients A = 50000 J/mol, alpha = 0,
  beta = 0.38 at Tr = T0/Tcr, Tcr = 514 K, T0 the Antoine boiling temperature; rounded to whole J/mol.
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
