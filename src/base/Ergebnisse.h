// What a result was computed from, and the register every result of a window belongs to.
//
// A window that computes a result (a design, a run, a curve, a fit, a calculated point) keeps the
// basis of it: the members of the state it depends on, as they were when it was computed, and the
// window's own inputs. Showing, drawing, recording or accepting the result asks whether that basis still
// holds. The register hears every change of the state in force (base/Zustandswache.h): a result whose
// basis changed is cleared at once, and its window told, so that nothing stale stays on the screen. A
// result is recorded once per computation.
//
// A result's basis is what its computation reads. What every calculation reads is one rule here,
// Rechengrundlage: the mixture and its data, the models and their parameters and the data situation,
// without the members that only say what an editor or window shows or works on (declared once, with
// their reasons, in base/Zustandsausnahmen.h). A new result names no list of the state: its kind takes
// `Rechengrundlage({...})` with only the members its own computation reads beyond that (the diagram's
// temperature, a still-pot filling, the settings of a calculation window, and the units of the options
// its figures are computed in: a result drawn anew in the units in force, as the batch run's diagrams,
// names none), and its window hands over its own inputs when it computes (Berechnet) and checks them
// (Gilt, Abgleichen). A member added to one of the topics every calculation reads belongs to every basis
// without a line of new code.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Zustandsbild.h"

namespace mixtherm {

class ProgramState;

// The members a result depends on, as they were, and the window's own inputs (in any form the window
// can state again: the typed texts, say).
class Grundlage {
  public:
    Grundlage() = default;
    // `felder`: members ("opt.dTAnzeigeOffset") or whole topics ("model.").
    Grundlage(const ProgrammThemen& s, const std::vector<std::string>& felder, std::string eigene = {});
    bool Leer() const { return !gesetzt_; }
    // What differs now, in the user's words ("the units (Options)", "the inputs of this window"),
    // each once; empty while the basis holds.
    std::vector<std::string> Abweichungen(const ProgrammThemen& s, const std::string& eigene) const;
    // The same, leaving out the window's own inputs.
    std::vector<std::string> Abweichungen(const ProgrammThemen& s) const;
    bool Beruehrt(const std::vector<Zustandsfeld>& felder) const;

  private:
    bool gesetzt_ = false;
    std::vector<Feldwert> werte_;
    std::string eigene_;
};

// The members every calculation reads (see above), then `eigene`: the members the result's own
// computation reads beyond them. Members or whole topics as Grundlage takes them.
std::vector<std::string> Rechengrundlage(std::initializer_list<const char*> eigene = {});

// The sentence for a command that meets a result that no longer holds.
std::string NichtMehrGueltigText(const std::vector<std::string>& abweichungen);

// What kind of result a window computes: its name, its window, the buttons that compute, record and
// accept it, and the members it depends on. The register lists these, so that a test can sweep every
// result without a list of its own.
struct Ergebnisart {
    std::string name;
    std::string fenster;  // the window's object name
    std::string rechnen;  // the button that computes it
    std::vector<std::string> protokoll;  // the buttons that record it
    std::vector<std::string> annehmen;   // the buttons that accept it
    std::vector<std::string> felder;     // the members it depends on: Rechengrundlage({...})
    // The members its accept buttons write: a change the user made to one of them since it was computed
    // would be overwritten by taking it, whether or not it depends on them.
    std::vector<std::string> schreibt = {};
};

class Ergebnis {
  public:
    Ergebnis(ProgramState& s, Ergebnisart art);
    ~Ergebnis();
    Ergebnis(const Ergebnis&) = delete;
    Ergebnis& operator=(const Ergebnis&) = delete;

    const Ergebnisart& Art() const { return art_; }
    // Computed under the state in force and the window's inputs `eigene`: not yet recorded.
    void Berechnet(const std::string& eigene = {});
    // There is none (cleared, or the computation failed).
    void Verwerfen();
    // Cleared because it no longer holds: until the next computation Gilt and Protokollieren answer with
    // `warum` (the sentence Gilt gave) rather than with "no result yet".
    void Verwerfen(std::string warum);
    bool Vorhanden() const { return !basis_.Leer(); }
    // Whether it holds; `warum` gets the sentence for the user when it does not.
    bool Gilt(const std::string& eigene, std::string* warum = nullptr) const;
    bool Gilt(std::string* warum = nullptr) const;
    // A result there whose basis no longer holds under the window's inputs `eigene` is cleared with the
    // sentence why: for a window that checks its own inputs when a command meets the result. Whether it
    // was cleared now.
    bool Abgleichen(const std::string& eigene);
    // Recording is allowed once per computation of a result that holds; `warum` says why not.
    bool Protokollieren(const std::string& eigene, std::string* warum = nullptr);
    bool Protokollieren(std::string* warum = nullptr);
    bool Protokolliert() const { return protokolliert_; }

    // Called when a change of the state in force makes the result no longer hold, after it was cleared:
    // the window clears what it shows.
    std::function<void()> beiVeraltet;

  private:
    friend class Ergebnisregister;
    void Geaendert(const std::vector<Zustandsfeld>& felder);
    bool Protokollieren(const std::string* eigene, std::string* warum);

    ProgramState& s_;
    Ergebnisart art_;
    Grundlage basis_;
    bool protokolliert_ = false;
    std::string verworfenWeil_;
};

// Every result of the open windows.
class Ergebnisregister {
  public:
    const std::vector<Ergebnis*>& Alle() const { return alle_; }
    // The results of one window.
    std::vector<Ergebnis*> Von(const std::string& fenster) const;
    // Changes of the state in force (the watch's listener).
    void Geaendert(const std::vector<Zustandsfeld>& felder);
    // Whether a result is there that a change may clear.
    bool Wartet() const;

  private:
    friend class Ergebnis;
    std::vector<Ergebnis*> alle_;
};

}  // namespace mixtherm
