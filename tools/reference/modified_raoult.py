#!/usr/bin/env python3
"""Independent reference values for the activity-coefficient concept solvers (modified Raoult's law,
ideal vapour, and the gamma-phi form with a Pitzer-Curl virial vapour): NRTL activity coefficients and
Antoine or DIPPR-101 vapour pressures, solved here with plain bisection and fixed-point iterations to
round-off, so that nothing is shared with the program's own iterations.

Vapour pressures:
- Antoine in log10 form, p/kPa, t/degC, from the ln-form constants of Smith, Van Ness and Abbott,
  Introduction to Chemical Engineering Thermodynamics, 7th ed., Table B.2, divided by ln 10.
- DIPPR-101 (the program's FROST form with C = 273.15 and E = 0) of Perry's Chemical Engineers'
  Handbook, 8th ed., Table 2-8, in kPa, as shared/data/substances.csv gives them.
The coefficients and the vapour pressures are rounded to 32-bit floats, as the program stores them.
NRTL: tau_ij = A_ij / T (A in K), G_ij = exp(-alpha tau_ij), constant parameters of
shared/data/binary-ge-params.csv: ethanol/water from the ChemSep IPD file (a compilation of the
DECHEMA Chemistry Data Series values), acetone/methanol from Gmehling, Onken et al., DECHEMA Chemistry
Data Series Vol. I, Part 2c, p. 78. With the DIPPR-101 vapour pressures the data file's check gives the
ethanol/water azeotrope at 101.325 kPa as x1 = 0.880, T = 351.24 K.
Virial vapour: Pitzer-Curl B0/B1 (as Tsonopoulos' predecessor: B0 = 0.1445 - 0.33/Tr - 0.1385/Tr^2 -
0.0121/Tr^3, B1 = 0.073 + 0.46/Tr - 0.5/Tr^2 - 0.097/Tr^3 - 0.0073/Tr^8), cross critical data by the
Prausnitz rules Tc_ij = sqrt(Tc_i Tc_j), Vc_ij = ((Vc_i^1/3 + Vc_j^1/3)/2)^3, Zc_ij = mean,
pc_ij = Zc_ij R Tc_ij / Vc_ij, omega_ij = mean; critical constants of Perry 8th ed. Table 2-141.
Acetone/chloroform uses the log10 constants (p/kPa, t/degC) of Poling, Prausnitz and O'Connell, The
Properties of Gases and Liquids, 5th ed., Appendix A, as the shared data substances.csv holds them.
Acetone/chloroform NRTL: DECHEMA Chemistry Data Series Vol. I, Part 3+4, p. 92 (binary-ge-params.csv).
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


# DIPPR-101: ln(p/Pa) = A + B/T + C ln T + D T^E, written in the FROST form log10(p/kPa) =
# A' + B'/(T + C' - 273.15) + D' log10 T + H' T^I' (C' = 273.15, E' = F' = G' = 0), Perry 8th ed. Table 2-8.
FROST = {  # A', B', C', D', H', I'
    "ethanol": (28.8355227, -3093.17559, 273.15, -7.1424, 1.25306987e-6, 2.0),
    "water": (28.9853543, -3152.19621, 273.15, -7.3037, 1.80896681e-6, 2.0),
}
FROST = {k: tuple(f32(v) for v in c) for k, c in FROST.items()}

VAPOUR_PRESSURE = "ANTOINE"  # or "FROST"


def p0(name, T):
    if VAPOUR_PRESSURE == "FROST":
        a, b, c, d, h, i = FROST[name]
        return f32(10.0 ** (a + b / (T + c - 273.15) + d * math.log10(T) + h * T ** i))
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
    # Round parameters of the flash tests, no literature set: a strongly non-ideal pair without a gap.
    "acetone/water": ("acetone", "water", 50.0, 600.0, 0.3),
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


def flash_t(sys, z1, eta, p):
    """The temperature at which z splits into the vapour fraction eta at p: bisection of flash_eta
    between the bubble and the dew temperature of the feed (eta rises with T)."""
    Tb, Td = bubble_t(sys, z1, p)[0], dew_t(sys, z1, p)[0]
    T = bisect(lambda T: flash_eta(sys, z1, T, p)[0] - eta, Tb + 1e-9, Td - 1e-9)
    return (T,) + flash_eta(sys, z1, T, p)[1:]


def flash_p(sys, z1, eta, T):
    """The pressure of the vapour fraction eta at T, by bisection in p between the dew and the bubble
    pressure of the feed (eta falls with p)."""
    pb, pd = bubble_p(sys, z1, T)[0], dew_p(sys, z1, T)[0]
    p = bisect(lambda p: eta - flash_eta(sys, z1, T, p)[0], pd * (1 + 1e-12), pb * (1 - 1e-12))
    return (p,) + flash_eta(sys, z1, T, p)[1:]


def azeotrope(sys, p, lo=0.5, hi=0.99):
    def resid(x1):
        T, y1 = bubble_t(sys, x1, p)
        return y1 - x1

    x1 = bisect(resid, lo, hi)
    return x1, bubble_t(sys, x1, p)[0]


# ---- Virial vapour (Pitzer-Curl) -------------------------------------------------------------------
R = 8.314462618
CRIT = {  # Tc/K, pc/kPa, omega, M/(kg/kmol), rhoc/(kg/m3): Perry 8th ed. Table 2-141
    "ethanol": (514.0, 6137.0, 0.6436, 46.068, 274.214),
    "water": (647.096, 22064.0, 0.3449, 18.015, 322.0),
}
CRIT = {k: tuple(f32(v) for v in c) for k, c in CRIT.items()}
# Liquid molar volumes (dm3/mol) for the Poynting factor: M / rho with a constant density rho (kg/m3),
# held as 32-bit floats like the program's density-equation results.
RHO_L = {"ethanol": 787.0, "water": 997.0}


def v_liquid(name):
    return f32(CRIT[name][3] / f32(RHO_L[name]))


def cross(ci, cj):
    tci, pci, wi, mi, ri = CRIT[ci]
    tcj, pcj, wj, mj, rj = CRIT[cj]
    vci, vcj = mi / ri, mj / rj
    tc = math.sqrt(tci * tcj)
    vc = ((vci ** (1 / 3) + vcj ** (1 / 3)) / 2) ** 3
    zc = (pci * vci / (R * tci) + pcj * vcj / (R * tcj)) / 2
    return tc, zc * R * tc / vc, (wi + wj) / 2


def b_virial(ci, cj, T):
    tc, pc, w = cross(ci, cj)
    tr = T / tc
    b0 = 0.1445 - 0.33 / tr - 0.1385 / tr ** 2 - 0.0121 / tr ** 3
    b1 = 0.073 + 0.46 / tr - 0.5 / tr ** 2 - 0.097 / tr ** 3 - 0.0073 / tr ** 8
    return (b0 + w * b1) * R * tc / pc


def bubble_p_virial(sys, x1, T):
    """gamma-phi bubble pressure: y_i Phi_i p = x_i gamma_i p0_i, Phi_i = phiV_i exp(-(p - p0_i) v_i / RT)
    / phiSat_i, phiV from the virial equation truncated after B, iterated to round-off."""
    c1, c2, a12, a21, al = SYSTEMS[sys]
    names, x = (c1, c2), (x1, 1.0 - x1)
    g = nrtl(x1, T, a12, a21, al)
    B = [[b_virial(names[i], names[j], T) for j in range(2)] for i in range(2)]
    ps = [p0(n, T) for n in names]
    v = [v_liquid(n) for n in names]
    phisat = [math.exp(ps[i] * B[i][i] / (R * T)) for i in range(2)]
    p = sum(x[i] * g[i] * ps[i] for i in range(2))
    y = [x[i] * g[i] * ps[i] / p for i in range(2)]
    for _ in range(500):
        bmix = sum(y[i] * y[j] * B[i][j] for i in range(2) for j in range(2))
        phiv = [math.exp(p * (2 * sum(y[j] * B[i][j] for j in range(2)) - bmix) / (R * T)) for i in range(2)]
        Phi = [phiv[i] * math.exp(-(p - ps[i]) * v[i] / (R * T)) / phisat[i] for i in range(2)]
        pn = sum(x[i] * g[i] * ps[i] / Phi[i] for i in range(2))
        y = [x[i] * g[i] * ps[i] / (Phi[i] * pn) for i in range(2)]
        if abs(pn - p) < 1e-14 * pn:
            p = pn
            break
        p = pn
    return p, y[0], B
def azeotrope_isothermal(sys, T, lo, hi):
    """x1 where y1 = x1 at T, its bubble pressure and the bubble pressure 0.02 richer in component 1."""
    x1 = bisect(lambda x1: bubble_p(sys, x1, T)[1] - x1, lo, hi)
    return x1, bubble_p(sys, x1, T)[0], bubble_p(sys, x1 + 0.02, T)[0]


if __name__ == "__main__":
    g = lambda v: ["%.12g" % e for e in v]
    for name in ANTOINE:
        print("ANTOINE", name, ["%.9g" % v for v in ANTOINE[name]])
    print("bubble_p ethanol/water x1=0.3 T=350", g(bubble_p("ethanol/water", 0.3, 350.0)))
    print("bubble_t ethanol/water x1=0.3 p=101.325", g(bubble_t("ethanol/water", 0.3, 101.325)))
    print("dew_p ethanol/water y1=0.5 T=350", g(dew_p("ethanol/water", 0.5, 350.0)))
    print("dew_t ethanol/water y1=0.5 p=101.325", g(dew_t("ethanol/water", 0.5, 101.325)))
    print("flash ethanol/water z1=0.4 T=355 p=101.325", g(flash_eta("ethanol/water", 0.4, 355.0, 101.325)))
    print("bubble_p acetone/methanol x1=0.4 T=330", g(bubble_p("acetone/methanol", 0.4, 330.0)))
    print("bubble_t acetone/methanol x1=0.4 p=101.325", g(bubble_t("acetone/methanol", 0.4, 101.325)))
    print("dew_p acetone/methanol y1=0.6 T=330", g(dew_p("acetone/methanol", 0.6, 330.0)))
    print("dew_t acetone/methanol y1=0.6 p=101.325", g(dew_t("acetone/methanol", 0.6, 101.325)))
    print("flash acetone/methanol z1=0.2 T=330 p=90", g(flash_eta("acetone/methanol", 0.2, 330.0, 90.0)))
    for eta in (0.68, 0.70, 0.72, 0.75):
        print("flash_t ethanol/water z1=0.05 p=101.325 eta=%g" % eta, g(flash_t("ethanol/water", 0.05, eta, 101.325)))
    for eta in (0.45, 0.50, 0.55):
        print("flash_p acetone/water z1=0.3 T=350 eta=%g" % eta, g(flash_p("acetone/water", 0.3, eta, 350.0)))
    print("azeotrope ethanol/water p=101.325", g(azeotrope("ethanol/water", 101.325)))
    print("azeotrope acetone/methanol p=101.325", g(azeotrope("acetone/methanol", 101.325)))
    print("cross ethanol/water", g(cross("ethanol", "water")))
    print("virial B(350 K) ethanol, cross, water", g([b_virial("ethanol", "ethanol", 350.0),
                                                       b_virial("ethanol", "water", 350.0),
                                                       b_virial("water", "water", 350.0)]))
    print("bubble_p_virial ethanol/water x1=0.3 T=350", g(bubble_p_virial("ethanol/water", 0.3, 350.0)[:2]))
    print("azeotrope ethanol/water T=343.15", ["%.12g" % v for v in azeotrope_isothermal("ethanol/water", 343.15, 0.5, 0.99)])
    print("azeotrope acetone/chloroform p=101.325", ["%.12g" % v for v in azeotrope("acetone/chloroform", 101.325, 0.1, 0.8)])
    print("azeotrope acetone/chloroform T=323.15", ["%.12g" % v for v in azeotrope_isothermal("acetone/chloroform", 323.15, 0.1, 0.8)])
    VAPOUR_PRESSURE = "FROST"
    print("FROST", {k: ["%.9g" % e for e in c] for k, c in FROST.items()})
    print("FROST azeotrope ethanol/water p=101.325", g(azeotrope("ethanol/water", 101.325)))
    print("FROST bubble_t ethanol/water x1=0.5 p=101.325", g(bubble_t("ethanol/water", 0.5, 101.325)))
