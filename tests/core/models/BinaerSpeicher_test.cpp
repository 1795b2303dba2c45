#include "core/models/BinaerSpeicher.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SourceTable.h"
#include "base/TextForms.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

// A mixture of n components with the store dimensioned and a conversion temperature.
struct Store : ::testing::Test {
    test::FakeProgram p;
    ProgramState& s = p.s;
    EinheitEditor ed;
    void Mischung(int n) {
        s.mix.nKomp = static_cast<int16_t>(n);
        DimKomponentenArrays(s, static_cast<int16_t>(n));
        s.mix.iSubSystem = 1;
        s.model.fTParEinheit = 298.15f;
    }
    double Wert(int v, int i = 1, int j = 2) const {
        return ParBinaerWert(s.model.ParBinaer, s.model.iParSet, v, i, j);
    }
    void Setze(int v, double x, int i = 1, int j = 2) {
        SetzeParBinaerWert(s.model.ParBinaer, s.model.iParSet, v, i, j, x);
    }
    // The editor with set `set` and model `modell`, showing unit `einheit`.
    void Editor(int set, int modell, int einheit) {
        s.model.iParSet = static_cast<int16_t>(set);
        ed.iEditorModell = static_cast<int16_t>(modell);
        ed.iEinheitAktuell = static_cast<int16_t>(einheit);
        s.model.aParEinheit(set, s.mix.iSubSystem) = static_cast<int16_t>(einheit);
    }
    // The value as the editor's box shows it.
    std::string Box(int v) const { return GenSingle(static_cast<float>(Wert(v))); }
};

TEST(ParBinaerPosition, ValuesLieWhereTheEditorsAndFilesExpectThem) {
    // (v, number, first, second) for the pair (3, 7).
    const int table[][4] = {{1, 1, 3, 7},  {2, 2, 3, 7},   {3, 1, 7, 3},  {4, 2, 7, 3},  {5, 3, 3, 7},
                            {6, 4, 3, 7},  {7, 3, 7, 3},   {8, 4, 7, 3},  {9, 5, 3, 7},  {10, 6, 3, 7},
                            {11, 5, 7, 3}, {12, 6, 7, 3},  {13, 7, 3, 7}, {14, 8, 3, 7}, {15, 7, 7, 3},
                            {16, 8, 7, 3}, {21, 11, 3, 7}, {24, 12, 7, 3}};
    for (const auto& t : table) {
        const ParBinaerStelle p = ParBinaerPosition(t[0], 3, 7);
        EXPECT_EQ(p.number, t[1]) << "v = " << t[0];
        EXPECT_EQ(p.first, t[2]) << "v = " << t[0];
        EXPECT_EQ(p.second, t[3]) << "v = " << t[0];
    }
}

TEST(ParBinaerPosition, EveryValueOfAPairHasItsOwnElement) {
    BinaryParams P(4);
    for (int v = 1; v <= 24; ++v) SetzeParBinaerWert(P, 6, v, 2, 4, v);
    for (int v = 1; v <= 24; ++v) EXPECT_EQ(ParBinaerWert(P, 6, v, 2, 4), v);
}

TEST(SubSystems, NumberingAndLabelsFollowThePairOrder) {
    for (int n = 2; n <= 10; ++n) {
        int k = 0;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                ++k;
                EXPECT_EQ(BinaerPaarIndex(n, i, j), k);
                int a = 0, b = 0;
                ASSERT_TRUE(BinaerPaar(n, k, a, b));
                EXPECT_EQ(a, i);
                EXPECT_EQ(b, j);
            }
        int a = -5, b = -5;
        EXPECT_FALSE(BinaerPaar(n, 0, a, b));
        EXPECT_FALSE(BinaerPaar(n, k + 1, a, b));
        EXPECT_EQ(a, -5);
    }
    // Ten components: the pairs with component 10 carry their own labels.
    const int mitZehn[] = {9, 17, 24, 30, 35, 39, 42, 44, 45};
    for (int i = 1; i <= 9; ++i) {
        int a = 0, b = 0;
        ASSERT_TRUE(BinaerPaar(10, mitZehn[i - 1], a, b));
        EXPECT_EQ(SubSystemLabel(a, b), std::to_string(i) + " - 10");
    }
}

