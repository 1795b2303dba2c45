// The content a project, a last session or a database is read into (base/Ladung.h): a copy of the whole
// state. It asks and answers through the program's own message boxes and file dialogs, but what the read
// would change of the windows (a menu enabled, the traffic light, a window shown or closed) waits for the
// commit, so that a read that fails or is refused leaves the windows showing what they showed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

class Zustandskopie {
  public:
    explicit Zustandskopie(ProgramState& s);
    ~Zustandskopie();
    Zustandskopie(const Zustandskopie&) = delete;
    Zustandskopie& operator=(const Zustandskopie&) = delete;

    ProgramState& operator*() { return *kopie_; }

    // The commit: the holders of work not yet saved that the copy replaces are asked (base/OffeneEingaben.h),
    // `vorUebernahme` runs (the windows of the work left behind close; false keeps everything as it was),
    // the members the read changed go into the state, and the windows follow as the read asked them to.
    // False when nothing was taken over.
    bool Uebernehmen(const std::function<bool()>& vorUebernahme = {});

  private:
    class Fensterwuensche;
    ProgramState& s_;
    std::unique_ptr<Fensterwuensche> fenster_;
    std::unique_ptr<ProgramState> kopie_;
    std::unique_ptr<ProgrammThemen> vorher_;
};

// Laden (base/Ladung.h) into a copy of the state: `lesen` reads there, with its questions and messages, and
// a fault it returns is shown as the reader `prozedur`'s; only then is the copy taken over
// (Zustandskopie::Uebernehmen with `vorUebernahme`). True when it was.
bool InKopieLaden(ProgramState& s, const std::string& prozedur,
                  const std::function<Lesung(ProgramState&)>& lesen,
                  const std::function<bool()>& vorUebernahme = {});

}  // namespace mixtherm
