// Limits and texts the T-p-x editor's source files share.
#pragma once

namespace mixtherm::tpx_intern {
inline constexpr int kMaxPunkte = 32767;
inline constexpr const char* kLeereListe = "empty list";
}  // namespace mixtherm::tpx_intern
