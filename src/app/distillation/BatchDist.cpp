#include "app/distillation/BatchDist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distillation/DestGrundlage.h"
#include "base/Declare.h"
#include "base/ProgrammMeldung.h"
#include "base/TextForms.h"
#include "core/curves/DiagrammKatalog.h"
#include "core/curves/DiagrammKatalogFragen.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {

namespace {

const char* const kKeinSimulator = "... module DOZEZADO.EXE not found ";
const char* const kKeineFuellung = "no  data yet on filling of the stillpot!";
const char* const kWenigSchritte = "a lower number of steps means less accuracy of the calculation";
const char* const kAndereEinheiten =
    "The open diagram shows its curves in other units than those in force (Options):\r\n"
    "one diagram does not mix them.\r\n\r\nDelete the existing diagram?";

// The boiling temperature of component i at the column pressure, degC rounded down; false on failure.
bool SiedeCelsius(ProgramState& s, int i, float& t) {
    int16_t dev = 0;
    Flag err = kFalse;
    const double T =
        CalcBoilingTemperature(s, i, s.diag.dSystemP, s.mix.aP0Code[static_cast<size_t>(i)], dev, err);
    if (err != kFalse || !(T > 0) || !std::isfinite(T)) return false;
    t = static_cast<float>(std::floor(T - 273.15));
    return true;
}

}  // namespace

const std::array<ZahlBox, kBatchBoxen>& BatchBoxen() {
    static const std::array<ZahlBox, kBatchBoxen> boxen = {
        ZahlBox::Int16("theoretical number of plates (1 ... 100)").Als(Groesse::Anzahl).Ab(1).Bis(100),
        // A drop: the pressure falls down the column, never rises.
        ZahlBox::Single("pressure drop per plate / kPa").Als(Groesse::Druckabfall),
        ZahlBox::Single("Reflux ratio RR").Als(Groesse::Verhaeltnis).Ueber(0),
        ZahlBox::Int16("in the stillpot remain / %").Als(Groesse::Prozent).Ab(1).Bis(99),
        ZahlBox::Int16("max. number of iterations").Als(Groesse::Anzahl).Ab(1),
        // The simulator's own bounds: a tolerance of the balances, positive and at most 0.1.
        ZahlBox::Single("accuracy epsilon").Als(Groesse::Toleranz).Bis(0.1),
        // Temperatures in degrees Celsius.
        ZahlBox::Single("estimation of the overhead temperature / \xC2\xB0 C")
            .Als(Groesse::Temperatur, 1, 273.15),
        ZahlBox::Single("estimation of the bottom temperature / \xC2\xB0 C")
            .Als(Groesse::Temperatur, 1, 273.15),
        ZahlBox::Int16("number of time steps").Als(Groesse::Anzahl).Ab(1),
    };
    return boxen;
}

BatchDistLogik::BatchDistLogik(ProgramState& s, DestDiagramm& diagramm)
    : s_(s),
      diagramm_(diagramm),
      lauf_(s,
            {"batch distillation run", "frmBatchDist", "cmdCalc", {"cmdProtokoll"}, {}, BatchGrundlage()}) {
    lauf_.beiVeraltet = [this] {
        Veraltet();
        if (beiAnsichtGeaendert) beiAnsichtGeaendert();
    };
}

void BatchDistLogik::Schaetzwerte() {
    const int n = s_.mix.nKomp;
    int leicht = 0, schwer = 0;
    for (int i = 1; i <= n && static_cast<size_t>(i) < s_.mix.aTb.size(); ++i) {
        const float tb = s_.mix.aTb[static_cast<size_t>(i)];
        if (leicht == 0 || tb < s_.mix.aTb[static_cast<size_t>(leicht)]) leicht = i;
        if (schwer == 0 || tb > s_.mix.aTb[static_cast<size_t>(schwer)]) schwer = i;
    }
    float kopf = 0, sumpf = 0;
    const bool ok = leicht > 0 && SiedeCelsius(s_, leicht, kopf) && SiedeCelsius(s_, schwer, sumpf);
    if (!ok || kopf >= sumpf) {
        kopf = 60;
        sumpf = 80;
    }
    fTKopfSchaetz = kopf;
    fTSumpfSchaetz = sumpf;
}

