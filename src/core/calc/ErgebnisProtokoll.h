// The CSV result log of the single-point calculations: its file name, the row buffer the result window
// records into, the file text and its writing, and the clipboard copy.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "base/Declare.h"
#include "base/ProgramState.h"

namespace mixtherm {

// The column headers of the log for iCalcTyp, iEnthalpieVariante and iHLVEinheit: nProtSpalten + 1
// tokens for the kinds 1 to 3, none for any other kind.
std::vector<std::string> ProtokollSpaltenKoepfe(const ProgramState& s);

// A number of the log: at most seven significant digits, a 0 before the decimal separator below 1,
// the locale's decimal separator (bDezimalKomma), no leading blank.
std::string ProtokollZahl(float v, const ProgramState& s);

// One field of the log: a text holding the separator, a double quote or a line break is put in double
// quotes with its quotes doubled, so that a spreadsheet reads it back as one cell.
std::string CsvFeld(const std::string& text, const std::string& sep);
// The fields of one line of the log, quotes taken off (the reverse of CsvFeld).
std::vector<std::string> CsvFelder(const std::string& line, const std::string& sep);

// The whole file text (UTF-8, CR LF) as written at the time `now`.
std::string ProtokollText(const ProgramState& s, const std::tm& now);

// Writes sProtDatei in the program folder from the row buffer (atomically: a failed write leaves any
// earlier file as it was). On success bProtOffen is cleared; the rows stay in the buffer.
bool SchreibRechenProtokoll(ProgramState& s);

// Writes sProtDatei from the row buffer as ProtokollAbschliessen would, leaving the log open: each
// recorded row is on disk at once, so a crash loses none. False when the file could not be written.
bool ProtokollSichern(const ProgramState& s);

// Deletes sProtDatei when it exists and is empty.
void LoescheLeereProtokollDatei(const ProgramState& s);

// Sizes the row buffer for nProtSpalten columns with no rows (the start of a new log layout).
void NeuesProtokollLayout(ProgramState& s);

// "Record results": appends aProtZeile as the next row. False (nothing recorded) when the row does not
// match the buffer's columns (no calculation filled it for this layout) or the 16-bit row count is full.
bool ProtokollZeileAufnehmen(ProgramState& s);

// "Close file / new file / copy record on clipboard": writes the pending rows, reads the file back for
// the clipboard (its fields joined by TAB), chooses a new file name and empties the buffer. Returns
// false when there were no rows or the writing failed; a failed writing keeps rows, flag and name, so
// nothing is lost, and says so in an error box.
bool ProtokollAbschliessen(ProgramState& s, std::string& clipboardText);

// Before a command re-creates the row buffer or replaces the mixture the rows belong to: rows the log
// could not take (its writing failed) are tried once more; when they still cannot be written the user
// is asked whether to let them go. True when no such rows are left (written, or given up by the user);
// false when the user keeps them, and the command must stop. Rows of an open distillation log are that
// log's own and pass.
bool UngeschriebeneProtokollZeilenAufgeben(ProgramState& s);

}  // namespace mixtherm
