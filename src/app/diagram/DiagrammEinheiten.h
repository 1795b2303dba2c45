// The units the open diagram shows its values in. All curves, point sets, markers, axes and texts of one
// diagram share them: when the options change a unit, what the diagram shows is converted at once;
// where it cannot be, nothing is converted and the next drawing asks whether to begin a new diagram,
// so that one diagram never mixes units.
#pragma once
#include <array>
#include <functional>

#include "app/diagram/KurvenSlots.h"
#include "core/curves/Einheitenwechsel.h"

namespace mixtherm {

class DiagrammEinheiten {
  public:
    // The diagram begins empty in the units in force.
    explicit DiagrammEinheiten(Graph2DKontext k);
    ~DiagrammEinheiten();
    DiagrammEinheiten(const DiagrammEinheiten&) = delete;
    DiagrammEinheiten& operator=(const DiagrammEinheiten&) = delete;

    const Anzeigeeinheiten& Einheiten() const { return einheiten_; }
    // Before curves are added: whether they may be. When the diagram shows other units than those in
    // force, the user is asked to let its curves go; then it is emptied into the units in force.
    bool VorDemZeichnen();
    // Runs a drawing command; the curves it put into free slots are of the condition in force (the
    // temperature by which a thermodynamic function per R T is shown).
    void Zeichnen(const std::function<void()>& zeichne);
    // The units in force differ from those shown: convert what the diagram shows (the watch calls this
    // at every event boundary at which members changed).
    void Angleichen();

    // After a conversion: the window shows anew what it keeps outside the chart and the state (the
    // condition button, the status bar, the zoom's range); `w` is the conversion, for what it keeps.
    std::function<void(const Einheitenwechsel& w, const AchsenGroessen& g)> beiUmgerechnet;

  private:
    Einheitenwechsel WechselZu(const Anzeigeeinheiten& neu) const;
    void Umrechnen(const Einheitenwechsel& w, const AchsenGroessen& g);
    double KurvenT(int n) const;

    Graph2DKontext k_;
    Anzeigeeinheiten einheiten_;
    // The temperature (K) of the condition each curve slot was drawn at; 0 when not known.
    std::array<double, kKurvenSlots + 1> slotT_{};
    int hoerer_ = 0;
};

}  // namespace mixtherm
