#include "app/distillation/ThieleMcCabe.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/distillation/DestGrundlage.h"
#include "app/distillation/ThieleMcCabeMeldungen.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "base/Zustandswache.h"
#include "core/distillation/McCabeThiele.h"
#include "core/solvers/Azeotrop.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/Siedepunkt.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

const char* const kHinweis = "Note:\r\n- 0 < x2 <1\r\n- x2(bottom) <= x2(feed) < x2(top)";
const char* const kRRNull = "The reflux ratio must be greater than 0.";
const char* const kIterationen = "max. number of iterations exceeded  ";
const char* const kFluechtig =
    "The more volatile component must be on the right.\r\nSwap the components using Button 1<=>2.";
const char* const kRRMinFehler = "Error in the calculation of  RR(minimum)";
const char* const kRRMinRat = "\r\n(Advice: Switch off the checkbox \"delta(LV)H\")";
const char* const kRRZuKlein = "The entered reflux ratio RR must be greater than the minimum RR!";

// Boiling temperature of component i at the column pressure; 0 when it cannot be computed.
double Siedetemperatur(ProgramState& s, int i) {
    if (i < 1 || static_cast<size_t>(i) >= s.mix.aP0Code.size()) return 0;
    int16_t dev = 0;
    Flag err = kFalse;
    return CalcBoilingTemperature(s, i, s.diag.dSystemP, s.mix.aP0Code[static_cast<size_t>(i)], dev, err);
}

// Bubble-point temperature at the column pressure of the diagram's component 2 at x (diagram unit).
double Siedepunkt(ProgramState& s, double x) {
    const double xm = AnzeigeZuMol(s, x);
    std::vector<double> xs(static_cast<size_t>(s.mix.nKomp) + 1, 0.0), y0(xs.size(), 0.0);
    xs[static_cast<size_t>(s.diag.iDiagKomp2)] = xm;
    xs[static_cast<size_t>(s.diag.iDiagKomp1)] = 1 - xm;
    double TStart = 0, vL = 0, vV = 0;
    int16_t dev = 0;
    return CalcBubblePointTemperature(s, s.diag.dSystemP, xs, TStart, y0, dev, s.res.aK, vL, vV);
}

}  // namespace

ThieleMcCabeLogik::ThieleMcCabeLogik(ProgramState& s, DestDiagramm& diagramm)
    : s_(s),
      diagramm_(diagramm),
      entwurf_(
          s,
          {"McCabe-Thiele design", "frmThieleMcCabe", "cmdCalc", {"cmdProtokoll"}, {}, McCabeGrundlage()}) {
    entwurf_.beiVeraltet = [this] { Veraltet(); };
    // The labels name the component the order in force puts on top, in the unit in force, whether a
    // design is shown or not: 1<=>2 pressed twice brings back the order of no design.
    hoerer_ = s.wache().Anmelden([this](const std::vector<Zustandsfeld>& felder) {
        if (!beschriftung_.Beruehrt(felder)) return;
        beschriftung_ = Grundlage(s_, Beschriftungsfelder());
        Beschriften();
        if (beiAnsichtGeaendert) beiAnsichtGeaendert();
    });
    beschriftung_ = Grundlage(s, Beschriftungsfelder());
    v.lblXSichtbar.fill(true);
    v.lblX[3] = "reflux ratio RR = ";
    v.lblX[4] = "RV (min.)  =";
    v.lblX[10] = "Bottom";
    v.lblX[11] = "Top";
    v.lblX[14] = "Feed";
    v.lblKsi = {"x", "x", "x", ""};
}

ThieleMcCabeLogik::~ThieleMcCabeLogik() {
    Abmelden();
}

void ThieleMcCabeLogik::Abmelden() {
    if (hoerer_ != 0) s_.wache().Abmelden(std::exchange(hoerer_, 0));
}

const std::array<ZahlBox, 4>& McCabeBoxen() {
    static const std::array<ZahlBox, 4> boxen = {
        // Compositions of a column's ends and feed: a pure component is no end of a column.
        ZahlBox::Single("Top").Als(Groesse::Anteil).Ueber(0).Unter(1),
        ZahlBox::Single("Feed").Als(Groesse::Anteil).Ueber(0).Unter(1),
        ZahlBox::Single("Bottom").Als(Groesse::Anteil).Ueber(0).Unter(1),
        // A reflux ratio keeps two decimals at most, cut rather than rounded; without reflux there is
        // no rectifying line.
        ZahlBox::Single("reflux ratio RR").Als(Groesse::Verhaeltnis).Ueber(0).Stellen(2),
    };
    return boxen;
}

