// The state of the user's work member by member: which members two states differ in, each member's
// name as the code spells it ("diag.iDiagrammTyp"), one member copied from one state into another, and
// a report of differences for messages. The members are found by base/Felder.h, so a member added to a
// topic of ProgrammThemen is compared, copied and named here without new code.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// One member of one topic, numbered densely over all topics in declaration order.
using Zustandsfeld = uint16_t;

// A set of members (a flag per member).
class Feldmenge {
  public:
    Feldmenge();
    void Setze(Zustandsfeld f, bool an = true) { an_.at(f) = an; }
    bool Enthaelt(Zustandsfeld f) const { return an_.at(f); }
    bool Leer() const;
    // Every member of `m` joins the set.
    void Dazu(const Feldmenge& m);

  private:
    std::vector<bool> an_;
};

// The number of members over all topics.
size_t Feldanzahl();
// "topic.member", e.g. "diag.iDiagrammTyp".
const std::string& Feldname(Zustandsfeld f);
// The member of that name; false when there is none.
bool FeldNachName(const std::string& name, Zustandsfeld& f);
// The members whose name begins with `praefix` ("diag." names a whole topic, "diag.aKurve" several).
std::vector<Zustandsfeld> FelderMitPraefix(const std::string& praefix);

bool Gleich(const ProgrammThemen& a, const ProgrammThemen& b, Zustandsfeld f);
// ziel.<f> = quelle.<f>
void Uebertrage(ProgrammThemen& ziel, const ProgrammThemen& quelle, Zustandsfeld f);

// One member's value, kept apart from any state (what a result was computed from).
class Feldwert {
  public:
    Feldwert(const ProgrammThemen& s, Zustandsfeld f);
    Zustandsfeld Feld() const { return f_; }
    bool GleichWie(const ProgrammThemen& s) const;

  private:
    Zustandsfeld f_;
    std::shared_ptr<const void> wert_;
};

// The members in which a and b differ, those in `ohne` left out.
std::vector<Zustandsfeld> Unterschiede(const ProgrammThemen& a, const ProgrammThemen& b,
                                       const Feldmenge* ohne = nullptr);
// The same for messages, one line per member: "opt.dTAnzeigeOffset: 0 -> 273.15"; for a member
// that holds several values, the first entry that differs.
std::string UnterschiedeText(const ProgrammThemen& vorher, const ProgrammThemen& nachher,
                             const Feldmenge* ohne = nullptr);

}  // namespace mixtherm
