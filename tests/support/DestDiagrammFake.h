// The diagram window as the distillation windows drive it, recorded: the diagram is "open" between
// OpenDiagram and Unload, the construction stays in aMcCabeSerien and the batch curves go into 24 curve
// slots kept here.
#pragma once
#include <string>
#include <vector>

#include "app/distillation/BatchKurven.h"
#include "app/distillation/DestDiagramm.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/distillation/McCabeThiele.h"

namespace mixtherm::test {

// Stands in for the diagram window without drawing: what would appear on the screen is kept in the
// program state or in public fields a test can read. OpenDiagram and the McCabe-Thiele commands
// work on the state passed in, which must outlive this object. For batch curves cmdBatchDist hands
// the object itself over as the target; a curve takes a slot through GetFreeCurveNumber and is
// stored by ZeigeKurve. Unload empties the slots but leaves the state, the counter and the status
// texts as they are.
class DestDiagrammFake : public DestDiagramm, public BatchKurvenZiel {
  public:
    explicit DestDiagrammFake(ProgramState& s) : s_(s) {}
    bool IsLoaded() const override { return geladen; }
    void OpenDiagram(int16_t iTyp) override;
    void cmdDest() override;
    void KonstruktionEntfernen() override;
    void GleichgewichtNeu() override {
        KonstruktionEntfernen();
        ++nGleichgewichtNeu;
    }
    void cmdTausch12() override;
    void cmdBatchDist() override;
    void Unload() override;

    // BatchKurvenZiel
    int GetFreeCurveNumber(const std::vector<KurvenPunktRec>& punkte) override;
    void ZeigeKurve(const BatchKurve& kurve) override;
    std::string ModellLegende() const override { return sModellLegende; }
    // Goes by slot order, not drawing order; a slot that is reserved but not yet shown counts too.
    std::vector<int> LinienMuster() const override {
        std::vector<int> muster;
        for (const BatchKurve& k : aKurven)
            if (k.n != 0) muster.push_back(k.iLinienMuster);
        return muster;
    }

    static constexpr int kKurven = 24;
    bool geladen = false;
    int nGleichgewichtNeu = 0;  // how often the equilibrium curve was drawn anew
    std::string sModellLegende;
    // Slot 0 is never handed out, since 0 is the answer for "no slot free".
    std::vector<BatchKurve> aKurven = std::vector<BatchKurve>(kKurven + 1);  // slots 1..24, n 0 = free
    std::string sStatus1, sStatus2;
    int32_t iStatusFarbe = 0;

  private:
    ProgramState& s_;
};

inline void DestDiagrammFake::OpenDiagram(int16_t iTyp) {
    s_.diag.iDiagrammTyp = iTyp;
    // The axis captions in the units in force, as the diagram is opened or drawn again.
    const DiagrammBeschriftung b = BeschriftungFuer(s_, iTyp);
    s_.diag.sXAchsenTitel = b.xTitel;
    s_.diag.sYAchsenTitel = b.yTitel;
    if (IstBatchTyp(iTyp)) {
        s_.diag.sAchsenKlasse = "BB";
        s_.diag.iIsoModus = 2;
    }
    geladen = true;
}

inline void DestDiagrammFake::cmdDest() {
    ThieleMcCabeKonstruktion(s_);
}

inline void DestDiagrammFake::KonstruktionEntfernen() {
    // The size check lets a shorter series list pass: with 30 entries only 27, 28 and 29 are
    // cleared.
    for (int n : {27, 28, 29, 30, 31, 32, 35})
        if (static_cast<size_t>(n) < s_.dist.aMcCabeSerien.size())
            s_.dist.aMcCabeSerien[static_cast<size_t>(n)] = {};
}

inline void DestDiagrammFake::cmdTausch12() {
    const int16_t alt = s_.diag.iDiagKomp1;
    // 3 - alt swaps the pair only if it is 1 and 2: from 1 it gives 2, and component 2 becomes 1.
    s_.diag.iDiagKomp1 = static_cast<int16_t>(3 - alt);
    s_.diag.iDiagKomp2 = alt;
    // Outside McCabe-Thiele mode the series stay untouched by the swap.
    if (s_.dist.bThieleMcCabe == kFalse) return;
    for (int n : {27, 28, 29, 30, 31, 32, 35})
        if (static_cast<size_t>(n) < s_.dist.aMcCabeSerien.size())
            s_.dist.aMcCabeSerien[static_cast<size_t>(n)] = {};
}

inline void DestDiagrammFake::cmdBatchDist() {
    BatchKurvenZeichnen(s_, *this);
}

inline void DestDiagrammFake::Unload() {
    geladen = false;
    aKurven.assign(kKurven + 1, BatchKurve{});
}

inline int DestDiagrammFake::GetFreeCurveNumber(const std::vector<KurvenPunktRec>&) {
    for (int n = 1; n <= kKurven; ++n)
        if (aKurven[static_cast<size_t>(n)].n == 0) {
            // The slot is marked as taken at once, so a second request before ZeigeKurve gets the
            // next number.
            aKurven[static_cast<size_t>(n)].n = n;
            return n;
        }
    MeldeKurvenVoll(s_);
    return 0;
}

inline void DestDiagrammFake::ZeigeKurve(const BatchKurve& kurve) {
    // The curve's own n picks the slot and must lie within 0 to 24, as nothing checks it here. The
    // status fields keep only the curve shown last.
    aKurven[static_cast<size_t>(kurve.n)] = kurve;
    sStatus1 = kurve.sStatus1;
    sStatus2 = kurve.sInfo2;
    iStatusFarbe = kurve.iFarbe;
}

}  // namespace mixtherm::test
