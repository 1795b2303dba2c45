#!/usr/bin/env python3
"""Reference values of phase equilibria and excess functions of binary mixtures from a cubic equation of
state, computed independently of mixtherm for its tests (plain Python 3, no further packages).

Sources:
  - Peng, D.-Y.; Robinson, D. B.: A New Two-Constant Equation of State. Ind. Eng. Chem. Fundam. 15 (1976)
    59-64: a = 0.45724 (R Tc)^2/pc alpha(T), b = 0.07780 R Tc/pc (the exact roots of the critical
    conditions are used), m = 0.37464 + 1.54226 w - 0.26992 w^2.
  - Soave, G.: Equilibrium constants from a modified Redlich-Kwong equation of state. Chem. Eng. Sci. 27
    (1972) 1197-1203: a = 0.42748 (R Tc)^2/pc alpha(T), b = 0.08664 R Tc/pc (exact roots),
    m = 0.480 + 1.574 w - 0.176 w^2; alpha = (1 + m (1 - sqrt(T/Tc)))^2 for both.
  - Classic van der Waals one-fluid mixing: a = sum_i sum_j x_i x_j sqrt(a_i a_j) (1 - k_ij),
    b = sum x_i b_i, with the textbook ln phi_i of each equation in the compressibility factor Z.
  - Critical data and acentric factors: the program's substance database (Perry 8th ed. table 2-141),
    rounded to single precision as the program stores them. k12 as stated per case (methane/n-butane
    0.0133, CO2/propane 0.1315 and ethane/propylene 0.0089 from the PR k_ij table of Knapp et al. 1982).
  - Wilson's K-factor correlation only as the start of the iterations; every result is polished by
    Newton's method on ln(x_i phi_i^L) = ln(y_i phi_i^V) to machine precision and is accepted only when
    x and y differ (no trivial solution).
  - Excess functions at (T, p): ln gamma_i = ln phi_i(mixture) - ln phi_i(pure), both on the smallest
    root; GE = R T sum x_i ln gamma_i; dGE/dx2 = R T (ln gamma_2 - ln gamma_1) (Gibbs-Duhem at constant T,
    p); the second derivative by Richardson-extrapolated central differences of the first.
Units: T in K, p in kPa, v in m3/kmol, R = 8.314462618 kJ/(kmol K).
Run: python3 tools/reference/cubic_eos_reference.py
"""
import math
import struct

R = 8.314462618
SQ2 = math.sqrt(2.0)


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


# name: Tc (K), pc (kPa), omega
DATA = {
    "methane": (190.564, 4599.0, 0.0115),
    "ethane": (305.32, 4872.0, 0.0995),
    "propane": (369.83, 4248.0, 0.1523),
    "n-butane": (425.12, 3796.0, 0.2002),
    "propylene": (364.85, 4600.0, 0.1376),
    "co2": (304.21, 7383.0, 0.2236),
}


def omega_ab(eos):
    # exact critical-point constants; SRK: Ob = (2^(1/3) - 1)/3, Oa = 1/(27 Ob)
    if eos == "SRK":
        ob = (2 ** (1 / 3) - 1) / 3
        return 1 / (9 * (2 ** (1 / 3) - 1)), ob
    # PR: the cubic in Z has the triple root Zc = (1 - Ob)/3 at the critical point, which gives
    # 64 Ob^3 + 6 Ob^2 + 12 Ob - 1 = 0 and Oa = 3 Zc^2 + 3 Ob^2 + 2 Ob
    ob = 0.0778
    for _ in range(100):
        ob -= (64 * ob ** 3 + 6 * ob ** 2 + 12 * ob - 1) / (192 * ob ** 2 + 12 * ob + 12)
    zc = (1 - ob) / 3
    return 3 * zc * zc + 3 * ob * ob + 2 * ob, ob


