#include "app/expdata/FittingController.h"

#include <algorithm>
#include <cmath>

#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/ModellEinstellungen.h"
#include "base/Declare.h"
#include "app/shell/DiagrammMenue.h"
#include "base/TextForms.h"
#include "core/curves/SingleCalc.h"

namespace mixtherm {

namespace {

constexpr const char* kFitTitelErfolglos = "Fitting procedure was not successful ";
constexpr const char* kFitTextErfolglos =
    " - check the experimental data (is T /  p column \r\n   existing for isothermal / isobaric "
    "datasets?)\r\n"
    " - vary the initial values";
constexpr const char* kLesefehler = "No result was obtained\r\nCheck your input data";
constexpr const char* kKeineLoesung =
    "The program cannot find a solution.\r\nAdjust the parameters step by step or find out\r\n"
    "suited initial parameters by trial and error.";
constexpr const char* kKeinXV =
    "This fitting requires data of the vapor phase composition x(V),\r\nthat are not available; see Editor "
    "for exper. data\r\n\r\nIt is switched now to the fitting of T-p-x(L) data.\r\nRepeat \"Start fitting\" ";
constexpr const char* kMinimumTitel = "Possibly no  minimum of the objective function has been reached yet.";
constexpr const char* kMinimumText =
    "Restart the fitting procedure until the value\r\nof the objective function can no longer be reduced."
    "\r\n\r\nIf convergence is not achieved, check all\r\nyour input data or change the initial values.";
constexpr const char* kCaptionLaeuft = "Fitting running ...";
constexpr const char* kCaptionFertig = "Fitting of Model Parameters";

bool IstA(int k) {
    return k % 3 == 0;
}

// The fitting programs take and give the energies in K whatever unit the user keeps the pair in (the
// window says so); Redlich-Kister coefficients are dimensionless. Fitted values never enter the store
// without this unit beside them: the diagrams and calculations, which may run while the window is open,
// would otherwise read kelvins as J/mol or cal/mol.
void ErfasseFitEinheit(ModelData& m, int sub) {
    const int set = m.iParSet;
    if (set >= m.aParEinheit.LBound1() && set <= m.aParEinheit.UBound1() && sub >= m.aParEinheit.LBound2() &&
        sub <= m.aParEinheit.UBound2())
        m.aParEinheit(set, sub) =
            static_cast<int16_t>(set == 3 || set == 7 ? kEinheitDimensionslos : kEinheitK);
}

}  // namespace

// ---- set-up ----

FittingController::FittingController(ProgramState& s, KonsistenzDiagramm& diagramm, FittingView* view)
    : s_(s), diagramm_(diagramm), view_(view) {
    lblT[0] = "Start value";
    lblT[1] = "Lower limit";
    lblT[2] = "Upper limit";
    lblT[3] = "fixed";
    for (int k = 0; k < kZeilen; ++k)
        lblT[static_cast<size_t>(k + 4)] = k % 3 == 0 ? "a =" : k % 3 == 1 ? "b =" : "c =";
    optFitArt[0].caption = "T - p -x(L)";
    optFitArt[1].caption = " T-p-x(L)-x(V)";
    optFitArt[2].caption = "T - x(L) - x(V)";
    OptFitModel[1].caption = "NRTL";
    OptFitModel[2].caption = "UNIQUAC";
    OptFitModel[3].caption = "REDLICH-KISTER";
    cmdWeiter.caption = "Continue >";
    cmdWeiter.enabled = false;
}

void FittingController::Form_Load() {
    SetUp();
}

void FittingController::SetzeModell() {
    ModelData& m = s_.model;
    if (m.bPhiPhiKonzept != kFalse) {
        iFitModell = m.iGEMixRuleModell;
        OptFitModel[0].caption = "WILSON(+Porter)";
        if (const int set = ParSetFuerGEMixRule(m.iGEMixRuleModell); set == 5 || set == 6 || set == 8)
            m.iParSet = static_cast<int16_t>(set);
    } else {
        iFitModell = m.iGEModell;
        OptFitModel[0].caption = "WILSON";
        if (const int set = ParSetFuerGEModell(m.iGEModell); set >= 1 && set <= 4)
            m.iParSet = static_cast<int16_t>(set);
    }
}

void FittingController::SetzeKonzept(bool kij) {
    const ModelData& m = s_.model;
    const bool phi = m.bPhiPhiKonzept != kFalse;
    DampfKombi.visible = Label2Visible = !phi;
    OptFitModel[3].visible = !phi;
    Frame3Visible = phi && !kij;
    Frame1Enabled = !kij;
    Frame2 = kij ? "k(ij) parameter are generated for  " : "GE parameters are generated for ";
    if (phi) {
        optPGrenzfall = m.iMixRule == 6 ? 0 : m.iMixRule == 5 ? 1 : -1;
        Label3 = kij ? "phi-phi Concept (vdW mixing rule)" : "phi-phi Concept (GE mixing rule)";
        Label4 = m.iCEOS >= 2 && m.iCEOS - 2 < static_cast<int>(aEOSName.size())
                     ? aEOSName[static_cast<size_t>(m.iCEOS - 2)]
                     : "";
    } else {
        Label3 = "Raoult's concept (activity coefficients)  ";
        Label4 = "(k(ij) parameters are set to ZERO)";
    }
}

void FittingController::ZeilenZuruecksetzen() {
    const bool rk = iFitModell == 4;
    lblResult1Visible = false;
    raVisible[2] = raVisible[3] = false;
    raVisible[0] = raVisible[1] = true;
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        chkPar[u] = false;
        s_.exp.aFitFix[u] = kFalse;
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

void FittingController::Fixiere(int k) {
    chkPar[static_cast<size_t>(k)] = true;
    s_.exp.aFitFix[static_cast<size_t>(k)] = kTrue;
}

void FittingController::ModellLayout(bool kij) {
    const bool phi = s_.model.bPhiPhiKonzept != kFalse;
    std::array<bool, kZeilen> zeilen{};
    const auto zeige = [&](int bis) {
        for (int k = 0; k <= bis; ++k) zeilen[static_cast<size_t>(k)] = true;
    };
    const auto limits = [&](int k, const char* lo, const char* hi) {
        txtLim[static_cast<size_t>(2 * k)] = lo;
        txtLim[static_cast<size_t>(2 * k + 1)] = hi;
    };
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
        for (int k : {7, 8}) Fixiere(k);
        iOptFitModel = 0;
    } else if (iFitModell == 1 || iFitModell == 0 || iFitModell == 20 || iFitModell == 21) {
        ra[0] = "lambda(1-2)";
        ra[1] = "lambda(2-1)";
        zeige(5);
        iOptFitModel = 0;
    }
    Sichtbarkeit(kij, zeilen);
}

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
        if (!tAbh) {
            lblTVisible[4] = true;
            chkParVisible[0] = false;
        }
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
    SetzeModell();
    const bool phi = m.bPhiPhiKonzept != kFalse;
    const bool kij = phi && m.iMixRule < 5;
    leftTwips = s_.win.iFittingLeft;
    topTwips = s_.win.iFittingTop;
    heightTwips = iFitModell == 4 ? 8564 : 7620;
    SetzeKonzept(kij);

