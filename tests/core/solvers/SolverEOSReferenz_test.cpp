// Bubble, dew and flash points of the fugacity-coefficient concept found without a caller's start value,
// against tools/reference/cubic_eos_reference.py (textbook Peng-Robinson 1976 and Soave 1972 with the
// van der Waals one-fluid rule and k12, solved by Newton's method from continuation starts; critical data
// of the substance database).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/solvers/Azeotrop.h"
#include "core/solvers/Flash.h"
#include "core/solvers/SaettigungEOS.h"
#include "core/solvers/Siedepunkt.h"
#include "support/EosFixtures.h"

namespace mixtherm {
namespace {

using test::Substance;

// Perry 8th ed. table 2-141 as in the substance database.
constexpr Substance kCH4{190.564f, 4599.0f, 0.0115f, 16.042f};
constexpr Substance kC4{425.12f, 3796.0f, 0.2002f, 58.122f};
constexpr Substance kC3{369.83f, 4248.0f, 0.1523f, 44.096f};
constexpr Substance kC2{305.32f, 4872.0f, 0.0995f, 30.069f};
constexpr Substance kC3H6{364.85f, 4600.0f, 0.1376f, 42.08f};

void Mische(ProgramState& s, Substance a, Substance b, int eos, double k12) {
    ASSERT_EQ(test::SetupEos(s, {a, b}, eos), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = static_cast<int16_t>(eos);
    s.model.iMixRule = 2;
    s.model.iParSet = 11;
    s.mix.dTcMax = std::max(a.Tc, b.Tc);
    test::SetParValue(s, 11, 1, 1, 2, k12);
}

std::vector<double> Bin(double x1) {
    return {0, x1, 1 - x1};
}

void ExpectRelFall(double actual, double expected, double rel, const std::string& what) {
    EXPECT_NEAR(actual, expected, rel * std::fabs(expected)) << what;
}

// x1; bubble p at T and its y1; the bubble T at that p; the dew p at T of the vapour y1 = x1 and its
// liquid x1; the dew T at that p; the flash of the feed z1 = x1 at T and pf: liquid and vapour x1.
struct ReferenzPunkt {
    double x1, pb, yb, Tb, pd, xd, Td, pf, xf, yf;
};

struct ReferenzFall {
    const char* name;
    Substance a, b;
    int eos;
    double k12, T;
    std::vector<ReferenzPunkt> points;
};

const std::vector<ReferenzFall>& ReferenzFaelle() {
    static const std::vector<ReferenzFall> f = {
        {"PR methane/n-butane",
         kCH4,
         kC4,
         kEosPR,
         0.0133,
         310.93,
         {{0.05, 1286.5016527530602, 0.6813919689238025, 310.93, 375.36166602426755, 0.0011156113185419668,
           310.93, 830.9316593886639, 0.0257214116492121, 0.5361491462147456},
          {0.2, 4230.428926114216, 0.8590163569136163, 310.93, 453.19207298232067, 0.005343092336827936,
           310.93, 2341.810499548268, 0.10506241287187289, 0.7998440590496797},
          {0.4, 8416.647118600718, 0.8734792695733206, 310.93, 622.5436309219297, 0.014507613149001944,
           310.93, 4519.595374761324, 0.21418612543545879, 0.8629687573859416},
          {0.55, 11473.120842678663, 0.8457734678855985, 310.93, 860.0608748382988, 0.02728343108009168,
           310.93, 6166.590858758481, 0.29361899200301395, 0.8748142090234536},
          {0.65, 13108.135665346343, 0.8044457048219434, 310.93, 1150.3835762847277, 0.042779329645626876,
           310.93, 7129.2596208155355, 0.33926644833929803, 0.8761705752586098}}},
        {"SRK methane/n-butane",
         kCH4,
         kC4,
         kEosSRK,
         0.0133,
         310.93,
         {{0.05, 1302.9887618574455, 0.6847982472479455, 310.93, 378.08143308330216, 0.0011036202455229553,
           310.93, 840.5350974703738, 0.025699625073164607, 0.5392416811348508},
          {0.2, 4275.413943036838, 0.8628925410611605, 310.93, 456.261392499519, 0.005282976160210166, 310.93,
           2365.8376677681786, 0.1047963667105137, 0.8029660935314075},
          {0.4, 8474.538663885034, 0.8796727901448326, 310.93, 626.0218292950036, 0.014328048726431427,
           310.93, 4550.280246590019, 0.21340815468998167, 0.8667431308210378},
          {0.55, 11550.287627545002, 0.8554411939296404, 310.93, 863.2588043436327, 0.02690048540582918,
           310.93, 6206.773215944318, 0.2929920598246376, 0.8794797565214505},
          {0.65, 13240.609768720986, 0.8178766930396097, 310.93, 1151.7790804909498, 0.042086218561714794,
           310.93, 7196.1944246059675, 0.3398011882379039, 0.8814471872776088}}},
        {"PR CO2/propane",
         test::kCO2Ref,
         kC3,
         kEosPR,
         0.1315,
         290.0,
         {{0.1, 1409.49215371381, 0.43869894086078354, 290.0, 859.3525997991487, 0.013808487264203525, 290.0,
           1134.4223767564795, 0.05625365621474263, 0.30849042728974785},
          {0.3, 2547.352926488133, 0.6891991196198622, 290.0, 1120.0201928914998, 0.0540006706328843, 290.0,
           1833.6865596898165, 0.17050571409903237, 0.5658708993848636},
          {0.5, 3484.7201199390297, 0.7845916787671933, 290.0, 1587.821499690276, 0.12915262211626283, 290.0,
           2536.2708098146527, 0.29786123753198884, 0.6877616194422677},
          {0.7, 4279.9856154299805, 0.8504974934614441, 290.0, 2633.2904910631214, 0.3167428651530401, 290.0,
           3456.638053246551, 0.49340478378108826, 0.7822118740644451}}},
        {"SRK CO2/propane",
         test::kCO2Ref,
         kC3,
         kEosSRK,
         0.1315,
         290.0,
         {{0.1, 1394.287489864358, 0.43120262470690346, 290.0, 867.2596429566903, 0.014362513198324432, 290.0,
           1130.7735664105242, 0.056593882760675715, 0.3023413071653742},
          {0.3, 2503.3280336906573, 0.6870879047177877, 290.0, 1126.865432448671, 0.0559593683505984, 290.0,
           1815.0967330696642, 0.1721911741121787, 0.5624837098751034},
          {0.5, 3435.971253739621, 0.7864641141343489, 290.0, 1588.6167744930833, 0.1328624695833785, 290.0,
           2512.294014116352, 0.3017614548536851, 0.6883054651378009},
          {0.7, 4243.310381559979, 0.8544328483341131, 290.0, 2601.2451133576906, 0.319389149692376, 290.0,
           3422.2777474588347, 0.4967997214716454, 0.7852639204614826}}},
        {"PR ethane/propylene",
         kC2,
         kC3H6,
         kEosPR,
         0.0089,
         280.0,
         {{0.1, 908.7091034448437, 0.257771066737207, 280.0, 781.9176471662249, 0.033613512866456155, 280.0,
           845.3133753055342, 0.06683246096405268, 0.18455522427226945},
          {0.4, 1490.4530250644787, 0.6513299423433648, 280.0, 1061.7009523975341, 0.17977157933704818, 280.0,
           1276.0769887310064, 0.2906504973878378, 0.5449464812689091},
          {0.7, 2107.590503180197, 0.8510944390278369, 280.0, 1610.8065279976788, 0.4604849272640208, 280.0,
           1859.1985155889379, 0.5825983519601378, 0.7834475701576952},
          {0.9, 2566.455193802018, 0.9516620363431388, 280.0, 2317.1109762071474, 0.7943819989422323, 280.0,
           2441.783085004583, 0.8481730558310142, 0.9265593098254006}}},
        {"SRK ethane/propylene",
         kC2,
         kC3H6,
         kEosSRK,
         0.0089,
         280.0,
         {{0.1, 917.3523029259405, 0.25870050398421757, 280.0, 788.739240349869, 0.0334573267584159, 280.0,
           853.0457716379047, 0.06674974914533753, 0.18508430753430344},
          {0.4, 1505.0790898108469, 0.6524810841112134, 280.0, 1070.5895927959325, 0.17900534538947616, 280.0,
           1287.8343413033897, 0.29021160266549967, 0.5457057000355575},
          {0.7, 2126.5965271095956, 0.8517032584486997, 280.0, 1623.615003835974, 0.4590795414433608, 280.0,
           1875.1057654727847, 0.5818357582364256, 0.783823440854201},
          {0.9, 2587.433334741698, 0.9518455608672092, 280.0, 2335.2695285985546, 0.7935660813483049, 280.0,
           2461.3514316701267, 0.8477659150728519, 0.9266531121097831}}},
    };
    return f;
}

TEST(SolverEosReferenz, BubbleDewAndFlashPointsWithoutAStartValue) {
    for (const ReferenzFall& f : ReferenzFaelle()) {
        ProgramState s;
        Mische(s, f.a, f.b, f.eos, f.k12);
        for (const ReferenzPunkt& r : f.points) {
            const std::string at = std::string(f.name) + " x1=" + std::to_string(r.x1);
            const std::vector<double> x = Bin(r.x1), none = Bin(0);
            double vL = 0, vV = 0, TStart = 0;
            int16_t err = 5, dev = 0;
            ExpectRelFall(CalcBubblePointPressure(s, f.T, x, 0, none, s.res.aK, vL, vV, err), r.pb, 1e-6,
                          at + " pb");
            EXPECT_EQ(err, 0) << at;
            EXPECT_NEAR(s.res.aY[1], r.yb, 1e-6) << at;
            s.res.aY.assign(3, 0.0);
            ExpectRelFall(CalcBubblePointTemperature(s, r.pb, x, TStart, none, dev, s.res.aK, vL, vV), r.Tb,
                          1e-6, at + " Tb");
            ExpectRelFall(CalcFlashPressure(s, f.T, 1.0, x), r.pd, 1e-6, at + " pd");
            EXPECT_NEAR(s.res.aXWork[1], r.xd, 1e-6) << at;
            TStart = 0;
            ExpectRelFall(CalcFlashTemperature(s, r.pd, 1.0, x, TStart, none), r.Td, 1e-6, at + " Td");
            const double eta = CalcFlashEtaV(s, f.T, r.pf, x);
            EXPECT_NEAR(s.res.aXWork[1], r.xf, 1e-6) << at;
            EXPECT_NEAR(s.res.aY[1], r.yf, 1e-6) << at;
            EXPECT_NEAR(eta, (r.x1 - r.xf) / (r.yf - r.xf), 1e-6) << at;
        }
    }
}

// Methane/n-butane (Peng-Robinson, k12 = 0.0133) at 277.59 K: the iteration's own start lands on the
// trivial solution for these liquids; the result is the bubble point.
TEST(SolverEosReferenz, BubblePressureOfMethaneButaneAtLowMethaneFractions) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    const double ref[][3] = {{0.05, 894.6849060884139, 0.8446415185842164},
                             {0.1, 1692.9814989908482, 0.9071294402035185},
                             {0.2, 3367.9494356249293, 0.9390541739255208},
                             {0.3, 5148.391345183394, 0.9461894257634588}};
    for (const auto& r : ref) {
        const std::vector<double> x = Bin(r[0]), none = Bin(0);
        double vL = 0, vV = 0;
        int16_t err = 5;
        ExpectRelFall(CalcBubblePointPressure(s, 277.59, x, 0, none, s.res.aK, vL, vV, err), r[1], 1e-6,
                      "x1=" + std::to_string(r[0]));
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(s.res.aY[1], r[2], 1e-6);
        EXPECT_LT(vL, 0.5 * vV);
    }
}

// A bubble-temperature curve at 3000 kPa walked as the curve generator walks it, from pure n-butane in
// steps of 0.01, each point started from the one before: every point is a real bubble point on one
// smooth curve.
TEST(SolverEosReferenz, BubbleTemperatureCurveAt3000kPaIsSmooth) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    const double ref[][3] = {
        {1, 406.64830441193214, 0.03449200084766627}, {11, 339.1307074661388, 0.670329128281092},
        {21, 258.7784047985602, 0.9666595931310666},  {31, 224.44284259094312, 0.9925485904604904},
        {41, 207.00741540180755, 0.9971586526400279}, {51, 196.4711826794413, 0.9985602869698499},
        {61, 189.61325608977648, 0.9991295347155903}, {71, 185.06501971366265, 0.9994076073698539},
        {81, 182.0796115161964, 0.999566488559986},   {91, 179.95287032020937, 0.9996906095943081},
        {99, 177.5971791410671, 0.9999186541588921}};
    std::vector<double> T(101);
    double TStart = 0;
    s.res.aY.assign(3, 0.0);
    size_t next = 0;
    for (int i = 0; i <= 100; ++i) {
        const std::vector<double> x = Bin(0.01 * i);
        double vL = 0, vV = 0;
        int16_t dev = 0;
        T[i] = CalcBubblePointTemperature(s, 3000, x, TStart, s.res.aY, dev, s.res.aK, vL, vV);
        ASSERT_GT(T[i], 0) << i;
        if (i > 0 && i < 100) {
            EXPECT_TRUE(PhasesDiffer(vL, vV)) << i;
        }
        TStart = T[i];
        if (next < std::size(ref) && i == static_cast<int>(ref[next][0])) {
            ExpectRelFall(T[i], ref[next][1], 1e-6, "point " + std::to_string(i));
            // the vapour of a continued point carries the iteration's own tolerance (2e-6 in ln sum Kx)
            EXPECT_NEAR(s.res.aY[1], ref[next][2], 1e-4) << i;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(ref));
    for (int i = 1; i < 100; ++i) EXPECT_LT(std::fabs(T[i + 1] - 2 * T[i] + T[i - 1]), 2.0) << i;
}

// The feeds of a two-phase state whose own composition has a single volume root, and a vapour whose
// dew point has no bubble point of the feed to start from.
TEST(SolverEosReferenz, FlashAndDewPointThatNeedAStandardStart) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    for (const double z1 : {0.3, 0.5}) {
        const double eta = CalcFlashEtaV(s, 310.93, 5000, Bin(z1));
        EXPECT_NEAR(s.res.aXWork[1], 0.23757997305889797, 1e-6);
        EXPECT_NEAR(s.res.aY[1], 0.8680520771458634, 1e-6);
        EXPECT_NEAR(eta, z1 == 0.3 ? 0.09900521614909069 : 0.41622781601278364, 1e-6);
    }
    ProgramState c;
    Mische(c, test::kCO2Ref, kC3, kEosPR, 0.1315);
    ExpectRelFall(CalcFlashPressure(c, 290, 1.0, Bin(0.5)), 1587.821499690276, 1e-6, "dew p");
    EXPECT_NEAR(c.res.aXWork[1], 0.12915262211626283, 1e-6);
    // Wilson's K-factors put this feed in one phase; the stability test of the feed finds the split.
    std::vector<double> K(3);
    WilsonK(c, 260, 1525.87890625, K);
    ASSERT_LT(0.45 * (K[1] - 1) + 0.55 * (K[2] - 1), 0);
    EXPECT_NEAR(FlashEOSWilson(c, 260, 1525.87890625, Bin(0.45)), 0.17765016489980265, 1e-6);
    EXPECT_NEAR(c.res.aXWork[1], 0.3707097576993182, 1e-6);
    EXPECT_NEAR(c.res.aY[1], 0.8170377548920182, 1e-6);
}

// The pressure and the temperature of a given vapour fraction: the iteration's own secant steps settle
// on states that are no split of the feed; the result is the state the flash confirms.
TEST(SolverEosReferenz, FlashPressureAndTemperatureAtAVapourFraction) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    // pressure or temperature, the fixed T or p, z1, eta(V), result, x1, y1
    const double ref[][7] = {
        {1, 310.93, 0.3, 0.3, 2102.3965069654246, 0.09270853431033815, 0.783680086609211},
        {1, 310.93, 0.1, 0.3, 533.8732428167903, 0.009714978741110035, 0.3106650496040766},
        {0, 3000, 0.1, 0.7, 397.0463859584327, 0.03151949798992414, 0.1293487865757468}};
    for (const auto& r : ref) {
        double TStart = 0;
        const std::vector<double> z = Bin(r[2]), none = Bin(0);
        const double u = r[0] != 0 ? CalcFlashPressure(s, r[1], r[3], z)
                                   : CalcFlashTemperature(s, r[1], r[3], z, TStart, none);
        ExpectRelFall(u, r[4], 1e-6, "z1=" + std::to_string(r[2]));
        EXPECT_NEAR(s.res.aXWork[1], r[5], 1e-6);
        EXPECT_NEAR(s.res.aY[1], r[6], 1e-6);
    }
}

