/*
 * Runs CheckUnifacAvailability on ethanol, water and acetone and checks the six flags, the status
 * and the side effects on the program state. The fixture fills both parameter file names, both
 * group lists and the critical temperatures; a test then spoils one input and calls Pruefe, which
 * stores the kernel's answer in the fixture's members. The flags start at 5, so a flag that the
 * kernel left alone still shows 5 afterwards.
 */
#include "core/activity/CheckUnifacAvailability.h"

#include <gtest/gtest.h>

#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::Gruppen;
using test::Mischung;

struct UnifacAvailability : ::testing::Test {
    test::FakeProgram p{MIXTHERM_APP_DIR};
    ProgramState& s = p.s;
    Flag mod = 5, orig = 5, origGr = 5, origGa = 5, modGr = 5, modGa = 5;
    void SetUp() override {
        s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
        s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
        // Ethanol, water, acetone.
        Mischung(s, 3);
        // Each pair is a count followed by a subgroup number, so ethanol is one each of subgroups
        // 1, 2 and 14.
        const std::string g[] = {Gruppen({{1, 1}, {1, 2}, {1, 14}}), Gruppen({{1, 16}}),
                                 Gruppen({{1, 1}, {1, 18}})};
        const float tc[] = {514.0f, 647.096f, 508.2f};
        for (int i = 1; i <= 3; ++i) {
            // Components count from 1 in the program state, while g and tc count from 0.
            s.mix.aStoff[static_cast<size_t>(i)].ModUnifGruppen = g[i - 1];
            s.mix.aStoff[static_cast<size_t>(i)].OUnifGruppen = g[i - 1];
            s.mix.aTc[static_cast<size_t>(i)] = tc[i - 1];
        }
        // Cleared last, so that kTrue after a run shows that the kernel set it.
        s.mix.bDatenGeaendert = kFalse;
    }
    Status status;
    // The kernel itself never shows a box: what it has to say comes back in the status.
    void Pruefe() {
        status = CheckUnifacAvailability(s, mod, orig, origGr, origGa, modGr, modGa);
        EXPECT_TRUE(p.msg.boxes.empty());
    }
};

TEST_F(UnifacAvailability, BothModelsUsable) {
    Pruefe();
    EXPECT_EQ(mod, kTrue);
    EXPECT_EQ(orig, kTrue);
    EXPECT_EQ(origGr, kTrue);
    EXPECT_EQ(origGa, kTrue);
    EXPECT_EQ(modGr, kTrue);
    EXPECT_EQ(modGa, kTrue);
    EXPECT_FALSE(status.Failed());
    EXPECT_EQ(s.mix.bDatenGeaendert, kTrue);
    EXPECT_GT(s.res.aGamma[3], 0);  // the original model's trial stays
}

TEST_F(UnifacAvailability, MissingFilesAreReportedInOneBox) {
    s.model.sModUnifDatei = "(not found)";
    s.model.sOUnifDatei = "(not found)";
    Pruefe();
    ASSERT_TRUE(status.Failed());
    EXPECT_EQ(status.title, "WARNING");
    EXPECT_EQ(status.icon, MsgIcon::Exclamation);
    EXPECT_EQ(status.text,
              "Modified-UNIFAC parameter file is lacking\r\nOriginal-UNIFAC parameter file is lacking \r\n");
    EXPECT_EQ(mod, kFalse);
    EXPECT_EQ(orig, kFalse);
    EXPECT_EQ(origGr, kTrue);
    EXPECT_EQ(origGa, kTrue);
    EXPECT_EQ(modGr, kTrue);
    EXPECT_EQ(modGa, kTrue);
}

TEST_F(UnifacAvailability, AComponentWithoutGroupsStopsThatModelsTrial) {
    s.model.sModUnifDatei = "(not found)";  // so that aGamma shows whether any trial ran
    s.mix.aStoff[2].OUnifGruppen = Gruppen({});
    // The sevens are markers: a trial of either model would overwrite them with its own gammas.
    s.res.aGamma = {0, 7, 7, 7};
    Pruefe();
    EXPECT_EQ(origGr, kFalse);
    EXPECT_EQ(orig, kFalse);
    // The gamma flag reports a trial that ran and failed. Here the missing groups stop the trial
    // beforehand, so it stays kTrue while the group flag and the overall flag drop.
    EXPECT_EQ(origGa, kTrue);
    EXPECT_EQ(s.res.aGamma, std::vector<double>({0, 7, 7, 7}));
}

TEST_F(UnifacAvailability, TheMarkOfUnknownGroupsFailsTheTrial) {
    s.mix.aStoff[3].ModUnifGruppen = Gruppen({{1, 199}});
    Pruefe();
    EXPECT_EQ(modGr, kTrue);
    EXPECT_EQ(modGa, kFalse);  // the failed model leaves every gamma 0
    EXPECT_EQ(mod, kFalse);
    EXPECT_EQ(orig, kTrue);
}

TEST_F(UnifacAvailability, MissingCriticalTemperature) {
    // The modified trial runs at 0 K, which the model takes as 300 K; the original trial at -10 K is refused.
    s.mix.aTc[2] = 0;
    Pruefe();
    EXPECT_EQ(mod, kTrue);
    EXPECT_EQ(orig, kFalse);
    EXPECT_EQ(origGr, kTrue);
}

TEST_F(UnifacAvailability, WithoutComponentsNothingChanges) {
    s.mix.nKomp = 0;
    Pruefe();
    EXPECT_EQ(mod, 5);
    EXPECT_EQ(modGa, 5);
    EXPECT_EQ(s.mix.bDatenGeaendert, kFalse);
}

}  // namespace
}  // namespace mixtherm
