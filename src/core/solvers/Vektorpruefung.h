// The check at the entry of a solver: the mixture has components, and the caller's vectors and the
// state's per-component arrays each hold them all (slots 0..nKomp). The solvers' loops index every one
// of them up to nKomp without looking, so a vector one short is refused once, where the call comes in,
// and never checked again on a pass.
#pragma once
#include <cstddef>

#include "base/ProgramState.h"
#include "base/Status.h"

namespace mixtherm {

// A computation of many points (a curve) checks the state's arrays once and holds this while its
// points are computed: nothing in the computation changes the mixture, so the solvers' entries check
// only the vectors they are handed. One per thread; nested holds of the same state are fine.
class MischungGeprueft {
  public:
    explicit MischungGeprueft(const ProgramState& s) : vorher_(Aktuell()) { Aktuell() = &s; }
    ~MischungGeprueft() { Aktuell() = vorher_; }
    MischungGeprueft(const MischungGeprueft&) = delete;
    MischungGeprueft& operator=(const MischungGeprueft&) = delete;
    static bool Gilt(const ProgramState& s) { return Aktuell() == &s; }

  private:
    static const ProgramState*& Aktuell() {
        thread_local const ProgramState* s = nullptr;
        return s;
    }
    const ProgramState* vorher_;
};

template <class... Vektoren>
bool HaltenMischung(const ProgramState& s, const Vektoren&... v) {
    // Unused where the state alone is checked.
    [[maybe_unused]] const auto n = static_cast<size_t>(s.mix.nKomp);
    return s.mix.nKomp >= 1 && ((v.size() > n) && ...) &&
           (MischungGeprueft::Gilt(s) || KomponentenArraysFassenMischung(s));
}

// The status of a calculation refused by that check.
inline Status MischungNichtGehalten() {
    return {-1, "a vector of the calculation holds fewer components than the mixture", "", MsgIcon::None};
}

}  // namespace mixtherm
