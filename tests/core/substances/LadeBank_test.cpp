/*
 * Checks how a substance database file is opened and its index of names, numbers, formulas and
 * structures is filled. The tests write small databases with a chosen header count, load them
 * through Lade and inspect the bank part of the program state. That part holds the index arrays,
 * the count and the open file, which must change together: a successful load replaces all of them,
 * and a failed one leaves the previous set in use. Index entries count from 1, so each array
 * checked for size has one element more than there are substances.
 */
#include "core/substances/LadeBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/dbeditor/BankDatei.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::NamensSatz;
using test::SchreibRoheBank;
using test::TempDir;

// A load has two separate failure reports: bFehlt for a database that is absent or counts no
// substances, BErr for one that cannot be read as the requested type.
struct LadeErgebnis {
    Flag bFehlt, BErr;
};

LadeErgebnis Lade(ProgramState& s, int16_t typ, const std::string& path) {
    LadeErgebnis e{};
    LadeBank(s, typ, path, e.bFehlt, e.BErr);
    return e;
}

// The numbers 11 to 13 differ from the positions 1 to 3, so a mix-up of the two shows. The blanks
// around the structure are there to be trimmed.
std::vector<BankSatz> Drei() {
    BankSatz a = NamensSatz("Water", "7732-18-5", 11);
    a.Formel = "H2O";
    a.Struktur = "  O  ";
    return {a, NamensSatz("Methanol", "67-56-1", 12), NamensSatz("Ethanol", "64-17-5", 13)};
}

// The file holds five records but its header counts three; the header decides, and the surplus
// records stay out of the index.
TEST(LadeBank, ReadsAsManyRecordsAsTheHeaderCounts) {
    TempDir dir;
    std::vector<BankSatz> fuenf = Drei();
    fuenf.push_back(NamensSatz("Propanol", "71-23-8", 14));
    fuenf.push_back(NamensSatz("Butanol", "71-36-3", 15));
    SchreibRoheBank(dir.str() + "/A.Z07", kZ07Rec, 3, fuenf);
    FakeProgram p;
    const auto e = Lade(p.s, 7, dir.str() + "/A.Z07");
    EXPECT_EQ(e.bFehlt, kFalse);
    EXPECT_EQ(e.BErr, kFalse);
    ASSERT_EQ(p.s.bank.nBankStoffe, 3);
    ASSERT_EQ(p.s.bank.aBankName.size(), 4u);
    EXPECT_EQ(p.s.bank.aBankName[1], "Water");
    EXPECT_EQ(p.s.bank.aBankName[3], "Ethanol");
    EXPECT_EQ(p.s.bank.aBankNr[2], 12);
    // CAS number and formula keep the blank padding of their fixed-length fields, while name and
    // structure are trimmed. Code comparing them must allow for that.
    EXPECT_EQ(p.s.bank.aBankCAS[1], "7732-18-5   ");
    EXPECT_EQ(p.s.bank.aBankFormel[1], "H2O             ");
    EXPECT_EQ(p.s.bank.aBankStruktur[1], "O");
    EXPECT_TRUE(p.shell.enabled.empty());  // no menus, no messages of its own
    EXPECT_TRUE(p.msg.boxes.empty());
    ASSERT_NE(p.s.bank.pBankDatei, nullptr);  // the file stays open for record reads
    BankSatz satz;
    // Record numbers in the file are one higher than index positions, because the header comes
    // first: record 3 is substance 2, Methanol, with number 12.
    EXPECT_TRUE(p.s.bank.pBankDatei->LiesSatz(3, satz));
    EXPECT_EQ(satz.SystNr, 12);
}

TEST(LadeBank, IndexNamesLoseNulAndBlankPaddingAndKeepTheirFurtherNames) {
    TempDir dir;
    BankSatz nul = NamensSatz("", "1", 1);
    // The NUL characters are appended as a counted string, since a plain literal would end at its
    // first NUL when converted.
    nul.NameA = std::string("Water") + std::string(55, '\0');
    BankSatz mitte = NamensSatz("", "2", 2);
    // The outer blanks go, but the NUL between the words becomes a blank; dropping it would join
    // them to "Aceticacid".
    mitte.NameA = std::string("  Acetic") + '\0' + "acid  ";
    BankSatz mehrere = NamensSatz("Ethanol;Ethyl alcohol;Alcohol", "3", 3);
    // The index holds UTF-8, so the single byte on disk becomes two. The hex escape ends before
    // the "t", which is no hex digit.
    BankSatz umlaut = NamensSatz("\xC4thanol", "4", 4);  // Windows-1252 on disk
    SchreibRoheBank(dir.str() + "/A.Z07", kZ07Rec, 4, {nul, mitte, mehrere, umlaut});
    FakeProgram p;
    Lade(p.s, 7, dir.str() + "/A.Z07");
    EXPECT_EQ(p.s.bank.aBankName[1], "Water");
    EXPECT_EQ(p.s.bank.aBankName[2], "Acetic acid");
    EXPECT_EQ(p.s.bank.aBankName[3], "Ethanol;Ethyl alcohol;Alcohol");
    EXPECT_EQ(p.s.bank.aBankName[4], "Äthanol");
}

