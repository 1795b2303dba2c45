// The distillation result log: rows of McCabe-Thiele designs or batch runs collected in the shared
// result-log state, written as a CSV file in the program folder and copied to the clipboard with TAB
// separators. The window (frmDistProtokoll) shows `v` and puts the returned texts on the clipboard.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

class Ergebnis;

inline constexpr int16_t kProtArtThiele = 1;
inline constexpr int16_t kProtArtBatch = 2;

// The whole file text of the log (UTF-8, lines ended by CR LF) with the given date (mm-dd-yyyy) and
// time (hh:mm:ss).
std::string DistProtokollText(const ProgramState& s, int16_t iDistProtArt, const std::string& datum,
                              const std::string& zeit);

// Writes all recorded rows into sProtDatei (a bare name goes into the program folder, and sProtDatei
// keeps the full path), replacing an existing file. False when the file could not be written.
bool schreibProtFileAndClose(ProgramState& s, int16_t iDistProtArt);

struct DistProtokollAnsicht {
    std::string cmdOpenNewText, lblProtText2;
    bool cmdOpenNewAktiv = false;
};

class DistProtokollLogik {
  public:
    // `quelleFreigeben` enables the opener's "Record results" / "Write Excel log" button again.
    DistProtokollLogik(ProgramState& s, std::function<void()> quelleFreigeben);

    void Form_Load();
    // "write the log": records the row of the opener's last calculation, once, while it holds; otherwise
    // says why not and records nothing.
    void cmdProtokoll_Click();
    // "close file / open new file": writes pending rows and returns the text for the clipboard (none
    // when nothing was recorded or the file could not be read back). When the file could not be written
    // the rows, the file name and the button stay for another try.
    std::optional<std::string> cmdOpenNew_Click();
    // The close request: pending rows are written and returned for the clipboard; the opener's button is
    // enabled and the position stored.
    std::optional<std::string> Form_QueryUnload(int leftTwips, int topTwips);

    DistProtokollAnsicht v;
    int16_t iDistProtArt = 0;

  private:
    // The result of the opener whose row the log records; none when the opener has none.
    Ergebnis* Quelle() const;

    ProgramState& s_;
    std::function<void()> quelleFreigeben_;
};

}  // namespace mixtherm