void BatchDistLogik::Form_Load() {
    DistillationData& d = s_.dist;
    d.bBatchModus = kTrue;
    d.nBatchSchritte = 0;
    v.iOptBatchGraph = d.iBatchGrafik;
    v.iSeite = 0;
    v.iHoehe = kBatchHoeheKurz;
    if (d.nTheorBoeden == 0) d.nTheorBoeden = 25;
    if (d.fBatchRR == 0) d.fBatchRR = 20;
    if (d.nZeitSchritte == 0) d.nZeitSchritte = 600;
    if (d.iRestProzent == 0) d.iRestProzent = 1;
    if (d.fBatchMaxIter == 0) d.fBatchMaxIter = 500;
    if (d.fBatchEpsilon == 0) d.fBatchEpsilon = 0.0001f;
    Schaetzwerte();
    v.txtKol = {std::to_string(d.nTheorBoeden), GenSingle(d.fDruckverlustBoden), GenSingle(d.fBatchRR), "",
                std::to_string(d.iRestProzent)};
    v.txtCalcPar = {GenSingle(d.fBatchMaxIter), GenSingle(d.fBatchEpsilon), GenSingle(fTKopfSchaetz),
                    GenSingle(fTSumpfSchaetz)};
    v.txtNStep = std::to_string(d.nZeitSchritte);
    TextGeaendert();
    v.cmdProtokollAktiv = false;
    s_.ui.shell->ShowForm("frmCalcInput");
}

void BatchDistLogik::Kurz() {
    v.iHoehe = kBatchHoeheKurz;
    v.fraBatchGraphSichtbar = false;
    v.cmdBatchGraphGruen = false;
    v.cmdCalcGruen = true;
}

std::string BatchDistLogik::Eigene() const {
    std::string e;
    for (size_t i : {0u, 1u, 2u, 4u}) e += v.txtKol[i] + '\n';
    for (const std::string& t : v.txtCalcPar) e += t + '\n';
    return e + v.txtNStep;
}

void BatchDistLogik::TextGeaendert() {
    if (lauf_.Abgleichen(Eigene())) v.cmdProtokollAktiv = false;
    Kurz();
}

void BatchDistLogik::Veraltet() {
    Kurz();
    v.cmdProtokollAktiv = false;
    lauf_.Gilt(&v.lblHinweis);
}

bool BatchDistLogik::ErgebnisAbgleichen() {
    if (!lauf_.Abgleichen(Eigene())) return false;
    Veraltet();
    return true;
}

int BatchDistLogik::BoxNachEnter(int group, int index) {
    if (group == 0) {
        static constexpr int kFolge[5] = {1, 2, 4, 4, 0};  // 0 -> 1 -> 2 -> 4 -> 0
        return index >= 0 && index <= 4 ? kFolge[index] : -1;
    }
    return group == 1 ? (index + 1) % 4 : -1;
}

void BatchDistLogik::ZeileFuellen() {
    DistillationData& d = s_.dist;
    const int n = s_.mix.nKomp;
    if (d.aProtZeile.size() < static_cast<size_t>(n) + 3)
        d.aProtZeile.resize(static_cast<size_t>(n) + 3, 0.0f);
    d.aProtZeile[1] = d.fBatchRR;
    d.aProtZeile[2] = d.nTheorBoeden;
    for (int i = 1; i <= n; ++i)
        d.aProtZeile[static_cast<size_t>(2 + i)] =
            static_cast<size_t>(i) < s_.res.aN0.size() ? s_.res.aN0[static_cast<size_t>(i)] : 0.0f;
}

