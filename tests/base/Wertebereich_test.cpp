// The one range test of typed and read numbers: the limits of each stored type and the sign of
// temperatures and pressures. Limits: IEEE 754 single precision holds magnitudes up to 3.4028235E+38,
// a 16-bit integer -32768..32767 after rounding half to even.
#include "base/Wertebereich.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mixtherm {
namespace {

TEST(Wertebereich, EachTypeAndQuantityRefusesWhatItCannotHold) {
    const std::string kSingle = " is too large for a single-precision number (at most 3.402823E+38)";
    const struct {
        double v;
        Zahltyp typ;
        Groesse g;
        std::string grund;
    } cases[] = {
        {1e38, Zahltyp::Single, Groesse::Zahl, ""},
        {-3.4e38, Zahltyp::Single, Groesse::Zahl, ""},
        {1e39, Zahltyp::Single, Groesse::Zahl, "1E+39" + kSingle},
        {-1e39, Zahltyp::Single, Groesse::Zahl, "-1E+39" + kSingle},
        {1e39, Zahltyp::Double, Groesse::Zahl, ""},
        {HUGE_VAL, Zahltyp::Double, Groesse::Zahl,
         "the value is too large for a number (at most 1.79769313486232E+308)"},
        {NAN, Zahltyp::Single, Groesse::Zahl, "the value" + kSingle},
        {32767.4, Zahltyp::Int16, Groesse::Zahl, ""},
        {-32768.5, Zahltyp::Int16, Groesse::Zahl, ""},  // rounds to the even -32768
        {32767.5, Zahltyp::Int16, Groesse::Zahl, "32767.5 is not a whole number from -32768 to 32767"},
        {298.15, Zahltyp::Single, Groesse::Temperatur, ""},
        {0, Zahltyp::Single, Groesse::Temperatur, "a temperature must be above 0 K (read: 0)"},
        {-5, Zahltyp::Double, Groesse::Temperatur, "a temperature must be above 0 K (read: -5)"},
        {1e39, Zahltyp::Single, Groesse::Temperatur, "1E+39" + kSingle},
        {1e-30, Zahltyp::Double, Groesse::Druck, ""},
        {0, Zahltyp::Double, Groesse::Druck, "a pressure must be above 0 kPa (read: 0)"},
        {0, Zahltyp::Double, Groesse::Zahl, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Wertefehler(c.v, c.typ, c.g), c.grund) << c.v;
}

}  // namespace
}  // namespace mixtherm
