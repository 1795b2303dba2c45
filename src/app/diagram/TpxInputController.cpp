/*
 * Runs the dialog that fixes a diagram's temperature, pressure or mole fraction x2 before the
 * curve is drawn. Form_Load fills the controls from the program state, and the click handlers
 * change that state at once, while the typed value is kept in a member until a button accepts it.
 * Typing marks the value as not taken, so Nehmen or WertNehmen has to run before
 * cmdOKAndDraw_Click can succeed. That method turns a menu placeholder into a real type code,
 * checks the value against critical data and vapour-pressure equations, and reports whether the
 * dialog may close. Refusals also set bTpxInputCancel in the shared diagram data.
 */
#include "app/diagram/TpxInputController.h"

#include <algorithm>
#include <vector>

#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/solvers/KFaktoren.h"
#include "core/solvers/Mischungsluecke.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

constexpr const char* kTpxCrLf = "\r\n";
constexpr const char* kFugazitaetsRat =
    "In this situation you better should use the fugacity-coeff. concept (=> \"Models\").";

// The shortest decimal form with "." and a zero before the point (0.5, not .5): value boxes are read
// back with "." as the only separator.
std::string Klartext(float v) {
    // GenSingle may leave out the zero before the point, so ".5" becomes "0.5" and "-.5" becomes
    // "-0.5"; in the negative case the zero goes in after the sign.
    std::string t = GenSingle(v);
    if (t.rfind(".", 0) == 0) t.insert(0, "0");
    if (t.rfind("-.", 0) == 0) t.insert(1, "0");
    return t;
}

// A temperature in the value box: up to four decimals, no dangling point for whole numbers.
std::string TemperaturText(double v) {
    // Four decimals also hide single-precision rounding. 298.15 K kept as a float is about
    // 298.149994; less 273.15 that is 24.999994, which the mask rounds to "25." and the next line
    // trims to "25".
    std::string t = FormatMask(v, "####0.####");
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

}  // namespace

bool IsTpxFamilie(int16_t iTyp) {
    return IstGenerischerTyp(iTyp);
}

int16_t TpxFamilieAufloesen(int16_t iTyp, int16_t iIsoModus, Flag bLnFi) {
    return KonkreterTyp(iTyp, iIsoModus, bLnFi);
}

// An index outside the array gives 0, which the checks below read as "critical temperature not
// known". Components count from 1 here.
float TpxInputController::Tc(int i) const {
    const auto& a = s_.mix.aTc;
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0.0f;
}

float TpxInputController::Pc(int i) const {
    const auto& a = s_.mix.aPc;
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0.0f;
}

std::string TpxInputController::P0Code(int i) const {
    const auto& a = s_.mix.aP0Code;
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : std::string();
}

std::string TpxInputController::Name(int i) const {
    const auto& a = s_.mix.aStoff;
    return i >= 0 && static_cast<size_t>(i) < a.size() ? Trim(a[static_cast<size_t>(i)].Name) : std::string();
}