// Steps 10 to 14 of the run: the exchange file, the simulator and the wait. False when the simulator did
// not run; then nothing of the run is read or recorded.
BatchDistLogik::LaufErgebnis BatchDistLogik::Starten(int& exitCode, std::string& meldung) {
    Sanduhr sanduhr(s_);
    GeheInAppPfad(s_);
    // Without this run's input the simulator would compute the previous run, and a result file left by
    // that run would be read as this run's: either ends the run before the simulator starts.
    if (!schreib_to_Batch(s_, fTKopfSchaetz, fTSumpfSchaetz, fRestMenge)) return LaufErgebnis::Abgebrochen;
    if (!DeleteAppFile(s_, kFromBatchDatei)) {
        s_.ui.msg->Error(std::string("The file ") + kFromBatchDatei +
                         " of an earlier run could not be deleted.");
        return LaufErgebnis::Abgebrochen;
    }
    std::string ausgabe;
    const ProcessOutcome o = s_.ui.process->RunAndWaitReporting(ResolveAppFile(s_, kBatchSimulator), {},
                                                                s_.app.sAppPfad, 0, {}, exitCode, ausgabe);
    meldung = ProgrammMeldung(kBatchSimulator, ausgabe, exitCode);
    return o == ProcessOutcome::Finished ? LaufErgebnis::Gelaufen : LaufErgebnis::NichtGelaufen;
}

