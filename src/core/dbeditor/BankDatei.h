// A substance database file opened for reading records by number. The file stays open while it is the
// program's database, so that components and previews are read from the file that was indexed.
#pragma once
#include <fstream>
#include <string>

#include "core/dbeditor/BankSatz.h"

namespace mixtherm {

class BankDatei {
  public:
    BankDatei() = default;
    BankDatei(const BankDatei&) = delete;
    BankDatei& operator=(const BankDatei&) = delete;

    // Opens `path` with the record length of layout `l`; false when it cannot be opened.
    bool Oeffne(const std::string& path, const BankLayout& l);
    const BankLayout& Layout() const { return *layout_; }
    const std::string& Pfad() const { return pfad_; }

    // Reads record `satzNr` (1 = header) in the layout the file was opened with. False when the number is
    // not positive, the record is not wholly in the file, or reading fails; `out` is then unchanged.
    bool LiesSatz(int satzNr, BankSatz& out);

  private:
    std::ifstream in_;
    const BankLayout* layout_ = &kZ07Rec;
    std::string pfad_;
};

}  // namespace mixtherm
