// The UNIFAC parameter files the build writes into the program folder, checked against published
// activity coefficients and against the groups of the sample substances.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "base/TextFile.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"
#include "core/activity/ModUNIF.h"
#include "core/activity/O_UNIFAC.h"
#include "core/activity/UnifacParFile.h"
#include "core/solvers/CalcActivityCoefficients.h"

namespace mixtherm {
namespace {

using test::Gruppen;
using test::Mischung;
using test::RelDiff;

constexpr int kModUnif = 20, kOUnif = 21;

// A state whose program folder is the build's, with the shipped files as the current ones.
struct Geliefert {
    test::FakeProgram p{MIXTHERM_APP_DIR};
    ProgramState& s = p.s;
    Geliefert() {
        s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
        s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
    }
    // Activity coefficients of components given as group strings (the same for both models).
    std::vector<double> Gamma(int model, double T, const std::vector<std::string>& groups,
                              std::vector<double> x, int16_t& err) {
        const int n = static_cast<int>(groups.size());
        Mischung(s, n);
        for (int i = 1; i <= n; ++i) {
            s.mix.aStoff[static_cast<size_t>(i)].ModUnifGruppen = groups[static_cast<size_t>(i - 1)];
            s.mix.aStoff[static_cast<size_t>(i)].OUnifGruppen = groups[static_cast<size_t>(i - 1)];
        }
        s.model.iGEModell = static_cast<int16_t>(model);
        x.insert(x.begin(), 0.0);
        std::vector<double> g;
        CalcActivityCoefficients(s, T, x, g, err);
        return g;
    }
};

const std::string kHexan = Gruppen({{2, 1}, {4, 2}});
const std::string kButanon = Gruppen({{1, 1}, {1, 2}, {1, 18}});
const std::string kAceton = Gruppen({{1, 1}, {1, 18}});
const std::string kPentan = Gruppen({{2, 1}, {3, 2}});
using test::kGruppenEthanol;

TEST(ShippedUnifacFiles, OriginalUnifacGivesPublishedActivityCoefficients) {
    const struct {
        const char* source;
        double T;
        std::vector<std::string> groups;
        std::vector<double> x, gamma;
        double tol;  // half a unit of the last published digit
    } cases[] = {
        {"Gmehling, Kolbe, Kleiber, Rarey, Chemical Thermodynamics for Process Simulation, example 5.22: "
         "n-hexane/2-butanone at 60 degC",
         333.15,
         {kHexan, kButanon},
         {0.5, 0.5},
         {1.428, 1.365},
         0.0005},
        {"Poling, Prausnitz, O'Connell, The Properties of Gases and Liquids, 5th ed., example 8-12: "
         "acetone/n-pentane at 307 K",
         307,
         {kAceton, kPentan},
         {0.047, 0.953},
         {4.99, 1.005},
         0.005},
    };
    for (const auto& c : cases) {
        Geliefert g;
        int16_t err = 1;
        const std::vector<double> gamma = g.Gamma(kOUnif, c.T, c.groups, c.x, err);
        ASSERT_EQ(err, 0) << c.source;
        for (size_t i = 0; i < c.gamma.size(); ++i)
            EXPECT_NEAR(gamma[i + 1], c.gamma[i], c.tol) << c.source << ", component " << i + 1;
    }
}

TEST(ShippedUnifacFiles, ModifiedUnifacGivesThePublishedQuaternaryExample) {
    // Gmehling, Kolbe, Kleiber, Rarey, Chemical Thermodynamics for Process Simulation, example 11.02
    // (azeotropic points of benzene/cyclohexane/acetone/ethanol with mod. UNIFAC; the published worked
    // solution gives eight decimals at 373.15 K, x = 0.2, 0.3, 0.2, 0.2). The example used the table of
    // Jakob et al. (2006); of the pairs it needs, only CH2CO/cy-CH2 (main groups 9 and 42) was revised
    // later, so the shipped file is used with that one record in its 2006 form (168.2, -0.8197, 0 and
    // 464.5, 0.1542, 0, the 2006 table as transcribed in CalebBell/thermo). The tables are held in single
    // precision, which moves the seventh digit; 1e-6 relative is the agreement that leaves.
    test::TempDir dir;
    std::string text;
    ASSERT_TRUE(ReadTextFile(std::string(MIXTHERM_APP_DIR) + "/MODUNIFPLUS_2018.PAR", text));
    const size_t at = text.find("\n9,42,");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, text.find('\r', at + 1) - at - 1, "9,42,168.2,-0.8197,0,464.5,0.1542,0");
    dir.Write("MODUNIF5PLUS.PAR", text);
    Geliefert g;
    g.s.app.sAppPfad = dir.str();
    g.s.model.sModUnifDatei = "MODUNIF5PLUS.PAR";
    int16_t err = 1;
    const std::vector<double> gamma =
        g.Gamma(kModUnif, 373.15, {Gruppen({{6, 9}}), Gruppen({{6, 78}}), kAceton, kGruppenEthanol},
                {0.2, 0.3, 0.2, 0.2}, err);
    ASSERT_EQ(err, 0);
    const double published[] = {1.18643111, 1.44028013, 1.20447983, 1.97207061};
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(RelDiff(gamma[static_cast<size_t>(i + 1)], published[i]), 1e-6) << i + 1;
}

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::vector<std::map<std::string, std::string>> LiesTabelle(const std::string& name) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(std::string(MIXTHERM_UNIFAC_TABLES) + "/" + name, text)) << name;
    const std::vector<std::string> lines = SplitLines(text);
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> head = SplitCsv(lines[0]);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = SplitCsv(lines[i]);
        std::map<std::string, std::string> r;
        for (size_t k = 0; k < head.size() && k < f.size(); ++k) r[head[k]] = f[k];
        rows.push_back(r);
    }
    return rows;
}