class Mixture:
    def __init__(self, eos, names, k12):
        self.eos = eos
        self.k12 = k12
        oa, ob = omega_ab(eos)
        self.c = []
        for nm in names:
            Tc, pc, w = (f32(v) for v in DATA[nm])
            if eos == "SRK":
                m = 0.480 + 1.574 * w - 0.176 * w * w
            else:
                m = 0.37464 + 1.54226 * w - 0.26992 * w * w
            self.c.append((oa * (R * Tc) ** 2 / pc, ob * R * Tc / pc, m, Tc, pc, w))

    def ab(self, T):
        return [ac * (1 + m * (1 - math.sqrt(T / Tc))) ** 2 for (ac, b, m, Tc, pc, w) in self.c], \
               [c[1] for c in self.c]

    def lnphi(self, T, p, x, phase):
        """ln phi of both components and the molar volume of the phase (L smallest, V largest root)."""
        a, b = self.ab(T)
        aij = [[math.sqrt(a[i] * a[j]) * (1 - (self.k12 if i != j else 0)) for j in range(2)] for i in range(2)]
        am = sum(x[i] * x[j] * aij[i][j] for i in range(2) for j in range(2))
        bm = x[0] * b[0] + x[1] * b[1]
        A = am * p / (R * T) ** 2
        B = bm * p / (R * T)
        if self.eos == "SRK":
            zs = roots3(-1.0, A - B - B * B, -A * B)
        else:
            zs = roots3(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B ** 3))
        Z = zs[0] if phase == "L" else zs[-1]
        out = []
        for i in range(2):
            bi = b[i] / bm
            st = 2 * (x[0] * aij[i][0] + x[1] * aij[i][1]) / am
            if self.eos == "SRK":
                l = bi * (Z - 1) - math.log(Z - B) - A / B * (st - bi) * math.log(1 + B / Z)
            else:
                l = bi * (Z - 1) - math.log(Z - B) - A / (2 * SQ2 * B) * (st - bi) * \
                    math.log((Z + (1 + SQ2) * B) / (Z + (1 - SQ2) * B))
            out.append(l)
        return out, Z * R * T / p

    def wilson(self, T, p):
        return [pc / p * math.exp(5.373 * (1 + w) * (1 - Tc / T)) for (_, _, _, Tc, pc, w) in self.c]


def roots3(c2, c1, c0):
    q = (3 * c1 - c2 * c2) / 9
    r = (9 * c2 * c1 - 27 * c0 - 2 * c2 ** 3) / 54
    disc = q ** 3 + r * r
    if disc > 0:
        s1 = r + math.sqrt(disc)
        s2 = r - math.sqrt(disc)
        zs = [math.copysign(abs(s1) ** (1 / 3), s1) + math.copysign(abs(s2) ** (1 / 3), s2) - c2 / 3]
    else:
        th = math.acos(max(-1.0, min(1.0, r / math.sqrt(-q ** 3))))
        zs = [2 * math.sqrt(-q) * math.cos((th + 2 * math.pi * k) / 3) - c2 / 3 for k in range(3)]
    out = []
    for z in zs:
        for _ in range(60):
            f = ((z + c2) * z + c1) * z + c0
            d = (3 * z + 2 * c2) * z + c1
            if d == 0:
                break
            dz = f / d
            z -= dz
            if abs(dz) < 1e-16 * abs(z):
                break
        out.append(z)
    return sorted(out)


def newton2(f, u, tol=1e-14, it=100):
    """Newton's method on two equations in two unknowns with a central-difference Jacobian."""
    for _ in range(it):
        r = f(u)
        J = [[0, 0], [0, 0]]
        for k in range(2):
            h = 1e-7 * max(1.0, abs(u[k]))
            up = list(u); up[k] += h
            um = list(u); um[k] -= h
            rp, rm = f(up), f(um)
            J[0][k] = (rp[0] - rm[0]) / (2 * h)
            J[1][k] = (rp[1] - rm[1]) / (2 * h)
        det = J[0][0] * J[1][1] - J[0][1] * J[1][0]
        d0 = (r[0] * J[1][1] - r[1] * J[0][1]) / det
        d1 = (J[0][0] * r[1] - J[1][0] * r[0]) / det
        lam = 1.0  # damped: a step that leaves the domain or worsens the residual is halved
        n0 = abs(r[0]) + abs(r[1])
        for _ in range(40):
            t = [u[0] - lam * d0, u[1] - lam * d1]
            try:
                rt = f(t)
                if abs(rt[0]) + abs(rt[1]) < 2 * n0 + 1e-12:
                    break
            except (ValueError, ZeroDivisionError):
                pass
            lam /= 2
        u = t
        if abs(lam * d0) < tol * max(1.0, abs(u[0])) and abs(lam * d1) < tol:
            return u
    raise RuntimeError("no convergence")


