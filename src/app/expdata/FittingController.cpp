// The fitting window's set-up and options: model, concept, parameter rows and their layout.
#include "app/expdata/FittingController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/expdata/FittingControllerIntern.h"
#include "app/shell/DiagrammMenue.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandsbild.h"
#include "core/curves/SingleCalc.h"
#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

using fitting_intern::IstA;

namespace {

// What a fit is computed from beyond what every calculation reads: the pair fitted, which the
// GE-parameter window names; of the experimental data the points, their pair and kind, and this window's
// options (fit type, temperature dependence, fixed rows, the rows a run took), not the file they were
// saved under.
std::vector<std::string> FitGrundlage() {
    // A setting the fit comes to depend on has to be named here too, or changing it leaves an
    // outdated fit standing.
    return Rechengrundlage({"mix.iSubSystem", "mix.iBinKomp1", "mix.iBinKomp2", "exp.aExpPunkte",
                            "exp.nExpPunkte", "exp.aExpDatenSaetze", "exp.aExpKompOrdnung",
                            "exp.iExpDatenTyp", "exp.sExpCAS1", "exp.sExpCAS2", "exp.bOhneXV",
                            "exp.bExpKompGetauscht", "exp.bKonsistenzTest", "exp.aFitFix", "exp.aFitStart",
                            "exp.aFitMin", "exp.aFitMax", "exp.iFitArt", "model.bFitOhneTAbh"});
}

}  // namespace

// ---- set-up ----

FittingController::FittingController(ProgramState& s, KonsistenzDiagramm& diagramm, FittingView* view)
    : s_(s),
      diagramm_(diagramm),
      view_(view),
      fit_(s, {"fit",
               "frmFitting",
               "cmdStart",
               {},
               {"cmdWeiter"},
               FitGrundlage(),
               {"model.ParBinaer", "model.aParSetInfo", "model.aParEinheit"}}) {
    // A change made in another window takes the fit at once; the window's own changes take it in the
    // handler that makes them (ErgebnisAbgleichen).
    fit_.beiVeraltet = [this] {
        // The fields are brought up to date before the view is told, because the view shows them
        // as they are at that moment. A controller made without a view skips the call.
        Veraltet();
        EinstellungenFolgen();
        if (view_) view_->ErgebnisVeraltet();
    };
    lblT[0] = "Start value";
    lblT[1] = "Lower limit";
    lblT[2] = "Upper limit";
    lblT[3] = "fixed";
    // Each group of three rows holds the coefficients a, b and c, and the labels sit four places
    // on, behind the headings: row 7 has 7 % 3 = 1, so lblT[11] reads "b =".
    for (int k = 0; k < kZeilen; ++k)
        lblT[static_cast<size_t>(k + 4)] = k % 3 == 0 ? "a =" : k % 3 == 1 ? "b =" : "c =";
    optFitArt[0].caption = "T - p -x(L)";
    optFitArt[1].caption = " T-p-x(L)-x(V)";
    optFitArt[2].caption = "T - x(L) - x(V)";
    // Option 0 gets no caption here because it depends on the concept; ModellZeigen writes it.
    OptFitModel[1].caption = "NRTL";
    OptFitModel[2].caption = "UNIQUAC";
    OptFitModel[3].caption = "REDLICH-KISTER";
    cmdWeiter.caption = "Continue >";
    cmdWeiter.enabled = false;
}

void FittingController::Form_Load() {
    SetUp();
}

// Changes only this window's fields, so ModellFolgen can use it to follow another window's choice
// without touching the model settings. SetzeModell adds the write to iParSet.
void FittingController::ModellZeigen() {
    const ModelData& m = s_.model;
    if (m.bPhiPhiKonzept != kFalse) {
        iFitModell = m.iGEMixRuleModell;
        OptFitModel[0].caption = "WILSON(+Porter)";
    } else {
        // The ideal mixture and the UNIFAC variants have no parameters to fit: Wilson's are.
        iFitModell = m.iGEModell < 1 || m.iGEModell > 9 ? int16_t{1} : m.iGEModell;
        OptFitModel[0].caption = "WILSON";
    }
}

