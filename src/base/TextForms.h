// Text forms of numbers and texts as the program's files and windows show them, all independent of
// the locale: "." is always the decimal separator written.
#pragma once
#include <cstdint>
#include <string>

namespace mixtherm {

// The general number form: the shortest decimal form with at most `digits` significant digits, no
// 0 before the point below 1 (.5), exponent form (1E-06, 1.5E+07) below 1E-4 and from 10^digits up.
std::string GeneralNumber(double v, int digits);
inline std::string GenSingle(float v) {
    return GeneralNumber(v, 7);
}
inline std::string GenDouble(double v) {
    return GeneralNumber(v, 15);
}

// The general number form of a double that may have come through a float (a temperature typed into a
// single-precision box): such a value is written with the fewest digits that read back to that float,
// 363.15 rather than 363.149993896484; every other value as GenDouble.
std::string GenReal(double v);

// The general number form with one leading blank when the value is not negative (" .5", "-.5").
inline std::string StrSingle(float v) {
    return (v < 0 ? "" : " ") + GenSingle(v);
}
inline std::string StrDouble(double v) {
    return (v < 0 ? "" : " ") + GenDouble(v);
}
inline std::string StrReal(double v) {
    return (v < 0 ? "" : " ") + GenReal(v);
}

// A value formatted by a mask: fixed masks of "0" and "#" digits with an optional "." ("0.0000",
// "#0.00", ".000") and exponent masks ("0.00E+00", ".0000000E+00"). Halves round away from zero.
std::string FormatMask(double v, const std::string& mask);

// The E form of files: ".0000000E+00" (101.325 -> ".1013250E+03").
inline std::string EForm(double v) {
    return FormatMask(v, ".0000000E+00");
}

// A printed integer item: a blank (or the minus sign) before and a blank after (12 -> " 12 ").
std::string PrintedInt(long v);

// The number at the start of a text: blanks, tabs and line breaks are skipped wherever they stand;
// an optional sign, digits with at most one ".", an optional exponent (E or D) are taken; reading stops
// at the first character that does not fit; no number reads 0. "," is not a decimal separator.
double Val(const std::string& text);
// Val for the readers of files: false (and `out` 0) when the number is too large for a double, which
// Val reads as 0. A number too close to 0 reads 0 and counts as read.
bool ValChecked(const std::string& text, double& out);

// Val after every "," was turned into "." (typed and pasted numbers that accept a decimal comma).
double ValComma(const std::string& text);

// Rounds half to even into a 16-bit integer; false (and `out` unchanged) when it does not fit.
bool RoundToInt16(double v, int16_t& out);
// Rounds half to even into a 32-bit integer; false when it does not fit.
bool RoundToInt32(double v, int32_t& out);

// Windows-1252 on disk, UTF-8 inside.
std::string Cp1252ToUtf8(const std::string& in);
// Characters without a Windows-1252 code become "?".
std::string Utf8ToCp1252(const std::string& in);
// Whether the bytes are well-formed UTF-8 (lead bytes with their continuation bytes).
bool IstUtf8(const std::string& bytes);

// The number of lines of a text joined by CR LF: the empty text counts 1, a final line break adds none.
int16_t iZeilen(const std::string& text);

// Text helpers.
char UpperAscii(char c);
std::string UpperAscii(const std::string& s);
std::string Trim(const std::string& s);
std::string RTrim(const std::string& s);
// Pads with blanks or cuts to exactly `width` bytes.
std::string FixedText(const std::string& s, size_t width);
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to);

}  // namespace mixtherm
