// The synonym list SYNOM7.TXT: the search form in which its synonym lines are written and compared.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "base/ProgramState.h"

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

// Splits a name line of the list ("*main_'further'_..._formula"): the marker is dropped, the further
// names lose their enclosing characters. Without "_" only the main name is set and Formel keeps what the
// caller had. Only three further names are kept; more are dropped.
void ZerlegeSynonymNamenzeile(const std::string& iin, std::string& HauptN, std::array<std::string, 3>& NN,
                              std::string& Formel);

// The same split as the messages of the name search use it: the further names as one text with their
// enclosing characters, the first three "_" made blanks. Without "_" the further names are the main name
// and the formula keeps what the caller had.
void SplitSynonymNameLine(const std::string& line, std::string& mainName, std::string& further,
                          std::string& formula);

// Looks the name up in the synonym list: `name` becomes its normalised form (upper case, no blanks); a
// block is found when its CAS line equals that form or one of its synonym lines equals the name's search
// key. cas is the CAS line of the block found, or "END"; nameLine is the name line of the block found (or
// of the last block read). iErr = -1, with the message shown, when the list cannot be opened.
void SucheCASvonSynom(ProgramState& s, std::string& name, std::string& cas, std::string& nameLine,
                      Flag& iErr);

// The synonym block of a CAS number: Kopf is the main name, the last non-empty further name, the formula
// and "CASRN" + the number, joined by CR LF; FT the block's synonym lines, each ended by CR LF, with the
// empty line that ends the block. BErr = -1 (message shown) when the number is not in the list or the list
// cannot be read; what was gathered stays.
void FindSynonymVonCAS(ProgramState& s, std::string& CASRN, std::string& Kopf, std::string& FT, Flag& BErr);

// Shows the synonym list of the database editor's component iEditKomp in the text window. BErr = -1 when
// its CAS number is refused or the lookup failed.
void CallSynomTabelle(ProgramState& s, Flag& BErr);

// 1-based position of the first substance with that system number, 0 when there is none.
int16_t FindStoffVonSystNr(const ProgramState& s, int16_t systNr);

// The name part of an index name: trimmed and cut before its first ";".
std::string IndexNameOhneZusatz(const std::string& bankName);

// How a name search ended.
enum class NamenSuche {
    Gefunden,       // name or CAS number in the database index
    UeberSynonym,   // found through the synonym list
    NichtGefunden,  // not in the database: the message was shown
    ListeFehlt,     // the synonym list could not be opened: the message was shown
};

// Finds a typed name or CAS number: first in the database index (name before its first ";", or CAS
// number, case-insensitive), then through the synonym list. On success pos is the 1-based position and
// found -1; failures are reported here. The caller shows the outcome in its controls.
NamenSuche FindStoffVonName(ProgramState& s, const std::string& text, int16_t& pos, Flag& found);

}  // namespace mixtherm
