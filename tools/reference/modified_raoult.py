#!/usr/bin/env python3
"""Independent reference values for the activity-coefficient concept solvers (modified Raoult's law,
ideal vapour): NRTL activity coefficients and Antoine vapour pressures, solved here with plain
bisection/Brent-free root finding so that nothing is shared with the program's own iterations.

Vapour pressures: Antoine in log10 form, p/kPa, t/degC, from the ln-form constants of Smith, Van Ness
and Abbott, Introduction to Chemical Engineering Thermodynamics, Table B.2, divided by ln 10. The
coefficients and the vapour pressures are rounded to 32-bit floats, as the program stores them.
Acetone/chloroform uses the log10 constants (p/kPa, t/degC) of Poling, Prausnitz and O'Connell, The
Properties of Gases and Liquids, 5th ed., Appendix A, as the shared data substances.csv holds them.
NRTL: tau_ij = A_ij / T (A in K), G_ij = exp(-alpha tau_ij), parameters of binary-ge-params.csv
(DECHEMA via ChemSep; acetone/chloroform: DECHEMA Chemistry Data Series Vol. I, Part 3+4, p. 92).
"""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


LN10 = math.log(10.0)
ANTOINE_LN = {  # A, B, C of ln(p/kPa) = A - B/(t/degC + C)
    "ethanol": (16.8958, 3795.17, 230.918),
    "water": (16.3872, 3885.70, 230.170),
    "acetone": (14.3145, 2756.22, 228.060),
    "methanol": (16.5785, 3638.27, 239.500),
}
ANTOINE = {k: (f32(a / LN10), f32(b / LN10), f32(c)) for k, (a, b, c) in ANTOINE_LN.items()}
ANTOINE_LOG10 = {  # A, B, C of log10(p/kPa) = A - B/(t/degC + C), Poling 5th ed. Appendix A
    "acetone-poling": (6.2184, 1197.01, 228.06),
    "chloroform-poling": (5.96288, 1106.904, 218.552),
}
ANTOINE.update({k: (f32(a), f32(b), f32(c)) for k, (a, b, c) in ANTOINE_LOG10.items()})


def p0(name, T):
    a, b, c = ANTOINE[name]
    return f32(10.0 ** (a - b / (T + c - 273.15)))


def nrtl(x1, T, a12, a21, alpha):
    x2 = 1.0 - x1
    t12, t21 = a12 / T, a21 / T
    g12, g21 = math.exp(-alpha * t12), math.exp(-alpha * t21)
    ln1 = x2 * x2 * (t21 * (g21 / (x1 + x2 * g21)) ** 2 + t12 * g12 / (x2 + x1 * g12) ** 2)
    ln2 = x1 * x1 * (t12 * (g12 / (x2 + x1 * g12)) ** 2 + t21 * g21 / (x1 + x2 * g21) ** 2)
    return math.exp(ln1), math.exp(ln2)


def bisect(f, lo, hi, tol=1e-13):
    flo = f(lo)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
        if hi - lo < tol * max(1.0, abs(mid)):
            break
    return 0.5 * (lo + hi)


SYSTEMS = {
    "ethanol/water": ("ethanol", "water", -29.1666, 624.8658, 0.2937),
    "acetone/methanol": ("acetone", "methanol", 92.7261, 114.0081, 0.3009),
    "acetone/chloroform": ("acetone-poling", "chloroform-poling", -327.6910, 151.8908, 0.3054),
}


def bubble_p(sys, x1, T):
    c1, c2, a12, a21, al = SYSTEMS[sys]
    g1, g2 = nrtl(x1, T, a12, a21, al)
    p = x1 * g1 * p0(c1, T) + (1 - x1) * g2 * p0(c2, T)
    return p, x1 * g1 * p0(c1, T) / p


def bubble_t(sys, x1, p):
    T = bisect(lambda T: bubble_p(sys, x1, T)[0] - p, 250.0, 500.0)
    return T, bubble_p(sys, x1, T)[1]


