// The sample substance database and the synonym list, built from the source tables.
#pragma once
#include <string>
#include <vector>

#include "SourceTable.h"
#include "core/dbeditor/BankSatz.h"

namespace mixtherm::sampledb {

inline constexpr const char* kSampleDatabase = "SAMPLE50.Z07";

// One *.Z07 record per substance row; `namesDe` gives the second-language name by CAS number. False with
// a reason when a value is not a number or a text does not fit its field.
bool BuildSampleRecords(const SourceTable& substances, const SourceTable& namesDe,
                        std::vector<BankSatz>& records, std::string& error);

// The synonym list (UTF-8, CR LF): per substance its CAS line, its name line and the search forms of its
// English and German names and synonyms, then "END". False with a reason when two substances share a
// search form or a name would break the name line.
bool BuildSynonymList(const SourceTable& substances, const SourceTable& namesDe, std::string& text,
                      std::string& error);

}  // namespace mixtherm::sampledb
