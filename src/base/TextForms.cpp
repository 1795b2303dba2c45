/*
 * Turns numbers into text and back, converts between Windows-1252 and UTF-8, and supplies small
 * string helpers. Formatting passes through `Decimal`: `ToDecimal` yields the significant digits,
 * `RoundDigits` shortens them for a mask, and `GeneralNumber` or `FormatMask` sets the point and
 * the exponent. Reading runs the other way, with `LeadingNumber` isolating the number text and
 * `NumberValue` converting it. `GenReal` uses both directions, reading back what it wrote to find
 * the shortest text. The functions share no changing state; one constant table serves both code
 * page directions.
 */
#include "base/TextForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace mixtherm {

namespace {

// A finite non-zero value as sign, significant digits d1 d2 ... and exponent: v = 0.d1d2... * 10^e.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; "" for zero
    // 350 has the digits "35" and e = 3; 0.05 has "5" and e = -1. Zeros at the end of the digits
    // do not change the value.
    int e = 0;
};

// Lets `to_chars` do the rounding and takes its text apart: 350 with three digits comes as
// "3.50e+02" and gives "350" with e = 3. Infinity and NaN return the same empty digits as zero, so
// callers must sort them out first.
Decimal ToDecimal(double v, int significant) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string s(buf, res.ptr);
    const size_t ePos = s.find('e');
    int exp10 = 0;
    // `from_chars` accepts a minus sign but no plus, so a "+" is stepped over.
    std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.') d.digits += s[i];
    // The scientific form has one digit before the point, `Decimal` has none.
    d.e = exp10 + 1;
    return d;
}

void StripTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Keeps `keep` digits, rounding half away from zero; a carry raises the exponent.
void RoundDigits(Decimal& d, int keep) {
    if (d.digits.empty()) return;
    // A negative `keep` means the first digit lies beyond the place that decides the rounding, so
    // the value is zero: 0.004 to one decimal has e = -2 and `keep` = -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        // All kept digits were nines: 9.99 to two digits turns "99" into "00", then "10" with e
        // raised from 1 to 2. With `keep` = 0 nothing was left to carry into, and the single "1"
        // is the result: 0.06 to one decimal becomes 0.1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.e;
            if (d.digits.empty()) d.digits = "1";
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    // Reached with `keep` = 0 and no rounding up; empty digits are the one form of zero the
    // callers test for.
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
}

// `minDigits` does not count the sign: 5 with two digits and `alwaysSign` gives "+05".
std::string ExponentText(int exponent, int minDigits, bool alwaysSign) {
    std::string t = std::to_string(std::abs(exponent));
    while (static_cast<int>(t.size()) < minDigits) t.insert(t.begin(), '0');
    if (exponent < 0) return "-" + t;
    return alwaysSign ? "+" + t : t;
}

}  // namespace

std::string GeneralNumber(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    Decimal d = ToDecimal(v, digits);
    if (d.digits.empty()) return "0";
    StripTrailingZeros(d.digits);
    const int exp10 = d.e - 1;  // v = d1.d2d3... * 10^exp10
    std::string out = d.negative ? "-" : "";
    if (exp10 >= digits || exp10 < -4) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + "E" + ExponentText(exp10, 2, true);
    }
    // No zero goes before the point: 0.05 is written ".05".
    if (d.e <= 0) return out + "." + std::string(static_cast<size_t>(-d.e), '0') + d.digits;
    std::string intPart = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.e)));
    // Puts back the integer zeros that the stripping took: "35" with e = 3 becomes "350".
    intPart.resize(static_cast<size_t>(d.e), '0');
    out += intPart;
    if (static_cast<int>(d.digits.size()) > d.e) out += "." + d.digits.substr(static_cast<size_t>(d.e));
    return out;
}

// Tries one digit, then two and so on, until the text reads back as the same float. The float
// nearest 0.1, widened to a double, is thus written ".1" and not with the digits of its binary
// error. A value that is not exactly a float goes to `GenDouble`.
std::string GenReal(double v) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined in C++, so such a value becomes NaN,
    // which the tests below turn away.
    auto alsFloat = [](double x) { return std::fabs(x) <= kFloatMax ? static_cast<float>(x) : NAN; };
    const float f = alsFloat(v);
    if (!std::isfinite(f) || static_cast<double>(f) != v) return GenDouble(v);
    constexpr int kFloatDigits = 9;  // enough for every float to read back unchanged
    for (int digits = 1; digits <= kFloatDigits; ++digits) {
        // Rounded to `digits`, but written in the form of nine digits: 350 stays "350", not "3.5E+02".
        const double gerundet = Val(GeneralNumber(v, digits));
        if (alsFloat(gerundet) == f) return GeneralNumber(gerundet, kFloatDigits);
    }
    return GenDouble(v);
}

