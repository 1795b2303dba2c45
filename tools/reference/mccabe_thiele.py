#!/usr/bin/env python3
"""Independent reference values of the McCabe-Thiele design for a non-ideal binary: water (1) and
methanol (2) at 101.325 kPa with constant NRTL parameters (DECHEMA Chemistry Data Series Vol. I,
Part 1a, p. 61: methanol/water A12 = -95.1318 K, A21 = 398.9523 K, alpha = 0.2999; here with the
components in the other order) and the Antoine constants of modified_raoult.py, ideal vapour.

The staircase follows the program's rules: operating lines as 32-bit floats, steps from x = xD, the
liquid in equilibrium with the vapour y found here by nested bisection (dew temperature, then the liquid
at that temperature), x rounded to a 32-bit float, the stop test x - 0.001 >= xB, the feed crossing at
the first liquid below xF. The minimum reflux ratio is the rectifying line through the equilibrium point
at xF (continuous) or xB (batch), rounded to three decimals.

Inputs (p = 101.325 kPa, compositions of methanol):
  continuous: xD 0.95, xF 0.40, xB 0.05, RR 1.5
  continuous: xD 0.98, xF 0.30, xB 0.02, RR 3.0
  batch:      xD 0.90,          xB 0.20, RR 2.0
"""
import math

import modified_raoult as mr

mr.SYSTEMS["water/methanol"] = ("water", "methanol", 398.9523, -95.1318, 0.2999)
SYS = "water/methanol"
P = 101.325
f32 = mr.f32


def y_star(x2):
    """Vapour methanol fraction in equilibrium with the liquid x2 at P."""
    T, y1 = mr.bubble_t(SYS, 1.0 - x2, P)
    return 1.0 - y1


def x_liquid(y2):
    """Liquid methanol fraction whose bubble-point vapour is y2 at P."""
    T, x1 = mr.dew_t(SYS, 1.0 - y2, P)
    return 1.0 - x1


def design(xD, xF, xB, RR, batch):
    xD, xF, xB, RR = f32(xD), f32(0.0 if batch else xF), f32(xB), f32(RR)
    s = f32(RR / (RR + 1))
    a1, a0 = s, f32((1 - s) * xD)
    b1 = b0 = 0.0
    if xF > xB:
        b1 = f32((s * xF + (1 - s) * xD - xB) / (xF - xB))
        b0 = f32(xB * (1 - b1))

    def line(x):
        return b1 * x + b0 if x < xF else a1 * x + a0

    x = xD
    y = line(x)
    k = 0
    feed = True
    uc = None
    while True:
        k += 2
        x = f32(x_liquid(y))
        if feed and x < xF:
            uc = round(k / 3) - 1
            feed = False
        y = line(x)
        k += 1
        if not (f32(x - 0.001) >= xB and k <= 3000 and x < 1):
            break
    n = round(k / 3) if 0 < x < 1 and k < 3000 else 0
    xs = xB if batch else xF
    L = f32((xD - y_star(xs)) / (xD - xs))
    rrmin = math.floor(L / (1 - L) * 1000 + 0.5) / 1000
    return n, uc, x, rrmin


if __name__ == "__main__":
    for case in [(0.95, 0.40, 0.05, 1.5, False), (0.98, 0.30, 0.02, 3.0, False), (0.90, 0.0, 0.20, 2.0, True)]:
        n, uc, x, rrmin = design(*case)
        print(case, "N =", n, "UC =", uc, "x reached = %.7f" % x, "RRmin =", rrmin)
