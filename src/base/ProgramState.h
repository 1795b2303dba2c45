// The one shared state of the running program: every window and calculation module reads and writes
// it. Member names are the program's established variable names; members are grouped by topic.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Arrays.h"
#include "base/Services.h"
#include "base/StoffRec.h"
#include "base/ActivityState.h"
#include "base/EosState.h"

namespace mixtherm {

class BankDatei;  // the open substance database file (dbeditor/BankDatei.h)

// One measured point of the experimental data.
struct ExpPunktRec {
    Flag bInaktiv = kFalse;
    double T = 0;    // K
    double p = 0;    // kPa
    double xL2 = 0;  // liquid x2
    double xV2 = 0;  // vapour y2, -1 when not measured
    bool operator==(const ExpPunktRec&) const = default;
};

// One point of a curve, four single-precision fields: ordinate, abscissa and two auxiliary state values.
// Element 0 of a point list is its header: X the count, Z and W the kind codes of the auxiliary values.
struct KurvenPunktRec {
    float Y = 0, X = 0, Z = 0, W = 0;
    bool operator==(const KurvenPunktRec&) const = default;
};

// One slot of the axis-range table: a (minimum, maximum) pair. The enthalpy-of-vaporization slot holds
// whole numbers and uses iMin, iMax; every other slot uses fMin, fMax.
struct AchsenBereich {
    float fMin = 0, fMax = 0;
    int32_t iMin = 0, iMax = 0;
    bool operator==(const AchsenBereich&) const = default;
};

// Selected components, their working substance records and pure-component data.
struct MixtureData {
    int16_t nKomp = 0;
    int16_t nBinaerPaare = 0;
    int16_t iSubSystem = 0;
    int16_t iBinKomp1 = 0, iBinKomp2 = 0;
    std::vector<int16_t> aKompIndex;  // 1-based database positions, slot 0 unused

    std::vector<StoffRec> aStoff;
    std::vector<float> aMolMasse, aTc, aPc, aRhoc, aOmega, aWilsonVol, aTb;
    std::vector<AntoineRec> aP0ParAUG, aP0ParALP, aP0ParAHP;
    std::vector<FrostRec> aP0ParFRO;
    std::vector<WagnerRec> aP0ParWAG;
    std::vector<RhoLRec> aRhoLPar;
    std::vector<HLVRec> aDeltaHvPar;
    std::vector<std::string> aP0Code;  // "AUG", "ALP", "AHP", "FRO", "WAG", "THO" or "<> "
    std::vector<int16_t> aP0Nr;
    std::vector<Flag> aFehltKritDaten, aFehltDampfdruck, aFehltDeltaHv, aFehltRQ;
    PairArray<double> aTcCross, aPcCross, aOmegaCross;

    double dTcMax = 0, dPcMax = 0;
    Flag bWilsonVolOK = kFalse;
    Flag bKritOK = kFalse;  // the critical cross data of all pairs are valid
    Flag bDatenGeaendert = kFalse;  // forces the UNIFAC models to reload and decode at their next call
    int16_t iEditKomp = 0;
    int16_t iStoffwahlPos = 0;  // 1-based database position highlighted in the selection window

    bool operator==(const MixtureData&) const = default;
};

// The open substance database and its index.
struct DatabaseData {
    Flag bBankGeladen = kFalse;
    int16_t nBankStoffe = 0;
    int16_t iAktBankTyp = 0;  // 6 or 7 (*.Z06 / *.Z07)
    std::string sBankZ06, sBankZ07, sBankVerz;
    std::vector<std::string> aBankFormel, aBankStruktur, aBankName, aBankCAS;  // 1..nBankStoffe
    std::vector<int16_t> aBankNr;
    std::shared_ptr<BankDatei> pBankDatei;  // stays open for record reads by position; empty when none

    bool operator==(const DatabaseData&) const = default;
};

// Model settings, UNIFAC files and binary parameters.
struct ModelData {
    Flag bPhiPhiKonzept = kFalse;
    int16_t iGEModell = -1;
    int16_t iDampfKorrektur = 0;
    int16_t iCEOS = 0;
    int16_t iMixRule = 0;
    int16_t iGEMixRuleModell = 0;
    int16_t iParSet = 0;
    Flag bKeineParameter = kFalse;
    Flag bKeineGEPar = kFalse;  // no binary GE parameters for the pair (1, 2)
    BinaryParams ParBinaer, ParBinaerFit;
    Array2D<float> aParSetInfo;    // set 1..11, 1..7
    Array2D<int16_t> aParEinheit;  // set 1..11, sub-system 1..nBinaerPaare
    // A pair held dimensionless keeps its temperature coefficients in the energy unit it came from: that
    // unit per set and sub-system as aParEinheit numbers it, -1 where none is known.
    Array2D<int16_t> aParEinheitTKoeff;
    std::vector<double> aEosA, aEosB, aEosC, aEosD, aEosM, aEosTExpB, aEosTExpC, aEosTExpD;
    std::vector<double> aVcEOS, aRhocEOS;