TEST_F(Store, EditorChoosesTheSetOfTheModelInUse) {
    struct Fall {
        Flag phiPhi;
        int geModell, mixRule, geMix, ceos, vorher;
        int set, modell;
    } faelle[] = {
        {kFalse, 1, 2, 2, 5, 7, 1, 1}, {kFalse, 2, 2, 1, 5, 7, 2, 2},   {kFalse, 4, 2, 1, 5, 7, 3, 4},
        {kFalse, 9, 2, 1, 5, 7, 4, 9}, {kFalse, 20, 2, 1, 5, 7, 7, 20}, {kFalse, 0, 2, 1, 5, 3, 3, 0},
        {kTrue, 9, 6, 1, 5, 1, 5, 1},  {kTrue, 1, 5, 2, 5, 1, 6, 2},    {kTrue, 1, 6, 9, 5, 1, 8, 9},
        {kTrue, 1, 2, 2, 4, 1, 10, 2}, {kTrue, 1, 2, 1, 5, 1, 11, 1},   {kTrue, 1, 2, 1, 3, 1, 9, 1},
        {kTrue, 1, 2, 2, 6, 1, 6, 2},  // an equation of state without a k(ij) set keeps the GE model's set
    };
    for (const Fall& f : faelle) {
        s.model.bPhiPhiKonzept = f.phiPhi;
        s.model.iGEModell = static_cast<int16_t>(f.geModell);
        s.model.iMixRule = static_cast<int16_t>(f.mixRule);
        s.model.iGEMixRuleModell = static_cast<int16_t>(f.geMix);
        s.model.iCEOS = static_cast<int16_t>(f.ceos);
        s.model.iParSet = static_cast<int16_t>(f.vorher);
        EXPECT_EQ(WaehleParSetEditor(s), f.modell);
        EXPECT_EQ(s.model.iParSet, f.set)
            << "GE " << f.geModell << " rule " << f.mixRule << " EOS " << f.ceos;
    }
}

TEST_F(Store, DeletingASetClearsBothOrdersOfEveryPairAndNoOtherSet) {
    Mischung(3);
    for (int k = 1; k <= 12; ++k) {
        s.model.ParBinaer(4, k, 3, 1) = k;
        s.model.ParBinaer(4, k, 1, 3) = k;
        s.model.ParBinaer(5, k, 1, 3) = k;
    }
    for (int set : {4, 5}) {
        s.model.aParSetInfo(set, 4) = 5;       // the equation of state the set was made with
        s.model.aParSetInfo(set, 6) = 0.012f;  // "FQS" of its fitting
    }
    LoescheParameterSatz(s, 4);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(s.model.ParBinaer(4, k, 3, 1), 0);
        EXPECT_EQ(s.model.ParBinaer(4, k, 1, 3), 0);
        EXPECT_EQ(s.model.ParBinaer(5, k, 1, 3), k);
    }
    // The deleted values take their fitting quality with them; the settings of the set stay.
    EXPECT_EQ(s.model.aParSetInfo(4, 6), 0);
    EXPECT_EQ(s.model.aParSetInfo(4, 4), 5);
    EXPECT_EQ(s.model.aParSetInfo(5, 6), 0.012f);
}

TEST_F(Store, ConversionTemperatureFallsBackInOrder) {
    s.exp.aExpPunkte.assign(2, {});
    s.exp.aExpPunkte[1].T = 350.15;
    struct Fall {
        int16_t nExp, typ;
        float vorher;
        double systemT;
        float erwartet;
    } faelle[] = {{3, 1, 310, 300, 350.15f},
                  {3, 2, 310, 300, 310},
                  {0, 1, 310, 300, 310},
                  {0, 0, 0, 300, 300},
                  {0, 0, 0, 0, 298.15f}};
    for (const Fall& f : faelle) {
        s.exp.nExpPunkte = f.nExp;
        s.exp.iExpDatenTyp = f.typ;
        s.model.fTParEinheit = f.vorher;
        s.diag.dSystemT = f.systemT;
        SetzeTParEinheit(s);
        EXPECT_EQ(s.model.fTParEinheit, f.erwartet);
    }
}