// Bubble points from no start where the two phases are hard to tell apart, also as the flash at vapour
// fraction 0 and, at their pressure, as the bubble temperature. Reference:
// tests/core/solvers/phiphi_reference.py (Newton on the equilibrium equations, continued in x from a far
// start; the azeotrope by the secant method on y1 - x1; the lower bubble temperature by the secant method
// in T).
//  - CO2 (1)/ethane (2), k12 = 0.13, 250 K: a pressure-maximum azeotrope at x2 = 0.33410003, 2138.47527 kPa.
//    Around it the vapour equals the liquid to 1e-5 and less while the phase volumes stay far apart.
//  - Methane (1)/n-butane (2), k12 = 0.0133, 310.93 K, close to the mixture critical point (13766.8 kPa at
//    x2 = 0.2615): the phases differ by 1 % in volume and substitution barely moves. At that pressure the
//    liquid has a second, lower bubble temperature (its isopleth passes a pressure maximum in between),
//    which the temperature solve reaches from below.
TEST(SolverEosReferenz, BubblePointsAtAnAzeotropeAndNearTheCriticalPoint) {
    struct ReferenzFall {
        Substance a, b;
        double k12, T, x2, p, y2, Tb, rel;
    } const faelle[] = {
        {test::kCO2Ref, kC2, 0.13, 250, 0.1, 2008.7790399734017, 0.1700267585538633, 250, 1e-7},
        {test::kCO2Ref, kC2, 0.13, 250, 0.33408, 2138.4752731136696, 0.33408943886234854, 250, 1e-7},
        {test::kCO2Ref, kC2, 0.13, 250, 0.3341, 2138.4752737724566, 0.334100012337214, 250, 1e-7},
        {test::kCO2Ref, kC2, 0.13, 250, 0.33412, 2138.475273117121, 0.3341105856903953, 250, 1e-7},
        {test::kCO2Ref, kC2, 0.13, 250, 0.6, 2025.1781353504766, 0.4842539110234849, 250, 1e-7},
        {kCH4, kC4, 0.0133, 310.93, 0.3, 13620.882232310494, 0.22795850342211776, 307.5781144428724, 1e-6},
        {kCH4, kC4, 0.0133, 310.93, 0.28, 13730.451334732128, 0.24424513009823678, 300.66744809156086, 1e-6},
        {kCH4, kC4, 0.0133, 310.93, 0.265, 13765.073459365683, 0.25807512138070376, 295.25476641093644, 1e-6},
    };
    for (const ReferenzFall& f : faelle) {
        ProgramState s;
        Mische(s, f.a, f.b, kEosPR, f.k12);
        const std::string at = "Tc1=" + std::to_string(f.a.Tc) + " x2=" + std::to_string(f.x2);
        const std::vector<double> x = Bin(1 - f.x2), none = Bin(0);
        double vL = 0, vV = 0, TStart = 0;
        int16_t err = 5, dev = 0;
        ExpectRelFall(CalcBubblePointPressure(s, f.T, x, 0, none, s.res.aK, vL, vV, err), f.p, f.rel, at);
        EXPECT_EQ(err, 0) << at;
        EXPECT_NEAR(s.res.aY[2], f.y2, f.rel) << at;
        EXPECT_NEAR(s.res.aK[2], f.y2 / f.x2, 10 * f.rel) << at;
        ExpectRelFall(CalcFlashPressure(s, f.T, 0.0, x), f.p, f.rel, at + " flash");
        s.res.aY.assign(3, 0.0);
        ExpectRelFall(CalcBubblePointTemperature(s, f.p, x, TStart, none, dev, s.res.aK, vL, vV), f.Tb, f.rel,
                      at + " T");
    }
}