    std::string sModUnifDatei, sOUnifDatei;
    std::vector<std::string> aModUnifDateien = std::vector<std::string>(9);  // entries 1..n used
    std::vector<std::string> aOUnifDateien = std::vector<std::string>(9);
    uint8_t nModUnifDateien = 0, nOUnifDateien = 0;
    Flag bModUnifOK = kFalse, bOUnifOK = kFalse;
    Flag bModUnifGruppenOK = kFalse, bOUnifGruppenOK = kFalse;
    Flag bModUnifGammaOK = kFalse, bOUnifGammaOK = kFalse;
    Flag bWilsonVolFest = kFalse;
    Flag bFitOhneTAbh = kFalse;

    // Model choice and unit handling of the binary parameter store.
    int16_t iPGrenzfall = 0;        // limiting case of the GE mixing rule: 0 p -> 0 (rule 6), 1 p -> oo (rule 5)
    int16_t iGEKombiIndex = 0;      // model window's list position of the activity-coefficient model; kept by the last session
    float fTParEinheit = 0;         // K, temperature of the unit conversions of binary parameters
    Flag bSkipUmrechnung = kFalse;  // the fitting recorded the unit itself: the next unit choice converts nothing

    bool operator==(const ModelData&) const = default;
};

// Results of the last property and equilibrium calculation, and the solvers' work vectors.
struct ResultData {
    std::vector<double> aGamma, aK, aPhi, aPhiV, aPhiSat, aY, aXWork, aZFeed;
    std::vector<float> aP0, aVL, aDeltaHv, aN0;
    Flag bMolVolOK = kFalse;  // every component got a liquid molar volume in aVL
    Array2D<double> aXPhase;  // 0..n, 0 liquid / 1 vapour
    PairArray<double> aBVirial;
    std::vector<double> aXBinaer = std::vector<double>(3);

    bool operator==(const ResultData&) const = default;
};

// Experimental data.
struct ExpData {
    std::vector<ExpPunktRec> aExpPunkte;
    int16_t nExpPunkte = 0;
    std::vector<double> aExpDatenSaetze;
    std::vector<int16_t> aExpKompOrdnung = std::vector<int16_t>(3);
    int16_t iExpDatenTyp = 0;
    std::string sExpDatei, sExpCAS1, sExpCAS2, sExpKompLabel1, sExpKompLabel2;
    Flag bOhneXV = kFalse;
    Flag bExpNeuEingabe = kFalse;
    Flag bKonsistenzTest = kFalse;
    Flag bFitOK = kFalse;
    // Fitted values went into the parameters after the project was last saved or loaded.
    Flag bFitUngesichert = kFalse;
    std::vector<KurvenPunktRec> aExternPunkte;
    // The data file's name without folder, its two comment lines, the editor's exchanged indexing and
    // whether the loaded data fit the current binary pair.
    std::string sExpDateiTitel, sExpKommentar1, sExpKommentar2;
    Flag bExpKompGetauscht = kFalse;
    Flag bExpPasstZuProjekt = kFalse;
    // Source of the points in aExternPunkte: 1 the X-Y editor, 2 the editor of experimental data.
    int16_t iExternQuelle = 0;
    Flag bExpGeaendert = kFalse;  // the points differ from the file they came from
    // The T-p-x editor's input units, kept while the program runs: temperature 0 K, 1 degC; pressure
    // 0 kPa, 1 atm, 2 Torr; compositions typed for component 0: (2), 1: (1).
    int16_t iTpxTEinheit = 0, iTpxPEinheit = 0, iTpxXKomp = 0;
    // The fitting: the twelve parameter rows of the last run (fixed flag, start value, limits), the
    // kind of data fitted (0 T-p-x(L), 1 T-p-x(L)-x(V), 2 T-x(L)-x(V)) and the consistency test's
    // mean absolute deviation and bias.
    std::vector<Flag> aFitFix = std::vector<Flag>(12);
    std::vector<float> aFitStart = std::vector<float>(12), aFitMin = std::vector<float>(12),
                       aFitMax = std::vector<float>(12);
    int16_t iFitArt = 0;
    float fMittlAbw = 0, fBias = 0;

