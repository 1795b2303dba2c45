// The loaded experimental data set: discarding, sorting and classifying it, the preview reader of *.EX5
// files and the load dialog (the file itself: expdata/ExpDatei.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ladung.h"
#include "base/ProgramState.h"

namespace mixtherm {

// Discards the loaded data set (count, CAS keys and labels) and disables the data editor's button. The
// holders of the points or of a line typed for them, when unsaved, are asked first (base/OffeneEingaben.h):
// false, and nothing discarded, when the user keeps them.
bool ClearExpData(ProgramState& s);

// Ascending bubble sort of points 1..n by "T", "p" or "xL" (case-sensitive); equal values keep their
// order, any other key moves nothing. True when a point moved.
bool SortExpData(std::vector<ExpPunktRec>& punkte, int n, const std::string& key);
// The same on the loaded data set; an empty set only beeps.
bool SortExpData(ProgramState& s, const std::string& key);

// Points von..bis of the loaded set in the other component's mole fractions: x2(L) := 1 - x2(L), and,
// unless the set has no x(V), x2(V) := 1 - x2(V) where it was measured (-1 stays -1).
void ExpKomplementX(ExpData& e, int von, int bis);

// One isotherm (1), one isobar (2), several isotherms (11), several isobars (22) or mixed (0), with the
// levels: levels[0] their count, levels[1..] their temperatures or pressures. Points 1..n may end up
// sorted. With no point nothing is written.
void ClassifyExpData(std::vector<ExpPunktRec>& punkte, int n, int16_t& kind, std::vector<double>& levels);
void ClassifyExpData(ProgramState& s, int16_t& kind, std::vector<double>& levels);

// The contents of an *.EX5 file.
struct Ex5Inhalt {
    std::string CAS1, Name1, CAS2, Name2, Kommentar1, Kommentar2;
    std::vector<ExpPunktRec> punkte;  // 1..n, element 0 unused
};

// The fields of a point as a file holds them.
enum class ExpFeld { T, p, xL2, xV2 };
// Empty when `v` may stand in field `f` of a point, as LiesEx5 takes it: T above 0 K and p above 0 kPa,
// each within single precision; x2(L) from 0 to 1; x2(V) from 0 to 1, or -1 (not measured). Otherwise
// the reason ("a temperature must be above 0 K (read: -5)").
std::string ExpWertefehler(ExpFeld f, double v);

// Reads an *.EX5 file. With `anzahl` >= 0 the file's own count is read but `anzahl` points are taken
// (as the project preview does); otherwise the count must be 1..32767. False with the failure's text.
bool LiesEx5(const std::string& path, Ex5Inhalt& inhalt, Lesefehler& fehler, int anzahl = -1);
// The same, the fault with its place as text ("Type mismatch in line 7").
bool LiesEx5(const std::string& path, Ex5Inhalt& inhalt, std::string& fehler, int anzahl = -1);

// What the file dialog previews of an *.EX5 file; the loaded data set is not touched.
struct Ex5Vorschau {
    std::string Name1, Name2, CAS1, CAS2, Kommentar1, Kommentar2;
    int16_t n = 0;
    Flag bOhneXV = kFalse;
    int16_t iTyp = 0;   // 0 mixed, 1 one isotherm, 2 one isobar
    float fNiveau = 0;  // its temperature or pressure
    Flag ok = kFalse;
};
void ViewExpFile(ProgramState& s, const std::string& path, Ex5Vorschau& v);

// Lets the user choose an *.EX5 file in the file dialog with preview and loads it, replacing the loaded
// set (bAnhaengen 0) or appending to it (-1). cancel = -1 when no file was chosen (nothing changes);
// ok is LoadExpFile's. Afterwards the data editor's toolbar button follows `nAnzahl`, read after the
// load (callers pass nExpPunkte itself).
void LoadExpFileDialog(ProgramState& s, Flag bAnhaengen, const int16_t& nAnzahl, Flag& ok, Flag& cancel);

}  // namespace mixtherm
