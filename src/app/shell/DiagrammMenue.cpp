#include "app/shell/DiagrammMenue.h"

#include <string>

#include "app/shell/DatenMenue.h"
#include "app/shell/DiagrammEintraege.h"
#include "base/Zustandswache.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

// Type codes of the menu `graf` by index; 0 marks separators and the entries that open a submenu.
constexpr int16_t kGrafTyp[32] = {1,   3,   0, 4, 6, 0, 41, 0,  7,  0,  800, 9, 87, 801, 86,  0,
                                  100, 500, 0, 0, 0, 0, 0,  15, 16, 17, 0,   0, 0,  181, 182, 183};

// The entries that open a submenu already fix the condition of what follows (Gibbs functions isothermal).
int16_t SubmenueBedingung(int index) {
    return index == 19 || index == 21 ? 1 : 0;
}

constexpr int16_t kGraf3Typ[6] = {130, 131, 0, 133, 0, 132};

void ChecksSetzen(ProgramState& s, const std::string& gewaehlt) {
    ShellView& sh = *s.ui.shell;
    for (int k = 0; k <= 7; ++k) {
        SetDiagrammEintragChecked(sh, 1, k, false);
        SetDiagrammEintragChecked(sh, 2, k, false);
    }
    for (int k = 0; k <= 5; ++k) SetDiagrammEintragChecked(sh, 3, k, false);
    sh.SetChecked(gewaehlt, true);
}

// Type, condition and class of a catalogue code as the submenu entries take them, with the plot area a
// new diagram of the main menu starts on (the submenu's opening requests nothing: a user browsing the
// menu has chosen nothing yet).
void KatalogUebernehmen(ProgramState& s, int16_t code) {
    const DiagrammTypInfo* t = FindAnforderungsTyp(code);
    s.diag.iGraph2DRechteck = 0;
    s.diag.iDiagrammTyp = code;
    s.diag.iIsoModus = t ? t->iIsoModus : 0;
    if (t && *t->klasse) s.diag.sAchsenKlasse = t->klasse;
}

// A diagram request takes effect only when the dispatcher takes it. What the entry, the parameter dialog
// and the dispatcher set is made under a record of the state that no window holds: a request that a
// check refuses, whose dialog is left without its take, or whose diagram the dispatcher does not open
// (the open diagram of other axes is kept) is given back whole, so that the open diagram keeps drawing
// its own type on its own axes. The record keeps what the parameter dialog keeps on every way out.
class Anforderung {
  public:
    explicit Anforderung(ProgramState& s) : w_(s.wache()), stand_(w_.Oeffnen("frmTpxInput")) {
        // Held from the start: the parameter dialog takes a record of its own, opened within this one.
        w_.Vergeben("frmTpxInput");
    }
    ~Anforderung() {
        if (w_.Offen(stand_)) w_.Zurueckgeben(stand_);
    }
    Anforderung(const Anforderung&) = delete;
    Anforderung& operator=(const Anforderung&) = delete;
    // The dispatcher took the request: what it set stays in force.
    void Angenommen() { w_.Beenden(stand_); }
    Zustandswache& Wache() { return w_; }
    Zustandswache::Stand Stand() const { return stand_; }

  private:
    Zustandswache& w_;
    Zustandswache::Stand stand_;
};

// Hands the request to the dispatcher; what it set stays only when the dispatcher took it.
void Uebergeben(Anforderung& a, DiagrammAnschluss& anschluss, int16_t& iTyp) {
    bool genommen = false;
    {
        const Zustandswache::Im im(a.Wache(), a.Stand());
        genommen = anschluss.OeffneDiagramm(iTyp);
    }
    if (genommen) a.Angenommen();
}

// A menu entry sets its request (type, condition, axis class ...) under the record of the state the
// parameter dialog holds from its loading on: a dialog left without its take gives the request back with
// everything else it changed. False when the dialog was cancelled or refused the input.
template <class Anfrage>
bool ParameterDialog(ProgramState& s, DiagrammAnschluss& anschluss, Anfrage anfrage) {
    Zustandswache& w = s.wache();
    const Zustandswache::Stand stand = w.Oeffnen("frmTpxInput");
    {
        const Zustandswache::Im im(w, stand);
        anfrage();
        anschluss.ZeigeTpxInput();
    }
    // The dialog ends the record as it is unloaded; when it did not come up, the request ends here.
    const bool genommen = s.diag.bTpxInputCancel == kFalse;
    if (w.Offen(stand)) {
        if (genommen)
            w.Beenden(stand);
        else
            w.Zurueckgeben(stand);
    }
    return genommen;
}

template <class Anfrage>
void ParameterDialogUndDiagramm(ProgramState& s, DiagrammAnschluss& anschluss, Anfrage anfrage) {
    Anforderung a(s);
    bool genommen = false;
    {
        const Zustandswache::Im im(a.Wache(), a.Stand());
        genommen = ParameterDialog(s, anschluss, anfrage);
    }
    if (genommen) Uebergeben(a, anschluss, s.diag.iDiagrammTyp);
}

// Under the fugacity-coefficient concept only the GE mixing rule with Wilson, NRTL or UNIQUAC (sets 5, 6
// and 8) needs binary parameters; the k(ij) sets may well be all zero.
bool FehlendeParameter(const ProgramState& s) {
    if (!KeineParameter(s)) return false;
    if (s.model.bPhiPhiKonzept == kFalse) return s.model.iGEModell > 0 && s.model.iGEModell <= 19;
    const int16_t set = s.model.iParSet;
    return set == 5 || set == 6 || set == 8;
}

}  // namespace

