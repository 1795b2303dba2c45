#!/usr/bin/env python3
"""Reference values of the fugacity-coefficient tests where the two phases are hard to tell apart:
azeotropes, near-critical bubble points and traces of one component in the other, with Peng-Robinson
(plain Python 3, no further packages).

Method: the textbook Peng-Robinson ln phi in Z and the cubic's roots of
tools/reference/cubic_eos_reference.py (its Mixture class; critical data of the substance database,
rounded to single precision as the program stores them). Every point is a Newton solve of
ln(x_i phi_i^L) = ln(y_i phi_i^V), i = 1, 2, with a central-difference Jacobian, reached by continuation
along the curve from a dilute start far from the point (no start near the answer is assumed). A point
counts only when the liquid (smallest root) and the vapour (largest root) differ in molar volume by more
than 1 %, so neither an azeotrope (y = x) nor a near-critical point is confused with the trivial solution.
  - Azeotrope at T: the root of y1 - x1 = 0 along the bubble curve, by the secant method in x1.
  - Azeotrope at p: Newton in (T, x1) on the same equations with y1 = x1.
  - The lower of two bubble temperatures of a liquid at a pressure: the secant method in T on the
    continued bubble pressure, from 300 and 301 K.
  - Dilute acetone/water with the GE mixing rules: tests/core/eos/eos_reference.py (textbook Huron-Vidal
    and PSRK/MHV1 forms with NRTL, partial quantities by the complex step), bubble pressure by successive
    substitution on K = phiL/phiV to |sum K x - 1| < 1e-14, started from pure acetone's vapour.
Run: python3 tests/core/solvers/phiphi_reference.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools",
                                "reference"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "eos"))
from cubic_eos_reference import Mixture, bubble_p_wilson  # noqa: E402
import eos_reference as ge  # noqa: E402


def newton2(f, u, it=200):
    """Damped Newton's method on two equations in two unknowns, the Jacobian by central differences;
    converged when the residual is at rounding level (near a critical point the step criterion of a
    finite-difference Jacobian cannot be met)."""
    for _ in range(it):
        r = f(u)
        if abs(r[0]) + abs(r[1]) < 1e-14:
            return u
        J = [[0, 0], [0, 0]]
        for k in range(2):
            h = 1e-7 * max(1.0, abs(u[k]))
            up, um = list(u), list(u)
            up[k] += h
            um[k] -= h
            rp, rm = f(up), f(um)
            J[0][k] = (rp[0] - rm[0]) / (2 * h)
            J[1][k] = (rp[1] - rm[1]) / (2 * h)
        det = J[0][0] * J[1][1] - J[0][1] * J[1][0]
        d = [(r[0] * J[1][1] - r[1] * J[0][1]) / det, (J[0][0] * r[1] - J[1][0] * r[0]) / det]
        lam, n0 = 1.0, abs(r[0]) + abs(r[1])
        for _ in range(60):
            t = [u[0] - lam * d[0], u[1] - lam * d[1]]
            try:
                rt = f(t)
                if abs(rt[0]) + abs(rt[1]) < n0:
                    break
            except (ValueError, ZeroDivisionError):
                pass
            lam /= 2
        u = t
    raise RuntimeError("no convergence")


def eqs(mx, T, p, x1, y1):
    lL, vL = mx.lnphi(T, p, [x1, 1 - x1], "L")
    lV, vV = mx.lnphi(T, p, [y1, 1 - y1], "V")
    return [math.log(x1) + lL[0] - math.log(y1) - lV[0],
            math.log(1 - x1) + lL[1] - math.log(1 - y1) - lV[1]], vL, vV


def bubble(mx, T, x1, p0, y0):
    u = newton2(lambda u: eqs(mx, T, math.exp(u[0]), x1, u[1])[0], [math.log(p0), y0])
    p, y1 = math.exp(u[0]), u[1]
    _, vL, vV = eqs(mx, T, p, x1, y1)
    if not vV - vL > 0.01 * vV:
        raise RuntimeError("trivial solution")
    return p, y1


def bubble_walk(mx, T, x_from, x_to, step=0.005):
    """Bubble points from Wilson's start at x_from, continued to x_to."""
    p, _, y = bubble_p_wilson(mx, T, x_from)
    n = max(1, int(abs(x_to - x_from) / step))
    for k in range(1, n + 1):
        p, y = bubble(mx, T, x_from + (x_to - x_from) * k / n, p, y)
    return p, y


