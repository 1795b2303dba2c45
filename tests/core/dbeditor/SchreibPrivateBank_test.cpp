/*
 * Checks how a mixture is written out as a private database of its own. The fixture writes a
 * source database, opens it with a chosen mixture and loads the components into the program state;
 * this must come before the write, which merges that working data with fields taken from the
 * source records. The tests then reopen the result and look at single records, where record 1 is
 * the header and component i sits in record i + 1. They cover order and numbering, which side wins
 * for a field, a change of file type, an unreadable source record and an unknown type.
 */
#include "core/dbeditor/SchreibPrivateBank.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dbeditor/BankDatei.h"
#include "core/dbeditor/BankWerte.h"
#include "base/TextForms.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::EthanolSatz;
using test::FakeProgram;
using test::OeffneMitMischung;
using test::SchreibRoheBank;
using test::TempDir;

// A database of four substances; the mixture takes positions 3, 1 and 4.
class PrivateBankTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BankSatz a = EthanolSatz("Alpha;first;x");
        // With a zero here, loading has to derive the value from the van der Waals volume set on
        // the next line.
        a.Werte[BankWert::UniquacR] = 0;
        a.Werte[BankWert::VdwVolumen] = 0.01f;
        a.Werte[kVerdampfungWerte.kopfIndex] = 7.5f;  // a head value: carried over
        a.Werte[kAntoineNiederdruckWerte.grenzen] = 300.6f;
        a.Werte[120] = 42;  // a value the program never reads
        a.NameB = "Alpha (de)";
        BankSatz b = EthanolSatz(std::string(60, 'B'));
        // A number that must not reach the output, where the records are numbered afresh from 1.
        b.SystNr = 777;
        BankSatz c = EthanolSatz("Gamma");
        // A zero melting value with a second one present makes the load fall back on the second,
        // 190.
        c.Werte[BankWert::Tm] = 0;
        c.Werte[BankWert::Tm2] = 190;
        src_ = dir_.str() + "/SRC.Z07";
        SchreibRoheBank(src_, kZ07Rec, 4, {a, EthanolSatz("Delta"), b, c});
        // Component 1 becomes the record of sixty B, component 2 Alpha and component 3 Gamma;
        // Delta stays out. A failure here ends SetUp, and the test body does not run.
        ASSERT_TRUE(OeffneMitMischung(p_.s, 7, src_, {3, 1, 4}));
        Flag k, d, h;
        LadeAlleKomp(p_.s, k, d, h);
    }
    // Opens the written file as the database and returns record `nr`.
    BankSatz Satz(const std::string& path, const BankLayout& l, int nr) {
        BankDatei datei;
        // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(datei.Oeffne(path, l));
        BankSatz satz;
        EXPECT_TRUE(datei.LiesSatz(nr, satz));
        return satz;
    }
    // Declared before p_ and therefore destroyed after it, so the directory object outlives the
    // program state that was opened on a file inside it.
    TempDir dir_;
    FakeProgram p_;
    std::string src_;
};

TEST_F(PrivateBankTest, OneRecordPerComponentInMixtureOrder) {
    const std::string out = dir_.str() + "/PRIVATE.Z07";
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 7, out));
    EXPECT_EQ(std::filesystem::file_size(out), 4u * 950);
    const BankSatz kopf = Satz(out, kZ07Rec, 1);
    // The header counts the components of the mixture, not the four substances of the source.
    EXPECT_EQ(kopf.SystNr, 3);
    EXPECT_EQ(kopf.Formel, FixedText(BankKopfDatumHeute(), 16));
    EXPECT_EQ(kopf.NameA, std::string(60, ' '));
    EXPECT_EQ(Satz(out, kZ07Rec, 2).NameA, std::string(60, 'B'));
    EXPECT_EQ(Satz(out, kZ07Rec, 3).NameA, FixedText("Alpha", 60));  // the name before the first ";"
    EXPECT_EQ(Satz(out, kZ07Rec, 4).NameA, FixedText("Gamma", 60));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Satz(out, kZ07Rec, i + 1).SystNr, i);
}

TEST_F(PrivateBankTest, WorkingDataOverCarriedOverFields) {
    // Component 2 is Alpha, so the edit must appear in record 3. It is made after loading and
    // exists in the working data alone; the source file still holds the old value.
    p_.s.mix.aDeltaHvPar[2].A = 12345;  // an edit in the database editor
    p_.s.mix.aDeltaHvPar[2].THi = 480;
    const std::string out = dir_.str() + "/PRIVATE.Z07";
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 7, out));
    const BankSatz alpha = Satz(out, kZ07Rec, 3);
    EXPECT_EQ(alpha.Werte[BankWert::UniquacR], 0.6592f);  // round4(0.01 * 1000/15.17)
    EXPECT_EQ(alpha.Werte[BankWert::VdwVolumen], 0.01f);  // carried over
    // The source holds 300.6; the written limit is a whole number.
    EXPECT_EQ(alpha.Werte[kAntoineNiederdruckWerte.grenzen], 301.0f);
    EXPECT_EQ(alpha.Werte[kVerdampfungWerte.erster], 12345.0f);
    EXPECT_EQ(alpha.Werte[kVerdampfungWerte.grenzen + 1], 480.0f);
    EXPECT_EQ(alpha.Werte[kVerdampfungWerte.kopfIndex], 7.5f);
    EXPECT_EQ(alpha.Werte[120], 42.0f);
    EXPECT_EQ(alpha.NameB, FixedText("Alpha (de)", 107));
    EXPECT_EQ(alpha.Werte[BankWert::Tc], 514.0f);
    EXPECT_EQ(Satz(out, kZ07Rec, 4).Werte[BankWert::Tm], 190.0f);  // taken over from E(92)
}

