/*
 * Gives the program state its sizes and its start values, and stores the points of curves. The
 * arrays that depend on the number of components stand in one list, JedesKomponentenArray, which
 * applies a function object to each: Anlegen makes them anew, Angleichen resizes them and keeps
 * what fits, Fasst only checks. The unit arrays per pair of components lie outside that list and
 * are sized beside it from nBinaerPaare, which must be set before them. CurveStore creates a slot
 * at the first access that could write to it and treats a slot without memory as zeros.
 */
#include "base/ProgramState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/OffeneEingaben.h"
#include "base/Zustandswache.h"

namespace mixtherm {

// The two callbacks hold the bare pointer of the result register, not its owner. `ergebnisse_`
// must therefore not be given another object while the watch can still call them.
ProgramState::ProgramState()
    : wache_(std::make_unique<Zustandswache>(*this)),
      ergebnisse_(std::make_unique<Ergebnisregister>()),
      eingaben_(std::make_unique<OffeneEingaben>()) {
    // A result whose basis a change touches is cleared at once.
    wache_->Anmelden([r = ergebnisse_.get()](const std::vector<Zustandsfeld>& f) { r->Geaendert(f); },
                     [r = ergebnisse_.get()] { return r->Wartet(); });
}
// Defined here because deleting the owned objects needs their complete types, which the headers
// above bring.
ProgramState::~ProgramState() = default;

namespace {
// Drops the old content and leaves n + 1 default entries, so that 1..n can be used as indices;
// with n = 0 the entry 0 remains.
template <typename T>
void Fresh(std::vector<T>& v, int n) {
    v.assign(static_cast<size_t>(n) + 1, T{});
}

// Every array the mixture sizes, each with what a new entry of it holds: per component 0..n, per pair of
// components 0..n in both indices, the phase table 0..n x 0..1 and the binary parameters. One list for
// making them anew, for bringing them to the mixture's size and for checking that they hold it, so that
// an array added to the mixture is covered by all three.
template <class Themen, class Tu>
void JedesKomponentenArray(Themen& s, Tu&& tu) {
    // `Themen` may be const: `auto&` takes the constness over, so the check can run over a state
    // it must not change, while the other two users get arrays they can write to.
    auto& m = s.mix;
    for (auto* v : {&m.aFehltKritDaten, &m.aFehltDampfdruck, &m.aFehltDeltaHv, &m.aFehltRQ}) tu(*v);
    tu(m.aStoff);
    for (auto* v : {&m.aMolMasse, &m.aTc, &m.aPc, &m.aRhoc, &m.aOmega, &m.aWilsonVol, &m.aTb}) tu(*v);
    for (auto* v : {&m.aP0ParAUG, &m.aP0ParALP, &m.aP0ParAHP}) tu(*v);
    tu(m.aP0ParFRO);
    tu(m.aP0ParWAG);
    tu(m.aDeltaHvPar);
    tu(m.aRhoLPar);
    // An entry without a code holds three blanks, as ResetModellAuswahl writes them too. The
    // string is static so that the check, which runs through this list as well, does not build it
    // on each call.
    static const std::string kOhneCode("   ");
    tu(m.aP0Code, kOhneCode);
    tu(m.aP0Nr);
    for (auto* a : {&m.aTcCross, &m.aPcCross, &m.aOmegaCross}) tu(*a);

    auto& r = s.res;
    for (auto* v : {&r.aZFeed, &r.aXWork, &r.aY, &r.aPhiSat, &r.aK, &r.aPhiV, &r.aGamma, &r.aPhi}) tu(*v);
    for (auto* v : {&r.aN0, &r.aVL, &r.aP0, &r.aDeltaHv}) tu(*v);
    tu(r.aXPhase);
    tu(r.aBVirial);

    auto& md = s.model;
    tu(md.ParBinaer);
    tu(md.ParBinaerFit);
    for (auto* v : {&md.aVcEOS, &md.aRhocEOS, &md.aEosA, &md.aEosB, &md.aEosC, &md.aEosD, &md.aEosM,
                    &md.aEosTExpB, &md.aEosTExpC, &md.aEosTExpD})
        tu(*v);
}

// Makes every array anew for n components, cleared.
struct Anlegen {
    int n;
    template <typename T>
    void operator()(std::vector<T>& v, const T& neu = T{}) const {
        // assign overwrites the old entries even when the size stays the same; resize in
        // Angleichen is the counterpart that keeps them.
        v.assign(static_cast<size_t>(n) + 1, neu);
    }
    template <typename T>
    void operator()(PairArray<T>& a) const {
        a.Dim(n);
    }
    void operator()(Array2D<double>& phasen) const { phasen.Dim(0, n, 0, 1); }
    void operator()(BinaryParams& p) const { p.Dim(n); }
};

// Copies only the index range both arrays have. From 1..3 to 1..6 in the second index, columns
// 1..3 are copied and 4..6 keep what `neu` held before; without a common range nothing happens.
template <typename T>
void Umkopieren(const Array2D<T>& alt, Array2D<T>& neu) {
    for (int i = std::max(alt.LBound1(), neu.LBound1()); i <= std::min(alt.UBound1(), neu.UBound1()); ++i)
        for (int j = std::max(alt.LBound2(), neu.LBound2()); j <= std::min(alt.UBound2(), neu.UBound2()); ++j)
            neu(i, j) = alt(i, j);
}

// Brings every array to n components, keeping the entries of the components both sizes have.
struct Angleichen {
    // From 2 to 3 components, the entries 0..2 survive in each index and those with index 3 are
    // new; from 3 to 2, everything with index 3 is lost. An array that already has the right size
    // is left alone.
    int n;
    template <typename T>
    void operator()(std::vector<T>& v, const T& neu = T{}) const {
        v.resize(static_cast<size_t>(n) + 1, neu);
    }
    template <typename T>
    void operator()(PairArray<T>& a) const {
        if (a.UBound() == n) return;
        PairArray<T> b(n);
        const int k = std::min(a.UBound(), n);
        for (int i = 0; i <= k; ++i)
            for (int j = 0; j <= k; ++j) b(i, j) = a(i, j);
        a = std::move(b);
    }
    void operator()(Array2D<double>& phasen) const {
        if (phasen.LBound1() == 0 && phasen.UBound1() == n && phasen.LBound2() == 0 && phasen.UBound2() == 1)
            return;
        Array2D<double> b(0, n, 0, 1);
        Umkopieren(phasen, b);
        phasen = std::move(b);
    }
    void operator()(BinaryParams& p) const {
        if (p.UBoundKomp() == n) return;
        BinaryParams b(n);
        // The smaller of the two sizes bounds the copy, so neither the old nor the new parameters
        // are accessed beyond their end.
        const int k = std::min(p.UBoundKomp(), n);
        for (int set = 1; set <= BinaryParams::kSets; ++set)
            for (int nr = 1; nr <= BinaryParams::kNumbers; ++nr)
                for (int i = 0; i <= k; ++i)
                    for (int j = 0; j <= k; ++j) b(set, nr, i, j) = p(set, nr, i, j);
        p = std::move(b);
    }
};

// Whether every array holds n components (a longer one is no fault). Asked at the entry of every solver:
// no entry value is made for the check (a substance record is dear to make).
struct Fasst {
    // `ja` starts true and can only fall to false, so one short array decides the result. A vector
    // needs more than n entries because index n must exist: 3 components need at least 4.
    int n;
    bool ja = true;
    template <typename T>
    void operator()(const std::vector<T>& v) {
        ja = ja && v.size() > static_cast<size_t>(n);
    }
    // Takes the call that brings a value for new entries; the value plays no part in the check.
    template <typename T>
    void operator()(const std::vector<T>& v, const T&) {
        ja = ja && v.size() > static_cast<size_t>(n);
    }
    template <typename T>
    void operator()(const PairArray<T>& a) {
        ja = ja && a.UBound() >= n;
    }
    void operator()(const Array2D<double>& phasen) {
        ja = ja && phasen.LBound1() <= 0 && phasen.UBound1() >= n && phasen.LBound2() <= 0 &&
             phasen.UBound2() >= 1;
    }
    void operator()(const BinaryParams& p) { ja = ja && p.UBoundKomp() >= n; }
};

// Each pair counts once: 4 components give 4 * 3 / 2 = 6 pairs, 0 or 1 give none. The product must
// fit into 16 bits before it is halved: 181 * 180 = 32580 does, 182 * 181 = 32942 does not.
int16_t PaareVon(int16_t n) {
    // The product is formed in 16-bit arithmetic as the pair count is stored.
    return static_cast<int16_t>(static_cast<int16_t>(n * (n - 1)) / 2);
}

}  // namespace

// Discards the content of the listed arrays. The size comes from `n` alone: nKomp is neither read
// nor set here, and aKompIndex is not resized.
void DimKomponentenArrays(ProgramState& s, int16_t n) {
    s.mix.nBinaerPaare = PaareVon(n);
    // Lifting the Tc stop was a trial with the substances it was lifted for; new substances have it
    // again (a project brings its own setting after this).
    s.opt.bTcrStopAus = kFalse;
    JedesKomponentenArray(s, Anlegen{n});

    ModelData& md = s.model;
    md.aParSetInfo.Dim(1, BinaryParams::kSets, 1, 7);
    md.aParEinheit.Dim(1, BinaryParams::kSets, 1, s.mix.nBinaerPaare);
    md.aParEinheitTKoeff.Dim(1, BinaryParams::kSets, 1, s.mix.nBinaerPaare);
    // -1 is the start value of each entry here; KomponentenArraysAngleichen gives the same to
    // added pairs.
    md.aParEinheitTKoeff.Fill(-1);
}

// Takes the size from nKomp, which must already hold the new number; a negative one counts as 0.
void KomponentenArraysAngleichen(ProgrammThemen& s) {
    const int16_t n = std::max<int16_t>(s.mix.nKomp, 0);
    JedesKomponentenArray(s, Angleichen{n});
    // Not part of the shared list, so it is sized here by itself and
    // KomponentenArraysFassenMischung does not look at it.
    s.mix.aKompIndex.resize(static_cast<size_t>(n) + 1, 0);
    s.mix.nBinaerPaare = PaareVon(n);
    ModelData& md = s.model;
    const int paare = s.mix.nBinaerPaare;
    if (md.aParEinheit.UBound2() != paare) {
        Array2D<int16_t> einheit(1, BinaryParams::kSets, 1, paare), tKoeff = einheit;
        // Filled before the copying, so that the old entries replace the -1 and only added pairs
        // keep it: from 3 to 4 components the pairs grow from 3 to 6, and columns 4..6 stay at -1.
        tKoeff.Fill(-1);
        Umkopieren(md.aParEinheit, einheit);
        Umkopieren(md.aParEinheitTKoeff, tKoeff);
        md.aParEinheit = std::move(einheit);
        md.aParEinheitTKoeff = std::move(tKoeff);
    }
}

bool KomponentenArraysFassenMischung(const ProgrammThemen& s) {
    Fasst f{std::max<int>(s.mix.nKomp, 0)};
    // `f` goes in by reference, not as a copy, so its `ja` holds the result afterwards.
    JedesKomponentenArray(s, f);
    return f.ja;
}

void DimDatenbankIndex(ProgramState& s) {
    // A negative count is treated as 0, which leaves each index array with its entry 0 only.
    const int n = s.bank.nBankStoffe < 0 ? 0 : s.bank.nBankStoffe;
    Fresh(s.bank.aBankFormel, n);
    Fresh(s.bank.aBankStruktur, n);
    Fresh(s.bank.aBankName, n);
    Fresh(s.bank.aBankCAS, n);
    Fresh(s.bank.aBankNr, n);
}

// Puts the choice of models and its parameters back to nothing chosen. It calls the shell
// directly, so `s.ui.shell` must be set before.
void ResetModellAuswahl(ProgramState& s) {
    s.mix.bDatenGeaendert = kTrue;
    s.model.iGEModell = -1;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        // Each array is asked for its own length, since nKomp may already be larger than what the
        // arrays were made for.
        if (i < static_cast<int>(s.mix.aP0Code.size())) s.mix.aP0Code[i] = "   ";
        if (i < static_cast<int>(s.mix.aP0Nr.size())) s.mix.aP0Nr[i] = 0;
        if (i < static_cast<int>(s.mix.aKompIndex.size())) s.mix.aKompIndex[i] = 0;
    }
    EntladeAlleForms(s);
    // Bounded by the size of the parameter array for the same reason. Only ParBinaer is zeroed;
    // ParBinaerFit keeps its values.
    const int nPar = std::min<int>(s.mix.nKomp, s.model.ParBinaer.UBoundKomp());
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int k = 1; k <= BinaryParams::kNumbers; ++k)
            for (int i = 1; i <= nPar; ++i)
                for (int j = 1; j <= nPar; ++j) s.model.ParBinaer(set, k, i, j) = 0;
    for (const char* c : {"mnuModell", "mnuCalc", "mnuOptions", "mnuGraph2D", "mnuDest", "cmdDatenDiagnose"})
        s.ui.shell->SetEnabled(c, false);
    s.ui.shell->SetBackColor("txtAmpel", kColorButtonFace);
}