TEST_F(Store, EnergyUnitsConvertByTheirFactors) {
    Mischung(2);
    struct Fall {
        int neu;
        const char* box1;
    } faelle[] = {{kEinheitK, "120.2724"}, {kEinheitCalMol, "238.8465"}};
    for (const Fall& f : faelle) {
        Editor(kSetWilson, 1, kEinheitJMol);
        Setze(1, 1000);
        Setze(2, -2000);
        Setze(12, 7);
        EXPECT_TRUE(ParEinheitWahl(s, f.neu, ed));
        EXPECT_EQ(Box(1), f.box1);
        EXPECT_NEAR(Wert(2), -2 * Val(f.box1), 1e-3);
        EXPECT_EQ(Wert(12), 7);  // values beyond 6 are never converted
        EXPECT_EQ(ed.iEinheitAktuell, f.neu);
        EXPECT_EQ(s.model.aParEinheit(kSetWilson, 1), f.neu);
    }
}

TEST_F(Store, NrtlToDimensionlessAndBackKeepsWhatTheBoxesShow) {
    Mischung(2);
    Editor(kSetNRTL, 2, kEinheitJMol);
    Setze(1, 500);
    Setze(4, 500);
    Setze(2, 1.5);
    Setze(3, 0.25);
    Setze(5, -3);
    Setze(6, 0.125);
    ASSERT_TRUE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
    EXPECT_EQ(Box(1), ".2016977");
    ASSERT_TRUE(ParEinheitWahl(s, kEinheitJMol, ed));
    EXPECT_EQ(Box(1), "499.9999");
    EXPECT_EQ(Box(4), "499.9999");
    // The coefficients of the temperature function mean nothing in the dimensionless form and stay.
    EXPECT_EQ(Wert(2), 1.5);
    EXPECT_EQ(Wert(3), 0.25);
    EXPECT_EQ(Wert(5), -3);
    EXPECT_EQ(Wert(6), 0.125);
    EXPECT_TRUE(p.msg.boxes.empty());
}

// Literature parameters of ethanol (1) / water (2) in J/mol at 298.15 K; reference values from
// tools/reference/parameter_units.py.
TEST_F(Store, ToDimensionlessMatchesTheModelDefinitions) {
    struct Fall {
        int set, modell;
        double a12, a21;
        const char *box1, *box4;
    } faelle[] = {{kSetWilson, 1, 1599.5432, 3997.6028, ".1616803", ".646793"},
                  {kSetNRTL, 2, -242.5051, 5195.4385, "-.09782546", "2.095816"},
                  {kSetUNIQUAC, 9, 727.1834, 459.6906, ".7457667", ".8307411"}};
    Mischung(2);
    s.mix.aWilsonVol[1] = 58.6198f;
    s.mix.aWilsonVol[2] = 18.0688f;
    s.mix.bWilsonVolOK = kTrue;
    s.model.bWilsonVolFest = kTrue;
    for (const Fall& f : faelle) {
        Editor(f.set, f.modell, kEinheitJMol);
        Setze(1, f.a12);
        Setze(4, f.a21);
        ASSERT_TRUE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
        EXPECT_EQ(Box(1), f.box1) << "set " << f.set;
        EXPECT_EQ(Box(4), f.box4) << "set " << f.set;
        // And back: the energies again, within what 7 digits carry.
        ASSERT_TRUE(ParEinheitWahl(s, kEinheitJMol, ed));
        EXPECT_NEAR(Wert(1), f.a12, 2e-6 * std::fabs(f.a12) + 1e-3) << "set " << f.set;
        EXPECT_NEAR(Wert(4), f.a21, 2e-6 * std::fabs(f.a21) + 1e-3) << "set " << f.set;
    }
}