    bool operator==(const ExpData&) const = default;
};

// The X-Y editor: its point count and the last X-Y file loaded or saved (its folder is sXYVerz).
struct XYData {
    int16_t nXYPunkte = 0;
    std::string sXYDatei, sXYDateiTitel;

    bool operator==(const XYData&) const = default;
};

// The auxiliary values Z (plane 0) and W (plane 1) of every drawn curve point, by curve slot 0..24 and
// point 0..8000 (point 0: the kind codes). It belongs to the program and outlives the diagram window.
// A slot holds values from its first write on and reads zero until then: a state with few curves
// drawn is small to copy, as every window's record of the state does.
class CurveStore {
  public:
    static constexpr int kSlots = 25, kPunkte = 8001;
    float& operator()(int slot, int k, int plane);
    float operator()(int slot, int k, int plane) const;
    void Clear() { slots_.clear(); }
    // Equal values: a slot never written equals one that holds zeros.
    bool operator==(const CurveStore& o) const;

  private:
    // The place of (k, plane) in a slot's values; out_of_range beyond the store.
    static size_t Index(int slot, int k, int plane);
    std::vector<std::vector<float>> slots_;  // by slot, up to the last written; empty: never written
};

// Diagram state.
struct DiagramData {
    int16_t iDiagrammTyp = 0;
    int16_t iIsoModus = 0;
    std::string sAchsenKlasse;
    float fXMin = 0, fXMax = 0, fYMin = 0, fYMax = 0;
    double dSystemT = 0, dSystemP = 0;
    float fSystemX2 = 0;
    int16_t iDiagKomp1 = 0, iDiagKomp2 = 0;
    Flag bDiaFarbenInit = kFalse;
    int32_t iFarbVorwahl = 0;  // RGB as 0x00BBGGRR
    Flag bOC2Hinweis = kFalse;
    // Image output of the diagram: the way (1 clipboard, 2 image file, 3 printer), the format code
    // handed to the chart (1 bitmap/BMP, 2 PNG, 3 vector/SVG, 13 PDF) and the print scaling (3 the
    // height is given, 2 the width).
    int16_t iBildZiel = 0, iBildFormat = 0, iDruckSkalierung = 0;
    int16_t iSchriftZiel =
        0;  // the text the design dialog's text page edits: 1 header, 2 footer, 3/4 axis X/Y
    Flag bLnFi = kFalse;
    Flag b3DKonnoden = kFalse;
    float fEnergieFaktor = 0;
    int16_t iPunkteProKurve = 0;
    Flag bRealKurve = kFalse;          // the model curve is drawn with its mixing gap
    Flag bMixGap = kFalse;             // a mixing gap was found for the diagram
    double dMixGapX1 = 0, dMixGapX2 = 0;  // its ends (x2)
    // The rest of the mixing gap of the current curve, and the tangent drawn by the single-point
    // evaluation (its ordinate at x = 0, its slope, -9999 for none, and the abscissa it touches).
    Flag bMixGapTyp = kFalse;  // the diagram type follows the straight two-phase segment
    double dMixGapY1 = 0, dMixGapY2 = 0;  // the curve's ordinates at the two ends
    double dMixGapXV = 0;                 // vapour of the three-phase point (x2)
    double dTangenteY0 = 0, dTangenteSteigung = 0, dTangenteX = 0;
    Flag bPunktSortierungY = kFalse;      // measured points sorted by y; off in the activity-coefficient concept
    std::string sZusatzzeile;          // the user's footer text of the diagram
    // Diagram catalogue, dispatcher and curve generation.
    std::string sAchsenKlasseAlt;                  // axis class of the open diagram
    std::vector<AchsenBereich> aAchsenBereiche = std::vector<AchsenBereich>(23);
    std::string sDiagrammTitel, sXAchsenTitel, sYAchsenTitel;
    int16_t nCalcCurves = 1;                       // curves one curve computation returns
    std::vector<std::string> aModellLegende = std::vector<std::string>(7);
    std::string sModellLegende;
    std::string sKurvenStatus;                     // status text of the last curve
    Flag bDrawCurveNow = kFalse;
    Flag bTpxInputCancel = kFalse;
    // The diagram window: its curve and point-set slots, the curve store, and what outlives the window
    // (rectangle choice, legend position, colours and grid style).
    std::vector<Flag> aKurveFrei = std::vector<Flag>(24, kTrue);  // slot n at n - 1
    int16_t nKurven = 0, iAktKurve = 1;
    std::vector<Flag> aPunktSetFrei = std::vector<Flag>(12, kTrue);  // set n at n - 1
    int16_t nPunktSets = 0, iAktPunktSet = 1;
    std::vector<int32_t> aKurvenFarbe = std::vector<int32_t>(25);  // slot 1..24
    std::vector<std::string> aKurvenInfo1 = std::vector<std::string>(25), aKurvenInfo2 = aKurvenInfo1;
    std::vector<int32_t> aPunktSetFarbe = std::vector<int32_t>(13);  // set 1..12
    CurveStore aCurveStore;
    int16_t iGraph2DRechteck = 0;  // 0 rectangle A, -1 rectangle B
    int16_t iLegLeft = 0, iLegTop = 0;
    int32_t iColorPlotArea = 0, iRandColOut = 0, iRandColIn = 0, iRandColInF = 0, iGitterFarbe = 0,
            iLegBColor = 0, iLegFColor = 0, iHeaderBColor = 0, iHeaderFColor = 0, iFooterBColor = 0,
            iFooterFColor = 0;
    int16_t iGitterStil = 0;  // low byte grid line pattern, high byte grid choice
    Flag bTangente = kFalse;  // a tangent (series 35) is shown