// Most places are fixed numbers in twips; a few follow the screen. On a screen 28800 wide and
// 16200 high, iGraphCalcLeft becomes 28800 / 3 = 9600, iGraphCalcTop 16200 / 6 = 2700 and
// iTextEditLeft 28800 - 8200 = 20600.
void SetzeFensterPositionen(ProgramState& s, int screenWidthTwips, int screenHeightTwips) {
    auto third = [](int v) { return v / 3; };
    WindowPositions& w = s.win;
    w.iVModellLeft = 60, w.iVModellTop = 0;
    w.iTpxEditLeft = 60, w.iTpxEditTop = 1800;
    w.iBankEditLeft = 8750, w.iBankEditTop = 500;
    w.iXYEditLeft = 6500, w.iXYEditTop = 800;
    w.iGraph2DLeft = 8700, w.iGraph2DTop = 400, w.iGraph2DWidth = 14200, w.iGraph2DHeight = 9400;
    w.iGraph2DEditorLeft = 14000, w.iGraph2DEditorTop = 800;
    w.iGraph2DEditorWidth = 8500, w.iGraph2DEditorHeight = 6000;
    w.iFittingLeft = 50, w.iFittingTop = 1200;
    w.iThieleMcCabeLeft = 4940, w.iThieleMcCabeTop = 4000;
    w.iGraphCalcLeft = third(screenWidthTwips), w.iGraphCalcTop = screenHeightTwips / 6;
    w.iOptionsLeft = third(screenWidthTwips), w.iOptionsTop = 640;
    // Copies the place of iGraph2D, so it has to come after the line that sets it.
    w.iTpxInputLeft = w.iGraph2DLeft, w.iTpxInputTop = w.iGraph2DTop;
    w.iUnifInkrLeft = 1, w.iUnifInkrTop = 1;
    w.iBatchDistLeft = 4920, w.iBatchDistTop = 4300;
    w.iStoffwahlLeft = 260, w.iStoffwahlTop = 400;
    w.iGEInputLeft = 500, w.iGEInputTop = 432;
    w.iCalcInputLeft = 80, w.iCalcInputTop = 0;
    w.iTextEditLeft = screenWidthTwips - 8200, w.iTextEditTop = 60;
    w.iTextEditInfoLeft = screenWidthTwips / 2 - 3300, w.iTextEditInfoTop = 100;
    w.iDistProtokollLeft = 1000, w.iDistProtokollTop = 3700;
}

