// The fitting window without its widgets: the preparation of a fit (model, fit type, temperature
// dependence, vapour-phase model or pressure limit, the twelve parameter rows), one run of the external
// fitting program per "Start Fitting", the acceptance of the result ("Continue >") and the consistency
// test of the experimental data. The window shows the public fields after every handler and calls one
// handler per user action; a selection made here never runs a second handler.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/GetippteBoxen.h"
#include "app/models/VModellController.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"

namespace mixtherm {

// What the fitting needs of its own window.
class FittingView {
  public:
    virtual ~FittingView() = default;
    // Closes the fitting window once the running handler has returned.
    virtual void CloseWindow() {}
    // Shows `caption` at once: the run blocks the window until the program has ended.
    virtual void ShowCaptionNow() {}
    // Called again and again while the fitting program runs: the window keeps answering and offers a
    // way to stop the run; true once the user has asked for that.
    virtual bool LaufAbbrechen() { return false; }
    // The program has ended or was stopped: what the window showed for the run goes.
    virtual void LaufBeendet() {}
    // "Continue >" takes the fit: everything the window changed for its work stays. Called before the
    // window is asked to close, which otherwise gives it all back.
    virtual void Annehmen() {}
    // A change made elsewhere took the fit shown: the window shows the result line, "Continue >" and
    // the settings as they are now.
    virtual void ErgebnisVeraltet() {}
    // Takes the parameter rows' boxes the controller hands over (FittingController::kStartBox and
    // kGrenzBox number them) through their declarations, together: true with each box's value; false
    // after refusing the first that does not hold (named, focused, its typing selected).
    virtual bool BoxenNehmen(std::vector<GetippteBox>& boxen) = 0;
    // Refuses box `nr` for `grund`, which the window puts after the box's name.
    virtual void BoxAblehnen(int nr, const std::string& grund) = 0;
};

// What the consistency test needs of the diagram window frmGraph2D.
class KonsistenzDiagramm {
  public:
    virtual ~KonsistenzDiagramm() = default;
    virtual void Schliessen() = 0;
    // The diagram dispatcher for type iTyp (OpenDiagram).
    virtual void Oeffnen(int16_t& iTyp) = 0;
    // The marker line Y = 0 and the two consistency lines Y = +0.01 and -0.01.
    virtual void mnuMarky0_Click() = 0;
    virtual void Marky_Konsistenz() = 0;
    // The hidden button that draws aExternPunkte as a point set (with the deviation label while
    // bKonsistenzTest is set).
    virtual void cmdExternPoints_Click() = 0;
    // Hides the read-out labels lblMausPosZ and lblMausPosZ1.
    virtual void VerbergeMausZ() = 0;
};

struct FitOption {
    std::string caption;
    bool visible = true, enabled = true;
};

// What a run read from the fitting program, kept by the window until "Continue >" puts it into the
// parameter table: the values 1 .. nWerte of the pair (i, j) in the set the run filled, the binary
// sub-system whose unit it records, and the model settings it was fitted with (vapour-phase model,
// mixing rule, GE-mixing-rule model, equation of state, pressure limit), which the set's record names.
struct FitErgebnis {
    bool gelesen = false;
    int set = 0, i = 0, j = 0, subSystem = 0, nWerte = 0;
    std::array<double, 24> werte{};
    std::array<float, 5> einstellungen{};
};

class FittingController {
  public:
    static constexpr int kZeilen = 12;
    // The numbers of the rows' boxes handed to the window: row k's start value, its lower and upper limit.
    static constexpr int kStartBox(int k) { return k; }
    static constexpr int kGrenzBox(int k, bool oben) { return kZeilen + 2 * k + (oben ? 1 : 0); }
    // Every start value and limit: a single-precision number, named by its row and column.
    static ZahlBox Erklaerung() { return ZahlBox::Single(std::string()); }
    static constexpr int32_t kHellgruen = 0x00C0FFC0;  // RGB(192, 255, 192) as 0x00BBGGRR
    static constexpr int kZeitLimitMs = 50000;         // the activity-coefficient program's time limit
    // The equation-of-state program's, generous: its fits take longer, and the user can stop it sooner.
    static constexpr int kZeitLimitZustMs = 600000;

    FittingController(ProgramState& s, KonsistenzDiagramm& diagramm, FittingView* view = nullptr);

    // Handlers of the window's events.
    void Form_Load();
    // The model settings changed without the window (another window, a file read): what it shows of them
    // follows, nothing written. A concept it is not set up for (k(ij) or GE parameters, the phi-phi or
    // Raoult's) sets its rows up anew as opening it now would, for the model in force under that
    // concept; otherwise the model it fits stays its own, and the concept's labels, the vapour phase and
    // the pressure limit follow.
    void ModellFolgen();
    void OptFitModel_Click(int index);
    void optSimple_Click(int index);
    void optFitArt_Click(int index);
    void optPGrenzfall_Click(int index);
    void chkPar_Click(int index, bool ticked);
    void DampfKombi_Click(int index);
    void cmdStart_Click();
    void cmdWeiter_Click();
    void cmdEsc_Click();
    void cmdHelp_Click();
    void Form_QueryUnload(int topTwips, int leftTwips);
    // A start value or limit was typed into the box `box` (k for parFit k, kZeilen + j for txtLim j; -1:
    // not said which), the window having handed over its boxes: true when that took the fit shown, and the
    // result line and "Continue >" changed.
    bool Zeile_Change(int box = -1);

    // The consistency test: deviations x2(V)exp - y2(model) of the data set into aExternPunkte.
    void KonsistenzTestAbweichungen(float& fMittlAbw, float& fBias) {
        KonsistenzTestAbweichungen(s_, fMittlAbw, fBias);
    }
    static void KonsistenzTestAbweichungen(ProgramState& s, float& fMittlAbw, float& fBias);