void ThieleMcCabeLogik::Vorgeben(int index, float wert, const std::string& text) {
    v.txtX[static_cast<size_t>(index)] = text;
    Speichern(index, wert);
}

void ThieleMcCabeLogik::Speichern(int index, float wert) {
    DistillationData& d = s_.dist;
    switch (index) {
        case 0:
            d.fXKopf = wert;
            break;
        case 1:
            d.fXFeed = wert;
            break;
        case 2:
            d.fXSumpf = wert;
            break;
        case 3:
            d.fRuecklauf = wert;
            break;
        default:
            break;
    }
}

std::string ThieleMcCabeLogik::Eigene() const {
    // The hidden feed box of batch operation is no input of the design.
    const std::string feed = v.iOption == 1 ? std::string() : v.txtX[1];
    return v.txtX[0] + '\n' + feed + '\n' + v.txtX[2] + '\n' + v.txtX[3] + '\n' + std::to_string(v.iOption) +
           (v.chkHLV ? "\nHLV" : "");
}

void ThieleMcCabeLogik::txtX_Change(int index, const std::string& text) {
    if (index >= 0 && index <= 3) v.txtX[static_cast<size_t>(index)] = text;
    if (entwurf_.Vorhanden() && !entwurf_.Gilt(Eigene())) ErgebnisseLoeschen();
}

void ThieleMcCabeLogik::ErgebnisseLoeschen() {
    // A design of other inputs says so to a command that meets it, the log's "write the log" say.
    if (entwurf_.Vorhanden()) {
        std::string warum;
        if (entwurf_.Gilt(Eigene(), &warum))
            entwurf_.Verwerfen();
        else
            entwurf_.Verwerfen(warum);
    }
    AnzeigeLeeren();
}

void ThieleMcCabeLogik::Veraltet() {
    AnzeigeLeeren();
    // The symbols, tooltips and component labels follow the units and the order now in force.
    Beschriften();
    if (beiAnsichtGeaendert) beiAnsichtGeaendert();
}

void ThieleMcCabeLogik::AnzeigeLeeren() {
    const bool batch = s_.dist.bMcCabeBatch != kFalse;
    v.lblX[8] = batch ? "0 theor. plates" : "0 theor. plates (UC)";
    v.lblX[9] = "0 theor. plates (LC)";
    v.lblX[12].clear();
    v.lblX[13].clear();
    v.lblX[5] = " ?";
    v.lblX[7].clear();
    v.lblKsi[3].clear();
    v.cmdProtokollAktiv = false;
    // The staircase in the diagram is a result like the labels: it goes with them.
    if (diagramm_.IsLoaded()) diagramm_.KonstruktionEntfernen();
}

void ThieleMcCabeLogik::Betriebsart(int index) {
    DistillationData& d = s_.dist;
    const bool batch = index == 1;
    d.bMcCabeBatch = ToFlag(batch);
    v.iOption = index;
    ErgebnisseLoeschen();
    v.lblXSichtbar[1] = v.lblXSichtbar[14] = v.lblXSichtbar[9] = !batch;
    v.lblKsi2Sichtbar = !batch;
    v.lblXSichtbar[15] = batch;
    if (d.fXFeed == 0) Vorgeben(1, 0.5f, "0.5");
    // The feed box keeps what the user typed into it while it is hidden in batch operation.
    if (batch) {
        if (v.txtX1Sichtbar) feedText_ = v.txtX[1];
        fXFeedKont = d.fXFeed;
        d.fXFeed = 0;
        v.chkHLVAktiv = true;
        d.bMitHLV = kTrue;
    } else {
        d.fXFeed = fXFeedKont;
        v.chkHLVAktiv = false;
        d.bMitHLV = kFalse;
    }
    v.bOptionFett = {!batch, batch};
    Vorgeben(1, d.fXFeed, StrSingle(d.fXFeed));
    if (!batch && !feedText_.empty()) v.txtX[1] = std::exchange(feedText_, std::string());
    v.txtX1Sichtbar = !batch;
}

void ThieleMcCabeLogik::OptKontDest_Click(int index) {
    Betriebsart(index);
}

void ThieleMcCabeLogik::chkHLV_Click(bool checked) {
    const bool anders = checked != v.chkHLV;
    v.chkHLV = checked;
    s_.dist.bMitHLV = ToFlag(checked);
    if (anders) ErgebnisseLoeschen();
}