// Sets single values only: nKomp becomes 0, but the arrays sized by the mixture keep their size
// and content until one of the functions above is called.
void SetzeStartwerte(ProgramState& s) {
    s.proj.iOhnePfad = 1;
    s.dist.bThieleMcCabe = kFalse;
    s.dist.bBatchModus = kFalse;
    s.bank.bBankGeladen = kFalse;
    s.lage.bRechnenErlaubt = kTrue;
    s.dist.bMcCabeBatch = kTrue;
    s.mix.nKomp = 0;
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    s.diag.iIsoModus = 1;
    s.model.iDampfKorrektur = 0;
    s.model.iParSet = 1;
    // The name is formed from the state as it stands here: only the values assigned above already
    // hold their start values.
    s.calc.sProtDatei = NeuerProtokollDateiname(s);
    // Three entries make the indices 1 and 2 usable; after the next line entry 1 holds 1 and the
    // others 0.
    s.exp.aExpKompOrdnung.assign(3, 0);
    s.exp.aExpKompOrdnung[1] = 1;
    s.model.iGEMixRuleModell = 1;
    s.mix.iSubSystem = 1;
    s.diag.dSystemT = 298.15;
    s.opt.dTOffsetEingabe = 273.15;
    s.opt.dTAnzeigeOffset = 273.15;
    s.calc.dCalcT = 298.15;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.diag.bLnFi = kTrue;
    s.diag.b3DKonnoden = kFalse;
    s.calc.dCalcP = 101.325;
    s.calc.dCalcEtaV = 0;
    s.exp.sExpKompLabel1.clear();
    s.exp.sExpKompLabel2.clear();
    s.dist.iBatchGrafik = 0;
    s.diag.fEnergieFaktor = 1;
    s.opt.iKonzEinheit = 0;
    s.model.bWilsonVolFest = kTrue;
    s.dist.nDestFraktionen = 0;
    s.mix.bDatenGeaendert = kTrue;
    s.calc.iEnthalpieVariante = 1;
    s.diag.iPunkteProKurve = 1200;
    s.model.bFitOhneTAbh = kTrue;
}

