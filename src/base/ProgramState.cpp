#include "base/ProgramState.h"

#include <algorithm>

#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/Zustandswache.h"

namespace mixtherm {

ProgramState::ProgramState()
    : wache_(std::make_unique<Zustandswache>(*this)), ergebnisse_(std::make_unique<Ergebnisregister>()) {
    // A result whose basis a change touches is cleared at once.
    wache_->Anmelden([r = ergebnisse_.get()](const std::vector<Zustandsfeld>& f) { r->Geaendert(f); },
                     [r = ergebnisse_.get()] { return r->Wartet(); });
}
ProgramState::~ProgramState() = default;

namespace {
template <typename T>
void Fresh(std::vector<T>& v, int n) {
    v.assign(static_cast<size_t>(n) + 1, T{});
}
}  // namespace

void DimKomponentenArrays(ProgramState& s, int16_t n) {
    // The product is formed in 16-bit arithmetic as the pair count is stored.
    s.mix.nBinaerPaare = static_cast<int16_t>(static_cast<int16_t>(n * (n - 1)) / 2);
    // Lifting the Tc stop was a trial with the substances it was lifted for; new substances have it
    // again (a project brings its own setting after this).
    s.opt.bTcrStopAus = kFalse;
    MixtureData& m = s.mix;
    Fresh(m.aFehltKritDaten, n);
    Fresh(m.aFehltDampfdruck, n);
    Fresh(m.aFehltDeltaHv, n);
    Fresh(m.aFehltRQ, n);
    Fresh(m.aStoff, n);
    Fresh(m.aMolMasse, n);
    Fresh(m.aTc, n);
    Fresh(m.aPc, n);
    Fresh(m.aRhoc, n);
    Fresh(m.aOmega, n);
    Fresh(m.aP0ParAUG, n);
    Fresh(m.aP0ParALP, n);
    Fresh(m.aP0ParAHP, n);
    Fresh(m.aP0ParFRO, n);
    Fresh(m.aP0ParWAG, n);
    Fresh(m.aDeltaHvPar, n);
    Fresh(m.aRhoLPar, n);
    Fresh(m.aWilsonVol, n);
    Fresh(m.aTb, n);
    Fresh(m.aP0Code, n);
    for (auto& c : m.aP0Code) c = "   ";
    Fresh(m.aP0Nr, n);
    m.aTcCross.Dim(n);
    m.aPcCross.Dim(n);
    m.aOmegaCross.Dim(n);

    ResultData& r = s.res;
    Fresh(r.aN0, n);
    Fresh(r.aZFeed, n);
    Fresh(r.aXWork, n);
    Fresh(r.aY, n);
    r.aXPhase.Dim(0, n, 0, 1);
    Fresh(r.aVL, n);
    Fresh(r.aP0, n);
    Fresh(r.aDeltaHv, n);
    Fresh(r.aPhiSat, n);
    Fresh(r.aK, n);
    Fresh(r.aPhiV, n);
    Fresh(r.aGamma, n);
    Fresh(r.aPhi, n);
    r.aBVirial.Dim(n);

    ModelData& md = s.model;
    md.ParBinaer.Dim(n);
    md.ParBinaerFit.Dim(n);
    md.aParSetInfo.Dim(1, BinaryParams::kSets, 1, 7);
    md.aParEinheit.Dim(1, BinaryParams::kSets, 1, s.mix.nBinaerPaare);
    md.aParEinheitTKoeff.Dim(1, BinaryParams::kSets, 1, s.mix.nBinaerPaare);
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int k = 1; k <= s.mix.nBinaerPaare; ++k) md.aParEinheitTKoeff(set, k) = -1;
    Fresh(md.aVcEOS, n);
    Fresh(md.aRhocEOS, n);
    Fresh(md.aEosA, n);
    Fresh(md.aEosB, n);
    Fresh(md.aEosC, n);
    Fresh(md.aEosD, n);
    Fresh(md.aEosM, n);
    Fresh(md.aEosTExpB, n);
    Fresh(md.aEosTExpC, n);
    Fresh(md.aEosTExpD, n);
}

void DimDatenbankIndex(ProgramState& s) {
    const int n = s.bank.nBankStoffe < 0 ? 0 : s.bank.nBankStoffe;
    Fresh(s.bank.aBankFormel, n);
    Fresh(s.bank.aBankStruktur, n);
    Fresh(s.bank.aBankName, n);
    Fresh(s.bank.aBankCAS, n);
    Fresh(s.bank.aBankNr, n);
}

void ResetModellAuswahl(ProgramState& s) {
    s.mix.bDatenGeaendert = kTrue;
    s.model.iGEModell = -1;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        if (i < static_cast<int>(s.mix.aP0Code.size())) s.mix.aP0Code[i] = "   ";
        if (i < static_cast<int>(s.mix.aP0Nr.size())) s.mix.aP0Nr[i] = 0;
        if (i < static_cast<int>(s.mix.aKompIndex.size())) s.mix.aKompIndex[i] = 0;
    }
    EntladeAlleForms(s);
    const int nPar = std::min<int>(s.mix.nKomp, s.model.ParBinaer.UBoundKomp());
    for (int set = 1; set <= BinaryParams::kSets; ++set)
        for (int k = 1; k <= BinaryParams::kNumbers; ++k)
            for (int i = 1; i <= nPar; ++i)
                for (int j = 1; j <= nPar; ++j) s.model.ParBinaer(set, k, i, j) = 0;
    for (const char* c : {"mnuModell", "mnuCalc", "mnuOptions", "mnuGraph2D", "mnuDest", "cmdDatenDiagnose"})
        s.ui.shell->SetEnabled(c, false);
    s.ui.shell->SetBackColor("txtAmpel", kColorButtonFace);
}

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
    s.calc.sProtDatei = NeuerProtokollDateiname(s);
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

}  // namespace mixtherm
