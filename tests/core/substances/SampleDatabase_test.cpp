// The generated sample database and synonym list, loaded through the program's own reader and loader and
// checked against the source table and its second-source check values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "SampleData.h"
#include "SourceTable.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "core/substances/Synom.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"
#include "core/solvers/LiquidProperties.h"
#include "core/solvers/VaporPressure.h"

namespace mixtherm {
namespace {

using sampledb::ParseNumber;
using sampledb::SourceTable;
using test::FakeProgram;
using test::OeffneMitMischung;

// Full path for OeffneMitMischung; LadeBank is given the bare file name instead and finds it
// through the program's directory.
const std::string kSampleDb = std::string(MIXTHERM_APP_DIR) + "/" + sampledb::kSampleDatabase;

// Returns NaN when ParseNumber stores nothing, for instance for a gap in the table. Callers test
// for that with isnan and skip the check, so a missing reference value is not an error.
double Number(const SourceTable& t, size_t r, const std::string& column) {
    double v = NAN;
    ParseNumber(t.Field(r, column), v);
    return v;
}

// The source table is read once for the whole suite and only read by the tests. It must be static
// because googletest builds a new fixture object for each test.
class SampleDatabase : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Allocated before the read, so TearDownTestSuite can delete it even when reading fails.
        table_ = new SourceTable;
        std::string error;
        ASSERT_TRUE(table_->Read(MIXTHERM_SUBSTANCE_TABLE, error)) << error;
    }
    static void TearDownTestSuite() {
        delete table_;
        table_ = nullptr;
    }
    static SourceTable* table_;
};
SourceTable* SampleDatabase::table_ = nullptr;

TEST_F(SampleDatabase, IndexListsEverySubstanceOfTheTable) {
    FakeProgram p(MIXTHERM_APP_DIR);
    Flag bFehlt = 0, BErr = 0;
    LadeBank(p.s, 7, sampledb::kSampleDatabase, bFehlt, BErr);
    ASSERT_EQ(bFehlt, kFalse);
    ASSERT_EQ(BErr, kFalse);
    ASSERT_EQ(static_cast<size_t>(p.s.bank.nBankStoffe), table_->Rows());
    for (size_t r = 0; r < table_->Rows(); ++r) {
        // Index arrays count from 1 and table rows from 0: row 0 is position 1. CAS number and
        // formula need Trim, name and structure must match as they are.
        const auto k = r + 1;
        EXPECT_EQ(p.s.bank.aBankName[k], table_->Field(r, "name"));
        EXPECT_EQ(Trim(p.s.bank.aBankCAS[k]), table_->Field(r, "cas"));
        EXPECT_EQ(Trim(p.s.bank.aBankFormel[k]), table_->Field(r, "formula"));
        EXPECT_EQ(p.s.bank.aBankStruktur[k], table_->Field(r, "structure_smiles"));
        // The id has to be a number that fits int16_t; converting a NaN to an integer is
        // undefined.
        EXPECT_EQ(p.s.bank.aBankNr[k], static_cast<int16_t>(Number(*table_, r, "id")));
    }
}