void FittingController::SetzeModell() {
    ModelData& m = s_.model;
    ModellZeigen();
    if (m.bPhiPhiKonzept != kFalse && m.iMixRule < 5) {
        // The van der Waals rule fits the k(ij) of the equation of state in force, which every calculation
        // takes from that equation's set: the GE mixing rule's model is not in use.
        if (const int set = ParSetFuerCEOS(m.iCEOS); set != 0) m.iParSet = static_cast<int16_t>(set);
    } else if (m.bPhiPhiKonzept != kFalse) {
        // The set changes only when the lookup gives a number accepted here; with any other result
        // iParSet keeps its value. The Raoult branch below works the same way with sets 1 to 4.
        if (const int set = ParSetFuerGEMixRule(m.iGEMixRuleModell); set == 5 || set == 6 || set == 8)
            m.iParSet = static_cast<int16_t>(set);
    } else {
        if (const int set = ParSetFuerGEModell(m.iGEModell); set >= 1 && set <= 4)
            m.iParSet = static_cast<int16_t>(set);
    }
}

// kij can be true only together with phi: under Raoult's concept the mixing rule is not looked at.
// SetzeKonzept and ModellLayout rely on this.
FittingController::Konzept FittingController::KonzeptInKraft() const {
    const ModelData& m = s_.model;
    const bool phi = m.bPhiPhiKonzept != kFalse;
    return {phi, phi && m.iMixRule < 5};
}

// Touches labels, frames and option states but no row, so ModellFolgen can call it by itself
// without losing typed values.
void FittingController::SetzeKonzept(bool kij) {
    const ModelData& m = s_.model;
    const bool phi = m.bPhiPhiKonzept != kFalse;
    DampfKombi.visible = Label2Visible = !phi;
    OptFitModel[3].visible = !phi;
    Frame3Visible = phi && !kij;
    Frame1Enabled = !kij;
    Frame2 = kij ? "k(ij) parameter are generated for  " : "GE parameters are generated for ";
    if (phi) {
        // Reverses optPGrenzfall_Click: mixing rule 6 selects option 0, rule 5 option 1, and any
        // other rule selects none.
        optPGrenzfall = m.iMixRule == 6 ? 0 : m.iMixRule == 5 ? 1 : -1;
        Label3 = kij ? "phi-phi Concept (vdW mixing rule)" : "phi-phi Concept (GE mixing rule)";
        // Equation codes start at 2 while the name list starts at 0, so code 2 shows the first
        // name. A code outside the list leaves the label empty.
        Label4 = m.iCEOS >= 2 && m.iCEOS - 2 < static_cast<int>(aEOSName.size())
                     ? aEOSName[static_cast<size_t>(m.iCEOS - 2)]
                     : "";
    } else {
        Label3 = "Raoult's concept (activity coefficients)  ";
        Label4 = "(k(ij) parameters are set to ZERO)";
    }
}

