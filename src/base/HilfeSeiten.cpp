/*
 * Finds help files by name without regard to case, also where the file system tells case apart,
 * and words the note about missing help. HilfeSeite and HilfeInhalt only form the beginning of a
 * file name; Seite lists the matching folders through Eintraege, then the files of each through it
 * again. A folder that cannot be read gives an empty list and so, in the end, an empty path.
 */
#include "base/HilfeSeiten.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace mixtherm {

namespace {

namespace fs = std::filesystem;

// The cast matters: a byte of a non-ASCII name can be a negative char, which tolower does not
// accept.
std::string Klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The entries of `ordner` of one kind whose name, in any case, passes `passt`; sorted by name.
template <typename Passt>
std::vector<fs::path> Eintraege(const fs::path& ordner, bool ordnerGesucht, Passt passt) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, and the body never runs. increment sets `ec` anew,
    // so an entry whose kind cannot be read is only skipped.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const bool istOrdner = it->is_directory(ec);
        const bool istDatei = it->is_regular_file(ec);
        if ((ordnerGesucht ? istOrdner : istDatei) && passt(Klein(it->path().filename().string())))
            out.push_back(it->path());
    }
    // A directory is listed in no fixed order; sorted, the same page is picked on each call.
    std::sort(out.begin(), out.end());
    return out;
}

// The page whose name, in lower case, starts with `seite` ("11223.htm" finds 11223.html and 11223.HTM).
fs::path Seite(const fs::path& programmOrdner, const std::string& seite) {
    for (const fs::path& ordner :
         Eintraege(programmOrdner, true, [](const std::string& n) { return n == "help"; })) {
        // The dot belongs to the prefix: topic 112 looks for "112.htm", which "11223.html" does
        // not start with.
        const auto treffer =
            Eintraege(ordner, false, [&seite](const std::string& n) { return n.rfind(seite, 0) == 0; });
        if (!treffer.empty()) return treffer.front();
    }
    return {};
}

}  // namespace

fs::path HilfeSeite(const fs::path& programmOrdner, int thema) {
    return Seite(programmOrdner, std::to_string(thema) + ".htm");
}

fs::path HilfeInhalt(const fs::path& programmOrdner) {
    return Seite(programmOrdner, "index.htm");
}

std::string HilfeHinweisText() {
    const char* lines[] = {"The extensive HTML help is",
                           "an imprtant part of this software.. ",
                           "",
                           "If the help shold not work:",
                           "  First check if the help folder HELP",
                           "  exists in the program folder",
                           "",
                           "  Then check whether its pages (one per topic number,",
                           "  such as 11223.html) can be read."};
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\r\n";
    return text;
}

}  // namespace mixtherm
