/*
 * Maps binary parameters to their places in the store and converts them between energy units and
 * the dimensionless form. A logical value number and a pair give the place, a running index gives
 * the pair, and the chosen model gives the parameter set. ParEinheitWahl drives a change of unit:
 * it sorts out the cases that need no conversion, lets Umrechnen compute and store the new values,
 * and records the new unit only afterwards, so that values and unit stay in step. Arithmetic
 * faults travel as Rechenfehler from the small helpers up to that method, which shows them.
 */
#include "core/models/BinaerSpeicher.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/TextForms.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm {

namespace {

constexpr double kRJ = 8.314462618;  // J/(mol K)
constexpr double kRCal = 1.98588;    // cal/(mol K)

// The factor of a unit relative to J/mol.
double EinheitFaktor(int u) {
    // An energy in K is the energy divided by R: 1000 J/mol are about 238.85 cal/mol or 120.27 K.
    if (u == kEinheitCalMol) return kRCal / kRJ;
    if (u == kEinheitK) return 1 / kRJ;
    return 1;
}

// R T_u in the unit u.
double RTIn(int u, double Tu) {
    if (u == kEinheitJMol) return Tu * kRJ;
    if (u == kEinheitCalMol) return Tu * kRCal;
    return Tu;
}

bool IstEnergieEinheit(int u) {
    return u == kEinheitJMol || u == kEinheitCalMol || u == kEinheitK;
}

// For these sets ParEinheitWahl gives all pairs the same unit and converts no values.
bool IstKijOderRKSatz(int set) {
    return set == kSetRedlichKister || set == kSetKijRK || set == kSetKijSRK || set == kSetKijPR;
}

// The arithmetic faults of the conversions, with the texts the program has always shown for them.
struct Rechenfehler {
    std::string text;
};

double Teile(double a, double b) {
    // A zero divisor is caught before dividing, so no infinity or NaN reaches a parameter; 0/0 is
    // reported as "Overflow", any other a/0 as "Division by zero".
    if (b == 0) throw Rechenfehler{a == 0 ? "Overflow" : "Division by zero"};
    const double r = a / b;
    if (!std::isfinite(r)) throw Rechenfehler{"Overflow"};
    return r;
}

double Exp(double x) {
    const double r = std::exp(x);
    if (!std::isfinite(r)) throw Rechenfehler{"Overflow"};
    return r;
}

double Ln(double x) {
    if (!(x > 0)) throw Rechenfehler{"Invalid procedure call or argument"};
    return std::log(x);
}

// The volumes of the Wilson conversion, those the model weighs its Lambda with: for the activity model
// the fixed database volumes, else the liquid volumes at the conversion temperature, else none.
void WilsonVolumina(ProgramState& s, int set, int i, int j, double Tu, double& vi, double& vj) {
    const MixtureData& m = s.mix;
    if (set == kSetGEMixWilson) {
        // Wilson inside the equation of state's mixing rule weighs with the covolumes b_j/b_i.
        const std::vector<double>& b = s.model.aEosB;
        const bool da = static_cast<size_t>(std::max(i, j)) < b.size() && b[static_cast<size_t>(i)] > 0 &&
                        b[static_cast<size_t>(j)] > 0;
        vi = da ? b[static_cast<size_t>(i)] : 0;
        vj = da ? b[static_cast<size_t>(j)] : 0;
        return;
    }
    if (s.model.bWilsonVolFest != kFalse && m.bWilsonVolOK != kFalse) {
        vi = m.aWilsonVol[static_cast<size_t>(i)];
        vj = m.aWilsonVol[static_cast<size_t>(j)];
        return;
    }
    int16_t err = 0, deviation = 0;
    CalcPureProperties(s, Tu, err, deviation);
    vi = s.res.aVL[static_cast<size_t>(i)];
    vj = s.res.aVL[static_cast<size_t>(j)];
    // One zero volume, or a NaN, clears both: the conversion needs their ratio, and half a pair is
    // of no use.
    if (!(std::fabs(vi * vj) > 0)) vi = vj = 0;
}

const char* const kMeldungNichtPositiv =
    "A dimensionless parameter that is not greater than 0\r\ncannot be converted into an energy.\r\n\r\n"
    "The values and their unit stay as they were.";
const char* const kMeldungOhneVolumina =
    "Without the molar volumes of both components\r\nthe Wilson parameters cannot be converted.\r\n\r\n"
    "The values and their unit stay as they were.";

// Converts the values of the pair (i, j) of `set` from unit `alt` to `neu` for editor model `modell`.
// `tKoeff` is the energy unit the temperature coefficients stayed in while the pair was dimensionless
// (-1 unknown). Nothing is stored until every value has converted: a fault or a value that has no
// counterpart in the new unit throws Rechenfehler and leaves the pair as it was.
void Umrechnen(ProgramState& s, int set, int i, int j, int alt, int neu, int modell, int tKoeff,
               bool& geaendert) {
    BinaryParams& P = s.model.ParBinaer;
    double neuWert[7] = {};
    bool neuGesetzt[7] = {};
    const auto put = [&](int v, double value) {
        double box = 0;
        // Keeps the value as the box will show it, in single precision, so that store and display
        // agree.
        if (!AlsBoxWert(value, box)) throw Rechenfehler{"Overflow"};
        neuWert[v] = box;
        neuGesetzt[v] = true;
    };
    const auto get = [&](int v) { return ParBinaerWert(P, set, v, i, j); };
    const auto positiv = [&](int v) {
        if (!(get(v) > 0)) throw Rechenfehler{kMeldungNichtPositiv};
        return get(v);
    };
    const double Tu = s.model.fTParEinheit;

    const bool zuDimensionslos = neu == kEinheitDimensionslos;
    // RT must be in the energy unit involved: the old one on the way to the dimensionless form,
    // the new one on the way back.
    const double RT = RTIn(zuDimensionslos ? alt : neu, Tu);
    if (alt != kEinheitDimensionslos && neu != kEinheitDimensionslos) {
        const double f = EinheitFaktor(neu) / EinheitFaktor(alt);
        for (int v = 1; v <= 6; ++v) put(v, get(v) * f);
    } else if (modell == 1) {
        double vi = 0, vj = 0;
        WilsonVolumina(s, set, i, j, Tu, vi, vj);
        if (zuDimensionslos) {
            // With vi = 50, vj = 100, 1000 J/mol and 298.15 K, RT is about 2479 J/mol and the
            // result 2 * exp(-0.4034) = 1.336. The other branch solves the same equation for the
            // energy, which is why it needs a value above 0.
            put(1, Teile(vj, vi) * Exp(-Teile(get(1), RT)));
            put(4, Teile(vi, vj) * Exp(-Teile(get(4), RT)));
        } else {
            if (!(vi > 0 && vj > 0)) throw Rechenfehler{kMeldungOhneVolumina};
            put(1, (Ln(vj / vi) - Ln(positiv(1))) * RT);
            put(4, (Ln(vi / vj) - Ln(positiv(4))) * RT);
        }
    } else if (modell == 2) {
        // A plain ratio to RT, so zero and negative values convert both ways, unlike in the
        // exponential forms.
        put(1, zuDimensionslos ? Teile(get(1), RT) : get(1) * RT);
        put(4, zuDimensionslos ? Teile(get(4), RT) : get(4) * RT);
    } else if (zuDimensionslos) {
        put(1, Exp(-Teile(get(1), RT)));
        put(4, Exp(-Teile(get(4), RT)));
    } else {
        put(1, -RT * Ln(positiv(1)));
        put(4, -RT * Ln(positiv(4)));
    }
    // The dimensionless form replaces only the constants; the temperature coefficients kept the unit the
    // pair had before and now follow the constants into the new one.
    if (alt == kEinheitDimensionslos && IstEnergieEinheit(tKoeff) && tKoeff != neu) {
        // Coefficients left in J/mol take the factor 0.12027 when the new unit is K. With an
        // unknown unit (-1) they stay unchanged.
        const double f = EinheitFaktor(neu) / EinheitFaktor(tKoeff);
        for (int v : {2, 3, 5, 6}) put(v, get(v) * f);
    }
    for (int v = 1; v <= 6; ++v)
        if (neuGesetzt[v]) {
            SetzeParBinaerWert(P, set, v, i, j, neuWert[v]);
            geaendert = true;
        }
}

bool EinheitSpeicherPasst(const ProgramState& s, int set, int k) {
    const ModelData& m = s.model;
    return set >= 1 && set <= BinaryParams::kSets && k >= 1 && m.aParEinheit.LBound1() == 1 &&
           m.aParEinheit.UBound1() >= BinaryParams::kSets && m.aParEinheit.LBound2() == 1 &&
           m.aParEinheit.UBound2() >= k;
}

int16_t* TKoeffEinheit(ModelData& m, int set, int k) {
    const Array2D<int16_t>& a = m.aParEinheitTKoeff;
    if (set < a.LBound1() || set > a.UBound1() || k < a.LBound2() || k > a.UBound2()) return nullptr;
    return &m.aParEinheitTKoeff(set, k);
}

}  // namespace

