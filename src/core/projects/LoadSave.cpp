/*
 * Writes the program state to a project file and brings one back together with the database,
 * components and experimental data it needs. Loading is layered: ProjektEinlesen reads the file,
 * opens its database and takes over the settings, ProjektLaden adds component and measured data,
 * and LoadProjectDialog runs both on a copy of the state. LoadProject stops after the first layer.
 * The order matters, since components are looked up by CAS number in the database opened just
 * before, and the check of the experimental data needs the components' records.
 */
#include "core/projects/LoadSave.h"

#include <ctime>
#include <vector>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Zustandskopie.h"
#include "core/expdata/ExpDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"

namespace mixtherm {

namespace {

// The date line of a project: the short date form of the user's locale (nobody reads it back).
std::string HeutigesDatum() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64] = {};
    // strftime returns 0 when the text does not fit into the 64 bytes, and the buffer's content is
    // then undefined, so the date becomes empty.
    return std::strftime(buf, sizeof buf, "%x", &tm) > 0 ? std::string(buf) : std::string();
}

// Only text is put into upper case, so tail must be given in upper case: "a.nu7" matches "NU7".
// The length test comes first because the subtraction would wrap for a shorter text.
bool EndetMit(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && UpperAscii(text.substr(text.size() - tail.size())) == tail;
}

// A bare file name of a project names a file of the program folder.
std::string ImProgrammOrdner(const ProgramState& s, const std::string& name) {
    return HatOrdner(name) ? name : s.app.sAppPfad + "/" + name;
}

}  // namespace

void SaveProject(ProgramState& s, const std::string& sDatei) {
    const bool hasDatabase = !s.bank.sBankZ06.empty() || !s.bank.sBankZ07.empty();
    if (!hasDatabase || s.mix.nKomp < 2 || s.mix.nKomp > 10) return;
    const bool letzteSitzung = EndetMit(sDatei, kLetzteSitzungDatei);
    if (!letzteSitzung) {
        std::string comment = s.proj.sProjektKommentar;
        if (!s.ui.msg->Input("Input of comment\r\n<Cancel> = no comment", " File comment (optional) ",
                             comment, kHilfeProjektSpeichern))
            comment.clear();
        // The comment enters the state before the file is written, so it stays there even when the
        // save fails below.
        s.proj.sProjektKommentar = comment;
    } else {
        GeheInAppPfad(s);
    }
    if (s.bank.iAktBankTyp != 6 && s.bank.iAktBankTyp != 7) {
        s.ui.msg->Error("No valid database could be recognized;\r\nno recording of \"Last session\".");
        return;
    }
    // The exit passes the bare name; a name the user chose in the save dialog keeps its folder.
    const std::string path = letzteSitzung ? ImProgrammOrdner(s, sDatei) : sDatei;
    const std::string text = ProjektText(ProjektAusZustand(s, letzteSitzung, HeutigesDatum()));
    if (!WriteTextFileAtomic(path, text)) {
        s.ui.msg->SubError("SaveProject", "Path/File access error:\r\n" + path);
        return;
    }
    s.exp.bFitUngesichert = kFalse;  // the file holds the fitted parameters now
    // The Redlich-Kister slot counts as dimensionless from now on; the file keeps the codes as they were.
    const int paare = s.model.aParEinheit.UBound2();
    if (s.model.aParEinheit.UBound1() >= 3)
        for (int q = 1; q <= paare; ++q) s.model.aParEinheit(3, q) = 2;
}

