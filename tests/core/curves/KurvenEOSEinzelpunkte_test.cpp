// The boiling and equilibrium curves of the fugacity-coefficient concept against its single points, over
// pairs of the sample database under Peng-Robinson and SRK with the van der Waals rule and several k(ij),
// in both component orders: p-x and the x-y diagram at two temperatures, T-x and the x-y diagram at one
// pressure. Strongly non-ideal pairs have bubble points near one pure component only, or a stretch of
// compositions without any, where a branch of the curve ends. What is checked, on a grid of liquid
// compositions:
// - where the single point finds a bubble point, the drawn curve passes within 1 % of it (in x and in
//   ln p, ln T or y), and where a drawn segment runs, the single point finds the curve's value;
// - a curve is drawn in parts, each of at least two points, and no part joins compositions with none
//   between them; a curve without any part is reported as failed;
// - the two diagrams of one condition find bubble points at the same compositions, with the same vapour;
// - the curves and single points of one order are those of the other, mirrored;
// - the status text names every composition where a part ends short of a pure component.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/TextForms.h"
#include "core/curves/EosPaare.h"
#include "core/curves/SingleCalc.h"

namespace mixtherm {
namespace {

using test::EosPaar;

const std::vector<EosPaar>& Paare() {
    return test::EosPaare();
}

// Liquid compositions of the checks, symmetric about 0.5 so that the orders meet on them.
std::vector<double> Raster() {
    std::vector<double> x{0.005};
    for (int k = 1; k <= 39; ++k) x.push_back(0.025 * k);
    x.push_back(0.995);
    return x;
}

// A point of a curve: the abscissa and the ordinate as the checks compare them (ln p, ln T or y).
struct Pt {
    double x, w;
};
using Teil = std::vector<Pt>;

bool IsotermTyp(int16_t typ) {
    return typ == 1 || typ == 3;
}
bool XYTyp(int16_t typ) {
    return typ == 3 || typ == 6;
}
double Ordinate(int16_t typ, double v) {
    return XYTyp(typ) ? v : std::log(v);
}

struct EosKurve {
    std::vector<Teil> teile;  // the parts of list 1, split where the list breaks
    std::vector<size_t> brueche1, brueche2;
    bool failed = false;
    std::string status;
};

struct Einzel {
    bool gefunden = false;
    double w = 0;  // ordinate as the checks compare it
    double y = 0;  // vapour fraction of j
};

class EosKurven : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(z_.Oeffne()); }

    void Mische(const EosPaar& a, int16_t eos, double kij) { ASSERT_TRUE(z_.Mische(a, eos, kij)); }

    // The curve of `typ` as the draw command computes it, on the automatic range of a new diagram.
    EosKurve Zeichne(int16_t typ, double T, double p, int16_t i, int16_t j) {
        const test::GezeichneteKurve g = z_.Zeichne(typ, T, p, i, j);
        EosKurve k;
        k.status = g.status;
        k.failed = g.failed;
        Teil teil;
        for (int n = 1; n <= static_cast<int>(g.k1[0].X); ++n) {
            const KurvenPunktRec& q = g.k1[static_cast<size_t>(n)];
            if (std::isnan(q.X)) {
                k.brueche1.push_back(static_cast<size_t>(n));
                if (!teil.empty()) k.teile.push_back(teil);
                teil.clear();
                continue;
            }
            teil.push_back({q.X, Ordinate(typ, q.Y)});
        }
        if (!teil.empty()) k.teile.push_back(teil);
        for (int n = 1; n <= static_cast<int>(g.k2[0].X); ++n)
            if (std::isnan(g.k2[static_cast<size_t>(n)].X)) k.brueche2.push_back(static_cast<size_t>(n));
        return k;
    }

    Einzel Punkt(int16_t typ, double x, double T, double p, int16_t i, int16_t j) {
        ProgramState& s = z_.s();
        s.diag.iDiagrammTyp = typ;
        s.diag.iIsoModus = IsotermTyp(typ) ? 1 : 2;
        s.diag.iDiagKomp1 = i;
        s.diag.iDiagKomp2 = j;
        float lo = 0, hi = 0, yv = 0, gy = 0, fYV = 0;
        SinglePointRec r;
        CalcSinglePoint(s, typ, x, T, p, 0, lo, hi, yv, gy, i, j, fYV, r);
        Einzel e;
        e.gefunden = r.bErrY1 == 0 && r.fY1 > 0;
        if (e.gefunden) {
            e.w = Ordinate(typ, r.fY1);
            e.y = XYTyp(typ) ? r.fY1 : fYV;
        }
        return e;
    }

    test::EosPaarZustand z_;
};

class EosKurvenTabelle : public EosKurven, public ::testing::WithParamInterface<size_t> {};