// Order matters: the defaults for T, p and x2 must be in place before OptIso_Click writes one of
// them into the value box. The real-curve box is settled last, because its final state depends on
// the diagram type and the model as well as on the concept.
void TpxInputController::Form_Load() {
    DiagramData& d = s_.diag;
    const bool phiPhi = s_.model.bPhiPhiKonzept != kFalse;
    v_.enabled["chkRealKurve"] = !phiPhi;
    v_.enabled["fraRealKurve"] = !phiPhi;
    d.bTpxInputCancel = kFalse;
    // A stored 0 counts as "not set yet" and is replaced by 298.15 K, 101.325 kPa or x2 = 0.5, so
    // the box opens with a usable value.
    if (d.dSystemT == 0) d.dSystemT = 298.15;
    if (d.dSystemP == 0) d.dSystemP = 101.325;
    if (d.fSystemX2 == 0) d.fSystemX2 = 0.5f;

    // Both column modes leave a single accepting button, relabelled to continue. The else branch
    // has to restore texts and visibility, since the controls may still carry the column wording.
    if (s_.dist.bThieleMcCabe != kFalse || s_.dist.bBatchModus != kFalse) {
        v_.text["pro"] = "  Pressure on top of the column:";
        v_.text["cmdOKAndDraw"] = "Continue >";
        v_.visible["cmdOK"] = false;
    } else {
        v_.text["pro"] = "";
        v_.text["cmdOKAndDraw"] = "Draw curve now";
        v_.visible["cmdOK"] = true;
    }
    v_.foreColor["pro"] = kFarbeSchwarz;
    v_.bold["pro"] = false;

    // The placeholder is remembered here because accepting the dialog overwrites iDiagrammTyp with
    // the resolved code, and a later press needs the placeholder again.
    iFamilie_ = IsTpxFamilie(d.iDiagrammTyp) ? d.iDiagrammTyp : 0;
    // Mode 1 maps to button 0 and mode 2 to button 1. Mode 3 also gets here, but OptIso_Click
    // returns at once for it, which is why the x2 box is filled separately further down.
    if (d.iIsoModus > 0) OptIso_Click(d.iIsoModus == 1 ? 0 : 1);
    OptLog_Click(d.bLnFi != kFalse ? 1 : 0);

    v_.visible["fraTUnit"] = d.iIsoModus == 1;
    if (d.iIsoModus == 1) {
        v_.checked["optTUnit_0"] = s_.opt.dTOffsetEingabe == 0;
        v_.checked["optTUnit_1"] = s_.opt.dTOffsetEingabe != 0;
    }
    v_.visible["fraLog"] = WaehltLnFi(iFamilie_);

    if (const char* titel = GenerischerTitel(iFamilie_))
        v_.caption = titel;
    else
        v_.caption = d.iIsoModus == 3 ? "input of mole fraction x2(L)"
                                      : (d.iIsoModus == 1 ? " Temperature input" : " Pressure input");
    // The isothermal/isobaric choice is open just for a family placeholder; for a concrete type
    // the condition is already part of the type code.
    v_.enabled["OptIso_0"] = iFamilie_ != kKeinDiagramm;
    v_.enabled["OptIso_1"] = iFamilie_ != kKeinDiagramm;

    if (d.iIsoModus == 3) {
        v_.text["lblTheta"] = "";
        v_.text["lblTpInput"] = " x(2) =";
        v_.text["txtpT"] = Klartext(d.fSystemX2);
        Vorgeben();
    }

    // Three cases: a type without mixing-gap support only locks the box and leaves bRealKurve as
    // it was; a GE model other than 0 and 1 switches the real curve on; models 0 and 1 switch it
    // off and lock it.
    if (d.bMixGapTyp == kFalse) {
        v_.enabled["chkRealKurve"] = false;
        v_.enabled["fraRealKurve"] = false;
    } else if (s_.model.iGEModell != 0 && s_.model.iGEModell != 1) {
        // The fugacity-coefficient concept keeps the box disabled: its curves do not use this switch.
        v_.checked["chkRealKurve"] = true;
        v_.enabled["chkRealKurve"] = !phiPhi;
        v_.enabled["fraRealKurve"] = !phiPhi;
        d.bRealKurve = kTrue;
    } else {
        v_.checked["chkRealKurve"] = false;
        v_.enabled["chkRealKurve"] = false;
        d.bRealKurve = kFalse;
    }
}

void TpxInputController::SymbolAndUnit() {
    const bool celsius = s_.opt.dTOffsetEingabe != 0;
    // A Greek theta marks a Celsius temperature, as the symbol font shows the letter J.
    v_.text["lblTheta"] = celsius ? "\u03D1" : "T";
    v_.text["lblTpInput"] = celsius ? "/\u00B0C =" : "/K   =";
    v_.checked["optTUnit_0"] = !celsius;
    v_.checked["optTUnit_1"] = celsius;
}

