// Who changed what in the state of the user's work, and the records windows keep of it.
//
// Every window holds a record (`Stand`) of the whole state taken before its first change: the platform
// opens it as the window is loaded or shown (platform/Fensterstand.h). Left by its take button, its
// changes stay (`Annehmen`); left any other way, the record gives back every member the window changed
// (`Zurueckgeben`), while what other windows changed meanwhile stays. To tell the two apart the watch
// attributes every change to whoever is in charge when it is made: the window whose event is being
// handled (the platform marks the boundaries of events with Beginn/Ende), or the window whose loading
// runs in an `Im` scope. A change made by anyone but the record's window or the windows it opened moves
// into the record as what is to be given back for that member.
//
// Members listed in base/Zustandsausnahmen.h for every window are neither watched nor given back;
// those listed for one window are kept by that window's record. A window listed as keeping everything it
// changes (it works live, with no take) gives nothing back, nor does the window that opened it give back
// what the live window did; its record costs no comparison.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Zustandsbild.h"

namespace mixtherm {

class Zustandswache {
  public:
    using Stand = int;  // a record's number; 0 stands for no record
    using Hoerer = std::function<void(const std::vector<Zustandsfeld>&)>;

    explicit Zustandswache(ProgrammThemen& s);
    ~Zustandswache();
    Zustandswache(const Zustandswache&) = delete;
    Zustandswache& operator=(const Zustandswache&) = delete;

    // The boundaries of an event: the changes made so far belong to whoever was in charge, those made
    // until Ende to `besitzer`, or, for 0, to whoever is in charge of the event around it.
    // `gesendet`: the event was sent from inside the handler of the event around it, no event loop turning
    // in between (the show, resize, move and focus events Qt sends a window's children while a handler
    // shows or lays them out, by the dozen). Where both belong to the same owner, what the inner one
    // changed is compared and told at the end of the one around it: one action of the user's, told once
    // at its end. The derived data still follow at every end.
    void Beginn(Stand besitzer);
    void Ende(bool gesendet = false);
    // The changes made since the last boundary belong to whoever is in charge now.
    void Abgleich();

    // A record of the state now for the window `fenster` (its name: what it keeps is looked up by it),
    // opened by whoever is in charge now.
    Stand Oeffnen(const std::string& fenster);
    // The newest open record for `fenster` that no window holds yet (a command that begins a mode opens
    // it before the window exists), now held; 0 when there is none.
    Stand Vergeben(const std::string& fenster);
    // The record's window has put its settings in force: they stay; the record goes on from now.
    void Annehmen(Stand stand);
    // Gives back what the window changed and ends the record (and the records of windows it opened).
    void Zurueckgeben(Stand stand);
    // Ends the record; everything stays.
    void Beenden(Stand stand);
    bool Offen(Stand stand) const;
    const std::string& Fenster(Stand stand) const;
    // The members the record would give back now.
    std::vector<Zustandsfeld> Zurueckzugeben(Stand stand);
    // The open records, oldest first.
    std::vector<Stand> OffeneStaende() const;
    // The state an open record gives back to, for the members its window changes (what others changed
    // meanwhile in it); null for a record that is not open or keeps everything.
    const ProgrammThemen* Grundstand(Stand stand) const;
    // Gives back every open record, the newest first: the program ends, and no window's untaken work
    // goes into what it leaves behind.
    void AlleZurueckgeben();

    // While an Im scope is open, changes belong to its record (a window's loading, a command that
    // begins a mode).
    class Im {
      public:
        Im(Zustandswache& w, Stand stand);
        ~Im();
        Im(const Im&) = delete;
        Im& operator=(const Im&) = delete;

      private:
        Zustandswache& w_;
    };

    // Called at each boundary at which members changed, with those members. While `wach` is given and
    // says no, the listener needs no news; while no listener needs news and no record is open, the
    // watch rests and compares nothing.
    int Anmelden(Hoerer h, std::function<bool()> wach = {});
    void Abmelden(int id);

    // Data the state derives from itself (the constants of the equation of state from the models and the
    // substances' data): `nachfuehren` brings them about at every boundary, watched or not, before the
    // changes are attributed and told. So a derived member changes with the change it follows, belongs to
    // the same window, and no command meets it stale, whichever window made the change. It must be cheap
    // and quiet (no box), and change nothing while what it derives from stays.
    int Ableitung(std::function<void()> nachfuehren);
    void AbleitungEnde(int id);

    // Members neither watched nor given back.
    const Feldmenge& Ungewacht() const { return ungewacht_; }

  private:
    struct Aufnahme;
    Stand ImAmt() const;
    bool GehoertZu(Stand wer, Stand stand) const;
    // Whether a change made by `wer` is the record's own, to be given back with it: made by its window
    // or a window it opened, and not by a window that works live.
    bool Eigen(Stand wer, Stand stand) const;
    void Ableiten();
    void Push(Stand stand);
    void Pop();
    bool Beobachtet() const;

    ProgrammThemen& s_;
    Feldmenge ungewacht_;
    std::unique_ptr<ProgrammThemen> letzter_;             // the state at the last boundary
    std::map<Stand, std::unique_ptr<Aufnahme>> staende_;  // ended records stay for their parent chain
    std::vector<Stand> amt_;  // who is in charge: events and scopes, innermost last
    Stand naechster_ = 1;
    struct Zuhoerer {
        Hoerer h;
        std::function<bool()> wach;
    };
    std::map<int, Zuhoerer> hoerer_;
    int naechsterHoerer_ = 1;
    std::map<int, std::function<void()>> ableitungen_;
    bool leitetAb_ = false;
};

}  // namespace mixtherm
