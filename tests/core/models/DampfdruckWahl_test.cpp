/*
 * Checks how the vapour pressure equation of a component is chosen: the coefficients present
 * decide which equations are listed, and the stored three-letter code is matched against that list
 * or replaced by one the data support. The fixture gives a component just enough data for an
 * equation to count, stores a code, lets AktualisiereP0Wahl write its choice back and reads code
 * and number from the state. The data must be in place before the update, because the list is
 * built from them.
 */
#include "core/models/DampfdruckWahl.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

using Namensliste = std::vector<std::string>;

// Component 1 of a two-component state with the equations named in `codes`.
struct VaporChoice : ::testing::Test {
    ProgramState s;
    void SetUp() override {
        s.mix.nKomp = 2;
        DimKomponentenArrays(s, 2);
    }
    // Sets only what makes an equation count as present: the lower temperature limit for four of
    // them, both coefficients for August, which is judged by A and B.
    void Gleichungen(int i, const std::string& codes) {
        const auto n = static_cast<size_t>(i);
        if (codes.find("WAG") != std::string::npos) s.mix.aP0ParWAG[n].TLo = 200;
        if (codes.find("FRO") != std::string::npos) s.mix.aP0ParFRO[n].TLo = 200;
        if (codes.find("ALP") != std::string::npos) s.mix.aP0ParALP[n].TLo = 200;
        if (codes.find("AHP") != std::string::npos) s.mix.aP0ParAHP[n].TLo = 300;
        if (codes.find("AUG") != std::string::npos) {
            s.mix.aP0ParAUG[n].A = 12.5f;
            s.mix.aP0ParAUG[n].B = -3000;
        }
    }
    // The entry selected for the stored code, after the choice was stored again.
    std::string Gewaehlt(int i, const std::string& code) {
        s.mix.aP0Code[static_cast<size_t>(i)] = code;
        AktualisiereP0Wahl(s);
        return s.mix.aP0Code[static_cast<size_t>(i)];
    }
};

TEST_F(VaporChoice, ListOrderAndTheEntryOfTheStoredChoice) {
    Gleichungen(1, "WAG FRO ALP AHP AUG");
    EXPECT_EQ(P0Liste(s, 1), (Namensliste{"WAGNER", "FROST/KALKWARF", "ANTOINE (low p)", "ANTOINE (high p)",
                                          "AUGUST  (correlated)"}));
    struct Fall {
        const char* code;
        int eintrag;
    } faelle[] = {{"WAG", 0}, {"FRO", 1}, {"ALP", 2}, {"AHP", 3}, {"AUG", 4}, {"<> ", 0}};
    for (const Fall& f : faelle) EXPECT_EQ(P0ListenIndex(P0Liste(s, 1), f.code), f.eintrag) << f.code;
}

TEST_F(VaporChoice, StoredChoiceWithoutDataFallsBackToAListedEquation) {
    struct Fall {
        const char* daten;
        const char* gespeichert;
        const char* danach;
        int16_t nr;
    } faelle[] = {
        {"ALP AUG", "ALP", "ALP", 1}, {"ALP AUG", "AUG", "AUG", 6},
        {"ALP AUG", "WAG", "ALP", 1},  // the first listed
        {"ALP AUG", "FRO", "ALP", 1},  // the next one in the order
        {"WAG FRO", "AHP", "FRO", 4},  // none follows: the last entry
        {"WAG ALP", "AUG", "ALP", 1},  // the last entry
        {"FRO AUG", "THO", "FRO", 4},  // a code the list does not know: the first entry
        {"", "FRO", "<> ", 0},         // no equation at all
    };
    for (const Fall& f : faelle) {
        // Dimensioning again has to clear the equations of the previous row; otherwise the last
        // row, which names none, would still find one.
        SetUp();
        Gleichungen(1, f.daten);
        EXPECT_EQ(Gewaehlt(1, f.gespeichert), f.danach) << f.daten << " / " << f.gespeichert;
        EXPECT_EQ(s.mix.aP0Nr[1], f.nr) << f.daten << " / " << f.gespeichert;
    }
}

