// Enthalpy of vaporization of an ideal binary from the pure components' equations: total vaporization
// at T or at p over the composition, equilibrium vaporization at p, and total vaporization over T.
#include <string>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/KurvenKontext.h"
#include "core/curves/kurven.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm::kurven {

namespace {

// This critical temperature belongs to the parameters of the vaporization enthalpy equation, so
// the limit checked here is that equation's own.
float TcrDh(const ProgramState& s, int k) {
    return s.mix.aDeltaHvPar.at(static_cast<size_t>(k)).Tcr;
}

// False, with the message, when T lies above the critical temperature of component k's equation.
bool Unterkritisch(Kontext& k, int komp, double T) {
    // Compared as float on both sides: a T that equals Tcr at that precision still passes.
    if (static_cast<float>(T) > TcrDh(k.s, komp)) {
        const std::string n = std::to_string(komp);
        k.s.ui.msg->Error("for component " + n + " ist T > Tcr" + n + ")");
        return false;
    }
    return true;
}

double Dh(const ProgramState& s, int komp, double T) {
    return CalcEnthalpyOfVaporization(s, komp, T);
}

// Draws Y over the whole composition range from two pure-component enthalpies that the caller has
// fixed, so only the weights change along the sweep. With dhi = 30, dhj = 40 and weights 0.75 and
// 0.25, Y = 40 * 0.25 + 30 * 0.75 = 32.5.
void Uebers(Kontext& k, double dhi, double dhj) {
    ProgramState& s = k.s;
    const int16_t typ = k.iTyp;
    double Tb = 0, vL = 0, vV = 0;
    // The sweep crosses the whole range whatever the axis shows.
    const float schritt = BreitSchritt(k.dX, 1);
    const int durchlaeufe = Durchlaeufe(0, 1, schritt);
    int pass = 0;
    for (float x = 0; x <= 1 && pass < durchlaeufe; x += schritt, ++pass) {
        k.SetzeX(x);
        double Y;
        if (IstGleichgewichtsVerdampfung(typ)) {
            // Each bubble point starts from the temperature of the point before it; the first
            // starts from 0.
            double TStart = Tb;
            int16_t dev = 0;
            Tb = CalcBubblePointTemperature(s, k.dP, k.aXKurve, TStart, s.res.aY, dev, s.res.aK, vL, vV);
            // Weighted with the vapour composition that belongs to this bubble point, so the call
            // above has to come first.
            Y = dhj * s.res.aY.at(static_cast<size_t>(k.j)) + dhi * s.res.aY.at(static_cast<size_t>(k.i));
        } else {
            Y = dhj * k.aXKurve[static_cast<size_t>(k.j)] + dhi * k.aXKurve[static_cast<size_t>(k.i)];
        }
        // A Y outside the axis range is still stored.
        k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        const float Z = static_cast<float>(IstIsotherm(typ) ? k.dT : k.dP);
        k.Speichere(1, k.Abszisse(x), static_cast<float>(Y), Z,
                    IstGleichgewichtsVerdampfung(typ) ? static_cast<float>(Tb) : 0);
    }
    k.Kopf1(IstIsotherm(typ) ? kArtTemperatur : kArtDruck,
            IstGleichgewichtsVerdampfung(typ) ? kArtTemperatur : kArtNichts);
}

}  // namespace

void KurveVerdampfung(Kontext& k) {
    ProgramState& s = k.s;
    const float f = s.diag.fEnergieFaktor;
    switch (IsoModusVon(k.iTyp)) {
        case 1: {
            // Both components are checked before anything is stored, so a failure leaves no
            // partial curve from here.
            for (int komp = 1; komp <= 2; ++komp)
                if (!Unterkritisch(k, komp, k.dT)) return;
            Uebers(k, f * Dh(s, k.i, k.dT), f * Dh(s, k.j, k.dT));
            return;
        }
        case 2: {
            int16_t dev = 0;
            Flag e = kFalse;
            // Each component is evaluated at its own boiling temperature at p, and that value
            // holds for the whole sweep, even where the mixture's bubble temperature changes with
            // x.
            const double Tbj =
                CalcBoilingTemperature(s, k.j, k.dP, s.mix.aP0Code.at(static_cast<size_t>(k.j)), dev, e);
            const double Tbi =
                CalcBoilingTemperature(s, k.i, k.dP, s.mix.aP0Code.at(static_cast<size_t>(k.i)), dev, e);
            if (!Unterkritisch(k, k.j, Tbj) || !Unterkritisch(k, k.i, Tbi)) return;
            Uebers(k, Dh(s, k.i, Tbi), Dh(s, k.j, Tbj));
            return;
        }
        default:
            break;
    }
    // 132: over T at the diagram's composition; the curve ends silently at the first T above a T(cr).
    const double off = s.opt.dTAnzeigeOffset;
    // The axis limits are display temperatures: with an offset of 273.15 an axis start of 20 is
    // calculated as 293.15, and the offset is taken off again when the point is stored.
    const double Ts = s.diag.fXMin + off, Te = s.diag.fXMax + off;
    const float h = static_cast<float>((Te - Ts) / s.diag.iPunkteProKurve);
    k.SetzeX(k.vX2);
    const double xj = k.aXKurve[static_cast<size_t>(k.j)], xi = k.aXKurve[static_cast<size_t>(k.i)];
    const int durchlaeufe = Durchlaeufe(Ts, Te, h);
    int pass = 0;
    for (double T = Ts; T <= Te && pass < durchlaeufe; T += h, ++pass) {
        const float Tf = static_cast<float>(T);
        // T only rises, so every later point would lie above that limit too.
        if (Tf > TcrDh(s, 1) || Tf > TcrDh(s, 2)) break;
        const double Y = f * Dh(s, k.j, T) * xj + f * Dh(s, k.i, T) * xi;
        k.PruefeBereich(s.diag.fYMin <= Y && Y <= s.diag.fYMax);
        k.Speichere(1, static_cast<float>(T - off), static_cast<float>(Y), k.vX2);
    }
    k.Kopf1(kArtFluessig, kArtNichts);
}

}  // namespace mixtherm::kurven
