// The synonym list SYNOM7.TXT: the search form in which its synonym lines are written and compared.
#pragma once
#include <string>

namespace mixtherm {

inline constexpr const char* kSynonymDatei = "SYNOM7.TXT";

// The text without any blank.
std::string RemoveBlanks(const std::string& text);

// Upper case, umlauts included (UTF-8).
std::string UCaseUmlaut(const std::string& text);

// A name as the synonym search first normalises it: upper case without blanks.
std::string SynonymName(const std::string& name);

// The search key of a name: SynonymName, German and old spellings folded (ÄTH -> ETH, KARBO -> CARBO,
// OXYD -> OXID, SAEURE -> SÄURE, "ME-" -> METHYL ...), and "-", "(", ")", "[", "]", "." removed. Synonym
// lines are written in this form, and a typed name matches a synonym when their keys are equal.
std::string SynonymSchluessel(const std::string& name);

}  // namespace mixtherm
