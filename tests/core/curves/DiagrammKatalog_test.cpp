// The catalogue of diagram types and the texts the dispatcher writes for them.
#include "core/curves/DiagrammKatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ActivityMix.h"

namespace mixtherm {
namespace {

// Compares the diagram catalogue with a table of expected entries and checks the captions that
// BeschriftungFuer builds for a code. The catalogue part looks codes up with FindDiagrammTyp or
// walks through the list from DiagrammTypen. The caption part starts from a fresh ProgramState,
// sets model, units, condition or batch duration on it and asks again, since titles and axis texts
// depend on both code and state. Several tests change that state step by step, so a check relies
// on the settings made above it. Captions are compared character for character, blanks included.
struct Zeile {
    // In iso, 1 is isothermal and 2 isobaric: the px diagram, code 1, has 1 and the Tx diagram,
    // code 4, has 2.
    int16_t code, iso;
    std::string klasse;
    int16_t kurven, xSlot, ySlot;
};

// The catalogue as the diagram types are documented (-1 curves: one per mixture component).
const Zeile kErwartet[] = {
    {1, 1, "px", 2, 0, 2},      {3, 1, "xx", 1, 0, 1},     {4, 2, "Tx", 2, 0, 3},
    {41, 0, "Tx", 1, 0, 3},     {5, 1, "fx", 2, 0, 12},    {51, 2, "fx", 2, 0, 12},
    {6, 2, "xx", 1, 0, 1},      {7, 3, "pT", 1, 4, 5},     {8, 1, "fx", 2, 0, 7},
    {81, 1, "fx", 2, 0, 8},     {82, 2, "fx", 2, 0, 7},    {83, 2, "fx", 2, 0, 8},
    {84, 1, "fx", 2, 0, 7},     {85, 2, "fx", 2, 0, 7},    {86, 1, "ff", 1, 0, 7},
    {87, 0, "00", 1, 20, 8},    {9, 1, "fx", 1, 0, 9},     {10, 1, "fx", 1, 0, 11},
    {11, 2, "fx", 1, 0, 11},    {15, 1, "Ex", 1, 0, 6},    {16, 1, "Ex", 1, 0, 6},
    {17, 1, "Cx", 1, 0, 10},    {110, 1, "Ex", 1, 0, 6},   {111, 1, "Ex", 1, 0, 14},
    {112, 1, "Ex", 1, 0, 15},   {113, 1, "Ex", 1, 0, 14},  {116, 1, "Ex", 1, 0, 14},
    {120, 1, "Ex", 1, 0, 13},   {121, 1, "Ex", 1, 0, 14},  {122, 1, "Ex", 1, 0, 15},
    {126, 1, "Ex", 1, 0, 14},   {130, 1, "Ex", 1, 0, 21},  {131, 2, "Ex", 1, 0, 21},
    {132, 3, "ET", 1, 3, 21},   {133, 2, "Ex", 1, 0, 21},  {181, 1, "rx", 2, 0, 22},
    {182, 2, "rx", 2, 0, 22},   {183, 3, "rT", 2, 3, 22},  {200, 2, "BB", -1, 18, 16},
    {201, 2, "BB", -1, 18, 16}, {202, 2, "BB", 2, 18, 17}, {250, 0, "", 0, 0, 19},
};

// The loop runs from the table to the catalogue, so a new type is covered only once it has a row
// above. The ASSERT on the pointer must come first, because the checks after it dereference t.
TEST(DiagrammKatalog, EveryTypeWithConditionClassCurvesAndSlots) {
    for (const Zeile& z : kErwartet) {
        const DiagrammTypInfo* t = FindDiagrammTyp(z.code);
        ASSERT_NE(t, nullptr) << z.code;
        EXPECT_EQ(t->iIsoModus, z.iso) << z.code;
        EXPECT_EQ(t->klasse, z.klasse) << z.code;
        EXPECT_EQ(t->nKurven, z.kurven) << z.code;
        EXPECT_EQ(t->xSlot, z.xSlot) << z.code;
        EXPECT_EQ(t->ySlot, z.ySlot) << z.code;
    }
    // These codes must find nothing. 100, 500, 800 and 801 are generic and have to be turned into
    // a concrete code first, 117 and 127 lie just past the Gibbs runs 110-116 and 120-126, and 210
    // is in the batch range without being a diagram.
    for (int16_t c : {0, 2, 100, 300, 305, 500, 502, 800, 801, 210, 117, 127})
        EXPECT_EQ(FindDiagrammTyp(c), nullptr) << c;
}

TEST(DiagrammKatalog, MixingGapTypesOfTheMenus) {
    // The set has to be complete: a catalogue type in it must answer true and one outside it
    // false, so a new type with a mixing gap belongs here too.
    const std::set<int> gap = {1, 3, 4, 6, 15, 16, 17, 110, 120};
    int n = 0;
    const DiagrammTypInfo* all = DiagrammTypen(n);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(IsMixGapTyp(all[k].code), gap.count(all[k].code) == 1) << all[k].code;
}

TEST(DiagrammKatalog, ModelNamesOfTheLegends) {
    const struct {
        int16_t model;
        const char* name;
    } cases[] = {{0, "ideal mixture"}, {20, "Mod. UNIFAC(DO)"}, {21, "Orig. UNIFAC"},  {1, "Wilson"},
                 {2, "NRTL"},          {9, "UNIQUAC"},          {4, "Redlich/Kister"}, {-1, "ideal mixture"},
                 {3, "ideal mixture"}};
    // The model number goes through an index to the legend text. Numbers without a model of their
    // own, such as -1 and 3, end at the text of model 0.
    for (const auto& c : cases)
        EXPECT_STREQ(ModellLegendeText(ModellLegendeIndex(c.model)), c.name) << c.model;
}

TEST(DiagrammKatalog, TitleOfTheExcessEntropyCarriesTheShortModelName) {
    ProgramState s;
    s.model.iGEModell = 1;
    EXPECT_EQ(BeschriftungFuer(s, 16).titel, "molar Exzess Entropy  T*S(E) (isohermal)Wilson");
    // With this flag set the title loses the model name although iGEModell still says Wilson, so
    // the flag outranks the model number.
    s.model.bPhiPhiKonzept = kTrue;
    EXPECT_EQ(BeschriftungFuer(s, 16).titel, "molar Exzess Entropy  T*S(E) (isohermal)");
}

// The Gibbs-function titles open a bracket for the model: it is closed with the model's short name, and
// left out where there is no activity-coefficient model, so that no title ends in an open bracket.
TEST(DiagrammKatalog, GibbsTitlesCloseTheirBracketWithTheModel) {
    ProgramState s;
    s.model.iGEModell = 2;
    EXPECT_EQ(BeschriftungFuer(s, 110).titel, "molar Gibbs excess function gE (isothermal) (NRTL)");
    // This title has two blanks before the bracket, the one of code 110 a single one. Without a
    // model the blanks go together with the bracket, and both titles end at (isothermal).
    EXPECT_EQ(BeschriftungFuer(s, 120).titel, "molar Gibbs function of mixing delta(M)g (isothermal)  (NRTL)");
    s.model.bPhiPhiKonzept = kTrue;
    EXPECT_EQ(BeschriftungFuer(s, 110).titel, "molar Gibbs excess function gE (isothermal)");
    EXPECT_EQ(BeschriftungFuer(s, 120).titel, "molar Gibbs function of mixing delta(M)g (isothermal)");
}

TEST(DiagrammKatalog, CaptionsFollowUnitsAndCondition) {
    ProgramState s;
    s.diag.iIsoModus = 1;
    DiagrammBeschriftung b = BeschriftungFuer(s, 4);
    EXPECT_EQ(b.xTitel, "mole fraction x(L), x(V)   ");
    EXPECT_EQ(b.yTitel, "T/K ");
    EXPECT_EQ(b.nKurven, 2);
    // The concentration unit switches the x axis from mole to mass fraction, and the offset of
    // 273.15 switches the temperature axis from T/K to t/°C. Both stay set for the checks that
    // follow.
    s.opt.iKonzEinheit = 1;
    s.opt.dTAnzeigeOffset = 273.15;
    b = BeschriftungFuer(s, 4);
    EXPECT_EQ(b.xTitel, "mass fraction ksi(L), ksi(V) ");
    EXPECT_EQ(b.yTitel, "t/°C ");
    EXPECT_EQ(BeschriftungFuer(s, 3).xTitel, "mass fraction ksi(L)");

    // The order of the derivative is the distance from the start of the run: 112 - 110 = 2 and 124
    // - 120 = 4.
    EXPECT_EQ(BeschriftungFuer(s, 112).titel, "y = 2. derivation GE to x2 (isothermal)");
    EXPECT_EQ(BeschriftungFuer(s, 124).titel, "y = 4. Derivative delta(M)Gto x2 (isotherm) ");
    for (int16_t c : {8, 81, 84}) EXPECT_NE(BeschriftungFuer(s, c).titel, "") << c;
    // The titles of the activity coefficients follow the condition in the state, not the one in
    // the catalogue. Code 8 is listed there with 1, yet under condition 3 its title is empty.
    s.diag.iIsoModus = 3;
    for (int16_t c : {8, 81, 84, 82}) EXPECT_EQ(BeschriftungFuer(s, c).titel, "") << c;
    s.diag.iIsoModus = 2;
    EXPECT_EQ(BeschriftungFuer(s, 83).titel, "activity coefficients ln f1, ln f2 (isobaric)");

    // The position in the array is the value of iFuEinheit: 0 for kJ/kmol, 1 for division by R, 2
    // for division by R T.
    const char* he[] = {"delta(M)H/ (kJ/kmol) ", "(delta(M)H/R)/ K", "delta(M)H/(R T)"};
    for (int16_t u = 0; u < 3; ++u) {
        s.opt.iFuEinheit = u;
        EXPECT_EQ(BeschriftungFuer(s, 15).yTitel, he[u]);
    }
    // Only the isothermal enthalpy of vaporization is divided by R or R T; the others are in kJ/kmol.
    const char* lv[] = {"delta(LV)h/ (kJ/kmol) ", "(delta(LV)h/R)/ K", "delta(LV)h/(R T)"};
    for (int16_t u = 0; u < 3; ++u) {
        s.opt.iFuEinheit = u;
        EXPECT_EQ(BeschriftungFuer(s, 130).yTitel, lv[u]);
        for (int16_t c : {131, 132, 133}) EXPECT_EQ(BeschriftungFuer(s, c).yTitel, lv[0]) << c << " " << u;
    }
}

TEST(DiagrammKatalog, LimitingActivityTitleNamesTheTrimmedSubstances) {
    ProgramState s;
    test::Mischung(s, 2);
    // The blanks around the names must not reach the title. The double blank before water belongs
    // to the title itself, since that name has none in front.
    s.mix.aStoff[1].Name = "  ethanol  ";
    s.mix.aStoff[2].Name = "water ";
    EXPECT_EQ(BeschriftungFuer(s, 87).titel,
              "Limiting activity coeff. of ethanol (component(1) in  water ln(f1, inf) vs. 1/T  ");
}

TEST(DiagrammKatalog, BatchCurvesOnePerComponentAndTheTimeAxis) {
    ProgramState s;
    test::Mischung(s, 4);
    // The catalogue holds -1 curves for 200, which becomes the component count, 4 here. Code 202
    // has a fixed number of 2 and ignores the mixture.
    EXPECT_EQ(BeschriftungFuer(s, 200).nKurven, 4);
    EXPECT_EQ(BeschriftungFuer(s, 202).nKurven, 2);
    EXPECT_EQ(BeschriftungFuer(s, 201).xTitel, "Distillation time in %");
    // Until a duration is set the time axis is in percent; with 3 it is in hours. Code 202 words
    // this axis slightly differently from 201, so the two texts are checked separately.
    s.dist.fBatchDauer = 3;
    EXPECT_EQ(BeschriftungFuer(s, 201).xTitel, "time of distillation /h");
    EXPECT_EQ(BeschriftungFuer(s, 202).xTitel, "time of the distillation /h");
}

TEST(DiagrammKatalog, UnknownCodeGetsTheDefaults) {
    ProgramState s;
    // Code 2 is not in the catalogue. The call still returns a usable caption, with empty title
    // and y text, the mole fraction as x axis and one curve, so a caller needs no check
    // beforehand.
    const DiagrammBeschriftung b = BeschriftungFuer(s, 2);
    EXPECT_EQ(b.titel, "");
    EXPECT_EQ(b.xTitel, "mole fraction x(L)");
    EXPECT_EQ(b.yTitel, "");
    EXPECT_EQ(b.nKurven, 1);
}

}  // namespace
}  // namespace mixtherm
