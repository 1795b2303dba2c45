#!/usr/bin/env python3
"""Independent reference values for the unit conversions of binary parameters (Wilson, NRTL, UNIQUAC),
formed from the model definitions rather than from the program's conversion steps.

Parameters: ethanol (1) / water (2), binary-ge-params.csv (DECHEMA via ChemSep), J/mol columns
A12_J_mol, A21_J_mol. Wilson volumes: wilson_v_cm3_mol of substances.csv (ethanol 58.6198, water
18.0688 cm3/mol), rounded to 32-bit floats as the program stores them. T = 298.15 K, R = 8.314462618.
  Wilson:  Lambda12 = (v2/v1) exp(-A12/(R T)),  Lambda21 = (v1/v2) exp(-A21/(R T))
  NRTL:    tau12 = A12/(R T)
  UNIQUAC: tau12 = exp(-A12/(R T))
Each result is printed with 7 significant digits, as the parameter editor's boxes show it.
"""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


R, T = 8.314462618, 298.15
RT = R * T
v1, v2 = f32(58.6198), f32(18.0688)
wilson = (1599.5432, 3997.6028)
nrtl = (-242.5051, 5195.4385)
uniquac = (727.1834, 459.6906)
print("Wilson  Lambda12 %.7g Lambda21 %.7g" % ((v2 / v1) * math.exp(-wilson[0] / RT),
                                               (v1 / v2) * math.exp(-wilson[1] / RT)))
print("NRTL    tau12 %.7g tau21 %.7g" % (nrtl[0] / RT, nrtl[1] / RT))
print("UNIQUAC tau12 %.7g tau21 %.7g" % (math.exp(-uniquac[0] / RT), math.exp(-uniquac[1] / RT)))
