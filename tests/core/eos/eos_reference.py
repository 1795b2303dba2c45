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
program stores them.

Residual functions: the textbook departure functions of the general cubic with
(v + delta1 b)(v + delta2 b) (SRK delta = 0, 1; PR delta = 1 -+ sqrt2), B = b p/(R T), K = ln((Z + delta2 B)/
(Z + delta1 B))/(b (delta2 - delta1)):
  H_res = R T (Z - 1) + (T a' - a) K,  S_res = R ln(Z - B) + a' K,  G_res = H_res - T S_res
on the smallest root, a' = da/dT of the mixture at constant composition.

GE mixing rules in their textbook forms (Huron-Vidal for p -> infinity, the PSRK/MHV1 form for p -> 0):
  a/(b R T) = sum x_i a_i/(b_i R T) + (gE/RT + FH)/A1,  A1 = -ln((u + delta2)/(u + delta1))/(delta2 - delta1)
with u = 1 and FH = 0 (p -> infinity), u = 1.1 and FH = sum x_i ln(b/b_i) (p -> 0); van der Waals:
a = b (sum x_i a_i/b_i - gE). gE/RT of Wilson (with the Porter term sum_{i<j} x_i x_j A_ij), NRTL and
UNIQUAC as in the textbooks. Partial quantities and temperature derivatives are taken by the complex step
(Im f(z + i h)/h, exact to rounding), so nothing of the program's partial-quantity algebra is used:
  (1/n) d(n^2 a)/dn_k enters ln phi_k = b_k/b (Z - 1) - ln(Z - B) - A/(B (delta2 - delta1))
       ((1/n) d(n^2 a)/dn_k / a - b_k/b) ln((Z + delta2 B)/(Z + delta1 B)).
Run: python3 eos_reference.py
"""
import cmath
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



# --- Residual functions and GE mixing rules ---------------------------------------------------------------

DELTAS = {4: (0.0, 1.0), 5: (1 - math.sqrt(2), 1 + math.sqrt(2))}
H_STEP = 1e-20


def cstep(f, z):
    """df/dz by the complex step."""
    return (f(z + 1j * H_STEP)).imag / H_STEP


def par_t(coef, T):
    """A + B t + C t^2 with t = T - 273.15."""
    A, B, C = coef
    t = T - 273.15
    return A + B * t + C * t * t


def a_pure(comp, T):
    ac, b, m, Tc = comp
    return ac * (1 + m * (1 - cmath.sqrt(T / Tc))) ** 2


def ge_rt(model, par, comps, rq, T, n):
    """gE/(R T) of the mole numbers n (complex allowed). par[(i, j)] for i < j: (u_ij, u_ji, third), each
    an (A, B, C) temperature polynomial; u in K (NRTL tau = u/T, Wilson/UNIQUAC exp(-u/T))."""
    N = sum(n)
    x = [ni / N for ni in n]
    k = len(x)

    def u(i, j):
        if i == j:
            return 0.0
        lo, hi = min(i, j), max(i, j)
        return par_t(par[(lo, hi)][0 if i < j else 1], T)

    def third(i, j):
        if i == j:
            return 0.0
        return par_t(par[(min(i, j), max(i, j))][2], T)

    if model == 1:
        b = [c[1] for c in comps]
        lam = [[b[j] / b[i] * cmath.exp(-u(i, j) / T) for j in range(k)] for i in range(k)]
        g = -sum(x[i] * cmath.log(sum(x[j] * lam[i][j] for j in range(k))) for i in range(k))
        return g + sum(x[i] * x[j] * third(i, j) for i in range(k) for j in range(i + 1, k))
    if model == 2:
        tau = [[u(i, j) / T for j in range(k)] for i in range(k)]
        G = [[cmath.exp(-third(i, j) * tau[i][j]) for j in range(k)] for i in range(k)]
        return sum(x[i] * sum(tau[j][i] * G[j][i] * x[j] for j in range(k)) / sum(G[l][i] * x[l] for l in range(k))
                   for i in range(k))
    r = [v[0] for v in rq]
    q = [v[1] for v in rq]
    tau = [[cmath.exp(-u(i, j) / T) for j in range(k)] for i in range(k)]
    Sr = sum(r[i] * x[i] for i in range(k))
    Sq = sum(q[i] * x[i] for i in range(k))
    phi = [r[i] * x[i] / Sr for i in range(k)]
    th = [q[i] * x[i] / Sq for i in range(k)]
    g = 0
    for i in range(k):
        g += x[i] * cmath.log(phi[i] / x[i]) + 5 * q[i] * x[i] * cmath.log(th[i] / phi[i])
        g -= q[i] * x[i] * cmath.log(sum(th[j] * tau[j][i] for j in range(k)))
    return g


def a_mix_ge(code, rule, model, par, comps, rq, T, n):
    """Mixture a of the mole numbers n at T by a GE mixing rule (code 4, 5 or 6 = van der Waals)."""
    N = sum(n)
    x = [ni / N for ni in n]
    a = [a_pure(c, T) for c in comps]
    b = [c[1] for c in comps]
    bm = sum(x[i] * b[i] for i in range(len(x)))
    g = ge_rt(model, par, comps, rq, T, n)
    s = sum(x[i] * a[i] / b[i] for i in range(len(x)))
    if code == 6:
        return bm * (s - R * T * g)
    d1, d2 = DELTAS[code]
    u = 1.1 if rule == 6 else 1.0
    A1 = -math.log((u + d2) / (u + d1)) / (d2 - d1)
    fh = sum(x[i] * cmath.log(bm / b[i]) for i in range(len(x))) if rule == 6 else 0
    return bm * R * T * (s / (R * T) + (g + fh) / A1)


def partial_terms(amix, nc):
    """a and (1/n) d(n^2 a)/dn_k at the composition x (n = x) from a function amix(n)."""
    a0 = amix(nc).real
    out = []
    for k in range(len(nc)):
        def f(z, k=k):
            m = list(nc)
            m[k] = z
            return sum(m) ** 2 * amix(m)
        out.append(cstep(f, nc[k]))
    return a0, out


def phase_by_rule(code, amix, comps, T, p, x, phase):
    """v and phi_k of the phase x (a by the function amix(n)) on the smallest (L) or largest (V) root."""
    d1, d2 = DELTAS[code]
    a, two_a_bar = partial_terms(amix, x)
    b = [c[1] for c in comps]
    bm = sum(x[i] * b[i] for i in range(len(x)))
    A = a * p / (R * T) ** 2
    B = bm * p / (R * T)
    zs = z_roots(code, A, B)
    Z = zs[0] if phase == "L" else zs[-1]
    lg = math.log((Z + d2 * B) / (Z + d1 * B))
    phis = []
    for k in range(len(x)):
        bk = b[k] / bm
        lnphi = bk * (Z - 1) - math.log(Z - B) - A / (B * (d2 - d1)) * (two_a_bar[k] / a - bk) * lg
        phis.append(math.exp(lnphi))
    return Z * R * T / p, phis, a, [t - 2 * a for t in two_a_bar]


def residual(code, a_of_T, b, T, p):
    """S_res, H_res, G_res on the smallest root of a fluid with a(T) (complex-step a') and b."""
    d1, d2 = DELTAS[code]
    a = a_of_T(T).real
    a1 = cstep(a_of_T, T)
    A = a * p / (R * T) ** 2
    B = b * p / (R * T)
    Z = z_roots(code, A, B)[0]
    K = math.log((Z + d2 * B) / (Z + d1 * B)) / (b * (d2 - d1))
    H = R * T * (Z - 1) + (T * a1 - a) * K
    S = R * math.log(Z - B) + a1 * K
    return S, H, H - T * S


def excess_functions(code, a_mix_of_T, comps, T, p, x):
    """r, s, g, h of the program's excess-function call: mole-fraction sums of the residual functions."""
    pure = [residual(code, lambda t, c=c: a_pure(c, t), c[1], T, p) for c in comps]
    bm = sum(x[i] * comps[i][1] for i in range(len(x)))
    S, H, G = residual(code, a_mix_of_T, bm, T, p)
    sp = sum(x[i] * pure[i][0] for i in range(len(x)))
    hp = sum(x[i] * pure[i][1] for i in range(len(x)))
    return S, S - sp, G, H - hp


def a_mix_vdw(comps, T, x, kij):
    """a of the van der Waals rule, kij a (A, B, C) polynomial of the one pair of a binary (complex T)."""
    a = [a_pure(c, T) for c in comps]
    k12 = par_t(kij, T)
    return (x[0] ** 2 * a[0] + x[1] ** 2 * a[1] + 2 * x[0] * x[1] * cmath.sqrt(a[0] * a[1]) * (1 - k12))


def bubble_by_substitution(phis, x, p, y, steps=5000):
    """Bubble pressure by successive substitution on K = phiL/phiV; phis(p, composition, phase) -> phi list."""
    for _ in range(steps):
        fl = phis(p, x, "L")
        fv = phis(p, y, "V")
        yy = [fl[i] / fv[i] * x[i] for i in range(len(x))]
        s = sum(yy)
        y = [v / s for v in yy]
        p *= s
        if abs(s - 1) < 1e-14:
            break
    return p, y


def print_residual_and_ge_references():
    # Methane (1) / n-butane (2), 310 K, 3000 kPa, liquid x = (0.15, 0.85), k12 = 0.0133 + 1e-5 (T - 273.15).
    kij = (0.0133, 1e-5, 0.0)
    comps_in = [(f32(190.56), f32(4599.0), f32(0.0115)), (f32(425.12), f32(3796.0), f32(0.2002))]
    for code in (4, 5):
        comps = []
        for Tc_, pc_, w_ in comps_in:
            ac, b, m = eos_const(code, Tc_, pc_, w_)
            comps.append((ac, b, m, Tc_))
        x = [0.15, 0.85]
        r = excess_functions(code, lambda t: a_mix_vdw(comps, t, x, kij), comps, 310.0, 3000.0, x)
        print(f"CH4/nC4 code {code} vdW rule 310 K 3000 kPa x={x}: r, s, g, h = {r!r}")
        for i, c in enumerate(comps):
            print(f"  pure {i + 1}: S, H, G = {residual(code, lambda t, c=c: a_pure(c, t), c[1], 310.0, 3000.0)!r}")

    # Acetone (1) / water (2): Tc 508.2 / 647.096 K, pc 4701 / 22064 kPa, omega 0.3065 / 0.3449, UNIQUAC
    # r, q 2.5735, 2.336 / 0.92, 1.4 (shared data substances.csv); parameters in K from binary-ge-params.csv
    # (NRTL 409.6917, 666.7522, alpha 0.5663; UNIQUAC 351.6482, -55.5467; Wilson 221.2348, 707.2680),
    # with the temperature slopes and the Porter coefficient stated per case below.
    sub = [(f32(508.2), f32(4701.0), f32(0.3065)), (f32(647.096), f32(22064.0), f32(0.3449))]
    rq = [(f32(2.5735), f32(2.336)), (f32(0.92), f32(1.4))]
    pars = {
        2: {(0, 1): ((409.6917, 0.8, 0.0), (666.7522, 0.0, 1e-3), (0.5663, 0.0, 0.0))},
        1: {(0, 1): ((221.2348, 0.5, 0.0), (707.2680, 0.0, 0.0), (0.3, 0.0, 0.0))},
        9: {(0, 1): ((351.6482, 0.0, 0.0), (-55.5467, -0.3, 0.0), (0.0, 0.0, 0.0))},
    }
    T, p, x = 330.0, 101.325, [0.3, 0.7]
    print(f"acetone/water {T} K {p} kPa liquid x={x}:")
    for code, rule, model in ((5, 6, 2), (5, 5, 1), (4, 6, 9), (4, 5, 2)):
        comps = []
        for Tc_, pc_, w_ in sub:
            ac, b, m = eos_const(code, Tc_, pc_, w_)
            comps.append((ac, b, m, Tc_))
        par = pars[model]

        def amix(n, t=T):
            return a_mix_ge(code, rule, model, par, comps, rq, t, n)

        v, phis, a, abar = phase_by_rule(code, amix, comps, T, p, x, "L")
        print(f"  code {code} rule {rule} model {model}: a = {a!r}, abar = {abar!r}, v = {v!r}, phi = {phis!r}")
        if (code, rule, model) == (5, 6, 2):
            ex = excess_functions(code, lambda t: a_mix_ge(code, rule, model, par, comps, rq, t, x), comps, T, p, x)
            print(f"    r, s, g, h = {ex!r}")
    # Van der Waals (code 6): a = 27/64 R^2 Tc^2/pc, b = R Tc/(8 pc), both rules alike.
    comps = [(27 / 64 * R * R * Tc_ * Tc_ / pc_, R * Tc_ / (8 * pc_), 0.0, Tc_) for Tc_, pc_, _ in sub]
    a, two = partial_terms(lambda n: a_mix_ge(6, 5, 1, pars[1], comps, rq, T, n), x)
    print(f"  code 6 Wilson: a = {a!r}, abar = {[t - 2 * a for t in two]!r}")

    # Bubble point, PR, p -> 0 rule with NRTL (data-file values, constant), acetone/water 330 K, x1 = 0.2.
    comps = []
    for Tc_, pc_, w_ in sub:
        ac, b, m = eos_const(5, Tc_, pc_, w_)
        comps.append((ac, b, m, Tc_))
    par = {(0, 1): ((409.6917, 0, 0), (666.7522, 0, 0), (0.5663, 0, 0))}
    def phis(p, comp, phase):
        return phase_by_rule(5, lambda n: a_mix_ge(5, 6, 2, par, comps, rq, T, n), comps, T, p, comp, phase)[1]

    pb, yb = bubble_by_substitution(phis, [0.2, 0.8], 60.0, [0.8, 0.2])
    print(f"acetone/water PR p->0 NRTL {T} K bubble x1=0.2: p = {pb!r} kPa, y1 = {yb[0]!r}")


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
        return bubble_by_substitution(lambda pp, comp, ph: mixture_phis(5, comps, T, pp, comp, k12, ph)[1], x, p, y,
                                      2000)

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

    print_residual_and_ge_references()
