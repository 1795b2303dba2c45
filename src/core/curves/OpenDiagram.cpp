#include "core/curves/OpenDiagram.h"

#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/ScaleDiagramAxes.h"

namespace mixtherm {

namespace {

const char* const kKlassenFrage =
    "The units of the diagram axes do not fit together.\r\n\r\nDelete the existing diagram?";

const char* const kBinodalHinweis =
    "1) Choose the temperature range (y axis)\r\n"
    "   where a mixing gap L-L is assumed:\r\n"
    "   - menu \"Coordinates\" or\r\n"
    "   - right-click on the diagram area\r\n"
    "\r\n"
    "2) Click the button \"Draw curve\"\r\n";

// Step 2: keep or close the open window; false ends the request.
bool OffenesFenster(ProgramState& s, DiagramWindowPort& window) {
    DiagramData& d = s.diag;
    const bool batch = s.ui.shell->IsFormLoaded("frmBatchDist");
    if (!batch && s.opt.bKurvenMischen == kFalse) {
        if (window.IsLoaded()) window.Unload();
        return true;
    }
    if (window.IsLoaded() && d.sAchsenKlasse != d.sAchsenKlasseAlt && !d.sAchsenKlasseAlt.empty()) {
        // Yes makes room for the requested diagram, which is then drawn in a new window.
        if (s.ui.msg->Box(kKlassenFrage, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) ==
            MsgAnswer::Yes) {
            window.Unload();
            return true;
        }
        d.sAchsenKlasse = d.sAchsenKlasseAlt;
        return false;
    }
    return true;
}

}  // namespace

void FillModellLegende(ProgramState& s) {
    s.diag.aModellLegende.resize(7);
    for (int k = 0; k < 7; ++k) s.diag.aModellLegende[static_cast<size_t>(k)] = ModellLegendeText(k);
    s.diag.sModellLegende = s.diag.aModellLegende[static_cast<size_t>(ModellLegendeIndex(s.model.iGEModell))];
}

bool OpenDiagram(ProgramState& s, int16_t& iTyp, DiagramWindowPort& window) {
    DiagramData& d = s.diag;
    if (*BatchAchsenKlasse(iTyp)) d.sAchsenKlasse = BatchAchsenKlasse(iTyp);
    if (!OffenesFenster(s, window)) return false;

    int16_t err = 0;  // the probes' flag; the starting range is usable whatever it says
    ScaleDiagramAxes(s, iTyp, d.dSystemT, d.dSystemP, d.iDiagKomp1, d.iDiagKomp2, d.aAchsenBereiche, err);
    SelectAxisRange(s, iTyp, d.aAchsenBereiche);
    FillModellLegende(s);

    const DiagrammBeschriftung b = BeschriftungFuer(s, iTyp);
    d.nCalcCurves = b.nKurven;
    if (IstBatchTyp(iTyp)) d.iIsoModus = 2;
    if (IsoAusExpDaten(iTyp)) d.iIsoModus = s.exp.iExpDatenTyp;
    d.sXAchsenTitel = b.xTitel;
    d.sYAchsenTitel = b.yTitel;
    d.sDiagrammTitel = b.titel;

    if (!window.IsLoaded()) {
        // The class of the diagram now open: the batch window's next diagrams are asked against it,
        // not against a class the diagram menu left behind.
        d.sAchsenKlasseAlt = d.sAchsenKlasse;
        window.Show();
        window.MouseMoveAtOrigin();
        if (d.bDrawCurveNow == kFalse) window.SetStatusColorBoxButtonFace();
    } else {
        window.PressDraw();
    }
    if (IstBinodalTyp(iTyp)) s.ui.msg->Info("Note for binodal curves", kBinodalHinweis);
    return true;
}

}  // namespace mixtherm