double Abstand(const Pt& q, const Pt& a, const Pt& b) {
    const double dx = b.x - a.x, dw = b.w - a.w, l2 = dx * dx + dw * dw;
    double t = l2 > 0 ? ((q.x - a.x) * dx + (q.w - a.w) * dw) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - a.x - t * dx, q.w - a.w - t * dw);
}

double AbstandZurKurve(const EosKurve& k, const Pt& q) {
    double best = std::numeric_limits<double>::infinity();
    for (const Teil& t : k.teile)
        for (size_t n = 0; n + 1 < t.size(); ++n) best = std::min(best, Abstand(q, t[n], t[n + 1]));
    return best;
}

// Whether a drawn segment runs across x, away from its ends by more than the tolerance.
bool Ueberspannt(const EosKurve& k, double x, double tol) {
    for (const Teil& t : k.teile)
        for (size_t n = 0; n + 1 < t.size(); ++n) {
            const double lo = std::min(t[n].x, t[n + 1].x), hi = std::max(t[n].x, t[n + 1].x);
            if (lo + tol < x && x < hi - tol) return true;
        }
    return false;
}

bool Gedeckt(const EosKurve& k, double x, double tol) {
    for (const Teil& t : k.teile)
        for (size_t n = 0; n + 1 < t.size(); ++n) {
            const double lo = std::min(t[n].x, t[n + 1].x), hi = std::max(t[n].x, t[n + 1].x);
            if (lo - tol <= x && x <= hi + tol) return true;
        }
    return false;
}

// The status names the composition x (as the status writes fractions, to four places).
bool Genannt(const std::string& status, double x) {
    for (double d : {0.0, -1e-4, 1e-4})
        if (status.find(FormatMask(x + d, "0.0000")) != std::string::npos) return true;
    return false;
}

constexpr double kToleranz = 0.01;

// The curve of the other order seen in this one's terms: fractions of the other component.
EosKurve Gespiegelt(const EosKurve& k, bool xy) {
    EosKurve m = k;
    for (Teil& t : m.teile)
        for (Pt& q : t) {
            q.x = 1 - q.x;
            if (xy) q.w = 1 - q.w;
        }
    return m;
}

// The compositions at which a check failed, for one message.
struct Befund {
    std::string was;
    std::vector<double> x;
};

std::string BefundText(const std::vector<Befund>& befunde) {
    std::string t;
    for (const Befund& b : befunde) {
        if (b.x.empty()) continue;
        t += "\n  " + b.was + " at x =";
        for (double x : b.x) t += " " + FormatMask(x, "0.0000");
    }
    return t;
}

// The checks of one curve against its single points, the other diagram of its condition (`partner`, with
// its single points) and the curve of the other order (`spiegel`, mirrored into this one's terms).
std::string Pruefe(int16_t typ, const EosKurve& k, const std::vector<Einzel>& punkte, const EosKurve& partner,
                   const std::vector<Einzel>& partnerPunkte, const EosKurve& spiegel,
                   const std::vector<Einzel>& spiegelPunkte) {
    const std::vector<double> raster = Raster();
    std::vector<Befund> b = {{"a bubble point, but the curve failed", {}},
                             {"a single point off the curve", {}},
                             {"a segment where the single point finds none", {}},
                             {"the other diagram of the condition differs in its single point", {}},
                             {"the other diagram of the condition draws no curve", {}},
                             {"the other order differs in its single point", {}},
                             {"a part that is a lone point", {}},
                             {"a part ending short of a pure component is not named", {}},
                             {"no part, but the curve is not reported as failed", {}},
                             {"the curve of the other order lies elsewhere", {}}};
    for (size_t n = 0; n < raster.size(); ++n) {
        const double x = raster[n];
        const Einzel &e = punkte[n], &f = partnerPunkte[n], &g = spiegelPunkte[raster.size() - 1 - n];
        if (e.gefunden && k.failed) b[0].x.push_back(x);
        if (e.gefunden && !k.failed && AbstandZurKurve(k, {x, e.w}) > kToleranz) b[1].x.push_back(x);
        if (!e.gefunden && Ueberspannt(k, x, kToleranz)) b[2].x.push_back(x);
        if (e.gefunden != f.gefunden || (e.gefunden && std::fabs(e.y - f.y) > 1e-5)) b[3].x.push_back(x);
        if (Ueberspannt(k, x, kToleranz) && !Gedeckt(partner, x, kToleranz)) b[4].x.push_back(x);
        if (e.gefunden != g.gefunden) b[5].x.push_back(x);
    }
    for (const Teil& t : k.teile) {
        if (!k.failed && t.size() < 2) b[6].x.push_back(t.front().x);
        for (const Pt& q : {t.front(), t.back()})
            if (q.x > 1e-6 && q.x < 1 - 1e-6 && !Genannt(k.status, q.x)) b[7].x.push_back(q.x);
        for (const Pt& q : t)
            if (!spiegel.failed && AbstandZurKurve(spiegel, q) > kToleranz) b[9].x.push_back(q.x);
    }
    if (!k.failed && k.teile.empty()) b[8].x.push_back(0);
    if (!XYTyp(typ) && k.brueche1 != k.brueche2) b.push_back({"the dew curve breaks elsewhere", {0}});
    return BefundText(b);
}

