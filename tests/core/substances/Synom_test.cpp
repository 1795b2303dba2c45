/*
 * Pins how substance names are normalised: differently typed spellings must fold to one search
 * key, while the simpler helpers only raise the case or drop blanks. Each expectation is a fixed
 * pair of input and result.
 */
#include "core/substances/Synom.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

TEST(SynonymSchluessel, FoldsSpellingsAndDropsSeparators) {
    struct Case {
        const char* typed;
        const char* key;
    } cases[] = {
        {"Äthanol", "ETHANOL"},
        {"Essigsaeure", "ESSIGSÄURE"},
        {"Essigsäure", "ESSIGSÄURE"},
        {"Kohlendioxyd", "KOHLENDIOXID"},
        {"2,2'-Oxydiethanol", "2,2'OXYDIETHANOL"},  // OXYDI: no fold; comma and apostrophe stay
        {"Me-Cyclohexan", "METHYLCYCLOHEXAN"},      // "ME-" before the hyphens go
        {"Zyklohexan", "CYCLOHEXAN"},
        {"n-Dekan", "NDECAN"},
        {"Methyl ethyl ketone", "METHYLETHYLKETONE"},
        {"1,4-Dioxane (p-Dioxane)", "1,4DIOXANEPDIOXANE"},
        {"tert-Butyl [x].", "TERTBUTYLX"},
        {"Karbolsäure", "CARBOLSÄURE"},
        {"Hydrogen sulphide", "HYDROGENSULFIDE"},
    };
    // The typed name is streamed into the check because all rows share this line; without it a
    // failure would not name its input.
    for (const auto& c : cases) EXPECT_EQ(SynonymSchluessel(c.typed), c.key) << c.typed;
}

TEST(SynonymName, UpperCaseWithoutBlanks) {
    EXPECT_EQ(SynonymName(" ä ö ü é x "), "ÄÖÜÉX");
    EXPECT_EQ(RemoveBlanks("a b  c"), "abc");
    // ß and ÷ must come back unchanged. A blanket shift by 0x20 from lower to upper case would
    // turn ÷ into ×.
    EXPECT_EQ(UCaseUmlaut("straße ÷"), "STRAßE ÷");
}

}  // namespace
}  // namespace mixtherm
