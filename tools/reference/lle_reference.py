#!/usr/bin/env python3
"""Independent reference values for the liquid-liquid equilibrium and the excess functions of a binary,
computed with the standard library only and nothing shared with the program's own iterations.

1. Mutual solubilities of water (1) / 1-butanol (2) by NRTL, solved on the isoactivity equations
   x1' g1' = x1'' g1'', x2' g2' = x2'' g2'' with a two-dimensional Newton iteration (analytic gamma,
   central-difference Jacobian), not on the common tangent of GM the program uses.
   Parameters: Gmehling, Onken et al., DECHEMA Chemistry Data Series Vol. I, Part 1a, p. 336 (via the
   ChemSep IPD file, shared data binary-ge-params.csv): A12 = 1325.3230 K, A21 = 253.6411 K,
   alpha12 = 0.4447, tau_ij = A_ij / T, G_ij = exp(-alpha tau_ij).
   The table of the data file gives x_water = 0.9945 / 0.6009 at 298.15 K for this set.
2. The symmetric Redlich-Kister binary gE/RT = A x1 x2: spinodal x = (1 -/+ sqrt(1 - 2/A))/2 in closed
   form, binodal from ln(x/(1 - x)) + A (1 - 2x) = 0 by bisection.
3. The three-phase temperature of water / 1-butanol at 101.325 kPa: the temperature at which the
   coexisting liquids of 1. have the bubble pressure p = x1 g1 p01 + x2 g2 p02 (ideal vapour; equal in
   both liquids by isoactivity), found by bisection. Vapour pressures: Antoine log10(p/kPa) = A -
   B/(t/degC + C) of Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids, 5th ed.,
   Appendix A (shared data substances.csv): water 7.11564, 1687.537, 230.17; 1-butanol 6.6493,
   1395.14, 182.739; coefficients and vapour pressures rounded to 32-bit floats as the program stores
   them.
4. NRTL excess enthalpy from the analytic temperature derivative of gE/RT with temperature-dependent
   tau_ij = (a_ij + b_ij t + c_ij t^2)/T, t = T - 273.15, and alpha = a + b t:
   HE = -R T^2 d(gE/RT)/dT, differentiated term by term (no finite differences).
Outputs x' and x'' as the program reports them: x2 of the phase rich in component 1, and of the phase
rich in component 2.
"""
import math
import struct

R = 8.314462618


def nrtl_lng(x1, tau12, tau21, alpha):
    x2 = 1.0 - x1
    g12, g21 = math.exp(-alpha * tau12), math.exp(-alpha * tau21)
    ln1 = x2 * x2 * (tau21 * (g21 / (x1 + x2 * g21)) ** 2 + tau12 * g12 / (x2 + x1 * g12) ** 2)
    ln2 = x1 * x1 * (tau12 * (g12 / (x2 + x1 * g12)) ** 2 + tau21 * g21 / (x1 + x2 * g21) ** 2)
    return ln1, ln2


def isoactivity(lng, xa, xb):
    """Newton on ln(x1 g1)' = ln(x1 g1)'', ln(x2 g2)' = ln(x2 g2)'' in the unknowns x2', x2''."""

    def resid(a, b):
        la1, la2 = lng(1.0 - a)
        lb1, lb2 = lng(1.0 - b)
        return (math.log(1.0 - a) + la1 - math.log(1.0 - b) - lb1, math.log(a) + la2 - math.log(b) - lb2)

    for _ in range(100):
        f = resid(xa, xb)
        h = 1e-7
        fa = [(p - m) / (2 * h) for p, m in zip(resid(xa + h * xa, xb), resid(xa - h * xa, xb))]
        fa = [v / xa for v in fa]
        fb = [(p - m) / (2 * h) for p, m in zip(resid(xa, xb + h), resid(xa, xb - h))]
        det = fa[0] * fb[1] - fb[0] * fa[1]
        da = (-f[0] * fb[1] + fb[0] * f[1]) / det
        db = (-fa[0] * f[1] + f[0] * fa[1]) / det
        xa, xb = xa + da, xb + db
        if abs(da) < 1e-15 and abs(db) < 1e-15:
            break
    return xa, xb


