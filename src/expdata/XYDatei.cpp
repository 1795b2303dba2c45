/*
 * Saves and loads the X-Y point list as text. SaveXY and LadeXY are the commands: they run the
 * file dialog, remember the chosen path in the shared state and report through cancel. The
 * conversion between text and points lies in functions that work on their arguments alone. Loading
 * takes two steps, since the separator must be found in the file before its lines can be split.
 */
#include "expdata/XYDatei.h"

#include <algorithm>

#include "projects/ProjektDatei.h"
#include "shell/TextFile.h"
#include "shell/TextForms.h"

namespace mixtherm {

namespace {

// The count is stored in 16 bits, so this is the largest number of points it can hold.
constexpr int kMaxXYPunkte = 32767;

// The folder of a chosen file, with its trailing separator.
std::string VerzeichnisVon(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

void MerkeXYDatei(ProgramState& s, const std::string& path) {
    s.xy.sXYDatei = path;
    s.proj.sXYVerz = VerzeichnisVon(path);
}

// Accepts a decimal comma: "1,5" is turned into "1.5" before conversion. The caller has to split
// the line first, because a comma may also be the separator.
float WertMitKomma(const std::string& text) {
    return static_cast<float>(Val(ReplaceAll(text, ",", ".")));
}

}  // namespace

std::string XYDateiText(const std::string& kommentar, const std::vector<KurvenPunktRec>& punkte, int n,
                        const std::string& trenner) {
    // A line break inside the comment would turn the rest of the comment into a data line.
    std::string text =
        ReplaceAll(ReplaceAll(ReplaceAll(kommentar, "\r\n", " "), "\r", " "), "\n", " ") + "\r\n";
    // Guards against a count larger than the list; element 0 is not a point and is never written.
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const KurvenPunktRec& p = punkte[static_cast<size_t>(k)];
        // Inactive points are left out, so they are gone when the file is loaded again.
        if (p.Z == -1) continue;
        text += EForm(static_cast<float>(p.X)) + trenner + EForm(static_cast<float>(p.Y)) + "\r\n";
    }
    return text;
}

// A later hit replaces an earlier one, so the candidates rank upwards from space to tab. "1,5;
// 2,5" contains a space, a comma and a semicolon and yields ";", which leaves the decimal commas
// intact.
std::string XYTrennerAusZeile(const std::string& zeile) {
    std::string trenner;
    for (const char* c : {" ", ",", ";", "\t"})
        if (zeile.find(c) != std::string::npos) trenner = c;
    return trenner;
}

void DetectXYSeparator(const std::string& path, std::string& trenner) {
    std::string text;
    ReadTextFile(path, text);
    const std::vector<std::string> zeilen = SplitLines(text);
    // The second line is the first data line; the comment line, which may contain spaces and
    // commas of its own, serves only when there is no other.
    trenner = XYTrennerAusZeile(zeilen.size() > 1 ? zeilen[1] : zeilen.empty() ? std::string() : zeilen[0]);
}

int LiesXYText(const std::string& text, const std::string& trenner, std::string& kommentar,
               std::vector<KurvenPunktRec>& punkte) {
    const std::vector<std::string> zeilen = SplitLines(text);
    if (!zeilen.empty()) kommentar = zeilen[0];
    // Four lines give k = 3. A text without data lines still yields one point, built from an empty
    // line, and lines beyond the limit are dropped.
    const int k = std::clamp(static_cast<int>(zeilen.size()) - 1, 1, kMaxXYPunkte);
    punkte.resize(static_cast<size_t>(k + 1));
    for (int i = 1; i <= k; ++i) {
        const std::string zeile = i < static_cast<int>(zeilen.size()) ? zeilen[static_cast<size_t>(i)] : "";
        KurvenPunktRec& p = punkte[static_cast<size_t>(i)];
        // Searching for an empty separator would match at position 0, so that case is treated as
        // not found and the whole line becomes y.
        const size_t erst = trenner.empty() ? std::string::npos : zeile.find(trenner);
        // A line without the separator holds only y; its x is 0.
        p.X = erst == std::string::npos ? 0.0f : WertMitKomma(zeile.substr(0, erst));
        const std::string rest = erst == std::string::npos ? zeile : zeile.substr(erst + trenner.size());
        // Anything after a second separator is ignored: "1;2;3" gives x = 1 and y = 2.
        const size_t zweit = trenner.empty() ? std::string::npos : rest.find(trenner);
        p.Y = WertMitKomma(zweit == std::string::npos ? rest : rest.substr(0, zweit));
        p.Z = 0;
    }
    return k;
}

void SaveXY(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, const std::string& kommentar,
            Flag& cancel) {
    if (s.xy.nXYPunkte <= 0) {
        s.ui.shell->Beep();
        return;
    }
    FileDialogRequest r;
    r.fileName = s.xy.sXYDatei;
    r.folder = s.app.sAppPfad;
    r.title = "Points save as ... ";
    r.defaultExt = ".XY";
    r.filter = "X-Y data (*.XY)|*.XY";
    r.save = true;
    std::string path;
    if (!s.ui.files->Choose(r, path) || path.empty()) {
        cancel = kTrue;
        return;
    }
    // The path is remembered before writing, so the next dialog proposes it even if the write
    // fails.
    MerkeXYDatei(s, path);
    // Saving uses the separator from the options, while loading goes by what the file contains.
    if (!WriteTextFileAtomic(path, XYDateiText(kommentar, punkte, s.xy.nXYPunkte, s.opt.sXYTrenner))) {
        s.ui.msg->SubError("SaveXY", "Path/File access error");
        // Not written: the caller must not take the list for saved.
        cancel = kTrue;
    }
}

void LadeXY(ProgramState& s, std::vector<KurvenPunktRec>& punkte, std::string& kommentar, std::string& titel,
            Flag& cancel) {
    cancel = kFalse;
    FileDialogRequest r;
    r.folder = s.proj.sXYVerz;
    r.fileName = s.xy.sXYDatei;
    r.defaultExt = "*.XY";
    r.filter = "X-Y data (*.XY)|*.XY|(*.LRG)|*LRG";
    r.title = "Load points from file";
    std::string path;
    if (!s.ui.files->Choose(r, path)) {
        cancel = kTrue;
        return;
    }
    titel = FileNameOnly(path);
    MerkeXYDatei(s, path);
    if (path.empty()) {
        cancel = kTrue;
        return;
    }
    std::string trenner, text;
    DetectXYSeparator(path, trenner);
    ReadTextFile(path, text);
    // The cast loses nothing, as LiesXYText returns at most 32767.
    s.xy.nXYPunkte = static_cast<int16_t>(LiesXYText(text, trenner, kommentar, punkte));
}

}  // namespace mixtherm