// Puts the rows into the state ModellLayout builds on. It has to run first, since a layout
// overwrites only what differs from these defaults. It also clears the fixed flags in the program
// state, not just the ticks on show.
void FittingController::ZeilenZuruecksetzen() {
    const bool rk = iFitModell == 4;
    zeilenGetippt_ = false;
    getippt_.clear();
    // This hides the line saying that a fit was taken, which is why SetUp and ModellFolgen call
    // Veraltet again afterwards.
    lblResult1Visible = false;
    raVisible[2] = raVisible[3] = false;
    raVisible[0] = raVisible[1] = true;
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        chkPar[u] = false;
        s_.exp.aFitFix[u] = kFalse;
        // Row k owns txtLim[2k] as lower and txtLim[2k + 1] as upper limit. Among the first nine
        // rows b is narrowed to 500 and c to 1 either way: row 4 is a b row, so txtLim[8] and
        // txtLim[9] become -500 and 500. Redlich-Kister skips this and gets its limits in
        // ModellLayout.
        txtLim[2 * u] = "-5000";
        txtLim[2 * u + 1] = " 5000";
        if (!rk && k < 9 && k % 3 == 1) {
            txtLim[2 * u] = "-500";
            txtLim[2 * u + 1] = " 500";
        } else if (!rk && k < 9 && k % 3 == 2) {
            txtLim[2 * u] = "-1";
            txtLim[2 * u + 1] = " 1";
        }
        parFit[u] = " 0";
        parFitVisible[u] = false;
        lblTVisible[u + 4] = false;
        const bool oben = k < 6;
        txtLimVisible[2 * u] = txtLimVisible[2 * u + 1] = oben;
        chkParVisible[u] = oben;
    }
    parFit[0] = parFit[3] = " 500";
    lblUnit = rk ? "dimensionless" : "K";
    text5 = "Par(T) = a + b (T - 273.15) + c (T - 273.15)^2";
}

// The tick on show and the flag in the program state have to change together, here as in
// chkPar_Click; otherwise the window would show a row as free that the state holds as fixed.
void FittingController::Fixiere(int k) {
    chkPar[static_cast<size_t>(k)] = true;
    s_.exp.aFitFix[static_cast<size_t>(k)] = kTrue;
}

// Gives the rows the group names, start values, limits and fixed ticks of one model, then leaves
// the showing to Sichtbarkeit. The order of the branches matters: k(ij) comes first because
// iFitModell still holds a GE model then, and the phi-phi Wilson case has to come before the plain
// one, which would also match it.
void FittingController::ModellLayout(bool kij) {
    const bool phi = s_.model.bPhiPhiKonzept != kFalse;
    std::array<bool, kZeilen> zeilen{};
    // The bound is inclusive: zeige(5) marks rows 0 to 5, which are two groups of a, b and c.
    const auto zeige = [&](int bis) {
        for (int k = 0; k <= bis; ++k) zeilen[static_cast<size_t>(k)] = true;
    };
    const auto limits = [&](int k, const char* lo, const char* hi) {
        txtLim[static_cast<size_t>(2 * k)] = lo;
        txtLim[static_cast<size_t>(2 * k + 1)] = hi;
    };
    // Stays -1 for k(ij) and for a model code without a branch, so that no model option is
    // selected.
    iOptFitModel = -1;
    if (kij) {
        ra[0] = "k(1-2)";
        raVisible[1] = false;
        zeige(2);
        for (int k = 0; k < 3; ++k) {
            parFit[static_cast<size_t>(k)] = " 0";
            limits(k, "-5", "5");
        }
    } else if (iFitModell == 2) {
        ra = {"Par(1 - 2)", "Par(2 - 1)", "alpha (1 - 2)", ""};
        raVisible[2] = true;
        zeige(8);
        parFit[6] = " 0.3";
        limits(6, "-3.", " 3.");
        // The c rows of both parameters and all of alpha start fixed, so only a and b are fitted
        // and alpha stays at 0.3 until the user unticks a box.
        for (int k : {2, 5, 6, 7, 8}) Fixiere(k);
        iOptFitModel = 1;
    } else if (iFitModell == 4) {
        ra = {"A(1 - 2)", "B(1 - 2)", "C(1 - 2)", "D(1 - 2)"};
        raVisible[2] = raVisible[3] = true;
        text5 = "Par(T) = a + b/T + c ln(T)";
        zeige(11);
        for (int k = 0; k < kZeilen; ++k) {
            parFit[static_cast<size_t>(k)] = " 0";
            limits(k, "-1000", "1000");
        }
        parFit[0] = " 1";
        parFit[3] = " 0.1";
        parFit[6] = parFit[9] = " 0.01";
        iOptFitModel = 3;
    } else if (iFitModell == 9) {
        ra[0] = "delta u(1 - 2)";
        ra[1] = "delta u(2 - 1)";
        zeige(5);
        for (int k : {2, 5}) Fixiere(k);
        iOptFitModel = 2;
    } else if (phi && iFitModell == 1) {
        ra[0] = "lambda(1-2)";
        ra[1] = "lambda(2-1)";
        ra[2] = "Porter-A";
        raVisible[2] = true;
        zeige(8);
        parFit[6] = " 0.5";
        limits(6, "-3.", " 3.");
        // Only the first Porter row is left free, starting at 0.5 between -3 and 3; its two
        // temperature terms start fixed at 0.
        for (int k : {7, 8}) Fixiere(k);
        iOptFitModel = 0;
    } else if (iFitModell == 1 || iFitModell == 0 || iFitModell == 20 || iFitModell == 21) {
        // Codes 0, 20 and 21 can come from the mixing rule's model, which ModellZeigen takes over
        // unchanged. They get the two Wilson groups without the Porter one.
        ra[0] = "lambda(1-2)";
        ra[1] = "lambda(2-1)";
        zeige(5);
        iOptFitModel = 0;
    }
    Sichtbarkeit(kij, zeilen);
}

