// What a diagram shows, converted from one set of the options' units to another.
#include "core/curves/Einheitenwechsel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/curves/DiagrammKatalog.h"
#include "support/ActivityMix.h"

namespace mixtherm {
namespace {

// Checks the conversion of a diagram's numbers and texts between sets of display units for
// temperature, composition and energy. The first test derives each axis quantity from the way its
// caption reacts to the options, the next two call the numeric conversions and the feasibility
// check directly, and the last sends whole text lines through Text. The converters all come from
// the Wechsel helper and so share one pair of molar masses. The degree sign is written as UTF-8
// bytes in a literal of its own, because a C directly after it would be read as another hex digit.
const std::string kC =
    "\xC2\xB0"
    "C";
// Ethanol (1) and water (2), kg/kmol.
constexpr double kMEthanol = 46.068, kMWasser = 18.015;

// Old units come first, new ones second, so exchanging the two arguments gives the reverse
// conversion.
Einheitenwechsel Wechsel(Anzeigeeinheiten alt, Anzeigeeinheiten neu, bool komma = false) {
    return {alt, neu, kMEthanol, kMWasser, komma};
}

// The fields are the offset subtracted from kelvin, the composition option (1 for mass fractions)
// and the energy option.
constexpr Anzeigeeinheiten kKelvin{0, 0, 0}, kCelsius{273.15, 0, 0}, kMasse{0, 1, 0};

// The quantity of each axis is the one whose option changes the axis caption of the type.
TEST(Einheitenwechsel, TheAxesCarryTheQuantitiesTheirCaptionsName) {
    ProgramState s;
    test::Mischung(s, 2);
    int n = 0;
    const DiagrammTypInfo* typen = DiagrammTypen(n);
    for (int i = 0; i < n; ++i) {
        const int16_t code = typen[i].code;
        // All three options are set on each call, so nothing carries over from the call before.
        const auto titel = [&](double off, int16_t konz, int16_t fu) {
            s.opt.dTAnzeigeOffset = off;
            s.opt.iKonzEinheit = konz;
            s.opt.iFuEinheit = fu;
            const DiagrammBeschriftung b = BeschriftungFuer(s, code);
            return std::pair{b.xTitel, b.yTitel};
        };
        // Each variant differs from the base in one option, so a changed caption can be traced to
        // that option.
        const auto basis = titel(0, 0, 0), t = titel(273.15, 0, 0), k = titel(0, 1, 0), e = titel(0, 0, 2);
        // If several options changed one caption, temperature would win over composition and
        // composition over energy. A caption that none of them touches expects Keine.
        const auto erwartet = [](bool temp, bool konz, bool energie) {
            return temp      ? Achsengroesse::Temperatur
                   : konz    ? Achsengroesse::Zusammensetzung
                   : energie ? Achsengroesse::Energie
                             : Achsengroesse::Keine;
        };
        const AchsenGroessen g = AchsenGroessenFuer(code);
        EXPECT_EQ(g.x, erwartet(t.first != basis.first, k.first != basis.first, e.first != basis.first))
            << code;
        EXPECT_EQ(g.y, erwartet(t.second != basis.second, k.second != basis.second, e.second != basis.second))
            << code;
    }
    // The data of the editors carry whatever their user put there.
    EXPECT_EQ(AchsenGroessenFuer(300).x, Achsengroesse::Keine);
}

// Reference values by hand: w = x M2 / (x M2 + (1 - x) M1); 1/(R T) with R = 8.314462618 J/(mol K).
TEST(Einheitenwechsel, ValuesOfEachQuantity) {
    EXPECT_NEAR(Wechsel(kKelvin, kCelsius).Temperatur(343.15), 70, 1e-9);
    EXPECT_NEAR(Wechsel(kCelsius, kKelvin).Temperatur(70), 343.15, 1e-9);
    const Einheitenwechsel zuMasse = Wechsel(kKelvin, kMasse), zuMol = Wechsel(kMasse, kKelvin);
    // Equal moles give 0.5 * 18.015 / (0.5 * 18.015 + 0.5 * 46.068) = 0.2811, so the fraction is
    // that of water, component 2.
    EXPECT_NEAR(zuMasse.Zusammensetzung(0.5), 18.015 / 64.083, 1e-12);
    EXPECT_NEAR(zuMol.Zusammensetzung(18.015 / 64.083), 0.5, 1e-12);
    // The pure ends are compared without tolerance: 0 and 1 mean the same in mole and mass
    // fractions.
    for (double rand : {0.0, 1.0}) {
        EXPECT_EQ(zuMasse.Zusammensetzung(rand), rand);
        EXPECT_EQ(zuMol.Zusammensetzung(rand), rand);
    }
    // A break between stretches of a curve stays one.
    EXPECT_TRUE(std::isnan(zuMasse.Zusammensetzung(std::numeric_limits<double>::quiet_NaN())));
    // Energy option 2 shows the value over R T, option 1 over R, so the conversion also needs the
    // temperature in K. 1000 J/mol at 350 K becomes 0.3436, and going on from there to option 1
    // multiplies by 350 and gives 120.27.
    const Einheitenwechsel zuRT = Wechsel(kKelvin, {0, 0, 2}), zuR = Wechsel({0, 0, 2}, {0, 0, 1});
    EXPECT_NEAR(zuRT.Energie(1000, 350), 1000 / (8.314462618 * 350), 1e-12);
    EXPECT_NEAR(zuR.Energie(1000 / (8.314462618 * 350), 350), 1000 / 8.314462618, 1e-9);
    EXPECT_EQ(zuRT.Wert(Achsengroesse::Keine, 12.5, 350), 12.5);
}

TEST(Einheitenwechsel, CompositionsNeedBothMolarMasses) {
    Einheitenwechsel w = Wechsel(kKelvin, kMasse);
    w.mi = 0;
    EXPECT_FALSE(w.Moeglich(AchsenGroessenFuer(1)));
    EXPECT_FALSE(w.Moeglich(AchsenGroessenFuer(3)));
    // Type 87 runs over the reciprocal temperature, so there is no composition to convert and the
    // change to mass fractions does not block it.
    EXPECT_TRUE(w.Moeglich(AchsenGroessenFuer(87)));
    // The assignment replaces the whole converter, so the zero has to be set again. Only the
    // temperature unit changes now, which needs no molar mass.
    w = Wechsel(kKelvin, kCelsius);
    w.mi = 0;
    EXPECT_TRUE(w.Moeglich(AchsenGroessenFuer(4)));
}

// One line of text as written in the units alt, and the exact text expected in the units neu;
// komma selects the decimal comma.
struct TextFall {
    const char* name;
    Anzeigeeinheiten alt, neu;
    bool komma;
    std::string vorher, nachher;
};

// The texts as the diagram writes them (legends, status texts, marker texts), and as it writes them
// in the other units.
TEST(Einheitenwechsel, TextsSayTheirNumbersInTheNewUnits) {
    // The label has to follow the unit as well as the number: T/K = 351.44 becomes t/°C style with
    // 351.44 - 273.15 = 78.29, and x(2),az = 0.5000 becomes ksi(2),az = 0.2811. Blanks around a
    // number are kept. The last two cases must come back unchanged, since a pressure is not
    // converted and a T followed by kPa is not a temperature in the old unit.
    const TextFall faelle[] = {
        {"legend, blank-signed", kKelvin, kCelsius, false, "C.1  (L), T =  343.15 K  (NRTL) ",
         "C.1  (L), T =  70 " + kC + "  (NRTL) "},
        {"legend back", kCelsius, kKelvin, false, "C.1  (L), T =  76.85 " + kC + "  (NRTL) ",
         "C.1  (L), T =  350 K  (NRTL) "},
        {"legend, plain", kKelvin, kCelsius, false, "C.3  x(V) - x(L), T = 350 K (Wilson) ",
         "C.3  x(V) - x(L), T = 76.85 " + kC + " (Wilson) "},
        {"legend, decimal comma", kCelsius, kKelvin, true, "x(V) - x(L), T = 76,85 " + kC,
         "x(V) - x(L), T = 350 K"},
        {"legend, unit right after the number", kKelvin, kCelsius, false, "T*SE, T = 350K",
         "T*SE, T = 76.85" + kC},
        {"K-factors", kKelvin, kCelsius, false, "C.1  K1, T =  350 K ", "C.1  K1, T =  76.85 " + kC + " "},
        {"vapour pressures", kKelvin, kCelsius, false,
         "p0,1/kPa = 88.3   pure substance vapor pressures at T/K = 350.00   p0,2/kPa = 41.6",
         "p0,1/kPa = 88.3   pure substance vapor pressures at t/" + kC + " = 76.85   p0,2/kPa = 41.6"},
        {"boiling temperatures", kKelvin, kCelsius, false,
         "T0,1/K = 351.44    pure-substance boiling temp. at p/kPa =  101.33    T0,2/K = 373.15",
         "T0,1/" + kC + " = 78.29    pure-substance boiling temp. at p/kPa =  101.33    T0,2/" + kC +
             " = 100.0"},
        {"boiling temperatures back", kCelsius, kKelvin, false,
         "T0,1/" + kC + " = 78.29    T0,2/" + kC + " = 100.0", "T0,1/K = 351.44    T0,2/K = 373.15"},
        {"three-phase point", kKelvin, kCelsius, false, "3-phase point: x2(V) = .6, T/K =  350.5   ",
         "3-phase point: x2(V) = .6, t/" + kC + " =  77.35   "},
        {"azeotrope", kKelvin, kMasse, false, "p-minimum azeotrope, x(2),az = 0.5000",
         "p-minimum azeotrope, ksi(2),az = 0.2811"},
        {"azeotrope back", kMasse, kKelvin, false, "azeotrope, ksi(2),az = 0.2811",
         "azeotrope, x(2),az = 0.5000"},
        {"pressures stay", kKelvin, kCelsius, false, "(L), p =  101.325 kPa ", "(L), p =  101.325 kPa "},
        {"a number in another unit stays", kKelvin, kCelsius, false, "T = 5 kPa", "T = 5 kPa"},
    };
    // Whole strings are compared, so a lost trailing blank fails too; the case name tells which
    // entry it was.
    for (const TextFall& f : faelle)
        EXPECT_EQ(Wechsel(f.alt, f.neu, f.komma).Text(f.vorher), f.nachher) << f.name;
}

}  // namespace
}  // namespace mixtherm