// The first record is given a structure, but the older layout does not carry it. The index still
// has an entry for it, an empty one, so it can be read without asking for the database type.
TEST(LadeBank, AZ06DatabaseHasNoStructures) {
    TempDir dir;
    SchreibRoheBank(dir.str() + "/OLD.Z06", kZ06Rec, 3, Drei());
    FakeProgram p;
    const auto e = Lade(p.s, 6, dir.str() + "/OLD.Z06");
    EXPECT_EQ(e.BErr, kFalse);
    ASSERT_EQ(p.s.bank.nBankStoffe, 3);
    EXPECT_EQ(p.s.bank.aBankName[1], "Water");
    EXPECT_EQ(p.s.bank.aBankStruktur[1], "");
    EXPECT_EQ(p.s.bank.aBankNr[3], 13);
}

// The requested name also differs from the stored one in upper and lower case, so the lookup must
// ignore case even on a file system that does not.
TEST(LadeBank, ANameWithoutFolderIsLookedUpInTheProgramFolder) {
    TempDir dir;
    SchreibRoheBank(dir.str() + "/Sample.z07", kZ07Rec, 3, Drei());
    FakeProgram p(dir.str());
    const auto e = Lade(p.s, 7, "SAMPLE.Z07");
    EXPECT_EQ(e.bFehlt, kFalse);
    EXPECT_EQ(e.BErr, kFalse);
    EXPECT_EQ(p.s.bank.nBankStoffe, 3);
}

// Every failure leaves the database that was open usable: its count, its index and its record reads.
TEST(LadeBank, AFailedOpenKeepsThePreviousDatabase) {
    TempDir dir;
    SchreibRoheBank(dir.str() + "/GOOD.Z07", kZ07Rec, 3, Drei());
    SchreibRoheBank(dir.str() + "/EMPTY.Z07", kZ07Rec, 0, {});
    SchreibRoheBank(dir.str() + "/NEGATIVE.Z07", kZ07Rec, -5, Drei());
    SchreibRoheBank(dir.str() + "/SHORT.Z07", kZ07Rec, 5, Drei());  // header counts more than the file holds
    { std::ofstream(dir.str() + "/STUB.Z07", std::ios::binary) << "only a few bytes"; }
    // A missing file and a header count of zero or below give bFehlt. A file too short for its
    // header or its count, and an unsupported type number, give BErr; the last case uses the
    // intact file to show that the type alone is enough.
    struct Case {
        std::string file;
        int16_t typ;
        Flag bFehlt, BErr;
    } cases[] = {
        {"MISSING.Z07", 7, kTrue, kFalse},  {"EMPTY.Z07", 7, kTrue, kFalse},
        {"NEGATIVE.Z07", 7, kTrue, kFalse}, {"SHORT.Z07", 7, kFalse, kTrue},
        {"STUB.Z07", 7, kFalse, kTrue},     {"GOOD.Z07", 5, kFalse, kTrue},
    };
    // Each case starts with a fresh program and a good load, so one failure cannot hide or cause
    // another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        FakeProgram p;
        ASSERT_EQ(Lade(p.s, 7, dir.str() + "/GOOD.Z07").BErr, kFalse);
        const auto e = Lade(p.s, c.typ, dir.str() + "/" + c.file);
        EXPECT_EQ(e.bFehlt, c.bFehlt);
        EXPECT_EQ(e.BErr, c.BErr);
        EXPECT_EQ(p.s.bank.nBankStoffe, 3);
        ASSERT_EQ(p.s.bank.aBankName.size(), 4u);
        EXPECT_EQ(p.s.bank.aBankName[2], "Methanol");
        BankSatz satz;
        ASSERT_NE(p.s.bank.pBankDatei, nullptr);
        // Reading a record shows that the old file itself is still open, which the index arrays
        // alone would not prove. Record 4 is the third substance, number 13.
        EXPECT_TRUE(p.s.bank.pBankDatei->LiesSatz(4, satz));
        EXPECT_EQ(satz.SystNr, 13);
    }
}

// With nothing to fall back on, the file pointer must stay null, so that no half-opened database
// is taken for a usable one.
TEST(LadeBank, AFailedOpenWithoutAPreviousDatabaseLeavesNoneOpen) {
    TempDir dir;
    SchreibRoheBank(dir.str() + "/EMPTY.Z07", kZ07Rec, 0, {});
    FakeProgram p;
    const auto e = Lade(p.s, 7, dir.str() + "/EMPTY.Z07");
    EXPECT_EQ(e.bFehlt, kTrue);
    EXPECT_EQ(p.s.bank.pBankDatei, nullptr);
    EXPECT_EQ(p.s.bank.nBankStoffe, 0);
}

// The second database is smaller and of the other type, so leftover index entries would show in
// the array size and a file not exchanged would show in the layout.
TEST(LadeBank, ASecondDatabaseReplacesTheFirst) {
    TempDir dir;
    SchreibRoheBank(dir.str() + "/A.Z07", kZ07Rec, 3, Drei());
    SchreibRoheBank(dir.str() + "/B.Z06", kZ06Rec, 1, {NamensSatz("Benzene", "71-43-2", 9)});
    FakeProgram p;
    Lade(p.s, 7, dir.str() + "/A.Z07");
    const auto e = Lade(p.s, 6, dir.str() + "/B.Z06");
    EXPECT_EQ(e.BErr, kFalse);
    EXPECT_EQ(p.s.bank.nBankStoffe, 1);
    EXPECT_EQ(p.s.bank.aBankName.size(), 2u);
    EXPECT_EQ(p.s.bank.aBankName[1], "Benzene");
    EXPECT_EQ(p.s.bank.pBankDatei->Layout().typ, 6);
}

}  // namespace
}  // namespace mixtherm
