// A solver handed a vector that holds fewer components than the mixture, or a state whose per-component
// arrays do, refuses the call with its own failure report instead of reading past the vector's end (the
// suite also runs under the address sanitizer, which reports any such read). The same calls with every
// vector whole give a result, so the refusal is the check's and not the calculation's. LoeseSiedepunkt
// stands for the binary's Newton solvers, which take no vector of the caller but index the state's.
//
// Reference: the refusal reports themselves as the solvers' headers give them (the error flag -1, the
// failure value, the flash's failure status); the states are those of Solvers_test (ethanol/water with
// NRTL) and SolverEOS_test (methane/n-butane with Peng-Robinson), at conditions where those tests find
// a result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/solvers/Flash.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/KFaktorenEOS.h"
#include "core/solvers/KritischesEnde.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/Taupunkt.h"
#include "support/EosFixtures.h"
#include "support/EosMischung.h"
#include "support/RaoultMix.h"

namespace mixtherm {
namespace {

using test::X;

void Aktivitaet(ProgramState& s) {
    test::NrtlBinaer(s, test::kEthanol, test::kWater, test::kNrtlEthanolWater);
}

using test::kButane;
using test::kMethane;

void Zustandsgleichung(ProgramState& s) {
    ASSERT_EQ(test::SetupEos(s, {kMethane, kButane}, 5), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.model.iParSet = 11;
    s.mix.dTcMax = kButane.Tc;
    test::SetParValue(s, 11, 1, 1, 2, 0.0133);
}

// What a call reported: a result, a failure without more, or the failure code its report carries (the
// error flag or the status code).
constexpr int kErgebnis = 1, kFehlschlag = 0;

// One solver, called with the liquid, feed or vapour x, the start vapour y and the K-factors K, so far as
// it takes them.
using Aufruf = std::function<int(ProgramState&, const std::vector<double>& x, const std::vector<double>& y,
                                 std::vector<double>& K)>;

struct VektorFall {
    const char* name;
    void (*aufbau)(ProgramState&);
    bool nimmtX, nimmtY, nimmtK;  // the call takes x, the start vapour, the K-factors
    int abgelehnt;                // its report of a refused call
    Aufruf rufe;
};

int Fehlerflag(bool ok, int16_t err) {
    return ok && err == 0 ? kErgebnis : err;
}

const std::vector<VektorFall>& VektorFaelle() {
    static const std::vector<VektorFall> faelle = {
        {"CalcBubblePointPressure (activity coefficients)", Aktivitaet, true, true, true, -1,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double vL = 0, vV = 0;
             int16_t err = 0;
             const double p = CalcBubblePointPressure(s, 350, x, 0, y, K, vL, vV, err);
             return Fehlerflag(p > 0, err);
         }},
        {"CalcBubblePointTemperature (activity coefficients)", Aktivitaet, true, true, true, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double TStart = 0, vL = 0, vV = 0;
             int16_t dev = 0;
             return CalcBubblePointTemperature(s, 101.325, x, TStart, y, dev, K, vL, vV) > 0 ? kErgebnis
                                                                                             : kFehlschlag;
         }},
        {"CalcBubblePointPressure (equation of state)", Zustandsgleichung, true, true, true, -1,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double vL = 0, vV = 0;
             int16_t err = 0;
             const double p = CalcBubblePointPressure(s, 300, x, 0, y, K, vL, vV, err);
             return Fehlerflag(p > 0, err);
         }},
        {"CalcBubblePointTemperature (equation of state)", Zustandsgleichung, true, true, true, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double TStart = 0, vL = 0, vV = 0;
             int16_t dev = 0;
             return CalcBubblePointTemperature(s, 2000, x, TStart, y, dev, K, vL, vV) > 0 ? kErgebnis
                                                                                          : kFehlschlag;
         }},
        {"BubblePressureEOS", Zustandsgleichung, true, true, true, -1,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double vL = 0, vV = 0;
             int16_t err = 0;
             const double p = BubblePressureEOS(s, 300, x, 0, y, K, vL, vV, err);
             return Fehlerflag(p > 0, err);
         }},
        {"BubblePressureEOSSubstitution", Zustandsgleichung, true, true, true, -1,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             // Substitution alone settles from near its point only: the whole solver's result starts it.
             double vL = 0, vV = 0;
             int16_t err = 0;
             const double nah = BubblePressureEOS(s, 300, x, 0, y, K, vL, vV, err);
             const std::vector<double> dampf = y.size() == 3 ? s.res.aY : y;
             const double p = BubblePressureEOSSubstitution(s, 300, x, nah, dampf, K, vL, vV, err);
             return Fehlerflag(p > 0, err);
         }},
        {"BubbleTemperatureEOS", Zustandsgleichung, true, true, true, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             double TStart = 0, vL = 0, vV = 0;
             return BubbleTemperatureEOS(s, 2000, x, TStart, y, K, vL, vV) > 0 ? kErgebnis : kFehlschlag;
         }},
        {"BubbleTemperatureEOSSubstitution", Zustandsgleichung, true, true, true, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             // From near its point, as the pressure's substitution.
             double TStart = 0, vL = 0, vV = 0;
             const double nah = BubbleTemperatureEOS(s, 2000, x, TStart, y, K, vL, vV);
             const std::vector<double> dampf = y.size() == 3 ? s.res.aY : y;
             return BubbleTemperatureEOSSubstitution(s, 2000, x, nah, dampf, K, vL, vV) > 0 ? kErgebnis
                                                                                            : kFehlschlag;
         }},
        {"SaettigungEOS", Zustandsgleichung, true, true, true, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto& y, auto& K) {
             std::vector<double> dampf = y;  // the incipient phase it fills
             double vL = 0, vV = 0;
             return SaettigungEOS(s, {true, true, 300}, x, dampf, K, vL, vV) > 0 ? kErgebnis : kFehlschlag;
         }},
        {"CalcDewPointPressure", Aktivitaet, true, false, false, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto&, auto&) {
             int16_t err = 0, dev = 0;
             CalcPureProperties(s, 350, err, dev);  // the dew pressure reads the vapour pressures at T
             return CalcDewPointPressure(s, 350, x) > 0 ? kErgebnis : kFehlschlag;
         }},
        {"CalcDewPointTemperature", Aktivitaet, true, false, false, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto&, auto&) {
             return CalcDewPointTemperature(s, 101.325, x, 0.5) > 0 ? kErgebnis : kFehlschlag;
         }},
        {"CalcFlashEtaV", Aktivitaet, true, false, false, kFehlschlag,
         [](ProgramState& s, const auto& x, const auto&, auto&) {
             return CalcFlashEtaV(s, 355, 101.325, x) > 0 ? kErgebnis : kFehlschlag;
         }},
        {"CalcFlashTemperature", Aktivitaet, true, true, false, -1,
         [](ProgramState& s, const auto& x, const auto& y, auto&) {
             double TStart = 0;
             Status status;
             const double T = CalcFlashTemperature(s, 101.325, 0.465, x, TStart, y, status);
             return T > 0 && !status.Failed() ? kErgebnis : status.code;
         }},
        {"CalcFlashPressure", Aktivitaet, true, false, false, -1,
         [](ProgramState& s, const auto& x, const auto&, auto&) {
             Status status;
             const double p = CalcFlashPressure(s, 355, 0.465, x, status);
             return p > 0 && !status.Failed() ? kErgebnis : status.code;
         }},
        {"CalcKValues", Aktivitaet, true, false, false, -1,
         [](ProgramState& s, const auto& x, const auto&, auto& K) {
             int16_t err = 0, dev = 0;
             CalcPureProperties(s, 350, err, dev);
             std::vector<double> y;
             CalcKValues(s, 350, 85.3, x, K, y, err);
             return Fehlerflag(K[1] > 0, err);
         }},
        {"LoeseSiedepunkt", Zustandsgleichung, false, false, false, kFehlschlag,
         [](ProgramState& s, const auto&, const auto&, auto&) {
             // Its estimate: the bubble point of the same liquid in a whole state.
             ProgramState ganz;
             Zustandsgleichung(ganz);
             const std::vector<double> x = X({0.4, 0.6}), keiner = X({0, 0});
             double vL = 0, vV = 0;
             int16_t err = 0;
             const double p = BubblePressureEOS(ganz, 300, x, 0, keiner, ganz.res.aK, vL, vV, err);
             ZweiphasenZustand z{300, p, 0.6, ganz.res.aY[2]};
             return LoeseSiedepunkt(s, true, 300, 0.6, z, vL, vV) ? kErgebnis : kFehlschlag;
         }},
    };
    return faelle;
}

