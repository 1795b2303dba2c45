/*
 * Checks the conversions between numbers and text, rounding into 16 bits, Windows-1252 against
 * UTF-8, and small string helpers. Most tests run a table of inputs with literal expected results,
 * so an exact spelling such as a missing leading zero or a leading blank is part of what is fixed.
 * Writing and reading meet in the float test, where the text GenReal makes must return through Val
 * to the same float. The tests share no state, so their order does not matter.
 */
#include "base/TextForms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mixtherm {
namespace {

// `digits` counts significant digits, not decimals: 1/3 gives seven or fifteen threes.
struct GenCase {
    double v;
    int digits;
    const char* text;
};

TEST(TextForms, GeneralNumberForm) {
    // The digit count also sets where the exponent form begins: with 7 digits 9999999 stays plain
    // and 1e7 becomes 1E+07, with 15 the step lies between 1e14 and 1e15. For small values .0001
    // is still plain and 0.00009 is not.
    const GenCase cases[] = {
        {0.5, 7, ".5"},
        {-0.5, 7, "-.5"},
        {1e-6, 7, "1E-06"},
        {0.0001, 7, ".0001"},
        {0.00009, 7, "9E-05"},
        {101.325, 15, "101.325"},
        {0, 7, "0"},
        {298.15, 15, "298.15"},
        {1e7, 7, "1E+07"},
        {9999999, 7, "9999999"},
        {12345678, 7, "1.234568E+07"},
        {1e14, 15, "100000000000000"},
        {1e15, 15, "1E+15"},
        {-2.5e-5, 7, "-2.5E-05"},
        {1.0 / 3.0, 15, ".333333333333333"},
        {1.0 / 3.0, 7, ".3333333"},
        {123456789012, 15, "123456789012"},
        {2, 7, "2"},
        {1e100, 15, "1E+100"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralNumber(c.v, c.digits), c.text) << c.v;
}

TEST(TextForms, SinglePrecisionShowsSevenDigits) {
    EXPECT_EQ(GenSingle(0.1f), ".1");
    EXPECT_EQ(GenSingle(562.16049f), "562.1605");
    EXPECT_EQ(GenSingle(9999999.6f), "1E+07");  // rounding moves it into the exponent form
    // A number that is not negative gets a blank where the minus would stand.
    EXPECT_EQ(StrSingle(0.5f), " .5");
    EXPECT_EQ(StrSingle(-0.5f), "-.5");
    EXPECT_EQ(StrDouble(0), " 0");
}

TEST(TextForms, ValuesThatCameThroughAFloatKeepTheirOwnDigits) {
    // Widened to double, the float nearest 363.15 is about 363.149993896484, which a plain
    // 15-digit form would show. GenReal has to notice that the value fits a float exactly and
    // print the shorter text.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {static_cast<float>(363.15), "363.15"},
        {static_cast<float>(101.325), "101.325"},
        {static_cast<float>(0.1), ".1"},
        {static_cast<float>(1e-6), "1E-06"},
        {16777216.0, "16777216"},
        {350, "350"},
        {200, "200"},
        {0, "0"},
        {-2.5, "-2.5"},
        // Values of double precision keep the double form.
        {363.15, "363.15"},
        {1.0 / 3.0, ".333333333333333"},
        {273.15, "273.15"},
        {1e300, "1E+300"},  // beyond any float
    };
    for (const auto& c : cases) EXPECT_EQ(GenReal(c.v), c.text) << c.v;
    EXPECT_EQ(StrReal(static_cast<float>(101.325)), " 101.325");
    // The shortest text still reads back to the very same float, also where it needs nine digits.
    for (float f : {std::nextafter(1.0f, 2.0f), 0.3f, 123456.79f, 3.4028235e38f, 1.17549435e-38f, -7.1e-5f}) {
        // Seven digits are not enough for the float after 1, about 1.00000012: they would read
        // back as 1.
        const std::string t = GenReal(f);
        EXPECT_EQ(static_cast<float>(Val(t)), f) << t;
        EXPECT_LE(t.size(), GenDouble(f).size()) << t;
    }
}

struct MaskCase {
    double v;
    const char* mask;
    const char* text;
};

TEST(TextForms, MaskForms) {
    // A mask with no digit place before the point keeps the mantissa below 1, so 0.99999999 rounds
    // up to 1 and must raise the exponent to E+01. Ties go away from zero (2.5 gives 3), and 1.005
    // gives 1.01 although its double lies just below the tie. A value rounded to zero loses its
    // minus.
    const MaskCase cases[] = {
        {101.325, ".0000000E+00", ".1013250E+03"},
        {-101.325, ".0000000E+00", "-.1013250E+03"},
        {0, ".0000000E+00", ".0000000E+00"},
        {1e-37, ".0000000E+00", ".1000000E-36"},
        {0.99999999, ".0000000E+00", ".1000000E+01"},
        {0.5, "0.0000", "0.5000"},
        {-0.5, "0.00", "-0.50"},
        {0.5, "#.00", ".50"},
        {2.5, "0", "3"},
        {1.005, "0.00", "1.01"},
        {-0.001, "0.00", "0.00"},
        {12345.678, "0.0", "12345.7"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {1.5, "0.0##", "1.5"},
        {298.15, "0.000", "298.150"},
        {300, "#####.##", "300."},  // optional digits keep the point
        {273.156, "#####.##", "273.16"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMask(c.v, c.mask), c.text) << c.v << " " << c.mask;
}

TEST(TextForms, PrintedInteger) {
    EXPECT_EQ(PrintedInt(12), " 12 ");
    EXPECT_EQ(PrintedInt(-3), "-3 ");
    EXPECT_EQ(PrintedInt(0), " 0 ");
}

struct ValCase {
    const char* text;
    double v;
};

TEST(TextForms, NumberOfAText) {
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2 3" is 123. Reading
    // stops at the first character that cannot continue the number, D serves as an exponent
    // letter, and an exponent without digits is dropped.
    const ValCase cases[] = {
        {"1,5", 1},     {"1.5", 1.5}, {"  -2.5E3xyz", -2500}, {"", 0},      {"abc", 0},
        {"1 2 3", 123}, {".5", 0.5},  {"1.2.3", 1.2},         {"1D2", 100}, {"1E", 1},
        {"1E+", 1},     {"+7", 7},    {"\t4\n5", 45},         {"-", 0},     {"562.16049", 562.16049},
        {"3e-2", 0.03},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
    EXPECT_DOUBLE_EQ(ValComma("1,5"), 1.5);
}

// Val reads a number beyond a double as 0, as its callers rely on; the readers of files must not.
TEST(TextForms, CheckedNumberOfATextRefusesNumbersBeyondADouble) {
    // The whole number decides, not its exponent: 0.001E311 is 1e308 and fits, 1000E306 is 1e309
    // and does not. Too small a number is accepted as 0.
    const struct {
        const char* text;
        bool ok;
        double v;
    } cases[] = {
        {"1E999", false, 0},
        {"-1E999", false, 0},
        {"1e308", true, 1e308},
        {"2e308x", false, 0},
        {"1E-999", true, 0},
        {"-1E-400", true, 0},
        {".0001E-320", true, 0},
        {"0.0E999", true, 0},
        {"1000E306", false, 0},
        {"0.001E311", true, 1e308},
        {"abc", true, 0},
        {"1,5", true, 1},
        {"9E99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // Starting from -7 shows that a refusal also writes the output, setting it to 0.
        double v = -7;
        EXPECT_EQ(ValChecked(c.text, v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
    }
}

TEST(TextForms, RoundHalfToEvenInto16Bits) {
    int16_t out = 0;
    // Ties go to the even neighbour here, unlike in FormatMask, where 2.5 becomes 3.
    EXPECT_TRUE(RoundToInt16(2.5, out));
    EXPECT_EQ(out, 2);
    EXPECT_TRUE(RoundToInt16(3.5, out));
    EXPECT_EQ(out, 4);
    EXPECT_TRUE(RoundToInt16(-2.5, out));
    EXPECT_EQ(out, -2);
    EXPECT_TRUE(RoundToInt16(32767.4, out));
    EXPECT_EQ(out, 32767);
    // A refused value must leave the output alone, so the 7 has to survive all three calls.
    out = 7;
    EXPECT_FALSE(RoundToInt16(32767.5, out));  // rounds to 32768
    EXPECT_FALSE(RoundToInt16(-32769, out));
    EXPECT_FALSE(RoundToInt16(std::nan(""), out));
    EXPECT_EQ(out, 7);
}

TEST(TextForms, Windows1252RoundTrip) {
    // The literals are split because a hex escape takes in every hex digit after it: an "e" or "C"
    // directly behind would become part of the code.
    const std::string cp =
        "Stra\xDF"
        "e \x80 \x96 \xE4\xF6\xFC \xB0"
        "C";
    const std::string utf8 = Cp1252ToUtf8(cp);
    EXPECT_EQ(utf8,
              "Stra\xC3\x9F"
              "e \xE2\x82\xAC \xE2\x80\x93 \xC3\xA4\xC3\xB6\xC3\xBC \xC2\xB0"
              "C");
    EXPECT_EQ(Utf8ToCp1252(utf8), cp);
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9E"), "?");  // infinity sign has no code
}

TEST(TextForms, TextHelpers) {
    EXPECT_EQ(Trim("  ab  "), "ab");
    // The explicit length keeps the two NULs in the string; both they and the blank after them are
    // trimmed.
    EXPECT_EQ(RTrim(std::string("ab\0\0 ", 5)), "ab");
    EXPECT_EQ(FixedText("abc", 5), "abc  ");
    EXPECT_EQ(FixedText("abcdef", 3), "abc");
    EXPECT_EQ(ReplaceAll("a,b,c", ",", "."), "a.b.c");
}

}  // namespace
}  // namespace mixtherm
