/*
 * Carries a project between the program state, a ProjektInhalt and the lines of its file. Saving
 * runs ProjektAusZustand and then ProjektText; loading runs LiesProjekt and, only after Ok,
 * ProjektInZustand. The lines carry no labels, so an item is known by its position alone:
 * ProjektText and LiesProjekt must go through the items in the same order and under the same
 * conditions. Several lists take their length from nKomp, so it has to be read before them.
 * FuerParBinaer gives both directions one traversal of the binary parameters.
 */
#include "core/projects/ProjektDatei.h"

#include <optional>

#include "base/FeldLeser.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

// Writer, reader and ProjektInZustand share this bound. Changing it moves every later line of the
// file: with three components item 20 takes 8 * 3 = 24 lines.
constexpr int kGespeicherteEinheitenSaetze = 8;  // unit slots 9..11 are not stored
// Item 30 takes this many lines for each set, 11 * 7 = 77 in all.
constexpr int kSetInfoSpalten = 7;

// Reads that tolerate a short array: an index outside gives 0 or an empty string, so a state whose
// arrays do not reach n can still be saved.
template <typename T>
T At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : T{};
}

template <typename T>
T At(const Array2D<T>& a, int i, int j) {
    return i >= a.LBound1() && i <= a.UBound1() && j >= a.LBound2() && j <= a.UBound2() ? a(i, j) : T{};
}

// Only the upper bounds of i and j are tested; set and k must already be in range, as they are
// when FuerParBinaer supplies them.
double At(const BinaryParams& b, int set, int k, int i, int j) {
    return i <= b.UBoundKomp() && j <= b.UBoundKomp() ? b(set, k, i, j) : 0.0;
}

// A text item must stay on its line: a line break inside it would shift every later item.
std::string EineZeile(const std::string& text) {
    std::string out = text;
    // Each character is replaced one for one, so "a\r\nb" becomes "a  b" with two blanks and the
    // length stays the same.
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// Number of unordered pairs: 1 for two components, 45 for ten. A single component gives 0, and the
// loops over pairs then do nothing.
int Paare(int n) {
    return n * (n - 1) / 2;
}

// Visits the elements of item 31 in file order.
template <typename F>
void FuerParBinaer(int n, F f) {
    // For each pair i < j the values alternate in twos between the directions: k = 1, 2 for (i,
    // j), k = 1, 2 for (j, i), then k = 3, 4 and so on up to 12. That makes 48 lines for a pair in
    // 11 sets 528 lines. The order is part of the file format, so changing it here would still
    // match writer and reader but misread existing files.
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int i = 1; i <= n - 1; ++i)
            for (int j = i + 1; j <= n; ++j)
                for (int k = 1; k <= 11; k += 2) {
                    f(set, k, i, j);
                    f(set, k + 1, i, j);
                    f(set, k, j, i);
                    f(set, k + 1, j, i);
                }
}

// The remembered unit of the temperature coefficients of a dimensionless pair, -1 where there is none.
int16_t TKoeff(const Array2D<int16_t>& einheit, const Array2D<int16_t>& tKoeff, int set, int q) {
    // tKoeff is tested here rather than through At, because outside its bounds the answer must be
    // -1; At would give 0, which counts as a unit.
    const bool da =
        q >= tKoeff.LBound2() && q <= tKoeff.UBound2() && set >= tKoeff.LBound1() && set <= tKoeff.UBound1();
    // Unit code 2 marks the dimensionless pair. A unit remembered for a pair that has another code
    // by now is hidden as -1.
    return da && At(einheit, set, q) == 2 ? tKoeff(set, q) : static_cast<int16_t>(-1);
}

}  // namespace