def dew_p(sys, y1, T):
    c1, c2, a12, a21, al = SYSTEMS[sys]

    def resid(x1):  # liquid in equilibrium with y at T: y1/y2 = K1 x1 / (K2 x2)
        g1, g2 = nrtl(x1, T, a12, a21, al)
        return x1 * g1 * p0(c1, T) * (1 - y1) - (1 - x1) * g2 * p0(c2, T) * y1

    x1 = bisect(resid, 1e-12, 1 - 1e-12)
    return bubble_p(sys, x1, T)[0], x1


def dew_t(sys, y1, p):
    T = bisect(lambda T: dew_p(sys, y1, T)[0] - p, 250.0, 500.0)
    return T, dew_p(sys, y1, T)[1]


def flash_eta(sys, z1, T, p):
    c1, c2, a12, a21, al = SYSTEMS[sys]

    def state(x1):
        g1, g2 = nrtl(x1, T, a12, a21, al)
        K1, K2 = g1 * p0(c1, T) / p, g2 * p0(c2, T) / p
        return K1, K2

    def resid(x1):  # liquid x with sum y = 1
        K1, K2 = state(x1)
        return K1 * x1 + K2 * (1 - x1) - 1.0

    x1 = bisect(resid, 1e-12, 1 - 1e-12)
    K1, _ = state(x1)
    y1 = K1 * x1
    eta = (z1 - x1) / (y1 - x1)
    return eta, x1, y1


def azeotrope(sys, p, lo=0.5, hi=0.99):
    def resid(x1):
        T, y1 = bubble_t(sys, x1, p)
        return y1 - x1

    x1 = bisect(resid, lo, hi)
    return x1, bubble_t(sys, x1, p)[0]


def azeotrope_isothermal(sys, T, lo, hi):
    """x1 where y1 = x1 at T, its bubble pressure and the bubble pressure 0.02 richer in component 1."""
    x1 = bisect(lambda x1: bubble_p(sys, x1, T)[1] - x1, lo, hi)
    return x1, bubble_p(sys, x1, T)[0], bubble_p(sys, x1 + 0.02, T)[0]


if __name__ == "__main__":
    for name in ANTOINE:
        print("ANTOINE", name, ["%.9g" % v for v in ANTOINE[name]])
    print("bubble_p ethanol/water x1=0.3 T=350", ["%.12g" % v for v in bubble_p("ethanol/water", 0.3, 350.0)])
    print("bubble_t ethanol/water x1=0.3 p=101.325", ["%.12g" % v for v in bubble_t("ethanol/water", 0.3, 101.325)])
    print("dew_p ethanol/water y1=0.5 T=350", ["%.12g" % v for v in dew_p("ethanol/water", 0.5, 350.0)])
    print("dew_t ethanol/water y1=0.5 p=101.325", ["%.12g" % v for v in dew_t("ethanol/water", 0.5, 101.325)])
    print("flash ethanol/water z1=0.4 T=355 p=101.325", ["%.12g" % v for v in flash_eta("ethanol/water", 0.4, 355.0, 101.325)])
    print("bubble_p acetone/methanol x1=0.4 T=330", ["%.12g" % v for v in bubble_p("acetone/methanol", 0.4, 330.0)])
    print("bubble_t acetone/methanol x1=0.4 p=101.325", ["%.12g" % v for v in bubble_t("acetone/methanol", 0.4, 101.325)])
    print("dew_p acetone/methanol y1=0.6 T=330", ["%.12g" % v for v in dew_p("acetone/methanol", 0.6, 330.0)])
    print("dew_t acetone/methanol y1=0.6 p=101.325", ["%.12g" % v for v in dew_t("acetone/methanol", 0.6, 101.325)])
    print("azeotrope ethanol/water p=101.325", ["%.12g" % v for v in azeotrope("ethanol/water", 101.325)])
    print("azeotrope ethanol/water T=343.15", ["%.12g" % v for v in azeotrope_isothermal("ethanol/water", 343.15, 0.5, 0.99)])
    print("azeotrope acetone/chloroform p=101.325", ["%.12g" % v for v in azeotrope("acetone/chloroform", 101.325, 0.1, 0.8)])
    print("azeotrope acetone/chloroform T=323.15", ["%.12g" % v for v in azeotrope_isothermal("acetone/chloroform", 323.15, 0.1, 0.8)])
