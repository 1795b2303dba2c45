#!/usr/bin/env python3
"""Independent reference values for the equation-of-state tests.

Textbook forms in the compressibility factor Z (no equal-area rule, no partial-quantity algebra of the
program): A = a p/(R T)^2, B = b p/(R T),
  SRK: Z^3 - Z^2 + (A - B - B^2) Z - A B = 0,
       ln phi_i = b_i/b (Z - 1) - ln(Z - B) - A/B (2 sum_j x_j a_ij/a - b_i/b) ln(1 + B/Z)
  PR:  Z^3 - (1 - B) Z^2 + (A - 3B^2 - 2B) Z - (A B - B^2 - B^3) = 0,
       ln phi_i = b_i/b (Z - 1) - ln(Z - B)
                  - A/(2 sqrt2 B) (2 sum_j x_j a_ij/a - b_i/b) ln((Z + (1 + sqrt2) B)/(Z + (1 - sqrt2) B))
with a_ij = sqrt(a_i a_j)(1 - k_ij), a = sum x_i x_j a_ij, b = sum x_i b_i. Saturation: phi_L = phi_V of the
pure component (Newton on ln(phi_L/phi_V) in ln p). Critical data are rounded to single precision as the
program stores them. Run: python3 eos_reference.py
"""
import math
import struct

R = 8.314462618


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def eos_const(code, Tc, pc, w):
    if code == 4:
        oa, ob = 0.42748023354034140, 0.08664034996495773
        m = 0.48 + 1.574 * w - 0.176 * w * w
    else:
        oa, ob = 0.45723552892138218, 0.07779607390388845
        m = 0.37464 + 1.54226 * w - 0.26992 * w * w
    return oa * R * R * Tc * Tc / pc, ob * R * Tc / pc, m


def a_of_T(ac, m, Tc, T):
    return ac * (1 + m * (1 - math.sqrt(T / Tc))) ** 2


def cubic_roots(c2, c1, c0):
    """Real roots of z^3 + c2 z^2 + c1 z + c0, polished by Newton."""
    q = (3 * c1 - c2 * c2) / 9
    r = (9 * c2 * c1 - 27 * c0 - 2 * c2 ** 3) / 54
    disc = q ** 3 + r * r
    if disc > 0:
        s = math.copysign(abs(r + math.sqrt(disc)) ** (1 / 3), r + math.sqrt(disc))
        t = math.copysign(abs(r - math.sqrt(disc)) ** (1 / 3), r - math.sqrt(disc))
        zs = [s + t - c2 / 3]
    else:
        th = math.acos(r / math.sqrt(-q ** 3))
        zs = [2 * math.sqrt(-q) * math.cos((th + 2 * math.pi * k) / 3) - c2 / 3 for k in range(3)]
    out = []
    for z in zs:
        for _ in range(50):
            f = ((z + c2) * z + c1) * z + c0
            fp = (3 * z + 2 * c2) * z + c1
            if fp == 0:
                break
            dz = f / fp
            z -= dz
            if abs(dz) < 1e-17 * max(1, abs(z)):
                break
        out.append(z)
    return sorted(out)


def z_roots(code, A, B):
    if code == 4:
        return cubic_roots(-1.0, A - B - B * B, -A * B)
    return cubic_roots(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B ** 3))


def ln_phi(code, Z, A, B, bi_b, sum_term):
    if code == 4:
        return bi_b * (Z - 1) - math.log(Z - B) - A / B * (sum_term - bi_b) * math.log(1 + B / Z)
    s2 = math.sqrt(2)
    return (bi_b * (Z - 1) - math.log(Z - B)
            - A / (2 * s2 * B) * (sum_term - bi_b) * math.log((Z + (1 + s2) * B) / (Z + (1 - s2) * B)))


def mixture_phis(code, comps, T, p, x, kij, phase):
    a = [a_of_T(ac, m, Tc, T) for (ac, b, m, Tc) in comps]
    bs = [c[1] for c in comps]
    n = len(x)
    aij = [[math.sqrt(a[i] * a[j]) * (1 - (kij if i != j else 0)) for j in range(n)] for i in range(n)]
    am = sum(x[i] * x[j] * aij[i][j] for i in range(n) for j in range(n))
    bm = sum(x[i] * bs[i] for i in range(n))
    A = am * p / (R * T) ** 2
    B = bm * p / (R * T)
    zs = z_roots(code, A, B)
    Z = zs[0] if phase == "L" else zs[-1]
    phis = []
    for i in range(n):
        st = 2 * sum(x[j] * aij[i][j] for j in range(n)) / am
        phis.append(math.exp(ln_phi(code, Z, A, B, bs[i] / bm, st)))
    return Z * R * T / p, phis, len(zs)


def pure_phis(code, ac, b, m, Tc, T, p):
    a = a_of_T(ac, m, Tc, T)
    A = a * p / (R * T) ** 2
    B = b * p / (R * T)
    zs = z_roots(code, A, B)
    if len(zs) < 3:
        return None
    zl, zv = zs[0], zs[-1]
    return (math.exp(ln_phi(code, zl, A, B, 1.0, 2.0)), math.exp(ln_phi(code, zv, A, B, 1.0, 2.0)),
            zl * R * T / p, zv * R * T / p)


