// Unit choices of the GE-parameter editor in any order: whatever path of unit clicks leads through the
// dimensionless form, the parameters left in an energy unit describe the mixture the typed ones did.
// Reference: the activity coefficients of the typed parameters themselves, computed by the models.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/models/BinaerSpeicher.h"
#include "core/solvers/CalcActivityCoefficients.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

struct Modell {
    const char* name;
    int set, code;
    // Values 1 to 9 in K: two energies a + b t + c t^2, then the NRTL alpha.
    double werte[9];
};

// Ethanol (1) + water (2); the NRTL energies are those of a literature set, the others of the same size.
const Modell kEinheitenModelle[] = {
    {"Wilson", kSetWilson, 1, {150.3, -0.5123, 0.0021, 450.7, 1.2345, -0.0031, 0, 0, 0}},
    {"NRTL", kSetNRTL, 2, {27.41, -0.8009, 0.0012, 358.42, 3.4578, -0.0044, 0.3, 0, 0}},
    {"UNIQUAC", kSetUNIQUAC, 9, {-50.25, 0.4012, 0.0011, 250.6, -1.1034, 0.0023, 0, 0, 0}},
};

const int kEnergieEinheiten[] = {kEinheitJMol, kEinheitCalMol, kEinheitK};

const char* EinheitName(int u) {
    static const char* const namen[] = {"J/mol", "cal/mol", "dimensionless", "K"};
    return namen[u];
}

struct EinheitenPaar {
    test::FakeProgram p;
    ProgramState& s = p.s;
    EinheitEditor ed;

    // The pair typed in unit `einheit`: the values of the model, in K, expressed in that unit as a box
    // holds them.
    EinheitenPaar(const Modell& m, int einheit) {
        test::Mischung(s, 2);
        s.model.iGEModell = static_cast<int16_t>(m.code);
        s.model.iParSet = static_cast<int16_t>(m.set);
        s.model.fTParEinheit = 298.15f;
        s.mix.aWilsonVol[1] = 58.6198f;
        s.mix.aWilsonVol[2] = 18.0688f;
        s.mix.aStoff[1].UniquacR = 2.1055f;
        s.mix.aStoff[1].UniquacQ = 1.972f;
        s.mix.aStoff[2].UniquacR = 0.92f;
        s.mix.aStoff[2].UniquacQ = 1.4f;
        s.model.aParEinheit(m.set, 1) = static_cast<int16_t>(einheit);
        for (int v = 1; v <= 9; ++v) {
            const double f = v <= 6 ? 1 / KelvinFaktor(einheit) : 1;
            double box = 0;
            EXPECT_TRUE(AlsBoxWert(m.werte[v - 1] * f, box));
            test::SetzeWert(s, m.set, v, 1, 2, box);
        }
        ed.iEditorModell = static_cast<int16_t>(m.code);
        ed.iEinheitAktuell = static_cast<int16_t>(einheit);
    }
    void Klick(int einheit) {
        ParEinheitWahl(s, einheit, ed);
        EXPECT_FALSE(ed.bAbgelehnt) << "click on " << EinheitName(einheit);
    }
    std::vector<double> Gamma(double T) {
        std::vector<double> x{0, 0.3, 0.7}, gamma(3, 0.0);
        int16_t err = 0;
        CalcActivityCoefficients(s, T, x, gamma, err);
        EXPECT_EQ(err, 0);
        return gamma;
    }
};

// Every path of two and three clicks from `start` that passes "dimensionless" and ends in an energy unit.
std::vector<std::vector<int>> Pfade(int start) {
    std::vector<std::vector<int>> alle, fertig;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            if (a != start && b != a) alle.push_back({a, b});
            for (int c = 0; c < 4; ++c)
                if (a != start && b != a && c != b) alle.push_back({a, b, c});
        }
    for (const std::vector<int>& pfad : alle) {
        bool durch = false;
        for (int u : pfad) durch = durch || u == kEinheitDimensionslos;
        if (durch && pfad.back() != kEinheitDimensionslos) fertig.push_back(pfad);
    }
    return fertig;
}

