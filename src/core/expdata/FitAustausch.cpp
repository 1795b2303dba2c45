/*
 * Builds the input texts of the two external fitting programs from the program state and reads
 * their numbers back. The lines carry no labels, so a value is known by its place alone and the
 * order of the calls is the file format. On the way back the result file is split into tokens with
 * line numbers, and each number is checked before it goes into a working copy of the binary
 * parameters; the state's own parameter values are not written here. Both directions work on the
 * pair iBinKomp1, iBinKomp2.
 */
#include "core/expdata/FitAustausch.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/models/BinaerSpeicher.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"

namespace mixtherm {

namespace {

// Rows 0 to 11 of the fit arrays. ToFitZustText takes them four at a time, so the number must stay
// a multiple of 4.
constexpr int kZeilen = 12;

// Whole lines joined by CR LF, as the fitting programs read them.
class FitZeilen {
  public:
    void Add(const std::string& z) { text_ += z + "\r\n"; }
    void E(double v) { Add(EForm(v)); }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// The list form: the shortest decimal text of a single-precision value.
std::string Liste(double v) {
    return GenSingle(static_cast<float>(v));
}

// An index outside the vector yields a default value, so a short array still produces its full
// number of lines and the later ones keep their places.
template <typename T>
T Element(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T{};
}

// Counts from element 1 up to nExpPunkte or the end of the vector, whichever comes first. Punkte
// must use the same condition, or the count in front of the points would not match them.
int AktivePunkte(const ExpData& e) {
    int n = 0;
    for (int k = 1; k <= e.nExpPunkte && static_cast<size_t>(k) < e.aExpPunkte.size(); ++k)
        if (e.aExpPunkte[static_cast<size_t>(k)].bInaktiv == kFalse) ++n;
    return n;
}

void Punkte(const ExpData& e, FitZeilen& z) {
    z.Add(PrintedInt(AktivePunkte(e)));
    for (int k = 1; k <= e.nExpPunkte && static_cast<size_t>(k) < e.aExpPunkte.size(); ++k)
        if (e.aExpPunkte[static_cast<size_t>(k)].bInaktiv == kFalse)
            z.Add(FitPunktZeile(e.aExpPunkte[static_cast<size_t>(k)]));
}

// ParBinaer(set, number, i, j), 0 where the indices lie outside the store.
double Par(const ProgramState& s, int number, int i, int j) {
    const int set = s.model.iParSet;
    const BinaryParams& P = s.model.ParBinaer;
    if (set < 1 || set > BinaryParams::kSets || i < 1 || j < 1 || i > P.UBoundKomp() || j > P.UBoundKomp())
        return 0;
    return P(set, number, i, j);
}

// The code line written just before decides how many lines follow: 2 for AUG, 3 for ALP and AHP, 9
// for FRO, 10 for WAG. Another code adds none.
void DampfdruckKoeffizienten(const MixtureData& m, int i, FitZeilen& z) {
    const std::string code = Element(m.aP0Code, i);
    if (code == "AUG") {
        const AntoineRec r = Element(m.aP0ParAUG, i);
        for (float v : {r.A, r.B}) z.E(v);
    } else if (code == "ALP" || code == "AHP") {
        const AntoineRec r = Element(code == "ALP" ? m.aP0ParALP : m.aP0ParAHP, i);
        for (float v : {r.A, r.B, r.C}) z.E(v);
    } else if (code == "FRO") {
        const FrostRec r = Element(m.aP0ParFRO, i);
        for (float v : {r.A, r.B, r.C, r.D, r.E, r.F, r.G, r.H, r.I}) z.E(v);
    } else if (code == "WAG") {
        const WagnerRec r = Element(m.aP0ParWAG, i);
        for (float v : {r.A1, r.A2, r.A3, r.n3, r.A4, r.n4, r.A5, r.n5, r.Tcrit, r.pcrit}) z.E(v);
    }
}

void KomponenteRaoult(const ProgramState& s, int i, FitZeilen& z) {
    const MixtureData& m = s.mix;
    const StoffRec st = Element(m.aStoff, i);
    const RhoLRec rho = Element(m.aRhoLPar, i);
    for (float v : {Element(m.aMolMasse, i), Element(m.aTc, i), Element(m.aPc, i), Element(m.aRhoc, i),
                    Element(m.aOmega, i), st.UniquacR, st.UniquacQ, rho.A, rho.B, rho.C, rho.D, rho.E, rho.F,
                    rho.G, rho.Tcr})
        z.E(v);
    z.Add(s.model.bWilsonVolFest == kTrue ? "-1" : "0");
    z.E(Element(m.aWilsonVol, i));
    z.Add(FixedText(Element(m.aP0Code, i), 3));
    DampfdruckKoeffizienten(m, i, z);
}

std::string KomponenteZust(const MixtureData& m, int i) {
    const StoffRec st = Element(m.aStoff, i);
    std::string z;
    for (float v : {Element(m.aTc, i), Element(m.aPc, i), Element(m.aOmega, i), st.UniquacR, st.UniquacQ})
        z += (z.empty() ? "" : ",") + EForm(v);
    return z;
}

// Translates the model number into the code that ends TO_FITZ.DAT: 1 becomes 4, 2 becomes 1, 9
// becomes 5. The two numberings must not be mixed, as 1 occurs in both with a different meaning.
int GEMixRuleCode(int16_t modell) {
    switch (modell) {
        case 1:
            return 4;
        case 2:
            return 1;
        case 9:
            return 5;
        default:
            return 0;
    }
}

// One block row of TO_FITZ.DAT: four list-form values, each followed by ",".
template <typename F>
std::string BlockZeile(int erste, F wert) {
    std::string z;
    for (int k = erste; k < erste + 4; ++k) z += Liste(wert(k)) + ",";
    return z;
}

// Reads a number of the result file: the whole token must be a number ("1.5", ".5", "-.1E+01").
bool LiesFitZahl(const std::string& token, double& v) {
    const char* b = token.data();
    const char* e = b + token.size();
    // std::from_chars takes no leading plus sign, so it is stepped over first.
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, v);
    // The end test refuses a number with a tail such as "1.5x"; the last one refuses "inf" and
    // "nan", which from_chars accepts.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

// A number of the result file and the line (from 1) it stands in.
struct Token {
    std::string text;
    int zeile = 0;
};

// Runs of separators count as one, so "1,,2" yields two tokens; read_from_Fit notices such a gap
// by the total count.
std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> t;
    std::string cur;
    int zeile = 1;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Stored before the line number moves on, so a token ended by a line feed keeps its
            // own line.
            if (!cur.empty()) t.push_back({cur, zeile});
            cur.clear();
            if (c == '\n') ++zeile;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) t.push_back({cur, zeile});
    return t;
}

bool SchreibeFitDatei(ProgramState& s, const char* datei, const std::string& text, const char* sub) {
    if (WriteTextFileAtomic(ResolveAppFile(s, datei), text)) return true;
    s.ui.msg->SubError(sub, std::string("Cannot write ") + datei);
    return false;
}

}  // namespace