def sat_pressure(code, Tc, pc, w, T, p0):
    ac, b, m = eos_const(code, Tc, pc, w)
    p = p0
    for _ in range(200):
        r = pure_phis(code, ac, b, m, Tc, T, p)
        g = math.log(r[0] / r[1])
        h = 1e-7 * p
        r2 = pure_phis(code, ac, b, m, Tc, T, p + h)
        g2 = math.log(r2[0] / r2[1])
        dlnp = -g / ((g2 - g) / math.log((p + h) / p))
        p *= math.exp(dlnp)
        if abs(dlnp) < 1e-15:
            break
    r = pure_phis(code, ac, b, m, Tc, T, p)
    return p, r[2], r[3]


def sat_temperature(code, Tc, pc, w, p, Tlo, Thi):
    for _ in range(200):
        Tm = 0.5 * (Tlo + Thi)
        ps = sat_pressure(code, Tc, pc, w, Tm, p)[0]
        if ps > p:
            Thi = Tm
        else:
            Tlo = Tm
    return 0.5 * (Tlo + Thi)


if __name__ == "__main__":
    # Propane: Tc 369.83 K, pc 4248 kPa, omega 0.1523.
    Tc, pc, w = f32(369.83), f32(4248.0), f32(0.1523)
    for code in (4, 5):
        p, vl, vv = sat_pressure(code, Tc, pc, w, 300.0, 1000.0)
        print(f"propane code {code} 300 K: psat = {p!r} kPa, vL = {vl!r}, vV = {vv!r} m3/kmol")
    Ts = sat_temperature(5, Tc, pc, w, 50.0, 150.0, 300.0)
    print(f"propane PR Tsat(50 kPa) = {Ts!r} K")
    # Slope of the equal-area residual's zero in T, for the march's tolerance: dpsat/dT near Ts.
    dp = (sat_pressure(5, Tc, pc, w, Ts + 0.01, 50)[0] - sat_pressure(5, Tc, pc, w, Ts - 0.01, 50)[0]) / 0.02
    print(f"  dpsat/dT there = {dp!r} kPa/K")

    # Methane (1) / n-butane (2): Tc 190.56 / 425.12 K, pc 4599 / 3796 kPa, omega 0.0115 / 0.2002,
    # k12 = 0.0133 + 1e-5 (T - 273.15) (group 1 of the pair: A = 0.0133, B = 1e-5, C = 0).
    comps_in = [(f32(190.56), f32(4599.0), f32(0.0115)), (f32(425.12), f32(3796.0), f32(0.2002))]
    T, p = 310.0, 3000.0
    k12 = 0.0133 + 1e-5 * (T - 273.15)
    for code in (4, 5):
        comps = []
        for Tc_, pc_, w_ in comps_in:
            ac, b, m = eos_const(code, Tc_, pc_, w_)
            comps.append((ac, b, m, Tc_))
        for phase, x in (("L", [0.15, 0.85]), ("V", [0.7, 0.3])):
            v, phis, nr = mixture_phis(code, comps, T, p, x, k12, phase)
            print(f"CH4/nC4 code {code} {phase} x={x}: v = {v!r}, phi = {phis[0]!r}, {phis[1]!r} ({nr} roots)")

    # Bubble and dew pressures of methane (1) / n-butane (2) with PR at 310 K and the same k12, by
    # successive substitution on K = phiL/phiV with p scaled by the sum of the other phase.
    comps = []
    for Tc_, pc_, w_ in comps_in:
        ac, b, m = eos_const(5, Tc_, pc_, w_)
        comps.append((ac, b, m, Tc_))

    def bubble(x, p, y):
        for _ in range(2000):
            _, fl, _ = mixture_phis(5, comps, T, p, x, k12, "L")
            _, fv, _ = mixture_phis(5, comps, T, p, y, k12, "V")
            k = [fl[i] / fv[i] for i in range(2)]
            yy = [k[i] * x[i] for i in range(2)]
            s = sum(yy)
            y = [v / s for v in yy]
            p *= s
            if abs(s - 1) < 1e-14:
                break
        return p, y

    def dew(y, p, x):
        for _ in range(2000):
            _, fl, _ = mixture_phis(5, comps, T, p, x, k12, "L")
            _, fv, _ = mixture_phis(5, comps, T, p, y, k12, "V")
            k = [fl[i] / fv[i] for i in range(2)]
            xx = [y[i] / k[i] for i in range(2)]
            s = sum(xx)
            x = [v / s for v in xx]
            p /= s
            if abs(s - 1) < 1e-14:
                break
        return p, x

    pb, yb = bubble([0.2, 0.8], 1500.0, [0.7, 0.3])
    print(f"CH4/nC4 PR 310 K bubble x1=0.2: p = {pb!r} kPa, y1 = {yb[0]!r}")
    pd, xd = dew([0.2, 0.8], 500.0, [0.02, 0.98])
    print(f"CH4/nC4 PR 310 K dew y1=0.2: p = {pd!r} kPa, x1 = {xd[0]!r}")

    # Propane (1) / n-butane (2), PR, k12 = 0, 300 K: both below their critical temperatures.
    comps = []
    for Tc_, pc_, w_ in [(f32(369.83), f32(4248.0), f32(0.1523)), (f32(425.12), f32(3796.0), f32(0.2002))]:
        ac, b, m = eos_const(5, Tc_, pc_, w_)
        comps.append((ac, b, m, Tc_))
    T, k12 = 300.0, 0.0
    pb, yb = bubble([0.4, 0.6], 500.0, [0.6, 0.4])
    print(f"C3/nC4 PR 300 K bubble x1=0.4: p = {pb!r} kPa, y1 = {yb[0]!r}")
    pd, xd = dew([0.4, 0.6], 500.0, [0.2, 0.8])
    print(f"C3/nC4 PR 300 K dew y1=0.4: p = {pd!r} kPa, x1 = {xd[0]!r}")
