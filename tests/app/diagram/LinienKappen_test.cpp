#include "app/diagram/LinienKappen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mixtherm {
namespace {

using Teile = std::vector<std::vector<LinienPunkt>>;
const LinienRahmen kRahmen{0, 0, 100, 50};

TEST(KappeLinie, KeepsWhatIsInsideAndCutsAtTheFrame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* was;
        std::vector<LinienPunkt> punkte;
        Teile erwartet;
    } faelle[] = {
        {"inside", {{10, 10}, {20, 20}, {30, 10}}, {{{10, 10}, {20, 20}, {30, 10}}}},
        {"out and back in",
         {{10, 10}, {10, 70}, {30, 70}, {30, 10}},
         {{{10, 10}, {10, 50}}, {{30, 50}, {30, 10}}}},
        {"across", {{-50, 25}, {150, 25}}, {{{0, 25}, {100, 25}}}},
        {"beside", {{-50, -10}, {150, -10}, {150, 60}}, {}},
        {"leaving", {{50, 25}, {150, 75}}, {{{50, 25}, {100, 50}}}},
        {"missing values bridged", {{10, 10}, {nan, 5}, {inf, 5}, {20, 10}}, {{{10, 10}, {20, 10}}}},
        {"a lone point draws no line", {{10, 10}}, {}},
        {"vertical through", {{50, -1e6}, {50, 1e6}}, {{{50, 0}, {50, 50}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Teile t = KappeLinie(f.punkte, kRahmen);
        ASSERT_EQ(t.size(), f.erwartet.size());
        for (size_t k = 0; k < t.size(); ++k) {
            ASSERT_EQ(t[k].size(), f.erwartet[k].size()) << k;
            for (size_t j = 0; j < t[k].size(); ++j) {
                EXPECT_NEAR(t[k][j].x, f.erwartet[k][j].x, 1e-9) << k << "," << j;
                EXPECT_NEAR(t[k][j].y, f.erwartet[k][j].y, 1e-9) << k << "," << j;
            }
        }
    }
}

// A curve drawn in stretches: the line runs on either side of a break and never across it, while a value
// the axis cannot show (not finite in pixels) is only left out and bridged.
TEST(KappeLinie, ABreakPartsTheLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<LinienPunkt> punkte{{10, 10}, {20, 10}, {25, 10}, {30, 10}, {nan, 5}, {40, 10}, {45, 20}};
    const std::vector<bool> bruch{false, false, true, false, false, false, true};
    const Teile t = KappeLinie(punkte, bruch, kRahmen);
    ASSERT_EQ(t.size(), 2u);
    ASSERT_EQ(t[0].size(), 2u);
    EXPECT_EQ(t[0][1], (LinienPunkt{20, 10}));
    ASSERT_EQ(t[1].size(), 2u);
    EXPECT_EQ(t[1][0], (LinienPunkt{30, 10}));
    EXPECT_EQ(t[1][1], (LinienPunkt{40, 10}));
    // Without breaks it is the line as before.
    EXPECT_EQ(KappeLinie(punkte, std::vector<bool>(punkte.size(), false), kRahmen), KappeLinie(punkte, kRahmen));
}

// The series that took the painter minutes: y = +-2.56e21 on an axis up to 4e18, i.e. every point some
// 100,000 px above or below a plot 50 px high. What is left is one short piece per crossing, inside the
// frame, on the same straight lines as the original segments.
TEST(KappeLinie, PointsFarOutsideLeaveOnlyTheCrossings) {
    std::vector<LinienPunkt> punkte;
    for (int k = 0; k <= 100; ++k) punkte.push_back({static_cast<double>(k), k % 2 ? 1.0e5 : -1.0e5});
    const Teile t = KappeLinie(punkte, kRahmen);
    ASSERT_EQ(t.size(), 100u);
    for (size_t k = 0; k < t.size(); ++k) {
        ASSERT_EQ(t[k].size(), 2u);
        for (const LinienPunkt& q : t[k]) EXPECT_TRUE(kRahmen.Enthaelt(q)) << k;
        // Segment k runs from (k, -+1e5) to (k + 1, +-1e5): y = 0 and y = 50 are met near x = k + 0.5.
        EXPECT_NEAR(t[k][0].x, k + 0.5, 1e-3);
        EXPECT_NEAR(t[k][1].x, k + 0.5, 1e-3);
        EXPECT_NE(t[k][0].y, t[k][1].y);
    }
}

}  // namespace
}  // namespace mixtherm