std::string FitPunktZeile(const ExpPunktRec& p) {
    std::string z;
    for (double v : {p.T, p.p, p.xL2}) {
        std::string f = EForm(v);
        // A text such as .1500000E+01 has 12 characters and gets two blanks, so the values start
        // in columns 1, 15, 29 and 43.
        f.resize(14, ' ');
        z += f;
    }
    return z + EForm(p.xV2);
}

std::string ToFitRaoultText(const ProgramState& s) {
    const ExpData& e = s.exp;
    FitZeilen z;
    for (int k = 0; k < kZeilen; ++k) {
        // Four lines per row: fixed flag, start, minimum, maximum. ToFitZustText uses another
        // order: start, maximum, minimum, flag.
        z.Add(PrintedInt(Element(e.aFitFix, k)));
        z.E(Element(e.aFitStart, k));
        z.E(Element(e.aFitMin, k));
        z.E(Element(e.aFitMax, k));
    }
    // The pair whose data are fitted: the data set's two components, whatever their places in the mixture.
    const int i = s.mix.iBinKomp1, j = s.mix.iBinKomp2;
    z.Add(Liste(s.model.iGEModell));
    z.Add(Liste(s.model.iDampfKorrektur));
    // The places ParBinaerPosition gives for the logical values 13 to 16: numbers 7 and 8 of (i,
    // j), then of (j, i).
    for (double v : {Par(s, 7, i, j), Par(s, 8, i, j), Par(s, 7, j, i), Par(s, 8, j, i)}) z.E(v);
    z.Add(PrintedInt(e.iFitArt));
    Punkte(e, z);
    KomponenteRaoult(s, i, z);
    KomponenteRaoult(s, j, z);
    return z.Text();
}

std::string ToFitZustText(const ProgramState& s) {
    const ExpData& e = s.exp;
    FitZeilen z;
    for (int erste = 0; erste < kZeilen; erste += 4) {
        z.Add(BlockZeile(erste, [&](int k) { return Element(e.aFitStart, k); }));
        z.Add(BlockZeile(erste, [&](int k) { return Element(e.aFitMax, k); }));
        z.Add(BlockZeile(erste, [&](int k) { return Element(e.aFitMin, k); }));
        z.Add(BlockZeile(erste, [&](int k) { return static_cast<float>(Element(e.aFitFix, k)); }));
    }
    // Rows 12 to 23 are held at zero: the programs read 24 rows.
    for (int b = 0; b < 3; ++b)
        for (const char* zeile : {"0,0,0,0", "0,0,0,0", "0,0,0,0", "-1,-1,-1,-1"}) z.Add(zeile);
    z.Add(PrintedInt(e.iFitArt));
    Punkte(e, z);
    z.Add(KomponenteZust(s.mix, s.mix.iBinKomp1));
    z.Add(KomponenteZust(s.mix, s.mix.iBinKomp2));
    const ModelData& m = s.model;
    std::string letzte;
    for (int v : {static_cast<int>(m.iCEOS), static_cast<int>(m.iMixRule), 1, 1, 1,
                  GEMixRuleCode(m.iGEMixRuleModell)})
        letzte += (letzte.empty() ? "" : ",") + PrintedInt(v);
    z.Add(letzte);
    return z.Text();
}