// Shows the rows marked by the layout, and without temperature dependence only their a rows. Rows
// that are not marked keep the limits and tick boxes ZeilenZuruecksetzen gave them, which are
// visible for rows 0 to 5.
void FittingController::Sichtbarkeit(bool kij, const std::array<bool, kZeilen>& zeilen) {
    const bool tAbh = s_.model.bFitOhneTAbh == kFalse;
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        const bool sichtbar = zeilen[u] && (tAbh || IstA(k));
        parFitVisible[u] = sichtbar;
        if (sichtbar) {
            txtLimVisible[2 * u] = txtLimVisible[2 * u + 1] = true;
            chkParVisible[u] = true;
            lblTVisible[u + 4] = tAbh;
        } else if (zeilen[u]) {
            // A b or c row without temperature dependence.
            txtLimVisible[2 * u] = txtLimVisible[2 * u + 1] = false;
            chkParVisible[u] = false;
        }
    }
    if (kij) {
        // Without temperature dependence row 0 is the only k(ij) row left, so ticking it as fixed
        // would leave nothing to fit; its box is hidden and its label stays.
        if (!tAbh) {
            lblTVisible[4] = true;
            chkParVisible[0] = false;
        }
        // The k(ij) layout marks rows 0 to 2 only, so the second group, still visible from the
        // reset, has to be hidden explicitly.
        for (size_t k = 3; k <= 5; ++k)
            chkParVisible[k] = txtLimVisible[2 * k] = txtLimVisible[2 * k + 1] = false;
    } else {
        chkParVisible[0] = chkParVisible[3] = true;
    }
}

void FittingController::SetUp() {
    ModelData& m = s_.model;
    // The ideal mixture and the UNIFAC variants have no parameters to fit: Wilson's are fitted, and go
    // into Wilson's set, not into the set of whatever model was active before.
    if (m.iGEModell < 1 || m.iGEModell > 9) m.iGEModell = 1;
    // Has to come before Einrichten, which picks height, limits and layout by the iFitModell set
    // here.
    SetzeModell();
    leftTwips = s_.win.iFittingLeft;
    topTwips = s_.win.iFittingTop;

    const bool konsistenz = s_.exp.bKonsistenzTest != kFalse;
    caption = konsistenz ? "Fitting for the consistency test" : "Fitting of model parameters";
    // The other two fit types are disabled for the consistency test, so a type left over from an
    // ordinary fit must not stay in force.
    if (konsistenz) s_.exp.iFitArt = 0;
    optFitArt[1].enabled = optFitArt[2].enabled = !konsistenz;
    cmdWeiter.toolTip = konsistenz ? " to the diagram \"Consistency test\" " : " to the window \"Models\" ";
    cmdWeiter.enabled = false;

    DampfKombi.items = {"ideal gas phase", "virial equation without kij input",
                        "virial equation with kij input"};
    DampfKombi.index = -1;
    // Goes through the same path as a choice by the user, so merely setting up the window can
    // clear pair parameters, or fall back to the ideal gas phase with an error message when
    // component data are missing.
    if (m.iDampfKorrektur >= 0 && m.iDampfKorrektur <= 2) DampfKombiWaehlen(m.iDampfKorrektur);
    iOptFitArt = s_.exp.iFitArt;
    Einrichten();
    // Comes after Einrichten so that the fit is compared with the new row texts and not with those
    // just replaced.
    ModellGesetzt();
    // The rows were set up anew: a fit this or an earlier change took stays marked as taken.
    if (fitVeraltet_) Veraltet();
}