// "1:1;2:1;14:1" (subgroup:count) as a group string.
std::string AusListe(const std::string& list) {
    std::string out;
    std::stringstream ss(list);
    std::string item;
    int c = 0;
    while (std::getline(ss, item, ';')) {
        const size_t colon = item.find(':');
        char cell[16];
        std::snprintf(cell, sizeof cell, "%05d",
                      std::stoi(item.substr(colon + 1)) * 1000 + std::stoi(item.substr(0, colon)));
        out += (c++ ? "," : "") + std::string(cell);
    }
    for (; c < 7; ++c) out += ",00000";
    return out;
}

TEST(ShippedUnifacFiles, ReproduceTheReferenceTableOfBothModels) {
    // unifac-reference-gammas.csv: an independent implementation of both models with the same public tables
    // in double precision, six decimals; the single-precision tables move the seventh digit.
    const auto rows = LiesTabelle("unifac-reference-gammas.csv");
    ASSERT_EQ(rows.size(), 22u);
    for (const auto& r : rows) {
        const bool mod = r.at("model").find("modified") != std::string::npos;
        const double x1 = std::stod(r.at("x1"));
        Geliefert g;
        int16_t err = 1;
        const std::vector<double> gamma =
            g.Gamma(mod ? kModUnif : kOUnif, std::stod(r.at("T_K")),
                    {AusListe(r.at("groups_1")), AusListe(r.at("groups_2"))}, {x1, 1 - x1}, err);
        const std::string what =
            r.at("model") + " " + r.at("component_1") + "/" + r.at("component_2") + " " + r.at("T_K");
        ASSERT_EQ(err, 0) << what;
        EXPECT_LT(RelDiff(gamma[1], std::stod(r.at("gamma1"))), 2e-6) << what << ": " << gamma[1];
        EXPECT_LT(RelDiff(gamma[2], std::stod(r.at("gamma2"))), 2e-6) << what << ": " << gamma[2];
    }
}

TEST(ShippedUnifacFiles, ListEveryGroupOfTheSampleSubstances) {
    Geliefert g;
    int16_t err = 0;
    LoadModUnifPar(g.s, err);
    ASSERT_EQ(err, 0);
    LoadOUnifPar(g.s, err);
    ASSERT_EQ(err, 0);
    const auto rows = LiesTabelle("substance-groups.csv");
    ASSERT_EQ(rows.size(), 50u);
    int mitGruppen = 0;
    for (const auto& r : rows) {
        for (int c = 1; c <= 7; ++c) {
            const int vm = static_cast<int>(UnifacZelle(r.at("modunifac_string"), c));
            const int vo = static_cast<int>(UnifacZelle(r.at("ounifac_string"), c));
            if (vm > 0 && vm % 1000 != 199) {
                EXPECT_TRUE(g.s.act.mod.aModUnifGelistet[static_cast<size_t>(vm % 1000)])
                    << r.at("name") << " " << vm;
            }
            if (vo > 0) {
                EXPECT_TRUE(g.s.act.orig.aOUnifGelistet[static_cast<size_t>(vo % 1000)])
                    << r.at("name") << " " << vo;
            }
        }
        mitGruppen += UnifacZelle(r.at("ounifac_string"), 1) > 0;
    }
    EXPECT_EQ(mitGruppen, 41);
}

TEST(ShippedUnifacFiles, EveryPairOfSampleSubstancesComputesExceptThePublishedGaps) {
    // The public tables lack a few main-group pairs (data/unifac/README.md, from the sample data's notes):
    // 10 pairs of the sample substances in original UNIFAC, 26 in the Dortmund model.
    const auto rows = LiesTabelle("substance-groups.csv");
    for (int model : {kOUnif, kModUnif}) {
        const char* column = model == kOUnif ? "ounifac_string" : "modunifac_string";
        std::vector<std::pair<std::string, std::string>> stoffe;
        for (const auto& r : rows) {
            const double first = UnifacZelle(r.at(column), 1);
            if (first > 0 && static_cast<int>(first) % 1000 != 199)
                stoffe.emplace_back(r.at("name"), r.at(column));
        }
        ASSERT_EQ(stoffe.size(), 41u);
        Geliefert g;
        int fehlend = 0;
        std::string liste;
        for (size_t i = 0; i < stoffe.size(); ++i)
            for (size_t j = i + 1; j < stoffe.size(); ++j) {
                int16_t err = 0;
                const std::vector<double> gamma =
                    g.Gamma(model, 330, {stoffe[i].second, stoffe[j].second}, {0.5, 0.5}, err);
                if (err != 0) {
                    ++fehlend;
                    liste += stoffe[i].first + "/" + stoffe[j].first + "; ";
                } else {
                    EXPECT_TRUE(std::isfinite(gamma[1]) && gamma[1] > 0 && std::isfinite(gamma[2]) &&
                                gamma[2] > 0)
                        << stoffe[i].first << "/" << stoffe[j].first;
                }
            }
        EXPECT_EQ(fehlend, model == kOUnif ? 10 : 26) << liste;
        if (model == kOUnif) {
            EXPECT_NE(liste.find("Chloroform/Aniline"), std::string::npos) << liste;
        }
    }
}

}  // namespace
}  // namespace mixtherm