// The azeotrope search walks the bubble points across the azeotrope at T and at its pressure p.
TEST(SolverEosReferenz, AzeotropeFoundAtItsTemperatureAndAtItsPressure) {
    ProgramState s;
    Mische(s, test::kCO2Ref, kC2, kEosPR, 0.13);
    for (const int16_t mode : {1, 2}) {
        double x2 = 0;
        Flag maximum = kFalse;
        int16_t err = 0;
        EXPECT_EQ(IsBinaerAzeotrop(s, mode, 250, 2138.475273772453, x2, maximum, err), kTrue) << mode;
        EXPECT_EQ(err, 0) << mode;
        EXPECT_NEAR(x2, 0.3341000261753576, 2e-6) << mode;
        EXPECT_EQ(maximum, kTrue) << mode;
    }
}

// A feed that stays one phase is no split, and a vapour at a temperature where no dew point exists gives
// a failure, not a number.
TEST(SolverEosReferenz, NoSplitIsAFailure) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    EXPECT_EQ(CalcFlashEtaV(s, 310.93, 200, Bin(0.3)), -1);    // all vapour
    EXPECT_EQ(CalcFlashEtaV(s, 310.93, 20000, Bin(0.1)), -1);  // compressed liquid above the bubble point
    EXPECT_EQ(CalcFlashPressure(s, 500, 1.0, Bin(0.5)), 0);    // above both critical temperatures
}

// Methane-richer than the mixture critical point at 310.93 K (x2 = 0.2615, see above) no liquid boils:
// no bubble pressure, though the iteration may creep up to the trivial solution (at x2 = 0.21 it stopped
// at 11616.5 kPa with y2 = 0.209991 and the two volumes 2e-5 apart, and was taken for a bubble point).
TEST(SolverEosReferenz, NoBubblePointBeyondTheCriticalComposition) {
    ProgramState s;
    Mische(s, kCH4, kC4, kEosPR, 0.0133);
    for (const double x2 : {0.195, 0.21, 0.225, 0.25, 0.26}) {
        double vL = 0, vV = 0;
        int16_t err = 0;
        s.res.aY.assign(3, 0.0);
        EXPECT_EQ(CalcBubblePointPressure(s, 310.93, Bin(1 - x2), 0, Bin(0), s.res.aK, vL, vV, err), 0) << x2;
    }
}

}  // namespace
}  // namespace mixtherm
