/*
 * Moves the user options from the program state into a display record, lets the user change them
 * there, and moves them back on confirmation. Loading has to come first, since it fills both the
 * display record and the separate working values for separators, file names and point count. The
 * handlers keep these two in step, each turning a selected index into the value that confirmation
 * stores. Unit choices and check boxes have no working value and are read from the display record
 * itself. Closing stores just the window position and does not depend on confirmation.
 */
#include "app/shell/OptionenDialog.h"

#include <algorithm>
#include <cmath>

#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

constexpr const char* kTitelKonz = "WARNUNG";
constexpr const char* kKonzWarnung = "Attention! x-Axis now has a different concentration unit! ";
constexpr const char* kKommaFrage =
    "For the computer setting \"Germany\" (decimal character = comma)\r\n"
    "is \"comma\" not suited as a delimiter character for text files;\r\n"
    "clipboard content and CSV file are not Excel compatible in this case.\r\n\r\n"
    "Recommendation: Semicolon\r\n\r\n"
    "Semicolon?";

// Diagram types whose abscissa is no concentration: a changed unit does not concern them.
bool OhneKonzAchse(int16_t typ) {
    return OhneKonzentrationsAchse(typ);
}

// The list counts from 1, so option k shows entry k + 1 and entry 0 is skipped. Only the current
// name is upper-cased, so an entry matches only if it is already upper case; with duplicates the
// last one wins.
void DateiOptionen(OptionenAnzeige::Dateien& d, const std::vector<std::string>& liste, int anzahl,
                   const std::string& aktuell) {
    d.labelCaption = "Nothing found";
    d.sichtbar.fill(false);
    d.labelSichtbar = anzahl == 0;
    d.gewaehlt = -1;
    const std::string gross = UpperAscii(aktuell);
    // The smallest limit decides: 10 files in a list of 11 entries give 8 options, and an empty
    // list gives -1, so the loop does not run.
    const int n = std::min({anzahl, OptionenAnzeige::kDateiOptionen, static_cast<int>(liste.size()) - 1});
    for (int k = 0; k < n; ++k) {
        d.sichtbar[static_cast<size_t>(k)] = true;
        d.caption[static_cast<size_t>(k)] = liste[static_cast<size_t>(k + 1)];
        if (d.caption[static_cast<size_t>(k)] == gross) d.gewaehlt = k;
    }
}

}  // namespace

// Inverse of TrennerVonIndex for the three known separators; an unknown one falls back to entry 0
// and is therefore stored as a semicolon at O.K.
int TrennerIndex(const std::string& trenner) {
    if (trenner == ",") return 1;
    if (trenner == "\t") return 2;
    return 0;
}

std::string TrennerVonIndex(int index) {
    return index == 1 ? "," : index == 2 ? "\t" : ";";
}

void OptionenDialog::Form_Load() {
    const WindowPositions& w = s_.win;
    anzeige.left = w.iOptionsLeft;
    anzeige.top = w.iOptionsTop;
    optKurvenMischen_Click(s_.opt.bKurvenMischen == kTrue ? 1 : 0);
    // Set before the file lists are built: when the current file matches no option, no file
    // handler runs and O.K. writes this name back unchanged.
    sModUnifWahl = s_.model.sModUnifDatei;
    sOUnifWahl = s_.model.sOUnifDatei;

    // The clamped value is also what O.K. stores, so a unit of 5 in the state is shown as 2 and
    // saved as 2.
    anzeige.optFuUnit = std::clamp<int>(s_.opt.iFuEinheit, 0, 2);
    OptTOut_Click(s_.opt.dTAnzeigeOffset == 0 ? 0 : 1);
    anzeige.optConcUnit = s_.opt.iKonzEinheit == 1 ? 1 : 0;
    optOhnePfad_Click(s_.proj.iOhnePfad == 1 ? 1 : 0);

    // A project may bring a count the slider cannot show: it opens at the nearest end of its range.
    Slider1_Punktdichte_Change(
        std::clamp<int>(s_.diag.iPunkteProKurve, OptionenAnzeige::kSliderMin, OptionenAnzeige::kSliderMax));

    cmbSep_Click(TrennerIndex(s_.opt.sProtTrenner));
    cmbSepXY_Click(TrennerIndex(s_.opt.sXYTrenner));

    DateiOptionen(anzeige.optMUFile, s_.model.aModUnifDateien, s_.model.nModUnifDateien,
                  s_.model.sModUnifDatei);
    // With no match the index is -1 and the name copied above stays; with a match the handler
    // takes over the list's spelling.
    if (anzeige.optMUFile.gewaehlt >= 0) optMUFile_Click(anzeige.optMUFile.gewaehlt);
    DateiOptionen(anzeige.optOUFile, s_.model.aOUnifDateien, s_.model.nOUnifDateien, s_.model.sOUnifDatei);
    if (anzeige.optOUFile.gewaehlt >= 0) optOUFile_Click(anzeige.optOUFile.gewaehlt);

    anzeige.fraPunktSortierungSichtbar = false;
    anzeige.chkTcrStopOff = anzeige.chkPunktSortierung_y = anzeige.chk3DKonnoden = false;
}

