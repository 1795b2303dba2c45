// The model settings a window changes for its own work (the fitting window, the consistency test): they
// are recorded before anything changes them and given back whole when the window is left without taking
// its result. What another window chooses meanwhile is that window's and stays; this is tracked setting
// by setting (and k(ij) value by value), not by whether a code happens to equal the one set here.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "base/ProgramState.h"

namespace mixtherm {

enum class Einstellung : uint8_t {
    GEModell,
    GEMixRuleModell,
    ParSet,
    DampfKorrektur,
    MixRule,
    PGrenzfall,
    FitOhneTAbh,
    VirialKij,
};

// Works on the record in ModelData::vorFit; holds nothing itself.
class ModellSicherung {
  public:
    explicit ModellSicherung(ProgramState& s) : s_(s) {}

    // The settings in force now.
    ModellStand Jetzt() const;
    bool Gehalten() const { return s_.model.vorFit.gehalten; }

    // Records the settings in force, unless a record is held already.
    void Aufnehmen();
    // The window that holds the record has put settings in force (they are its own from now on). Settings
    // another window changed since its last own change are first taken as that window's.
    void EigeneNotieren();
    // Every setting that differs from what the record expects in force was chosen by another window: it
    // stays, and becomes the setting to give back.
    void FremdeFeststellen();
    // Another window has chosen `gewaehlt` (whatever their values now): they stay.
    void Gewaehlt(std::initializer_list<Einstellung> gewaehlt);
    // Puts the recorded settings back in force and drops the record.
    void Zurueckgeben();
    // Puts the recorded settings back in force for a while; the window keeps its own for Fortsetzen.
    void Aussetzen();
    // Puts the window's own settings back in force after Aussetzen.
    void Fortsetzen();
    // Drops the record: the window's result was taken, or the mixture it belonged to is gone.
    void Verwerfen();

  private:
    friend class Modellwahl;
    void Gewaehlt(uint32_t maske);
    // The settings the record expects in force: the window's own, or those of before while set aside.
    const ModellStand& Erwartet() const;
    void InKraft(const ModellStand& stand);

    ProgramState& s_;
};

// A choice the user makes in a window that sets the model for everything (the models window): the
// settings it names, and every setting it changes, stay when a window that changed settings for its own
// work gives them back. Choices made in code while the scope runs (a list entry selected by another
// handler, the window's load) name nothing; `tiefe` counts the scopes open in that window.
class Modellwahl {
  public:
    Modellwahl(ProgramState& s, int& tiefe, std::initializer_list<Einstellung> gewaehlt);
    ~Modellwahl();
    Modellwahl(const Modellwahl&) = delete;
    Modellwahl& operator=(const Modellwahl&) = delete;

  private:
    ProgramState& s_;
    int& tiefe_;
    uint32_t gewaehlt_ = 0;
};

}  // namespace mixtherm