// The J/mol and K columns of the literature table describe the same parameters (R = 8.314462618 J/(mol K)
// against 1.98721 cal/(mol K) with 4.184 J/cal: 3e-6 apart).
TEST_F(Store, LiteratureParametersInJoulePerMolConvertToTheirKelvinValues) {
    sampledb::SourceTable t;
    std::string error;
    ASSERT_TRUE(t.Read(std::string(MIXTHERM_FIXTURES) + "/models/binary-ge-params.csv", error)) << error;
    ASSERT_EQ(t.Rows(), 33u);
    Mischung(2);
    for (size_t r = 0; r < t.Rows(); ++r) {
        const std::string modell = t.Field(r, "model");
        const int set = modell == "Wilson" ? kSetWilson : modell == "NRTL" ? kSetNRTL : kSetUNIQUAC;
        double a12 = 0, a21 = 0, k12 = 0, k21 = 0;
        ASSERT_TRUE(sampledb::ParseNumber(t.Field(r, "A12_J_mol"), a12) &&
                    sampledb::ParseNumber(t.Field(r, "A21_J_mol"), a21) &&
                    sampledb::ParseNumber(t.Field(r, "A12_K"), k12) &&
                    sampledb::ParseNumber(t.Field(r, "A21_K"), k21));
        Editor(set, set == kSetUNIQUAC ? 9 : set, kEinheitJMol);
        Setze(1, a12);
        Setze(4, a21);
        ParEinheitWahl(s, kEinheitK, ed);
        EXPECT_NEAR(Wert(1), k12, 1e-5 * std::fabs(k12) + 1e-4) << "row " << r + 2;
        EXPECT_NEAR(Wert(4), k21, 1e-5 * std::fabs(k21) + 1e-4) << "row " << r + 2;
    }
}

TEST_F(Store, ChoicesThatConvertNothing) {
    Mischung(3);
    s.mix.iSubSystem = 2;  // pair (1, 3)
    const auto vorbereitet = [&](int set, int modell) {
        Editor(set, modell, kEinheitJMol);
        Setze(1, 800, 1, 3);
        Setze(2, 5, 1, 3);
        Setze(4, 900, 1, 3);
    };
    const auto unveraendert = [&] {
        EXPECT_EQ(Wert(1, 1, 3), 800);
        EXPECT_EQ(Wert(2, 1, 3), 5);
        EXPECT_EQ(Wert(4, 1, 3), 900);
    };

    // The fitting recorded the unit itself: the flag is used up, nothing is converted.
    vorbereitet(kSetNRTL, 2);
    s.model.bSkipUmrechnung = kTrue;
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
    EXPECT_EQ(s.model.bSkipUmrechnung, kFalse);
    EXPECT_EQ(ed.iEinheitAktuell, kEinheitJMol);
    unveraendert();

    // Stepping to another sub-system takes its recorded unit as the current one.
    vorbereitet(kSetNRTL, 2);
    ed.bSubSystemWechsel = true;
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitCalMol, ed));
    EXPECT_FALSE(ed.bSubSystemWechsel);
    EXPECT_EQ(ed.iEinheitAktuell, kEinheitCalMol);
    unveraendert();

    // The editor is still opening; the same unit; no conversion temperature.
    vorbereitet(kSetNRTL, 2);
    ed.iEinheitAktuell = -1;
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
    vorbereitet(kSetNRTL, 2);
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitJMol, ed));
    vorbereitet(kSetNRTL, 2);
    s.model.fTParEinheit = 0;
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
    EXPECT_EQ(s.model.aParEinheit(kSetNRTL, 2), kEinheitJMol);
    s.model.fTParEinheit = 298.15f;
    unveraendert();

    // Value 1 is 0: the unit is recorded, value 2 is not touched.
    vorbereitet(kSetWilson, 1);
    Setze(1, 0, 1, 3);
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
    EXPECT_EQ(Wert(2, 1, 3), 5);
    EXPECT_EQ(s.model.aParEinheit(kSetWilson, 2), kEinheitK);
    EXPECT_EQ(ed.iEinheitAktuell, kEinheitK);
    EXPECT_EQ(s.model.aParEinheit(kSetWilson, 1), 0);  // only the current sub-system
}

TEST_F(Store, DimensionlessSetsRecordTheUnitForEverySubSystem) {
    Mischung(4);
    for (int set : {kSetRedlichKister, kSetKijSRK, kSetKijPR}) {
        Editor(set, set == kSetRedlichKister ? 4 : 1, kEinheitJMol);
        Setze(1, 0.75);
        EXPECT_FALSE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.model.aParEinheit(set, k), kEinheitDimensionslos);
        EXPECT_EQ(Wert(1), 0.75);
    }
    // Redlich-Kister inside a GE mixing rule records nothing.
    Editor(kSetGEMixRedlichKister, 4, kEinheitJMol);
    Setze(1, 0.75);
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
    EXPECT_EQ(s.model.aParEinheit(kSetGEMixRedlichKister, 1), kEinheitJMol);
    EXPECT_EQ(s.model.aParEinheit(kSetGEMixRedlichKister, 2), 0);
}