bool BatchDistLogik::ErgebnisLesen(int exitCode, const std::string& meldung) {
    Messages& msg = *s_.ui.msg;
    const std::string titel = std::string("Message from ") + kBatchSimulator;
    // A simulator that failed says why; what it left in the result file is no result of this run.
    if (exitCode != 0) {
        msg.Box("No result was obtained\r\n\r\n" + meldung, titel, MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    int16_t err = 0;
    std::string grund;
    lies_from_Batch(s_, erg, err, &grund);
    if (err != 0) {
        msg.Box("... when reading from file batch.dat\r\n\r\n" + grund, "Error...", MsgIcon::Critical,
                MsgButtons::Ok);
        return false;
    }
    if (!meldung.empty()) msg.Box(meldung, titel, MsgIcon::Exclamation, MsgButtons::Ok);
    return true;
}

void BatchDistLogik::cmdCalc_Click(const BatchEingaben& e) {
    DistillationData& d = s_.dist;
    Messages& msg = *s_.ui.msg;
    if (s_.model.bPhiPhiKonzept != kFalse) {
        msg.Error(kNurAktivitaetsKonzept);
        return;
    }
    if (FileExists(s_, kBatchSimulator) == kFalse) {
        msg.Error(kKeinSimulator);
        return;
    }
    double summe = 0;
    for (int i = 1; i <= s_.mix.nKomp && static_cast<size_t>(i) < s_.res.aN0.size(); ++i)
        summe += s_.res.aN0[static_cast<size_t>(i)];
    if (summe <= 0) {
        msg.Error(kKeineFuellung);
        v.iSeite = 1;
        s_.ui.shell->ShowForm("frmCalcInput");
        return;
    }
    const auto f = [&e](BatchBox b) { return static_cast<float>(e[b]); };
    d.fBatchMaxIter = f(kBatchMaxIter);
    d.fBatchEpsilon = f(kBatchEpsilon);
    fTKopfSchaetz = f(kBatchTKopf);
    fTSumpfSchaetz = f(kBatchTSumpf);
    d.nTheorBoeden = static_cast<int16_t>(e[kBatchBoeden]);
    d.fDruckverlustBoden = f(kBatchDruckverlust);
    d.fBatchRR = f(kBatchRR);
    d.iRestProzent = static_cast<int16_t>(e[kBatchRest]);
    d.nDestFraktionen = 0;
    d.nDistProtSpalten = static_cast<int16_t>(s_.mix.nKomp + 2);
    d.aProtZeile.assign(static_cast<size_t>(d.nDistProtSpalten) + 1, 0.0f);
    d.nZeitSchritte = static_cast<int16_t>(e[kBatchSchritte]);
    if (d.nZeitSchritte < 250) msg.Warning(kWenigSchritte);

    // The log row is emptied and the input file rewritten: whatever the run gives, the results of an
    // earlier run are no longer drawn nor recorded. A run that gives none leaves none.
    lauf_.Verwerfen();
    v.lblHinweis.clear();
    v.cmdProtokollAktiv = false;
    Kurz();
    int exitCode = 0;
    std::string meldung;
    const LaufErgebnis lauf = Starten(exitCode, meldung);
    if (lauf == LaufErgebnis::NichtGelaufen)
        msg.Box("... when executing DOZEZADO.EXE", "SERIOUS ERROR ...", MsgIcon::Critical, MsgButtons::Ok);
    if (lauf != LaufErgebnis::Gelaufen || !ErgebnisLesen(exitCode, meldung)) return;
    d.aProtZeile[0] = d.nDestFraktionen;
    d.aBatchKurven.Dim(0, s_.mix.nKomp - 1, 0, d.nBatchSchritte);
    v.fraBatchGraphSichtbar = true;
    v.iHoehe = kBatchHoeheLang;
    v.cmdCalcGruen = false;
    v.cmdBatchGraphGruen = true;
    ZeileFuellen();
    // The run holds for the state in force now and the boxes as they were taken.
    lauf_.Berechnet(Eigene());
    v.cmdProtokollAktiv = !bProtokollOffen_;
}

void BatchDistLogik::OptBatchGraph_Click(int index) {
    v.iOptBatchGraph = index;
    s_.dist.iBatchGrafik = static_cast<int16_t>(index);
}

bool BatchDistLogik::DiagrammPasst(int16_t typ) {
    const int16_t offen = diagramm_.IsLoaded() ? s_.diag.iDiagrammTyp : int16_t{0};
    if (!IstBatchTyp(offen)) return true;
    // Curves of another quantity do not fit the open diagram's title, axis and range: it closes, and the
    // chosen diagram opens with its own.
    if (offen != typ) {
        diagramm_.Unload();
        return true;
    }
    // Curves of the same quantity are added to those drawn, as long as they share its units: the
    // captions the open diagram was drawn with are those the units in force give.
    const DiagrammBeschriftung b = BeschriftungFuer(s_, typ);
    if (b.xTitel == s_.diag.sXAchsenTitel && b.yTitel == s_.diag.sYAchsenTitel) return true;
    if (s_.ui.msg->Box(kAndereEinheiten, kTitleWarning, MsgIcon::Exclamation, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return false;
    diagramm_.Unload();
    return true;
}

void BatchDistLogik::cmdBatchGraph_Click() {
    // Curves are drawn only from a run of the settings in force: the legend names the model in force.
    std::string warum;
    if (!lauf_.Gilt(Eigene(), &warum)) {
        if (lauf_.Vorhanden()) lauf_.Verwerfen(warum);
        Veraltet();
        s_.ui.msg->Error(warum);
        return;
    }
    const int grafik = s_.dist.iBatchGrafik;
    const int16_t typ = static_cast<int16_t>(grafik == 0 || grafik == 1 ? 200 + grafik : 202);
    if (!DiagrammPasst(typ)) return;
    DistillationData& d = s_.dist;
    Array2D<KurvenPunktRec>& a = d.aBatchKurven;
    const int n = s_.mix.nKomp;
    // Only the steps that both the curve buffer and the results hold (a later failed read may leave
    // fewer results than the buffer was made for).
    const int schritte = std::min({static_cast<int>(d.nBatchSchritte), a.UBound2(),
                                   static_cast<int>(erg.aBatchZeit.size()) - 1, erg.aBatchXKopf.UBound2(),
                                   static_cast<int>(erg.aBatchTKopf.size()) - 1});
    for (int k = 1; k <= schritte; ++k) a(0, k).X = erg.aBatchZeit[static_cast<size_t>(k)];
    if (grafik == 0 || grafik == 1) {
        s_.diag.iDiagrammTyp = static_cast<int16_t>(200 + grafik);
        Array2D<float> kopie = grafik == 0 ? erg.aBatchXKopf : erg.aBatchXSumpf;
        for (int k = 1; k <= schritte; ++k) {
            if (s_.opt.iKonzEinheit == 1) {
                double summe = 0;
                for (int j = 0; j < n; ++j)
                    summe += kopie(j, k) * s_.mix.aMolMasse[static_cast<size_t>(j + 1)];
                // A step without mass has no mass fractions: it keeps its mole fractions.
                if (summe != 0)
                    for (int j = 0; j < n; ++j)
                        kopie(j, k) = static_cast<float>(
                            kopie(j, k) * s_.mix.aMolMasse[static_cast<size_t>(j + 1)] / summe);
            }
            for (int c = 0; c < n && c <= a.UBound1(); ++c) a(c, k).Y = kopie(c, k);
        }
    } else {
        s_.diag.iDiagrammTyp = 202;
        d.fBatchTMin = 10000;
        d.fBatchTMax = 0;
        for (int k = 1; k <= schritte; ++k) {
            const float tk = erg.aBatchTKopf[static_cast<size_t>(k)],
                        ts = erg.aBatchTSumpf[static_cast<size_t>(k)];
            a(0, k).Y = tk;
            if (a.UBound1() >= 1) a(1, k).Y = ts;
            for (float t : {tk, ts}) {
                if (t < d.fBatchTMin) d.fBatchTMin = t;
                if (t > d.fBatchTMax) d.fBatchTMax = t;
            }
        }
        const double zuAnzeige = 273.15 - s_.opt.dTAnzeigeOffset;
        d.fBatchTMin = static_cast<float>(d.fBatchTMin + zuAnzeige);
        d.fBatchTMax = static_cast<float>(d.fBatchTMax + zuAnzeige);
    }
    diagramm_.OpenDiagram(s_.diag.iDiagrammTyp);
    diagramm_.cmdBatchDist();
}

void BatchDistLogik::cmdDelete_Click() {
    if (diagramm_.IsLoaded()) diagramm_.Unload();
}

void BatchDistLogik::cmdBlaseninhalt_Click() {
    s_.ui.shell->ShowForm("frmCalcInput");
}

void BatchDistLogik::cmdProtokoll_Click() {
    std::string warum;
    if (!lauf_.Gilt(Eigene(), &warum)) {
        v.cmdProtokollAktiv = false;
        s_.ui.msg->Error(warum);
        return;
    }
    bProtokollOffen_ = true;
    v.cmdProtokollAktiv = false;
    s_.ui.shell->ShowForm("frmDistProtokoll");
}

void BatchDistLogik::ProtokollGeschlossen() {
    bProtokollOffen_ = false;
    v.cmdProtokollAktiv = lauf_.Gilt(Eigene());
}

void BatchDistLogik::cmdHelp_Click() {
    s_.ui.shell->ShowHelp(40082);
}

void BatchDistLogik::Form_QueryUnload(int leftTwips, int topTwips) {
    // The diagram of the results and the still-pot input work for this window: they close with it, by
    // its button, Esc or its close box alike, as the record of the state it holds gives back the mode
    // they were drawn and filled in.
    lauf_.beiVeraltet = nullptr;  // what the closing gives back is no news for a window that goes
    lauf_.Verwerfen();
    if (diagramm_.IsLoaded()) diagramm_.Unload();
    s_.ui.shell->UnloadForm("frmCalcInput");
    s_.ui.shell->UnloadForm("frmDistProtokoll");
    s_.win.iBatchDistLeft = leftTwips;
    s_.win.iBatchDistTop = topTwips;
}

}  // namespace mixtherm
