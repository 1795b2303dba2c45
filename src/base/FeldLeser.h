// Sequential reading of the program's item-per-line text files: whole lines, and fields that end at a
// comma or at the end of the line (a field in double quotes may hold commas). A read past the last line
// fails, so a truncated file is noticed at the item that is missing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ladung.h"
#include "base/Wertebereich.h"

namespace mixtherm {

class FeldLeser {
  public:
    explicit FeldLeser(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The rest of the current line; false at the end of the file.
    bool Zeile(std::string& out);
    // The next field: leading blanks skipped, quotes removed, trailing blanks of an unquoted field
    // dropped. A field that ends at a comma leaves the reader on the same line.
    bool Feld(std::string& out);
    // The next field as a number in any decimal notation with "." ("12", " -1 ", ".5", "1E-06");
    // false at the end of the file or when the field is no number.
    bool Zahl(double& out);
    // A number that must fit a 16-bit integer (rounded half to even, as an integer item is read).
    bool Int16(int16_t& out);
    // A number that must fit a single-precision real.
    bool Single(float& out);
    // (A number that does not fit its type fails with the reason Wertefehler gives.)
    // A value just read, tested as every typed value is (Wertefehler): false with the reason as the
    // failure, in the line of the value.
    bool ImBereich(double v, Zahltyp typ, Groesse g = Groesse::Zahl);
    // A failure found by the caller in the item last read ("mole fraction not in the valid range").
    bool Refuse(const std::string& text) { return Fail(text); }

    bool AmEnde() const { return line_ >= lines_.size(); }
    // No field of the current line has been read yet (the last field read ended its line).
    bool AmZeilenanfang() const { return col_ == 0; }
    // The failure of the last read, as the error box shows it.
    const std::string& Fehler() const { return fehler_; }
    // The same with the line it concerns: "Type mismatch in line 7", or for a file that ends too early
    // "Input past end of file (the file ends after line 6)".
    std::string FehlerMitZeile() const;
    // The same as the fault of the file `datei`, its line apart.
    Lesefehler Fehlerort(const std::string& datei) const;
    // The last failed read was a number too large for its type.
    bool Ueberlauf() const { return ueberlauf_; }

  private:
    bool Fail(const std::string& text);
    bool ZuGross(const std::string& text);
    std::vector<std::string> lines_;
    size_t line_ = 0, col_ = 0;
    size_t zeile_ = 0;
    bool ueberlauf_ = false;
    std::string fehler_;
};

// True when the whole text (blanks around it aside) is a number in one of the file forms.
bool IstZahlText(const std::string& text);

}  // namespace mixtherm