def azeotrope_at_T(mx, T, x_lo, x_hi):
    p, y = bubble_walk(mx, T, 0.02, x_lo)
    f_lo = y - x_lo
    p_hi, y_hi = bubble_walk(mx, T, 0.02, x_hi)
    f_hi = y_hi - x_hi
    a, b = x_lo, x_hi
    for _ in range(100):
        x = b - f_hi * (b - a) / (f_hi - f_lo)
        p, y = bubble(mx, T, x, p, y)
        a, f_lo, b, f_hi = b, f_hi, x, y - x
        if abs(f_hi) < 1e-15 or a == b:
            break
    return b, p


def main():
    ce = Mixture("PR", ["co2", "ethane"], 0.13)
    x1, p = azeotrope_at_T(ce, 250.0, 0.6, 0.7)
    print(f"# PR CO2 (1)/ethane (2) k12 0.13, 250 K: azeotrope x2 = {1 - x1!r}, p = {p!r} kPa")
    for x2 in (0.1, 0.33408, 0.3341, 0.33412, 0.6):
        pb, yb = bubble_walk(ce, 250.0, 0.98, 1 - x2)
        print(f"  bubble x2 = {x2}: p = {pb!r}, y2 = {1 - yb!r}")
    # the same azeotrope at that pressure: Newton in (T, x1) with y1 = x1
    u = newton2(lambda u: eqs(ce, u[0], p, u[1], u[1])[0], [249.0, x1 + 0.01])
    print(f"  azeotrope at {p!r} kPa: T = {u[0]!r} K, x2 = {1 - u[1]!r}")

    mb = Mixture("PR", ["methane", "n-butane"], 0.0133)
    print("# PR methane (1)/n-butane (2) k12 0.0133, 310.93 K: near-critical bubble points, walked from x2 = 0.98")
    for x2 in (0.30, 0.28, 0.265):
        pb, yb = bubble_walk(mb, 310.93, 0.02, 1 - x2, 0.002)
        # the liquid's other bubble temperature at that pressure (the isopleth passes its pressure maximum
        # between the two): the secant method in T on the continued bubble pressure, from 300 and 301 K
        f = lambda T: bubble_walk(mb, T, 0.02, 1 - x2, 0.002)[0] - pb
        a, b = 300.0, 301.0
        fa, fb = f(a), f(b)
        for _ in range(50):
            a, fa, b = b, fb, b - fb * (b - a) / (fb - fa)
            fb = f(b)
            if abs(fb) < 1e-9 * pb:
                break
        print(f"  x2 = {x2}: p = {pb!r}, y2 = {1 - yb!r}; the lower bubble temperature at p: {b!r}")

    print("# acetone (1)/water (2) PR 330 K, dilute water: bubble p (kPa) and y2 by the mixing rule")
    T = 330.0
    comps = []
    for Tc_, pc_, w_ in ((508.2, 4701.0, 0.3065), (647.096, 22064.0, 0.3449)):
        ac, b, m = ge.eos_const(5, ge.f32(Tc_), ge.f32(pc_), ge.f32(w_))
        comps.append((ac, b, m, ge.f32(Tc_)))
    rq = [(ge.f32(2.5735), ge.f32(2.336)), (ge.f32(0.92), ge.f32(1.4))]
    par = {(0, 1): ((409.6917, 0, 0), (666.7522, 0, 0), (0.5663, 0, 0))}

    def rule_phis(rule):
        if rule == 2:
            return lambda pp, comp, ph: ge.mixture_phis(5, comps, T, pp, comp, 0.0, ph)[1]
        return lambda pp, comp, ph: ge.phase_by_rule(
            5, lambda n: ge.a_mix_ge(5, rule, 2, par, comps, rq, T, n), comps, T, pp, comp, ph)[1]

    for rule, name in ((6, "p->0 NRTL"), (5, "p->inf NRTL"), (2, "vdW k12 = 0")):
        for x2 in (2e-3, 1e-5, 1e-6):
            pb, yb = ge.bubble_by_substitution(rule_phis(rule), [1 - x2, x2], 100.0, [1 - x2, x2])
            print(f"  {name} x2 = {x2}: p = {pb!r}, y2 = {yb[1]!r}")


if __name__ == "__main__":
    main()