double KelvinFaktor(int einheit) {
    // The factor that turns a value in this unit into K: about 0.12027 for J/mol and 0.50355 for
    // cal/mol. K itself, the dimensionless form and unknown units give 1.
    if (einheit != kEinheitJMol && einheit != kEinheitCalMol) return 1;
    return EinheitFaktor(kEinheitK) / EinheitFaktor(einheit);
}

ParBinaerStelle ParBinaerPosition(int v, int i, int j) {
    // Each group of four logical values covers two numbers, first for (i, j), then for (j, i).
    // Value 4 is number 2 of (j, i), value 5 number 3 of (i, j), value 7 number 3 of (j, i). v
    // must be at least 1.
    const int number = 2 * ((v - 1) / 4) + 1 + ((v - 1) % 2);
    return (v - 1) % 4 < 2 ? ParBinaerStelle{number, i, j} : ParBinaerStelle{number, j, i};
}

double ParBinaerWert(const BinaryParams& P, int set, int v, int i, int j) {
    const ParBinaerStelle p = ParBinaerPosition(v, i, j);
    return P(set, p.number, p.first, p.second);
}

void SetzeParBinaerWert(BinaryParams& P, int set, int v, int i, int j, double value) {
    const ParBinaerStelle p = ParBinaerPosition(v, i, j);
    P(set, p.number, p.first, p.second) = value;
}