TEST_F(VaporChoice, NegativeFrostLimitCountsAsData) {
    s.mix.aP0ParFRO[1].TLo = -5;
    s.mix.aP0ParALP[1].TLo = -5;  // the Antoine limits must be positive
    EXPECT_EQ(P0Liste(s, 1), Namensliste{"FROST/KALKWARF"});
    EXPECT_EQ(Gewaehlt(1, "FRO"), "FRO");
}

TEST_F(VaporChoice, AugustNeedsBothCoefficients) {
    s.mix.aP0ParAUG[1].A = 12.5f;
    EXPECT_EQ(P0Liste(s, 1), Namensliste{"<>"});
    // The product decides, by its magnitude: 12.5 * 1e-8 = 1.25e-7 is too small, while 12.5 *
    // -1e-7 = -1.25e-6 passes in spite of its sign.
    s.mix.aP0ParAUG[1].B = 1e-8f;  // |A B| in single precision is below 1E-6
    EXPECT_EQ(P0Liste(s, 1), Namensliste{"<>"});
    s.mix.aP0ParAUG[1].B = -1e-7f;
    EXPECT_EQ(P0Liste(s, 1), Namensliste{"AUGUST  (correlated)"});
}

TEST_F(VaporChoice, ChoosingAnEntryStoresCodeAndNumber) {
    struct Fall {
        const char* text;
        const char* code;
        int16_t nr;
    } faelle[] = {{"<>", "<> ", 0},
                  {"WAGNER", "WAG", 5},
                  {"FROST/KALKWARF", "FRO", 4},
                  {"ANTOINE (low p)", "ALP", 1},
                  {"ANTOINE (high p)", "AHP", 2},
                  {"AUGUST  (correlated)", "AUG", 6}};
    for (const Fall& f : faelle) {
        // The text must match a list entry exactly. The stored code has three characters, so the
        // entry without an equation is kept as "<> " with a trailing blank.
        ASSERT_TRUE(SetzeP0Wahl(s, 2, f.text));
        EXPECT_EQ(s.mix.aP0Code[2], f.code);
        EXPECT_EQ(s.mix.aP0Nr[2], f.nr);
    }
    // A refused text leaves the state alone: AUG is still there from the last row of the loop.
    EXPECT_FALSE(SetzeP0Wahl(s, 2, "AUGUST (correlated)"));  // one blank: no entry
    EXPECT_EQ(s.mix.aP0Code[2], "AUG");
    EXPECT_FALSE(SetzeP0Wahl(s, 3, "WAGNER"));  // no component 3
}

TEST_F(VaporChoice, RowNameAndEnthalpyDot) {
    StoffRec r;
    // The row shows the part before the first semicolon, without the blanks around it.
    r.Name = "  Ethanol;Ethyl alcohol  ";
    EXPECT_EQ(P0ZeilenName(r), "Ethanol");
    r.Name = " Water ";
    EXPECT_EQ(P0ZeilenName(r), "Water");
    s.mix.aDeltaHvPar[2].TLo = 273;
    EXPECT_TRUE(HatDeltaHvGleichung(s, 2));
    EXPECT_FALSE(HatDeltaHvGleichung(s, 1));
    EXPECT_FALSE(HatDeltaHvGleichung(s, 3));
}

TEST_F(VaporChoice, OnlyTheMixtureComponentsGetLists) {
    // The lists are indexed by component number from 1, so two components give three elements and
    // element 0 stays empty. A component without data still gets the one entry "<>".
    const auto listen = AktualisiereP0Wahl(s);
    ASSERT_EQ(listen.size(), 3u);
    EXPECT_TRUE(listen[0].empty());
    EXPECT_EQ(listen[2], Namensliste{"<>"});
}

}  // namespace
}  // namespace mixtherm