// Every substance, loaded ten at a time as a mixture: complete data, and its equations agree with the
// normal boiling point (each within 0.5 K) and with the second sources' liquid density (1 %) and
// enthalpy of vaporization (5 %) at 298.15 K.
TEST_F(SampleDatabase, EverySubstanceLoadsWithEquationsThatMatchTheCheckValues) {
    const size_t n = table_->Rows();
    // Fixed on purpose beside Rows(): a shortened table would otherwise pass with fewer substances
    // checked.
    ASSERT_EQ(n, 50u);
    // With 50 rows this makes five mixtures, positions 1 to 10 up to 41 to 50; std::min would cut
    // a last incomplete group.
    for (size_t first = 0; first < n; first += 10) {
        FakeProgram p(MIXTHERM_APP_DIR);
        std::vector<int16_t> positions;
        for (size_t r = first; r < std::min(n, first + 10); ++r)
            positions.push_back(static_cast<int16_t>(r + 1));
        ASSERT_TRUE(OeffneMitMischung(p.s, 7, kSampleDb, positions));
        Flag krit = 0, dampf = 0, hv = 0;
        LadeAlleKomp(p.s, krit, dampf, hv);
        EXPECT_EQ(krit, kTrue);
        EXPECT_EQ(dampf, kTrue);
        EXPECT_EQ(hv, kTrue);
        EXPECT_EQ(p.s.lage.bOmegaOK, kTrue);
        EXPECT_TRUE(p.msg.boxes.empty());
        std::vector<int16_t> flags;
        Flag volOK = 0;
        // Must follow LadeAlleKomp, whose parameters it uses. It fills res.aVL, which the density
        // check below divides by.
        CalcLiquidDensities(p.s, 298.15, flags, volOK);
        const MixtureData& m = p.s.mix;
        for (size_t j = 0; j < positions.size(); ++j) {
            const int i = static_cast<int>(j) + 1;
            const size_t r = first + j;
            SCOPED_TRACE(table_->Field(r, "name"));
            EXPECT_EQ(Trim(m.aStoff[i].Name), table_->Field(r, "name"));
            EXPECT_GT(m.aTc[i], 0);
            EXPECT_GT(m.aPc[i], 0);
            // Only 0 stands for a missing value; a negative one is allowed.
            EXPECT_NE(m.aOmega[i], 0);
            EXPECT_GT(m.aStoff[i].UniquacR, 0);
            EXPECT_GT(m.aStoff[i].UniquacQ, 0);
            EXPECT_EQ(m.aStoff[i].ModUnifGruppen, table_->Field(r, "modunifac_string"));
            EXPECT_EQ(m.aStoff[i].OUnifGruppen, table_->Field(r, "ounifac_string"));
            EXPECT_NE(m.aStoff[i].ModUnifGruppen.substr(0, 5), "00000");  // groups, or the marker 199
            EXPECT_NE(m.aP0Code[i], "<> ");
            EXPECT_GT(m.aRhoLPar[i].Tcr, 0);
            EXPECT_GT(m.aRhoLPar[i].TLo, 0);
            EXPECT_GT(m.aDeltaHvPar[i].TLo, 0);
            EXPECT_GT(m.aTb[i], 0);

            const double tb = Number(*table_, r, "tb_K");
            struct Eq {
                const char* code;
                int16_t lo, hi;
            } eqs[] = {{"FRO", m.aP0ParFRO[i].TLo, m.aP0ParFRO[i].THi},
                       {"WAG", m.aP0ParWAG[i].TLo, m.aP0ParWAG[i].THi},
                       {"ALP", m.aP0ParALP[i].TLo, m.aP0ParALP[i].THi},
                       {"AHP", m.aP0ParAHP[i].TLo, m.aP0ParAHP[i].THi}};
            int equations = 0;
            for (const Eq& e : eqs) {
                // A lower limit of 0 marks an equation the record does not have.
                if (e.lo == 0) continue;
                ++equations;
                EXPECT_GT(e.hi, e.lo) << e.code;
                // Placed after the count, so a substance without a boiling point must still have
                // its two equations and valid limits.
                if (std::isnan(tb)) continue;
                int16_t dev = 0;
                Flag err = 0;
                // The equation is named explicitly, so each one present is solved at 101.325 kPa,
                // not just the one chosen in aP0Code.
                const double T = CalcBoilingTemperature(p.s, i, 101.325, e.code, dev, err);
                EXPECT_EQ(err, kFalse) << e.code;
                EXPECT_NEAR(T, tb, 0.5) << e.code;
            }
            EXPECT_GE(equations, 2);

            const double rhoRef = Number(*table_, r, "chk_rhol298_ref_kg_m3");
            if (!std::isnan(rhoRef)) {
                // Guards the division below. Molar mass in kg/kmol over volume in m3/kmol gives
                // kg/m3: for ethanol 46.068 / 0.05862 is about 786.
                ASSERT_GT(p.s.res.aVL[i], 0);
                EXPECT_NEAR(m.aMolMasse[i] / p.s.res.aVL[i], rhoRef, 0.01 * rhoRef);
            }
            // Either source may have a gap, and each one present is checked by itself. A reference
            // of 40000 J/mol allows a deviation of 2000.
            for (const char* column : {"chk_hlv298_crc_J_mol", "chk_hlv298_vdi_J_mol"}) {
                const double hRef = Number(*table_, r, column);
                if (std::isnan(hRef)) continue;
                EXPECT_NEAR(CalcEnthalpyOfVaporization(p.s, i, 298.15), hRef, 0.05 * hRef) << column;
            }
        }
    }
}

// Carbon dioxide has no normal boiling point in the table: the load derives one from its equation
// (the table's check: FROST gives 185.61 K at 101.325 kPa).
TEST_F(SampleDatabase, CarbonDioxideGetsItsBoilingPointFromItsEquation) {
    size_t co2 = 0;
    while (co2 < table_->Rows() && table_->Field(co2, "cas") != "124-38-9") ++co2;
    // If the search fails, co2 equals Rows(), and co2 + 1 would be a position beyond the database.
    ASSERT_LT(co2, table_->Rows());
    FakeProgram p(MIXTHERM_APP_DIR);
    ASSERT_TRUE(OeffneMitMischung(p.s, 7, kSampleDb, {1, static_cast<int16_t>(co2 + 1)}));
    Flag krit = 0, dampf = 0, hv = 0;
    LadeAlleKomp(p.s, krit, dampf, hv);
    // The record's own boiling point stays 0; the derived one appears only in aTb.
    EXPECT_EQ(p.s.mix.aStoff[2].Tb, 0.0f);
    EXPECT_EQ(p.s.mix.aP0Code[2], "FRO");
    EXPECT_NEAR(p.s.mix.aTb[2], 185.61, 0.01);
    // The derived 185.61 K, rounded to whole kelvins, also becomes the lower limit of the AUG
    // equation.
    EXPECT_EQ(p.s.mix.aP0ParAUG[2].TLo, 186);
}

