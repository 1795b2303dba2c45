// The fitting window's run of the fitting program and the hand-over of its result.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/expdata/FittingController.h"
#include "app/expdata/FittingControllerIntern.h"
#include "app/shell/DiagrammMenue.h"
#include "base/Declare.h"
#include "base/ProgrammMeldung.h"
#include "base/TextForms.h"
#include "core/curves/SingleCalc.h"
#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

using fitting_intern::IstA;

namespace {

constexpr const char* kFitTitelErfolglos = "Fitting procedure was not successful ";
constexpr const char* kFitTextErfolglos =
    " - check the experimental data (is T /  p column \r\n   existing for isothermal / isobaric "
    "datasets?)\r\n"
    " - vary the initial values";
constexpr const char* kKeinErgebnis = "No result was obtained";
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

// The fitting programs take and give the energies in K whatever unit the user keeps the pair in (the
// window says so); Redlich-Kister coefficients are dimensionless. Fitted values never enter the store
// without this unit beside them.
void ErfasseFitEinheit(ModelData& m, int set, int sub) {
    if (set >= m.aParEinheit.LBound1() && set <= m.aParEinheit.UBound1() && sub >= m.aParEinheit.LBound2() &&
        sub <= m.aParEinheit.UBound2())
        m.aParEinheit(set, sub) =
            static_cast<int16_t>(set == 3 || set == 7 ? kEinheitDimensionslos : kEinheitK);
}

// The rows a run hands to the fitting program. A run that yields no result puts none of them in force:
// they go back to what the last usable run, or the window's choices, left.
struct FitZeilenStand {
    std::vector<Flag> fix;
    std::vector<float> start, min, max;

    explicit FitZeilenStand(const ExpData& e)
        : fix(e.aFitFix), start(e.aFitStart), min(e.aFitMin), max(e.aFitMax) {}
    void Zurueck(ExpData& e) const {
        e.aFitFix = fix;
        e.aFitStart = start;
        e.aFitMin = min;
        e.aFitMax = max;
    }
};

}  // namespace

// ---- the run ----

bool FittingController::VerbergeWennKeinProgramm() {
    const bool zust = s_.model.bPhiPhiKonzept != kFalse;
    const char* programm = zust ? kFitProgrammZust : kFitProgrammRaoult;
    if (FileExists(s_, programm) != kFalse) return false;
    s_.ui.msg->Error(std::string("... program ") + programm + " not found ");
    if (zust && view_) view_->CloseWindow();
    return true;
}

bool FittingController::ZeilenNehmen() {
    genommen_.fill(std::nullopt);
    if (!view_) return false;
    std::vector<GetippteBox> boxen;
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        if (parFitVisible[u]) boxen.push_back({kStartBox(k), Erklaerung(), parFit[u]});
        if (!txtLimVisible[2 * u]) continue;
        boxen.push_back({kGrenzBox(k, false), Erklaerung(), txtLim[2 * u]});
        boxen.push_back({kGrenzBox(k, true), Erklaerung(), txtLim[2 * u + 1]});
    }
    if (!view_->BoxenNehmen(boxen)) return false;
    std::array<std::optional<double>, 3 * kZeilen> werte{};
    for (const GetippteBox& b : boxen) werte[static_cast<size_t>(b.nr)] = b.wert;
    // The fitting program holds a free row whose limits meet at that value, and refuses one whose lower
    // limit lies above the upper; a fixed row keeps its start value whatever its limits.
    for (int k = 0; k < kZeilen; ++k) {
        const auto& lo = werte[static_cast<size_t>(kGrenzBox(k, false))];
        const auto& hi = werte[static_cast<size_t>(kGrenzBox(k, true))];
        if (lo && hi && *lo > *hi && !chkPar[static_cast<size_t>(k)]) {
            view_->BoxAblehnen(kGrenzBox(k, true), "the lower limit lies above it (" +
                                                       Trim(txtLim[static_cast<size_t>(2 * k)]) + ")");
            return false;
        }
    }
    genommen_ = werte;
    return true;
}

