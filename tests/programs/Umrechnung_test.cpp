// The unit converter's arithmetic: every unit against its exact definition, and the forms of a
// composition against hand-computed values.
#include "Umrechnung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UmrexLogik.h"

namespace mixtherm::units {
namespace {

// value [unit] = expected [SI unit of the quantity]; the expected values are the definitions (NIST SP
// 811, 2008, Appendix B), written out rather than computed from the converter's constants.
TEST(Umrechnung, EveryUnitAgainstItsDefinition) {
    // Each row states one equality, wert in einheit = si, and is tested in both directions. Both
    // names are lookup keys, so they must match the converter's id and symbol character for
    // character, as in "dm³ = l".
    struct Fall {
        const char* groesse;
        const char* einheit;
        double wert, si;
    } faelle[] = {
        {"temperature", "K", 300, 300},
        {"temperature", "°C", 25, 298.15},
        {"temperature", "°F", 212, 373.15},
        {"temperature", "°F", -40, 233.15},
        {"temperature", "°R", 491.67, 273.15},
        {"pressure", "Pa", 1, 1},
        {"pressure", "hPa", 1, 100},
        {"pressure", "kPa", 101.325, 101325},
        {"pressure", "MPa", 2, 2e6},
        {"pressure", "bar", 1.01325, 101325},
        {"pressure", "mbar", 1013.25, 101325},
        {"pressure", "atm", 1, 101325},
        {"pressure", "at (kp/cm²)", 1, 98066.5},
        {"pressure", "Torr", 760, 101325},
        {"pressure", "mmHg", 1, 133.322387415},
        {"pressure", "inHg", 1, 3386.388640341},
        {"pressure", "psi", 14.6959487755, 101325},
        {"energy", "J", 1, 1},
        {"energy", "kJ", 1, 1000},
        {"energy", "MJ", 1, 1e6},
        {"energy", "cal (th)", 1, 4.184},
        {"energy", "kcal (th)", 1, 4184},
        {"energy", "cal (IT)", 1, 4.1868},
        {"energy", "kcal (IT)", 1, 4186.8},
        {"energy", "Btu (IT)", 1, 1055.05585262},
        {"energy", "kWh", 1, 3.6e6},
        {"energy", "l atm", 1, 101.325},
        {"energy", "erg", 1e7, 1},
        {"molarenergy", "J/mol", 1, 1},
        {"molarenergy", "kJ/mol", 1, 1000},
        {"molarenergy", "kJ/kmol", 1, 1},
        {"molarenergy", "cal/mol (th)", 1, 4.184},
        {"molarenergy", "kcal/mol (th)", 1, 4184},
        {"molarenergy", "kcal/kmol (th)", 1, 4.184},
        {"molarenergy", "cal/mol (IT)", 1, 4.1868},
        {"molarenergy", "Btu/lbmol (IT)", 1, 2.326},
        {"molarenergy", "K (E/R)", 100, 831.446261815324},
        {"volume", "m³", 1, 1},
        {"volume", "dm³ = l", 1, 1e-3},
        {"volume", "cm³ = ml", 1, 1e-6},
        {"volume", "ft³", 1, 0.028316846592},
        {"volume", "in³", 1, 1.6387064e-5},
        {"volume", "gal (US)", 1, 3.785411784e-3},
        {"volume", "gal (UK)", 1, 4.54609e-3},
        {"volume", "bbl (oil)", 1, 0.158987294928},
        {"molarvolume", "m³/mol", 1, 1},
        {"molarvolume", "m³/kmol = l/mol", 22.414, 0.022414},
        {"molarvolume", "cm³/mol", 18, 18e-6},
        {"molarvolume", "ft³/lbmol", 1, 0.028316846592 / 453.59237},
        {"density", "kg/m³", 1, 1},
        {"density", "g/cm³ = kg/l", 0.997, 997},
        {"density", "g/l", 1, 1},
        {"density", "lb/ft³", 1, 16.018463373960138},
        {"density", "lb/gal (US)", 1, 119.82642731689663},
        {"mass", "kg", 1, 1},
        {"mass", "g", 1, 1e-3},
        {"mass", "mg", 1, 1e-6},
        {"mass", "t", 1, 1000},
        {"mass", "lb", 1, 0.45359237},
        {"mass", "oz", 16, 0.45359237},
        {"amount", "mol", 1, 1},
        {"amount", "kmol", 1, 1000},
        {"amount", "mmol", 1, 1e-3},
        {"amount", "lbmol", 1, 453.59237},
    };
    for (const Fall& f : faelle) {
        // Both lookups are asserted before use: a null quantity would be dereferenced on the next
        // line, and a negative unit index would reach Umrechnen.
        const Groesse* q = FindeGroesse(f.groesse);
        ASSERT_NE(q, nullptr) << f.groesse;
        const int e = FindeEinheit(*q, f.einheit);
        ASSERT_GE(e, 0) << f.einheit;
        // Index 0 is the SI unit of each quantity, so this converts to SI and the next line
        // converts back. The absolute 1e-12 keeps the tolerance above zero for tiny values but
        // dominates there: for 1 mg = 1e-6 kg it outweighs the relative 1e-16. The way back
        // expects 1 and so holds the factor to about 1e-10.
        EXPECT_NEAR(Umrechnen(*q, e, 0, f.wert), f.si, 1e-10 * std::fabs(f.si) + 1e-12) << f.einheit;
        EXPECT_NEAR(Umrechnen(*q, 0, e, f.si), f.wert, 1e-10 * std::fabs(f.wert) + 1e-12) << f.einheit;
    }
    // No unit of the window goes untested.
    for (const Groesse& q : Groessen())
        for (const Einheit& e : q.einheiten) {
            // Searches the table for this unit by quantity and symbol together, so a unit added to
            // the converter without a row above fails here.
            bool da = false;
            for (const Fall& f : faelle) da = da || (q.id == f.groesse && e.symbol == f.einheit);
            EXPECT_TRUE(da) << q.id << " " << e.symbol;
        }
    // Between two units other than the SI one.
    const Groesse& p = *FindeGroesse("pressure");
    // Neither side is index 0, so both factors take part: 1 atm = 101325 Pa = 760 Torr.
    EXPECT_NEAR(Umrechnen(p, FindeEinheit(p, "atm"), FindeEinheit(p, "Torr"), 1), 760, 1e-10);
    const Groesse& t = *FindeGroesse("temperature");
    // Temperatures also carry offsets, which a plain ratio of factors would lose: 100 °C = 373.15
    // K = 212 °F.
    EXPECT_NEAR(Umrechnen(t, FindeEinheit(t, "°C"), FindeEinheit(t, "°F"), 100), 212, 1e-10);
}

// Ethanol (1, 46.068 g/mol) and water (2, 18.015 g/mol), equimolar: each form by hand, and back.
TEST(Umrechnung, CompositionFormsOfABinary) {
    const std::vector<double> M{46.068, 18.015};
    const double w1 = 46.068 / (46.068 + 18.015);
    // Rows follow the numeric order of Form, because the loops below cast the row index to it:
    // mole fraction, mass fraction, mole ratio, mass ratio, molality. Ratios are relative to
    // component 1, whose own value is 1. Molality counts moles of component 2 per kg of component
    // 1, 1000 / 46.068 = 21.707, so component 1 has none and holds NAN.
    const double soll[kFormen][2] = {
        {0.5, 0.5}, {w1, 1 - w1}, {1, 1}, {1, 18.015 / 46.068}, {NAN, 1000 / 46.068},
    };
    for (int von = 0; von < kFormen; ++von) {
        // For molality this passes NAN as the entry of component 1, so the converter must accept
        // the missing value of the reference component.
        const std::vector<double> eingabe{soll[von][0], soll[von][1]};
        Zusammensetzung aus;
        std::string hinweis, fehler;
        ASSERT_TRUE(UmrechnenZusammensetzung(static_cast<Form>(von), eingabe, M, aus, hinweis, fehler,
                                             Sprache::Englisch))
            << fehler;
        // The ratio row {1, 1} adds up to 2 and still must give no note: the sum rule applies to
        // fractions, not to ratios.
        EXPECT_EQ(hinweis, "") << von;
        for (int nach = 0; nach < kFormen; ++nach)
            for (int i = 0; i < 2; ++i) {
                // NaN needs its own check, since EXPECT_NEAR fails whenever either side is NaN.
                if (std::isnan(soll[nach][i])) {
                    EXPECT_TRUE(std::isnan(aus.werte[nach][static_cast<size_t>(i)]));
                    continue;
                }
                EXPECT_NEAR(aus.werte[nach][static_cast<size_t>(i)], soll[nach][i], 1e-12)
                    << "from " << von << " to " << nach << " component " << i + 1;
            }
    }
}

TEST(Umrechnung, CompositionInputsThatGiveNoComposition) {
    Zusammensetzung aus;
    std::string hinweis, fehler;
    // Fractions that do not add up to 1 are taken in proportion, and the converter says so.
    ASSERT_TRUE(UmrechnenZusammensetzung(Form::Molenbruch, {1, 1, 2}, {10, 20, 30}, aus, hinweis, fehler,
                                         Sprache::Deutsch));
    // The sum is 1 + 1 + 2 = 4, so the third component gets 2 / 4 = 0.5.
    EXPECT_NEAR(aus.werte[0][2], 0.5, 1e-15);
    EXPECT_EQ(hinweis, "Summe = 4, anteilig auf 1 gebracht");
    // Without molar masses the mole fractions stand, the mass forms do not.
    ASSERT_TRUE(UmrechnenZusammensetzung(Form::Molenbruch, {0.2, 0.8}, {0, 0}, aus, hinweis, fehler,
                                         Sprache::Englisch));
    // Form index 2 is the mole ratio, 0.8 / 0.2 = 4, which needs no molar mass; index 1, the mass
    // fraction, does and comes out as NaN.
    EXPECT_NEAR(aus.werte[2][1], 4, 1e-15);
    EXPECT_TRUE(std::isnan(aus.werte[1][0]));
    // Rows that must be refused, each with its message. -0.1 and 1.1 add up to 1, so the sign
    // alone rejects them; a sum of 0 leaves nothing to scale by. Unlike mole fractions, mass
    // fractions and molality cannot be turned into moles without molar masses, and for molality
    // that includes the reference component's.
    struct Fall {
        Form form;
        std::vector<double> werte, M;
        const char* fehler;
    } faelle[] = {
        {Form::Molenbruch, {-0.1, 1.1}, {1, 1}, "Values must not be negative."},
        {Form::Molenbruch, {0, 0}, {1, 1}, "The sum is 0."},
        {Form::Massenbruch, {0.5, 0.5}, {18, 0}, "The molar mass of every component must be positive."},
        {Form::Molalitaet, {0, 2}, {0, 58.44}, "The molar mass of every component must be positive."},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(UmrechnenZusammensetzung(f.form, f.werte, f.M, aus, hinweis, fehler, Sprache::Englisch));
        EXPECT_EQ(fehler, f.fehler);
    }
}

TEST(Umrechnung, NumbersInAndOut) {
    double v = 0;
    // The last text is split in two literals because a hex escape takes in all hex digits that
    // follow: joined, the 5 would become part of \x92. The values are exactly representable in
    // binary, so comparing with == is sound, and && makes sure v is read after LiesZahl has filled
    // it.
    for (const auto& [text, wert] : std::vector<std::pair<const char*, double>>{{"1.5", 1.5},
                                                                                {" 1,5 ", 1.5},
                                                                                {"+2e3", 2000},
                                                                                {"-.25", -0.25},
                                                                                {"\xE2\x88\x92"
                                                                                 "5",
                                                                                 -5}})
        EXPECT_TRUE(LiesZahl(text, v) && v == wert) << text;
    // Blanks inside are no thousands separators: "3 5" would read as 35. Before, "1 013,25" read 1013.25.
    for (const char* text : {"", " ", "abc", "1.5x", "1..2", "inf", "nan", "1 013,25", "3 5", "-", "1e999"})
        EXPECT_FALSE(LiesZahl(text, v)) << text;
    // ZahlGrund tells malformed text from a well-formed number beyond the range of double, which
    // ends near 1.8e308. The decimal comma is understood here too.
    EXPECT_EQ(ZahlGrund("3 5", Sprache::Englisch), "not a number");
    EXPECT_EQ(ZahlGrund("1e999", Sprache::Englisch), "too large for a number");
    EXPECT_EQ(ZahlGrund("1,5e999", Sprache::Deutsch), "zu groß für eine Zahl");
    EXPECT_EQ(Zahl(101.325), "101.325");
    // Ten significant digits, with trailing zeros dropped as in 101.325; a value that does not
    // exist shows as a dash.
    EXPECT_EQ(Zahl(1.0 / 3), "0.3333333333");
    EXPECT_EQ(Zahl(6.02214076e23), "6.02214076e+23");
    EXPECT_EQ(Zahl(NAN), "-");
}

// The window's logic: the results follow every entry; switching the input form keeps the composition,
// and the reference component's ratio is no entry.
TEST(Umrechnung, TheWindowsLogic) {
    UmrexLogik l(Sprache::Englisch);
    // Pages are numbered like Groessen(), so 1 is pressure. The page comes before the unit because
    // a unit index has meaning within one quantity only.
    l.WaehleSeite(1);
    l.SetzeEinheit(FindeEinheit(*FindeGroesse("pressure"), "bar"));
    l.SetzeWert("1,5");
    // Results stand in the order of the quantity's units, here Pa, hPa, kPa: 1.5 bar = 150000 Pa =
    // 150 kPa.
    EXPECT_EQ(l.Ergebnis()[2], (std::pair<std::string, std::string>{"kPa", "150"}));
    l.SetzeWert("x");
    EXPECT_EQ(l.Meldung(), "Value: not a number");
    // A bad entry blanks the results, so the 150 from before does not linger beside the message.
    EXPECT_EQ(l.Ergebnis()[2].second, "");

    // The page after the last quantity is the composition page.
    l.WaehleSeite(static_cast<int>(Groessen().size()));
    ASSERT_TRUE(l.IstZusammensetzung());
    l.SetzeMolmasse(0, "18.015");
    l.SetzeMolmasse(1, "58.44");
    l.SetzeAnteil(0, "0.9");
    l.SetzeAnteil(1, "0.1");
    // Zelle takes component and column, both from 0, with the forms starting at column 1. The
    // entries count as mole fractions until another form is chosen: 0.1 mol in 0.9 * 18.015 / 1000
    // = 0.0162135 kg gives about 6.168 mol/kg.
    EXPECT_EQ(l.Zelle(1, 1 + static_cast<int>(Form::Molalitaet)), Zahl(0.1 / (0.9 * 18.015 / 1000)));
    l.SetzeForm(static_cast<int>(Form::Molverhaeltnis));
    EXPECT_FALSE(l.Editierbar(0, 1 + static_cast<int>(Form::Molverhaeltnis)));
    EXPECT_TRUE(l.Editierbar(1, 1 + static_cast<int>(Form::Molverhaeltnis)));
    // Switching the form converts the entry: 0.1 becomes the ratio 0.1 / 0.9 = 0.1111111111 and is
    // not reread as a ratio of 0.1. The mole fraction of component 1 therefore stays 0.9.
    EXPECT_EQ(l.Zelle(1, 1 + static_cast<int>(Form::Molverhaeltnis)), Zahl(0.1 / 0.9));
    EXPECT_EQ(l.Zelle(0, 1), Zahl(0.9));
    l.SetzeAnteil(1, "1");
    // The new entry is read in the form now chosen: a ratio of 1 to the reference's fixed 1 gives
    // 1 / 2.
    EXPECT_EQ(l.Zelle(1, 1), "0.5");
    l.SetzeMolmasse(1, "abc");
    // Messages count components from 1, so index 1 is reported as component 2.
    EXPECT_EQ(l.ZMeldung(), "Component 2: M not a number");
}

// The examples of the converter's help page, as the window shows them; the numbers were worked out by
// hand there (1 psi = 0.45359237 * 9.80665 / 0.0254^2 Pa, 1 mmHg = 13.5951 * 9.80665 Pa).
TEST(Umrechnung, TheHelpPagesExamples) {
    // Results are compared as displayed text, so rounding to ten digits counts as well. That keeps
    // Torr and mmHg apart: 760 against 101325 / 133.322387415 = 759.9998917.
    struct Fall {
        const char *groesse, *von;
        const char* wert;
        const char *nach, *ergebnis;
    } faelle[] = {
        {"pressure", "atm", "1", "kPa", "101.325"},     {"pressure", "atm", "1", "Torr", "760"},
        {"pressure", "atm", "1", "psi", "14.69594878"}, {"pressure", "atm", "1", "mmHg", "759.9998917"},
        {"temperature", "K", "300", "°C", "26.85"},     {"temperature", "K", "300", "°F", "80.33"},
        {"temperature", "K", "300", "°R", "540"},
    };
    for (const Fall& f : faelle) {
        UmrexLogik l(Sprache::Englisch);
        const Groesse& q = *FindeGroesse(f.groesse);
        // The page number is the quantity's position, found by pointer subtraction. This holds
        // only while FindeGroesse returns a pointer into the very array that Groessen() exposes; a
        // pointer to a copy would make it undefined.
        l.WaehleSeite(static_cast<int>(&q - Groessen().data()));
        l.SetzeEinheit(FindeEinheit(q, f.von));
        l.SetzeWert(f.wert);
        // The unit's index serves as the result's index too, which relies on both lists keeping
        // the same order.
        EXPECT_EQ(l.Ergebnis()[static_cast<size_t>(FindeEinheit(q, f.nach))].second, f.ergebnis)
            << f.wert << " " << f.von << " in " << f.nach;
    }
    // Ethanol and water, equimolar.
    UmrexLogik l(Sprache::Englisch);
    l.WaehleSeite(static_cast<int>(Groessen().size()));
    l.SetzeMolmasse(0, "46.068");
    l.SetzeMolmasse(1, "18.015");
    l.SetzeAnteil(0, "0.5");
    l.SetzeAnteil(1, "0.5");
    // 0.5 * 46.068 = 23.034 g of 32.0415 g in total.
    EXPECT_EQ(l.Zelle(0, 1 + static_cast<int>(Form::Massenbruch)), "0.7188802022");
    EXPECT_EQ(l.Zelle(1, 1 + static_cast<int>(Form::Massenbruch)), "0.2811197978");
    EXPECT_EQ(l.Zelle(1, 1 + static_cast<int>(Form::Massenverhaeltnis)), "0.3910523574");
    // 0.5 mol of water in 0.023034 kg of ethanol; the equal amounts cancel, leaving 1000 / 46.068.
    EXPECT_EQ(l.Zelle(1, 1 + static_cast<int>(Form::Molalitaet)), "21.70704176");
}

}  // namespace
}  // namespace mixtherm::units