// Checks all three indices but leaves the slot out of the result, as each slot has a vector of its
// own. The two planes of a point lie side by side: point 5 has its values at 10 and 11.
size_t CurveStore::Index(int slot, int k, int plane) {
    if (slot < 0 || slot >= kSlots || k < 0 || k >= kPunkte || plane < 0 || plane > 1)
        throw std::out_of_range("curve store: slot " + std::to_string(slot) + ", point " + std::to_string(k));
    return static_cast<size_t>(k) * 2 + static_cast<size_t>(plane);
}

float& CurveStore::operator()(int slot, int k, int plane) {
    // Computed first, so that an index out of range throws before any slot is created.
    const size_t i = Index(slot, k, plane);
    const auto s = static_cast<size_t>(slot);
    if (slots_.size() <= s) slots_.resize(s + 1);
    // A slot gets its full length at once, filled with zeros. That happens on a mere read through
    // this operator too, as it cannot know whether the caller will write.
    if (slots_[s].empty()) slots_[s].assign(static_cast<size_t>(kPunkte) * 2, 0.0f);
    return slots_[s][i];
}

// Reading a const store creates nothing: a slot without memory gives 0, but an index out of range
// still throws.
float CurveStore::operator()(int slot, int k, int plane) const {
    const size_t i = Index(slot, k, plane);
    const auto s = static_cast<size_t>(slot);
    return s < slots_.size() && !slots_[s].empty() ? slots_[s][i] : 0.0f;
}

bool CurveStore::operator==(const CurveStore& o) const {
    static const std::vector<float> kLeer;
    auto null = [](const std::vector<float>& v) {
        return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
    };
    for (size_t s = 0; s < std::max(slots_.size(), o.slots_.size()); ++s) {
        const std::vector<float>& a = s < slots_.size() ? slots_[s] : kLeer;
        const std::vector<float>& b = s < o.slots_.size() ? o.slots_[s] : kLeer;
        // Whether a slot has memory must not count as a difference. If one store wrote only zeros
        // to slot 3 and the other never touched it, both are equal; only when both slots have
        // memory are the values compared one with the other.
        if (a.empty() || b.empty() ? !null(a) || !null(b) : !GleicheWerte(a, b)) return false;
    }
    return true;
}

}  // namespace mixtherm