TEST_F(PrivateBankTest, APrivateDatabaseOpensLikeAnyOther) {
    const std::string out = dir_.str() + "/PRIVATE.Z07";
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 7, out));
    FakeProgram q;
    // Positions count the substances without the header, so 1, 2, 3 takes the private file in its
    // own order and the components line up with those of p_.
    ASSERT_TRUE(OeffneMitMischung(q.s, 7, out, {1, 2, 3}));
    Flag k, d, h;
    LadeAlleKomp(q.s, k, d, h);
    EXPECT_EQ(q.s.bank.nBankStoffe, 3);
    EXPECT_EQ(q.s.bank.aBankNr[3], 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(q.s.mix.aStoff[i].Name, p_.s.mix.aStoff[i].Name);
        EXPECT_EQ(q.s.mix.aTc[i], p_.s.mix.aTc[i]);
        // For Alpha this compares a derived value: the first load computed 0.6592, the file stores
        // it, and the second load must take it unchanged.
        EXPECT_EQ(q.s.mix.aStoff[i].UniquacR, p_.s.mix.aStoff[i].UniquacR);
        EXPECT_EQ(q.s.mix.aP0Code[i], p_.s.mix.aP0Code[i]);
    }
    EXPECT_EQ(k, kTrue);
    EXPECT_EQ(d, kTrue);
}

TEST_F(PrivateBankTest, AZ06SourceFeedsAZ07File) {
    SchreibRoheBank(dir_.str() + "/OLD.Z06", kZ06Rec, 2, {EthanolSatz("Old one"), EthanolSatz("Old two")});
    // Replaces the mixture of SetUp by a single component, the second substance of the old file,
    // which therefore lands in record 2 of the output.
    ASSERT_TRUE(OeffneMitMischung(p_.s, 6, dir_.str() + "/OLD.Z06", {2}));
    Flag k, d, h;
    LadeAlleKomp(p_.s, k, d, h);
    const std::string out = dir_.str() + "/FROMOLD.Z07";
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 7, out));
    const BankSatz satz = Satz(out, kZ07Rec, 2);
    EXPECT_EQ(satz.NameA, FixedText("Old two", 60));
    // The second name is padded to the 107 characters of the type 7 field, although the type 6
    // source keeps it in 50.
    EXPECT_EQ(satz.NameB, FixedText("Ethanol", 107));
    EXPECT_EQ(satz.Werte[BankWert::VdwFlaeche], 4.93e8f);
    // The same loaded mixture written as type 6, where the name field is 50 wide instead of 60.
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 6, dir_.str() + "/FROMOLD.Z06"));
    EXPECT_EQ(Satz(dir_.str() + "/FROMOLD.Z06", kZ06Rec, 2).NameA, FixedText("Old two", 50));
}

// A source record that cannot be read gives an empty start, never the previous component's fields.
TEST_F(PrivateBankTest, AnUnreadableSourceRecordCarriesNothingOver) {
    // The source has four substances, so position 99 cannot be read. The component was loaded
    // before this change, so its working data is intact and the write still succeeds.
    p_.s.mix.aKompIndex[3] = 99;
    const std::string out = dir_.str() + "/PRIVATE.Z07";
    ASSERT_TRUE(SchreibPrivateBank(p_.s, 7, out));
    const BankSatz satz = Satz(out, kZ07Rec, 4);
    EXPECT_EQ(satz.NameA, FixedText("Gamma", 60));  // from the working data
    EXPECT_EQ(satz.NameB, std::string(107, ' '));
    // Alpha, the component written just before, has 42 here and 0.01 as its volume, so a record
    // buffer that was not emptied would show in these two values.
    EXPECT_EQ(satz.Werte[120], 0.0f);
    EXPECT_EQ(satz.Werte[BankWert::VdwVolumen], 0.0f);
}

TEST_F(PrivateBankTest, UnknownTypeWritesNothing) {
    EXPECT_FALSE(SchreibPrivateBank(p_.s, 5, dir_.str() + "/X.Z05"));
    // A refused type must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir_.str() + "/X.Z05"));
}

}  // namespace
}  // namespace mixtherm