// Index 0 selects isothermal (mode 1), any other index isobaric (mode 2). The mode is set before
// Vorgeben runs, because Box and WertNehmen use it to decide how the text is read and which member
// receives it. With x2 fixed (mode 3) there is nothing to choose.
void TpxInputController::OptIso_Click(int index) {
    DiagramData& d = s_.diag;
    if (d.iIsoModus == 3) return;
    d.iIsoModus = index == 0 ? 1 : 2;
    v_.checked["OptIso_0"] = index == 0;
    v_.checked["OptIso_1"] = index != 0;
    if (d.iIsoModus == 1) {
        SymbolAndUnit();
        // dSystemT is held in kelvin; subtracting the input offset gives the unit typed, so 298.15
        // shows as 25 with an offset of 273.15 and as 298.15 with 0.
        v_.text["txtpT"] = TemperaturText(d.dSystemT - s_.opt.dTOffsetEingabe);
    } else {
        v_.text["txtpT"] = Klartext(static_cast<float>(d.dSystemP));
        v_.text["lblTheta"] = "";
        v_.text["lblTpInput"] = "p/kPa =";
    }
    v_.visible["fraTUnit"] = d.iIsoModus == 1;
    Vorgeben();
}

void TpxInputController::optTUnit_Click(int index) {
    const double alt = s_.opt.dTOffsetEingabe;
    const ZahlBox box = Box();  // as declared in the unit still in force
    s_.opt.dTOffsetEingabe = index == 1 ? 273.15 : 0.0;
    // The temperature typed stays; only the digits that show it change. A text that reads no number of
    // the box's type stays as typed, for the take to refuse by name.
    double getippt = 0;
    // The old offset leads to kelvin and the new one to the new unit: 25 typed in Celsius becomes
    // 25 + 273.15 - 0 = 298.15, and 298.15 typed in kelvin becomes 298.15 + 0 - 273.15 = 25.
    // Clicking the unit already in force leaves the text alone.
    if (alt != s_.opt.dTOffsetEingabe && ZahlBoxZahl(box, v_.text["txtpT"], getippt))
        v_.text["txtpT"] = TemperaturText(getippt + alt - s_.opt.dTOffsetEingabe);
    SymbolAndUnit();
    // A text converted here was taken before the switch; one that reads no number stays to be refused.
    Vorgeben();
}

void TpxInputController::OptLog_Click(int index) {
    s_.diag.bLnFi = index == 1 ? kTrue : kFalse;
    v_.checked["OptLog_0"] = index != 1;
    v_.checked["OptLog_1"] = index == 1;
}

void TpxInputController::chkRealKurve_Click(bool checked) {
    s_.diag.bRealKurve = checked ? kTrue : kFalse;
    v_.checked["chkRealKurve"] = checked;
}

void TpxInputController::cmdHelpRealkurve_Click() {
    s_.ui.shell->ShowHelp(40500);
}

void TpxInputController::txtpT_Change(const std::string& text) {
    // Typing stores the text alone: the value is what the take reads from it.
    v_.text["txtpT"] = text;
    // From here on cmdOKAndDraw_Click refuses until Nehmen or WertNehmen has accepted a value.
    // Without this mark an older fT_, fP_ or fX2_ would be used in place of the text shown.
    bUngueltig_ = true;
}

// On success the value goes to the member of the current mode and the invalid mark is cleared. On
// failure the members keep their earlier values and the mark is set, so the old number cannot be
// accepted by mistake.
std::string TpxInputController::Nehmen(const std::string& text) {
    v_.text["txtpT"] = text;
    double wert = 0;
    std::string fehler = ZahlBoxFehler(Box(), text, wert);
    if (fehler.empty())
        WertNehmen(wert);
    else
        bUngueltig_ = true;
    return fehler;
}

// Clears the invalid mark for a preset text, so the user can accept it without typing. The error
// text is dropped, but a text that cannot be read still leaves the mark set.
void TpxInputController::Vorgeben() {
    // The program's own text for the condition in force: a value it wrote is taken as it stands.
    Nehmen(v_.text["txtpT"]);
}