    const bool konsistenz = s_.exp.bKonsistenzTest != kFalse;
    caption = konsistenz ? "Fitting for the consistency test" : "Fitting of model parameters";
    if (konsistenz) s_.exp.iFitArt = 0;
    optFitArt[1].enabled = optFitArt[2].enabled = !konsistenz;
    cmdWeiter.toolTip = konsistenz ? " to the diagram \"Consistency test\" " : " to the window \"Models\" ";
    cmdWeiter.enabled = false;

    DampfKombi.items = {"ideal gas phase", "virial equation without kij input",
                        "virial equation with kij input"};
    DampfKombi.index = -1;
    DampfKombi.toolTip.clear();
    if (m.iDampfKorrektur >= 0 && m.iDampfKorrektur <= 2) DampfKombi_Click(m.iDampfKorrektur);
    iOptSimple = m.bFitOhneTAbh != kFalse ? 1 : 0;
    iOptFitArt = s_.exp.iFitArt;

    ZeilenZuruecksetzen();
    ModellLayout(kij);
    text5Visible = m.bFitOhneTAbh == kFalse;
    lblPar1Visible = lblUnitVisible = !kij;
    if (m.iDampfKorrektur == 2)
        DampfKombi.toolTip =
            " NOTE: k(ij) values must be entered manually in the \"Models\" window  before fitting.";
}

// ---- the options ----

void FittingController::OptFitModel_Click(int index) {
    static constexpr int16_t kModell[4] = {1, 2, 9, 4};
    if (index < 0 || index > 3) return;
    iFitModell = kModell[index];
    if (s_.model.bPhiPhiKonzept != kFalse)
        s_.model.iGEMixRuleModell = iFitModell;
    else
        s_.model.iGEModell = iFitModell;
    SetUp();
}

