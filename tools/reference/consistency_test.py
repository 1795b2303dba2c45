#!/usr/bin/env python3
"""Independent reference values of the consistency test: for every measured point that takes part
(x2(L) <= 0 or x2(V) > 0) the deviation d = x2(V) - y2, where y2 is the vapour mole fraction of
component 2 that the NRTL model with an ideal vapour (modified Raoult's law) gives at the point's T and
x2(L). Then the mean absolute deviation and the bias over the m points that took part.

Inputs: the acetone (1) / methanol (2) system of modified_raoult.py (Antoine constants of Smith, Van
Ness, Abbott, 7th ed., Table B.2; constant NRTL parameters A12 = 92.7261 K, A21 = 114.0081 K,
alpha = 0.3009 of DECHEMA Chemistry Data Series Vol. I, Part 2c, p. 78), whose bubble-point pressure
is solved there. The points are made up around the model, T = 328.15 K.
"""
from modified_raoult import bubble_p, f32

POINTS = [  # T/K, x2(L), x2(V)
    (328.15, 0.0, 0.0),
    (328.15, 0.2, 0.15),
    (328.15, 0.4, 0.0),  # no vapour composition: skipped
    (328.15, 0.5, 0.42),
    (328.15, 0.8, 0.75),
    (328.15, 1.0, 1.0),
]


def y2(x2, t):
    _, y1 = bubble_p("acetone/methanol", 1.0 - x2, t)
    return 1.0 - y1


if __name__ == "__main__":
    ds = []
    for t, xl, xv in POINTS:
        if not (xl <= 0 or xv > 0):
            continue
        d = f32(f32(xv) - f32(y2(xl, t)))
        ds.append(d)
        print(f"x2L={xl}  y2={y2(xl, t):.8f}  d={d:.8f}")
    print(f"m={len(ds)}  mean|d|={sum(abs(d) for d in ds) / len(ds):.8f}  bias={sum(ds) / len(ds):.8f}")