bool schreib_to_FitRaoult(ProgramState& s) {
    return SchreibeFitDatei(s, kToFitDatei, ToFitRaoultText(s), "schreib_to_FitRaoult");
}

bool schreib_to_FitZust(ProgramState& s) {
    return SchreibeFitDatei(s, kToFitZDatei, ToFitZustText(s), "schreib_to_FitZust");
}

int FitParSet(const ProgramState& s) {
    const ModelData& m = s.model;
    if (m.bPhiPhiKonzept != kFalse && m.iMixRule == 2) {
        const int set = ParSetFuerCEOS(m.iCEOS);
        // An equation of state without a set of its own gives 0, and the choice falls back to
        // iParSet.
        if (set != 0) return set;
    }
    return m.iParSet;
}

int16_t read_from_Fit(ProgramState& s, BinaryParams& arbeit, int16_t& iIterationen, float& fZielfunktion,
                      std::string* grund) {
    ModelData& m = s.model;
    arbeit = m.ParBinaer;
    const bool zust = m.bPhiPhiKonzept != kFalse;
    // Switched before the file is opened, so iParSet keeps the new set even when -1 is returned.
    m.iParSet = static_cast<int16_t>(FitParSet(s));
    const std::string datei = zust ? kFromFitZDatei : kFromFitDatei;
    auto fehler = [&grund, &datei](const std::string& text) -> int16_t {
        if (grund) *grund = text + " (" + datei + ")";
        return -1;
    };
    std::string text;
    if (!ReadTextFile(ResolveAppFile(s, datei), text)) return fehler("the file was not found");

    // The pair and the set come from the state, not from the file; still, nothing is written outside
    // the store.
    const int set = m.iParSet, i = s.mix.iBinKomp1, j = s.mix.iBinKomp2;
    if (set < 1 || set > BinaryParams::kSets || i < 1 || j < 1 || i > arbeit.UBoundKomp() ||
        j > arbeit.UBoundKomp())
        return fehler("no parameter set for the pair");

    const std::vector<Token> t = Tokens(text);
    // In logical values, 20 fill the numbers 1 to 10 in both directions of the pair, 24 the
    // numbers 1 to 12.
    const size_t nWerte = zust ? 24 : 20;
    auto zeile = [&t](size_t k) {
        return " in line " + std::to_string(k < t.size() ? t[k].zeile : (t.empty() ? 1 : t.back().zeile));
    };
    auto zuKurz = [&](size_t k) {
        return fehler("the file ends before number " + std::to_string(k + 1) + zeile(k));
    };
    auto keineZahl = [&](size_t k) { return fehler("\"" + t[k].text + "\" is no number" + zeile(k)); };
    size_t pos = 0;
    for (; pos < nWerte; ++pos) {
        double v = 0;
        if (pos >= t.size()) return zuKurz(pos);
        if (!LiesFitZahl(t[pos].text, v)) return keineZahl(pos);
        // The fitted values go into the start-value boxes, which hold single precision.
        const std::string bereich = Wertefehler(v, Zahltyp::Single);
        if (!bereich.empty()) return fehler(bereich + zeile(pos));
        // pos counts from 0, logical values from 1: the third number of the file becomes value 3
        // and lands at number 1 of (j, i).
        SetzeParBinaerWert(arbeit, set, static_cast<int>(pos) + 1, i, j, v);
    }
    double iter = 0, ziel = 0;
    int16_t iter16 = 0;
    // t.size() is the index of the first missing token: with 21 of 22 present the message names
    // number 22.
    if (t.size() < nWerte + 2) return zuKurz(t.size());
    if (!LiesFitZahl(t[pos].text, iter)) return keineZahl(pos);
    if (iter != std::trunc(iter))
        return fehler("the iteration count " + t[pos].text + " is no whole number" + zeile(pos));
    if (!RoundToInt16(iter, iter16)) return fehler(Wertefehler(iter, Zahltyp::Int16) + zeile(pos));
    if (!LiesFitZahl(t[pos + 1].text, ziel)) return keineZahl(pos + 1);
    // Tested before the cast below, since a double beyond the float range has no defined float
    // value.
    if (std::fabs(ziel) > FLT_MAX) return fehler(Wertefehler(ziel, Zahltyp::Single) + zeile(pos + 1));
    // A decimal comma ("1,5") splits a value in two and shifts every later one: the iteration count is
    // then no whole number, or numbers are left over after the objective value.
    if (t.size() > nWerte + 2) return fehler("more numbers than expected" + zeile(nWerte + 2));
    // Set after the last check, so on -1 both outputs hold what the caller put in them.
    iIterationen = iter16;
    fZielfunktion = static_cast<float>(ziel);
    return 0;
}

}  // namespace mixtherm
