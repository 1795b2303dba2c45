/*
 * Shows and stores the four virial k(ij) coefficients of one component pair at a time. Form_Load
 * chooses the parameter set and builds the pair list; after that position_ alone decides which
 * pair the boxes belong to, so it has to be set before values are shown or stored. Text written by
 * the program goes through k_Change and is stored at once, while typed text only marks its box
 * until Nehmen takes all marked boxes together. Moving to another pair and O.K. both wait for that
 * take and stop when it is refused.
 */
#include "app/models/KijInputController.h"

#include "base/TextForms.h"
#include "core/models/BinaerSpeicher.h"
#include "core/models/KijDatei.h"
#include "core/models/ModellEinstellungen.h"

namespace mixtherm {

// Without a view the pointer goes to the controller's own noView_, so view_ is never null and is
// used without checks.
KijInputController::KijInputController(ProgramState& s, KijInputView* view)
    : s_(s), view_(view ? view : &noView_) {}

// Pairs are kept with i < j. satz_ is 0 until Form_Load has run, so before that no pair is valid.
bool KijInputController::PaarGueltig(int i, int j) const {
    return i >= 1 && i < j && j <= s_.mix.nKomp && s_.model.ParBinaer.UBoundKomp() >= j && satz_ >= 1 &&
           satz_ <= BinaryParams::kSets;
}

void KijInputController::SetzeBox(int index, const std::string& text) {
    // Equal text is left alone, so showing a pair does not store a value whose text has not
    // changed.
    if (k[static_cast<size_t>(index)] == text) return;
    k_Change(index, text);
}

void KijInputController::Form_Load() {
    ModelData& m = s_.model;
    const int set = m.bPhiPhiKonzept != kFalse ? ParSetFuerGEMixRule(m.iGEMixRuleModell)
                                               : ParSetFuerGEModell(m.iGEModell);
    if (set > 0) m.iParSet = static_cast<int16_t>(set);
    // The set the values are read from and written to, the one the virial correction reads.
    satz_ = VirialKijSatz(m);

    const int n = s_.mix.nKomp;
    // Must come before ZeigeKijWerte below, which stores through k_Change into the pair at
    // position_.
    position_ = 1;
    vor_rueckEnabled = {n > 2, n > 2};
    labels_.clear();
    paare_.clear();
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // Three components give (1,2), (1,3), (2,3); labels_ is filled in step, so one index
            // serves both lists.
            paare_.emplace_back(i, j);
            labels_.push_back(SubSystemLabel(i, j));
        }
    cmdSuchkij_2Visible = m.iDampfKorrektur == 4 || m.iDampfKorrektur == 5;
    Formel = kFormel;
    if (paare_.empty()) return;
    ZeigeKijWerte(1, 2);
    Rahmen = "System (" + labels_[0] + ")";
    text3 = "1 = " + Trim(s_.mix.aStoff[1].Name);
    text4 = "2 = " + Trim(s_.mix.aStoff[2].Name);
}

void KijInputController::ZeigePaar() {
    const auto [i, j] = paare_[static_cast<size_t>(position_ - 1)];
    Rahmen = "System (" + labels_[static_cast<size_t>(position_ - 1)] + ")";
    s_.mix.iBinKomp1 = static_cast<int16_t>(i);
    s_.mix.iBinKomp2 = static_cast<int16_t>(j);
    ZeigeKijWerte(i, j);
    text3 = std::to_string(i) + " = " + Trim(s_.mix.aStoff[static_cast<size_t>(i)].Name);
    text4 = std::to_string(j) + " = " + Trim(s_.mix.aStoff[static_cast<size_t>(j)].Name);
    view_->FocusBox(1);
}

void KijInputController::vor_rueck_Click(int index) {
    // The take comes first, while position_ still names the pair the text was typed for.
    if (paare_.empty() || !Nehmen()) return;
    const int letzte = static_cast<int>(paare_.size());
    if (index == 0) {
        if (position_ >= letzte) {
            view_->Beep();
            position_ = letzte;
        } else {
            ++position_;
        }
    } else {
        if (position_ <= 1) {
            view_->Beep();
            position_ = 1;
        } else {
            --position_;
        }
    }
    ZeigePaar();
}

void KijInputController::ZeigeKijWerte(int p, int q) {
    if (!PaarGueltig(p, q)) return;
    // Box 1 shows value 13 of the pair, box 4 value 16.
    for (int b = 1; b <= 4; ++b)
        SetzeBox(b, StrDouble(ParBinaerWert(s_.model.ParBinaer, satz_, 12 + b, p, q)));
}

void KijInputController::k_Change(int index, const std::string& text) {
    if (index < 1 || index > 4) return;
    k[static_cast<size_t>(index)] = text;
    getippt_[static_cast<size_t>(index)] = false;
    // The program's own text, read as the box's declaration reads it; a text that reads no value of the
    // box stores nothing.
    double wert = 0;
    if (ZahlBoxFehler(Erklaerung(index), text, wert).empty()) Speichere(index, wert);
}

void KijInputController::k_Getippt(int index, const std::string& text) {
    if (index < 1 || index > 4) return;
    k[static_cast<size_t>(index)] = text;
    getippt_[static_cast<size_t>(index)] = true;
}

std::string KijInputController::BoxName(int index) {
    static constexpr const char* kKoeff[] = {"", "a", "b", "c", "d"};
    return index >= 1 && index <= 4 ? std::string("k(ij) ") + kKoeff[index] : std::string();
}

bool KijInputController::Nehmen() {
    return GetippteNehmen(
        getippt_, [this](int b) { return Erklaerung(b); },
        [this](int b) { return k[static_cast<size_t>(b)]; },
        [this](std::vector<GetippteBox>& boxen) { return view_->BoxenNehmen(boxen); },
        [this](int b, double wert) { Speichere(b, wert); });
}

void KijInputController::Speichere(int index, double wert) {
    if (paare_.empty()) return;
    const auto [i, j] = paare_[static_cast<size_t>(position_ - 1)];
    s_.mix.iBinKomp1 = static_cast<int16_t>(i);
    s_.mix.iBinKomp2 = static_cast<int16_t>(j);
    if (!PaarGueltig(i, j)) return;
    SetzeParBinaerWert(s_.model.ParBinaer, satz_, 12 + index, i, j, wert);
}

void KijInputController::cmdSuchkij_2_Click() {
    if (paare_.empty()) return;
    const auto [i, j] = paare_[static_cast<size_t>(position_ - 1)];
    // A search that finds nothing leaves box 1 as it is; a find goes to k_Change directly, so it
    // is stored even when the text is the same as before.
    const KijSuchErgebnis r = SucheKijVirial(s_, i, j);
    // The found value replaces what the box holds, typed or not.
    if (r.status == KijSuchStatus::Gefunden) k_Change(1, KijBoxText(r.kij));
}

void KijInputController::Hilfe_Click() {
    s_.ui.shell->ShowHelp(32774);
}

void KijInputController::OK_Click() {
    if (Nehmen()) view_->CloseWindow();
}

}  // namespace mixtherm