int BinaerPaarIndex(int n, int i, int j) {
    // Pairs with i < j are counted row by row from 1: for n = 4 the order is 1-2, 1-3, 1-4, 2-3,
    // 2-4, 3-4, so (2, 4) gives 4 - 1 + 2 = 5.
    return (i - 1) * n - (i - 1) * i / 2 + (j - i);
}

bool BinaerPaar(int n, int k, int& i, int& j) {
    if (n < 2 || k < 1 || k > n * (n - 1) / 2) return false;
    int first = 1, rest = k;
    // Takes off whole rows until the rest lies within one. For n = 4, k = 5 the first row removes
    // 3, leaving rest 2 in row 2, hence the pair (2, 4).
    while (rest > n - first) {
        rest -= n - first;
        ++first;
    }
    i = first;
    j = first + rest;
    return true;
}

std::string SubSystemLabel(int i, int j) {
    return std::to_string(i) + " - " + std::to_string(j);
}

int ParSetFuerGEModell(int iGEModell) {
    switch (iGEModell) {
        case 1:
            return kSetWilson;
        case 2:
            return kSetNRTL;
        case 4:
            return kSetRedlichKister;
        case 9:
            return kSetUNIQUAC;
        default:
            return 0;
    }
}

int ParSetFuerGEMixRule(int iGEMixRuleModell) {
    switch (iGEMixRuleModell) {
        case 1:
            return kSetGEMixWilson;
        case 2:
            return kSetGEMixNRTL;
        case 9:
            return kSetGEMixUNIQUAC;
        default:
            return 0;
    }
}

int ParSetFuerCEOS(int iCEOS) {
    switch (iCEOS) {
        case 3:
            return kSetKijRK;
        case 4:
            return kSetKijSRK;
        case 5:
            return kSetKijPR;
        default:
            return 0;
    }
}

int VirialKijSatz(const ModelData& m) {
    if (m.bPhiPhiKonzept == kFalse && ParSetFuerGEModell(m.iGEModell) == 0) return kSetGEMixRedlichKister;
    return m.iParSet;
}

int16_t WaehleParSetEditor(ProgramState& s) {
    ModelData& m = s.model;
    // A model without a set gives 0 and leaves iParSet alone. The later call wins, so with
    // iMixRule 2 the set of the equation of state replaces that of the mixing rule.
    const auto nimm = [&m](int set) {
        if (set > 0) m.iParSet = static_cast<int16_t>(set);
    };
    if (m.bPhiPhiKonzept != kFalse) {
        nimm(ParSetFuerGEMixRule(m.iGEMixRuleModell));
        if (m.iMixRule == 2) nimm(ParSetFuerCEOS(m.iCEOS));
        return m.iGEMixRuleModell;
    }
    nimm(ParSetFuerGEModell(m.iGEModell));
    return m.iGEModell;
}