    bool operator==(const DiagramData&) const = default;
};

// Single-point calculations and the CSV result log.
struct CalcData {
    int16_t iCalcTyp = 0;
    double dCalcT = 0, dCalcP = 0, dCalcEtaV = 0;
    int16_t iEnthalpieVariante = 0;
    std::string sProtDatei;
    Flag bProtOffen = kFalse;
    int16_t nProtZeilen = 0;
    // Flash inputs: 0 T and eta(V), 1 p and eta(V), 2 p and T given; amounts 0 in kmol, 1 masses in kg.
    int16_t iFlashVorgabe = 0, iMengenEinheit = 0;
    // The result row of the last calculation (0..nProtSpalten, slot 0 unused) and the column count of
    // the log; the recorded rows live in dist.aProtMatrix, the buffer the distillation log shares.
    int16_t nProtSpalten = 0;
    std::vector<float> aProtZeile;
    int16_t iHLVEinheit = 0;     // enthalpies of vaporization shown 0 molar (kJ/kmol), 1 specific (kJ/kg)
    std::string sModellLegende;  // model text of the current diagram and status texts

    bool operator==(const CalcData&) const = default;
};

// Distillation.
struct DistillationData {
    Flag bThieleMcCabe = kFalse;
    Flag bBatchModus = kFalse;
    Flag bMcCabeBatch = kFalse;
    int16_t nDestFraktionen = 0;
    int16_t iBatchGrafik = 0;
    int16_t nZeitSchritte = 0;
    int16_t nDistProtSpalten = 0;
    Array2D<float> aProtMatrix;
    // Batch-distillation inputs (0 = the batch window's default).
    float fBatchRR = 0, fDruckverlustBoden = 0, fBatchEpsilon = 0, fBatchMaxIter = 0, fBatchDauer = 0;
    int16_t nTheorBoeden = 0, iRestProzent = 0;

