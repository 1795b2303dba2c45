/*
 * Cleans padded database names and converts them to UTF-8, for the index or at fixed width.
 */
#include "core/substances/BankTexte.h"

#include <algorithm>

#include "base/TextForms.h"

namespace mixtherm {

std::string NulZuBlank(std::string text) {
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

std::string BankIndexName(const std::string& stored) {
    return Cp1252ToUtf8(Trim(NulZuBlank(stored)));
}

std::string BankKompName(const std::string& stored, size_t width) {
    std::string name = Trim(stored);
    const size_t semicolon = name.find(';');
    if (semicolon != std::string::npos) name.resize(semicolon);
    // Padding comes before the conversion, since a character may take several bytes in UTF-8.
    return Cp1252ToUtf8(FixedText(NulZuBlank(name), width));
}

}  // namespace mixtherm