// How the call is spoiled: one of its vectors, or one of the state's arrays, one component short.
struct Kuerzung {
    const char* was;
    std::function<void(ProgramState&, std::vector<double>& x, std::vector<double>& y, std::vector<double>& K)>
        tu;
    bool (*gilt)(const VektorFall&);
};

bool Immer(const VektorFall&) {
    return true;
}

const std::vector<Kuerzung>& Kuerzungen() {
    static const std::vector<Kuerzung> k = {
        {"x one short", [](ProgramState&, auto& x, auto&, auto&) { x.pop_back(); },
         [](const VektorFall& f) { return f.nimmtX; }},
        {"the start vapour one short", [](ProgramState&, auto&, auto& y, auto&) { y.pop_back(); },
         [](const VektorFall& f) { return f.nimmtY; }},
        {"K one short", [](ProgramState&, auto&, auto&, auto& K) { K.pop_back(); },
         [](const VektorFall& f) { return f.nimmtK; }},
        // The results are never given back with a mixture: what a window's record left behind.
        {"the state's vapour aY one short", [](ProgramState& s, auto&, auto&, auto&) { s.res.aY.pop_back(); },
         Immer},
        {"the state's activity coefficients one short",
         [](ProgramState& s, auto&, auto&, auto&) { s.res.aGamma.pop_back(); }, Immer},
        {"the state's critical temperatures one short",
         [](ProgramState& s, auto&, auto&, auto&) { s.mix.aTc.pop_back(); }, Immer},
        // A binary diagram drawn with no mixture: its curve sizes aY by the count of none.
        {"no mixture",
         [](ProgramState& s, auto&, auto&, auto&) {
             s.mix.nKomp = 0;
             s.res.aY.assign(1, 0.0);
         },
         Immer},
    };
    return k;
}

TEST(Vektorpruefung, ASolverRefusesAVectorShorterThanTheMixture) {
    for (const VektorFall& f : VektorFaelle()) {
        SCOPED_TRACE(f.name);
        {
            ProgramState s;
            f.aufbau(s);
            std::vector<double> x = X({0.4, 0.6}), y = X({0, 0}), K = X({0, 0});
            ASSERT_EQ(f.rufe(s, x, y, K), kErgebnis) << "with every vector whole";
        }
        for (const Kuerzung& k : Kuerzungen()) {
            if (!k.gilt(f)) continue;
            ProgramState s;
            f.aufbau(s);
            std::vector<double> x = X({0.4, 0.6}), y = X({0, 0}), K = X({0, 0});
            k.tu(s, x, y, K);
            EXPECT_EQ(f.rufe(s, x, y, K), f.abgelehnt) << k.was;
        }
    }
}

}  // namespace
}  // namespace mixtherm