void ThieleMcCabeLogik::Form_Load() {
    DistillationData& d = s_.dist;
    d.aProtZeile.assign(11, 0.0f);
    bErsteRechnung = kTrue;
    Vorgeben(0, 0.95f, "0.95");
    d.fXFeed = 0.5f;
    Betriebsart(d.bMcCabeBatch != kFalse ? 1 : 0);
    Vorgeben(1, 0.5f, "0.50");
    Vorgeben(2, 0.05f, "0.05");
    Vorgeben(3, 1e10f, " 1E+10");
    v.lblX[5] = " ?";
    v.lblX[7].clear();
    v.lblX[12].clear();
    v.lblX[13].clear();
    v.lblKsi[3].clear();
    fXFeedKont = 0.5f;
    const bool batch = d.bMcCabeBatch != kFalse;
    d.fXFeed = batch ? 0.0f : 0.5f;
    d.bMitHLV = ToFlag(batch);
    v.chkHLV = batch;
    d.nBoedenUC = d.nBoedenLC = 0;
    if (Siedetemperatur(s_, s_.diag.iDiagKomp2) > Siedetemperatur(s_, s_.diag.iDiagKomp1))
        diagramm_.cmdTausch12();
    v.cmdProtokollAktiv = false;
    // The diagram opened with the mode drew the equilibrium curve of the state in force.
    if (diagramm_.IsLoaded()) kurve_ = Grundlage(s_, McCabeGrundlage());
}

// An emptied feed box stays empty: "Calculation" refuses it by name.
void ThieleMcCabeLogik::Form_Activate() {
    Beschriften();
}

void ThieleMcCabeLogik::Beschriften() {
    const bool masse = s_.opt.iKonzEinheit != 0;
    v.bSymbolSchrift = masse;
    if (masse) {
        v.tipTxtX = {" input mass fraction on top of the column   ", " input mass fraction column feed ",
                     " input mass fraction on bottom of the column "};
        v.tipLblX = {" mass fraction on top of the column ", " mass fraction column feed ",
                     " mass fraction at bottom of the column "};
        // lblKsi(0) top, (1) bottom, (2) feed.
        v.tipLblKsi = {" mass fraction on top og the column ", " mass fraction at bottom of the column ",
                       " mass fraction column feed "};
    } else {
        v.tipTxtX = {" input mole fraction top ", " input mole fraction feed ",
                     " input mole fraction bottom "};
        v.tipLblX = {" mole fraction top of the column ", " mole fraction feed",
                     " mole fraction bottom of the column "};
        v.tipLblKsi = {" mole fraction top of the column  ", " mole fraction bottom of the column ",
                       " mole fraction feed"};
    }
    const std::string n = std::to_string(s_.diag.iDiagKomp2);
    for (int i = 0; i < 3; ++i) v.lblX[static_cast<size_t>(i)] = " (" + n + ") =";
}

void ThieleMcCabeLogik::Form_QueryUnload(int leftTwips, int topTwips) {
    s_.win.iThieleMcCabeLeft = leftTwips;
    s_.win.iThieleMcCabeTop = topTwips;
    // What the closing gives back is no news for a window that goes.
    entwurf_.beiVeraltet = nullptr;
    entwurf_.Verwerfen();
    Abmelden();
    // The mode's flag, its diagram type and the order of the components it put in force go back with
    // the window's record of the state, however the window closes.
    s_.ui.shell->UnloadForm("frmDistProtokoll");
    if (diagramm_.IsLoaded()) diagramm_.Unload();
}

void ThieleMcCabeLogik::ProtokollGeschlossen() {
    bProtokollOffen_ = false;
    v.cmdProtokollAktiv = entwurf_.Gilt(Eigene());
}

void ThieleMcCabeLogik::cmdProtokoll_Click() {
    std::string warum;
    if (!entwurf_.Gilt(Eigene(), &warum)) {
        ErgebnisseLoeschen();
        s_.ui.msg->Error(warum);
        return;
    }
    bProtokollOffen_ = true;
    v.cmdProtokollAktiv = false;
    s_.ui.shell->ShowForm("frmDistProtokoll");
}

void ThieleMcCabeLogik::cmdDistHelp_Click() {
    s_.ui.shell->ShowHelp(20242);
}

// Steps 5 and 6 of the calculation: the message about the inputs, then the azeotrope and volatility
// checks that replace it.
std::string ThieleMcCabeLogik::Pruefen(const McCabeEingabe& e) {
    bool ok = e.xD > 0 && e.xD < 1 && e.xB > 0 && e.xB < 1 && e.xD > e.xB;
    if (!e.batch) ok = ok && e.xF > 0 && e.xF < 1 && e.xF < e.xD && e.xB <= e.xF;
    if (!ok) return kHinweis;
    if (e.RR <= 0) return kRRNull;
    return {};
}