    // McCabe-Thiele design: inputs, operating lines and the construction's results (compositions of the
    // diagram's component 2, in the diagram's composition unit).
    float fXKopf = 0, fXFeed = 0, fXSumpf = 0, fRuecklauf = 0;
    Flag bMitHLV = kFalse;                  // curved rectifying line (enthalpy of vaporization considered)
    float fHLVParameter = 0;                // C = dh1 / (dh1 - dh2)
    std::array<float, 2> aVerstaerkungsGerade{};  // rectifying line y = (1) x + (0)
    std::array<float, 2> aAbtriebsGerade{};       // stripping line
    int16_t nBoedenUC = 0, nBoedenLC = 0;
    float fXSumpfErreicht = 0;
    std::vector<float> aProtZeile;  // the result row of the distillation log, 0..nDistProtSpalten
    // The field separator of the distillation log's file: ";" from the log's opening on, or the one
    // confirmed in the options window while the log is open. The user's separator of every other CSV
    // file (opt.sProtTrenner) is never changed by the log.
    std::string sDistProtTrenner = ";";
    // The units each recorded row was calculated in, by row 1..nProtZeilen (slot 0 unused): the log
    // writes every row in the units its header names.
    struct ProtEinheit {
        double dTAnzeigeOffset = 0;
        int16_t iKonzEinheit = 0;
        bool operator==(const ProtEinheit&) const = default;
    };
    std::vector<ProtEinheit> aProtEinheiten;
    // What the construction draws into the x-y diagram, kept here for the diagram window: the series of
    // chart group 1 by number (27..35 and the curve slot 2 of a curved rectifying line).
    struct DiagrammSerie {
        std::vector<KurvenPunktRec> aPunkte;  // 0-based: the series' points
        int16_t iLinienMuster = 0;
        Flag bAngezeigt = kFalse;
        std::string sLabel;
        Flag bLabelSichtbar = kFalse;
        float fLabelX = 0, fLabelY = 0;
        int16_t iLabelPlatz1 = 0, iLabelPlatz2 = 0;
        bool operator==(const DiagrammSerie&) const = default;
    };
    std::vector<DiagrammSerie> aMcCabeSerien = std::vector<DiagrammSerie>(36);
    Flag bKurve2Frei = kTrue;  // curve slot 2 of the diagram is free

    // Batch distillation: results read back from the simulator and the curve buffer of the diagram.
    int16_t nBatchSchritte = 0;
    Array2D<KurvenPunktRec> aBatchKurven;  // curve 0..nKomp-1, step 0..nBatchSchritte
    float fBatchTMin = 0, fBatchTMax = 0;

    bool operator==(const DistillationData&) const = default;
};

// Options and units.
struct OptionsData {
    double dTAnzeigeOffset = 0;  // 0 shows T/K, 273.15 shows t/degC
    double dTOffsetEingabe = 0;  // offset of typed temperatures
    int16_t iKonzEinheit = 0;    // 0 mole fractions, 1 mass fractions
    int16_t iFuEinheit = 0;
    std::string sProtTrenner, sXYTrenner;
    Flag bDezimalKomma = kFalse;
    Flag bEnglisch = kFalse;
    Flag bTcrStopAus = kFalse;  // flashes above the critical temperature are allowed

    // Options dialog.
    Flag bKurvenMischen = kFalse;  // diagrams from the main menu add their curves to an open diagram

    bool operator==(const OptionsData&) const = default;
};

// Remembered window positions, twips.
struct WindowPositions {
    int16_t iTextEditModus = 0;  // layout of the text window: 0 synonym list, 1 project status
    int iVModellLeft = 0, iVModellTop = 0;
    int iTpxEditLeft = 0, iTpxEditTop = 0;
    int iBankEditLeft = 0, iBankEditTop = 0;
    int16_t iBankEditTab = 0;  // the database editor's last tab; 0 until it first closes
    int iXYEditLeft = 0, iXYEditTop = 0;
    int iGraph2DLeft = 0, iGraph2DTop = 0, iGraph2DWidth = 0, iGraph2DHeight = 0;
    int iGraph2DEditorLeft = 0, iGraph2DEditorTop = 0, iGraph2DEditorWidth = 0, iGraph2DEditorHeight = 0;
    int iFittingLeft = 0, iFittingTop = 0;
    int iThieleMcCabeLeft = 0, iThieleMcCabeTop = 0;
    int iGraphCalcLeft = 0, iGraphCalcTop = 0;
    int iOptionsLeft = 0, iOptionsTop = 0;
    int iTpxInputLeft = 0, iTpxInputTop = 0;
    int iUnifInkrLeft = 0, iUnifInkrTop = 0;
    int iBatchDistLeft = 0, iBatchDistTop = 0;
    int iStoffwahlLeft = 0, iStoffwahlTop = 0;
    int iGEInputLeft = 0, iGEInputTop = 0;
    int iCalcInputLeft = 0, iCalcInputTop = 0;
    int iTextEditLeft = 0, iTextEditTop = 0;
    int iTextEditInfoLeft = 0, iTextEditInfoTop = 0;
    int iDistProtokollLeft = 0, iDistProtokollTop = 0;

