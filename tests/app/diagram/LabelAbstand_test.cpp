// Chart texts that would cover one another are moved apart, each the shortest way.
#include "app/diagram/LabelAbstand.h"

#include <gtest/gtest.h>

namespace mixtherm {
namespace {

bool Ueberlappen(const PixelRect& a, const PixelRect& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

const PixelRect kFlaeche{0, 0, 400, 300};

TEST(LabelAbstand, BoxesThatDoNotTouchStayWhereTheyAre) {
    const std::vector<PixelRect> boxen = {{10, 10, 40, 14}, {10, 24, 40, 14}, {60, 10, 20, 14}};
    EXPECT_EQ(LabelsAuseinander(boxen, kFlaeche), boxen);
}

TEST(LabelAbstand, TheLaterBoxMovesTheShortestWayOffTheEarlierOne) {
    struct Fall {
        const char* was;
        PixelRect erste, zweite, erwartet;
    } const faelle[] = {
        // "pcr(2)" 5 px below "pcr(1)": down to 2 px under it.
        {"below", {100, 100, 40, 14}, {100, 105, 40, 14}, {100, 116, 40, 14}},
        // 5 px above: up to 2 px over it.
        {"above", {100, 100, 40, 14}, {100, 95, 40, 14}, {100, 84, 40, 14}},
        // Curve labels "1" and "2" on one point: narrow boxes go aside (8 + 2 px) rather than down 16.
        {"aside", {20, 20, 8, 14}, {20, 20, 8, 14}, {30, 20, 8, 14}},
        // At the bottom of the area the way down leaves it: the box goes up instead.
        {"inside", {100, 280, 40, 14}, {100, 284, 40, 14}, {100, 264, 40, 14}},
    };
    for (const Fall& f : faelle) {
        const std::vector<PixelRect> r = LabelsAuseinander({f.erste, f.zweite}, kFlaeche);
        EXPECT_EQ(r[0], f.erste) << f.was;
        EXPECT_EQ(r[1], f.erwartet) << f.was;
    }
}

// A text placed near the top of the plot whose box reaches above it (the consistency test's result box)
// would lie over the title: it comes inside, the shortest way; one larger than the area keeps its place
// on that side.
TEST(LabelAbstand, ABoxRunningPastTheAreaComesInside) {
    struct Fall {
        const char* was;
        PixelRect box, erwartet;
    } const faelle[] = {
        {"above", {60, -20, 120, 30}, {60, 0, 120, 30}},
        {"right", {380, 100, 40, 14}, {360, 100, 40, 14}},
        {"below and left", {-5, 295, 40, 14}, {0, 286, 40, 14}},
        {"taller than the area", {60, -20, 40, 400}, {60, -20, 40, 400}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LabelsAuseinander({f.box}, kFlaeche)[0], f.erwartet) << f.was;
}

TEST(LabelAbstand, ACrowdOnOnePointEndsWithNoTwoBoxesOverlapping) {
    const std::vector<PixelRect> boxen(24, PixelRect{150, 120, 12, 14});
    const std::vector<PixelRect> r = LabelsAuseinander(boxen, kFlaeche);
    ASSERT_EQ(r.size(), boxen.size());
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].width, 12);
        EXPECT_EQ(r[i].height, 14);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(r[i], r[j])) << i << " " << j;
    }
}

// A crowd of curve labels ("1", "2", "3" ...) on a low plot that cannot hold them all: those that must go
// outside it keep off the title above, the footer below and a legend beside it, as off one another.
TEST(LabelAbstand, ACrowdPastAPlotKeepsOffTheTextsLaidBefore) {
    const PixelRect plot{40, 30, 60, 16};
    const std::vector<PixelRect> belegt = {{0, 0, 200, 26}, {0, 80, 200, 18}, {104, 28, 60, 40}};
    for (const int n : {4, 8, 16}) {
        const std::vector<PixelRect> boxen(static_cast<size_t>(n), PixelRect{50, 32, 8, 14});
        const std::vector<PixelRect> r = LabelsAuseinander(boxen, plot, belegt);
        ASSERT_EQ(r.size(), boxen.size());
        for (size_t i = 0; i < r.size(); ++i) {
            for (const PixelRect& b : belegt) EXPECT_FALSE(Ueberlappen(r[i], b)) << n << " labels, " << i;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(r[i], r[j])) << n << " labels, " << i << " " << j;
        }
    }
}

TEST(LabelAbstand, WithoutAnAreaEveryPlaceCounts) {
    const std::vector<PixelRect> r = LabelsAuseinander({{0, 0, 40, 14}, {0, 0, 40, 14}}, PixelRect{});
    EXPECT_FALSE(Ueberlappen(r[0], r[1]));
    EXPECT_EQ(r[1].left, 0);
}

}  // namespace
}  // namespace mixtherm