void FittingController::Einrichten() {
    const ModelData& m = s_.model;
    // Remembers the concept the rows are built for; ModellFolgen compares against it to decide
    // whether they must be rebuilt.
    eingerichtet_ = KonzeptInKraft();
    const bool kij = eingerichtet_.kij;
    // Redlich-Kister lays out twelve rows, the other models nine at most, so its window is taller.
    heightTwips = iFitModell == 4 ? 8564 : 7620;
    SetzeKonzept(kij);
    iOptSimple = m.bFitOhneTAbh != kFalse ? 1 : 0;
    ZeilenZuruecksetzen();
    ModellLayout(kij);
    text5Visible = m.bFitOhneTAbh == kFalse;
    lblPar1Visible = lblUnitVisible = !kij;
    DampfTipp();
}

void FittingController::DampfTipp() {
    DampfKombi.toolTip =
        s_.model.iDampfKorrektur == 2
            ? " NOTE: k(ij) values must be entered manually in the \"Models\" window  before fitting."
            : "";
}

void FittingController::ModellFolgen() {
    const Konzept k = KonzeptInKraft();
    if (!(k == eingerichtet_)) {
        // The rows of the concept in force, with what was typed into their boxes.
        const auto werte = parFit;
        // The copies have to be taken before Einrichten, which resets every row text and empties
        // getippt_.
        const auto grenzen = txtLim;
        const std::set<int> getippt = getippt_;
        const bool zeilen = zeilenGetippt_;
        ModellZeigen();
        Einrichten();
        // Only boxes the user typed into get their text back; the rest keep the defaults of the
        // new concept. Numbers from 12 on are limits: box 15 is txtLim[3], the upper limit of row
        // 1.
        for (int b : getippt) {
            if (b < kZeilen)
                parFit[static_cast<size_t>(b)] = werte[static_cast<size_t>(b)];
            else
                txtLim[static_cast<size_t>(b - kZeilen)] = grenzen[static_cast<size_t>(b - kZeilen)];
        }
        getippt_ = getippt;
        zeilenGetippt_ = zeilen;
        if (fitVeraltet_) Veraltet();
    } else {
        // The concept is the same, but the mixing rule or the equation of state may have changed
        // within it, so the labels are rewritten while the rows and the fitted model stay.
        SetzeKonzept(k.kij);
    }
    EinstellungenFolgen();
    DampfTipp();
}

// The fit is checked before the shell is told, so whatever follows that call finds an outdated fit
// already marked.
void FittingController::ModellGesetzt() {
    ErgebnisAbgleichen();
    s_.ui.shell->ModellGeaendert();
}

// Writes the window's model back into the field of the concept in force if another window has
// changed it, and SetzeModell then brings the parameter set into line. Under the van der Waals
// rule the GE model is not in use, so nothing is written. The rows are not set up again and keep
// what was typed.
void FittingController::FitModellInKraft() {
    ModelData& m = s_.model;
    const bool phi = m.bPhiPhiKonzept != kFalse;
    int16_t& code = phi ? m.iGEMixRuleModell : m.iGEModell;
    if (code != iFitModell && !(phi && m.iMixRule < 5)) {
        code = iFitModell;
        SetzeModell();
    }
    ModellGesetzt();
}

