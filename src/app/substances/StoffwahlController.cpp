#include "app/substances/StoffwahlController.h"

#include <algorithm>
#include <source_location>

#include "app/shell/DatenMenue.h"
#include "app/shell/FensterAnfrage.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/dbeditor/BankDatei.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/models/DatenDiagnose.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeKomp.h"
#include "core/substances/Synom.h"

namespace mixtherm {

namespace {

constexpr const char* kCRLF = "\r\n";
constexpr int kHilfeThema = 40000;

// A number as the locale writes it in a question: "0.5", or "0,5" with a decimal comma.
std::string ZahlImText(const ProgramState& s, const std::string& general) {
    std::string t = general;
    if (t.rfind(".", 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return s.opt.bDezimalKomma != kFalse ? ReplaceAll(t, ".", ",") : t;
}

// Each question keeps the place that asks it.
bool Ja(ProgramState& s, const std::string& text, const std::string& title,
        std::source_location wo = std::source_location::current()) {
    return s.ui.msg->Box(text, title, MsgIcon::Question, MsgButtons::YesNo, wo) == MsgAnswer::Yes;
}

}  // namespace

StoffwahlController::StoffwahlController(ProgramState& s, StoffwahlView* view)
    : s_(s), view_(view ? view : &noView_) {}

int16_t StoffwahlController::PositionAusZeile(const std::string& row) {
    // Only the position field: Val skips blanks, so a name starting with a digit would join the number.
    int16_t k = 0;
    return RoundToInt16(Val(row.substr(0, 6)), k) ? k : int16_t{0};
}

std::string StoffwahlController::LinkeZeile(int k) const {
    const DatabaseData& b = s_.bank;
    const auto at = [k](const std::vector<std::string>& v) {
        return static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : std::string();
    };
    return FixedText(std::to_string(k), 6) + FixedText(at(b.aBankFormel), 16) + " " + at(b.aBankName);
}

void StoffwahlController::Form_Load() {
    widthTwips = 15000;
    heightTwips = 8000;
    nAuswahl = 0;
    bUmgestellt = kFalse;
    StoffListe.clear();
    StoffListeIndex = -1;
    lstSelected.clear();
    lstSelectedIndex = -1;
    txtIndexVisible.fill(false);

    const DatabaseData& b = s_.bank;
    Caption =
        "  Selection of mixing components (available:   " + std::to_string(b.nBankStoffe) + " substances)";
    // The stored path stays as it is: the box shows only the file name.
    txtDatenbank = FileNameOnly(b.iAktBankTyp == 6 ? b.sBankZ06 : b.sBankZ07);
    if (b.iAktBankTyp == 7) widthTwips = 17000;

    const int n = std::min<int>(b.nBankStoffe, static_cast<int>(b.aBankName.size()) - 1);
    for (int k = 1; k <= n; ++k) StoffListe.push_back(LinkeZeile(k));

    if (!StoffListe.empty()) {
        HighlightLinks(0);
        s_.mix.iStoffwahlPos = 1;
        NameComboText = IndexNameOhneZusatz(b.aBankName[1]);
        SetzeText1(b.aBankNr.size() > 1 ? b.aBankNr[1] : int16_t{0});
    }
    Label4 = kHinweis;

    // A mixture read from a project may name positions this database does not have.
    const MixtureData& m = s_.mix;
    for (int i = 1; i <= m.nKomp && static_cast<size_t>(i) < m.aKompIndex.size(); ++i) {
        const int k = m.aKompIndex[static_cast<size_t>(i)];
        if (k < 1 || k > static_cast<int>(StoffListe.size())) continue;
        HighlightLinks(k - 1);
        NachRechts();
    }
    bAuswahlGeaendert = kFalse;
}

void StoffwahlController::HighlightLinks(int index) {
    StoffListe_Click(index);
}

void StoffwahlController::StoffListe_Click(int index) {
    if (index < 0 || index >= static_cast<int>(StoffListe.size())) {
        StoffListeIndex = -1;
        return;
    }
    StoffListeIndex = index;
    s_.mix.iStoffwahlPos = static_cast<int16_t>(index + 1);
    Vorschau(s_.mix.iStoffwahlPos);
}

void StoffwahlController::Vorschau(int16_t pos) {
    const DatabaseData& b = s_.bank;
    NameComboText = IndexNameOhneZusatz(b.aBankName[static_cast<size_t>(pos)]);
    nameGetippt_ = false;
    SetzeText1(static_cast<size_t>(pos) < b.aBankNr.size() ? b.aBankNr[static_cast<size_t>(pos)]
                                                           : int16_t{0});
    BankSatz satz;
    if (!b.pBankDatei || !b.pBankDatei->LiesSatz(pos + 1, satz)) {
        tex4.clear();
        Text2.clear();
        return;
    }
    if (b.iAktBankTyp == 7) {
        tex4 = "CASRN   " + Cp1252ToUtf8(FixedText(satz.CASRN, 12));
        Text2 = "structure:" + Trim(Cp1252ToUtf8(satz.Struktur));
    } else {
        tex4 = " CAS-RN: " + Trim(Cp1252ToUtf8(satz.CASRN));
        Text2.clear();
    }
}

// The window writes the highlighted substance's own number: looking it up again could only find that
// substance or, for a number two records share, jump to the other one, and a record without a number
// would beep at the user. So no lookup runs here.
void StoffwahlController::SetzeText1(int16_t systNr) {
    Text1 = std::to_string(systNr);
    text1Getippt_ = false;
}

// After a search that found nothing the boxes show the highlighted substance again.
void StoffwahlController::ZeigeHervorgehobene() {
    if (StoffListeIndex < 0) return;
    const auto pos = static_cast<int16_t>(StoffListeIndex + 1);
    s_.mix.iStoffwahlPos = pos;
    NameComboText = IndexNameOhneZusatz(s_.bank.aBankName[static_cast<size_t>(pos)]);
    nameGetippt_ = false;
    SetzeText1(static_cast<size_t>(pos) < s_.bank.aBankNr.size() ? s_.bank.aBankNr[static_cast<size_t>(pos)]
                                                                 : int16_t{0});
}

void StoffwahlController::lstSelected_Click(int index) {
    lstSelectedIndex = index >= 0 && index < static_cast<int>(lstSelected.size()) ? index : -1;
}

// Typing only edits the box: the number is looked up when Enter takes it.
void StoffwahlController::Text1_Change(const std::string& text) {
    Text1 = text;
    text1Getippt_ = true;
}

std::string StoffwahlController::Text1_Enter(int16_t nr) {
    // The number the window wrote for the highlighted substance names that substance, also where two
    // records share it.
    if (!text1Getippt_) {
        NachRechts();
        return std::string();
    }
    const int16_t pos = FindStoffVonSystNr(s_, nr);
    if (pos <= 0 || pos > static_cast<int>(StoffListe.size()))
        return "no substance of the database has the number " + std::to_string(nr);
    s_.mix.iStoffwahlPos = pos;
    NameComboText = IndexNameOhneZusatz(s_.bank.aBankName[static_cast<size_t>(pos)]);
    nameGetippt_ = false;
    HighlightLinks(pos - 1);
    NachRechts();
    return std::string();
}

void StoffwahlController::NameCombo_Change(const std::string& text) {
    NameComboText = text;
    nameGetippt_ = true;
    gefundenPos_ = 0;
}

void StoffwahlController::NameNichtGefunden(const std::string& text) {
    ZeigeHervorgehobene();
    // The name box keeps what was typed: another Enter or ">" repeats the search and its message
    // instead of acting on the highlighted substance, which the user did not name.
    NameComboText = text;
    nameGetippt_ = true;
}

void StoffwahlController::NameCombo_Enter(const std::string& text) {
    NameComboText = text;
    nameGetippt_ = false;
    // Only blanks would match every substance without a CAS number.
    if (Trim(text).empty()) return;
    const int16_t vorher = s_.mix.iStoffwahlPos;
    // Enter finds and highlights; only the Enter after it moves, whichever row was highlighted before.
    const bool zweitesEnter = gefundenPos_ != 0 && gefundenPos_ == vorher;
    gefundenPos_ = 0;
    Flag found = kFalse;
    int16_t pos = vorher;
    const NamenSuche r = FindStoffVonName(s_, text, pos, found);
    if (r == NamenSuche::ListeFehlt) return;
    if (r == NamenSuche::NichtGefunden) {
        NameNichtGefunden(text);
    } else {
        s_.mix.iStoffwahlPos = pos;
        if (r == NamenSuche::UeberSynonym) {
            SetzeText1(s_.bank.aBankNr[static_cast<size_t>(pos)]);
            HighlightLinks(pos - 1);
        }
    }
    if (found != kFalse && s_.mix.iStoffwahlPos == vorher && zweitesEnter) {
        NachRechts();
        view_->FocusNameCombo();  // the next name typed replaces this one
        return;
    }
    if (found != kFalse) gefundenPos_ = s_.mix.iStoffwahlPos;
    const std::string eintrag = text.substr(0, text.find(';'));
    NameComboListe.push_back(eintrag);
    if (NameComboListe.size() > static_cast<size_t>(kMaxHistorie))
        NameComboListe.erase(NameComboListe.begin());
    if (found != kFalse) HighlightLinks(s_.mix.iStoffwahlPos - 1);
    view_->FocusNameCombo();
}

void StoffwahlController::cmdRightOne_Click() {
    if (nameGetippt_ && !Trim(NameComboText).empty()) {
        const std::string text = NameComboText;
        Flag found = kFalse;
        int16_t pos = s_.mix.iStoffwahlPos;
        const NamenSuche r = FindStoffVonName(s_, text, pos, found);
        if (r == NamenSuche::ListeFehlt) return;
        if (r == NamenSuche::NichtGefunden || pos < 1 || pos > static_cast<int>(StoffListe.size())) {
            NameNichtGefunden(text);
            return;
        }
        HighlightLinks(pos - 1);
    }
    NachRechts();
}

void StoffwahlController::NachRechts() {
    bAuswahlGeaendert = kTrue;
    if (StoffListe.empty() || StoffListeIndex < 0) return;
    const std::string row = StoffListe[static_cast<size_t>(StoffListeIndex)];
    if (row.size() < 5) {
        s_.ui.msg->Box("This substance was already selected!", "Note", MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    if (nAuswahl + 1 > kMaxKomponenten) {
        s_.ui.msg->Error(" Maximum " + std::to_string(kMaxKomponenten) + " components possible!");
        return;
    }
    ++nAuswahl;
    txtIndexVisible[static_cast<size_t>(nAuswahl - 1)] = true;
    lstSelected.push_back(row.substr(0, 6) + (row.size() > 23 ? row.substr(23) : std::string()));
    StoffListe[static_cast<size_t>(StoffListeIndex)] = std::to_string(StoffListeIndex + 1);
    HighlightLinks(StoffListeIndex);
    lstSelectedIndex = static_cast<int>(lstSelected.size()) - 1;
}

void StoffwahlController::cmdLeftOne_Click() {
    bUmgestellt = kTrue;
    bAuswahlGeaendert = kTrue;
    if (lstSelected.empty() || lstSelectedIndex < 0) return;
    const int removed = lstSelectedIndex;
    const int k = PositionAusZeile(lstSelected[static_cast<size_t>(removed)]);
    if (k >= 1 && k <= static_cast<int>(StoffListe.size()))
        StoffListe[static_cast<size_t>(k - 1)] = LinkeZeile(k);
    lstSelected.erase(lstSelected.begin() + removed);
    if (k >= 1 && k <= static_cast<int>(StoffListe.size())) HighlightLinks(k - 1);
    lstSelectedIndex = std::min(removed, static_cast<int>(lstSelected.size()) - 1);
    --nAuswahl;
    txtIndexVisible[static_cast<size_t>(nAuswahl)] = false;
}

void StoffwahlController::cmdLeftAll_Click() {
    bUmgestellt = kTrue;
    bAuswahlGeaendert = kTrue;
    int last = -1;
    for (const std::string& row : lstSelected) {
        const int k = PositionAusZeile(row);
        if (k < 1 || k > static_cast<int>(StoffListe.size())) continue;
        StoffListe[static_cast<size_t>(k - 1)] = LinkeZeile(k);
        last = k - 1;
    }
    lstSelected.clear();
    lstSelectedIndex = -1;
    if (last >= 0) HighlightLinks(last);
    nAuswahl = 0;
    txtIndexVisible.fill(false);
}

void StoffwahlController::cmdUp_Click() {
    bUmgestellt = kTrue;
    bAuswahlGeaendert = kTrue;
    if (lstSelectedIndex < 1 || lstSelectedIndex >= static_cast<int>(lstSelected.size())) return;
    std::swap(lstSelected[static_cast<size_t>(lstSelectedIndex)],
              lstSelected[static_cast<size_t>(lstSelectedIndex - 1)]);
    --lstSelectedIndex;
}

void StoffwahlController::cmdDown_Click() {
    bUmgestellt = kTrue;
    bAuswahlGeaendert = kTrue;
    if (lstSelectedIndex < 0 || lstSelectedIndex + 1 >= static_cast<int>(lstSelected.size())) return;
    std::swap(lstSelected[static_cast<size_t>(lstSelectedIndex)],
              lstSelected[static_cast<size_t>(lstSelectedIndex + 1)]);
    ++lstSelectedIndex;
}

void StoffwahlController::txtIndex_Click(int k) {
    if (k < 0 || k >= static_cast<int>(lstSelected.size())) return;
    // The editor opens anew on the substance; one whose edits the user keeps stays as it is.
    if (IsFormLoaded(s_, "frmBankEdit") != kFalse) s_.ui.shell->UnloadForm("frmBankEdit");
    if (IsFormLoaded(s_, "frmBankEdit") != kFalse) {
        s_.ui.shell->ShowForm("frmBankEdit");
        return;
    }
    const int16_t pos = PositionAusZeile(lstSelected[static_cast<size_t>(k)]);
    // The record read into the editor's slot is the editor's request: left without its take, the editor
    // gives the slot back as it found it.
    ZeigeMitAnfrage(s_, "frmBankEdit", [&] {
        if (s_.bank.iAktBankTyp == 7)
            LadeKompZ07(s_, 0, pos);
        else
            LadeKomp(s_, 0, pos);
        s_.mix.iEditKomp = 0;
    });
}

void StoffwahlController::cmdGemischOK_Click() {
    MixtureData& m = s_.mix;
    if (m.nKomp > 0 && nAuswahl != m.nKomp) bUmgestellt = kTrue;
    if (m.nKomp > 0 && bUmgestellt == kFalse) {
        s_.dist.nZeitSchritte = 0;
        view_->Annehmen();
        Close();
        return;
    }
    // A refused command changes nothing: the batch time steps, the main window's menus and the loaded
    // mixture stay as they are, and the user goes on choosing or leaves the window with the mixture
    // there was.
    if (nAuswahl < 2) {
        s_.ui.msg->Error("At least two substances!");
        return;
    }
    ShellView& sh = *s_.ui.shell;
    // The rows recorded for the present mixture go to its log (or are let go) before it changes.
    if (bAuswahlGeaendert != kFalse && !ProtokollVorMischungswechsel(s_)) return;
    // The database editor shows a substance of the mixture that goes: its edits not applied are asked
    // about before the mixture changes, and the user who keeps them stays here.
    if (IsFormLoaded(s_, "frmBankEdit") != kFalse) sh.UnloadForm("frmBankEdit");
    if (IsFormLoaded(s_, "frmBankEdit") != kFalse) return;
    if (bAuswahlGeaendert != kFalse) {
        // An open fitting window gives back what it changed before the new mixture sets its own: a setting
        // the new mixture leaves at the fitting's value would otherwise be given back over it.
        if (IsFormLoaded(s_, "frmFitting") != kFalse) sh.UnloadForm("frmFitting");
        NimmGemischUeber();
    }
    s_.dist.nZeitSchritte = 0;
    if (s_.exp.nExpPunkte > 0) PruefeExpDaten();
    view_->Annehmen();
    Close();
    for (const char* c : {"mnuModell", "cmdDatenDiagnose", "mnuStoff", "mnuExpInput", "Toolbar1_14",
                          "mnuSaveProject", "Toolbar1_8", "Toolbar1_22"})
        sh.SetEnabled(c, true);
    AktualisiereStoffMenue(s_);
    DatenDiagnose(s_);
    ZeigeAmpel(s_);
    s_.diag.sZusatzzeile.clear();
    for (const char* f : {"frmCalcInput", "frmVCalcOut", "frmGraph2D", "frmThieleMcCabe", "frmBatchDist",
                          "frmBankEdit", "frmFitting", "frmOptions", "frmVModell"})
        if (IsFormLoaded(s_, f) != kFalse) sh.UnloadForm(f);
    sh.ShowForm("frmVModell");
}

void StoffwahlController::NimmGemischUeber() {
    MixtureData& m = s_.mix;
    m.nKomp = nAuswahl;
    bAuswahlGeaendert = kFalse;
    s_.diag.bPunktSortierungY = kFalse;
    s_.proj.sProjektKommentar.clear();
    m.aKompIndex.assign(static_cast<size_t>(m.nKomp) + 1, 0);
    for (int i = 1; i <= m.nKomp; ++i)
        m.aKompIndex[static_cast<size_t>(i)] = PositionAusZeile(lstSelected[static_cast<size_t>(i - 1)]);
    DimKomponentenArrays(s_, m.nKomp);  // also clears the feed amounts aN0
    s_.model.iDampfKorrektur = 0;
    s_.model.iGEModell = -1;
    m.bDatenGeaendert = kTrue;
    FrageDiagrammWerte();
    LadeAlleKomp(s_, s_.lage.bKritDatenOK, s_.lage.bDampfdruckOK, s_.lage.bDeltaHvOK);
}

void StoffwahlController::FrageDiagrammWerte() {
    DiagramData& d = s_.diag;
    const bool diagramm = IsFormLoaded(s_, "frmGraph2D") != kFalse;
    if (!diagramm) {
        d.dSystemT = 298.15;
        d.dSystemP = 101.325;
        d.fSystemX2 = 0.5f;
    } else {
        std::string caption;
        if (d.iIsoModus == 1 && static_cast<float>(d.dSystemT) != 298.15f) {
            if (!Ja(s_,
                    "system temperature for the diagram T = " + ZahlImText(s_, GenReal(d.dSystemT)) +
                        " keep K? " + kCRLF + "(\"No\" means reset to T = 298.15 K (25 °C))",
                    "T change?"))
                d.dSystemT = 298.15;
            const double offset = s_.opt.dTOffsetEingabe;
            caption = " T = " + (offset == 0 ? FormatMask(d.dSystemT - offset, "######0.00#") + " K"
                                             : FormatMask(d.dSystemT - offset, "#####0.00#") + " °C");
        } else if (d.iIsoModus == 2 && static_cast<float>(d.dSystemP) != 101.325f) {
            if (!Ja(s_,
                    "system pressure for the diagra p = " + ZahlImText(s_, GenReal(d.dSystemP)) +
                        " keep kPa? " + kCRLF + "(\"No\" means reset to p = 101.325 kPa (normal pressure))",
                    "change p?"))
                d.dSystemP = 101.325;
            caption = " p = " + FormatMask(d.dSystemP, "######0.0##") + " kPa";
        } else if (d.iIsoModus == 3 && d.fSystemX2 != 0.5f) {
            if (!Ja(s_,
                    "keep system concentration for the diagram x2 = " +
                        ZahlImText(s_, GenSingle(d.fSystemX2)) + "maintain?" + kCRLF +
                        "(\"No\" means reset to x2 = 0.5)",
                    "change x2?"))
                d.fSystemX2 = 0.5f;
            caption = " x2(L) = " + FormatMask(d.fSystemX2, "0.00#");
        }
        if (!caption.empty()) s_.ui.shell->SetCaption("frmGraph2D.cmdZInput", ReplaceAll(caption, ",", "."));
    }
    if (diagramm && d.iDiagKomp1 == 2 &&
        Ja(s_,
           std::string("keep the interchange of the components?") + kCRLF +
               "(\"No\" means reset to standard ((1) left-hand, (2) right-hand))",
           "reset the interchange 1<=>2? "))
        return;
    d.iDiagKomp1 = 1;
    d.iDiagKomp2 = 2;
}

void StoffwahlController::PruefeExpDaten() {
    const MixtureData& m = s_.mix;
    const std::string paar = Trim(s_.exp.sExpCAS1 + " " + s_.exp.sExpCAS2);
    // The pair of the parameter editors may lie beyond a smaller new mixture: such a component cannot
    // be shown to belong to the data.
    const auto enthalten = [&](int16_t i) {
        return i >= 1 && i <= m.nKomp && static_cast<size_t>(i) < m.aStoff.size() &&
               paar.find(Trim(m.aStoff[static_cast<size_t>(i)].CASRN)) != std::string::npos;
    };
    if (enthalten(m.iBinKomp1) && enthalten(m.iBinKomp2)) return;
    const std::string frage = std::string("The substances still loaded in the editor of exper. data") +
                              kCRLF + "are not identical with the substance of the current project." + kCRLF +
                              kCRLF + "Delete the experimental data?";
    if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    if (ClearExpData(s_)) s_.exp.sExpDatei.clear();
}

void StoffwahlController::cmdStoffwahlEsc_Click() {
    Close();
}

void StoffwahlController::Hilfe_Click() {
    s_.ui.shell->ShowHelp(kHilfeThema);
}

void StoffwahlController::Form_QueryUnload(int topTwips, int leftTwips) {
    s_.win.iStoffwahlTop = topTwips;
    s_.win.iStoffwahlLeft = leftTwips;
}

void StoffwahlController::Close() {
    view_->CloseWindow();
}

}  // namespace mixtherm