void OptionenDialog::OptTOut_Click(int i) {
    anzeige.OptTOut = i;
    anzeige.OptTOutFett = {i == 0, i == 1};
}

void OptionenDialog::optOhnePfad_Click(int i) {
    anzeige.optOhnePfad = i;
    anzeige.optOhnePfadFett = {i == 0, i == 1};
}

void OptionenDialog::optKurvenMischen_Click(int i) {
    anzeige.optKurvenMischen = i;
    anzeige.optKurvenMischen1Farbe = i == 1 ? kHellrot : kColorButtonFace;
}

// Indices outside 0..7 are ignored because they would overrun the caption array. Visibility is not
// tested, so callers pass only options that are shown.
void OptionenDialog::optMUFile_Click(int k) {
    if (k < 0 || k >= OptionenAnzeige::kDateiOptionen) return;
    anzeige.optMUFile.gewaehlt = k;
    sModUnifWahl = anzeige.optMUFile.caption[static_cast<size_t>(k)];
}

void OptionenDialog::optOUFile_Click(int k) {
    if (k < 0 || k >= OptionenAnzeige::kDateiOptionen) return;
    anzeige.optOUFile.gewaehlt = k;
    sOUnifWahl = anzeige.optOUFile.caption[static_cast<size_t>(k)];
}

// An index of -1 becomes 0, which selects the semicolon.
void OptionenDialog::cmbSep_Click(int i) {
    anzeige.cmbSep = std::clamp(i, 0, 2);
    sTrennerWahl = TrennerVonIndex(anzeige.cmbSep);
}

void OptionenDialog::cmbSepXY_Click(int i) {
    anzeige.cmbSepXY = std::clamp(i, 0, 2);
    sXYTrennerWahl = TrennerVonIndex(anzeige.cmbSepXY);
}

void OptionenDialog::Slider1_Punktdichte_Change(int value) {
    value = std::clamp(value, OptionenAnzeige::kSliderMin, OptionenAnzeige::kSliderMax);
    anzeige.Slider1_Punktdichte = value;
    iPunkteWahl = value;
    anzeige.Label54 = std::to_string(value);
}

void OptionenDialog::cmdOK_Click() {
    // Taken before the unit is overwritten below, as the warning needs the old value to detect a
    // change.
    const int16_t alteKonz = s_.opt.iKonzEinheit;
    s_.model.sModUnifDatei = sModUnifWahl;
    s_.model.sOUnifDatei = sOUnifWahl;
    s_.opt.iFuEinheit = static_cast<int16_t>(anzeige.optFuUnit);
    s_.opt.bKurvenMischen = ToFlag(anzeige.optKurvenMischen == 1);
    s_.opt.dTAnzeigeOffset = anzeige.OptTOut == 0 ? 0.0 : kCelsiusOffset;
    // Temperatures are asked for in the unit they are shown in; a dialog may still switch it for typing.
    s_.opt.dTOffsetEingabe = s_.opt.dTAnzeigeOffset;
    s_.opt.iKonzEinheit = anzeige.optConcUnit == 0 ? 0 : 1;
    s_.proj.iOhnePfad = anzeige.optOhnePfad == 0 ? 0 : 1;
    s_.diag.b3DKonnoden = ToFlag(anzeige.chk3DKonnoden);
    // The new unit is already stored when this appears, so the message only informs. It needs an
    // open diagram window, a changed unit and a diagram type with a concentration axis.
    if (IsFormLoaded(s_, "frmGraph2D") != kFalse && s_.opt.iKonzEinheit != alteKonz &&
        !OhneKonzAchse(s_.diag.iDiagrammTyp))
        s_.ui.msg->Box(kKonzWarnung, kTitelKonz, MsgIcon::Exclamation, MsgButtons::Ok);
    s_.opt.bTcrStopAus = ToFlag(anzeige.chkTcrStopOff);
    s_.diag.bPunktSortierungY = ToFlag(anzeige.chkPunktSortierung_y);
    s_.opt.sProtTrenner = sTrennerWahl;
    // The question comes only for a comma on a decimal-comma setting; Yes replaces it with a
    // semicolon, any other answer keeps it. It has to be settled before the distillation log
    // copies the separator below.
    if (s_.opt.sProtTrenner == "," && s_.opt.bDezimalKomma != kFalse &&
        s_.ui.msg->Box(kKommaFrage, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes)
        s_.opt.sProtTrenner = ";";
    // An open distillation log writes with a separator of its own; one confirmed here while it is open
    // is meant for it too.
    if (IsFormLoaded(s_, "frmDistProtokoll") != kFalse) s_.dist.sDistProtTrenner = s_.opt.sProtTrenner;
    s_.opt.sXYTrenner = sXYTrennerWahl;
    // The slider handler keeps the count within 100..4000, so the narrowing to 16 bits loses
    // nothing.
    s_.diag.iPunkteProKurve = static_cast<int16_t>(iPunkteWahl);
}

void OptionenDialog::Form_QueryUnload(int leftTwips, int topTwips) {
    s_.win.iOptionsLeft = leftTwips;
    s_.win.iOptionsTop = topTwips;
}

}  // namespace mixtherm
