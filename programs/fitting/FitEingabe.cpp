/*
 * Turns the text of a fitting input file into an Aufgabe that the core's thermodynamics can run
 * on. One reader walks the lines from top to bottom, so the order of the read calls is the file
 * format: adding, dropping or swapping one shifts the values after it. Both public readers collect
 * rows, points and component data, mark the rows the chosen model reads, and only then run the
 * checks that need the whole task. Derived constants are calculated from critical data already
 * checked. A fault found on the way is thrown, so the caller never receives a half-filled task.
 */
#include "FitEingabe.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "base/TextFile.h"
#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "core/solvers/KFaktoren.h"

namespace mixtherm::fit {

namespace {

// The main program keeps these values in single precision; a larger one was never one of its values.
constexpr const char* kJenseitsSingle = "lies beyond single precision (magnitude above 3.4E38)";

// Guards the later casts to float, since a double above FLT_MAX in magnitude has no defined float
// value. Only the magnitude is tested: a tiny value such as 1E-60 passes and becomes 0 when stored
// as float.
bool InSingle(double v) {
    return std::fabs(v) <= FLT_MAX;
}

std::string Trim(const std::string& t) {
    const size_t a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const size_t b = t.find_last_not_of(" \t");
    return t.substr(a, b - a + 1);
}

// Splits in two ways. With a blank as separator, runs of blanks and tabs count as one and no empty
// part arises. With any other separator each gap yields a part, empty ones included: "1,2," gives
// "1", "2" and "". Liste relies on that last empty part to see a closing comma.
std::vector<std::string> Teile(const std::string& zeile, char trenner) {
    std::vector<std::string> t;
    if (trenner == ' ') {
        std::string cur;
        // The blank added at the end flushes the last part, which would otherwise stay in `cur`.
        for (char c : zeile + ' ') {
            if (c == ' ' || c == '\t') {
                if (!cur.empty()) t.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        return t;
    }
    size_t pos = 0;
    for (;;) {
        const size_t k = zeile.find(trenner, pos);
        t.push_back(Trim(zeile.substr(pos, k == std::string::npos ? std::string::npos : k - pos)));
        if (k == std::string::npos) break;
        pos = k + 1;
    }
    return t;
}

// The lines of an input file, read one after the other; every fault names the file and the line.
class Leser {
  public:
    Leser(const std::string& text, const char* datei) : zeilen_(SplitLines(text)), datei_(datei) {}

    // Since nr_ counts the lines already handed out, it is also the 1-based number of the line
    // read last. Call this right after reading the faulty line; a later read moves the number on.
    [[noreturn]] void Fehler(const std::string& was) const {
        throw EingabeFehler(std::string(datei_) + ", line " + std::to_string(nr_) + ": " + was);
    }
    std::string Zeile(const std::string& was) {
        if (nr_ >= zeilen_.size()) {
            ++nr_;
            Fehler(was + " missing: the file ends before it");
        }
        return zeilen_[nr_++];
    }
    double Zahl(const std::string& was) {
        const std::string z = Zeile(was);
        double v = 0;
        if (!LiesZahl(z, v)) Fehler(was + " is no number: \"" + Trim(z) + "\"");
        return v;
    }
    // A value the main program keeps in single precision: one beyond that range was never a value of it.
    double Single(const std::string& was) {
        const double v = Zahl(was);
        if (!InSingle(v)) Fehler(was + " " + kJenseitsSingle);
        return v;
    }
    // The fixed flag of a row: -1 fixed, 0 free.
    bool Fest(const std::string& was) {
        const double v = Zahl(was);
        if (v != 0 && v != -1) Fehler(was + " must be -1 or 0");
        return v != 0;
    }
    // Reads through a double, so "2.0" or "2E0" is accepted as 2 while "2.5" is not. The range
    // test comes before the cast, which keeps the cast to int defined for huge values.
    int Ganz(const std::string& was, int lo, int hi) {
        const double v = Zahl(was);
        if (v != std::floor(v) || v < lo || v > hi)
            Fehler(was + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<int>(v);
    }
    // `n` numbers of one line separated by `trenner`; with `letzterLeer` the line ends with a separator.
    std::vector<double> Liste(const std::string& was, size_t n, char trenner, bool letzterLeer = false) {
        std::vector<std::string> t = Teile(Zeile(was), trenner);
        if (letzterLeer) {
            // "1,2,3,4," splits into five parts with an empty last one, which is dropped to leave
            // four. Without the closing comma the last part is "4" and the line is refused. When
            // `letzterLeer` is false, a closing comma makes one part too many and fails the count
            // below.
            if (t.empty() || !t.back().empty()) Fehler(was + ": the line must end with \",\"");
            t.pop_back();
        }
        if (t.size() != n)
            Fehler(was + ": " + std::to_string(n) + " values expected, " + std::to_string(t.size()) +
                   " found");
        std::vector<double> v(n);
        for (size_t k = 0; k < n; ++k)
            if (!LiesZahl(t[k], v[k])) Fehler(was + ": \"" + t[k] + "\" is no number");
        return v;
    }
    // As Liste, for values the main program keeps in single precision.
    std::vector<double> SingleListe(const std::string& was, size_t n, char trenner,
                                    bool letzterLeer = false) {
        std::vector<double> v = Liste(was, n, trenner, letzterLeer);
        for (double w : v)
            if (!InSingle(w)) Fehler(was + ": a value " + kJenseitsSingle);
        return v;
    }
    // Blank lines at the end are allowed. The increment before Fehler makes the message name the
    // offending line, hence the index nr_ - 1 for its text.
    void Ende() {
        for (; nr_ < zeilen_.size(); ++nr_)
            if (!Trim(zeilen_[nr_]).empty()) {
                ++nr_;
                Fehler("unexpected text after the last component: \"" + Trim(zeilen_[nr_ - 1]) + "\"");
            }
    }
    // A fault of the file as a whole, found after reading it.
    [[noreturn]] void Datei(const std::string& was) const {
        throw EingabeFehler(std::string(datei_) + ": " + was);
    }

  private:
    std::vector<std::string> zeilen_;
    const char* datei_;
    size_t nr_ = 0;
};

std::string Komp(int i) {
    return "component " + std::to_string(i);
}

// Needs a.fitArt to be set already, because the pressure test depends on it. Each line holds T, p,
// x2 and y2 separated by blanks.
void Punkte(Leser& l, Aufgabe& a) {
    // The range lets 0 through so that an empty list gets its own message instead of a range
    // fault.
    const int n = l.Ganz("the number of points", 0, 32767);
    if (n == 0) l.Fehler("no active measured point: there is nothing to fit");
    for (int k = 1; k <= n; ++k) {
        const std::vector<double> v = l.SingleListe("point " + std::to_string(k), 4, ' ');
        Punkt p{v[0], v[1], v[2], v[3]};
        if (!(p.T > 0)) l.Fehler("point " + std::to_string(k) + " has no temperature above 0 K");
        // The pressure is a measured value of these fit types: 0 or less is none, not "not measured".
        if (a.fitArt != kFitArtTxy && !(p.p > 0))
            l.Fehler("point " + std::to_string(k) + " has no pressure above 0 kPa, which the fit type needs");
        if (p.x2 < 0 || p.x2 > 1) l.Fehler("point " + std::to_string(k) + ": x2(L) lies outside 0 to 1");
        // There is no lower bound for y2, as a negative value means that it was not measured.
        if (p.y2 > 1) l.Fehler("point " + std::to_string(k) + ": x2(V) lies above 1");
        a.punkte.push_back(p);
    }
}

// The state of a binary mixture: components 1 and 2, the pair (1, 2), every unit code K.
std::unique_ptr<ProgramState> Binaer() {
    auto s = std::make_unique<ProgramState>();
    DimKomponentenArrays(*s, 2);
    s->mix.nKomp = 2;
    s->mix.iSubSystem = 1;
    s->mix.iBinKomp1 = 1;
    s->mix.iBinKomp2 = 2;
    for (int set = 1; set <= BinaryParams::kSets; ++set) s->model.aParEinheit(set, 1) = kEinheitK;
    return s;
}

// Marks rows 0 to `bisZeile` inclusive, so 5 means six rows. It sizes the flags from a.zeilen,
// which must therefore be complete. With `korrekturen`, rows 12 to 20 are added, and the rows
// between stay unused unless `bisZeile` reaches them.
void Genutzt(Aufgabe& a, int bisZeile, bool korrekturen = false) {
    a.genutzt.assign(a.zeilen.size(), false);
    for (int k = 0; k <= bisZeile; ++k) a.genutzt[static_cast<size_t>(k)] = true;
    // The corrections of b, c and d (values 13 to 21) apply under every mixing rule.
    if (korrekturen)
        for (size_t k = 12; k < 21 && k < a.zeilen.size(); ++k) a.genutzt[k] = true;
}

// Run this after Genutzt, whose flags it reads. Crossed limits matter only in rows that can vary:
// Anpassen clamps the start value between them, and std::clamp requires min <= max. Equal limits
// pass, and FreieZeilen then holds the row at that value. The fault is reported without a line
// number, because the reader has long passed the rows.
void PruefeZeilen(const Leser& l, const Aufgabe& a) {
    for (size_t k = 0; k < a.zeilen.size(); ++k) {
        const Zeile& z = a.zeilen[k];
        if (!z.fest && a.genutzt[k] && z.min > z.max)
            l.Datei("row " + std::to_string(k) + ": the lower limit lies above the upper limit");
    }
}

// ---- TO_FIT.DAT ----

void Dampfdruck(Leser& l, MixtureData& m, int i) {
    // The code decides how many lines follow: 2 for AUG, 3 for ALP and AHP, 9 for FRO and 10 for
    // WAG. An unknown code has to stop the reading, since the start of the next component could
    // not be found.
    const std::string code = Trim(l.Zeile(Komp(i) + ": vapour-pressure equation"));
    const std::string was = Komp(i) + ": coefficient of " + code;
    m.aP0Code[static_cast<size_t>(i)] = code;
    const auto e = [&] { return static_cast<float>(l.Single(was)); };
    if (code == "AUG") {
        AntoineRec& r = m.aP0ParAUG[static_cast<size_t>(i)];
        r.A = e(), r.B = e();
    } else if (code == "ALP" || code == "AHP") {
        AntoineRec& r = (code == "ALP" ? m.aP0ParALP : m.aP0ParAHP)[static_cast<size_t>(i)];
        r.A = e(), r.B = e(), r.C = e();
    } else if (code == "FRO") {
        FrostRec& r = m.aP0ParFRO[static_cast<size_t>(i)];
        // The order of this list is the order of the lines in the file, as in the WAG branch,
        // where the exponents n3, n4 and n5 stand between the coefficients.
        for (float* f : {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G, &r.H, &r.I}) *f = e();
    } else if (code == "WAG") {
        WagnerRec& r = m.aP0ParWAG[static_cast<size_t>(i)];
        for (float* f : {&r.A1, &r.A2, &r.A3, &r.n3, &r.A4, &r.n4, &r.A5, &r.n5, &r.Tcrit, &r.pcrit})
            *f = e();
    } else {
        l.Fehler(Komp(i) + " has no vapour-pressure equation the fit can use (\"" + code + "\")");
    }
}

// Stores one value a line in file order; the checks wait for PruefeRaoult, because which values
// are needed depends on the model.
void KomponenteRaoult(Leser& l, ProgramState& s, int i) {
    MixtureData& m = s.mix;
    const auto u = static_cast<size_t>(i);
    const auto e = [&](const char* was) { return static_cast<float>(l.Single(Komp(i) + ": " + was)); };
    m.aMolMasse[u] = e("molar mass");
    m.aTc[u] = e("critical temperature");
    m.aPc[u] = e("critical pressure");
    m.aRhoc[u] = e("critical density");
    m.aOmega[u] = e("acentric factor");
    m.aStoff[u].UniquacR = e("UNIQUAC r");
    m.aStoff[u].UniquacQ = e("UNIQUAC q");
    RhoLRec& r = m.aRhoLPar[u];
    for (float* f : {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G}) *f = e("liquid-density coefficient");
    r.Tcr = e("critical temperature of the liquid density");
    // The flag is read for both components to keep the line position, but only that of component 1
    // sets the state.
    const int fest = l.Ganz(Komp(i) + ": Wilson-volume flag", -1, 0);
    if (i == 1) s.model.bWilsonVolFest = fest != 0 ? kTrue : kFalse;
    m.aWilsonVol[u] = e("Wilson volume");
    Dampfdruck(l, m, i);
}

// What the model and the vapour-phase model need of the components, checked before any calculation.
void PruefeRaoult(const Leser& l, ProgramState& s) {
    MixtureData& m = s.mix;
    const ModelData& md = s.model;
    for (int i = 1; i <= 2; ++i) {
        const auto u = static_cast<size_t>(i);
        if (md.iGEModell == 9 && !(m.aStoff[u].UniquacR > 0 && m.aStoff[u].UniquacQ > 0))
            l.Datei(Komp(i) + " has no UNIQUAC r and q");
        if (md.iGEModell == 1) {
            const bool dichte = m.aMolMasse[u] > 0 && m.aRhoLPar[u].Tcr > 0;
            // With fixed Wilson volumes the given volume must be positive; otherwise molar mass
            // and the critical temperature of the liquid density are needed instead.
            if (md.bWilsonVolFest != kFalse ? !(m.aWilsonVol[u] > 0) : !dichte)
                l.Datei(Komp(i) + " has no liquid volume for Wilson's model");
        }
        if (md.iDampfKorrektur > 0 && !(m.aTc[u] > 0 && m.aPc[u] > 0))
            l.Datei(Komp(i) + " has no critical data for the vapour-phase model");
        if ((md.iDampfKorrektur == 1 || md.iDampfKorrektur == 2) && !(m.aRhoc[u] > 0 && m.aMolMasse[u] > 0))
            l.Datei(Komp(i) + " has no critical density or molar mass for the virial equation");
    }
    m.bWilsonVolOK = ToFlag(m.aWilsonVol[1] > 0 && m.aWilsonVol[2] > 0);
    m.dTcMax = std::max(m.aTc[1], m.aTc[2]);
    s.lage.bOmegaOK = kTrue;
    m.bKritOK = kTrue;
    if (md.iDampfKorrektur == 1 || md.iDampfKorrektur == 2) {
        // The cross data are needed by the virial codes 1 and 2 only, and the loop above has
        // already refused missing critical values for them.
        int16_t err = 0;
        CalcCrossCriticalData(s, 2, m.aTcCross, m.aPcCross, m.aOmegaCross, err);
        if (err != 0) l.Datei("the critical data give no cross coefficients for the virial equation");
    }
    if (md.iDampfKorrektur >= 3) {
        // The arrays are dimensioned before CalcEOSConst fills them. Codes 3 to 5 of the
        // vapour-phase model are handed on as the equation-of-state code.
        DimEOSPureArrays(s);
        DimEOSBinaryArrays(s);
        int16_t err = 0;
        CalcEOSConst(s, md.iDampfKorrektur, err);
        if (err != 0) l.Datei("the critical data give no equation-of-state constants for the vapour phase");
    }
}

// ---- TO_FITZ.DAT ----

int GEModellAusCode(int g) {
    // The file numbers these models differently from the core. 0 stands for an unknown code;
    // LiesToFitZ treats it as a fault only under mixing rules 5 and 6, where a GE model is needed.
    switch (g) {
        case 4:
            return kGEMixWilson;
        case 1:
            return kGEMixNRTL;
        case 5:
            return kGEMixUNIQUAC;
        default:
            return 0;
    }
}

}  // namespace

// std::from_chars takes no leading "+", so one is skipped here, and "+-1" and "++1" are refused.
// It stops at the first character that does not fit, so the test against `e` rejects "1,5" or "3
// K". It also reads "inf" and "nan", which isfinite rejects. Use `v` only after true: it may have
// been changed on failure.
bool LiesZahl(const std::string& text, double& v) {
    const std::string t = Trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return false;
    }
    if (b == e || *b == '+') return false;
    const auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

Aufgabe LiesToFit(const std::string& text) {
    Leser l(text, "TO_FIT.DAT");
    Aufgabe a;
    a.konzept = Konzept::Aktivitaet;
    a.zeilen.resize(12);
    for (size_t k = 0; k < 12; ++k) {
        // Each row takes four lines: flag, start, lower and upper limit. The braces below evaluate
        // their calls from left to right, which keeps that order.
        const std::string r = "row " + std::to_string(k);
        const bool fest = l.Fest(r + ": the fixed flag");
        a.zeilen[k] = {l.Single(r + ": start value"), l.Single(r + ": lower limit"),
                       l.Single(r + ": upper limit"), fest};
    }
    a.s = Binaer();
    ModelData& md = a.s->model;
    const int modell = l.Ganz("the activity-coefficient model", 0, 99);
    // A parameter set of 0 marks a model without parameters to fit, so the wide range 0 to 99
    // above is narrowed here.
    a.parSet = ParSetFuerGEModell(modell);
    if (a.parSet == 0)
        l.Fehler("model " + std::to_string(modell) +
                 " has no fitted parameters (1 Wilson, 2 NRTL, 4 Redlich-Kister, 9 UNIQUAC)");
    md.iGEModell = static_cast<int16_t>(modell);
    md.iParSet = static_cast<int16_t>(a.parSet);
    md.iDampfKorrektur = static_cast<int16_t>(l.Ganz("the vapour-phase model", 0, 5));
    for (int v = 13; v <= 16; ++v) {
        // These values go two ways: unchanged into the result file, and into the parameter set for
        // the calculation.
        a.durchgereicht.push_back(l.Zahl("virial k(ij) value " + std::to_string(v)));
        SetzeParBinaerWert(md.ParBinaer, a.parSet, v, 1, 2, a.durchgereicht.back());
    }
    a.fitArt = l.Ganz("the fit type", 0, 2);
    Punkte(l, a);
    KomponenteRaoult(l, *a.s, 1);
    KomponenteRaoult(l, *a.s, 2);
    l.Ende();
    // Redlich-Kister reads all twelve rows, NRTL rows 0 to 8, Wilson and UNIQUAC rows 0 to 5. The
    // rest are handed back as given.
    Genutzt(a, modell == 4 ? 11 : modell == 2 ? 8 : 5);
    PruefeZeilen(l, a);
    PruefeRaoult(l, *a.s);
    return a;
}

Aufgabe LiesToFitZ(const std::string& text) {
    Leser l(text, "TO_FITZ.DAT");
    Aufgabe a;
    a.konzept = Konzept::Zustand;
    a.zeilen.resize(24);
    for (size_t block = 0; block < 6; ++block) {
        const std::string r = "rows " + std::to_string(4 * block) + " to " + std::to_string(4 * block + 3);
        const bool komma = block < 3;  // the twelve window rows end with a comma, the fixed rows do not
        // Here the upper limits come before the lower ones, unlike in TO_FIT.DAT, and a line holds
        // one quantity for four rows. Block 2, column 1 is row 9.
        const std::vector<double> start = l.SingleListe(r + ": start values", 4, ',', komma);
        const std::vector<double> max = l.SingleListe(r + ": upper limits", 4, ',', komma);
        const std::vector<double> min = l.SingleListe(r + ": lower limits", 4, ',', komma);
        const std::vector<double> fest = l.Liste(r + ": fixed flags", 4, ',', komma);
        for (size_t c = 0; c < 4; ++c) {
            if (fest[c] != 0 && fest[c] != -1) l.Fehler(r + ": a fixed flag must be -1 or 0");
            a.zeilen[4 * block + c] = {start[c], min[c], max[c], fest[c] != 0};
        }
    }
    a.fitArt = l.Ganz("the fit type", 0, 2);
    Punkte(l, a);
    a.s = Binaer();
    MixtureData& m = a.s->mix;
    for (int i = 1; i <= 2; ++i) {
        const std::vector<double> v = l.SingleListe(Komp(i) + ": Tc, pc, omega, r, q", 5, ',');
        const auto u = static_cast<size_t>(i);
        m.aTc[u] = static_cast<float>(v[0]);
        m.aPc[u] = static_cast<float>(v[1]);
        m.aOmega[u] = static_cast<float>(v[2]);
        m.aStoff[u].UniquacR = static_cast<float>(v[3]);
        m.aStoff[u].UniquacQ = static_cast<float>(v[4]);
        if (!(v[0] > 0 && v[1] > 0)) l.Fehler(Komp(i) + " has no critical temperature and pressure");
    }
    const std::vector<double> mod = l.Liste("the model line", 6, ',');
    l.Ende();
    ModelData& md = a.s->model;
    md.bPhiPhiKonzept = kTrue;
    // Of the six values, the first is the equation of state, the second the mixing rule and the
    // last the code of the GE model. The other three only have to be numbers.
    const double eos = mod[0], regel = mod[1];
    if (!IsCubicEosCode(eos))
        l.Fehler("equation of state " + std::to_string(static_cast<int>(eos)) +
                 " is not a cubic one (3 to 6)");
    if (regel != std::floor(regel) || regel < 1 || regel > 6) l.Fehler("mixing rule must be 1 to 6");
    md.iCEOS = static_cast<int16_t>(eos);
    md.iMixRule = static_cast<int16_t>(regel);
    md.iGEMixRuleModell = static_cast<int16_t>(GEModellAusCode(static_cast<int>(mod[5])));
    md.iPGrenzfall = md.iMixRule == kMixGEInf ? 1 : 0;
    if (md.iMixRule >= 5) {
        if (md.iGEMixRuleModell == 0)
            l.Datei("the GE mixing rule names no model (4 Wilson, 1 NRTL, 5 UNIQUAC)");
        a.parSet = ParSetFuerGEMixRule(md.iGEMixRuleModell);
        Genutzt(a, md.iGEMixRuleModell == kGEMixUNIQUAC ? 5 : 8, true);
        for (int i = 1; i <= 2; ++i)
            if (md.iGEMixRuleModell == kGEMixUNIQUAC && !(m.aStoff[static_cast<size_t>(i)].UniquacR > 0 &&
                                                          m.aStoff[static_cast<size_t>(i)].UniquacQ > 0))
                l.Datei(Komp(i) + " has no UNIQUAC r and q");
    } else {
        // An equation of state without a parameter set of its own falls back to kSetKijRK.
        a.parSet = ParSetFuerCEOS(md.iCEOS) != 0 ? ParSetFuerCEOS(md.iCEOS) : kSetKijRK;
        // Rules 1 and 2 read rows 0 to 2, rule 3 rows 0 to 5 and rule 4 rows 0 to 8, each with the
        // correction rows 12 to 20 besides.
        Genutzt(a, md.iMixRule <= 2 ? 2 : md.iMixRule == 3 ? 5 : 8, true);
    }
    md.iParSet = static_cast<int16_t>(a.parSet);
    m.dTcMax = std::max(m.aTc[1], m.aTc[2]);
    // Dimensioning comes first, then the constants, which need the critical data and the equation
    // of state set above.
    DimEOSPureArrays(*a.s);
    DimEOSBinaryArrays(*a.s);
    int16_t err = 0;
    CalcEOSConst(*a.s, md.iCEOS, err);
    if (err != 0) l.Datei("the critical data give no equation-of-state constants");
    PruefeZeilen(l, a);
    return a;
}

}  // namespace mixtherm::fit
