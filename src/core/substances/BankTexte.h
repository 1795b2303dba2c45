// Turning the stored text fields of database records into the texts of the index and the working data.
#pragma once
#include <string>

namespace mixtherm {

// Stored names may be padded with NUL bytes instead of blanks.
std::string NulZuBlank(std::string text);

// A stored name as the index lists it: NULs as blanks, no blanks at either end, UTF-8.
std::string BankIndexName(const std::string& stored);

// A stored name as a loaded component takes it: the text before the first ";", trimmed, NULs as blanks,
// padded to `width` characters, UTF-8.
std::string BankKompName(const std::string& stored, size_t width);

}  // namespace mixtherm
