/*
 * Gathers helpers for the hourglass pointer, the forms, the component menu, numeric key input and
 * file names. File lookups go through SplitPath, which picks the folder, and FindInFolder, which
 * ignores case, so a name with backslashes or in another case still finds its file. New log names
 * come from probing FileExists until a number is free. The pointer calls share a counter in the
 * program state and have to be paired.
 */
#include "base/Declare.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/TextForms.h"

namespace fs = std::filesystem;

namespace mixtherm {

void SanduhrEin(ProgramState& s) {
    ++s.app.iSanduhrZaehler;
    // Only the outermost call saves the pointer shape; a nested call would save the hourglass
    // itself, and SanduhrAus could then never restore the earlier shape.
    if (s.app.iSanduhrZaehler == 1) s.app.iSanduhrAlt = s.ui.pointer->Shape();
    if (s.ui.pointer->Shape() != kPointerHourglass) s.ui.pointer->SetShape(kPointerHourglass);
}

void SanduhrAus(ProgramState& s) {
    --s.app.iSanduhrZaehler;
    if (s.app.iSanduhrZaehler < 1) s.ui.pointer->SetShape(s.app.iSanduhrAlt);
}

Flag IsFormLoaded(const ProgramState& s, const std::string& formName) {
    return ToFlag(s.ui.shell->IsFormLoaded(formName));
}

void EntladeAlleForms(ProgramState& s) {
    s.ui.shell->UnloadAllForms();
}

std::string KuerzePfad(const std::string& text, int maxLen) {
    const int len = static_cast<int>(text.size());
    if (len <= maxLen) return text;
    std::string tail;
    // For 40 characters and maxLen 30 the search starts at character 16. The first separator from
    // there begins the tail, so the cut falls between folders; without one the tail stays empty.
    for (int i = std::max(1, len - maxLen + 6); i <= len; ++i) {
        const char c = text[static_cast<size_t>(i - 1)];
        if (c == '\\' || c == '/') {
            tail = text.substr(static_cast<size_t>(i - 1));
            break;
        }
    }
    return text.substr(0, 3) + "..." + tail;
}

void GeheInAppPfad(const ProgramState& s) {
    std::error_code ec;
    // With the error code a missing folder throws nothing and the current directory stays as it
    // was.
    if (!s.app.sAppPfad.empty()) fs::current_path(s.app.sAppPfad, ec);
}

bool HatOrdner(const std::string& name) {
    return name.find_first_of("\\/") != std::string::npos;
}

namespace {

bool WildMatch(const std::string& pattern, const std::string& text) {
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || UpperAscii(pattern[p]) == UpperAscii(text[t]))) {
            ++p, ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (star != std::string::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it:
            // "*.CSV" on "A.B.CSV" fails at "B", then succeeds from the second dot.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A regular file in `folder` whose name matches `pattern` (case-insensitive, wildcards allowed).
std::string FindInFolder(const fs::path& folder, const std::string& pattern) {
    std::error_code ec;
    const fs::path exact = folder / pattern;
    // The exact spelling wins over names that differ only in case; otherwise the first match in
    // directory order is returned.
    if (pattern.find_first_of("*?") == std::string::npos && fs::is_regular_file(exact, ec))
        return exact.string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (WildMatch(pattern, it->path().filename().string())) return it->path().string();
    }
    return {};
}

fs::path SplitPath(const ProgramState& s, const std::string& name, std::string& fileName) {
    std::string n = name;
    for (char& c : n)
        if (c == '\\') c = '/';
    // A bare name belongs to the program folder, or to the current directory while no program
    // folder is set.
    if (!HatOrdner(name)) {
        fileName = n;
        return fs::path(s.app.sAppPfad.empty() ? "." : s.app.sAppPfad);
    }
    const fs::path p(n);
    fileName = p.filename().string();
    return p.parent_path().empty() ? fs::path("/") : p.parent_path();
}

}  // namespace

std::string ResolveAppFile(const ProgramState& s, const std::string& name) {
    std::string fileName;
    const fs::path folder = SplitPath(s, name, fileName);
    if (fileName.empty()) return folder.string();
    const std::string found = FindInFolder(folder, fileName);
    // When nothing matches, the path is still returned as asked for, so a caller can use it for a
    // new file.
    return found.empty() ? (folder / fileName).string() : found;
}

bool DeleteAppFile(const ProgramState& s, const std::string& name) {
    std::string fileName;
    const fs::path folder = SplitPath(s, name, fileName);
    if (fileName.empty()) return true;
    // Each pass removes one file, so the loop ends.
    for (std::string found = FindInFolder(folder, fileName); !found.empty();
         found = FindInFolder(folder, fileName)) {
        std::error_code ec;
        // A file that cannot be removed would be found again on every pass, so the failure ends
        // the loop.
        if (!fs::remove(found, ec)) return false;
    }
    return true;
}

Flag FileExists(const ProgramState& s, const std::string& name) {
    if (name.empty()) return kFalse;
    std::string fileName;
    const fs::path folder = SplitPath(s, name, fileName);
    if (fileName.empty()) return kFalse;
    return ToFlag(!FindInFolder(folder, fileName).empty());
}

// Changes the key in place: a decimal comma becomes a point. Enter, backspace and delete (13, 8,
// 127) pass too.
Flag IsNumericKey(int& key) {
    const bool ok = (key >= '0' && key <= '9') || key == 'E' || key == 'e' || key == ',' || key == '-' ||
                    key == '.' || key == 13 || key == 8 || key == 127;
    if (key == 0x2212) {  // the typographic minus
        key = '-';
        return kTrue;
    }
    if (!ok) return kFalse;
    if (key == ',') key = '.';
    return kTrue;
}

void AktualisiereStoffMenue(ProgramState& s) {
    // Without components the menu keeps its previous entries.
    if (s.mix.nKomp <= 0) return;
    for (int i = 1; i <= 10; ++i) {
        const std::string entry = "mnuSubEdit_" + std::to_string(i);
        if (i > s.mix.nKomp) {
            s.ui.shell->SetVisible(entry, false);
        } else {
            s.ui.shell->SetVisible(entry, true);
            const std::string name = i < static_cast<int>(s.mix.aStoff.size()) ? s.mix.aStoff[i].Name : "";
            s.ui.shell->SetCaption(entry, Trim(name));
        }
    }
}

std::string Zwei(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::tm Jetzt() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string NeuerProtokollDateiname(ProgramState& s, int year, int month, int day) {
    // The returned name carries no folder, so the current directory is moved to where FileExists
    // looks.
    GeheInAppPfad(s);
    const std::string stem = Zwei(year % 100) + Zwei(month) + Zwei(day);
    for (int counter = 1;; ++counter) {
        // 7 March 2024 gives "24030701.CSV", then "24030702.CSV". No file is created here, so the
        // same name returns until one exists.
        const std::string name = stem + Zwei(counter) + ".CSV";
        if (FileExists(s, name) == kFalse) return name;
    }
}

std::string NeuerProtokollDateiname(ProgramState& s) {
    const std::tm now = Jetzt();
    // tm_year counts from 1900 and tm_mon from 0.
    return NeuerProtokollDateiname(s, now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

}  // namespace mixtherm
