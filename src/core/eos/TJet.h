// A value carried together with its first and second temperature derivatives. Sums, products,
// quotients and the elementary functions follow the chain and product rules, so a formula written once
// in jets gives the value and both exact T-derivatives that the mixing rules and the residual functions
// need. The value part never reads a derivative part: a caller that asks only for the value may hand in
// derivative tables of another temperature.
#pragma once
#include <cmath>

namespace mixtherm {

struct TJet {
    double v, d1, d2;
};

// The component of derivative order 0, 1 or 2.
inline double JetPart(const TJet& j, int order) {
    return order == 0 ? j.v : order == 1 ? j.d1 : j.d2;
}

inline TJet JetConst(double v) {
    return {v, 0.0, 0.0};
}
inline TJet operator+(const TJet& a, const TJet& b) {
    return {a.v + b.v, a.d1 + b.d1, a.d2 + b.d2};
}
inline TJet operator-(const TJet& a, const TJet& b) {
    return {a.v - b.v, a.d1 - b.d1, a.d2 - b.d2};
}
inline TJet operator-(const TJet& a) {
    return {-a.v, -a.d1, -a.d2};
}
inline TJet& operator+=(TJet& a, const TJet& b) {
    return a = a + b;
}
inline TJet& operator-=(TJet& a, const TJet& b) {
    return a = a - b;
}
inline TJet operator*(double f, const TJet& a) {
    return {f * a.v, f * a.d1, f * a.d2};
}
inline TJet operator*(const TJet& a, const TJet& b) {
    return {a.v * b.v, a.v * b.d1 + a.d1 * b.v, a.v * b.d2 + 2.0 * a.d1 * b.d1 + a.d2 * b.v};
}
inline TJet operator/(const TJet& u, const TJet& w) {
    const double q = u.v / w.v;
    const double q1 = (u.d1 - q * w.d1) / w.v;
    const double q2 = (u.d2 - 2.0 * q1 * w.d1 - q * w.d2) / w.v;
    return {q, q1, q2};
}
inline TJet Sqrt(const TJet& p) {
    const double r = std::sqrt(p.v);
    return {r, p.d1 / (2.0 * r), p.d2 / (2.0 * r) - p.d1 * p.d1 / (4.0 * r * r * r)};
}
// A non-positive argument gives a value that is not finite (NaN or -inf), as std::log does.
inline TJet Log(const TJet& p) {
    const double q = p.d1 / p.v;
    return {std::log(p.v), q, p.d2 / p.v - q * q};
}

}  // namespace mixtherm
