#!/usr/bin/env python3
"""Independent reference values for the Redlich-Kister fit of the shipped measured data set
(data/expdata/butanone-toluene-323K.csv): 2-butanone (1) / toluene (2) at 323.15 K, Diaz Pena, Crespo
Colin, Compostizo, J. Chem. Thermodyn. 10 (1978) 337-341, as reproduced in Smith, Van Ness, Abbott,
Introduction to Chemical Engineering Thermodynamics, Table 12.1.

GE/RT = x1 x2 [A + B (x1 - x2)], ideal-gas vapour, so p = x1 g1 p1 + x2 g2 p2 with
ln g1 = x2^2 [A + B (3 x1 - x2)] and ln g2 = x1^2 [A - B (3 x2 - x1)].
Objective as the fitting program documents it: the sum of squared relative deviations of p (fit types
T-p-x(L) and T-p-x(L)-x(V)) plus the sum of squared deviations of y1 (type T-p-x(L)-x(V)), minimised
here with plain Gauss-Newton and forward differences, nothing shared with the program; the program
reports it as FQS, the root-mean-square deviation sqrt(sum / number of deviations).

Pure-component pressures: the DIPPR-101 equations of the sample database (data/substances/substances.csv,
FROST form, the loader's first choice), rounded to 32-bit floats as the program stores them, and for
comparison the measured ends of the table. The correlation published with the data (Margules
A12 = 0.372, A21 = 0.198, i.e. A = 0.285, B = -0.087) comes from another regression of the same points,
so each of these differs from it by up to 0.015 in A and in B.
"""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


P = [12.30, 15.51, 18.61, 21.63, 24.01, 25.92, 27.96, 30.12, 31.75, 34.15, 36.09]
X1 = [0, 0.0895, 0.1981, 0.3193, 0.4232, 0.5119, 0.6096, 0.7135, 0.7934, 0.9102, 1]
Y1 = [0, 0.2716, 0.4565, 0.5934, 0.6815, 0.7440, 0.8050, 0.8639, 0.9048, 0.9590, 1]
T = 323.15
FROST = {  # A', B', D', H' of log10(p/kPa) = A' + B'/T + D' log10 T + H' T^2
    "2-butanone": (28.5723402, -2668.13158, -7.5779, 2.45272152e-6),
    "toluene": (30.4167889, -2922.715, -8.179, 2.30249905e-6),
}


def frost(name):
    a, b, d, h = (f32(v) for v in FROST[name])
    return 10 ** (a + b / T + d * math.log10(T) + h * T * T)


def residuals(a, b, p1, p2, with_y):
    r = []
    for p, x1, y1 in zip(P, X1, Y1):
        x2 = 1 - x1
        g1 = math.exp(x2 * x2 * (a + b * (3 * x1 - x2)))
        g2 = math.exp(x1 * x1 * (a - b * (3 * x2 - x1)))
        pc = x1 * g1 * p1 + x2 * g2 * p2
        r.append((pc - p) / p)
        if with_y:
            r.append(x1 * g1 * p1 / pc - y1)
    return r


def fit(p1, p2, with_y):
    a, b, h = 0.3, 0.0, 1e-7
    for _ in range(50):
        r = residuals(a, b, p1, p2, with_y)
        ja = [(u - v) / h for u, v in zip(residuals(a + h, b, p1, p2, with_y), r)]
        jb = [(u - v) / h for u, v in zip(residuals(a, b + h, p1, p2, with_y), r)]
        saa = sum(u * u for u in ja)
        sab = sum(u * v for u, v in zip(ja, jb))
        sbb = sum(v * v for v in jb)
        ga = sum(u * v for u, v in zip(ja, r))
        gb = sum(u * v for u, v in zip(jb, r))
        det = saa * sbb - sab * sab
        a -= (sbb * ga - sab * gb) / det
        b -= (saa * gb - sab * ga) / det
    r = residuals(a, b, p1, p2, with_y)
    return a, b, sum(u * u for u in r), math.sqrt(sum(u * u for u in r) / len(r))


if __name__ == "__main__":
    p1, p2 = frost("2-butanone"), frost("toluene")
    print(f"database pressures at {T} K: {p1:.4f} kPa, {p2:.4f} kPa")
    for name, with_y in (("T-p-x(L)", False), ("T-p-x(L)-x(V)", True)):
        for ends, (q1, q2) in (("database", (p1, p2)), ("measured", (P[-1], P[0]))):
            a, b, obj, fqs = fit(q1, q2, with_y)
            print(f"{name:14s} {ends:9s} A = {a:.5f}  B = {b:.5f}  objective = {obj:.4e}  FQS = {fqs:.4e}")