void FittingController::optSimple_Click(int index) {
    s_.model.bFitOhneTAbh = index == 1 ? kTrue : kFalse;
    SetUp();
}

void FittingController::optFitArt_Click(int index) {
    if (index < 0 || index > 2) return;
    s_.exp.iFitArt = static_cast<int16_t>(index);
    iOptFitArt = index;
}

void FittingController::optPGrenzfall_Click(int index) {
    s_.model.iMixRule = index == 0 ? 6 : 5;
    s_.model.iPGrenzfall = index == 0 ? 0 : 1;
    optPGrenzfall = index == 0 ? 0 : 1;
}

void FittingController::chkPar_Click(int index, bool ticked) {
    if (index < 0 || index >= kZeilen) return;
    chkPar[static_cast<size_t>(index)] = ticked;
    s_.exp.aFitFix[static_cast<size_t>(index)] = ToFlag(ticked);
}

void FittingController::DampfKombi_Click(int index) {
    if (index < 0 || index > 2) return;
    DampfKombi.index = index;
    ModelData& m = s_.model;
    if (index == 0) {
        m.iDampfKorrektur = 0;
        return;
    }
    if (index == 1) {
        const int n = std::min<int>(s_.mix.nKomp, m.ParBinaer.UBoundKomp());
        for (int set = 1; set <= 8; ++set)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    if (i != j) m.ParBinaer(set, 7, i, j) = m.ParBinaer(set, 8, i, j) = 0;
    }
    if (s_.lage.bOmegaOK != kFalse && s_.mix.bKritOK != kFalse) {
        m.iDampfKorrektur = static_cast<int16_t>(index);
        return;
    }
    m.iDampfKorrektur = 0;
    const char* fehlt = s_.lage.bOmegaOK == kFalse ? "Not all acentric factors are available"
                                                   : "not all critical data were available";
    s_.ui.msg->Error(std::string(fehlt) + "\r\nonly ideal gas phase calculation possible");
}

void FittingController::txtLim_KeyPress(int& key) {
    if (key == 3 || key == 22) return;
    if (IsNumericKey(key) == kFalse) key = 0;
}

void FittingController::cmdEsc_Click() {
    if (view_) view_->CloseWindow();
}

void FittingController::cmdHelp_Click() {
    s_.ui.shell->ShowHelp(s_.exp.bKonsistenzTest != kFalse ? 20491 : 20490);
}

void FittingController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iFittingTop = topTwips;
    s_.win.iFittingLeft = leftTwips;
    // Consistency mode ends with its window, "Continue >" or not: a fitting window opened later by the
    // fitting command would otherwise come up in it, and the diagram's point sets carry its label.
    s_.exp.bKonsistenzTest = kFalse;
}

// ---- the run ----

bool FittingController::VerbergeWennKeinProgramm() {
    const bool zust = s_.model.bPhiPhiKonzept != kFalse;
    const char* programm = zust ? kFitProgrammZust : kFitProgrammRaoult;
    if (FileExists(s_, programm) != kFalse) return false;
    s_.ui.msg->Error(std::string("... program ") + programm + " not found ");
    if (zust && view_) view_->CloseWindow();
    return true;
}

void FittingController::ZeilenUebernehmen() {
    ExpData& e = s_.exp;
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        e.aFitStart[u] = static_cast<float>(Val(parFit[u]));
        e.aFitMin[u] = static_cast<float>(Val(txtLim[2 * u]));
        e.aFitMax[u] = static_cast<float>(Val(txtLim[2 * u + 1]));
        if (s_.model.bFitOhneTAbh != kFalse && !IstA(k)) {
            e.aFitFix[u] = kTrue;
            e.aFitStart[u] = 0;
        }
    }
}

// Without this run's input file the program would fit the previous run's input, and a result file left
// by an earlier run would be read as this run's: either ends the run before the program starts.
bool FittingController::EingabeSchreiben(bool zust) {
    if (!(zust ? schreib_to_FitZust(s_) : schreib_to_FitRaoult(s_))) return false;
    const char* ergebnis = zust ? kFromFitZDatei : kFromFitDatei;
    if (DeleteAppFile(s_, ergebnis)) return true;
    s_.ui.msg->Error(std::string("The file ") + ergebnis + " of an earlier run could not be deleted.");
    return false;
}

