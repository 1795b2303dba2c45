// The batch-distillation window's logic without widgets: the column and simulator inputs, the run of
// the external simulator through the exchange files, and the curves handed to the diagram. The window
// (frmBatchDist) fills its controls from `v` after every handler.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/distillation/DestDiagramm.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "base/ZahlBox.h"
#include "core/distillation/BatchDateien.h"

namespace mixtherm {

inline constexpr const char* kBatchSimulator = "DOZEZADO.EXE";
inline constexpr int kBatchHoeheKurz = 4440;  // twips, no results shown
inline constexpr int kBatchHoeheLang = 7000;  // twips, with the diagram frame

// The number boxes of the window, in the order they are taken; their declarations (BatchBoxen) hold the
// rules each value must meet before a run starts.
enum BatchBox {
    kBatchBoeden,
    kBatchDruckverlust,
    kBatchRR,
    kBatchRest,
    kBatchMaxIter,
    kBatchEpsilon,
    kBatchTKopf,
    kBatchTSumpf,
    kBatchSchritte,
    kBatchBoxen
};
const std::array<ZahlBox, kBatchBoxen>& BatchBoxen();
// The values of the boxes, as the window took them (BatchBox order).
using BatchEingaben = std::array<double, kBatchBoxen>;

struct BatchDistAnsicht {
    std::array<std::string, 5> txtKol;  // 0 N(th), 1 pressure drop, 2 RR, 4 residual content
    std::array<std::string, 4> txtCalcPar;
    std::string txtNStep;
    int iSeite = 0;  // SSTab1 page
    int iHoehe = kBatchHoeheKurz;
    bool fraBatchGraphSichtbar = false;
    bool cmdCalcGruen = true, cmdBatchGraphGruen = false;  // light green marks the button that is due
    bool cmdProtokollAktiv = false;
    int iOptBatchGraph = 0;
    // Why the results of the last run were taken back by a change elsewhere; shown while not empty.
    std::string lblHinweis;
};

class BatchDistLogik {
  public:
    BatchDistLogik(ProgramState& s, DestDiagramm& diagramm);

    void Form_Load();
    // Every way the window closes: the diagram, the still-pot input and the log close with it; the
    // position (twips) is stored.
    void Form_QueryUnload(int leftTwips, int topTwips);
    // "Start calculation" with the values the window took from its boxes.
    void cmdCalc_Click(const BatchEingaben& e);
    void cmdBatchGraph_Click();
    void OptBatchGraph_Click(int index);
    void cmdDelete_Click();
    void cmdBlaseninhalt_Click();
    void cmdProtokoll_Click();
    // The log window closed: "Write Excel log" comes back while the run it would record holds.
    void ProtokollGeschlossen();
    void cmdHelp_Click();
    // A text of the three box groups changed: the results are hidden until the next run, and a run of
    // other inputs is gone.
    void TextGeaendert();
    // The results shown stay only while the settings in force are those they were computed with;
    // otherwise they are hidden and the run is due again. True when that changed what the window shows.
    // (Changes the register of results does not hear, such as the still-pot filling, are found here.)
    bool ErgebnisAbgleichen();
    // The last run, with what it was computed from: the register of results finds it by the window.
    Ergebnis& Lauf() { return lauf_; }
    // The window's inputs as a run states them: the texts of its boxes.
    std::string Eigene() const;
    // The box of the group that takes the focus after Enter in box `index` of txtKol (group 0) or
    // txtCalcPar (group 1); -1 where Enter moves nothing (txtNStep, group 2).
    static int BoxNachEnter(int group, int index);

    BatchDistAnsicht v;
    float fTKopfSchaetz = 60, fTSumpfSchaetz = 80;
    float fRestMenge = 0;
    BatchErgebnisse erg;
    // Called when the window must show `v` anew without an action of its own: a change elsewhere took
    // the run away.
    std::function<void()> beiAnsichtGeaendert;

  private:
    // Abgebrochen: the input file could not be written or an old result file not deleted (each said).
    enum class LaufErgebnis { Gelaufen, NichtGelaufen, Abgebrochen };
    void Schaetzwerte();
    // `exitCode` and `meldung` (ProgrammMeldung): how the simulator ended and what it said.
    LaufErgebnis Starten(int& exitCode, std::string& meldung);
    void ZeileFuellen();
    // Step 15 and the reports of the simulator's end: true when this run's results were read.
    bool ErgebnisLesen(int exitCode, const std::string& meldung);
    // The look of inputs that are not yet run: short window, "Start calculation" due.
    void Kurz();
    // The run is gone for a change of what it was computed from: nothing to draw or record, and the
    // window says why.
    void Veraltet();
    // The open diagram's curves are of the kind and units the drawing would give now, or the user let
    // it go; false: nothing is drawn.
    bool DiagrammPasst(int16_t typ);

    ProgramState& s_;
    DestDiagramm& diagramm_;
    Ergebnis lauf_;  // the results of the last run and its log row
    bool bProtokollOffen_ = false;
};

}  // namespace mixtherm