    // What the window shows.
    std::string caption;
    int heightTwips = 7620, leftTwips = 0, topTwips = 0;
    std::string Frame2, Label3, Label4;
    bool Frame3Visible = false;
    int optPGrenzfall = -1;  // the selected pressure-limit option, -1 none
    bool Frame1Enabled = true;
    std::array<FitOption, 4> OptFitModel;
    int iOptFitModel = -1;  // the selected model option, -1 none
    std::array<FitOption, 3> optFitArt;
    int iOptFitArt = 0;
    int iOptSimple = 0;  // 0 "yes", 1 "no"
    ListeAnzeige DampfKombi;
    bool Label2Visible = true;
    std::string text5;
    bool text5Visible = true;
    // Group captions ra3 .. ra6.
    std::array<std::string, 4> ra;
    std::array<bool, 4> raVisible{};
    std::array<std::string, kZeilen> parFit;
    std::array<bool, kZeilen> parFitVisible{};
    std::array<std::string, 2 * kZeilen> txtLim;
    std::array<bool, 2 * kZeilen> txtLimVisible{};
    std::array<bool, kZeilen> chkPar{}, chkParVisible{};
    // Headings 0..3 and the coefficient labels k + 4 of row k.
    std::array<std::string, kZeilen + 4> lblT;
    std::array<bool, kZeilen + 4> lblTVisible{};
    bool lblPar1Visible = true;
    std::string lblUnit;
    bool lblUnitVisible = true;
    std::string lblResult1;
    bool lblResult1Visible = false;
    KnopfAnzeige cmdWeiter;
    int32_t cmdWeiterFarbe = kColorButtonFace;
    int32_t cmdStartFarbe = kHellgruen;

    // State of the window.
    int16_t iFitModell = 0;
    int16_t iFitIterationen = 0;
    float fFitZielfunktion = 0;
    // The last run's result; the parameter table holds the user's values until "Continue >".
    const FitErgebnis& Ergebnis() const { return ergebnis_; }
    // What the fit shown was computed from: the model settings and parameters, the components, the
    // data set, this window's options and typed rows. "Continue >" takes only a fit that still holds.
    ::mixtherm::Ergebnis& Fit() { return fit_; }

  private:
    struct Konzept {
        bool phi = false;
        bool kij = false;
        bool operator==(const Konzept&) const = default;
    };
    Konzept KonzeptInKraft() const;
    void SetUp();
    // The model fitted under the concept in force, and its option's caption; SetzeModell also takes its
    // parameter set.
    void ModellZeigen();
    void SetzeModell();
    // What the window shows of the concept and the model fitted: its labels, options and rows set up.
    void Einrichten();
    void DampfTipp();
    void SetzeKonzept(bool kij);
    void ZeilenZuruecksetzen();
    void ModellLayout(bool kij);
    void Sichtbarkeit(bool kij, const std::array<bool, kZeilen>& zeilen);
    void Fixiere(int k);
    // The window has put settings in force (its model, the vapour-phase model, the pressure limit ...):
    // the windows showing the settings follow.
    void ModellGesetzt();
    void DampfKombiWaehlen(int index);
    // A run fits with the model the window shows, whatever another window chose meanwhile.
    void FitModellInKraft();
    void Laufen();
    bool VerbergeWennKeinProgramm();
    // The rows' boxes shown, taken through the window; false (nothing taken) after a refusal.
    bool ZeilenNehmen();
    // The rows as the fitting program receives them: the values taken where a box is shown.
    void ZeilenUebernehmen();
    bool EingabeSchreiben(bool zust);
    // Runs the program of the concept; `meldung` is what it has to tell the user (ProgrammMeldung).
    ProcessOutcome ProgrammLaufen(bool zust, int& exitCode, std::string& meldung);
    void LaufFehlgeschlagen(ProcessOutcome ergebnis, const std::string& programm);
    void ErgebnisZeigen();
    // The window's own inputs a fit depends on besides the state: the typed start values and limits.
    std::string Eigene() const;
    // A fit shown that no longer holds is taken; true when it was.
    bool ErgebnisAbgleichen();
    // The fit was taken by a change: the result line says so, "Continue >" is off.
    void Veraltet();
    // The vapour-phase model and the pressure limit another window chose are shown: a run fits with
    // them.
    void EinstellungenFolgen();
    // "Continue >" after a usable run: its values and their unit into the parameter table.
    void ErgebnisEintragen();
    // The hand-overs of an accepted fit run after the window has asked to close: they reach only the
    // state and the diagram, nothing of this controller.
    static void Uebergabe(ProgramState& s);
    static void KonsistenzDiagrammZeichnen(ProgramState& s, KonsistenzDiagramm& diagramm);

    ProgramState& s_;
    KonsistenzDiagramm& diagramm_;
    FittingView* view_;
    // The reading's work copy of the parameter table, and what the last run read into it.
    BinaryParams arbeit_;
    FitErgebnis ergebnis_;
    ::mixtherm::Ergebnis fit_;
    Konzept eingerichtet_{};    // the concept the rows are set up for
    bool fitVeraltet_ = false;  // a change took the fit shown: the result line says so until the next run
    // A start value or limit was typed since the rows were set up or filled by a run.
    bool zeilenGetippt_ = false;
    // Which of them (Zeile_Change's numbers): they keep what was typed when the rows are set up anew for
    // another concept, as a user types them again into a window opened afresh.
    std::set<int> getippt_;
    // The rows' values as the last take received them, by box number; none for a box not shown.
    std::array<std::optional<double>, 3 * kZeilen> genommen_{};
};

}  // namespace mixtherm
