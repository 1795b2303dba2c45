/*
 * Exchanges data with a batch distillation simulator through two text files. Going out, the state
 * is flattened into one value per line in a fixed order, with no names, so position alone tells
 * what a value is. Coming back, everything up to the line "$T" is skipped and the rest is read as
 * one stream of numbers, checked as it goes. The text functions work without files, and the two
 * outer functions add the path, the file access and the error report.
 */
#include "core/distillation/BatchDateien.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"

namespace mixtherm {

namespace {

const char* const kZeilenende = "\r\n";

class BatchZeilen {
  public:
    void I(long v) { text += PrintedInt(v) + kZeilenende; }
    void E(double v) { text += EForm(v) + kZeilenende; }
    void T(const std::string& v) { text += v + kZeilenende; }
    std::string text;
};

// Gives a default-constructed value when the index is outside the vector, so a short array still
// yields its lines and the later ones keep their positions. The static object makes the returned
// reference outlive the call.
template <typename T>
const T& Feld(const std::vector<T>& v, int i) {
    static const T leer{};
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : leer;
}

// The code line tells how many coefficient lines follow: 2 for AUG, 3 for ALP and AHP, 9 for FRO,
// 10 for WAG, and none for any other code.
void Dampfdruck(BatchZeilen& z, const ProgramState& s, int i) {
    const std::string& code = Feld(s.mix.aP0Code, i);
    z.T(code);
    if (code == "AUG") {
        const AntoineRec& a = Feld(s.mix.aP0ParAUG, i);
        z.E(a.A), z.E(a.B);
    } else if (code == "ALP" || code == "AHP") {
        const AntoineRec& a = Feld(code == "ALP" ? s.mix.aP0ParALP : s.mix.aP0ParAHP, i);
        z.E(a.A), z.E(a.B), z.E(a.C);
    } else if (code == "FRO") {
        const FrostRec& f = Feld(s.mix.aP0ParFRO, i);
        for (float c : {f.A, f.B, f.C, f.D, f.E, f.F, f.G, f.H, f.I}) z.E(c);
    } else if (code == "WAG") {
        const WagnerRec& w = Feld(s.mix.aP0ParWAG, i);
        for (float c : {w.A1, w.A2, w.A3, w.n3, w.A4, w.n4, w.A5, w.n5, w.Tcrit, w.pcrit}) z.E(c);
    }
}

void Komponente(BatchZeilen& z, const ProgramState& s, int i) {
    const MixtureData& m = s.mix;
    for (float v :
         {Feld(m.aMolMasse, i), Feld(m.aTc, i), Feld(m.aPc, i), Feld(m.aRhoc, i), Feld(m.aOmega, i)})
        z.E(v);
    const StoffRec& st = Feld(m.aStoff, i);
    z.E(st.UniquacR);
    z.E(st.UniquacQ);
    const RhoLRec& r = Feld(m.aRhoLPar, i);
    for (float v : {r.A, r.B, r.C, r.D, r.E, r.F, r.G, r.Tcr}) z.E(v);
    z.T(s.model.bWilsonVolFest == kTrue ? "-1" : "0");
    z.E(Feld(m.aWilsonVol, i));
    Dampfdruck(z, s, i);
}

// "2,01001,02002": the count of the non-empty cells of a group string, then the cells.
std::string GruppenZeile(const std::string& gruppen) {
    const std::string g = gruppen + ",";
    std::string zellen;
    int n = 0;
    // Cells are five characters wide and start every six, so 41 characters hold seven. For
    // "01001,02002" the cells start at 0 and 6; the third would start at 12, the end of g, and
    // stays empty.
    for (int k = 1; k <= 7; ++k) {
        const size_t start = static_cast<size_t>(6 * k - 6);
        const std::string zelle = start < g.size() ? Trim(g.substr(start, 5)) : std::string();
        // Cells with value 0 are dropped, so the count matches the cells actually written even
        // when there are gaps.
        if (Val(zelle) == 0) continue;
        zellen += "," + zelle;
        ++n;
    }
    return std::to_string(n) + zellen;
}

double BatchParameter(const ProgramState& s, int v, int i, int j) {
    const BinaryParams& P = s.model.ParBinaer;
    const int set = s.model.iParSet;
    // A set number out of range or a matrix smaller than the mixture gives 0, which keeps the
    // number of parameter lines the same.
    if (set < 1 || set > BinaryParams::kSets || i > P.UBoundKomp() || j > P.UBoundKomp()) return 0;
    return P(set, v, i, j);
}

// A composition as the simulator prints it, allowing for its rounding.
bool IstMolenbruch(float x) {
    constexpr float kRundung = 1e-6f;
    return x >= -kRundung && x <= 1 + kRundung;
}

// The numbers after the "$T" line, one at a time.
class Zahlen {
  public:
    // Holds only a reference to the text, which must outlive the reader.
    Zahlen(const std::string& text, size_t pos) : t_(text), pos_(pos) {}
    // A run of separators counts as one, so an empty field between two commas is not seen as a
    // value.
    bool Naechste(double& v) {
        while (pos_ < t_.size() && Trenner(t_[pos_])) ++pos_;
        if (pos_ >= t_.size()) return false;
        size_t ende = pos_;
        while (ende < t_.size() && !Trenner(t_[ende])) ++ende;
        const std::string wort = t_.substr(pos_, ende - pos_);
        // Moved on before the conversion, so that after a bad word Zeile still names the line it
        // stands in.
        pos_ = ende;
        return ExchangeNumber(wort, v);
    }
    bool Ganzzahl(int16_t& n) {
        double v = 0;
        return Naechste(v) && RoundToInt16(v, n);
    }
    bool Single(float& f) {
        double v = 0;
        // The range is tested on the double, because converting one beyond the float range is
        // undefined.
        if (!Naechste(v) || !Wertefehler(v, Zahltyp::Single).empty()) return false;
        f = static_cast<float>(v);
        return true;
    }
    // The line (from 1) of the number read last, or of the end of the text.
    int Zeile() const {
        const size_t bis = std::min(pos_, t_.size());
        return 1 +
               static_cast<int>(std::count(t_.begin(), t_.begin() + static_cast<std::ptrdiff_t>(bis), '\n') -
                                (bis > 0 && bis == t_.size() && t_[bis - 1] == '\n' ? 1 : 0));
    }

