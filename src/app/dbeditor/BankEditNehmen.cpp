// Taking the database editor's boxes through their declarations and storing what was taken.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/dbeditor/BankEditController.h"
#include "app/dbeditor/BankEditFelder.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Wertebereich.h"
#include "core/models/DatenDiagnose.h"
#include "core/substances/CasNummer.h"
#include "core/substances/UnifacGruppen.h"

namespace mixtherm {

namespace {

// The taken pairs (count, subgroup number), sorted by subgroup number, largest first, as the group
// string of the substance record; the take made sure that every cell fits.
void SpeichereGruppen(const std::array<double, BankEditController::kGruppen + 1>& werte,
                      std::string& gruppen) {
    UnifacZellen count{}, sub{};
    for (size_t c = 1; c <= kUnifacZellen; ++c) {
        RoundToInt16(werte[2 * c - 1], count[c]);
        RoundToInt16(werte[2 * c], sub[c]);
    }
    for (int letzter = kUnifacZellen - 1; letzter >= 1; --letzter) {
        bool getauscht = false;
        for (size_t j = 1; j <= static_cast<size_t>(letzter); ++j) {
            if (sub[j] < sub[j + 1]) {
                std::swap(sub[j], sub[j + 1]);
                std::swap(count[j], count[j + 1]);
                getauscht = true;
            }
        }
        if (!getauscht) break;
    }
    std::string neu;
    if (FormatUnifacGroups(count, sub, neu)) gruppen = neu;
}

bool Fehlt(const std::string& text) {
    const std::string t = Trim(text);
    return t.empty() || t == "<>";
}

}  // namespace

bool BankEditController::Ablehnen(BoxArt art, int i, const std::string& text) {
    view_->LehneBoxAb(art, i, text, *s_.ui.msg);
    return false;
}

const std::string& BankEditController::Text(BoxArt art, int i) const {
    const size_t k = static_cast<size_t>(i);
    return art == BoxArt::pp ? pp[k] : art == BoxArt::pu ? pu[k] : po[k];
}

bool BankEditController::NimmBox(BoxArt art, int i, double& v) {
    // "<>" is how a missing value shows: it reads as an empty box does.
    const std::string& text = Text(art, i);
    const std::string grund = ZahlBoxFehler(Erklaerung(art, i), Fehlt(text) ? std::string() : text, v);
    return grund.empty() || Ablehnen(art, i, grund);
}

// A critical temperature at or below the normal boiling (or melting) point leaves no liquid range.
bool BankEditController::Nehmen(Werte& w) {
    // A CAS number typed must have its form and check digit: projects and data files find the substance
    // by it. An empty box gives none, as a substance may have none; one loaded as it is stays.
    const std::string& cas = pp[kCasBox];
    if (cas != ppGeladen_[kCasBox] && !Trim(cas).empty()) {
        const std::string grund = CasFehler(cas);
        if (!grund.empty()) return Ablehnen(BoxArt::pp, kCasBox, std::string(kCasName) + ": " + grund);
    }
    for (int i = 1; i < kBoxen; ++i) {
        if (!IstZahlBox(i)) continue;
        if (!NimmBox(BoxArt::pp, i, w.pp[static_cast<size_t>(i)])) return false;
        w.fehlt[static_cast<size_t>(i)] = Fehlt(pp[static_cast<size_t>(i)]);
    }
    for (const BoxArt art : {BoxArt::pu, BoxArt::po})
        for (int i = 1; i <= kGruppen; ++i)
            if (!NimmBox(art, i, (art == BoxArt::pu ? w.pu : w.po)[static_cast<size_t>(i)])) return false;

    const double Tc = w.pp[7];
    const std::string gelesen = " (read: " + Trim(pp[7]) + ")";
    for (const int grenze : {11, 63}) {
        const double T = w.pp[static_cast<size_t>(grenze)];
        if (Tc > 0 && T > 0 && Tc <= T)
            return Ablehnen(BoxArt::pp, 7,
                            Erklaerung(BoxArt::pp, 7).name +
                                ": the critical temperature must lie above the " +
                                (grenze == 11 ? "normal boiling" : "melting") + " temperature (" +
                                Erklaerung(BoxArt::pp, grenze).name + ": " +
                                Trim(pp[static_cast<size_t>(grenze)]) + ")" + gelesen);
    }
    for (const BoxArt art : {BoxArt::pu, BoxArt::po}) {
        const auto& g = art == BoxArt::pu ? w.pu : w.po;
        for (size_t c = 1; c <= kUnifacZellen; ++c)
            if (g[2 * c - 1] * 1000 + g[2 * c] > 32767) {
                const int i = static_cast<int>(2 * c - 1);
                return Ablehnen(art, i,
                                Erklaerung(art, i).name + ": " + Trim(Text(art, i)) + " times group # " +
                                    Trim(Text(art, i + 1)) +
                                    " cannot be stored: count x 1000 + group # must not exceed 32767");
            }
    }
    // Taken only now: a refusal takes nothing.
    for (int i = 1; i < kBoxen; ++i)
        if (IstZahlBox(i)) view_->Genommen(BoxArt::pp, i, w.pp[static_cast<size_t>(i)]);
    for (int i = 1; i <= kGruppen; ++i) {
        view_->Genommen(BoxArt::pu, i, w.pu[static_cast<size_t>(i)]);
        view_->Genommen(BoxArt::po, i, w.po[static_cast<size_t>(i)]);
    }
    return true;
}

void BankEditController::cmdApply_Click() {
    Werte w;
    if (!Nehmen(w)) return;
    const double Tc = w.pp[7], pc = w.pp[8], Tb = w.pp[11];
    if (Tc * pc * Tb > 0 && (w.pp[61] == 0 || w.pp[62] == 0)) {
        // The user checks the new coefficients and applies again.
        August(static_cast<float>(Tc), static_cast<float>(pc), static_cast<float>(Tb));
        view_->Anzeigen();
        return;
    }
    // The boxes belong to the component loaded; an opener may have moved iEditKomp meanwhile.
    const int16_t komp = iKomp;
    Uebernehmen(w);
    AktualisiereModellFenster();
    s_.mix.iEditKomp = komp;
    Neuladen();
}

void BankEditController::Neuladen() {
    int top = s_.win.iBankEditTop, left = s_.win.iBankEditLeft;
    view_->Position(top, left);
    Form_QueryUnload(top, left);
    Form_Load();
    Form_Activate();
    view_->Anzeigen();
}

bool BankEditController::SpeichereBoxen(const Werte& w) {
    MixtureData& m = s_.mix;
    const size_t k = static_cast<size_t>(iKomp);
    StoffRec& st = m.aStoff[k];
    bool gespeichert = false;
    const auto geaendert = [this, &gespeichert](int i) {
        const bool ja = pp[static_cast<size_t>(i)] != ppGeladen_[static_cast<size_t>(i)];
        gespeichert = gespeichert || ja;
        return ja;
    };
    if (geaendert(0)) st.Name = FixedText(pp[0], StoffRec::kName);
    if (geaendert(64)) st.Formel = FixedText(pp[64], StoffRec::kFormel);
    if (geaendert(65)) st.CASRN = FixedText(pp[65], StoffRec::kCASRN);
    if (geaendert(66)) st.Struktur = FixedText(pp[66], StoffRec::kStruktur);
    for (int i = 1; i < kBoxen; ++i) {
        if (!IstZahlBox(i) || !geaendert(i)) continue;
        const bankedit::FeldRef f = bankedit::Feld(m, k, i);
        const double v = w.pp[static_cast<size_t>(i)];
        if (f.f) *f.f = static_cast<float>(v);
        if (f.n) RoundToInt16(v, *f.n);
    }
    // The AUGUST equation is stored whole: its range follows the boiling and the critical temperature.
    bool august = false;
    for (const int i : {7, 11, 61, 62}) august = geaendert(i) || august;
    if (august) {
        RoundToInt16(m.aTb[k], m.aP0ParAUG[k].TLo);
        RoundToInt16(m.aTc[k], m.aP0ParAUG[k].THi);
    }
    if (pu != puGeladen_) {
        SpeichereGruppen(w.pu, st.ModUnifGruppen);
        gespeichert = true;
    }
    if (po != poGeladen_) {
        SpeichereGruppen(w.po, st.OUnifGruppen);
        gespeichert = true;
    }
    return gespeichert;
}

bool BankEditController::UebernehmeAenderungen() {
    Werte w;
    if (!Nehmen(w)) return false;
    Uebernehmen(w);
    return true;
}

// Boxes 1 to 63 keep "no value" (stored 0) apart from a genuine zero (stored 1E-37); an
// enthalpy-of-vaporization box stores 0 either way.
void BankEditController::Uebernehmen(Werte w) {
    for (int i = 1; i <= 63; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!IstZahlBox(i)) continue;
        if (w.fehlt[k])
            w.pp[k] = 0;
        else if (w.pp[k] == 0)
            w.pp[k] = bankedit::kEchteNull;
    }
    // Data that changed asks for the model again; a take of what was loaded changes nothing (not even
    // the AUGUST coefficients the loading correlated beside the stored ones).
    if (KompGueltig() && bWerteGeaendert != kFalse && SpeichereBoxen(w)) {
        s_.mix.bDatenGeaendert = kTrue;
        s_.model.iGEModell = -1;
    }
    for (int i = 1; i <= 63; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!IstZahlBox(i)) continue;
        if (w.fehlt[k] && Trim(pp[k]) != "<>")
            SetzeBox(i, "<>");
        else if (!w.fehlt[k] && w.pp[k] == bankedit::kEchteNull)
            SetzeBox(i, " 0");
    }
    bWerteGeaendert = kFalse;
    MerkeGeladen();
    DatenDiagnose(s_);
    ZeigeAmpel(s_);
    view_->Annehmen();
}

}  // namespace mixtherm