// ---- the options ----

void FittingController::OptFitModel_Click(int index) {
    // The options do not follow the order of the model codes: option 2 is UNIQUAC with code 9,
    // option 3 Redlich-Kister with code 4.
    static constexpr int16_t kModell[4] = {1, 2, 9, 4};
    if (index < 0 || index > 3) return;
    // Another model has rows of its own: what was typed into this one's is not dropped unasked.
    if (kModell[index] != iFitModell && zeilenGetippt_ &&
        !s_.ui.msg->AskWarning("The start values and limits typed are replaced\r\nby those of the model "
                               "chosen.\r\n\r\nDo you want this?"))
        return;
    // A refusal has returned before anything was written. From here the choice goes into the field
    // of the concept in force, and it must be there before SetUp, which reads iFitModell back from
    // it.
    iFitModell = kModell[index];
    if (s_.model.bPhiPhiKonzept != kFalse)
        s_.model.iGEMixRuleModell = iFitModell;
    else
        s_.model.iGEModell = iFitModell;
    SetUp();
}

void FittingController::optSimple_Click(int index) {
    s_.model.bFitOhneTAbh = index == 1 ? kTrue : kFalse;
    // The same model's rows, only more or fewer of them shown: what they hold, typed or fitted, stays.
    const auto werte = parFit;
    const auto grenzen = txtLim;
    const auto fix = chkPar;
    const std::vector<Flag> fitFix = s_.exp.aFitFix;
    const bool getippt = zeilenGetippt_;
    SetUp();
    // SetUp has reset the texts, ticks and flags, so the copies go back in afterwards. Visibility
    // is not restored, as SetUp has just worked it out for the new option.
    parFit = werte;
    txtLim = grenzen;
    chkPar = fix;
    s_.exp.aFitFix = fitFix;
    zeilenGetippt_ = getippt;
}

void FittingController::optFitArt_Click(int index) {
    if (index < 0 || index > 2) return;
    s_.exp.iFitArt = static_cast<int16_t>(index);
    iOptFitArt = index;
    // The fit type belongs to the experimental data and not to the model settings, so only the fit
    // is checked and the shell is not told. The same holds for the ticks in chkPar_Click.
    ErgebnisAbgleichen();
}

void FittingController::optPGrenzfall_Click(int index) {
    // Mixing rule and pressure limit change as a pair: option 0 gives rule 6 with limit 0, any
    // other index rule 5 with limit 1.
    s_.model.iMixRule = index == 0 ? 6 : 5;
    s_.model.iPGrenzfall = index == 0 ? 0 : 1;
    optPGrenzfall = index == 0 ? 0 : 1;
    ModellGesetzt();
}

void FittingController::chkPar_Click(int index, bool ticked) {
    if (index < 0 || index >= kZeilen) return;
    chkPar[static_cast<size_t>(index)] = ticked;
    s_.exp.aFitFix[static_cast<size_t>(index)] = ToFlag(ticked);
    ErgebnisAbgleichen();
}

void FittingController::DampfKombi_Click(int index) {
    DampfKombiWaehlen(index);
}