bool PfadZulaessig(const std::string& path) {
    // The bytes are taken as unsigned: where char is signed, an umlaut above 0x7F would be
    // negative and fail the test against 0x20. An empty path passes.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Takes a snapshot and leaves the state as it is. iFormat is not set here and keeps its default
// kProjektFormat, so the text made from this snapshot includes item 30.
ProjektInhalt ProjektAusZustand(const ProgramState& s, bool letzteSitzung, const std::string& datum) {
    ProjektInhalt p;
    const int n = s.mix.nKomp;
    const bool ohnePfad = s.proj.iOhnePfad == 1;
    p.sDatum = datum;
    p.sKommentar = s.proj.sProjektKommentar;
    // Any type other than 6 selects the Z07 path. The choice must agree with the last character of
    // the path, as LiesProjekt knows the type only from there.
    const std::string& bank = s.bank.iAktBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07;
    p.sBank = ohnePfad ? FileNameOnly(bank) : bank;
    // The single blank stays unless there are data points and the mixture is a binary; the point
    // count below is stored in either case.
    p.sExpDatei.assign(1, ' ');
    if (s.exp.nExpPunkte > 0 && n == 2)
        p.sExpDatei = ohnePfad ? FileNameOnly(s.exp.sExpDatei) : s.exp.sExpDatei;
    p.nExpPunkte = s.exp.nExpPunkte;
    p.iExpDatenTyp = s.exp.iExpDatenTyp;
    p.bPhiPhiKonzept = s.model.bPhiPhiKonzept;
    p.nKomp = static_cast<int16_t>(n);
    // The lists count from 1 like those of the state, so they get n + 1 entries and slot 0 stays
    // empty.
    p.aCAS.assign(static_cast<size_t>(n + 1), std::string());
    p.aName = p.aCAS;
    p.aP0Code = p.aCAS;
    p.aN0.assign(static_cast<size_t>(n + 1), 0.0f);
    for (int i = 1; i <= n; ++i) {
        const StoffRec st = At(s.mix.aStoff, i);
        p.aCAS[static_cast<size_t>(i)] = st.CASRN;
        p.aName[static_cast<size_t>(i)] = Trim(st.Name);
        p.aN0[static_cast<size_t>(i)] = At(s.res.aN0, i);
        p.aP0Code[static_cast<size_t>(i)] = At(s.mix.aP0Code, i);
    }
    p.dSystemT = s.diag.dSystemT;
    p.dSystemP = s.diag.dSystemP;
    p.fSystemX2 = s.diag.fSystemX2;
    p.dCalcT = s.calc.dCalcT;
    p.dCalcP = s.calc.dCalcP;
    p.dCalcEtaV = s.calc.dCalcEtaV;
    p.iCalcTyp = s.calc.iCalcTyp;
    p.iFlashVorgabe = s.calc.iFlashVorgabe;
    p.iMengenEinheit = s.calc.iMengenEinheit;
    p.bMcCabeBatch = s.dist.bMcCabeBatch;
    p.dTOffsetEingabe = s.opt.dTOffsetEingabe;
    p.dTAnzeigeOffset = s.opt.dTAnzeigeOffset;
    p.iKonzEinheit = s.opt.iKonzEinheit;
    p.iFuEinheit = s.opt.iFuEinheit;
    p.iPunkteProKurve = s.diag.iPunkteProKurve;
    const DistillationData& d = s.dist;
    p.fBatchRR = d.fBatchRR;
    p.fDruckverlustBoden = d.fDruckverlustBoden;
    p.nTheorBoeden = d.nTheorBoeden;
    p.nDestFraktionen = d.nDestFraktionen;
    p.nZeitSchritte = d.nZeitSchritte;
    p.fBatchEpsilon = d.fBatchEpsilon;
    p.fBatchMaxIter = d.fBatchMaxIter;
    p.iRestProzent = d.iRestProzent;
    p.fBatchDauer = d.fBatchDauer;
    // One line serves both concepts. The code of the concept not in use is not saved, and
    // ProjektInZustand leaves that variable alone, choosing its target by the same flag.
    p.iGEModellCode = s.model.bPhiPhiKonzept != kFalse ? s.model.iGEMixRuleModell : s.model.iGEModell;
    // The three arrays need their bounds before the loops below assign to single elements.
    p.aParEinheit.Dim(1, BinaryParams::kSets, 1, Paare(n));
    p.aParEinheitTKoeff.Dim(1, BinaryParams::kSets, 1, Paare(n));
    p.aParSetInfo.Dim(1, BinaryParams::kSets, 1, kSetInfoSpalten);
    for (int set = 1; set <= BinaryParams::kSets; ++set) {
        for (int q = 1; q <= Paare(n); ++q) {
            p.aParEinheit(set, q) = At(s.model.aParEinheit, set, q);
            // Filtered through TKoeff, so a leftover unit of a pair that is no longer
            // dimensionless does not reach the file.
            p.aParEinheitTKoeff(set, q) = TKoeff(s.model.aParEinheit, s.model.aParEinheitTKoeff, set, q);
        }
        for (int c = 1; c <= kSetInfoSpalten; ++c) p.aParSetInfo(set, c) = At(s.model.aParSetInfo, set, c);
    }
    p.iDampfKorrektur = s.model.iDampfKorrektur;
    p.iOhnePfad = s.proj.iOhnePfad;
    p.iGEKombiIndex = letzteSitzung ? s.model.iGEKombiIndex : static_cast<int16_t>(-1);
    p.iCEOS = s.model.iCEOS;
    p.iMixRule = s.model.iMixRule;
    p.bLnFi = s.diag.bLnFi;
    p.b3DKonnoden = s.diag.b3DKonnoden;
    p.bTcrStopAus = s.opt.bTcrStopAus;
    // Must come before the traversal, which writes into the elements for components 1..n.
    p.ParBinaer.Dim(n);
    FuerParBinaer(n, [&](int set, int k, int i, int j) {
        p.ParBinaer(set, k, i, j) = At(s.model.ParBinaer, set, k, i, j);
    });
    return p;
}

// The numbers at the line ends are the item numbers of the format; one item can span many lines.
// All text passes through the lambda `line`, which keeps the rule of one value a line.
std::string ProjektText(const ProjektInhalt& p) {
    std::string t;
    auto line = [&t](const std::string& item) {
        t.append(EineZeile(item));
        t.append("\r\n");
    };
    // Flags go out as their integer value, and LiesFlag accepts only -1 as true.
    auto num = [&line](long v) { line(std::to_string(v)); };
    const int n = p.nKomp;
    auto komp = [n](const std::vector<std::string>& v, int i) { return At(v, i); };
    line(p.sDatum);                                                                   // 1
    line(p.sKommentar);                                                               // 2
    line(p.sBank);                                                                    // 3
    line(p.sExpDatei);                                                                // 4
    line(PrintedInt(p.nExpPunkte));                                                   // 5
    line(PrintedInt(p.iExpDatenTyp));                                                 // 6
    num(p.bPhiPhiKonzept);                                                            // 7
    num(p.nKomp);                                                                     // 8
    for (int i = 1; i <= n; ++i) line(FixedText(komp(p.aCAS, i), StoffRec::kCASRN));  // 9
    for (int i = 1; i <= n; ++i) line(komp(p.aName, i));                              // 10
    for (int i = 1; i <= n; ++i) line(GenSingle(At(p.aN0, i)));                       // 11
    line(GenReal(p.dSystemT));                                                        // 12
    line(GenReal(p.dSystemP));
    line(GenSingle(p.fSystemX2));
    line(GenReal(p.dCalcT));  // 13
    line(GenReal(p.dCalcP));
    line(GenReal(p.dCalcEtaV));
    num(p.iCalcTyp);  // 14
    num(p.iFlashVorgabe);
    num(p.iMengenEinheit);
    num(p.bMcCabeBatch);                 // 15
    line(GenReal(p.dTOffsetEingabe));    // 16
    line(GenReal(p.dTAnzeigeOffset));
    num(p.iKonzEinheit);  // 17
    num(p.iFuEinheit);
    num(p.iPunkteProKurve);
    line(GenSingle(p.fBatchRR));  // 18
    line(GenSingle(p.fDruckverlustBoden));
    num(p.nTheorBoeden);
    num(p.nDestFraktionen);
    num(p.nZeitSchritte);
    line(GenSingle(p.fBatchEpsilon));
    line(GenSingle(p.fBatchMaxIter));
    num(p.iRestProzent);
    line(GenSingle(p.fBatchDauer));
    num(p.iGEModellCode);                                          // 19
    for (int set = 1; set <= kGespeicherteEinheitenSaetze; ++set)  // 20
        for (int q = 1; q <= Paare(n); ++q) num(At(p.aParEinheit, set, q));
    num(p.iDampfKorrektur);                                               // 21
    for (int i = 1; i <= n; ++i) line(FixedText(komp(p.aP0Code, i), 3));  // 22
    num(p.iOhnePfad);                                                     // 23
    // LiesProjekt reads this line and drops the value. Without it iGEKombiIndex would be taken for
    // the reserved item and everything after would shift by one line.
    line("0");                                                            // 24, reserved
    num(p.iGEKombiIndex);                                                 // 25
    num(p.iCEOS);                                                         // 26
    num(p.iMixRule);
    num(p.bLnFi);  // 27
    num(p.b3DKonnoden);
    // Written as 1 or 0, unlike the other flags; the reader therefore tests this one for nonzero
    // instead of using LiesFlag.
    num(p.bTcrStopAus != kFalse ? 1 : 0);  // 28
    num(p.iFormat);                        // 29
    // The reader applies the same condition. If the two differed, the first binary parameters
    // would be read as set information.
    if (p.iFormat > 0)                     // 30
        for (int set = 1; set <= BinaryParams::kSets; ++set)
            for (int c = 1; c <= kSetInfoSpalten; ++c) line(GenSingle(At(p.aParSetInfo, set, c)));
    FuerParBinaer(
        n, [&](int set, int k, int i, int j) { line(GenDouble(At(p.ParBinaer, set, k, i, j))); });  // 31
    // The block is written whole or not at all: one pair with a unit is enough to store the lines
    // of all pairs in sets 1..8, with -1 for those that have none.
    bool tKoeff = false;
    for (int set = 1; set <= kGespeicherteEinheitenSaetze; ++set)
        for (int q = 1; q <= Paare(n); ++q)
            tKoeff = tKoeff || TKoeff(p.aParEinheit, p.aParEinheitTKoeff, set, q) >= 0;
    // With three components this adds 24 lines. When they are left out, the reader finds the end
    // of the lines and keeps its preset of -1.
    if (tKoeff)
        for (int set = 1; set <= kGespeicherteEinheitenSaetze; ++set)
            for (int q = 1; q <= Paare(n); ++q) num(TKoeff(p.aParEinheit, p.aParEinheitTKoeff, set, q));
    return t;
}

namespace {

bool LiesFlag(FeldLeser& r, Flag& out) {
    int16_t v = 0;
    if (!r.Int16(v)) return false;
    // Any number other than -1, 1 included, gives false; only a line that is no 16-bit number
    // makes the read fail.
    out = ToFlag(v == -1);
    return true;
}

}  // namespace

// `p` is cleared at the start and filled as the reading goes on, so after any result but Ok it
// holds only part of a project and must not go into the state. `fehler` is written only with the
// result Fehler, and its `datei` must be set before the call because the fault location is built
// from it.
ProjektLesen LiesProjekt(const std::vector<std::string>& lines, ProjektInhalt& p, Lesefehler& fehler) {
    p = ProjektInhalt{};
    FeldLeser r(lines);
    auto fail = [&]() {
        fehler = r.Fehlerort(fehler.datei);
        return ProjektLesen::Fehler;
    };
    // The || chain reads from left to right and stops at the first failure, which keeps the file
    // order and lets fail() ask for the location before anything further is read.
    if (!r.Zeile(p.sDatum) || !r.Zeile(p.sKommentar) || !r.Zeile(p.sBank)) return fail();
    // The type digit is the last character, so a path ending in ".Z06" gives '6'. An empty path
    // gets '\0', as back() must not be called on an empty string, and is refused below.
    const char typ = p.sBank.empty() ? '\0' : p.sBank.back();
    if ((typ != '6' && typ != '7') || !PfadZulaessig(p.sBank)) return ProjektLesen::BankUngueltig;
    if (!r.Zeile(p.sExpDatei) || !r.Int16(p.nExpPunkte) || !r.Int16(p.iExpDatenTyp) ||
        !LiesFlag(r, p.bPhiPhiKonzept) || !r.Int16(p.nKomp))
        return fail();
    // Both limits are tested before n sizes anything: -5 would turn n + 1 into a huge size_t. From
    // here on there are at most 10 components and 45 pairs.
    if (p.nKomp <= 0) return ProjektLesen::KompUngueltig;
    if (p.nKomp > 10) return ProjektLesen::KompZuViele;
    const int n = p.nKomp;
    const auto size = static_cast<size_t>(n + 1);
    p.aCAS.assign(size, std::string());
    p.aName.assign(size, std::string());
    p.aP0Code.assign(size, std::string());
    p.aN0.assign(size, 0.0f);
    for (int i = 1; i <= n; ++i)
        if (!r.Feld(p.aCAS[static_cast<size_t>(i)])) return fail();
    for (int i = 1; i <= n; ++i)
        if (!r.Zeile(p.aName[static_cast<size_t>(i)])) return fail();
    for (int i = 1; i <= n; ++i)
        if (!r.Single(p.aN0[static_cast<size_t>(i)])) return fail();
    // The diagram's temperature passes the test of its box (single precision, above 0 K); its pressure
    // is 0 until a mixture was chosen, so only its type is tested.
    const bool ok12to19 =
        r.Zahl(p.dSystemT) && r.ImBereich(p.dSystemT, Zahltyp::Single, Groesse::Temperatur) &&
        r.Zahl(p.dSystemP) && r.ImBereich(p.dSystemP, Zahltyp::Single) && r.Single(p.fSystemX2) &&
        r.Zahl(p.dCalcT) && r.Zahl(p.dCalcP) && r.Zahl(p.dCalcEtaV) &&
        r.Int16(p.iCalcTyp) && r.Int16(p.iFlashVorgabe) && r.Int16(p.iMengenEinheit) &&
        LiesFlag(r, p.bMcCabeBatch) && r.Zahl(p.dTOffsetEingabe) && r.Zahl(p.dTAnzeigeOffset) &&
        r.Int16(p.iKonzEinheit) && r.Int16(p.iFuEinheit) && r.Int16(p.iPunkteProKurve) &&
        r.Single(p.fBatchRR) && r.Single(p.fDruckverlustBoden) && r.Int16(p.nTheorBoeden) &&
        r.Int16(p.nDestFraktionen) && r.Int16(p.nZeitSchritte) && r.Single(p.fBatchEpsilon) &&
        r.Single(p.fBatchMaxIter) && r.Int16(p.iRestProzent) && r.Single(p.fBatchDauer) &&
        r.Int16(p.iGEModellCode);
    // The && chain above stopped at the first bad value, so the location reported is that of this
    // value.
    if (!ok12to19) return fail();
    // A stored 0 gets a usable default; other values, negative ones too, are taken as they are.
    if (p.iPunkteProKurve == 0) p.iPunkteProKurve = 1200;
    // Dimensioned for all sets, though the file supplies only the first eight.
    p.aParEinheit.Dim(1, BinaryParams::kSets, 1, Paare(n));
    for (int set = 1; set <= kGespeicherteEinheitenSaetze; ++set)
        for (int q = 1; q <= Paare(n); ++q)
            if (!r.Int16(p.aParEinheit(set, q))) return fail();
    if (!r.Int16(p.iDampfKorrektur)) return fail();
    for (int i = 1; i <= n; ++i) {
        std::string code;
        if (!r.Feld(code)) return fail();
        // Brings the code back to the three characters that aP0Code keeps, whatever length Feld
        // delivered.
        p.aP0Code[static_cast<size_t>(i)] = FixedText(code, 3);
    }
    int16_t reserviert = 0, tcr = 0;
    if (!r.Int16(p.iOhnePfad) || !r.Int16(reserviert) || !r.Int16(p.iGEKombiIndex) || !r.Int16(p.iCEOS) ||
        !r.Int16(p.iMixRule) || !LiesFlag(r, p.bLnFi) || !LiesFlag(r, p.b3DKonnoden) || !r.Int16(tcr) ||
        !r.Int16(p.iFormat))
        return fail();
    // Any nonzero number counts as true. LiesFlag would turn the 1 that ProjektText writes here
    // into false.
    p.bTcrStopAus = ToFlag(tcr != 0);
    // From here on a value that cannot be read stays 0, as older files lack these lines; a number too
    // large for its type is no older file but a damaged one, and taking it as 0 would hide that.
    std::optional<Lesefehler> ueberlauf;
    // Keeps only the first overflow. The traversal cannot be left early, so reading continues and
    // the verdict falls after item 31. It has to be called directly after the failed read, before
    // another read changes what the reader reports.
    auto merke = [&r, &ueberlauf, &fehler]() {
        if (!ueberlauf && r.Ueberlauf()) ueberlauf = r.Fehlerort(fehler.datei);
    };
    p.aParSetInfo.Dim(1, BinaryParams::kSets, 1, kSetInfoSpalten);
    // With a marker of 0 or below the file has no item 30, and the next line already belongs to
    // the binary parameters.
    if (p.iFormat > 0)
        for (int set = 1; set <= BinaryParams::kSets; ++set)
            for (int c = 1; c <= kSetInfoSpalten; ++c) {
                float v = 0;
                if (r.Single(v))
                    p.aParSetInfo(set, c) = v;
                else
                    merke();
            }
    p.ParBinaer.Dim(n);
    FuerParBinaer(n, [&](int set, int k, int i, int j) {
        double v = 0;
        if (r.Zahl(v))
            p.ParBinaer(set, k, i, j) = v;
        else
            merke();
    });
    // One number too large in item 30 or 31 refuses the whole file, while missing or unreadable
    // values there have simply stayed 0.
    if (ueberlauf) {
        fehler = *ueberlauf;
        return ProjektLesen::Fehler;
    }
    // Files of before have nothing here: their dimensionless pairs keep no unit of the coefficients.
    p.aParEinheitTKoeff.Dim(1, BinaryParams::kSets, 1, Paare(n));
    // The preset also covers sets 9..11, which the loop below does not reach. It must be -1, since
    // ProjektText takes every value from 0 up as a remembered unit.
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int q = 1; q <= Paare(n); ++q) p.aParEinheitTKoeff(set, q) = -1;
    // The first line that cannot be read ends both loops; the remaining pairs keep -1 and the
    // result is still Ok.
    bool weiter = true;
    for (int set = 1; set <= kGespeicherteEinheitenSaetze && weiter; ++set)
        for (int q = 1; q <= Paare(n) && weiter; ++q) {
            // Read into a local variable so that a failed read cannot disturb the preset.
            int16_t u = -1;
            weiter = r.Int16(u);
            if (weiter) p.aParEinheitTKoeff(set, q) = u;
        }
    return ProjektLesen::Ok;
}

