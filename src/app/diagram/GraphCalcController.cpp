#include "app/diagram/GraphCalcController.h"

#include <cmath>

#include "app/diagram/ChartModel.h"
#include "app/diagram/MausAnzeige.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalogFragen.h"

namespace mixtherm {

namespace {

constexpr int32_t kRot = Rgb(255, 0, 0);
constexpr const char* kCrLf = "\r\n";
constexpr const char* kKompositionsForm = "0.00000####";

// The boxes of the results: the ordinates y_A, y_B, the vapour of the tie line, the partial molar
// quantities, the liquids of the tie line.
constexpr const char* kErgebnisBoxen[] = {"lblResult_0", "lblResult_1", "lblResult_2", "lblResult_3",
                                          "lblResult_4", "lblResult_5", "lblResult_6"};

Ergebnisart PunktArt() {
    // The diagram's condition and components, what its current curve found of a mixing gap, which the
    // point inside the gap takes, the units the entry is read and the figures are shown in, and the pair
    // whose surface areas the derivatives of UNIQUAC's GE take.
    return {"single-point value",
            "frmGraphCalc",
            "cmdGraphCalcExec",
            {},
            {},
            Rechengrundlage({"diag.iDiagrammTyp", "diag.iIsoModus", "diag.dSystemT", "diag.dSystemP",
                             "diag.fSystemX2", "diag.iDiagKomp1", "diag.iDiagKomp2", "diag.fEnergieFaktor",
                             "diag.bRealKurve", "diag.bMixGap", "diag.dMixGapX1", "diag.dMixGapX2",
                             "diag.dMixGapY1", "diag.dMixGapXV", "opt.dTAnzeigeOffset", "opt.iKonzEinheit",
                             "mix.iBinKomp1", "mix.iBinKomp2"})};
}

}  // namespace

GraphCalcController::GraphCalcController(ProgramState& s, GraphCalcView& v)
    : s_(s), v_(v), punkt_(s, PunktArt()) {
    punkt_.beiVeraltet = [this] { Veraltet(); };
}

bool GraphCalcController::IstTemperaturTyp() const {
    return HatFesteZusammensetzung(s_.diag.iDiagrammTyp);
}

bool GraphCalcController::Massenbrueche() const {
    return s_.opt.iKonzEinheit == 1;
}

double GraphCalcController::Anzeige(double x) const {
    if (!Massenbrueche()) return x;
    const double mi = s_.mix.aMolMasse[static_cast<size_t>(s_.diag.iDiagKomp1)];
    const double mj = s_.mix.aMolMasse[static_cast<size_t>(s_.diag.iDiagKomp2)];
    const double w = x / (x + (mi / mj) * (1 - x));
    return std::isfinite(w) ? w : x;
}

void GraphCalcController::ZeigeZahl(const char* control, float v) {
    v_.SetText(control, StrSingle(v));
    v_.SetBackColor(control, kPfirsich);
}

void GraphCalcController::ZeigeUngueltig(const char* control) {
    v_.SetText(control, kGraphCalcInvalid);
    v_.SetBackColor(control, kRot);
}

void GraphCalcController::Label7Setzen() {
    v_.SetText("Label7", std::string("calculation of L-L tie lines") + kCrLf + " temperature given in " +
                             (s_.opt.dTAnzeigeOffset != 0 ? "\xC2\xB0"
                                                            "C"
                                                          : "K"));
}

void GraphCalcController::Form_Load() {
    txtX_ = "0";
    v_.SetText("txtX", txtX_);
    for (const char* c : {"lblResult_2", "lblResult_5", "lblResult_6"}) v_.SetText(c, "");
    v_.SetVisible("Line5", false);
    v_.SetVisible("lblY1_1", false);
    v_.SetVisible("lblResult_1", false);
    Label7Setzen();
}

void GraphCalcController::ErgebnisseLeeren() {
    for (const char* c : kErgebnisBoxen) v_.SetText(c, "");
    // Emptied, the ordinates look as in a calculator just opened: no colour of a value or of its mark.
    for (const char* c : {"lblResult_0", "lblResult_1", "lblResult_3", "lblResult_4"})
        v_.SetBackColor(c, kColorButtonFace);
}

void GraphCalcController::Veraltet() {
    ErgebnisseLeeren();
    Label7Setzen();
    Form_Activate(tangente_);
}

void GraphCalcController::txtX_Change(const std::string& text) {
    txtX_ = text;
    if (punkt_.Abgleichen(txtX_)) ErgebnisseLeeren();
    MarkenAbgleichen();
}

ZahlBox GraphCalcController::Box() const {
    if (IstTemperaturTyp())
        return ZahlBox::Single(s_.opt.dTAnzeigeOffset != 0 ? "t/\xC2\xB0"
                                                             "C"
                                                           : "T/K")
            .Als(Groesse::Temperatur, 1, s_.opt.dTAnzeigeOffset);
    const std::string j = std::to_string(s_.diag.iDiagKomp2);
    return ZahlBox::Single((Massenbrueche() ? "ksi(" : "x(") + j + ")").Als(Groesse::Anteil);
}

void GraphCalcController::Form_Activate(bool tangentTicked) {
    tangente_ = tangentTicked;
    MarkenAbgleichen();
    const DiagramData& d = s_.diag;
    const int16_t typ = d.iDiagrammTyp;
    const std::string i = std::to_string(d.iDiagKomp1), j = std::to_string(d.iDiagKomp2);
    if (IstTemperaturTyp())
        v_.SetText("lblXEingabe", s_.opt.dTAnzeigeOffset != 0 ? " t/\xC2\xB0"
                                                                "C ="
                                                              : " T/K =");
    else
        v_.SetText("lblXEingabe", (Massenbrueche() ? "ksi(" : " x(") + j + ") =");
    v_.SetVisible("Label7", IstBinodalTyp(typ));
    Label7Setzen();
    v_.SetText("Label1_0", "z(" + i + ") =");
    v_.SetText("Label1_1", "z(" + j + ") =");
    if (Massenbrueche()) {
        v_.SetText("lbl1_1", "ksiL(" + j + ")   Tie line");
        v_.SetText("lbl1_0", "ksiV(" + j + ")");
        v_.SetText("Label2", "ksiL2(" + j + ")");
    } else {
        v_.SetText("lbl1_1", "xL1(" + j + ")     Tie line ");
        v_.SetText("lbl1_0", "xV(" + j + ")");
        v_.SetText("Label2", "xL2(" + j + ")");
    }
    const bool konnode = IstPhasendiagramm(typ);
    for (const char* c : {"lbl1_0", "lbl1_1", "lblResult_2", "lblResult_5", "Line2", "Label3", "Label4",
                          "Label5_0", "Label5_1"})
        v_.SetVisible(c, konnode);
    const bool zweiteFluessigkeit = konnode && d.bMixGap != kFalse;
    for (const char* c : {"Label2", "lblResult_6", "Line4"}) v_.SetVisible(c, zweiteFluessigkeit);
    const bool binodal = IstBinodalTyp(typ);
    for (const char* c : {"lblY1_0", "lblResult_0", "Line1"}) v_.SetVisible(c, !binodal);
    if (binodal) {
        for (const char* c : {"Label2", "lbl1_1", "lblResult_5", "lblResult_6"}) v_.SetVisible(c, true);
        for (const char* c : {"lbl1_0", "lblY1_1", "lblResult_1"}) v_.SetVisible(c, false);
    } else {
        v_.SetVisible("lblY1_1", yBGezeigt_);
        v_.SetVisible("lblResult_1", yBGezeigt_);
    }
    const bool tangente = ErlaubtTangente(typ);
    v_.SetVisible("chkTangente", tangente);
    for (const char* c : {"Line3", "lblResult_3", "lblResult_4", "Label1_0", "Label1_1"})
        v_.SetVisible(c, tangente && tangentTicked);
}

void GraphCalcController::chkTangente_Click(bool ticked) {
    tangente_ = ticked;
    for (const char* c : {"lblResult_3", "lblResult_4", "Label1_0", "Label1_1", "Line3", "Line5"})
        v_.SetVisible(c, ticked);
}

void GraphCalcController::ZeigeTangente(const SinglePointRec& r, bool veroeffentlicht) {
    const DiagramData& d = s_.diag;
    if (!veroeffentlicht) {
        // Without a finite tangent there is no intercept to read.
        ZeigeUngueltig("lblResult_3");
        ZeigeUngueltig("lblResult_4");
    } else if (r.iPartialInfinite == -1) {
        v_.SetText("lblResult_3", " 0");
        v_.SetText("lblResult_4", "- infinite");
    } else if (r.iPartialInfinite == -2) {
        v_.SetText("lblResult_3", "- infinite");
        v_.SetText("lblResult_4", " 0");
    } else {
        ZeigeZahl("lblResult_3", static_cast<float>(d.dTangenteY0));
        ZeigeZahl("lblResult_4", static_cast<float>(d.dTangenteY0 + d.dTangenteSteigung));
    }
}

void GraphCalcController::cmdGraphCalcExec_Click(double eingabe, const TangentLink& tangent) {
    const DiagramData& d = s_.diag;
    const int16_t typ = d.iDiagrammTyp;
    double x = eingabe;
    if (Massenbrueche() && !IstTemperaturTyp()) {
        const double mi = s_.mix.aMolMasse[static_cast<size_t>(d.iDiagKomp1)];
        const double mj = s_.mix.aMolMasse[static_cast<size_t>(d.iDiagKomp2)];
        const double xm = eingabe / (eingabe + (mj / mi) * (1 - eingabe));
        // A fraction the conversion cannot carry stays out of 0..1, so the evaluation marks it invalid.
        x = std::isfinite(xm) ? xm : eingabe;
    }
    float lo = 0, hi = 0, yv = 0, gy = 0, fYV = 0;
    SinglePointRec r;
    // The tangent in the state is valid only when this evaluation published it: one that publishes none
    // (refused, say) must not show the intercepts of an earlier calculation, nor change the state.
    bool veroeffentlicht = false;
    TangentLink link = tangent;
    link.press = [&veroeffentlicht, &tangent] {
        veroeffentlicht = true;
        if (tangent.press) tangent.press();
    };
    ErgebnisseLeeren();
    CalcSinglePoint(s_, typ, x, d.dSystemT, d.dSystemP, d.fSystemX2, lo, hi, yv, gy, d.iDiagKomp1,
                    d.iDiagKomp2, fYV, r, link);

    // A diagram whose quantity has no single-point value (a2 against a1, the batch curves) gets the mark
    // rather than the 0 the evaluation leaves.
    const bool gueltig = r.bErrY1 != -1 && !OhneEinzelpunktWert(typ);
    if (!gueltig) {
        for (const char* c : {"lblResult_0", "lblResult_3", "lblResult_4"}) ZeigeUngueltig(c);
    } else {
        ZeigeZahl("lblResult_0", r.fY1);
    }
    bool yB = false;
    if (r.bErrY2 == -1) {
        ZeigeUngueltig("lblResult_1");
    } else if (!IstBinodalTyp(typ)) {
        yB = yBGezeigt_ = true;
        v_.SetVisible("lblY1_1", true);
        v_.SetVisible("lblResult_1", true);
        ZeigeZahl("lblResult_1", r.fY2);
    }
    // The tie line and the binodal liquids come with the first ordinate: where it has no value, the
    // solver's vapour or liquids are not those of a tie line, and the entered liquid alone is none.
    if (gueltig) ZeigeZusammensetzungen(eingabe, x, lo, hi, yv, fYV);

    // An invalid ordinate keeps its marks: the evaluation drew no tangent at this abscissa.
    if (tangent.wantTangent && gueltig) ZeigeTangente(r, veroeffentlicht);
    if (gueltig || yB) {
        punkt_.Berechnet(txtX_);
        marken_ = Grundlage();
    } else {
        // No value to hold; the marks still go with the entry and the state they were computed under,
        // as a value does (another model may well have a value there).
        punkt_.Verwerfen();
        marken_ = Grundlage(s_, PunktArt().felder, txtX_);
    }
}

void GraphCalcController::MarkenAbgleichen() {
    if (marken_.Leer() || marken_.Abweichungen(s_, txtX_).empty()) return;
    marken_ = Grundlage();
    ErgebnisseLeeren();
}

void GraphCalcController::ZeigeZusammensetzungen(double eingabe, double x, float lo, float hi, float yv,
                                                 float fYV) {
    const DiagramData& d = s_.diag;
    const int16_t typ = d.iDiagrammTyp;
    // The compositions come back as Singles: their seven digits are the value, not the binary noise
    // beyond them that the nine places of the form would show.
    auto komp = [this](float v) { return FormatMask(Anzeige(Val(GenSingle(v))), kKompositionsForm); };
    if (IstPhasendiagramm(typ)) {
        if (d.bMixGap != kFalse && lo <= x && x <= hi) {
            v_.SetEnabled("lblResult_6", true);
            v_.SetText("lblResult_5", komp(lo));
            v_.SetText("lblResult_2", komp(yv));
            v_.SetText("lblResult_6", komp(hi));
            s_.ui.msg->Info("Mixing gap",
                            std::string("Your input concentration is inside a mixing gap!") + kCrLf +
                                "There are two coexisting liquids and a vapor phase x2(V) = " +
                                StrSingle(static_cast<float>(d.dMixGapXV)) + "." + kCrLf + kCrLf +
                                "You can mark/calulate the 3-phase point and the mixing gap" + kCrLf +
                                "(via graph menu \"Insert\")");
        } else {
            if (d.bMixGap != kFalse) v_.SetEnabled("lblResult_6", false);
            v_.SetText("lblResult_5", FormatMask(eingabe, kKompositionsForm));
            v_.SetText("lblResult_2", komp(fYV));
        }
    } else if (IstBinodalTyp(typ)) {
        v_.SetText("lblResult_5", komp(lo));
        v_.SetText("lblResult_6", komp(hi));
    }
}

void GraphCalcController::Form_QueryUnload(double topTwips, double leftTwips) {
    s_.win.iGraphCalcTop = static_cast<int>(std::lround(topTwips));
    s_.win.iGraphCalcLeft = static_cast<int>(std::lround(leftTwips));
}

void GraphCalcPhiPhiWarnung(ProgramState& s) {
    if (s.model.bPhiPhiKonzept == kFalse) return;
    const std::string text =
        std::string("Single point calculatios and, if necessary, the graphical determination") + kCrLf +
        "of partial molar quantities are only available for the " + kCrLf + "activity coefficient concept." +
        kCrLf + "Using the fugacity coefficient concept there are" + kCrLf +
        "often problems with initial values; cf. Hilfe" + kCrLf + kCrLf +
        "You may nevertheless try it out and see" + kCrLf + "whether a calculation is possible." + kCrLf;
    s.ui.msg->Box(text, kTitleWarning, MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace mixtherm
