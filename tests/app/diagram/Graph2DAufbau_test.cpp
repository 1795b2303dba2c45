// The diagram window's Qt-free set-up: the footer with the component names and the parameter button's
// caption.
#include "app/diagram/Graph2DAufbau.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

void ZweiStoffe(ProgramState& s) {
    s.mix.aStoff.resize(3);
    s.mix.aStoff[1].Name = "ethanol;C2H6O ";
    s.mix.aStoff[2].Name = " water";
    s.diag.iDiagKomp1 = 1;
    s.diag.iDiagKomp2 = 2;
}

TEST(Graph2DAufbau, FooterNamesBothComponentsOrNoneForTypesWithoutIt) {
    struct Fall {
        int16_t typ;
        bool fuss;
    } const faelle[] = {{1, true},    {4, true},    {250, true},  {7, false},   {87, false}, {183, false},
                        {200, false}, {249, false}, {251, false}, {499, false}, {500, true}};
    for (const Fall& f : faelle) {
        ProgramState s;
        ZweiStoffe(s);
        s.diag.iDiagrammTyp = f.typ;
        ChartModel c;
        c.chartArea.width = 200;
        c.footer.text = "old";
        EXPECT_EQ(FussMitKomponenten(s, c), f.fuss) << f.typ;
        // 200 / 4.6 = 43.5 columns: 11 + 9 characters of names leave 23 blanks; the name ends at ';'.
        EXPECT_EQ(c.footer.text, f.fuss ? "(1) ethanol" + std::string(23, ' ') + "(2) water" : "") << f.typ;
    }
    ProgramState s;
    ZweiStoffe(s);
    s.diag.iDiagrammTyp = 1;
    s.diag.sZusatzzeile = "own line";
    ChartModel c;
    FussMitKomponenten(s, c);
    EXPECT_EQ(c.footer.text, "own line");
}

TEST(Graph2DAufbau, ParameterButtonShowsTheCondition) {
    ProgramState s;
    s.diag.dSystemT = 350;
    s.diag.dSystemP = 101.325;
    s.diag.fSystemX2 = 0.5f;
    s.opt.dTOffsetEingabe = 0;
    s.diag.iIsoModus = 1;
    EXPECT_EQ(ParameterKnopfText(s), " T = 350.00 K");
    s.diag.iIsoModus = 2;
    EXPECT_EQ(ParameterKnopfText(s), " p = 101.325 kPa");
    s.diag.iIsoModus = 3;
    EXPECT_EQ(ParameterKnopfText(s), " x2(L) = 0.50");
    s.diag.iIsoModus = 0;
    EXPECT_FALSE(ParameterKnopfText(s).has_value());
}

}  // namespace
}  // namespace mixtherm