ZahlBox TpxInputController::Box() const {
    switch (s_.diag.iIsoModus) {
        case 1:
            // At least 1 K, in the unit typed.
            return ZahlBox::Single(s_.opt.dTOffsetEingabe != 0 ? "T / \xC2\xB0"
                                                                 "C"
                                                               : "T / K")
                .Als(Groesse::Temperatur, 1, s_.opt.dTOffsetEingabe)
                .Ab(1 - s_.opt.dTOffsetEingabe);
        case 2:
            return ZahlBox::Single("p / kPa").Als(Groesse::Druck);
        case 3:
            return ZahlBox::Single("x(2)").Als(Groesse::Anteil);
        default:
            return ZahlBox::Single("value");
    }
}

// Temperatures are stored in kelvin whatever the unit typed: 25 with an offset of 273.15 gives
// 298.15. The caller must have validated the number, since no range is checked here.
void TpxInputController::WertNehmen(double wert) {
    switch (s_.diag.iIsoModus) {
        case 1:
            fT_ = static_cast<float>(wert + s_.opt.dTOffsetEingabe);
            break;
        case 2:
            fP_ = static_cast<float>(wert);
            break;
        case 3:
            fX2_ = static_cast<float>(wert);
            break;
        default:
            break;
    }
    bUngueltig_ = false;
}

// Sets the cancel flag even when the dialog stays open; the next press of an accepting button
// resets it.
void TpxInputController::Refuse(const std::string& text) {
    s_.ui.msg->Error(text);
    s_.diag.bTpxInputCancel = kTrue;
}

// Returns false to keep the dialog open for a correction. The temperature and the values derived
// from it go into the state before the checks, so they stay there after a refusal as well.
bool TpxInputController::CheckTemperature(double T, int16_t typ) {
    DiagramData& d = s_.diag;
    Messages& msg = *s_.ui.msg;
    d.dSystemT = T;
    s_.model.fTParEinheit = static_cast<float>(T);
    // The energy factor scales by 1/R or 1/(RT) according to the chosen unit. The second form
    // depends on T, so it must be computed anew for each accepted temperature.
    switch (s_.opt.iFuEinheit) {
        case 1:
            d.fEnergieFaktor = static_cast<float>(1 / kR);
            break;
        case 2:
            d.fEnergieFaktor = static_cast<float>(1 / (kR * T));
            break;
        default:
            d.fEnergieFaktor = 1;
    }
    const std::string w1 = std::string("it cannot be judged if T is in the subcritical range") + kTpxCrLf +
                           "(not all T(cr) available)";
    // A largest critical temperature of 0 means none is known, so the user is warned but not
    // stopped. Above a known maximum the input is refused only if both critical temperatures are
    // known; otherwise the missing one might be higher and a warning has to do.
    if (s_.mix.dTcMax == 0 && BrauchtUnterkritischesT(typ)) {
        msg.Warning(w1);
    } else if (T > s_.mix.dTcMax && BrauchtUnterkritischesT(typ)) {
        if (Tc(1) > 0 && Tc(2) > 0) {
            Refuse(std::string("the critical temperatures of both components are exceeded") + kTpxCrLf +
                   "Tcr(1)/K =" + Zahl(Tc(1)) + ", Tcr(2)/K =" + Zahl(Tc(2)));
            return false;
        }
        msg.Warning(w1);
    }
    // Component 1 is tested first and wins if both are exceeded. With T(cr) of 500 K and 600 K, T
    // = 550 K gives k = 1, while k = 0 means no known critical temperature is exceeded.
    int k = 0;
    if (Tc(1) > 0 && T > Tc(1))
        k = 1;
    else if (Tc(2) > 0 && T > Tc(2))
        k = 2;
    if (k == 0 || !WarntUeberKomponentenTc(typ)) return true;
    const std::string m1 =
        "the critical temperature of " + Name(k) + " is exceeded (T(cr) = " + Zahl(Tc(k)) + " K)." + kTpxCrLf;
    // The fugacity-coefficient concept needs no vapour-pressure equation for the liquid, so a note
    // is enough and the equation is not tried.
    if (s_.model.bPhiPhiKonzept != kFalse) {
        msg.Box(m1, "Note", MsgIcon::Exclamation, MsgButtons::Ok);
        return true;
    }
    int16_t abweichung = 0;
    const std::string code = P0Code(k);
    // A result of 0 means the equation gives no vapour pressure at this T, which makes the input
    // unusable. Any other result is accepted with a warning that the equation is used above its
    // critical temperature.
    if (CalcVaporPressure(s_, k, T, code, abweichung) == 0) {
        std::string t =
            m1 + "The vapor pressure equation selected is not useable for the given temperature." + kTpxCrLf;
        if (code == "WAG") t += "(Do not use WAGNER's equation here)";
        Refuse(t + kTpxCrLf + kTpxCrLf +
               "In this situation you better should use the fugacizy-coeff. concept.");
        return false;
    }
    std::string t = m1 + "Note: The vapor pressure equation is used for T > T(cr)!";
    if (IstPhasendiagramm(typ) && IstIsotherm(typ))
        t += std::string(kTpxCrLf) + "Advice: Add marker p(cr) to have a better orientation";
    msg.Warning(t + kTpxCrLf + kTpxCrLf +
                "In this situation you better should use the fugacity-coeff. concept.");
    return true;
}