def eq(mx, T, p, x1, y1):
    lL, _ = mx.lnphi(T, p, [x1, 1 - x1], "L")
    lV, _ = mx.lnphi(T, p, [y1, 1 - y1], "V")
    return [math.log(x1) + lL[0] - math.log(y1) - lV[0], math.log(1 - x1) + lL[1] - math.log(1 - y1) - lV[1]]


def checked(mx, T, p, x1, y1):
    vL = mx.lnphi(T, p, [x1, 1 - x1], "L")[1]
    vV = mx.lnphi(T, p, [y1, 1 - y1], "V")[1]
    if abs(y1 - x1) < 1e-4 or abs(vV - vL) < 1e-3 * vV:
        raise RuntimeError("trivial solution")
    return p, x1, y1


# Each solver takes a start (from Wilson's correlation or the neighbouring point of a continuation).
def bubble_p(mx, T, x1, p0, y0):
    u = newton2(lambda u: eq(mx, T, math.exp(u[0]), x1, u[1]), [math.log(p0), y0])
    return checked(mx, T, math.exp(u[0]), x1, u[1])


def bubble_t(mx, p, x1, T0, y0):
    u = newton2(lambda u: eq(mx, u[0], p, x1, u[1]), [T0, y0])
    return u[0], checked(mx, u[0], p, x1, u[1])[2]


def dew_p(mx, T, y1, p0, x0):
    u = newton2(lambda u: eq(mx, T, math.exp(u[0]), u[1], y1), [math.log(p0), x0])
    return checked(mx, T, math.exp(u[0]), u[1], y1)


def dew_t(mx, p, y1, T0, x0):
    u = newton2(lambda u: eq(mx, u[0], p, u[1], y1), [T0, x0])
    return u[0], checked(mx, u[0], p, u[1], y1)[1]


def flash(mx, T, p, x0, y0):
    u = newton2(lambda u: eq(mx, T, p, u[0], u[1]), [x0, y0])
    return checked(mx, T, p, u[0], u[1])[1:]


def bubble_p_wilson(mx, T, x1):
    """Successive substitution from Wilson's K-factors, then Newton."""
    p = 101.325
    for _ in range(200):
        K = mx.wilson(T, p)
        p *= x1 * K[0] + (1 - x1) * K[1]
    K = mx.wilson(T, p)
    y1 = x1 * K[0] / (x1 * K[0] + (1 - x1) * K[1])
    for _ in range(300):
        lL, _ = mx.lnphi(T, p, [x1, 1 - x1], "L")
        lV, _ = mx.lnphi(T, p, [y1, 1 - y1], "V")
        k1, k2 = math.exp(lL[0] - lV[0]), math.exp(lL[1] - lV[1])
        S = x1 * k1 + (1 - x1) * k2
        p *= S
        y1 = x1 * k1 / S
    return bubble_p(mx, T, x1, p, y1)


def gamma_terms(mx, T, p, x1):
    lm, _ = mx.lnphi(T, p, [x1, 1 - x1], "L")
    l1, _ = mx.lnphi(T, p, [1.0, 0.0], "L")
    l2, _ = mx.lnphi(T, p, [0.0, 1.0], "L")
    return lm[0] - l1[0], lm[1] - l2[1]


def excess(mx, T, p, x2):
    """GE, dGE/dx2, d2GE/dx2^2 and delta(M)G with its two derivatives at (T, p), J/mol."""
    def d1(x2v):
        g1, g2 = gamma_terms(mx, T, p, 1 - x2v)
        return R * T * (g2 - g1)
    g1, g2 = gamma_terms(mx, T, p, 1 - x2)
    x1 = 1 - x2
    ge = R * T * (x1 * g1 + x2 * g2)
    h = min(1e-3, x1 / 4, x2 / 4)
    D = lambda hh: (d1(x2 + hh) - d1(x2 - hh)) / (2 * hh)
    dd = (4 * D(h / 2) - D(h)) / 3
    ide = [R * T * (x1 * math.log(x1) + x2 * math.log(x2)), R * T * math.log(x2 / x1), R * T * (1 / x1 + 1 / x2)]
    return [ge, d1(x2), dd, ge + ide[0], d1(x2) + ide[1], dd + ide[2]]


