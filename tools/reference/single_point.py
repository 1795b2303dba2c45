#!/usr/bin/env python3
"""Reference values for the single-point evaluation tests (tests/thermo/core/SingleCalc_test.cpp).

Ethanol (1) / water (2), NRTL, Antoine and ideal vapour exactly as modified_raoult.py (Smith, Van Ness
and Abbott, Table B.2; DECHEMA parameters via ChemSep); the liquid volumes of the test are negligible, so
there is no Poynting term. A second, ideal pair of two light components with AUGUST equations
ln(p/kPa) = A + B/T (A, B rounded to 32-bit floats) boils below 0 degC. Standard library only.
"""
import math

from modified_raoult import bisect, bubble_p, bubble_t, dew_p, f32, nrtl

AUG = {"light": (f32(math.log(101.325) + 2500.0 / 230.0), -2500.0),
       "heavy": (f32(math.log(101.325) + 2800.0 / 260.0), -2800.0)}


def p_aug(name, T):
    a, b = AUG[name]
    return f32(math.exp(a + b / T))


def ideal_bubble_t(x_light, p):
    return bisect(lambda T: x_light * p_aug("light", T) + (1 - x_light) * p_aug("heavy", T) - p, 150.0, 400.0)


def ideal_dew_t(y_light, p):
    return bisect(lambda T: 1.0 / (y_light / p_aug("light", T) + (1 - y_light) / p_aug("heavy", T)) - p,
                  150.0, 400.0)


if __name__ == "__main__":
    print("AUG A light, heavy", "%.9g %.9g" % (AUG["light"][0], AUG["heavy"][0]))
    p, y1 = bubble_p("ethanol/water", 0.3, 350.0)
    print("type 1 x1=0.3 T=350: p %.12g y2 %.12g" % (p, 1 - y1))
    print("type 1 dew p of y1=0.3 T=350: %.12g" % dew_p("ethanol/water", 0.3, 350.0)[0])
    T, y1 = bubble_t("ethanol/water", 0.3, 101.325)
    g1, g2 = nrtl(0.3, T, -29.1666, 624.8658, 0.2937)
    print("types 6/8 x1=0.3 p=101.325: T %.12g y2 %.12g gamma1 %.12g gamma2 %.12g" % (T, 1 - y1, g1, g2))
    print("type 7 x2=0.4 T=273.65: p %.12g" % bubble_p("ethanol/water", 0.6, 273.65)[0])
    print("type 4 ideal x_light=0.5 p=101.325: bubble T %.12g dew T %.12g"
          % (ideal_bubble_t(0.5, 101.325), ideal_dew_t(0.5, 101.325)))
