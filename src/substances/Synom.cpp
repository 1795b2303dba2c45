/*
 * Turns substance names into search keys in stages: upper case, blanks out, spellings folded,
 * punctuation dropped. Stored synonyms and typed names must pass through the same stages, so a
 * change to a folding changes which names match.
 */
#include "substances/Synom.h"

#include "shell/TextForms.h"

namespace mixtherm {

std::string RemoveBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string UCaseUmlaut(const std::string& text) {
    std::string out = UpperAscii(text);
    // Latin-1 small letters U+00E0..U+00FE (but U+00F7, the division sign) are C3 A0..C3 BE in UTF-8;
    // their capitals lie 0x20 lower.
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        // Example: "ä" is C3 A4 and becomes C3 84, "Ä". "ß" (C3 9F) lies below the range and
        // stays.
        const auto lead = static_cast<unsigned char>(out[i]);
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

std::string SynonymName(const std::string& name) {
    return RemoveBlanks(UCaseUmlaut(name));
}

std::string SynonymSchluessel(const std::string& name) {
    std::string key = SynonymName(name);
    static const char* const kFaltungen[][2] = {{"ÄTH", "ETH"},     {"GLYKO", "GLYCO"},  {"KARBO", "CARBO"},
                                                {"SULPH", "SULF"},  {"AZET", "ACET"},    {"SEK", "SEC"},
                                                {"ZYKLO", "CYCLO"}, {"ZYCLO", "CYCLO"},  {"CYKLO", "CYCLO"},
                                                {"DEKAN", "DECAN"}, {"KRESOL", "CRESOL"}};
    for (const auto& f : kFaltungen) key = ReplaceAll(key, f[0], f[1]);
    // "KUPFEROXYD" becomes "KUPFEROXID", but one "OXYDI" anywhere in the key leaves every "OXYD"
    // in it unchanged. Each pass removes one match, so the loop ends.
    for (size_t pos = key.find("OXYD"); pos != std::string::npos && key.find("OXYDI") == std::string::npos;
         pos = key.find("OXYD"))
        key[pos + 2] = 'I';
    // Must run before the hyphens are removed, because the hyphen marks the abbreviation: "ME-"
    // becomes "METHYL".
    key = ReplaceAll(key, "ME-", "METHYL");
    key = ReplaceAll(key, "ET-", "ETHYL");
    key = ReplaceAll(key, "SAEURE", "SÄURE");
    std::string out;
    for (char c : key)
        if (std::string("-()[].").find(c) == std::string::npos) out += c;
    return out;
}

}  // namespace mixtherm