ProcessOutcome FittingController::ProgrammLaufen(bool zust) {
    Sanduhr sanduhr(s_);
    ProcessPoll abbrechen;
    if (view_) abbrechen = [this] { return view_->LaufAbbrechen(); };
    int exitCode = 0;
    const ProcessOutcome ergebnis = s_.ui.process->RunAndWaitLimited(
        ResolveAppFile(s_, zust ? kFitProgrammZust : kFitProgrammRaoult), {}, s_.app.sAppPfad,
        zust ? kZeitLimitZustMs : kZeitLimitMs, abbrechen, exitCode);
    if (view_) view_->LaufBeendet();
    return ergebnis;
}

void FittingController::LaufFehlgeschlagen(ProcessOutcome ergebnis, const std::string& programm) {
    s_.exp.bFitOK = kFalse;
    if (ergebnis == ProcessOutcome::NotStarted)
        s_.ui.msg->Box("... when executing " + programm, "fatal error...", MsgIcon::Critical, MsgButtons::Ok);
    else if (ergebnis != ProcessOutcome::Cancelled)
        s_.ui.msg->Error(kKeineLoesung);
}

void FittingController::cmdStart_Click() {
    ExpData& e = s_.exp;
    float summe = 0;
    for (int k = 1; k <= e.nExpPunkte && static_cast<size_t>(k) < e.aExpPunkte.size(); ++k)
        summe += static_cast<float>(e.aExpPunkte[static_cast<size_t>(k)].xV2);
    if (summe < 1e-6f && e.iFitArt > 0) {
        s_.ui.msg->Error(kKeinXV);
        optFitArt_Click(0);
        return;
    }
    if (VerbergeWennKeinProgramm()) return;

    lblResult1Visible = false;
    ZeilenUebernehmen();
    const bool zust = s_.model.bPhiPhiKonzept != kFalse;
    if (!EingabeSchreiben(zust)) {
        e.bFitOK = kFalse;
        return;
    }
    const std::string vorher = caption;
    caption = kCaptionLaeuft;
    if (view_) view_->ShowCaptionNow();
    const ProcessOutcome ergebnis = ProgrammLaufen(zust);
    if (ergebnis != ProcessOutcome::Finished) {
        // Nothing ran to its end: the window is as before the run, save that no fit is usable now.
        caption = vorher;
        LaufFehlgeschlagen(ergebnis, zust ? kFitProgrammZust : kFitProgrammRaoult);
        return;
    }
    e.bFitOK = kTrue;
    const bool gelesen = read_from_Fit(s_, s_.model.ParBinaerFit, iFitIterationen, fFitZielfunktion) == 0;
    lblResult1Visible = cmdWeiter.enabled = gelesen;
    if (gelesen) {
        ErgebnisZeigen();
    } else {
        // Nothing of an unreadable result may be accepted later by "Continue >".
        e.bFitOK = kFalse;
        s_.ui.msg->SubError("read_from_Fit", kLesefehler);
    }
    caption = kCaptionFertig;
}

void FittingController::ErgebnisZeigen() {
    ModelData& m = s_.model;
    cmdWeiterFarbe = kHellgruen;
    if (iFitIterationen < 20000) {
        cmdStartFarbe = kColorButtonFace;
    } else {
        cmdStartFarbe = kHellgruen;
        s_.ui.msg->Box(kMinimumText, kMinimumTitel, MsgIcon::Exclamation, MsgButtons::Ok);
    }
    if (fFitZielfunktion == 0) s_.exp.bFitOK = kFalse;
    lblResult1 = "Objective function after " + std::to_string(iFitIterationen) +
                 " iterations: " + StrSingle(fFitZielfunktion);
    for (int k = 0; k < kZeilen; ++k)
        parFit[static_cast<size_t>(k)] =
            StrDouble(ParBinaerWert(m.ParBinaerFit, m.iParSet, k + 1, s_.mix.iBinKomp1, s_.mix.iBinKomp2));
    if (s_.exp.bFitOK != kFalse) {
        m.ParBinaer = m.ParBinaerFit;
        const int i = std::min(s_.mix.iBinKomp1, s_.mix.iBinKomp2),
                  j = std::max(s_.mix.iBinKomp1, s_.mix.iBinKomp2);
        ErfasseFitEinheit(m, BinaerPaarIndex(s_.mix.nKomp, i, j));
    }
}

// ---- accepting the fit ----