def water_butanol(T):
    tau12, tau21, alpha = 1325.3230 / T, 253.6411 / T, 0.4447
    return isoactivity(lambda x1: nrtl_lng(x1, tau12, tau21, alpha), 0.01, 0.4)


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


ANTOINE = {"water": (7.11564, 1687.537, 230.17), "1-butanol": (6.6493, 1395.14, 182.739)}


def p0(name, T):
    a, b, c = (f32(v) for v in ANTOINE[name])
    return f32(10.0 ** (a - b / (T + c - 273.15)))


def three_phase_water_butanol(p):
    def resid(T):
        xa, xb = water_butanol(T)
        tau12, tau21 = 1325.3230 / T, 253.6411 / T
        l1, l2 = nrtl_lng(1.0 - xa, tau12, tau21, 0.4447)
        return (1.0 - xa) * math.exp(l1) * p0("water", T) + xa * math.exp(l2) * p0("1-butanol", T) - p

    T = bisect(resid, 340.0, 390.0)
    return (T,) + water_butanol(T)


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def rk_symmetric(A):
    w = math.sqrt(1.0 - 2.0 / A)
    binodal = bisect(lambda x: math.log(x / (1.0 - x)) + A * (1.0 - 2.0 * x), 1e-12, 0.5 - 1e-9)
    return (1.0 - w) / 2.0, (1.0 + w) / 2.0, binodal, 1.0 - binodal


def nrtl_he(T, x1, p12, p21, palpha):
    """HE (J/mol) of the binary NRTL with tau_ij = (a + b t + c t^2)/T and alpha = a + b t."""
    x2 = 1.0 - x1
    t = T - 273.15

    def tau(p):
        a, b, c = p
        return (a + b * t + c * t * t) / T, ((b + 2 * c * t) * T - (a + b * t + c * t * t)) / (T * T)

    t12, d12 = tau(p12)
    t21, d21 = tau(p21)
    al, dal = palpha[0] + palpha[1] * t, palpha[1]

    def term(tij, dij, xi, xj):
        # xi * xj * tij * Gij / (xj + xi * Gij) with its T-derivative, Gij = exp(-alpha tij)
        G = math.exp(-al * tij)
        dG = -G * (dal * tij + al * dij)
        D = xj + xi * G
        return xi * xj * (dij * G / D + tij * dG / D - tij * G * xi * dG / (D * D))

    # gE/RT = x1 x2 [tau21 G21 / (x1 + x2 G21) + tau12 G12 / (x2 + x1 G12)]
    dg = term(t21, d21, x2, x1) + term(t12, d12, x1, x2)
    return -R * T * T * dg


if __name__ == "__main__":
    for T in (298.15, 323.15):
        xa, xb = water_butanol(T)
        print("water/1-butanol NRTL T=%.2f x'=%.12f x''=%.12f (x_water %.4f / %.4f)" % (T, xa, xb, 1 - xa, 1 - xb))
    print("water/1-butanol three-phase p=101.325 T=%.9f x'=%.12f x''=%.12f" % three_phase_water_butanol(101.325))
    for A in (2.5, 3.0, 10.0):
        print("Redlich-Kister A=%.1f spinodal %.12f %.12f binodal %.12f %.12f" % ((A,) + rk_symmetric(A)))
    # NRTL with every coefficient of tau and alpha in use (K units).
    p12, p21, pal = (300.0, 1.5, -0.004), (-120.0, 0.8, 0.002), (0.3, 0.001)
    for T, x1 in ((300.0, 0.3), (340.0, 0.7)):
        print("NRTL HE T=%.2f x1=%.2f HE=%.12g" % (T, x1, nrtl_he(T, x1, p12, p21, pal)))
