// What the user made and has not yet saved or taken: the measured data set, the fitted parameters, an
// editor's list or the line typed into its input boxes. Whoever holds such work says once where it lies
// in the state and how to ask about it; the one place that replaces or clears those members asks
// (Freigeben), whichever command got there, so no command asks by a call of its own.
#pragma once
#include <functional>
#include <list>
#include <string>

#include "base/Zustandsbild.h"

namespace mixtherm {

class OffeneEingaben {
  public:
    // Asks about the holder's work when it is not yet saved or taken (saving it on the user's word); true
    // when it may go, false when the user keeps it.
    using Frage = std::function<bool()>;

  private:
    struct Eintrag {
        Feldmenge felder;
        Frage frage;
        std::string name;  // of work said for as long as the program runs
    };

  public:
    // Said by a holder that lives as long as a window: it is asked until the handle goes.
    class Anmeldung {
      public:
        Anmeldung() = default;
        Anmeldung(Anmeldung&& o) noexcept : von_(o.von_), it_(o.it_) { o.von_ = nullptr; }
        Anmeldung& operator=(Anmeldung&& o) noexcept;
        Anmeldung(const Anmeldung&) = delete;
        Anmeldung& operator=(const Anmeldung&) = delete;
        ~Anmeldung();

      private:
        friend class OffeneEingaben;
        Anmeldung(OffeneEingaben* von, std::list<Eintrag>::iterator it) : von_(von), it_(it) {}
        OffeneEingaben* von_ = nullptr;
        std::list<Eintrag>::iterator it_;
    };

    OffeneEingaben() = default;
    OffeneEingaben(const OffeneEingaben&) = delete;
    OffeneEingaben& operator=(const OffeneEingaben&) = delete;

    // The work lies in the members `felder`: replacing or clearing one of them first asks `frage`.
    [[nodiscard]] Anmeldung Anmelden(Feldmenge felder, Frage frage);
    // The same for work the state holds for as long as the program runs, said once under `name` (said
    // again, it replaces what was said).
    void Dauerhaft(const std::string& name, Feldmenge felder, Frage frage);

    // Before the members `ersetzt` are replaced or cleared: every holder whose work lies in them is asked,
    // those said last (an editor's input line, which goes into the data set) first. False as soon as one
    // keeps its work: nothing may be replaced.
    bool Freigeben(const Feldmenge& ersetzt);

  private:
    std::list<Eintrag> eintraege_;
};

// The members named ("exp.aExpPunkte", ...), or those whose names begin so.
Feldmenge FelderVon(std::initializer_list<const char*> namen);
// Whether two sets of members share one.
bool Gemeinsam(const Feldmenge& a, const Feldmenge& b);

}  // namespace mixtherm
