// The help of the program folder: its "help" folder holds one page per topic number (11223.html), and a
// note explains where help is expected when a page cannot be found. Without Qt, so that the separate
// programs of the program folder find and explain their help as the main program does.
#pragma once
#include <filesystem>
#include <string>

namespace mixtherm {

// The page of `thema` in the help folder of `programmOrdner`, or an empty path when there is none. Help
// folders come from Windows, where "HELP" and "help" are one folder: the folder's name and the page's
// extension (.html, .htm, .HTM) count in any case.
std::filesystem::path HilfeSeite(const std::filesystem::path& programmOrdner, int thema);
// The contents page (index.html) of the help folder, found the same way, or an empty path.
std::filesystem::path HilfeInhalt(const std::filesystem::path& programmOrdner);

// The note about the help files, its lines ending in CR LF, and its title.
std::string HilfeHinweisText();
inline constexpr const char* kHilfeHinweisTitel = "Hinweis zur HTML-Hilfe (german)";

}  // namespace mixtherm