GrafAnforderung GrafEintrag(int index) {
    GrafAnforderung a;
    if (index < 0 || index > 31) return a;
    a.iDiagrammTyp = kGrafTyp[index];
    const DiagrammTypInfo* t = a.iDiagrammTyp ? FindAnforderungsTyp(a.iDiagrammTyp) : nullptr;
    if (!t) {
        a.iDiagrammTyp = 0;
        a.iIsoModus = SubmenueBedingung(index);
        return a;
    }
    a.iIsoModus = t->iIsoModus;
    a.sAchsenKlasse = t->klasse;
    a.bMixGapTyp = IsMixGapTyp(a.iDiagrammTyp);
    return a;
}

int16_t Graf12Typ(int submenu, int index) {
    if ((submenu != 1 && submenu != 2) || index < 0 || index == 1 || index > 7) return 0;
    const int basis = submenu == 1 ? 120 : 110;
    return static_cast<int16_t>(index == 0 ? basis : basis - 1 + index);
}

int16_t Graf3Typ(int index) {
    return index >= 0 && index <= 5 ? kGraf3Typ[index] : 0;
}

bool mnuGraph2D_Click(ProgramState& s) {
    DiagramData& d = s.diag;
    ShellView& sh = *s.ui.shell;
    d.sAchsenKlasseAlt = d.sAchsenKlasse;
    if (s.mix.nKomp != 2) {
        s.ui.msg->Error("Diagrams only possible for 2-substance mixtures");
        return false;
    }
    if (sh.IsFormLoaded("frmThieleMcCabe")) {
        sh.UnloadForm("frmThieleMcCabe");
        sh.UnloadForm("frmGraph2D");
        s.dist.bThieleMcCabe = kFalse;
    }
    if (sh.IsFormLoaded("frmBatchDist")) {
        sh.UnloadForm("frmBatchDist");
        sh.UnloadForm("frmGraph2D");
        s.dist.bBatchModus = kFalse;
    }
    return DiagrammRechnenMoeglich(s);
}

bool DiagrammRechnenMoeglich(ProgramState& s) {
    if (FehlendeParameter(s)) {
        ZeigeKeineParameter(s);
        return false;
    }
    if (s.lage.iDatenLage == 4) {
        s.ui.msg->Error(
            "no calculation possible because of lacking data\r\n\r\ncf. \"Data/Substance data situation\"");
        return false;
    }
    return ModelleAnwendenUeberFenster(s);
}

void graf_Click(ProgramState& s, int index, DiagrammAnschluss& anschluss) {
    DiagramData& d = s.diag;
    const GrafAnforderung a = GrafEintrag(index);
    auto anfrage = [&] {
        d.iGraph2DRechteck = 0;
        d.iIsoModus = a.iIsoModus;
        d.iDiagrammTyp = a.iDiagrammTyp;
        if (*a.sAchsenKlasse) d.sAchsenKlasse = a.sAchsenKlasse;
        d.bMixGapTyp = ToFlag(a.bMixGapTyp);
    };
    if (a.iDiagrammTyp == kKeinDiagramm) {
        // An entry that opens a submenu fixes the condition of what follows.
        d.iGraph2DRechteck = 0;
        d.iIsoModus = a.iIsoModus;
        d.iDiagrammTyp = a.iDiagrammTyp;
        return;
    }

    Anforderung anforderung(s);
    {
        const Zustandswache::Im im(anforderung.Wache(), anforderung.Stand());
        if (a.iIsoModus == 0) {
            // The binodal curve and the limiting activity coefficients need no parameter of the dialog.
            if (!IstGrenzaktivitaetTyp(a.iDiagrammTyp) && s.model.iGEModell == 0) {
                s.ui.msg->Error("when \"ideal mixture\" there is in principle no mixing gap ");
                return;
            }
            if (!IstGrenzaktivitaetTyp(a.iDiagrammTyp) && s.model.iGEModell == 1) {
                s.ui.msg->Error("The Wilson model can on principle \r\nnot calculate a L-L mixing gap.");
                return;
            }
            anfrage();
            d.bDrawCurveNow = ToFlag(IstGrenzaktivitaetTyp(d.iDiagrammTyp));
        } else if (!ParameterDialog(s, anschluss, anfrage)) {
            return;
        }
        if (IstKonsistenzTyp(d.iDiagrammTyp) && s.model.iGEModell == 0) {
            s.ui.msg->Error(
                "for ideal behaviour of mix\u00edng the test of consistency \r\nof the activity coefficients "
                "is not reasonable\r\n");
            return;
        }
    }
    Uebergeben(anforderung, anschluss, d.iDiagrammTyp);
}

void graf12_Click(ProgramState& s, int submenu, int index, DiagrammAnschluss& anschluss) {
    const int16_t code = Graf12Typ(submenu, index);
    if (code == kKeinDiagramm) return;
    ChecksSetzen(s, "graf" + std::to_string(submenu) + "_" + std::to_string(index));
    ParameterDialogUndDiagramm(s, anschluss, [&] {
        s.diag.bMixGapTyp = ToFlag(IsMixGapTyp(code));
        KatalogUebernehmen(s, code);
    });
}

void graf3_Click(ProgramState& s, int index, DiagrammAnschluss& anschluss) {
    const int16_t code = Graf3Typ(index);
    if (code == kKeinDiagramm) return;
    if (s.lage.bDeltaHvOK == kFalse) {
        s.ui.msg->Error(
            "Not for all substances an equation for the\r\nenthalpy of vaporization delta(LV)h = f(T) is "
            "available.\r\n(see button \"data diagnosis\" or window \"Models\")");
        return;
    }
    ChecksSetzen(s, DiagrammEintrag(3, index));
    ParameterDialogUndDiagramm(s, anschluss, [&] {
        s.diag.bMixGapTyp = kFalse;
        KatalogUebernehmen(s, code);
    });
}

}  // namespace mixtherm