// In the mask each character after the point is a decimal place, and "#" at the very end marks
// places whose zeros may go: 2.5 in "0.0##" gives "2.5". Before the point, each "0" demands a
// digit, while "#" demands none, so 0.5 in "#.0" gives ".5".
std::string FormatMask(double v, const std::string& mask) {
    if (!std::isfinite(v)) return GeneralNumber(v, 15);
    const size_t ePos = mask.find_first_of("Ee");
    const std::string mant = mask.substr(0, ePos);
    const size_t dot = mant.find('.');
    const std::string intMask = mant.substr(0, dot);
    const std::string fracMask = dot == std::string::npos ? "" : mant.substr(dot + 1);
    int minInt = 0;
    for (char c : intMask) minInt += c == '0';
    const int nFrac = static_cast<int>(fracMask.size());
    int optionalFrac = 0;
    for (auto it = fracMask.rbegin(); it != fracMask.rend() && *it == '#'; ++it) ++optionalFrac;

    // Rounding to 15 digits first removes the binary error, so that the mask rounds the decimal
    // number the user sees: 1.005, stored slightly lower, gives "1.01" in "0.00".
    Decimal d = ToDecimal(v, 15);
    std::string expPart;
    if (ePos != std::string::npos) {
        const std::string em = mask.substr(ePos + 1);
        const bool alwaysSign = !em.empty() && em[0] == '+';
        const int minExp = static_cast<int>(em.size()) - (!em.empty() && (em[0] == '+' || em[0] == '-'));
        const int intDigits = static_cast<int>(intMask.size());
        int exponent = 0;
        if (!d.digits.empty()) {
            RoundDigits(d, intDigits + nFrac);
            if (!d.digits.empty()) {
                // Taken after the rounding, because a carry raises `d.e`: 9.996 in "0.00E+00"
                // becomes "100" with e = 2, hence exponent 1 and "1.00E+01".
                exponent = d.e - intDigits;
                d.e = intDigits;
            }
        }
        expPart = std::string(1, mask[ePos]) + ExponentText(exponent, minExp, alwaysSign);
    } else if (!d.digits.empty()) {
        // `d.e` digits stand before the point, so this keeps everything up to the last place of
        // the mask; for small values the sum may be zero or negative.
        RoundDigits(d, d.e + nFrac);
    }

    // Integer and fraction digits of the rounded value.
    std::string intDigits, fracDigits;
    if (!d.digits.empty()) {
        if (d.e > 0) {
            intDigits = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.e)));
            intDigits.resize(static_cast<size_t>(d.e), '0');
            if (static_cast<int>(d.digits.size()) > d.e)
                fracDigits = d.digits.substr(static_cast<size_t>(d.e));
        } else {
            fracDigits = std::string(static_cast<size_t>(-d.e), '0') + d.digits;
        }
    }
    // The rounding left at most `nFrac` fraction digits, so this only pads and never cuts.
    fracDigits.resize(static_cast<size_t>(nFrac), '0');
    for (int trim = 0; trim < optionalFrac && !fracDigits.empty() && fracDigits.back() == '0'; ++trim)
        fracDigits.pop_back();
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
    // A value rounded to zero loses its sign: -0.04 in "0.0" gives "0.0".
    const bool negative = d.negative && !d.digits.empty();
    std::string out = negative ? "-" : "";
    out += intDigits;
    // The mask's point stays even when no digit follows it: 3 in "0.##" gives "3.".
    if (dot != std::string::npos) out += ".";
    out += fracDigits;
    return out + expPart;
}

// A blank stands where the minus sign would, and another follows the number: 5 gives " 5 ".
std::string PrintedInt(long v) {
    return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " ";
}

namespace {

// The text of the number at the start of `text` by the rule of `Val` ("" when there is none).
std::string LeadingNumber(const std::string& text) {
    // Blanks, tabs and line feeds are dropped even between digits, so "1 000" reads as 1000.
    std::string t;
    t.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += t[i++];
    bool anyDigit = false, dotSeen = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
        } else if (c == '.' && !dotSeen) {
            dotSeen = true;
        } else {
            break;
        }
        num += c;
        ++i;
    }
    // A sign or a point alone is no number.
    if (!anyDigit) return {};
    // "D" also introduces an exponent; it is rewritten as "e", which `from_chars` understands.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex += t[j++];
        const size_t start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ex += t[j++];
        // An exponent letter without digits is left off, so "2e+" reads as 2.
        if (j > start) num += ex;
    }
    return num;
}

// Whether a number text that lies outside the range of a double is too large (rather than too close
// to 0): the decimal order of its first significant digit plus its exponent.
bool TooLarge(const std::string& num) {
    const size_t e = num.find('e');
    const std::string mant = num.substr(0, e);
    long order = 0;
    const size_t dot = mant.find('.');
    const size_t intEnd = dot == std::string::npos ? mant.size() : dot;
    const size_t first = mant.find_first_of("123456789");
    if (first == std::string::npos) return false;
    // Counts from the units place: "123" has order 2, "0.05" has order -2.
    order = first < intEnd ? static_cast<long>(intEnd - first) - 1 : -static_cast<long>(first - intEnd);
    long exp10 = 0;
    if (e != std::string::npos) {
        size_t j = e + 1;
        const bool negative = j < num.size() && num[j] == '-';
        if (j < num.size() && (num[j] == '+' || num[j] == '-')) ++j;
        // The cap keeps an endless row of exponent digits from overflowing.
        for (; j < num.size(); ++j) exp10 = std::min(exp10 * 10 + (num[j] - '0'), 100000L);
        if (negative) exp10 = -exp10;
    }
    // The sign is enough only because the text is already known to be out of range: "1e400" gives
    // 400, "1e-400" gives -400.
    return order + exp10 > 0;
}