// The synonym list: one block per substance, search forms only, in Windows-1252.
TEST_F(SampleDatabase, SynonymListHasABlockPerSubstance) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(std::string(MIXTHERM_APP_DIR) + "/SYNOM7.TXT", text));
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "END");
    std::map<std::string, std::vector<std::string>> blocks;
    size_t l = 0;
    // Each pass consumes one block: CAS number, name line with "*", synonyms, empty line. The
    // assertions on l keep a cut-off list from being read past its end.
    while (l < lines.size() && lines[l] != "END") {
        const std::string cas = lines[l++];
        ASSERT_LT(l, lines.size());
        EXPECT_EQ(lines[l].substr(0, 1), "*");
        EXPECT_NE(lines[l].find('_'), std::string::npos);  // main name and formula at least
        ++l;
        // A CAS number that occurs twice would add to the same entry, and the number of blocks
        // would then fall short of the row count checked below.
        std::vector<std::string>& synonyms = blocks[cas];
        while (l < lines.size() && !lines[l].empty()) {
            // A line is in search form when SynonymSchluessel leaves it unchanged.
            EXPECT_EQ(lines[l], SynonymSchluessel(lines[l])) << "not in search form: " << lines[l];
            synonyms.push_back(lines[l++]);
        }
        ASSERT_LT(l, lines.size()) << "block " << cas << " not closed by an empty line";
        ++l;
    }
    ASSERT_EQ(blocks.size(), table_->Rows());
    for (size_t r = 0; r < table_->Rows(); ++r) {
        // For an absent CAS number operator[] yields an empty list, so the search below fails with
        // the substance's name instead of crashing.
        const auto& synonyms = blocks[table_->Field(r, "cas")];
        EXPECT_NE(std::find(synonyms.begin(), synonyms.end(), SynonymSchluessel(table_->Field(r, "name"))),
                  synonyms.end())
            << table_->Field(r, "name");
    }
    // The umlaut stays in the search form: the entry is ESSIGSÄURE, while the name line keeps the
    // spelling Essigsäure in quotes.
    const auto& acetic = blocks["64-19-7"];
    EXPECT_NE(std::find(acetic.begin(), acetic.end(), "ESSIGSÄURE"), acetic.end());
    EXPECT_NE(text.find("*Acetic acid_\"Essigsäure\"_C2H4O2"), std::string::npos);
}

TEST(SampleData, AValueThatIsNoNumberStopsTheGenerator) {
    test::TempDir dir;
    // Read takes any text, so both tables load; the word in mw_kg_kmol is refused only when the
    // records are built, and the error has to quote it.
    dir.Write("s.csv", "id,cas,formula,name,mw_kg_kmol\n1,7732-18-5,H2O,Water,eighteen\n");
    dir.Write("n.csv", "cas,name_de,synonyms_de\n");
    SourceTable s, n;
    std::string error;
    ASSERT_TRUE(s.Read(dir.str() + "/s.csv", error));
    ASSERT_TRUE(n.Read(dir.str() + "/n.csv", error));
    std::vector<BankSatz> records;
    EXPECT_FALSE(sampledb::BuildSampleRecords(s, n, records, error));
    EXPECT_NE(error.find("eighteen"), std::string::npos);
}

TEST(SampleData, TwoSubstancesMayNotShareASearchForm) {
    test::TempDir dir;
    // "Beta" is a synonym of the first substance and "Beta-" the name of the second. Both reduce
    // to BETA, so a search for it could not tell the two apart.
    dir.Write("s.csv", "id,cas,formula,name,synonyms\n1,1-1-1,X,Alpha,Beta\n2,2-2-2,Y,Beta-,\n");
    dir.Write("n.csv", "cas,name_de,synonyms_de\n");
    SourceTable s, n;
    std::string error, text;
    ASSERT_TRUE(s.Read(dir.str() + "/s.csv", error));
    ASSERT_TRUE(n.Read(dir.str() + "/n.csv", error));
    EXPECT_FALSE(sampledb::BuildSynonymList(s, n, text, error));
    EXPECT_NE(error.find("BETA"), std::string::npos);
}

}  // namespace
}  // namespace mixtherm