// Weiter lets the drawing go on, Offen keeps the dialog up for another value, and Geschlossen
// closes it after a refusal that another entry is not meant to correct here.
TpxInputController::Pruefung TpxInputController::CheckPressure(double p, int16_t typ) {
    DiagramData& d = s_.diag;
    Messages& msg = *s_.ui.msg;
    d.dSystemP = p;
    // Critical pressures below 1e-6 count as not known, so this refusal is skipped when the
    // maximum is missing. The component checks below use the same limit.
    if (p > s_.mix.dPcMax && s_.mix.dPcMax >= 1e-6) {
        Refuse(std::string("The critical pressures of both components are exceeded. ") + kTpxCrLf +
               "pcr(1)/kPa =" + Zahl(Pc(1)) + ", pcr(2)/kPa =" + Zahl(Pc(2)));
        return Pruefung::Offen;
    }
    int e = 0;
    if (Pc(1) >= 1e-6 && p > Pc(1))
        e = 1;
    else if (Pc(2) >= 1e-6 && p > Pc(2))
        e = 2;
    if (e != 0) {
        const std::string m2 = "The critical pressure of " + Name(e) +
                               " is exceeded (p(cr) = " + Zahl(Pc(e)) + " kPa)." + kTpxCrLf;
        if (s_.model.bPhiPhiKonzept != kFalse) {
            msg.Box(m2, "Note", MsgIcon::Exclamation, MsgButtons::Ok);
        } else {
            int16_t abweichung = 0;
            Flag fehler = kFalse;
            const std::string code = P0Code(e);
            // The pressure is tested through the boiling temperature it would give. A result of 0
            // refuses the input, while a usable one leads only to a warning.
            if (CalcBoilingTemperature(s_, e, p, code, abweichung, fehler) == 0) {
                std::string t = m2 + "The selected vapor pressure equation is not useable here." + kTpxCrLf;
                if (code == "WAG") t += "(Do not use WAGNER's equation here)";
                Refuse(t + kTpxCrLf + kTpxCrLf + kFugazitaetsRat);
                return Pruefung::Offen;
            }
            std::string t = m2 + "Note: The vapor pressure equation is used for T > T(cr)!";
            if (IstPhasendiagrammTx(typ))
                t += std::string(kTpxCrLf) + "Advice: Add marker T(cr) to have a better orientation";
            msg.Warning(t + kTpxCrLf + kTpxCrLf + kFugazitaetsRat);
        }
    }
    // Column calculations need a homogeneous liquid, so a mixing gap is searched between the two
    // pure boiling temperatures at this pressure. They are sorted first, so testing the lower one
    // for t1 > 0 covers both.
    if (IstMcCabeThieleTyp(typ) && s_.dist.bThieleMcCabe != kFalse) {
        int16_t abweichung = 0;
        Flag fehler = kFalse;
        double t1 = CalcBoilingTemperature(s_, 1, p, P0Code(1), abweichung, fehler);
        double t2 = CalcBoilingTemperature(s_, 2, p, P0Code(2), abweichung, fehler);
        if (t1 > t2) std::swap(t1, t2);
        // Without both boiling temperatures there is no range to search a gap in.
        if (t1 > 0) {
            Flag gap = kFalse;
            double T = 0, x1 = 0, x2 = 0;
            std::vector<double> K;
            std::string meldung;
            StatusList failures;
            const bool threePhase = SuchtDreiphasenpunkt(s_);
            CalcLLEAtPressure(s_, p, gap, t1, t2, T, x1, x2, K, threePhase, meldung, failures);
            ShowStatus(*s_.ui.msg, failures);
            if (gap != kFalse) {
                Refuse(std::string("mixing gap!") + kTpxCrLf + kTpxCrLf +
                       "Distillation calculations are carried out" + kTpxCrLf +
                       "for homogeneous systems only.");
                // Ends the McCabe-Thiele mode as well, so the refusal closes the dialog with
                // bTpxInputCancel set.
                s_.dist.bThieleMcCabe = kFalse;
                return Pruefung::Geschlossen;
            }
        }
    }
    return Pruefung::Weiter;
}

