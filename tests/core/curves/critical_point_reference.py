#!/usr/bin/env python3
# Mixture critical points of a binary with Peng-Robinson and the van der Waals mixing rule (geometric
# mean with k12), from the criticality conditions of Heidemann and Khalil (AIChE J. 26 (1980) 769): the
# second-order form of the total Helmholtz energy A(T, V, n) in the mole numbers is singular and its
# third-order form along the null vector vanishes; at a fixed pressure the equation of state is the
# third condition. Textbook Peng-Robinson (R = 8.314462618, Omega_a and Omega_b from the exact critical
# conditions), derivatives by mpmath at 50 digits. Methane (1) / n-butane (2), k12 = 0.0133.
# Run: python3 critical_point_reference.py
import mpmath as mp
mp.mp.dps = 50
R = mp.mpf('8.314462618')
s = mp.cbrt(mp.mpf(2) ** mp.mpf('4.5') + 13)
OB = -mp.mpf(1) / 32 - mp.mpf(21) / (32 * s) + 3 * s / 32
OA = mp.mpf(10) / 3 * OB ** 2 + mp.mpf(4) / 3 * OB + mp.mpf(1) / 3

def pure(Tc, pc, w, T):
    Tc, pc, w = mp.mpf(Tc), mp.mpf(pc), mp.mpf(w)
    m = mp.mpf('0.37464') + mp.mpf('1.54226') * w - mp.mpf('0.26992') * w * w
    a = OA * R ** 2 * Tc ** 2 / pc * (1 + m * (1 - mp.sqrt(T / Tc))) ** 2
    b = OB * R * Tc / pc
    return a, b

def model(comps, k12, T):
    T = mp.mpf(T)
    (a1, b1), (a2, b2) = (pure(*c, T) for c in comps)
    a12 = mp.sqrt(a1 * a2) * (1 - mp.mpf(k12))
    def A(V, n1, n2):  # total Helmholtz energy, less terms linear in n
        n = n1 + n2
        B = n1 * b1 + n2 * b2
        Am = n1 * n1 * a1 + 2 * n1 * n2 * a12 + n2 * n2 * a2
        ideal = R * T * (n1 * mp.log(n1 / V) + n2 * mp.log(n2 / V))
        res = -n * R * T * mp.log(1 - B / V) - Am / (2 * mp.sqrt(2) * B) * mp.log(
            (V + (1 + mp.sqrt(2)) * B) / (V + (1 - mp.sqrt(2)) * B))
        return ideal + res
    def p(V, x1):
        b = x1 * b1 + (1 - x1) * b2
        a = x1 ** 2 * a1 + 2 * x1 * (1 - x1) * a12 + (1 - x1) ** 2 * a2
        return R * T / (V - b) - a / (V * V + 2 * b * V - b * b)
    return A, p

def conditions(A, V, x1):
    Q = lambda n1, n2, i, j: mp.diff(lambda u, v: A(V, u, v), (n1, n2), (2 if i == j == 1 else (1 if i != j else 0), 2 if i == j == 2 else (1 if i != j else 0)))
    n1, n2 = x1, 1 - x1
    q11, q12, q22 = Q(n1, n2, 1, 1), Q(n1, n2, 1, 2), Q(n1, n2, 2, 2)
    det = q11 * q22 - q12 * q12
    d1, d2 = -q12, q11  # null vector of the singular form
    nrm = mp.sqrt(d1 * d1 + d2 * d2)
    d1, d2 = d1 / nrm, d2 / nrm
    cubic = mp.diff(lambda t: A(V, n1 + t * d1, n2 + t * d2), 0, 3)
    return det / (R * 100) ** 2 * 1e4, cubic

def solve(comps, k12, T, V0, x0):
    A, p = model(comps, k12, T)
    V, x1 = mp.findroot(lambda V, x: conditions(A, V, x), (mp.mpf(V0), mp.mpf(x0)))
    return p(V, x1), x1, V

if __name__ == '__main__':
    methane = ('190.564', '4599.2', '0.0115')
    butane = ('425.12', '3796', '0.2002')
    pc, x1, V = solve((methane, butane), '0.0133', '310.93', '0.12', '0.74')
    print('T = 310.93 K: p_c = %s kPa  x2 = %s  V = %s' % (mp.nstr(pc, 12), mp.nstr(1 - x1, 12), mp.nstr(V, 8)))
    # 1.1 K below n-butane's critical temperature the curves span less than 0.02 in x2.
    pc, x1, V = solve((methane, butane), '0.0133', '424', '0.28', '0.019')
    print('T = 424 K: p_c = %s kPa  x2 = %s  V = %s' % (mp.nstr(pc, 12), mp.nstr(1 - x1, 12), mp.nstr(V, 8)))

def solve_at_p(comps, k12, P, T0, V0, x0):
    def f(T, V, x):
        A, p = model(comps, k12, T)
        d, c = conditions(A, V, x)
        return d, c, (p(V, x) - mp.mpf(P)) / 1000
    T, V, x1 = mp.findroot(f, (mp.mpf(T0), mp.mpf(V0), mp.mpf(x0)))
    return T, x1, V

if __name__ == '__main__':
    # Above both critical pressures the two-phase loop has a critical point on either side.
    for P, T0, V0, x0 in (('5000', '416', '0.25', '0.14'), ('5000', '194.7', '0.09', '0.9946'),
                          ('4200', '422', '0.26', '0.05')):
        T, x1, V = solve_at_p((methane, butane), '0.0133', P, T0, V0, x0)
        print('p = %s kPa: T_c = %s K  x2 = %s  V = %s' % (P, mp.nstr(T, 12), mp.nstr(1 - x1, 12), mp.nstr(V, 8)))