void FittingController::cmdWeiter_Click() {
    ModelData& m = s_.model;
    ExpData& e = s_.exp;
    if (e.bFitOK != kFalse) {
        if (m.iParSet >= 1 && m.iParSet <= BinaryParams::kSets && m.aParSetInfo.UBound2() >= 6 &&
            m.aParSetInfo.UBound1() >= m.iParSet) {
            const float info[5] = {static_cast<float>(m.iDampfKorrektur), static_cast<float>(m.iMixRule),
                                   static_cast<float>(m.iGEMixRuleModell), static_cast<float>(m.iCEOS),
                                   static_cast<float>(m.iPGrenzfall)};
            for (int c = 1; c <= 5; ++c) m.aParSetInfo(m.iParSet, c) = info[c - 1];
            m.aParSetInfo(m.iParSet, 6) = fFitZielfunktion;
        }
        if (view_) view_->CloseWindow();
        if (e.bKonsistenzTest != kFalse)
            KonsistenzDiagrammZeichnen();
        else
            Uebergabe();
        ErfasseFitEinheit(m, s_.mix.iSubSystem);
    } else {
        m.iGEModell = m.iGEModellVorFit;
        m.iGEMixRuleModell = m.iGEMixRuleModellVorFit;
        s_.ui.msg->Box(kFitTextErfolglos, kFitTitelErfolglos, MsgIcon::Critical, MsgButtons::Ok);
        if (s_.ui.shell->IsFormLoaded("frmGEInput")) s_.ui.shell->SetCaption("frmGEInput.txtFQS", "");
    }
    m.bSkipUmrechnung = kTrue;
}

void FittingController::Uebergabe() {
    const bool phi = s_.model.bPhiPhiKonzept != kFalse;
    std::string text =
        "The calculated parameters are  now entered\r\ninto  the parameter table of the selected "
        "model.\r\n\r\n"
        "This model can subsequently be applied to\r\n- 2D Diagrams\r\n- Calculations\r\n";
    if (!phi) text += "- Distillations\r\n";
    text += "\r\nangewendet werden.";
    s_.ui.msg->Info("Information", text);
    ShellView& sh = *s_.ui.shell;
    sh.UnloadForm("frmVModell");
    sh.ShowForm("frmVModell");
    sh.PressButton("frmVModell", "GEParButton");
    sh.ShowForm("frmGEInput");
    sh.SetCaption("frmGEInput.txtFQS", fFitZielfunktion > 0 ? StrSingle(fFitZielfunktion) : "");
}

void FittingController::KonsistenzDiagrammZeichnen() {
    diagramm_.Schliessen();
    s_.diag.iDiagrammTyp = 250;
    s_.diag.iGraph2DRechteck = 0;
    int16_t typ = 250;
    diagramm_.Oeffnen(typ);
    diagramm_.mnuMarky0_Click();
    diagramm_.Marky_Konsistenz();
    KonsistenzTestAbweichungen(s_.exp.fMittlAbw, s_.exp.fBias);
    diagramm_.cmdExternPoints_Click();
    diagramm_.VerbergeMausZ();
    s_.exp.bKonsistenzTest = kFalse;
}

void FittingController::KonsistenzTestAbweichungen(float& fMittlAbw, float& fBias) {
    ExpData& e = s_.exp;
    s_.diag.iIsoModus = 1;
    s_.diag.iDiagKomp1 = 1;
    s_.diag.iDiagKomp2 = 2;
    const int n = std::max<int>(0, std::min<int>(e.nExpPunkte, static_cast<int>(e.aExpPunkte.size()) - 1));
    e.aExternPunkte.assign(static_cast<size_t>(n) + 1, KurvenPunktRec{});
    int m = 0;
    float summe = 0, summeAbs = 0;
    for (int k = 1; k <= n; ++k) {
        const ExpPunktRec& p = e.aExpPunkte[static_cast<size_t>(k)];
        if (!(p.xL2 <= 0 || p.xV2 > 0)) continue;
        ++m;
        float gapLo = 0, gapHi = 0, gapYV = 0, gapY = 0, fYV = 0;
        SinglePointRec r;
        CalcSinglePoint(s_, 250, p.xL2, p.T, 0, 0, gapLo, gapHi, gapYV, gapY, s_.diag.iDiagKomp1,
                        s_.diag.iDiagKomp2, fYV, r);
        const float d = static_cast<float>(p.xV2) - r.fY1;
        e.aExternPunkte[static_cast<size_t>(m)].Y = d;
        e.aExternPunkte[static_cast<size_t>(m)].X = static_cast<float>(p.xL2);
        summe += d;
        summeAbs += std::fabs(d);
    }
    if (m >= 4) {
        e.aExternPunkte[0].X = static_cast<float>(m);
        fMittlAbw = summeAbs / static_cast<float>(m);
        fBias = summe / static_cast<float>(m);
    } else {
        s_.ui.msg->Error("... too few measuring points for a consistency test ");
    }
}

}  // namespace mixtherm
