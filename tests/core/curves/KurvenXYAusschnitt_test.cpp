// The x-y curves on a zoomed abscissa: the sweep still runs between the pure components, and what the
// axis shows must be what the sweep computing every value gives. The reference is the same sweep over the
// whole axis with as many points per curve as make its step that of the zoomed sweep (the finest step the
// point lists hold), where every value is computed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/curves/KurvenFixture.h"

namespace mixtherm {
namespace {

using test::Anzahl;
using test::KurvenBinaer;

// The points of a sorted curve from the last one before x(min) to the first one after x(max).
std::vector<KurvenPunktRec> AmRand(const std::vector<KurvenPunktRec>& k, float xMin, float xMax) {
    const int n = Anzahl(k);
    int von = 1, bis = n;
    while (von < n && k[static_cast<size_t>(von) + 1].X < xMin) ++von;
    while (bis > 1 && k[static_cast<size_t>(bis) - 1].X > xMax) --bis;
    return {k.begin() + von, k.begin() + bis + 1};
}

// The points of a curve with x(min) <= X <= x(max).
std::vector<KurvenPunktRec> Zwischen(const std::vector<KurvenPunktRec>& k, float xMin, float xMax) {
    std::vector<KurvenPunktRec> r;
    for (int m = 1; m <= Anzahl(k); ++m)
        if (xMin <= k[static_cast<size_t>(m)].X && k[static_cast<size_t>(m)].X <= xMax)
            r.push_back(k[static_cast<size_t>(m)]);
    return r;
}

TEST(XYAusschnitt, AZoomedAxisShowsThePointsOfTheSweepOverAllValues) {
    struct Fall {
        int16_t typ;
        float xMin, xMax;
    };
    const Fall faelle[] = {{3, 0.99f, 1},     {3, 0.3f, 0.31f}, {3, 0.0025f, 0.0035f},
                           {6, 0.99f, 1},     {6, 0.3f, 0.31f}, {6, 0.0025f, 0.0035f}};
    for (const Fall& f : faelle) {
        KurvenBinaer b;
        b.Margules(1.5);
        ProgramState& s = b.prog.s;
        s.diag.fYMin = 0;
        s.diag.fYMax = 1;
        s.diag.iPunkteProKurve = 32000;
        const auto ganz = b.Rechne(f.typ, 350, 100);
        s.diag.iPunkteProKurve = 1200;
        s.diag.fXMin = f.xMin;
        s.diag.fXMax = f.xMax;
        const auto zoom = b.Rechne(f.typ, 350, 100);
        ASSERT_EQ(zoom.bFailed, kFalse) << f.typ << " " << f.xMin;
        EXPECT_EQ(zoom.bOutside, ganz.bOutside) << f.typ << " " << f.xMin;
        const auto soll = AmRand(ganz.k1, f.xMin, f.xMax);
        ASSERT_GT(soll.size(), 10u) << f.typ << " " << f.xMin;
        const auto ist = Zwischen(zoom.k1, soll.front().X, soll.back().X);
        ASSERT_EQ(ist.size(), soll.size()) << f.typ << " " << f.xMin;
        for (size_t m = 0; m < soll.size(); ++m) {
            ASSERT_EQ(ist[m].X, soll[m].X) << f.typ << " " << f.xMin << " point " << m;
            EXPECT_NEAR(ist[m].Y, soll[m].Y, 1e-6) << f.typ << " X=" << soll[m].X;
            EXPECT_EQ(ist[m].Z, soll[m].Z) << f.typ << " X=" << soll[m].X;
            EXPECT_NEAR(ist[m].W, soll[m].W, 1e-5 * std::fabs(soll[m].W)) << f.typ << " X=" << soll[m].X;
        }
    }
}

}  // namespace
}  // namespace mixtherm