Lesung ProjektEinlesen(ProgramState& s, const std::string& sDatei) {
    if (FileNameOnly(sDatei) == kLetzteSitzungDatei && FileExists(s, sDatei) == kFalse)
        return Lesung::Gelesen();
    std::string text;
    if (!ReadTextFile(sDatei, text)) return Lesung::Fehler({sDatei, 0, false, false, "File not found", ""});
    ProjektInhalt p;
    Lesefehler fehler;
    fehler.datei = sDatei;
    const ProjektLesen gelesen = LiesProjekt(SplitLines(text), p, fehler);
    if (gelesen == ProjektLesen::Fehler) return Lesung::Fehler(fehler);
    if (gelesen == ProjektLesen::BankUngueltig) {
        s.ui.msg->Error("No valid database was reported.\r\nThe last session could not be restored.");
        return Lesung::Abgelehnt();
    }
    Flag ok = kTrue;
    // Everything below changes the state only when the whole project could be taken over.
    const DatabaseData vorher = s.bank;
    // The last character of the database name is its type: a name ending in "6" gives '6' - '0' =
    // 6. back() needs a non-empty name, so the BankUngueltig case must have returned before this.
    const int16_t typ = static_cast<int16_t>(p.sBank.back() - '0');
    const std::string bank = ImProgrammOrdner(s, p.sBank);
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(s, typ, bank, bFehlt, BErr);
    // A database that cannot be opened refuses the project only when none is open. Otherwise the
    // open one stays in use after a note, and the project's substances are looked up in it further
    // down.
    if (bFehlt != kFalse || BErr != kFalse) {
        if (s.bank.bBankGeladen == kFalse) {
            s.ui.msg->Error("Database of the project " + bank + " not found");
            return Lesung::Abgelehnt();
        }
        const std::string& offen = s.bank.iAktBankTyp == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07;
        s.ui.msg->Box("Database of the project " + bank + " not found or empty \r\nThe present database " +
                          offen + " is still active.",
                      "Note", MsgIcon::Exclamation, MsgButtons::Ok);
    } else {
        s.bank.bBankGeladen = kTrue;
        s.bank.iAktBankTyp = typ;
        (typ == 6 ? s.bank.sBankZ06 : s.bank.sBankZ07) = bank;
    }
    s.bank.sBankVerz = OrdnerVon(bank);
    // The remaining reading faults are handled only now, after LadeBank may have replaced s.bank,
    // so the copy has to be put back. KompUngueltig is the one that gets a box here.
    if (gelesen != ProjektLesen::Ok) {
        if (gelesen == ProjektLesen::KompUngueltig) s.ui.msg->Error("invalid project file");
        s.bank = vorher;
        return Lesung::Abgelehnt();
    }
    // The positions are collected outside the state, with slot 0 unused, and stored only when
    // every substance was found. The loop does not stop at a miss, so each missing substance gets
    // its own box: positions 12, none, 40 give one box and a refusal.
    std::vector<int16_t> index(static_cast<size_t>(p.nKomp + 1), 0);
    for (int i = 1; i <= p.nKomp; ++i) {
        const int16_t pos = FindStoffVonCAS(s, p.aCAS[static_cast<size_t>(i)]);
        if (pos > 0) {
            index[static_cast<size_t>(i)] = pos;
        } else {
            ok = kFalse;
            s.ui.msg->Error("The substance " + Trim(p.aCAS[static_cast<size_t>(i)]) +
                            " is not included in the present database.");
        }
    }
    if (ok == kFalse) {
        s.bank = vorher;
        return Lesung::Abgelehnt();
    }
    // Nothing is refused from here on, so the settings can be overwritten without a way back.
    ProjektInZustand(s, p);
    s.mix.aKompIndex = index;
    std::string exp = PfadZulaessig(p.sExpDatei) ? p.sExpDatei : " ";
    // An inadmissible path was replaced by a single blank, and the length test keeps that blank
    // from getting a folder in front. "A.EX5" becomes sAppPfad + "/A.EX5"; the blank later fails
    // the EX5 test in ProjektMessdatenLaden, so no file is read.
    if (!HatOrdner(exp) && exp.size() > 1) exp = ImProgrammOrdner(s, exp);
    s.exp.sExpDatei = exp;
    s.proj.bLetzteSitzung = ToFlag(UpperAscii(FileNameOnly(sDatei)) == kLetzteSitzungDatei);
    s.exp.bFitUngesichert = kFalse;  // the parameters are the project's
    return Lesung::Gelesen();
}

void LoadProject(ProgramState& s, const std::string& sDatei, Flag& ok) {
    const Lesung l = ProjektEinlesen(s, sDatei);
    // Only a fault of the file itself is shown here; the refusals in ProjektEinlesen that have a
    // message have already shown it.
    if (const Lesefehler* f = l.Fehlerort()) ZeigeLesefehler(*s.ui.msg, "LoadProject", *f);
    ok = ToFlag(l.IstGelesen());
}

void CheckExpDataMatch(const ProgramState& s, Flag& result) {
    result = kTrue;
    if (s.exp.nExpPunkte <= 0) return;
    // Both keys are joined and each component is searched as a part of the result, so the order of
    // the pair does not matter: "64-17-5" and "7732-18-5" are both found in "64-17-57732-18-5". An
    // index outside aStoff gives an empty text, which find reports as present.
    const std::string keys = Trim(s.exp.sExpCAS1 + s.exp.sExpCAS2);
    auto cas = [&s](int i) {
        return i >= 0 && i < static_cast<int>(s.mix.aStoff.size())
                   ? Trim(s.mix.aStoff[static_cast<size_t>(i)].CASRN)
                   : std::string();
    };
    if (keys.find(cas(s.mix.iBinKomp1)) == std::string::npos ||
        keys.find(cas(s.mix.iBinKomp2)) == std::string::npos)
        result = kFalse;
}

