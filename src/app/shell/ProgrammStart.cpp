#include "app/shell/ProgrammStart.h"

#include <filesystem>
#include <system_error>

#include "app/shell/DatenMenue.h"
#include "app/shell/DiagrammEintraege.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandskopie.h"
#include "base/Zustandswache.h"
#include "core/activity/UnifacDateien.h"
#include "core/calc/ErgebnisProtokoll.h"
#include "core/distillation/DistProtokoll.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/models/ModellEinstellungen.h"
#include "core/projects/LoadSave.h"
#include "core/substances/LadeAlleKomp.h"

namespace mixtherm {

void ProgrammStart(ProgramState& s, const StartInfo& info) {
    ShellView& sh = *s.ui.shell;
    // What a calculation reads of the models is the settings in force from the start: nothing waits for
    // an application of the models to bring it up to date.
    ModelldatenFolgen(s);
    // 1. Fixed arrays, program folder.
    s.app.sAppPfad = info.appPath;
    s.exp.aExpPunkte.assign(2, ExpPunktRec{});
    s.exp.nExpPunkte = 0;
    s.exp.aExpDatenSaetze.assign(2, 0.0);
    s.mix.aKompIndex.assign(3, 0);
    GeheInAppPfad(s);
    // 2. Binary pair, language, diagram colours, window positions.
    s.mix.iBinKomp1 = 1;
    s.opt.bEnglisch = kTrue;
    s.mix.iBinKomp2 = 2;
    s.diag.bDiaFarbenInit = kTrue;
    SetzeFensterPositionen(s, info.screenWidthTwips, info.screenHeightTwips);
    s.diag.iFarbVorwahl = 0x008000;  // RGB(0, 128, 0)
    // 3. Menus that are not offered.
    sh.SetVisible("mnuGraph3D", false);
    sh.SetVisible("mnuOpenBank_1", true);
    sh.SetVisible("mnuOpenBank_2", true);
    // 4.
    s.proj.bLetzteSitzung = kFalse;
    s.model.bPhiPhiKonzept = kFalse;
    s.model.bKeineParameter = kTrue;
    s.diag.bOC2Hinweis = kTrue;
    // 5. Third to sixth derivatives of the Gibbs functions.
    for (int k = 4; k <= 7; ++k) {
        SetDiagrammEintragEnabled(sh, 1, k, false);
        SetDiagrammEintragEnabled(sh, 2, k, false);
    }
    // 6. Decimal comma of the locale.
    s.opt.bDezimalKomma = ToFlag(info.localeFormatted075.find(',') != std::string::npos);
    // 7. UNIFAC parameter files.
    SucheUnifacDateien(s);
    // 8. Start-up values.
    SetzeStartwerte(s);
    // 10. Separators, arrays, start folders.
    s.opt.sProtTrenner = ";";
    s.opt.sXYTrenner = ";";
    DimKomponentenArrays(s, 2);
    s.proj.sProjektVerz = s.bank.sBankVerz = s.proj.sXYVerz = s.proj.sOc2Verz = s.app.sAppPfad;
    // 11. Help file.
    s.app.sHilfeDatei = (std::filesystem::path(s.app.sAppPfad) / "mixtherm.chm").string();
    // 12. Menus and toolbar buttons that need data.
    for (const char* c : {"mnuEdit", "mnuSaveProject", "Toolbar1_8", "Toolbar1_14", "Toolbar1_16",
                          "Toolbar1_22", "cmdDatenDiagnose"})
        sh.SetEnabled(c, false);
    sh.SetEnabled("Toolbar1_20", true);
    sh.SetEnabled("Toolbar1_25", true);
    sh.SetBackColor("txtAmpel", kColorButtonFace);
    UngesicherteArbeitAnmelden(s);
}

bool ProjektAusKommandozeile(ProgramState& s, const std::string& commandLine) {
    s.proj.sProjektPfad = Trim(ReplaceAll(commandLine, "\"", ""));
    if (s.proj.sProjektPfad.empty()) return false;
    // A project whose components allow no calculation is loaded, but its menus stay disabled.
    bool rechnen = false;
    const bool geladen = InKopieLaden(s, "LoadProject", [&rechnen](ProgramState& k) {
        const Lesung projekt = ProjektEinlesen(k, k.proj.sProjektPfad);
        GeheInAppPfad(k);
        if (!projekt.IstGelesen()) return projekt;
        k.proj.sProjektKurz = KuerzePfad(k.proj.sProjektPfad, 60);
        rechnen = ProjektKomponentenLaden(k);
        if (rechnen && !ProjektMessdatenLaden(k, kTrue)) k.exp.sExpDatei.clear();
        return Lesung::Gelesen();
    });
    if (!geladen || !rechnen) return true;
    ProjektMenuesFreigeben(s, {8, 14, 20, 22, 25});
    GeheInAppPfad(s);
    AktualisiereStoffMenue(s);
    s.ui.shell->ShowForm("frmVModell");
    s.ui.shell->ShowProjectStatus();
    return true;
}

void ProgrammEnde(ProgramState& s) {
    // A window still open was not left by its take: what it changed is no part of the session kept.
    s.wache().AlleZurueckgeben();
    GeheInAppPfad(s);
    SaveProject(s, kLetzteSitzungDatei);
    // The pending rows go out with the writer of the log that recorded them, without a clipboard copy;
    // a failed writing is said, since the rows end with the program.
    if (s.calc.bProtOffen != kFalse) {
        if (IsFormLoaded(s, "frmDistProtokoll") != kFalse)
            schreibProtFileAndClose(
                s, IsFormLoaded(s, "frmThieleMcCabe") != kFalse ? kProtArtThiele : kProtArtBatch);
        else if (!SchreibRechenProtokoll(s))
            s.ui.msg->SubError("SchreibRechenProtokoll", "The result log could not be written:\r\n" +
                                                             ResolveAppFile(s, s.calc.sProtDatei));
    }
    LoescheLeereProtokollDatei(s);
}

}  // namespace mixtherm
