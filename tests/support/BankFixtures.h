// Small substance databases for tests, written with the program's own record encoder.
#pragma once
#include <string>
#include <vector>

#include "base/ProgramState.h"
#include "core/dbeditor/BankSatz.h"

namespace mixtherm::test {

// A complete record with the data of ethanol from the sample table (Perry 8th ed. constants, FROST, two
// ANTOINE sets, WAGNER, Rackett density and enthalpy of vaporization), named `name`, CAS `cas`.
BankSatz EthanolSatz(const std::string& name = "Ethanol", const std::string& cas = "64-17-5");

// A record with only a name, a CAS number and a system number.
BankSatz NamensSatz(const std::string& name, const std::string& cas, int16_t systNr);

// Writes record 1 with `kopfZahl` as the substance count, then `saetze`, as they are: the count need not
// match the records, so short and over-long files can be made.
void SchreibRoheBank(const std::string& path, const BankLayout& l, int16_t kopfZahl,
                     const std::vector<BankSatz>& saetze);

// Opens `path` as the program's database of type `typ` and selects positions `positionen` as the mixture
// (arrays dimensioned, aKompIndex set, iAktBankTyp set). False when the database could not be opened.
bool OeffneMitMischung(ProgramState& s, int16_t typ, const std::string& path,
                       const std::vector<int16_t>& positionen);

}  // namespace mixtherm::test
