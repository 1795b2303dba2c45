// Small helpers every window and module uses: the counted hourglass, window tests, paths, the file
// existence test and the key filter of numeric text boxes.
#pragma once
#include <ctime>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

void SanduhrEin(ProgramState& s);
void SanduhrAus(ProgramState& s);

// Keeps the hourglass on for a scope.
class Sanduhr {
  public:
    explicit Sanduhr(ProgramState& s) : s_(s) { SanduhrEin(s_); }
    ~Sanduhr() { SanduhrAus(s_); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

  private:
    ProgramState& s_;
};

// -1 when the named window is loaded; asking never loads it.
Flag IsFormLoaded(const ProgramState& s, const std::string& formName);

// Closes every window except the main window.
void EntladeAlleForms(ProgramState& s);

// A path shortened for display: the first three characters, "..." and the tail from a separator.
std::string KuerzePfad(const std::string& text, int maxLen);

// Whether a file name names its folder (holds a separator, \ or /).
bool HatOrdner(const std::string& name);

// Makes the program folder the current folder.
void GeheInAppPfad(const ProgramState& s);

// -1 when the file exists. A name without a folder is looked up in the program folder; names match
// case-insensitively; "*" and "?" in the file name match any file of the folder.
Flag FileExists(const ProgramState& s, const std::string& name);

// The path of an existing file for `name` (a bare name in the program folder, case-insensitive match),
// or the name resolved against the program folder when none exists yet.
std::string ResolveAppFile(const ProgramState& s, const std::string& name);

// Deletes every file that `name` matches as FileExists does (so every spelling of it in the folder);
// false when one of them could not be deleted.
bool DeleteAppFile(const ProgramState& s, const std::string& name);

// The key filter of numeric text boxes: -1 accepts the key (a "," becomes "."), 0 rejects it.
Flag IsNumericKey(int& key);

// Puts the component names into the database-editor menu entries mnuSubEdit_1..10.
void AktualisiereStoffMenue(ProgramState& s);

// A number with at least two digits, a leading 0 below 10 ("07").
std::string Zwei(int v);
// The local time now.
std::tm Jetzt();

// A log file name (no folder) that does not exist yet in the program folder: YYMMDD + two-digit
// counter + ".CSV", from today's date. When the counters 01..99 of the day are all taken the counter
// goes on with three digits rather than handing out a name that would replace an earlier log.
std::string NeuerProtokollDateiname(ProgramState& s);
// The same for a given date (year with four digits).
std::string NeuerProtokollDateiname(ProgramState& s, int year, int month, int day);

}  // namespace mixtherm