// Puts a vapour-phase model in force. The ideal gas phase needs no data; both virial choices need
// acentric factors and critical data, and without them the setting falls back to 0 with a message.
// An index outside 0 to 2 changes nothing.
void FittingController::DampfKombiWaehlen(int index) {
    if (index < 0 || index > 2) return;
    DampfKombi.index = index;
    ModelData& m = s_.model;
    if (index == 0) {
        m.iDampfKorrektur = 0;
        ModellGesetzt();
        return;
    }
    if (index == 1) {
        // The choice without k(ij) input zeroes entries 7 and 8 of every pair in sets 1 to 8, in
        // both orders of the components. The count is capped at the table's bound so that a larger
        // mixture does not index past it.
        const int n = std::min<int>(s_.mix.nKomp, m.ParBinaer.UBoundKomp());
        for (int set = 1; set <= 8; ++set)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (i != j) m.ParBinaer(set, 7, i, j) = m.ParBinaer(set, 8, i, j) = 0;
    }
    if (s_.lage.bOmegaOK != kFalse && s_.mix.bKritOK != kFalse) {
        m.iDampfKorrektur = static_cast<int16_t>(index);
        ModellGesetzt();
        return;
    }
    // The fallback is in force and announced before the message opens, so the settings already
    // agree while the user reads it.
    m.iDampfKorrektur = 0;
    ModellGesetzt();
    // Only one reason is named: if both kinds of data are missing, the message speaks of the
    // acentric factors.
    const char* fehlt = s_.lage.bOmegaOK == kFalse ? "Not all acentric factors are available"
                                                   : "not all critical data were available";
    s_.ui.msg->Error(std::string(fehlt) + "\r\nonly ideal gas phase calculation possible");
}

void FittingController::cmdEsc_Click() {
    if (view_) view_->CloseWindow();
}

void FittingController::cmdHelp_Click() {
    s_.ui.shell->ShowHelp(s_.exp.bKonsistenzTest != kFalse ? 20491 : 20490);
}

// Takes the top before the left position; both are integers, so swapped arguments would compile
// unnoticed.
void FittingController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iFittingTop = topTwips;
    s_.win.iFittingLeft = leftTwips;
    // What the closing gives back is no news for a window that goes.
    fit_.beiVeraltet = nullptr;
    fit_.Verwerfen();
}

// ---- whether the fit shown holds ----

std::string FittingController::Eigene() const {
    // The line feed after each text keeps neighbouring boxes apart: "1" and "23" would otherwise
    // read the same as "12" and "3". Hidden boxes are included.
    std::string e;
    for (const std::string& t : parFit) e += t + '\n';
    for (const std::string& t : txtLim) e += t + '\n';
    return e;
}

// Hands the current row texts to the fit and changes the display only when that reports the fit as
// taken. The result tells the caller whether the window has something new to show.
bool FittingController::ErgebnisAbgleichen() {
    if (!fit_.Abgleichen(Eigene())) return false;
    Veraltet();
    return true;
}

void FittingController::Veraltet() {
    // The fitted values stay in the start-value boxes: a new run starts from them.
    std::string warum;
    // Called only for the reason it writes into the text; its return value is not needed here.
    fit_.Gilt(&warum);
    fitVeraltet_ = true;
    lblResult1 = warum;
    lblResult1Visible = true;
    cmdWeiter.enabled = false;
    cmdWeiterFarbe = kColorButtonFace;
}

// Copies the settings into the fields directly. Going through DampfKombiWaehlen would write
// settings and notify the shell for a change that came from elsewhere.
void FittingController::EinstellungenFolgen() {
    const ModelData& m = s_.model;
    DampfKombi.index = m.iDampfKorrektur >= 0 && m.iDampfKorrektur <= 2 ? m.iDampfKorrektur : -1;
    // Depends on Frame3Visible, so SetzeKonzept has to have run for the current concept first, as
    // it has in ModellFolgen.
    if (Frame3Visible) optPGrenzfall = m.iMixRule == 6 ? 0 : m.iMixRule == 5 ? 1 : -1;
}

bool FittingController::Zeile_Change(int box) {
    // Set even when the box is unknown (-1), so OptFitModel_Click still asks before replacing the
    // rows. Only a known box, 0 to 35, is remembered and keeps its text through a change of
    // concept.
    zeilenGetippt_ = true;
    if (box >= 0 && box < 3 * kZeilen) getippt_.insert(box);
    return ErgebnisAbgleichen();
}

}  // namespace mixtherm
