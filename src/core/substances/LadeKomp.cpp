#include "core/substances/LadeKomp.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "core/dbeditor/BankDatei.h"
#include "core/dbeditor/BankWerte.h"
#include "base/TextForms.h"
#include "core/substances/BankTexte.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/PureNumerics.h"

namespace mixtherm {

namespace {

// r = Vw / (15.17 cm3/mol), with Vw in m3/kmol.
constexpr double kVwFaktor = 65.91957811470007;
// q = Aw / (2.5E9 cm2/mol), with Aw in m2/kmol.
constexpr double kAwFaktor = 4E-9;
constexpr double kTWilson = 298.15;

class Lader {
  public:
    Lader(ProgramState& s, int i, const BankLayout& layout) : s_(s), m_(s.mix), i_(i), layout_(layout) {}

    bool Lade(int16_t iPos) {
        if (!SlotExists(s_, i_) || !LiesSatz(iPos)) {
            Meldung(NameFuerMeldung(iPos));
            return false;
        }
        StoffRec& st = m_.aStoff[i_];
        st.Formel = Cp1252ToUtf8(FixedText(satz_.Formel, StoffRec::kFormel));
        st.Name = BankKompName(satz_.NameA, StoffRec::kName);
        if (layout_.typ == 7) st.Struktur = Cp1252ToUtf8(FixedText(satz_.Struktur, StoffRec::kStruktur));
        st.CASRN = Cp1252ToUtf8(FixedText(satz_.CASRN, StoffRec::kCASRN));
        st.ModUnifGruppen = Cp1252ToUtf8(FixedText(satz_.ModUnifGruppen, StoffRec::kGruppen));
        st.OUnifGruppen = Cp1252ToUtf8(FixedText(satz_.OUnifGruppen, StoffRec::kGruppen));
        st.WilsonV = W(BankWert::WilsonV);
        st.Tb = W(BankWert::Tb);
        st.Tm = W(BankWert::Tm) < 1e-6f ? W(BankWert::Tm2) : W(BankWert::Tm);
        Schritt(UniquacParameter(st.UniquacR, BankWert::UniquacR, BankWert::VdwVolumen, kVwFaktor));
        Schritt(UniquacParameter(st.UniquacQ, BankWert::UniquacQ, BankWert::VdwFlaeche, kAwFaktor));
        Schritt(Round4(W(BankWert::MolMasse), m_.aMolMasse[i_]));
        Schritt(KritischerWert(m_.aTc[i_], BankWert::Tc, m_.dTcMax));
        Schritt(KritischerWert(m_.aPc[i_], BankWert::Pc, m_.dPcMax));
        m_.aRhoc[i_] = W(BankWert::Rhoc);
        m_.aOmega[i_] = W(BankWert::Omega);
        Schritt(Gruppe(m_.aP0ParALP[i_], kAntoineNiederdruckWerte));
        Schritt(Gruppe(m_.aP0ParAHP[i_], kAntoineHochdruckWerte));
        Schritt(Gruppe(m_.aP0ParFRO[i_], kFrostWerte));
        Schritt(Gruppe(m_.aP0ParWAG[i_], kWagnerWerte));
        WaehleDampfdruckCode();
        Schritt(Gruppe(m_.aRhoLPar[i_], kRhoLWerte));
        WilsonVolumen();
        Schritt(Gruppe(m_.aDeltaHvPar[i_], kVerdampfungWerte));
        return alleOk_;
    }

  private:
    float W(int k) const { return satz_.Werte[static_cast<size_t>(k)]; }

    bool LiesSatz(int16_t iPos) {
        int pos = iPos;
        if (i_ != 0) {
            if (static_cast<size_t>(i_) >= m_.aKompIndex.size()) return false;
            pos = m_.aKompIndex[i_];
        }
        BankDatei* datei = s_.bank.pBankDatei.get();
        return datei != nullptr && datei->Layout().typ == layout_.typ && pos >= 1 &&
               pos <= s_.bank.nBankStoffe && datei->LiesSatz(pos + 1, satz_);
    }

    // The name for the warning of a record that could not be read: the index's, when the position is one.
    std::string NameFuerMeldung(int16_t iPos) const {
        int pos = iPos;
        if (i_ != 0) pos = static_cast<size_t>(i_) < m_.aKompIndex.size() ? m_.aKompIndex[i_] : 0;
        if (pos >= 1 && static_cast<size_t>(pos) < s_.bank.aBankName.size())
            return s_.bank.aBankName[static_cast<size_t>(pos)];
        return SlotExists(s_, i_) ? Trim(m_.aStoff[i_].Name) : std::string();
    }