def main():
    print("# bubble pressures from Wilson starts, methane/n-butane PR k12 0.0133 at 277.59 K")
    mb = Mixture("PR", ["methane", "n-butane"], 0.0133)
    for x1 in (0.05, 0.1, 0.2, 0.3):
        p, _, y1 = bubble_p_wilson(mb, 277.59, x1)
        print(f"  x1={x1}: p={p!r} y1={y1!r}")

    cases = [("PR", "methane", "n-butane", 0.0133, 310.93, [0.05, 0.2, 0.4, 0.55, 0.65]),
             ("SRK", "methane", "n-butane", 0.0133, 310.93, [0.05, 0.2, 0.4, 0.55, 0.65]),
             ("PR", "co2", "propane", 0.1315, 290.0, [0.1, 0.3, 0.5, 0.7]),
             ("SRK", "co2", "propane", 0.1315, 290.0, [0.1, 0.3, 0.5, 0.7]),
             ("PR", "ethane", "propylene", 0.0089, 280.0, [0.1, 0.4, 0.7, 0.9]),
             ("SRK", "ethane", "propylene", 0.0089, 280.0, [0.1, 0.4, 0.7, 0.9])]
    for eos, c1, c2, k, T, xs in cases:
        mx = Mixture(eos, [c1, c2], k)
        print(f"# {eos} {c1}/{c2} k12={k} T={T}: x1, bubble p, y1 | bubble T at that p | dew p of y1=x1 |"
              " dew T at that p | flash of the feed z1 = x1 at the mean of bubble and dew p: x1, y1")
        # continuation in x1 from a dilute start keeps every point on the non-trivial branch
        p, _, y = bubble_p_wilson(mx, T, 0.02)
        xprev = 0.02
        for x1 in xs:
            steps = max(1, int(abs(x1 - xprev) / 0.01))
            for k_ in range(1, steps + 1):
                xi = xprev + (x1 - xprev) * k_ / steps
                p, _, y = bubble_p(mx, T, xi, p, y)
            xprev = x1
            Tb, yb = bubble_t(mx, p, x1, T + 0.1, y)
            # dew point of the vapour y1 = x1: continued from the bubble point's state along y
            pd, xd, _ = dew_p_continued(mx, T, x1)
            Td, xdt = dew_t(mx, pd, x1, T + 0.1, xd)
            pf = 0.5 * (p + pd)
            xf, yf = x1, y
            for k_ in range(1, 21):  # continued in p from the bubble point of the feed
                xf, yf = flash(mx, T, p + (pf - p) * k_ / 20, xf, yf)
            print(f"  {{{x1}, {p!r}, {y!r}, {Tb!r}, {pd!r}, {xd!r}, {Td!r}, {pf!r}, {xf!r}, {yf!r}}},")

    print("# bubble temperatures at 3000 kPa, methane/n-butane PR k12 0.0133, x1 = 0.01 i: i, T, y1")
    x1 = 0.0005
    lo, hi = 200.0, 500.0  # Wilson's bubble temperature by bisection, then continuation in x1
    for _ in range(100):
        Tm = 0.5 * (lo + hi)
        K = mb.wilson(Tm, 3000.0)
        lo, hi = (Tm, hi) if x1 * K[0] + (1 - x1) * K[1] < 1 else (lo, Tm)
    K = mb.wilson(Tm, 3000.0)
    T, y = bubble_t(mb, 3000.0, x1, Tm, x1 * K[0])
    for i in range(1, 100):
        for k in range(1, 11):
            x1 = 0.0005 + (0.01 * i - 0.0005) * k / 10 if i == 1 else 0.01 * (i - 1) + 0.001 * k
            T, y = bubble_t(mb, 3000.0, x1, T, y)
        if i % 10 == 1 or i == 99:
            print(f"  {{{i}, {T!r}, {y!r}}},")

    print("# the issue's cases: PR methane/n-butane 310.93 K 5000 kPa flash; CO2/propane dew p at 290 K y1 0.5")
    for z1 in (0.3, 0.5):
        x1, y1 = flash(mb, 310.93, 5000.0, 0.2, 0.8)
        print(f"  z1={z1}: x1={x1!r} y1={y1!r} eta={(z1 - x1) / (y1 - x1)!r}")
    cp = Mixture("PR", ["co2", "propane"], 0.1315)
    pd, xd, _ = dew_p_continued(cp, 290.0, 0.5)
    print(f"  dew p={pd!r} x1={xd!r}")
    print("# PR CO2/propane flash at 260 K, 1525.87890625 kPa, z1 = 0.45 (Wilson's K-factors give no split)")
    p = 500 * 1.25 ** 5
    pb, _, yb = bubble_p_wilson(cp, 260.0, 0.3)
    xf, yf = 0.3, yb
    for k_ in range(1, 21):  # continued in p from the bubble point of x1 = 0.3
        xf, yf = flash(cp, 260.0, pb + (p - pb) * k_ / 20, xf, yf)
    print(f"  x1={xf!r} y1={yf!r} eta={(0.45 - xf) / (yf - xf)!r}")

    print("# PR methane/n-butane: flash pressure at 310.93 K and flash temperature at 3000 kPa: z1, eta, p or T, x1, y1")
    for (pr, fx, z1, eta) in ((True, 310.93, 0.3, 0.3), (True, 310.93, 0.1, 0.3), (False, 3000.0, 0.1, 0.7)):
        u, x1, y1 = flash_at_fraction(mb, pr, fx, z1, eta)
        print(f"  {'p' if pr else 'T'}: {{{z1}, {eta}, {u!r}, {x1!r}, {y1!r}}},")

    print("# excess functions, PR CO2 (1)/propane (2) k12 0.1315 at 270 K at the bubble pressure:")
    print("#   x2, p, GE, dGE/dx2, d2GE/dx2^2, dMG, d dMG/dx2, d2 dMG/dx2^2 (J/mol)")
    ex = Mixture("PR", ["co2", "propane"], 0.1315)
    for x2 in (0.25, 0.55, 0.85):
        p, _, _ = bubble_p_wilson(ex, 270.0, 1 - x2)
        v = excess(ex, 270.0, p, x2)
        print("  {" + ", ".join(repr(t) for t in [x2, p] + v) + "},")