// Expects a complete `p`: its arrays are indexed directly for 1..nKomp, without the tolerance of
// At. The CAS numbers, names, date, experimental point count and data type are not transferred
// here.
void ProjektInZustand(ProgramState& s, const ProjektInhalt& p) {
    const int n = p.nKomp;
    // Has to come first, as the loops below write into arrays of the state by index.
    DimKomponentenArrays(s, p.nKomp);
    s.mix.nKomp = p.nKomp;
    s.proj.sProjektKommentar = p.sKommentar;
    s.model.bPhiPhiKonzept = p.bPhiPhiKonzept;
    for (int i = 1; i <= n; ++i) {
        s.res.aN0[static_cast<size_t>(i)] = p.aN0[static_cast<size_t>(i)];
        s.mix.aP0Code[static_cast<size_t>(i)] = p.aP0Code[static_cast<size_t>(i)];
    }
    s.diag.dSystemT = p.dSystemT;
    s.diag.dSystemP = p.dSystemP;
    s.diag.fSystemX2 = p.fSystemX2;
    s.calc.dCalcT = p.dCalcT;
    s.calc.dCalcP = p.dCalcP;
    s.calc.dCalcEtaV = p.dCalcEtaV;
    s.calc.iCalcTyp = p.iCalcTyp;
    s.calc.iFlashVorgabe = p.iFlashVorgabe;
    s.calc.iMengenEinheit = p.iMengenEinheit;
    s.dist.bMcCabeBatch = p.bMcCabeBatch;
    s.opt.dTOffsetEingabe = p.dTOffsetEingabe;
    s.opt.dTAnzeigeOffset = p.dTAnzeigeOffset;
    s.opt.iKonzEinheit = p.iKonzEinheit;
    s.opt.iFuEinheit = p.iFuEinheit;
    s.diag.iPunkteProKurve = p.iPunkteProKurve;
    DistillationData& d = s.dist;
    d.fBatchRR = p.fBatchRR;
    d.fDruckverlustBoden = p.fDruckverlustBoden;
    d.nTheorBoeden = p.nTheorBoeden;
    d.nDestFraktionen = p.nDestFraktionen;
    d.nZeitSchritte = p.nZeitSchritte;
    d.fBatchEpsilon = p.fBatchEpsilon;
    d.fBatchMaxIter = p.fBatchMaxIter;
    d.iRestProzent = p.iRestProzent;
    d.fBatchDauer = p.fBatchDauer;
    (p.bPhiPhiKonzept != kFalse ? s.model.iGEMixRuleModell : s.model.iGEModell) = p.iGEModellCode;
    // Slots 9..11 of the state are not written here, as the file holds nothing for them.
    for (int set = 1; set <= kGespeicherteEinheitenSaetze; ++set)
        for (int q = 1; q <= Paare(n); ++q) {
            s.model.aParEinheit(set, q) = p.aParEinheit(set, q);
            // Filtered once more, because a file can give a unit for a pair that is not
            // dimensionless: pair unit 1 with a stored 0 arrives as -1.
            s.model.aParEinheitTKoeff(set, q) = TKoeff(p.aParEinheit, p.aParEinheitTKoeff, set, q);
        }
    s.model.iDampfKorrektur = p.iDampfKorrektur;
    s.proj.iOhnePfad = p.iOhnePfad;
    s.model.iGEKombiIndex = p.iGEKombiIndex;
    s.model.iCEOS = p.iCEOS;
    s.model.iMixRule = p.iMixRule;
    s.diag.bLnFi = p.bLnFi;
    s.diag.b3DKonnoden = p.b3DKonnoden;
    s.opt.bTcrStopAus = p.bTcrStopAus;
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int c = 1; c <= kSetInfoSpalten; ++c) s.model.aParSetInfo(set, c) = p.aParSetInfo(set, c);
    FuerParBinaer(n, [&](int set, int k, int i, int j) {
        s.model.ParBinaer(set, k, i, j) = p.ParBinaer(set, k, i, j);
    });
    // Must follow the traversal, so that the fit parameters start out equal to the parameters just
    // loaded instead of those of the previous project.
    s.model.ParBinaerFit = s.model.ParBinaer;
}

}  // namespace mixtherm