  private:
    static bool Trenner(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    const std::string& t_;
    size_t pos_;
};

}  // namespace

// from_chars ignores the locale but takes neither a leading plus nor a Fortran D exponent, so both
// are rewritten first: "+1.5D+02" becomes "1.5E+02", which is 150. The whole word must be used up,
// and infinities and NaN are refused.
bool ExchangeNumber(std::string word, double& v) {
    if (!word.empty() && word[0] == '+') word.erase(0, 1);
    for (char& c : word)
        if (c == 'D' || c == 'd') c = 'E';
    const char* b = word.data();
    const char* e = b + word.size();
    const auto [ptr, ec] = std::from_chars(b, e, v);
    return !word.empty() && ec == std::errc() && ptr == e && std::isfinite(v);
}

std::string ToBatchText(ProgramState& s, float fTKopfSchaetz, float fTSumpfSchaetz, float& fRestMenge) {
    DistillationData& d = s.dist;
    const int n = s.mix.nKomp;
    const Array2D<int16_t>& einheit = s.model.aParEinheit;
    const int set = s.model.iParSet;
    const bool einheitDa = set >= einheit.LBound1() && set <= einheit.UBound1() && 1 >= einheit.LBound2() &&
                           1 <= einheit.UBound2();
    double summe = 0;
    for (int i = 1; i <= n; ++i) summe += Feld(s.res.aN0, i);
    // The residue is a percentage of the total feed: 20 percent of 5 gives 1.
    fRestMenge = static_cast<float>(d.iRestProzent / 100.0 * summe);
    // This default is written back into the state, whereas the one for fBatchDauer below goes only
    // into the text.
    if (d.fBatchMaxIter == 0) d.fBatchMaxIter = 500;

    BatchZeilen z;
    // The order of these lines is the file format; inserting or moving one shifts the meaning of
    // all that follow.
    z.I(n);
    z.I(s.model.iGEModell);
    z.I(einheitDa ? einheit(set, 1) : 0);
    z.I(s.model.iDampfKorrektur);
    z.E(s.diag.dSystemP);
    z.E(d.fDruckverlustBoden);
    z.I(d.nTheorBoeden);
    z.E(d.fBatchRR);
    z.I(1);
    z.I(d.nZeitSchritte);
    z.E(d.fBatchDauer == 0 ? 100.0f : d.fBatchDauer);
    z.E(fTKopfSchaetz);
    z.E(fTSumpfSchaetz);
    z.E(fRestMenge);
    z.E(d.fBatchEpsilon);
    z.T((d.fBatchMaxIter < 0 ? "" : " ") + GenSingle(d.fBatchMaxIter) + " ");

    for (int i = 1; i <= n; ++i) Komponente(z, s, i);
    const int16_t modell = s.model.iGEModell;
    if (modell == 20 || modell == 21)
        for (int i = 1; i <= n; ++i) {
            const StoffRec& st = Feld(s.mix.aStoff, i);
            z.T(GruppenZeile(modell == 20 ? st.ModUnifGruppen : st.OUnifGruppen));
        }
    // Each pair i < j takes five rounds of four lines, the values v and v + 1 for (i, j) and then
    // for (j, i). Three components make three pairs and so 60 lines.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            for (int v = 1; v <= 9; v += 2) {
                z.E(BatchParameter(s, v, i, j));
                z.E(BatchParameter(s, v + 1, i, j));
                z.E(BatchParameter(s, v, j, i));
                z.E(BatchParameter(s, v + 1, j, i));
            }
    for (int i = 1; i <= n; ++i) z.E(Feld(s.res.aN0, i));
    return z.text;
}

bool schreib_to_Batch(ProgramState& s, float fTKopfSchaetz, float fTSumpfSchaetz, float& fRestMenge) {
    // fRestMenge is set here, so the caller has it even when writing fails.
    const std::string text = ToBatchText(s, fTKopfSchaetz, fTSumpfSchaetz, fRestMenge);
    const std::string pfad = ResolveAppFile(s, kToBatchDatei);
    if (WriteFileAtomic(pfad, text)) return true;
    s.ui.msg->SubError("schreib_to_Batch", "The file " + pfad + " could not be written.");
    return false;
}

void LiesBatchText(ProgramState& s, const std::string& text, BatchErgebnisse& erg, int16_t& iErr,
                   std::string* grund) {
    iErr = 0;
    auto fehler = [&iErr, grund](const std::string& warum) {
        iErr = -1;
        if (grund) *grund = warum;
    };
    const int n = s.mix.nKomp;
    size_t pos = 0;
    bool gefunden = false;
    while (pos < text.size() && !gefunden) {
        size_t ende = text.find('\n', pos);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(pos, ende - pos);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // Only a line that is exactly "$T" counts, apart from a carriage return at its end.
        gefunden = zeile == "$T";
        pos = ende + 1;
    }
    if (!gefunden || n < 1) {
        fehler(gefunden ? "no mixture" : "no line \"$T\"");
        return;
    }
    Zahlen z(text, pos);
    auto nichtLesbar = [&z, &fehler]() {
        fehler("a number that cannot be read in line " + std::to_string(z.Zeile()));
    };
    int16_t unbenutzt = 0, schritte = 0;
    // The first number is read only to get past it; the second is the number of steps.
    if (!z.Ganzzahl(unbenutzt) || !z.Ganzzahl(schritte) || schritte < 0) {
        nichtLesbar();
        return;
    }
    DistillationData& d = s.dist;
    // The count and the lists are set before the steps are read, so after a failure further down
    // they are only partly filled and iErr must be checked first.
    d.nBatchSchritte = schritte;
    erg.aBatchZeit.assign(static_cast<size_t>(schritte) + 1, 0.0f);
    erg.aBatchTKopf.assign(static_cast<size_t>(schritte) + 1, 0.0f);
    erg.aBatchTSumpf.assign(static_cast<size_t>(schritte) + 1, 0.0f);
    // Components run from 0 here but from 1 in the mixture; steps run from 1 in all the lists,
    // leaving element 0 unused.
    erg.aBatchXKopf.Dim(0, n - 1, 0, schritte);
    erg.aBatchXSumpf.Dim(0, n - 1, 0, schritte);
    const float anteil = static_cast<float>(100 - d.iRestProzent);
    float wert = 0;
    for (int k = 1; k <= schritte; ++k) {
        const size_t sk = static_cast<size_t>(k);
        if (!z.Ganzzahl(unbenutzt) || !z.Single(wert)) {
            nichtLesbar();
            return;
        }
        // Scales the time to the share distilled off: with a residue of 20 percent, a value of 50
        // becomes 40.
        erg.aBatchZeit[sk] = static_cast<float>(anteil * static_cast<double>(wert) / 100);
        // Block 0 goes to the head composition. Block 1 is not range-checked, and block 2
        // overwrites it in aBatchXSumpf, so the third block is what remains there.
        for (int block = 0; block < 3; ++block)
            for (int i = 0; i < n; ++i) {
                // A mole fraction outside 0..1 is what a decimal comma ("78,5" read as 78 and 5) leaves
                // behind once every later number has moved on by one.
                if (!z.Single(wert)) {
                    nichtLesbar();
                    return;
                }
                if (block != 1 && !IstMolenbruch(wert)) {
                    fehler("a mole fraction outside 0..1 in line " + std::to_string(z.Zeile()));
                    return;
                }
                (block == 0 ? erg.aBatchXKopf : erg.aBatchXSumpf)(i, k) = wert;
            }
        if (!z.Single(erg.aBatchTKopf[sk]) || !z.Single(erg.aBatchTSumpf[sk])) {
            nichtLesbar();
            return;
        }
        // Three numbers without use here, read so that the next step starts at its own number. A
        // step thus has 3n + 7 numbers, 13 for two components.
        for (int r = 0; r < 3; ++r)
            if (!z.Single(wert)) {
                nichtLesbar();
                return;
            }
    }
}

void lies_from_Batch(ProgramState& s, BatchErgebnisse& erg, int16_t& iErr, std::string* grund) {
    std::string text;
    const std::string pfad = ResolveAppFile(s, kFromBatchDatei);
    if (FileExists(s, kFromBatchDatei) == kFalse || !ReadTextFile(pfad, text)) {
        iErr = -1;
        if (grund) *grund = "the file was not found:\r\n" + pfad;
        return;
    }
    LiesBatchText(s, text, erg, iErr, grund);
    // The parser knows no file name, so the path is added here to its reason.
    if (iErr != 0 && grund) *grund += ":\r\n" + pfad;
}

}  // namespace mixtherm
