// The bubble line under the equation of state where the vapour composition changes fast: acetone (1) /
// water (2), Peng-Robinson and SRK with the van der Waals rule and k(ij) 0, T-x at 101.325 kPa. The
// equations put a huge K-factor of acetone at infinite dilution in water, so that the vapour line falls
// from y(2) = 1 to about 0.7 within a few parts per million of pure water, and the liquid's root ends
// close by. Substance constants: the program's data (data/substances/substances.csv, Perry 8th ed.
// T2-141), as in tests/support/EosFixtures.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/curves/KurvenTreue.h"
#include "core/curves/ScaleDiagramAxes.h"
#include "core/curves/kurven.h"
#include "core/eos/Eos.h"
#include "core/models/BinaerSpeicher.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

struct SiedePunkt {
    double x, y;  // liquid and vapour fraction of water
};

struct SiedeKurve {
    std::vector<std::vector<SiedePunkt>> teile;  // split where the lists break
    std::string status;
    bool failed = false;
    test::Treue treue;  // how far the drawn segments stray from the line
};

SiedeKurve TX(int16_t eos) {
    test::FakeProgram prog;
    ProgramState& s = prog.s;
    EXPECT_EQ(test::SetupAcetoneWater(s, eos), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = eos;
    s.model.iMixRule = kMixVdWGeom;
    s.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(eos));
    SetzeParBinaerWert(s.model.ParBinaer, s.model.iParSet, 1, 1, 2, 0.0);
    s.mix.dTcMax = std::max(s.mix.aTc[1], s.mix.aTc[2]);
    s.res.aY.assign(3, 0.0);
    DiagramData& d = s.diag;
    d.iPunkteProKurve = 100;
    d.fEnergieFaktor = 1;
    s.opt.dTAnzeigeOffset = 0;
    const int16_t typ = 4;
    const double p = 101.325;
    d.iDiagrammTyp = typ;
    d.iIsoModus = 2;
    d.iDiagKomp1 = 1;
    d.iDiagKomp2 = 2;
    d.dSystemP = p;
    std::vector<AchsenBereich> table(23);
    int16_t err = 0;
    ScaleDiagramAxes(s, typ, 0, p, 1, 2, table, err);
    SelectAxisRange(s, typ, table);
    std::vector<KurvenPunktRec> k1 = NeueKurve(), k2 = NeueKurve();
    std::vector<double> x(3, 0.0);
    Flag out = 0, failed = 0, abort = 0;
    SiedeKurve k;
    CalcCurve(s, typ, 0, p, 0.5f, k1, k2, x, s.res.aP0, 1, 2, out, failed, kFalse, 0, d.dMixGapX1,
              d.dMixGapY1, d.dMixGapX2, d.dMixGapY2, d.dMixGapXV, k.status, abort);
    k.failed = failed != kFalse || abort != kFalse;
    k.treue = test::TreueDerKurve(s, false, p, 2, k1, k2);
    std::vector<SiedePunkt> teil;
    for (int n = 1; n <= static_cast<int>(k1[0].X); ++n) {
        const KurvenPunktRec &a = k1[static_cast<size_t>(n)], &b = k2[static_cast<size_t>(n)];
        if (std::isnan(a.X)) {
            if (!teil.empty()) k.teile.push_back(teil);
            teil.clear();
            continue;
        }
        teil.push_back({a.X, b.X});
    }
    if (!teil.empty()) k.teile.push_back(teil);
    return k;
}

// The stretches the status names: each "between a and b" as the two numbers.
std::vector<std::pair<double, double>> Luecken(const std::string& status) {
    std::vector<std::pair<double, double>> l;
    static const std::regex zwischen("between ([0-9.]+) and ([0-9.]+)");
    for (std::sregex_iterator it(status.begin(), status.end(), zwischen), e; it != e; ++it)
        l.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return l;
}

// The drawn points are floats: a point this close to a named end is that end.
constexpr double kFloat = 3e-7;
// Each drawn stretch follows the vapour line to a pixel of the default diagram, however fast y changes;
// each break between two stretches is named by the status, and no stretch the status names holds a drawn
// point. The stretch at pure water once held two points, x(2) = 1 and 0.99999, the vapour line straight
// from y(2) 0.79 (SRK 0.80) to 1, and the status named the stretch "between 0.8986 and 1.0000". (Until the
// steps followed the line's bending, the stretch was held to steps of y of at most 0.05, which drew the
// line's straight parts with more points than they need: the bound on the segments' distance from the
// line takes its place.)
TEST(SiedeSteil, TheVapourLineFollowsItsSteepStretchAndTheStatusNamesTheGapAsDrawn) {
    for (const int16_t eos : {kEosPR, kEosSRK}) {
        SCOPED_TRACE(eos == kEosPR ? "Peng-Robinson" : "SRK");
        const SiedeKurve k = TX(eos);
        ASSERT_FALSE(k.failed) << k.status;
        ASSERT_FALSE(k.teile.empty()) << k.status;
        const auto luecken = Luecken(k.status);
        EXPECT_LE(k.treue.groesste, 1.0) << k.status;
        EXPECT_GE(k.treue.geprueft, 4 * k.treue.ungeprueft) << k.status;
        // Each break: the status names the stretch from the one end to the other, as drawn.
        for (size_t n = 1; n < k.teile.size(); ++n) {
            const double a = std::min(k.teile[n - 1].back().x, k.teile[n].front().x),
                         b = std::max(k.teile[n - 1].back().x, k.teile[n].front().x);
            const bool genannt = std::any_of(luecken.begin(), luecken.end(), [a, b](const auto& l) {
                return l.first >= a - kFloat && l.first <= a + 1e-4 && l.second <= b + kFloat &&
                       l.second >= b - 1e-4;
            });
            EXPECT_TRUE(genannt) << "break between x(2) " << a << " and " << b << "; status: " << k.status;
        }
        for (const auto& [a, b] : luecken) {
            EXPECT_LT(a, b) << k.status;
            for (const auto& t : k.teile)
                for (const SiedePunkt& q : t)
                    EXPECT_FALSE(q.x > a + kFloat && q.x < b - kFloat)
                        << "x(2) = " << q.x << " drawn inside " << a << " .. " << b
                        << "; status: " << k.status;
        }
        // The stretch at pure water.
        const auto wasser = std::find_if(
            k.teile.begin(), k.teile.end(),
            [](const std::vector<SiedePunkt>& t) { return t.front().x == 1.0 || t.back().x == 1.0; });
        ASSERT_NE(wasser, k.teile.end()) << k.status;
        EXPECT_GT(wasser->size(), 2u);
    }
}

}  // namespace
}  // namespace mixtherm
