/*
 * Measures the contrast of two colours from their weighted, linearised channels and replaces a
 * colour that is too close to its background.
 */
#include "app/diagram/Farbkontrast.h"

#include <algorithm>
#include <cmath>

namespace mixtherm {

namespace {

double Leuchtdichte(int32_t c) {
    auto kanal = [](int v) {
        const double s = (v & 0xFF) / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c) + 0.7152 * kanal(c >> 8) + 0.0722 * kanal(c >> 16);
}

}  // namespace

double Kontrast(int32_t a, int32_t b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int32_t LesbarAuf(int32_t farbe, int32_t hinten) {
    // White on white has contrast 1, below the limit of 2, so black is returned with its 21.
    if (Kontrast(farbe, hinten) >= kLesbarerKontrast) return farbe;
    const int32_t schwarz = 0, weiss = 0xFFFFFF;
    return Kontrast(schwarz, hinten) >= Kontrast(weiss, hinten) ? schwarz : weiss;
}

}  // namespace mixtherm