    bool operator==(const WindowPositions&) const = default;
};

// Data situation ("traffic lights").
struct SituationData {
    int16_t iDatenLage = 0;
    Flag bRechnenErlaubt = kFalse;
    Flag bKritDatenOK = kFalse;
    Flag bOmegaOK = kFalse;  // no component has an acentric factor of exactly 0
    Flag bDampfdruckOK = kFalse;
    Flag bDeltaHvOK = kFalse;
    Flag bUniquacRQOK = kFalse;
    // The last application of the model settings was refused (no critical data for the fugacity-
    // coefficient concept): what was about to calculate stops.
    Flag bModellAnwendungAbgelehnt = kFalse;

    bool operator==(const SituationData&) const = default;
};

// Project and session.
struct ProjectData {
    std::string sProjektPfad, sProjektTitel, sProjektVerz, sProjektKurz, sProjektKommentar;
    Flag bLetzteSitzung = kFalse;
    int16_t iOhnePfad = 0;
    std::string sXYVerz, sOc2Verz;

    bool operator==(const ProjectData&) const = default;
};

// The running program: its folder, help file and the hourglass counter.
struct AppData {
    std::string sAppPfad;  // the program folder, without a trailing separator
    std::string sHilfeDatei;
    int16_t iSanduhrZaehler = 0;
    int iSanduhrAlt = 0;  // pointer shape in force when the outermost hourglass went on

    bool operator==(const AppData&) const = default;
};

// The state of the user's work, topic by topic: a plain struct, so that it can be copied whole (a
// window's record of the state before its work) and compared and reported member by member (see
// base/Zustandsbild.h). A topic added here is covered there without further code.
struct ProgrammThemen {
    MixtureData mix;
    DatabaseData bank;
    ModelData model;
    ResultData res;
    ExpData exp;
    XYData xy;
    DiagramData diag;
    CalcData calc;
    DistillationData dist;
    OptionsData opt;
    WindowPositions win;
    SituationData lage;
    ProjectData proj;
    AppData app;

    bool operator==(const ProgrammThemen&) const = default;
};

class Zustandswache;
class Ergebnisregister;
class OffeneEingaben;

class ProgramState : public ProgrammThemen {
  public:
    ProgramState();
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    // Neither part of the work nor compared: what the models keep between calls, and the services.
    ActivityState act;  // tables and caches the activity-coefficient models keep between calls
    EosState eos;  // work tables of the equations of state

    // The services the program installs (message boxes, cursor, windows); tests install fakes.
    Services ui;

    // Who changed what: the records windows keep of the state before their work (base/Zustandswache.h).
    Zustandswache& wache() { return *wache_; }
    // The results the open windows show, each with what it was computed from (base/Ergebnisse.h).
    Ergebnisregister& ergebnisse() { return *ergebnisse_; }
    // The user's work not yet saved or taken, and who asks about it (base/OffeneEingaben.h).
    OffeneEingaben& eingaben() { return *eingaben_; }

  private:
    std::unique_ptr<Zustandswache> wache_;
    std::unique_ptr<Ergebnisregister> ergebnisse_;
    std::unique_ptr<OffeneEingaben> eingaben_;
};

// Re-creates every per-component and per-pair array for n components, clearing all contents, and sets
// nBinaerPaare; the switch-off of the Tc stop (bTcrStopAus) ends with the substances it was made for.
// nKomp and aKompIndex stay as they are.
void DimKomponentenArrays(ProgramState& s, int16_t n);

// Brings every array DimKomponentenArrays makes, and aKompIndex, to the mixture's count nKomp, keeping
// the entries of the components that stay and clearing those that come; nBinaerPaare and the arrays per
// sub-system follow. For a count that changed without the arrays (a window's record gives back the count
// while the results, which are never given back, keep the size of another mixture): the calculations
// index every array up to nKomp.
void KomponentenArraysAngleichen(ProgrammThemen& s);

// Whether every array DimKomponentenArrays makes holds the entries 0..nKomp (a longer one does).
bool KomponentenArraysFassenMischung(const ProgrammThemen& s);

// Re-creates the index arrays of the open database from 1 to nBankStoffe.
void DimDatenbankIndex(ProgramState& s);

// Resets the model choices after a new database was opened (nKomp still counts the old mixture).
void ResetModellAuswahl(ProgramState& s);

// The remembered window positions at start-up; the screen size in twips places the centred windows.
void SetzeFensterPositionen(ProgramState& s, int screenWidthTwips, int screenHeightTwips);

// The start-up values of the shared variables from iOhnePfad to bFitOhneTAbh (a new result-log name
// among them).
void SetzeStartwerte(ProgramState& s);

}  // namespace mixtherm