namespace {

// The project, its components' data and its experimental data into `s` (the copy the command loads
// into).
Lesung ProjektLaden(ProgramState& s, const std::string& path) {
    const Lesung projekt = ProjektEinlesen(s, path);
    if (!projekt.IstGelesen()) return projekt;
    s.proj.sProjektPfad = path;
    s.proj.sProjektTitel = FileNameOnly(path);
    // The folder keeps its trailing separator, since only the file name is cut off: "/d/a.NU7"
    // gives "/d/".
    s.proj.sProjektVerz = path.substr(0, path.size() - s.proj.sProjektTitel.size());
    s.proj.sProjektKurz = KuerzePfad(s.proj.sProjektPfad, 60);
    // Returning with s half changed is allowed because s is the copy, which is not taken over
    // after a refusal.
    if (!ProjektKomponentenLaden(s)) return Lesung::Abgelehnt();
    // When the project names its own data file, that file is read in and the question below is
    // skipped. Only points left from before are compared with the new pair.
    if (ProjektMessdatenLaden(s, kFalse)) return Lesung::Gelesen();
    CheckExpDataMatch(s, s.exp.bExpPasstZuProjekt);
    if (s.exp.bExpPasstZuProjekt != kFalse) return Lesung::Gelesen();
    const MsgAnswer a = s.ui.msg->Box(
        "There are already experimental data loaded.\r\nThe substances of this new projects are not "
        "compatible\r\nto the presently loaded experimental data.\r\n\r\nDo you want to delete the "
        "experimental data existing?",
        kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo);
    // Any answer but Yes keeps the points, with bExpPasstZuProjekt left at 0.
    if (a == MsgAnswer::Yes) {
        s.exp.nExpPunkte = 0;
        s.exp.sExpCAS1.clear();
        s.exp.sExpCAS2.clear();
    }
    return Lesung::Gelesen();
}

}  // namespace

bool ProjektKomponentenLaden(ProgramState& s) {
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
    LadeAlleKomp(s, s.lage.bKritDatenOK, s.lage.bDampfdruckOK, s.lage.bDeltaHvOK);
    // bDeltaHvOK is filled by the call above but does not count for this result.
    return s.lage.bKritDatenOK != kFalse || s.lage.bDampfdruckOK != kFalse;
}

bool ProjektMessdatenLaden(ProgramState& s, Flag bOhnePruefung) {
    if (!EndetMit(s.exp.sExpDatei, "EX5")) return false;
    Flag gelesen = kFalse;
    // Whether the reading succeeded is not passed on: the true below says only that an EX5 file
    // was named.
    LoadExpFile(s, bOhnePruefung, kFalse, gelesen, s.exp.sExpDatei);
    return true;
}

void LoadProjectDialog(ProgramState& s, Flag& ok, const std::function<bool()>& vorUebernahme) {
    ok = kFalse;
    FileDialogRequest r;
    r.title = "Loading a project (with preview)";
    r.folder = s.proj.sProjektVerz;
    r.fileName = s.proj.sProjektPfad;
    r.filter = "*.NU7";
    r.preview = true;
    // The dialog's preview shows the chosen project's comment as the current one, and its choice names
    // the current project: a project not taken over leaves the current one as it was.
    const ProjectData projekt = s.proj;
    std::string path;
    if (!s.ui.files->Choose(r, path) || path.empty()) {
        s.proj = projekt;
        return;
    }
    if (!EndetMit(path, "NU7")) {
        s.proj = projekt;
        s.ui.msg->Error("project file is not of the type *.NU7 and cannot be loaded");
        return;
    }
    // ProjektLaden must work on kopie and not on s, or a refusal halfway would leave a mixture of
    // two projects. s.proj still needs its own restoring, because the dialog worked on s directly.
    if (!InKopieLaden(
            s, "LoadProject", [&path](ProgramState& kopie) { return ProjektLaden(kopie, path); },
            vorUebernahme)) {
        s.proj = projekt;
        return;
    }
    ok = kTrue;
}

}  // namespace mixtherm