void LoescheParameterSatz(ProgramState& s, int set) {
    if (set < 1 || set > BinaryParams::kSets) return;
    const int n = std::min<int>(s.mix.nKomp, s.model.ParBinaer.UBoundKomp());
    for (int k = 1; k <= BinaryParams::kNumbers; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) s.model.ParBinaer(set, k, i, j) = 0;
    // The quality of the fitting belonged to the deleted values.
    Array2D<float>& info = s.model.aParSetInfo;
    if (set >= info.LBound1() && set <= info.UBound1() && info.UBound2() >= 6) info(set, 6) = 0;
}

void SetzeTParEinheit(ProgramState& s) {
    ModelData& m = s.model;
    const ExpData& e = s.exp;
    // With data of type 1 the first point's temperature replaces any earlier one. Otherwise an
    // earlier nonzero value stays, and the system temperature and then 298.15 fill in for 0.
    if (e.nExpPunkte > 0 && e.iExpDatenTyp == 1 && e.aExpPunkte.size() > 1)
        m.fTParEinheit = static_cast<float>(e.aExpPunkte[1].T);
    if (m.fTParEinheit == 0) m.fTParEinheit = static_cast<float>(s.diag.dSystemT);
    if (m.fTParEinheit == 0) m.fTParEinheit = 298.15f;
}

bool AlsBoxWert(double v, double& out) {
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
    out = Val(GenSingle(static_cast<float>(v)));
    return true;
}

bool ParEinheitWahl(ProgramState& s, int neu, EinheitEditor& ed) {
    ed.bAbgelehnt = false;
    ModelData& m = s.model;
    const int set = m.iParSet;
    const int k = s.mix.iSubSystem;
    if (!EinheitSpeicherPasst(s, set, s.mix.nBinaerPaare)) return false;
    if (IstKijOderRKSatz(set))
        for (int sub = 1; sub <= s.mix.nBinaerPaare; ++sub)
            m.aParEinheit(set, sub) = static_cast<int16_t>(neu);
    // The flag works once: it is cleared here, and a pending bSubSystemWechsel waits for the next
    // call.
    if (m.bSkipUmrechnung != kFalse) {
        m.bSkipUmrechnung = kFalse;
        return false;
    }
    // After a change of pair the unit is merely that of the newly shown values, so it is noted and
    // nothing is converted.
    if (ed.bSubSystemWechsel) {
        ed.iEinheitAktuell = static_cast<int16_t>(neu);
        ed.bSubSystemWechsel = false;
        return false;
    }
    const int alt = ed.iEinheitAktuell;
    if (neu == alt || alt == -1 || m.fTParEinheit == 0) return false;
    if (IstKijOderRKSatz(set) || set == kSetGEMixRedlichKister) return false;
    int i = 0, j = 0;
    if (!EinheitSpeicherPasst(s, set, k) || !BinaerPaar(s.mix.nKomp, k, i, j) || m.ParBinaer.UBoundKomp() < j)
        return false;
    int16_t* tKoeff = TKoeffEinheit(m, set, k);
    const auto aufzeichnen = [&] {
        ed.iEinheitAktuell = static_cast<int16_t>(neu);
        // On the way to the dimensionless form the old unit is remembered, because the temperature
        // coefficients stay in it and Umrechnen needs it on the way back.
        m.aParEinheit(set, k) = static_cast<int16_t>(neu);
        if (tKoeff && neu == kEinheitDimensionslos)
            *tKoeff = static_cast<int16_t>(IstEnergieEinheit(alt) ? alt : -1);
    };
    // A first value of 0 counts as a pair without parameters: the unit changes, the values do not.
    if (ParBinaerWert(m.ParBinaer, set, 1, i, j) == 0) {
        aufzeichnen();
        return false;
    }
    bool geaendert = false;
    const int modell = ed.iEditorModell;
    if (modell == 1 || modell == 2 || modell == 9) {
        try {
            Umrechnen(s, set, i, j, alt, neu, modell, tKoeff ? *tKoeff : -1, geaendert);
        } catch (const Rechenfehler& f) {
            s.ui.msg->Box(f.text, "Message from SUB opt_parEinheit", MsgIcon::Critical, MsgButtons::Ok);
            ed.bAbgelehnt = true;
            // Still false here, as Umrechnen throws before its first store; the recorded unit also
            // stays the old one.
            return geaendert;
        }
    }
    aufzeichnen();
    return geaendert;
}

}  // namespace mixtherm
