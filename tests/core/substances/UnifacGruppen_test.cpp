/*
 * Checks the text form of UNIFAC groups: seven comma-separated cells of five digits, each holding
 * count * 1000 + subgroup, against two arrays used from index 1. Parsing and formatting are first
 * tested on fixed strings and then against each other, so a mistake that cancels out in the round
 * trip still fails on the fixed strings.
 */
#include "core/substances/UnifacGruppen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mixtherm {
namespace {

TEST(ParseUnifacGroups, SplitsCellsIntoCountAndSubgroup) {
    UnifacZellen count{}, sub{};
    EXPECT_TRUE(ParseUnifacGroups("01001,02015,12015,00199,00000,00000,00007", count, sub));
    EXPECT_EQ(count[1], 1);
    EXPECT_EQ(sub[1], 1);
    EXPECT_EQ(count[2], 2);
    EXPECT_EQ(sub[2], 15);
    EXPECT_EQ(count[3], 12);
    EXPECT_EQ(count[4], 0);
    EXPECT_EQ(sub[4], 199);
    EXPECT_EQ(sub[7], 7);
    // The arrays still hold the values of the first string, so this also proves that parsing
    // overwrites old cells with zeros.
    EXPECT_TRUE(ParseUnifacGroups(kLeereUnifacGruppen, count, sub));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(count[static_cast<size_t>(k)] + sub[static_cast<size_t>(k)], 0);
}

// Stored strings are outside input: short, blank or out-of-range cells read as empty cells.
TEST(ParseUnifacGroups, ShortBlankAndOutOfRangeCellsReadAsEmpty) {
    UnifacZellen count{}, sub{};
    EXPECT_TRUE(ParseUnifacGroups("01001,  002", count, sub));
    EXPECT_EQ(count[1], 1);
    EXPECT_EQ(sub[2], 2);
    EXPECT_EQ(sub[7], 0);
    EXPECT_TRUE(ParseUnifacGroups("", count, sub));
    // 99999 exceeds 16 bits and -1001 is negative, so the result is false; the valid cell between
    // them is still read, with count 1.
    EXPECT_FALSE(ParseUnifacGroups("99999,01001,-1001", count, sub));
    EXPECT_EQ(count[1], 0);
    EXPECT_EQ(sub[1], 0);
    EXPECT_EQ(count[2], 1);
    EXPECT_EQ(sub[3], 0);
}

TEST(FormatUnifacGroups, FiveDigitsWithLeadingZeros) {
    struct Case {
        int16_t count, sub;
        const char* cell;
    } cases[] = {{0, 0, "00000"}, {1, 5, "01005"}, {12, 15, "12015"}, {0, 7, "00007"}, {32, 767, "32767"}};
    for (const auto& c : cases) {
        UnifacZellen count{}, sub{};
        count[3] = c.count;
        sub[3] = c.sub;
        std::string s;
        EXPECT_TRUE(FormatUnifacGroups(count, sub, s));
        EXPECT_EQ(s, std::string("00000,00000,") + c.cell + ",00000,00000,00000,00000");
    }
    UnifacZellen count{}, sub{};
    count[1] = 33;  // 33001 does not fit a 16-bit cell
    sub[1] = 1;
    std::string s;
    EXPECT_FALSE(FormatUnifacGroups(count, sub, s));
    // A refused format hands back the empty group string, not a partly written one.
    EXPECT_EQ(s, kLeereUnifacGruppen);
}

TEST(UnifacGruppen, FormatThenParseGivesTheCellsBack) {
    for (int count : {0, 1, 9, 31, 32}) {
        // For count 32 the limit is 32767 - 32000 = 767; up to count 31 it stays 999.
        const int maxSub = std::min(999, 32767 - count * 1000);  // the cell must stay within 16 bits
        for (int sub = 0; sub <= maxSub; ++sub) {
            UnifacZellen c{}, g{}, c2{}, g2{};
            for (int k = 1; k <= 7; ++k) {
                c[static_cast<size_t>(k)] = static_cast<int16_t>(count);
                // The factor k makes the cells differ, so swapped positions show up; the modulo
                // keeps them in range. With count 1, sub 300 and k 4, 1200 % 1000 gives 200.
                g[static_cast<size_t>(k)] = static_cast<int16_t>((sub * k) % (maxSub + 1));
            }
            std::string s;
            ASSERT_TRUE(FormatUnifacGroups(c, g, s));
            // Seven cells of five digits plus six commas make 41 characters.
            ASSERT_EQ(s.size(), 41u);
            ASSERT_TRUE(ParseUnifacGroups(s, c2, g2));
            ASSERT_EQ(c2, c);
            ASSERT_EQ(g2, g);
        }
    }
}

}  // namespace
}  // namespace mixtherm