std::string ThieleMcCabeLogik::AzeotropPruefung(std::string meldung, const McCabeEingabe& e, bool& abbruch) {
    abbruch = false;
    double x2 = 0;
    Flag maximum = kFalse;
    int16_t err = 0;
    const Flag az =
        IsBinaerAzeotrop(s_, s_.diag.iIsoModus, s_.diag.dSystemT, s_.diag.dSystemP, x2, maximum, err);
    if (az != kFalse && err != 0) {
        s_.ui.msg->Error(kIterationen);
        abbruch = true;
        return {};
    }
    if (az != kFalse) {
        double xaz = s_.diag.iDiagKomp1 == 2 ? 1 - x2 : x2;
        const bool masse = s_.opt.iKonzEinheit == 1;
        if (masse) xaz = MolZuMasse(s_, xaz);
        const std::string N = std::to_string(s_.diag.iDiagKomp2);
        const std::string S = masse ? "ksi" : "x";
        const std::string V = StrSingle(static_cast<float>(xaz));
        if (maximum != kFalse && xaz < e.xD)
            meldung = DruckMaximum(N, S, V);
        else if (maximum == kFalse && xaz > e.xB)
            meldung = TemperaturMaximum(N, S, V);
    } else if (Siedetemperatur(s_, s_.diag.iDiagKomp2) > Siedetemperatur(s_, s_.diag.iDiagKomp1)) {
        meldung = kFluechtig;
    }
    return meldung;
}

void ThieleMcCabeLogik::ZeileSetzen(int element, double wert) {
    std::vector<float>& z = s_.dist.aProtZeile;
    if (z.size() < 11) z.resize(11, 0.0f);
    const int k1 = s_.diag.iDiagKomp1, k2 = s_.diag.iDiagKomp2;
    if (k1 < 1 || k1 > 2 || k2 < 1 || k2 > 2) return;
    z[static_cast<size_t>(element + s_.diag.iDiagKomp2 - 1)] = static_cast<float>(wert);
    z[static_cast<size_t>(element + s_.diag.iDiagKomp1 - 1)] = static_cast<float>(1 - wert);
}

void ThieleMcCabeLogik::ZeigeErgebnisse() {
    DistillationData& d = s_.dist;
    const bool batch = d.bMcCabeBatch != kFalse;
    const double offset = s_.opt.dTAnzeigeOffset;
    const std::string einheit = offset != 0 ? " \xC2\xB0"
                                              "C"
                                            : " K";
    v.lblX[8] = StrSingle(d.nBoedenUC) + (batch ? " theor. plates" : " theor. plates (UC)");
    v.lblX[9] = StrSingle(d.nBoedenLC) + " theor. plates (LC)";
    if (d.aProtZeile.size() < 11) d.aProtZeile.resize(11, 0.0f);
    d.aProtZeile[1] = d.fRuecklauf;
    d.aProtZeile[2] = static_cast<float>(batch ? d.nBoedenUC : d.nBoedenUC + d.nBoedenLC);

    ZeileSetzen(7, d.fXKopf);
    const double TKopf = Siedepunkt(s_, d.fXKopf) - offset;
    v.lblX[12] = FormatMask(TKopf, "###.00") + einheit;
    d.aProtZeile[10] = static_cast<float>(TKopf);

    ZeileSetzen(5, d.fXSumpfErreicht);
    const double TSumpf = Siedepunkt(s_, d.fXSumpfErreicht) - offset;
    v.lblX[13] = FormatMask(TSumpf, "###.00") + einheit;
    d.aProtZeile[9] = static_cast<float>(TSumpf);
    v.lblKsi[3] = "x";
    v.lblX[7] = "(" + std::to_string(s_.diag.iDiagKomp2) + ") = " + FormatMask(d.fXSumpfErreicht, "0.0#####");

    ZeileSetzen(3, d.fXFeed);
}

McCabeEingabe ThieleMcCabeLogik::Nehmen(const std::array<float, 4>& x) {
    McCabeEingabe e;
    e.batch = v.iOption == 1;
    e.xD = x[0];
    // Batch operation has no feed: its hidden box is not taken.
    e.xF = e.batch ? 0.0f : x[1];
    e.xB = x[2];
    e.RR = x[3];
    e.chkHLV = v.chkHLV;
    e.mitHLV = e.batch && v.chkHLV;
    e.fHLVParameter = s_.dist.fHLVParameter;
    if (e.chkHLV) {
        const double Tm = (Siedetemperatur(s_, 1) + Siedetemperatur(s_, 2)) / 2;
        const double dh2 = CalcEnthalpyOfVaporization(s_, s_.diag.iDiagKomp2, Tm);
        const double dh1 = CalcEnthalpyOfVaporization(s_, s_.diag.iDiagKomp1, Tm);
        const float diff = static_cast<float>(dh1 - dh2);
        e.fHLVParameter = diff != 0 ? static_cast<float>(dh1 / diff) : 1e10f;
    }
    return e;
}

