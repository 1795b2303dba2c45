// The result window's logic: every activation recomputes the chosen calculation (flash, activity
// coefficients, enthalpy of vaporization) from the shared inputs, fills the display and the result row,
// and the record frame appends rows to the CSV result log.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/calc/FormAnzeige.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"
#include "base/Status.h"

namespace mixtherm {

class CalcOutController {
  public:
    explicit CalcOutController(ProgramState& s);

    // The window's loading (once per opening).
    void Form_Load();
    // The activation: prologue, then the branch of iCalcTyp.
    void Form_Activate();

    // Flash page. The unit of the results is the Options' concentration unit until the user chooses one
    // here: the window keeps that.
    void optResUnit_Click(int u);
    void optp0_Click(int k);
    void optReinstoffDichte_Click(int k);
    // Enthalpy-of-vaporization page: the unit shown and recorded. Rows recorded in the other unit are
    // written first: true with the clipboard text when they were.
    bool optEinheit_Click(int i, std::string& clipboardText);

    // "Record results".
    void cmdProtokoll_Click();
    // "close file / new file / copy record on clipboard": true with the clipboard text when the file
    // was written.
    bool cmdOpenNew_Click(std::string& clipboardText);
    // The closing of the window, for whatever reason: writes pending rows as cmdOpenNew does.
    bool Form_Unload(std::string& clipboardText);

    // The failed vapour-fraction flash asks the window to close itself; the message follows the closing.
    bool SelbstEntladen() const { return bSelbstEntladen_; }
    // The sentence of a calculation the activation could not complete, for a box once the activation is
    // over: empty when it computed, and when the same sentence was told already and no "Calculation"
    // asked again since (every activation computes anew, and would say it again).
    const std::string& Meldung() const { return meldung_; }
    static void ZeigeEntladeMeldung(ProgramState& s);

    const FormAnzeige& Anzeige() const { return v_; }

    // The result shown, with what it was computed from: the model settings and parameters, the
    // components, the units of the options, the conditions and the feed. A change of any of them while
    // the window is open clears the result at once (the next activation computes it again).
    Ergebnis& ErgebnisVon() { return ergebnis_; }
    // Told after the result was cleared that way: the window shows its display again.
    std::function<void()> beiAnzeige;

    // Values the display is built from, for the windows' tests.
    float FlashP() const { return fFlashP_; }
    float FlashEta() const { return fFlashEta_; }

  private:
    int StandardEinheit() const;
    // The unit ticked; EinheitZeigen also shows the results in it.
    void EinheitWaehlen(int u);
    // The unit the next result comes in: the one the user chose here, else the Options'.
    int NaechsteEinheit() const;
    void EinheitZeigen(int u);
    // Each branch is true when it finished its calculation and filled the result row.
    bool Flash();
    bool FlashRechnen(double& T, double& p);
    // The row of a flash that succeeded; `gamma`: the activity coefficients the flash left.
    void FlashZeile(const std::vector<double>& gamma);
    void FlashFehler(const std::string& field, const Status& status);
    void FlashDichten(double T, double p, float mL, float mV);
    bool AktKoeff();
    bool AktKoeffGamma(double T);
    void AktKoeffZeile(double T, float ge, float gm, float x2rel, float alpha);
    bool Enthalpie();
    // The boiling temperatures of the pure components at p (variants 0 and 1).
    bool SiedeTemperaturen(double p);
    bool EnthalpieIntensiv();
    void EnthalpieListe(const char* wording);
    // A calculation that could not be completed: the page keeps its layout, its values are emptied and
    // the sentence says what could not be computed.
    void Fehlschlag(const std::string& satz);
    // True, and the page says why, where the activity coefficients have no model to be calculated with.
    bool OhneModell();
    // The phases' frame off, the unit the result will come in ticked: a flash with no result.
    void FlashOhneErgebnis();
    void LeereSeite();
    void Veraltet();
    // The row of the log as the computed values give it: the enthalpy of vaporization in the unit shown.
    void EnthalpieZeile();

    ProgramState& s_;
    FormAnzeige v_;
    Ergebnis ergebnis_;
    bool bSelbstEntladen_ = false;
    std::string satz_, meldung_;
    // Flash state, kept while the window is loaded.
    double dNSumme_ = 0, dMSumme_ = 0, dNVSumme_ = 0, dMVSumme_ = 0, dNLSumme_ = 0, dMLSumme_ = 0;
    std::vector<float> aNV_, aNL_;
    std::vector<double> aYStart_;
    double dFlashTStart_ = 0;
    float fFlashT_ = 0, fFlashP_ = 0, fFlashEta_ = 0, fRhoL_ = 0, fRhoV_ = 0;
    int iResUnit_ = 0;
    bool einheitGewaehlt_ = false;  // the user chose the unit of the results in this window
    int iP0Wahl_ = -1, iDichteWahl_ = 0;
    bool bDichteDatenbank_ = false;
    // Enthalpy state.
    std::vector<double> aT0_;
    double dHLVMolar_ = 0;
    float fMMittel_ = 0;
    float fHLVExtensiv_ = 0;
    double dTLV_ = 0;
};

}  // namespace mixtherm
