// A number box's text read against its declaration: every text a user can bring into a box, and what
// each declaration allows. Limits: IEEE 754 single precision holds magnitudes up to 3.4028235E+38, a
// double up to 1.7976931348623157E+308.
#include "base/ZahlBox.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

TEST(ZahlBox, EveryTextIsReadOrRefusedNamingTheBox) {
    const ZahlBox rr = ZahlBox::Single("Reflux ratio RR").Ueber(0);
    const ZahlBox teile = ZahlBox::Int16("Number of plates").Ab(1).Bis(200);
    const ZahlBox t = ZahlBox::Double("Temperature / K").Als(Groesse::Temperatur);
    const ZahlBox frei = ZahlBox::Double("x(min)");
    const ZahlBox mitLeer = ZahlBox::Double("Estimate").LeerHeisst(-1);
    const ZahlBox zwei = ZahlBox::Double("RR").Ueber(0).Stellen(2);
    const struct {
        const ZahlBox& box;
        std::string text;
        std::string grund;  // empty: accepted as `v`
        double v;
    } cases[] = {
        {rr, "", "Reflux ratio RR is empty: a number is expected", 0},
        {rr, "   ", "Reflux ratio RR is empty: a number is expected", 0},
        {rr, "-", "Reflux ratio RR: \"-\" is no number", 0},
        {rr, "abc", "Reflux ratio RR: \"abc\" is no number", 0},
        {rr, "3.5 4.5", "Reflux ratio RR: \"3.5 4.5\" is no number", 0},
        {rr, "1e39",
         "Reflux ratio RR: 1E+39 is too large for a single-precision number (at most 3.402823E+38)", 0},
        {rr, "1e999", "Reflux ratio RR: the value is too large for a number (at most 1.79769313486232E+308)",
         0},
        {rr, "0", "Reflux ratio RR: 0 is out of range: greater than 0 is expected", 0},
        {rr,
         "\xE2\x88\x92"
         "5",
         "Reflux ratio RR: -5 is out of range: greater than 0 is expected", 0},
        {frei,
         "\xE2\x88\x92"
         "5",
         "", -5},
        {frei, "1,5", "", 1.5},
        {frei, " 2.5E+3 ", "", 2500},
        {frei, "1e39", "", 1e39},
        {rr, "20", "", 20},
        {teile, "12", "", 12},
        {teile, "1.5", "Number of plates: 1.5 is no whole number", 0},
        {teile, "2.5", "Number of plates: 2.5 is no whole number", 0},
        {teile, "200.4", "Number of plates: 200.4 is no whole number", 0},
        {teile, "0.5", "Number of plates: 0.5 is no whole number", 0},
        {teile, "2.0", "", 2},
        {teile, "201", "Number of plates: 201 is out of range: from 1 to 200 is expected", 0},
        {teile, "0", "Number of plates: 0 is out of range: from 1 to 200 is expected", 0},
        {teile, "40000", "Number of plates: 40000 is not a whole number from -32768 to 32767", 0},
        {t, "0", "Temperature / K: a temperature must be above 0 K (read: 0)", 0},
        {t, "", "Temperature / K is empty: a number is expected", 0},
        {t, "298.15", "", 298.15},
        {mitLeer, "", "", -1},
        {mitLeer, "-", "Estimate: \"-\" is no number", 0},
        // Decimals beyond those kept are cut, not rounded; an exponent keeps the number whole.
        {zwei, "1.239", "", 1.23},
        {zwei, " 1,999 ", "", 1.99},
        {zwei, "2.5E3", "", 2500},
        {zwei, "1.2345e2", "", 123.45},
        {zwei, "0.009", "RR: 0.009 (2 decimals kept: 0.00) is out of range: greater than 0 is expected", 0},
        {zwei, "1.2.3", "RR: \"1.2.3\" is no number", 0},
    };
    for (const auto& c : cases) {
        double v = 7;
        EXPECT_EQ(ZahlBoxFehler(c.box, c.text, v), c.grund) << c.box.name << " / " << c.text;
        if (c.grund.empty()) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
}

// What the program reads from a box before it is taken (a unit switch, a box left at 0): the text
// rules and the type hold, the range and the quantity's sign do not.
TEST(ZahlBox, ANumberOfTheBoxsTypeIsReadWhateverItsRange) {
    const ZahlBox t = ZahlBox::Single("T / K").Ab(1).Als(Groesse::Temperatur);
    const struct {
        std::string text;
        bool gelesen;
        double v;
    } cases[] = {
        {"0", true, 0},  {"-5", true, -5},   {"1,5", true, 1.5}, {"", false, 0},
        {"-", false, 0}, {"1e39", false, 0}, {"12 K", false, 0},
    };
    for (const auto& c : cases) {
        double v = 7;
        EXPECT_EQ(ZahlBoxZahl(t, c.text, v), c.gelesen) << c.text;
        if (c.gelesen) {
            EXPECT_EQ(v, c.v) << c.text;
        }
    }
}

TEST(ZahlBox, TheRangeReadsAsTheMessageSaysIt) {
    EXPECT_EQ(ZahlBoxBereich(ZahlBox::Double("a").Ab(0).Bis(100)), "from 0 to 100");
    EXPECT_EQ(ZahlBoxBereich(ZahlBox::Double("a").Ueber(0).Bis(1)), "greater than 0 and at most 1");
    EXPECT_EQ(ZahlBoxBereich(ZahlBox::Double("a").Unter(5)), "less than 5");
    EXPECT_EQ(ZahlBoxBereich(ZahlBox::Double("a")), "");
}

// A box of a quantity takes the quantity's range in the unit typed; a range declared tighter, before or
// after, holds; one declared looser is told.
TEST(ZahlBox, AQuantitysBoxKeepsItsRangeInTheUnitTyped) {
    const struct {
        ZahlBox box;
        std::string bereich;
        bool inGroesse;
    } cases[] = {
        {ZahlBox::Double("x").Als(Groesse::Anteil), "from 0 to 1", true},
        {ZahlBox::Double("x").Ueber(0).Als(Groesse::Anteil), "greater than 0 and at most 1", true},
        {ZahlBox::Double("T / K").Als(Groesse::Temperatur), "greater than 0", true},
        {ZahlBox::Double("T / C").Als(Groesse::Temperatur, 1, 273.15), "greater than -273.15", true},
        {ZahlBox::Double("p / atm").Als(Groesse::Druck, 101.325), "greater than 0", true},
        {ZahlBox::Int16("N").Als(Groesse::Anzahl).Ab(1).Bis(100), "from 1 to 100", true},
        {ZahlBox::Double("step").Als(Groesse::Schritt).LeerHeisst(0), "greater than 0", true},
        // 0 stands for a datum not given when it is what an empty box means
        {ZahlBox::Single("T(cr) /K").LeerHeisst(0).Als(Groesse::Temperatur).Ab(0), "at least 0", true},
        {ZahlBox::Double("step").Als(Groesse::Schritt).Ab(0), "at least 0", false},
        {ZahlBox::Double("x").Als(Groesse::Anteil).Bis(2), "from 0 to 2", false},
        {ZahlBox::Double("alpha"), "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZahlBoxBereich(c.box), c.bereich) << c.box.name;
        EXPECT_EQ(ZahlBoxInIhrerGroesse(c.box), c.inGroesse) << c.box.name << " " << c.bereich;
    }
    double v = 0;
    EXPECT_EQ(ZahlBoxFehler(cases[3].box, "-300", v),
              "T / C: -300 is out of range: greater than -273.15 is expected");
    EXPECT_EQ(ZahlBoxFehler(cases[2].box, "0", v), "T / K: a temperature must be above 0 K (read: 0)");
    EXPECT_EQ(ZahlBoxFehler(cases[7].box, "0", v), "");
}

}  // namespace
}  // namespace mixtherm