void ThieleMcCabeLogik::Uebernehmen(const McCabeEingabe& e) {
    DistillationData& d = s_.dist;
    d.bMcCabeBatch = ToFlag(e.batch);
    d.fXKopf = e.xD;
    d.fXFeed = e.xF;
    d.fXSumpf = e.xB;
    d.fRuecklauf = e.RR;
    d.bMitHLV = ToFlag(e.mitHLV);
    d.fHLVParameter = e.fHLVParameter;
    const double R = d.fRuecklauf;
    const float steigung = static_cast<float>(R / (R + 1));
    d.aVerstaerkungsGerade[1] = steigung;
    d.aVerstaerkungsGerade[0] = (1 - steigung) * d.fXKopf;
    if (d.fXFeed > d.fXSumpf) {
        const float b =
            (steigung * d.fXFeed + (1 - steigung) * d.fXKopf - d.fXSumpf) / (d.fXFeed - d.fXSumpf);
        d.aAbtriebsGerade[1] = b;
        d.aAbtriebsGerade[0] = d.fXSumpf * (1 - b);
    } else if (!e.batch) {
        // A feed at the bottom composition leaves no stripping section: the rectifying line reaches down to
        // it, so no line of an earlier design is used.
        d.aAbtriebsGerade[1] = d.aVerstaerkungsGerade[1];
        d.aAbtriebsGerade[0] = d.aVerstaerkungsGerade[0];
    }
}

std::string ThieleMcCabeLogik::Entwerfen(const McCabeEingabe& e) {
    double RRmin = 0;
    int16_t err = 0;
    BerechneMinRuecklauf(s_, e.batch ? e.xB : e.xF, e.xD, e.mitHLV, e.fHLVParameter, RRmin, err);
    if (err != 0) return std::string(kRRMinFehler) + (e.mitHLV ? kRRMinRat : "");
    v.lblX[5] = RRmin < 0 ? " 0" : StrDouble(RRmin);
    if (static_cast<float>(RRmin) >= e.RR) return kRRZuKlein;
    Uebernehmen(e);
    // The staircase steps on the equilibrium curve of the model it was computed with: a curve drawn under
    // other settings (another model in the models window, say) is drawn anew, its legend and status line
    // with it.
    if (kurve_.Leer() || !kurve_.Abweichungen(s_).empty()) {
        diagramm_.GleichgewichtNeu();
        kurve_ = Grundlage(s_, McCabeGrundlage());
    }
    diagramm_.cmdDest();
    Beschriften();
    ZeigeErgebnisse();
    // The design holds for the state in force now and the inputs as the window shows them.
    entwurf_.Berechnet(Eigene());
    v.cmdProtokollAktiv = !bProtokollOffen_;
    return {};
}

void ThieleMcCabeLogik::cmdCalc_Click(const std::array<float, 4>& x) {
    v.lblKsi[3] = "x";
    const McCabeEingabe e = Nehmen(x);
    if (!e.batch) fXFeedKont = x[1];
    v.txtX[3] = StrSingle(e.RR);
    // The operation is set up anew, its result labels empty, before the checks; a refused design puts
    // none of its inputs in force, the boxes keep them as typed.
    ErgebnisseLoeschen();
    bool abbruch = false;
    const std::string meldung = AzeotropPruefung(Pruefen(e), e, abbruch);
    if (abbruch) return;
    if (!meldung.empty()) {
        // The order of the compositions or the reflux ratio: the box to correct.
        if (meldung == kRRNull)
            v.fehlerBox = 3;
        else if (meldung == kHinweis)
            v.fehlerBox = e.xB >= e.xD || (!e.batch && e.xB > e.xF) ? 2 : 1;
        s_.ui.msg->Error(meldung);
        return;
    }
    SanduhrEin(s_);
    const std::string abgelehnt = Entwerfen(e);
    if (!abgelehnt.empty()) s_.ui.msg->Error(abgelehnt);
    bErsteRechnung = kFalse;
    SanduhrAus(s_);
}

}  // namespace mixtherm