    void Meldung(const std::string& name) {
        s_.ui.msg->Box("incorrect database value for " + name + " found;\r\nplease report to the authors",
                       std::string(kTitleSubPrefix) + "LadeKomp", MsgIcon::Exclamation, MsgButtons::Ok);
    }

    void Schritt(bool ok) {
        if (ok) return;
        alleOk_ = false;
        Meldung(Trim(m_.aStoff[i_].Name));
    }

    bool UniquacParameter(float& target, int stored, int vdw, double faktor) const {
        if (W(stored) >= 1e-6f) {
            target = W(stored);
            return true;
        }
        return Round4(static_cast<long double>(W(vdw)) * faktor, target);
    }

    // The preview slot shows one record; it does not belong to the mixture's maxima.
    bool KritischerWert(float& target, int k, double& mixMax) const {
        float v = 0;
        if (!Round4(W(k), v)) return false;
        target = v;
        if (i_ != 0 && ToSingle(mixMax) < v) mixMax = v;
        return true;
    }

    // A group is taken over whole or not at all: a limit that does not fit keeps the old record.
    template <typename Rec, std::size_t N>
    bool Gruppe(Rec& target, const Koeffizientengruppe<Rec, N>& g) const {
        Rec r = target;
        if (g.kopf != nullptr) r.*g.kopf = W(g.kopfIndex);
        for (std::size_t j = 0; j < N; ++j) r.*g.koeff[j] = W(g.erster + static_cast<int>(j));
        if (!RoundToInt16(W(g.grenzen), r.TLo) || !RoundToInt16(W(g.grenzen + 1), r.THi)) return false;
        target = r;
        return true;
    }

    // A code chosen in the model window or read from a project survives a reload; otherwise the data
    // decide, the later hits replacing the earlier: FRO > WAG > ALP > AHP > AUG.
    void WaehleDampfdruckCode() {
        std::string& code = m_.aP0Code[i_];
        const std::string c = RTrim(code);
        if (c == "AUG" || c == "AHP" || c == "ALP" || c == "WAG" || c == "FRO") return;
        std::string neu;
        if (m_.aP0ParAUG[i_].A > 1e-6f) neu = "AUG";
        if (m_.aP0ParAHP[i_].TLo >= 1) neu = "AHP";
        if (m_.aP0ParALP[i_].TLo >= 1) neu = "ALP";
        if (m_.aP0ParWAG[i_].TLo >= 1) neu = "WAG";
        if (m_.aP0ParFRO[i_].TLo >= 1 || m_.aP0ParFRO[i_].TLo <= -1) neu = "FRO";
        code = neu.empty() ? "<> " : neu;
    }

    // Without a stored Wilson volume the liquid volume at 298.15 K stands in. The volume is computed for
    // this slot alone, so that neither the other components nor aVL are touched.
    void WilsonVolumen() {
        float volumen = W(BankWert::WilsonV);
        if (volumen > 1e-6f) {
            m_.aWilsonVol[i_] = volumen;
        } else {
            float vL = 0;
            int16_t flag = 0;
            if (CalcLiquidMolarVolume(s_, i_, kTWilson, vL, flag) == LiquidVolumeResult::Ok) {
                m_.aWilsonVol[i_] = 1000 * vL;
                volumen = m_.aWilsonVol[i_];
            }
        }
        if (i_ != 0 && volumen < 1e-6f) m_.bWilsonVolOK = kFalse;
    }

    ProgramState& s_;
    MixtureData& m_;
    int i_;
    const BankLayout& layout_;
    BankSatz satz_;
    bool alleOk_ = true;
};

}  // namespace

bool Round4(long double v, float& out) {
    const long double r = std::floor(v * 10000.0L + 0.5L) / 10000.0L;
    if (!std::isfinite(r) || std::fabs(r) > static_cast<long double>(FLT_MAX)) return false;
    out = static_cast<float>(r);
    return true;
}

bool LadeKomp(ProgramState& s, int16_t iKomp, int16_t iPos) {
    return Lader(s, iKomp, kZ06Rec).Lade(iPos);
}

bool LadeKompZ07(ProgramState& s, int16_t iKomp, int16_t iPos) {
    return Lader(s, iKomp, kZ07Rec).Lade(iPos);
}

}  // namespace mixtherm