TEST_F(Store, WilsonWithoutVolumesReportsTheFaultAndKeepsTheUnit) {
    Mischung(2);
    s.model.bWilsonVolFest = kTrue;
    s.mix.bWilsonVolOK = kTrue;  // the database volumes are taken as they are: both 0
    Editor(kSetWilson, 1, kEinheitJMol);
    Setze(1, 1000);
    Setze(4, 2000);
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from SUB opt_parEinheit");
    EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Wert(1), 1000);
    EXPECT_EQ(Wert(4), 2000);
    EXPECT_EQ(ed.iEinheitAktuell, kEinheitJMol);
    EXPECT_EQ(s.model.aParEinheit(kSetWilson, 1), kEinheitJMol);
}

// A conversion is stored whole or not at all: a fault in the second value leaves the first unconverted.
TEST_F(Store, AFaultHalfwayLeavesEveryValueAsItWas) {
    Mischung(2);
    Editor(kSetUNIQUAC, 9, kEinheitK);
    Setze(1, 100);
    Setze(4, -1e6);  // exp(+1e6/T) overflows
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitDimensionslos, ed));
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Overflow");
    EXPECT_EQ(Wert(1), 100);
    EXPECT_EQ(Wert(4), -1e6);
    EXPECT_TRUE(ed.bAbgelehnt);
    EXPECT_EQ(ed.iEinheitAktuell, kEinheitK);
    EXPECT_EQ(s.model.aParEinheit(kSetUNIQUAC, 1), kEinheitK);
}

// A dimensionless Lambda or tau that is not positive, or Wilson values without molar volumes, have no
// energy: the choice is refused with a message, and numbers and unit stay as they were.
TEST_F(Store, FromDimensionlessRefusesWhatHasNoEnergy) {
    struct Fall {
        const char* name;
        int set, modell;
        double v1, v4;
        float vol;  // fixed Wilson volume of both components
        const char* meldung;
    } faelle[] = {
        {"UNIQUAC tau(2-1) < 0", kSetUNIQUAC, 9, 0.5, -0.25, 0, "A dimensionless parameter"},
        {"Wilson Lambda(2-1) = 0", kSetWilson, 1, 0.5, 0, 20, "A dimensionless parameter"},
        {"Wilson without volumes", kSetWilson, 1, 0.5, 1.5, 0, "Without the molar volumes"},
    };
    Mischung(2);
    s.model.bWilsonVolFest = kTrue;
    s.mix.bWilsonVolOK = kTrue;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        p.msg.boxes.clear();
        s.mix.aWilsonVol[1] = s.mix.aWilsonVol[2] = f.vol;
        Editor(f.set, f.modell, kEinheitDimensionslos);
        Setze(1, f.v1);
        Setze(4, f.v4);
        EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].title, "Message from SUB opt_parEinheit");
        EXPECT_EQ(Wert(1), f.v1);
        EXPECT_EQ(Wert(4), f.v4);
        EXPECT_TRUE(ed.bAbgelehnt);
        EXPECT_EQ(ed.iEinheitAktuell, kEinheitDimensionslos);
        EXPECT_EQ(s.model.aParEinheit(f.set, 1), kEinheitDimensionslos);
    }
    // With positive values the same choice converts.
    Editor(kSetUNIQUAC, 9, kEinheitDimensionslos);
    Setze(1, 0.5);
    Setze(4, 0.25);
    EXPECT_TRUE(ParEinheitWahl(s, kEinheitK, ed));
    EXPECT_FALSE(ed.bAbgelehnt);
    EXPECT_EQ(Box(1), GenSingle(static_cast<float>(-double{298.15f} * std::log(0.5))));
    EXPECT_EQ(s.model.aParEinheit(kSetUNIQUAC, 1), kEinheitK);
}

TEST_F(Store, AnUnreadableStoreIsLeftAlone) {
    Mischung(2);
    Editor(kSetNRTL, 2, kEinheitJMol);
    Setze(1, 500);
    s.mix.iSubSystem = 7;  // no sub-system of two components
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
    EXPECT_EQ(Wert(1), 500);
    s.mix.iSubSystem = 1;
    s.model.iParSet = 12;
    EXPECT_FALSE(ParEinheitWahl(s, kEinheitK, ed));
}

}  // namespace
}  // namespace mixtherm