TEST(ParameterEinheiten, EveryPathThroughDimensionlessKeepsTheActivityCoefficients) {
    int geprueft = 0;
    for (const Modell& m : kEinheitenModelle)
        for (int start : kEnergieEinheiten)
            for (const std::vector<int>& pfad : Pfade(start)) {
                std::string weg = std::string(m.name) + ": " + EinheitName(start);
                for (int u : pfad) weg += std::string(" -> ") + EinheitName(u);
                EinheitenPaar geklickt(m, start);
                for (int u : pfad) geklickt.Klick(u);
                // Wilson and NRTL reduce cal/mol with a gas constant 2e-5 apart from that of the
                // conversions: between cal/mol and another unit the reference is the typed pair after
                // one click straight to the end unit.
                EinheitenPaar getippt(m, start);
                const int ende = pfad.back();
                if (m.code != 9 && (start == kEinheitCalMol) != (ende == kEinheitCalMol)) getippt.Klick(ende);
                for (double T : {313.15, 353.15}) {
                    const std::vector<double> soll = getippt.Gamma(T), ist = geklickt.Gamma(T);
                    for (int k = 1; k <= 2; ++k)
                        EXPECT_NEAR(ist[k] / soll[k], 1, 1e-6)
                            << weg << ", gamma" << k << " at " << T << " K";
                }
                ++geprueft;
            }
    EXPECT_EQ(geprueft, 3 * 3 * 15);
}

// A pair left dimensionless (the GE-parameter window closed on "dimensionless") holds only its constants
// so: their temperature coefficients stay in the energy unit the pair had. The models take them in that
// unit, so that the pair gives the activity coefficients of its energy unit at the conversion
// temperature, and elsewhere those of the energy pair whose constant is scaled by T / T_u (the
// dimensionless constant carries no temperature function of its own). Reference: the models on the
// energy pairs themselves.
TEST(ParameterEinheiten, APairLeftDimensionlessActsWithTheTemperatureCoefficientsOfItsEnergyUnit) {
    const double Tu = 298.15;
    for (const Modell& m : kEinheitenModelle)
        for (int start : {kEinheitJMol, kEinheitK}) {
            const std::string fall = std::string(m.name) + " from " + EinheitName(start);
            EinheitenPaar dimlos(m, start);
            dimlos.Klick(kEinheitDimensionslos);
            for (double T : {Tu, 353.15}) {
                Modell skaliert = m;
                skaliert.werte[0] *= T / Tu;
                skaliert.werte[3] *= T / Tu;
                EinheitenPaar energie(skaliert, start);
                const std::vector<double> soll = energie.Gamma(T), ist = dimlos.Gamma(T);
                for (int k = 1; k <= 2; ++k)
                    EXPECT_NEAR(ist[k] / soll[k], 1, 1e-6) << fall << ", gamma" << k << " at " << T << " K";
            }
        }
}

// NRTL with g(1-2) = 500 - 12 t and g(2-1) = 4000 + 10 t J/mol left dimensionless: its coefficients read
// as dimensionless numbers made tau(1-2) about -960 at 80 degC, and gamma(2) underflowed to 0.
TEST(ParameterEinheiten, NrtlLeftDimensionlessKeepsItsActivityCoefficientsPositive) {
    const double R = 8.314462618;
    const Modell nrtl{"NRTL", kSetNRTL, 2, {500 / R, -12 / R, 0, 4000 / R, 10 / R, 0, 0.3, 0, 0}};
    EinheitenPaar paar(nrtl, kEinheitJMol);
    paar.Klick(kEinheitDimensionslos);
    const std::vector<double> g = paar.Gamma(353.15);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(std::isfinite(g[k])) << k;
        EXPECT_GT(g[k], 1e-3) << k;
        EXPECT_LT(g[k], 1e3) << k;
    }
}

// The ethanol + water example: K -> cal/mol -> dimensionless -> K gives back the typed coefficients.
TEST(ParameterEinheiten, TheTemperatureCoefficientsComeBackInTheUnitShown) {
    EinheitenPaar paar(kEinheitenModelle[1], kEinheitK);
    for (int u : {kEinheitCalMol, kEinheitDimensionslos, kEinheitK}) paar.Klick(u);
    const auto wert = [&](int v) { return ParBinaerWert(paar.s.model.ParBinaer, kSetNRTL, v, 1, 2); };
    EXPECT_NEAR(wert(1), 27.41, 1e-4);
    EXPECT_NEAR(wert(2), -0.8009, 1e-6);
    EXPECT_NEAR(wert(4), 358.42, 1e-4);
    EXPECT_NEAR(wert(5), 3.4578, 1e-6);
    EXPECT_NEAR(wert(6), -0.0044, 1e-9);
    EXPECT_EQ(wert(7), 0.3);
}

}  // namespace
}  // namespace mixtherm