// The value of a number text; false only when it is too large for a double (too small reads 0).
bool NumberValue(const std::string& num, double& out) {
    out = 0;
    // Text without a number counts as a valid 0, so `ValChecked` returns true for it.
    if (num.empty()) return true;
    const char* b = num.data();
    // `from_chars` refuses a leading plus sign.
    if (*b == '+') ++b;
    const auto res = std::from_chars(b, num.data() + num.size(), out);
    if (res.ec == std::errc()) return true;
    out = 0;
    return !TooLarge(num);
}

}  // namespace

// Drops the verdict on the range: a number too large for a double reads as 0, just like text
// without a number.
double Val(const std::string& text) {
    double out = 0;
    NumberValue(LeadingNumber(text), out);
    return out;
}

bool ValChecked(const std::string& text, double& out) {
    return NumberValue(LeadingNumber(text), out);
}

// Every comma becomes a point, and a second point ends the number: "1,234.5" reads as 1.234.
double ValComma(const std::string& text) {
    return Val(ReplaceAll(text, ",", "."));
}

namespace {
// Rounds half to even (the default rounding mode) and refuses values outside T's range.
template <typename T>
bool RoundTo(double v, T& out) {
    // NaN would pass both range comparisons below and reach the cast.
    if (!std::isfinite(v)) return false;
    const double r = std::nearbyint(v);
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(r);
    return true;
}
}  // namespace

bool RoundToInt16(double v, int16_t& out) {
    return RoundTo(v, out);
}
bool RoundToInt32(double v, int32_t& out) {
    return RoundTo(v, out);
}

namespace {
// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 where the byte is undefined).
constexpr char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes reach up to U+FFFF, enough for every character of Windows-1252; the euro sign U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string Cp1252ToUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (unsigned char c : in) {
        char32_t cp = c;
        // An undefined byte keeps its own number as code point: 0x81 becomes U+0081.
        if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : c;
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp = 0;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < in.size()) {
            cp = ((c & 0x1F) << 6) | (in[i + 1] & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < in.size()) {
            cp = ((c & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F);
            len = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < in.size()) {
            // Lies above every table entry, so the whole four-byte character ends as one "?".
            cp = 0x110000;  // outside the code page
            len = 4;
        } else {
            // A stray or cut-off byte is consumed alone, which keeps the loop moving and gives one
            // "?" for it.
            cp = 0x110000;
        }
        i += len;
        // ASCII and 0xA0 to 0xFF have the same numbers in both sets; only the range between needs
        // the table.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] != 0 && kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool IstUtf8(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // The number of continuation bytes the lead byte announces; 4 marks a byte that cannot
        // begin a character.
        const size_t folge = c < 0x80                   ? 0
                             : (c >= 0xC2 && c <= 0xDF) ? 1
                             : (c & 0xF0) == 0xE0       ? 2
                             : (c >= 0xF0 && c <= 0xF4) ? 3
                                                        : 4;
        // Must come before the loop below, which reads `folge` bytes further on.
        if (folge == 4 || bytes.size() - i <= folge) return false;
        for (size_t k = 1; k <= folge; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += folge + 1;
    }
    return true;
}

// Bytes from 0x80 up stay as they are, so UTF-8 sequences survive and no locale plays a part.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

std::string UpperAscii(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = UpperAscii(c);
    return r;
}

// Strips NUL characters as well as blanks; tabs and line ends stay.
std::string RTrim(const std::string& s) {
    size_t e = s.size();
    while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\0')) --e;
    return s.substr(0, e);
}

std::string Trim(const std::string& s) {
    size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return RTrim(s.substr(b));
}

// The width counts bytes, not characters: longer text is cut, shorter text is padded with blanks.
std::string FixedText(const std::string& s, size_t width) {
    std::string r = s.substr(0, width);
    r.resize(width, ' ');
    return r;
}

// The search resumes behind the inserted text, so replacing "a" by "aa" ends. An empty `from`
// would match everywhere and is turned away.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

// Counts lines separated by CR LF. Empty text is one line, and a final CR LF adds none:
// "a\r\nb\r\n" gives 2. The count stops at the largest `int16_t`.
int16_t iZeilen(const std::string& text) {
    int count = 0;
    size_t from = 0;
    for (;;) {
        const size_t p = text.find("\r\n", from);
        ++count;
        if (p == std::string::npos || count == INT16_MAX) break;
        from = p + 2;
        if (from >= text.size()) break;
    }
    return static_cast<int16_t>(count);
}

}  // namespace mixtherm