TEST_P(EosKurvenTabelle, EveryBubblePointOfTheSinglePointLiesOnTheDrawnCurve) {
    const EosPaar& a = Paare()[GetParam()];
    const std::vector<double> raster = Raster();
    struct Bedingung {
        double T, p;
        int16_t typen[2];
    };
    for (const int16_t eos : {kEosPR, kEosSRK})
        for (const double kij : {0.0, 0.05, 0.1}) {
            Mische(a, eos, kij);
            if (HasFatalFailure()) return;
            for (const Bedingung& c :
                 {Bedingung{a.T1, 0, {1, 3}}, Bedingung{a.T2, 0, {1, 3}}, Bedingung{0, a.p, {4, 6}}}) {
                // [order][type]: the curves and the single points on the grid.
                EosKurve kurve[2][2];
                std::vector<Einzel> punkt[2][2];
                for (int o = 0; o < 2; ++o)
                    for (int t = 0; t < 2; ++t) {
                        const int16_t typ = c.typen[t];
                        const int16_t i = o == 0 ? 1 : 2, j = o == 0 ? 2 : 1;
                        kurve[o][t] = Zeichne(typ, c.T, c.p, i, j);
                        for (double x : raster) punkt[o][t].push_back(Punkt(typ, x, c.T, c.p, i, j));
                    }
                for (int o = 0; o < 2; ++o)
                    for (int t = 0; t < 2; ++t) {
                        const int16_t typ = c.typen[t];
                        const EosKurve& k = kurve[o][t];
                        const std::string befund =
                            Pruefe(typ, k, punkt[o][t], kurve[o][1 - t], punkt[o][1 - t],
                                   Gespiegelt(kurve[1 - o][t], XYTyp(typ)), punkt[1 - o][t]);
                        EXPECT_TRUE(befund.empty())
                            << a.name << (eos == kEosPR ? " PR" : " SRK") << ", k(ij) " << kij << ", type "
                            << typ
                            << (IsotermTyp(typ) ? ", T " + std::to_string(c.T) : ", p " + std::to_string(c.p))
                            << (o == 0 ? "" : ", components in the order 2, 1") << "; status: " << k.status
                            << befund;
                    }
            }
        }
}

// The K-factor, relative-volatility and density curves follow the same bubble line as the boiling curve:
// ethanol/water (Peng-Robinson, k(ij) 0.1) at 70 degC breaks between x(2) = 0.9095 and 0.9962 in each of
// them, with the same note as in the p-x diagram up to the last place of the stretch, which each names as
// it draws it (its steps end it a little apart).
TEST_F(EosKurven, TheOtherCurvesOfTheBubbleLineBreakWhereItBreaks) {
    Mische(Paare()[0], kEosPR, 0.1);
    const double T = 343.15;
    const EosKurve px = Zeichne(1, T, 0, 1, 2);
    ASSERT_EQ(px.teile.size(), 2u) << px.status;
    const std::string hinweis = px.status.substr(0, px.status.find("   "));
    const std::string anfang = "no bubble point found for x(2) between 0.9095 and 0.996";
    EXPECT_EQ(hinweis.rfind(anfang, 0), 0u) << hinweis;
    const std::string rest = hinweis.substr(anfang.size() + 1);
    for (const int16_t typ : {5, 10, 181}) {
        const EosKurve k = Zeichne(typ, T, 0, 1, 2);
        ASSERT_FALSE(k.failed) << typ;
        ASSERT_EQ(k.teile.size(), 2u) << typ;
        for (size_t t = 0; t < 2; ++t) {
            EXPECT_NEAR(k.teile[t].front().x, px.teile[t].front().x, 1e-3) << typ;
            EXPECT_NEAR(k.teile[t].back().x, px.teile[t].back().x, 1e-3) << typ;
        }
        EXPECT_EQ(k.status.rfind(anfang, 0), 0u) << typ << ": " << k.status;
        EXPECT_EQ(k.status.substr(anfang.size() + 1, rest.size()), rest) << typ << ": " << k.status;
    }
}

std::string PaarName(const ::testing::TestParamInfo<size_t>& info) {
    return std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Paare, EosKurvenTabelle, ::testing::Range<size_t>(0, Paare().size()), PaarName);

}  // namespace
}  // namespace mixtherm
