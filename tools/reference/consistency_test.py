#!/usr/bin/env python3
"""Independent reference values of the consistency test: for every measured point that takes part
(x2(L) <= 0 or x2(V) > 0) the deviation d = x2(V) - y2, where y2 is the vapour mole fraction of
component 2 that the NRTL model with an ideal vapour (modified Raoult's law) gives at the point's T and
x2(L): p = x1 g1 p1s + x2 g2 p2s, y2 = x2 g2 p2s / p. Then the mean absolute deviation and the bias.

Inputs (the test fixture uses the same): acetone (1) / methanol (2), Antoine constants of
ln(p/kPa) = A - B/(t/degC + C) from Smith, Van Ness, Abbott, Introduction to Chemical Engineering
Thermodynamics, 7th ed., Table B.2, stored in log10 form as 32-bit floats as the program holds them;
constant NRTL parameters A12 = 92.7261 K, A21 = 114.0081 K, alpha = 0.3009 (Gmehling, Onken et al.,
DECHEMA Chemistry Data Series Vol. I, Part 2c, p. 78); tau_ij = A_ij / T, G_ij = exp(-alpha tau_ij).
The points are made up around the model, T = 328.15 K.
"""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


LN10 = math.log(10.0)
ANTOINE_LN = {"acetone": (14.3145, 2756.22, 228.060), "methanol": (16.5785, 3638.27, 239.500)}


def p_sat(name, t_kelvin):
    a, b, c = (f32(v) for v in (ANTOINE_LN[name][0] / LN10, ANTOINE_LN[name][1] / LN10, ANTOINE_LN[name][2]))
    return 10.0 ** (a - b / (t_kelvin - 273.15 + c))


def nrtl(x2, t, a12=92.7261, a21=114.0081, alpha=0.3009):
    x1 = 1.0 - x2
    t12, t21 = a12 / t, a21 / t
    g12, g21 = math.exp(-alpha * t12), math.exp(-alpha * t21)
    ln1 = x2 * x2 * (t21 * (g21 / (x1 + x2 * g21)) ** 2 + t12 * g12 / (x2 + x1 * g12) ** 2)
    ln2 = x1 * x1 * (t12 * (g12 / (x2 + x1 * g12)) ** 2 + t21 * g21 / (x1 + x2 * g21) ** 2)
    return math.exp(ln1), math.exp(ln2)


def y2(x2, t):
    g1, g2 = nrtl(x2, t)
    p1, p2 = p_sat("acetone", t), p_sat("methanol", t)
    p = (1 - x2) * g1 * p1 + x2 * g2 * p2
    return x2 * g2 * p2 / p


POINTS = [  # T/K, x2(L), x2(V)
    (328.15, 0.0, 0.0),
    (328.15, 0.2, 0.15),
    (328.15, 0.4, 0.0),  # no vapour composition: skipped
    (328.15, 0.5, 0.42),
    (328.15, 0.8, 0.75),
    (328.15, 1.0, 1.0),
]

if __name__ == "__main__":
    ds = []
    for t, xl, xv in POINTS:
        if not (xl <= 0 or xv > 0):
            continue
        d = f32(xv - f32(y2(xl, t)))
        ds.append(d)
        print(f"x2L={xl}  y2={y2(xl, t):.8f}  d={d:.8f}")
    print(f"m={len(ds)}  mean|d|={sum(abs(d) for d in ds) / len(ds):.8f}  bias={sum(ds) / len(ds):.8f}")
