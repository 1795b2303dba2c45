#!/usr/bin/env python3
"""Independent reference values for a binary whose liquid splits, in the activity-coefficient concept
with an ideal vapour: the components and Antoine equations of ethanol (1) / water (2) as in
modified_raoult.py, with the round NRTL parameters A12 = 300 K, A21 = 1500 K, alpha = 0.2 (no
literature set; chosen so that the liquid splits at 350 K).

1. The binodal at 350 K from the isoactivity equations (the Newton iteration of lle_reference.py,
   started at x2 = 0.001 / 0.99), the three-phase pressure p3 = x1 g1 p01 + x2 g2 p02 of either liquid
   and its vapour y3. y3 lies between the two liquids: the three-phase point is a hetero azeotrope.
2. The sign change of ln(K1/K2) of the homogeneous (one-liquid) bubble curve, scanned in steps of 1e-3
   and bisected: it lies inside the gap, on the unstable part of that curve.
3. The pressure at which a feed z splits into the vapour fraction eta at 350 K with a liquid outside the
   gap: bisection on the liquid x2 between the pure component and the nearer gap end, with the lever
   rule eta = (z2 - x2) / (y2 - x2) at the bubble point of x. Where the lever rule at the gap end gives a
   larger eta than asked for, the split has three phases at p3, and no one-liquid split exists.
"""
import math

import lle_reference as lle
import modified_raoult as mr

T = 350.0
A12, A21, ALPHA = 300.0, 1500.0, 0.2


def lng(x1):
    return lle.nrtl_lng(x1, A12 / T, A21 / T, ALPHA)


def bubble(x2):
    x1 = 1.0 - x2
    g1, g2 = mr.nrtl(x1, T, A12, A21, ALPHA)
    p = x1 * g1 * mr.p0("ethanol", T) + x2 * g2 * mr.p0("water", T)
    return p, 1.0 - x1 * g1 * mr.p0("ethanol", T) / p


def ln_k1_k2(x2):
    g1, g2 = mr.nrtl(1.0 - x2, T, A12, A21, ALPHA)
    return math.log(g1 * mr.p0("ethanol", T) / (g2 * mr.p0("water", T)))


def flash_p(z2, eta, lo, hi):
    def lever(x2):
        p, y2 = bubble(x2)
        return (z2 - x2) / (y2 - x2) - eta

    x2 = mr.bisect(lever, lo, hi)
    p, y2 = bubble(x2)
    return p, x2, y2


if __name__ == "__main__":
    xa, xb = lle.isoactivity(lng, 0.001, 0.99)
    p3, y3 = bubble(xa)
    print("binodal x2' = %.12g, x2'' = %.12g; p3 = %.12g (%.12g), y2(3) = %.12g" % (xa, xb, p3, bubble(xb)[0], y3))
    k = next(k for k in range(1, 999) if (ln_k1_k2(k / 1000) > 0) != (ln_k1_k2((k + 1) / 1000) > 0))
    xs = mr.bisect(ln_k1_k2, k / 1000, (k + 1) / 1000)
    print("sign change of ln(K1/K2) at x2 = %.12g, one-liquid bubble pressure %.12g" % (xs, bubble(xs)[0]))
    for z2, eta, lo, hi in ((0.2, 0.6, 1e-12, xa), (0.8, 0.5, xb, 1 - 1e-12)):
        print("flash z2 = %g, eta = %g:" % (z2, eta), ["%.12g" % v for v in flash_p(z2, eta, lo, hi)])
    for z2, end in ((0.2, xa), (0.5, xb), (0.8, xb)):
        p, y2 = bubble(end)
        print("largest eta with three phases, z2 = %g at x2 = %.4f: %.12g" % (z2, end, (z2 - end) / (y2 - end)))