// For messages only. The value box keeps the point, because its text is read back with the point
// as separator.
std::string TpxInputController::Zahl(float v) const {
    std::string t = Klartext(v);
    if (s_.opt.bDezimalKomma != kFalse) std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// True means "close", not "accepted": the mixing-gap refusal also returns true, with
// bTpxInputCancel set and bDrawCurveNow untouched. Callers have to look at the flags to tell the
// two apart.
bool TpxInputController::cmdOKAndDraw_Click() {
    DiagramData& d = s_.diag;
    d.bTpxInputCancel = kFalse;
    // The code is resolved from the placeholder on every press, so that a change of the
    // isothermal/isobaric choice after a refusal still reaches the type code.
    if (iFamilie_ != kKeinDiagramm) {
        d.iDiagrammTyp = TpxFamilieAufloesen(iFamilie_, d.iIsoModus, d.bLnFi);
        d.sAchsenKlasse = "fx";
    }
    v_.foreColor["pro"] = kFarbeSchwarz;
    if (bUngueltig_) {
        v_.text["pro"] = "input outside valid range";
        v_.foreColor["pro"] = kFarbeDunkelrot;
        v_.bold["pro"] = true;
        return false;
    }
    const int16_t typ = d.iDiagrammTyp;
    switch (d.iIsoModus) {
        case 1:
            if (!CheckTemperature(fT_, typ)) return false;
            break;
        case 2:
            switch (CheckPressure(fP_, typ)) {
                case Pruefung::Offen:
                    return false;
                case Pruefung::Geschlossen:
                    return true;
                case Pruefung::Weiter:
                    break;
            }
            break;
        case 3:
            d.fSystemX2 = fX2_;
            break;
        default:
            break;
    }
    d.bDrawCurveNow = kTrue;
    return true;
}

// Runs the same checks and state changes as the drawing button, then withdraws the request to
// draw. The flag must be cleared after the call, since a successful check sets it.
bool TpxInputController::cmdOK_Click() {
    const bool schliessen = cmdOKAndDraw_Click();
    s_.diag.bDrawCurveNow = kFalse;
    return schliessen;
}

void TpxInputController::cmdEsc_Click() {
    // What the dialog changed is given back by its record of the state when it is unloaded.
    s_.diag.bTpxInputCancel = kTrue;
}

}  // namespace mixtherm