def flash_at_fraction(mx, pressure, fixed, z1, eta):
    """The pressure (at T = fixed) or temperature (at p = fixed) at which the feed z1 splits into the vapour
    fraction eta: continued in the fraction from the feed's bubble point, Newton in (ln p or T, y1) with
    x1 from the balance."""
    if pressure:
        u, _, y = bubble_p_wilson(mx, fixed, z1)
        u = math.log(u)
    else:
        lo, hi = 150.0, 600.0
        for _ in range(100):
            Tm = 0.5 * (lo + hi)
            K = mx.wilson(Tm, fixed)
            lo, hi = (Tm, hi) if z1 * K[0] + (1 - z1) * K[1] < 1 else (lo, Tm)
        K = mx.wilson(Tm, fixed)
        u, y = bubble_t(mx, fixed, z1, Tm, z1 * K[0])
    steps = 100
    for k in range(1, steps + 1):
        e = eta * k / steps
        f = lambda v: eq(mx, fixed if pressure else v[0], math.exp(v[0]) if pressure else fixed,
                         (z1 - e * v[1]) / (1 - e), v[1])
        u, y = newton2(f, [u, y])
    x = (z1 - eta * y) / (1 - eta)
    return (math.exp(u) if pressure else u), x, y


def dew_p_continued(mx, T, y1):
    """Dew point of the vapour y1, reached by walking the vapour composition along the dew line from a
    vapour of almost pure component 2, started by Wilson's correlation."""
    y0 = 1e-3
    p = 101.325
    for _ in range(200):
        K = mx.wilson(T, p)
        p /= y0 / K[0] + (1 - y0) / K[1]
    K = mx.wilson(T, p)
    x = (y0 / K[0]) / (y0 / K[0] + (1 - y0) / K[1])
    steps = max(1, int(abs(y1 - y0) / 0.005))
    for k in range(0, steps + 1):
        yk = y0 + (y1 - y0) * k / steps
        u = newton2(lambda u: eq(mx, T, math.exp(u[0]), u[1], yk), [math.log(p), x])
        p, x = math.exp(u[0]), u[1]
    return checked(mx, T, p, x, y1)


if __name__ == "__main__":
    main()
