// Whether a colour shows on another: for axes, texts and curves drawn on a sheet of the user's choice.
#pragma once
#include <cstdint>

namespace mixtherm {

// The contrast ratio of two colours (0x00BBGGRR) by their relative luminance: 1 for equal brightness,
// 21 for black on white. Below kLesbarerKontrast a line or a text in one is hard to see on the other.
double Kontrast(int32_t a, int32_t b);
constexpr double kLesbarerKontrast = 2.0;
// `farbe` where it shows on `hinten`, else black or white, whichever shows better.
int32_t LesbarAuf(int32_t farbe, int32_t hinten);

}  // namespace mixtherm
