// The substance-database drivers: one for each record layout.
#pragma once
#include <cstddef>
#include <cstdint>

namespace mixtherm::fuzz {

// Opens the input as a database of type `typ` (6 or 7), previews its first and last record, loads these
// two as the mixture and computes both UNIFAC models from their group strings.
void LiesBank(int16_t typ, const uint8_t* data, size_t size);

}  // namespace mixtherm::fuzz