void FittingController::ZeilenUebernehmen() {
    ExpData& e = s_.exp;
    // A row not shown is no input of the user's: its boxes are read as the layout filled them, as their
    // declaration reads them.
    const auto wert = [this](int nr, const std::string& text) {
        const auto& g = genommen_[static_cast<size_t>(nr)];
        double v = 0;
        if (!g && !ZahlBoxFehler(Erklaerung(), text, v).empty()) v = 0;
        return static_cast<float>(g ? *g : v);
    };
    for (int k = 0; k < kZeilen; ++k) {
        const auto u = static_cast<size_t>(k);
        e.aFitStart[u] = wert(kStartBox(k), parFit[u]);
        e.aFitMin[u] = wert(kGrenzBox(k, false), txtLim[2 * u]);
        e.aFitMax[u] = wert(kGrenzBox(k, true), txtLim[2 * u + 1]);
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

ProcessOutcome FittingController::ProgrammLaufen(bool zust, int& exitCode, std::string& meldung) {
    Sanduhr sanduhr(s_);
    ProcessPoll abbrechen;
    if (view_) abbrechen = [this] { return view_->LaufAbbrechen(); };
    const char* programm = zust ? kFitProgrammZust : kFitProgrammRaoult;
    std::string ausgabe;
    const ProcessOutcome ergebnis = s_.ui.process->RunAndWaitReporting(
        ResolveAppFile(s_, programm), {}, s_.app.sAppPfad, zust ? kZeitLimitZustMs : kZeitLimitMs, abbrechen,
        exitCode, ausgabe);
    meldung = ProgrammMeldung(programm, ausgabe, exitCode);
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
    Laufen();
}

void FittingController::Laufen() {
    ExpData& e = s_.exp;
    if (!ZeilenNehmen()) return;
    float summe = 0;
    for (int k = 1; k <= e.nExpPunkte && static_cast<size_t>(k) < e.aExpPunkte.size(); ++k)
        summe += static_cast<float>(e.aExpPunkte[static_cast<size_t>(k)].xV2);
    if (summe < 1e-6f && e.iFitArt > 0) {
        s_.ui.msg->Error(kKeinXV);
        optFitArt_Click(0);
        return;
    }
    if (VerbergeWennKeinProgramm()) return;
    FitModellInKraft();

    // The run starts: the fit shown before is superseded, whatever comes of the run.
    fit_.Verwerfen();
    fitVeraltet_ = false;
    lblResult1Visible = false;
    const FitZeilenStand zeilenVorher(e);
    ZeilenUebernehmen();
    const bool zust = s_.model.bPhiPhiKonzept != kFalse;
    if (!EingabeSchreiben(zust)) {
        zeilenVorher.Zurueck(e);
        e.bFitOK = kFalse;
        return;
    }
    const std::string vorher = caption;
    caption = kCaptionLaeuft;
    if (view_) view_->ShowCaptionNow();
    const std::string programm = zust ? kFitProgrammZust : kFitProgrammRaoult;
    int exitCode = 0;
    std::string meldung;
    const ProcessOutcome ergebnis = ProgrammLaufen(zust, exitCode, meldung);
    if (ergebnis != ProcessOutcome::Finished) {
        // Nothing ran to its end: the window is as before the run, save that no fit is usable now, and the
        // program folder as well: a result the program wrote before it was stopped is not left beside it.
        static_cast<void>(DeleteAppFile(s_, zust ? kFromFitZDatei : kFromFitDatei));
        caption = vorher;
        zeilenVorher.Zurueck(e);
        LaufFehlgeschlagen(ergebnis, programm);
        return;
    }
    e.bFitOK = kTrue;
    // A program that failed says why and leaves no result of this run: nothing is read.
    std::string grund;
    ergebnis_ = FitErgebnis{};
    const bool gelesen =
        exitCode == 0 && read_from_Fit(s_, arbeit_, iFitIterationen, fFitZielfunktion, &grund) == 0;
    lblResult1Visible = cmdWeiter.enabled = gelesen;
    if (gelesen) {
        ErgebnisZeigen();
        // Computed from the settings and rows in force now, the fitted values shown among them; the
        // boxes below run loops of their own, in which other windows may already change them.
        fit_.Berechnet(Eigene());
        if (iFitIterationen >= 20000)
            s_.ui.msg->Box(kMinimumText, kMinimumTitel, MsgIcon::Exclamation, MsgButtons::Ok);
        // What the program says of the result: points left out, a start moved, rows that kept their
        // start values.
        if (!meldung.empty())
            s_.ui.msg->Box(meldung, "Message from " + programm, MsgIcon::Exclamation, MsgButtons::Ok);
    } else {
        // Nothing of an unreadable result may be accepted later by "Continue >".
        e.bFitOK = kFalse;
        zeilenVorher.Zurueck(e);
        if (exitCode != 0)
            s_.ui.msg->Box(std::string(kKeinErgebnis) + "\r\n\r\n" + meldung, "Message from " + programm,
                           MsgIcon::Critical, MsgButtons::Ok);
        else
            s_.ui.msg->SubError("read_from_Fit", std::string(kLesefehler) + "\r\n\r\n" + grund);
    }
    caption = kCaptionFertig;
}

void FittingController::ErgebnisZeigen() {
    ModelData& m = s_.model;
    cmdWeiterFarbe = kHellgruen;
    cmdStartFarbe = iFitIterationen < 20000 ? kColorButtonFace : kHellgruen;
    if (fFitZielfunktion == 0) s_.exp.bFitOK = kFalse;
    lblResult1 = "Objective function after " + std::to_string(iFitIterationen) +
                 " iterations: " + StrSingle(fFitZielfunktion);
    // The boxes show the fitted values as start values, in single precision as a run reads them; the
    // window keeps every digit for "Continue >".
    FitErgebnis& r = ergebnis_;
    r.gelesen = true;
    r.set = m.iParSet;
    r.i = s_.mix.iBinKomp1;
    r.j = s_.mix.iBinKomp2;
    r.subSystem = BinaerPaarIndex(s_.mix.nKomp, std::min(r.i, r.j), std::max(r.i, r.j));
    r.nWerte = m.bPhiPhiKonzept != kFalse ? 24 : 20;
    for (int v = 1; v <= r.nWerte; ++v)
        r.werte[static_cast<size_t>(v - 1)] = ParBinaerWert(arbeit_, r.set, v, r.i, r.j);
    r.einstellungen = {static_cast<float>(m.iDampfKorrektur), static_cast<float>(m.iMixRule),
                       static_cast<float>(m.iGEMixRuleModell), static_cast<float>(m.iCEOS),
                       static_cast<float>(m.iPGrenzfall)};
    for (int k = 0; k < kZeilen; ++k)
        parFit[static_cast<size_t>(k)] = StrSingle(static_cast<float>(r.werte[static_cast<size_t>(k)]));
    zeilenGetippt_ = false;
    std::erase_if(getippt_, [](int b) { return b < kZeilen; });
}

void FittingController::ErgebnisEintragen() {
    ModelData& m = s_.model;
    const FitErgebnis& r = ergebnis_;
    if (r.set < 1 || r.set > BinaryParams::kSets || std::min(r.i, r.j) < 1 ||
        std::max(r.i, r.j) > m.ParBinaer.UBoundKomp())
        return;
    for (int v = 1; v <= r.nWerte; ++v)
        SetzeParBinaerWert(m.ParBinaer, r.set, v, r.i, r.j, r.werte[static_cast<size_t>(v - 1)]);
    ErfasseFitEinheit(m, r.set, r.subSystem);
    s_.exp.bFitUngesichert = kTrue;  // kept only by saving the project
}

// ---- accepting the fit ----

void FittingController::cmdWeiter_Click() {
    ProgramState& s = s_;
    ModelData& m = s.model;
    ExpData& e = s.exp;
    if (e.bFitOK == kFalse || !ergebnis_.gelesen) {
        // Nothing of the fit reaches the parameter table. The window stays for another run with the
        // settings it shows; left without a usable fit taken, it gives back everything it changed.
        // The parameter table keeps its values, and the GE-parameter window the quality of their fit.
        s.ui.msg->Box(kFitTextErfolglos, kFitTitelErfolglos, MsgIcon::Critical, MsgButtons::Ok);
        m.bSkipUmrechnung = kTrue;
        return;
    }
    // A fit is taken only with what it was computed from: after a change a new run is needed.
    std::string warum;
    if (!fit_.Gilt(Eigene(), &warum)) {
        if (fit_.Vorhanden()) fit_.Verwerfen(warum);
        Veraltet();
        s.ui.msg->Error(warum);
        return;
    }
    // Taken: what this handler writes from here on takes nothing from a window that is going.
    fit_.beiVeraltet = nullptr;
    fit_.Verwerfen();
    const int set = ergebnis_.set;
    if (set >= 1 && set <= BinaryParams::kSets && m.aParSetInfo.UBound2() >= 6 &&
        m.aParSetInfo.UBound1() >= set) {
        for (int c = 1; c <= 5; ++c)
            m.aParSetInfo(set, c) = ergebnis_.einstellungen[static_cast<size_t>(c - 1)];
        m.aParSetInfo(set, 6) = fFitZielfunktion;
    }
    ErgebnisEintragen();
    // The window closes next. This controller goes with it: from here on only the state and the
    // diagram.
    KonsistenzDiagramm& diagramm = diagramm_;
    const Flag konsistenz = e.bKonsistenzTest;
    if (view_) {
        view_->Annehmen();
        view_->CloseWindow();
    }
    if (konsistenz != kFalse) {
        KonsistenzDiagrammZeichnen(s, diagramm);
    } else {
        Uebergabe(s);
    }
    m.bSkipUmrechnung = kTrue;
}

void FittingController::Uebergabe(ProgramState& s) {
    const bool phi = s.model.bPhiPhiKonzept != kFalse;
    std::string text =
        "The calculated parameters are  now entered\r\ninto  the parameter table of the selected "
        "model.\r\n\r\n"
        "This model can subsequently be applied to\r\n- 2D Diagrams\r\n- Calculations\r\n";
    if (!phi) text += "- Distillations\r\n";
    text += "\r\nangewendet werden.";
    s.ui.msg->Info("Information", text);
    ShellView& sh = *s.ui.shell;
    sh.UnloadForm("frmVModell");
    sh.ShowForm("frmVModell");
    sh.PressButton("frmVModell", "GEParButton");
    // The window shows the pair and the quality of its fit from the set's record.
    sh.ShowForm("frmGEInput");
}

void FittingController::KonsistenzDiagrammZeichnen(ProgramState& s, KonsistenzDiagramm& diagramm) {
    diagramm.Schliessen();
    s.diag.iDiagrammTyp = 250;
    s.diag.iGraph2DRechteck = 0;
    int16_t typ = 250;
    diagramm.Oeffnen(typ);
    diagramm.mnuMarky0_Click();
    diagramm.Marky_Konsistenz();
    KonsistenzTestAbweichungen(s, s.exp.fMittlAbw, s.exp.fBias);
    diagramm.cmdExternPoints_Click();
    diagramm.VerbergeMausZ();
    s.exp.bKonsistenzTest = kFalse;
}

void FittingController::KonsistenzTestAbweichungen(ProgramState& s, float& fMittlAbw, float& fBias) {
    ExpData& e = s.exp;
    s.diag.iIsoModus = 1;
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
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
        CalcSinglePoint(s, 250, p.xL2, p.T, 0, 0, gapLo, gapHi, gapYV, gapY, s.diag.iDiagKomp1,
                        s.diag.iDiagKomp2, fYV, r);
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
        s.ui.msg->Error("... too few measuring points for a consistency test ");
    }
}

}  // namespace mixtherm
