/*
 * Checks how a chosen database file is loaded and which path is remembered for it. Small database
 * files are written to temporary folders, SelectAndLoadBank is called with the format number and a
 * name, and the error flag, the stored paths and the recorded messages are compared.
 */
#include "app/shell/SelectAndLoadBank.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Declare.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::NamensSatz;
using test::SchreibRoheBank;
using test::TempDir;

// The stored path keeps the folder the database was chosen in, and the next dialog starts there.
TEST(SelectAndLoadBank, TheStoredPathKeepsItsFolder) {
    // Two separate folders, so a stored path built from the program folder instead of the chosen
    // one would be noticed.
    TempDir app, other;
    std::filesystem::create_directory(other.path() / "dbs");
    const std::string chosen = (other.path() / "dbs" / "MINE.Z07").string();
    SchreibRoheBank(chosen, kZ07Rec, 1, {NamensSatz("Water", "7732-18-5", 1)});
    FakeProgram p(app.str());
    Flag BErr = 0;
    SelectAndLoadBank(p.s, 7, chosen, BErr);
    EXPECT_EQ(BErr, kFalse);
    EXPECT_EQ(p.s.bank.bBankGeladen, kTrue);
    EXPECT_EQ(p.s.bank.sBankZ07, chosen);
    // The remembered folder ends with a slash, ready for a file name to be appended.
    EXPECT_EQ(p.s.bank.sBankVerz, (other.path() / "dbs").string() + "/");
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST(SelectAndLoadBank, ABareNameIsTheProgramFoldersFile) {
    TempDir app;
    SchreibRoheBank(app.str() + "/OLD.Z06", kZ06Rec, 1, {NamensSatz("Water", "7732-18-5", 1)});
    FakeProgram p(app.str());
    Flag BErr = 0;
    // The name has no folder and is in lower case; it is resolved against the program folder and
    // stored in upper case. Format 6 fills only the Z06 path, and the Z07 path stays empty.
    SelectAndLoadBank(p.s, 6, "old.z06", BErr);
    EXPECT_EQ(BErr, kFalse);
    EXPECT_EQ(p.s.bank.sBankZ06, app.str() + "/OLD.Z06");
    EXPECT_EQ(p.s.bank.sBankVerz, app.str() + "/");
    EXPECT_EQ(p.s.bank.sBankZ07, "");
}

TEST(SelectAndLoadBank, FailuresAreReportedAndChangeNothing) {
    TempDir app;
    SchreibRoheBank(app.str() + "/GOOD.Z07", kZ07Rec, 1, {NamensSatz("Water", "7732-18-5", 1)});
    // A file that exists but announces zero records, as opposed to NONE.Z07 below, which does not
    // exist.
    SchreibRoheBank(app.str() + "/EMPTY.Z07", kZ07Rec, 0, {});
    FakeProgram p(app.str());
    Flag BErr = 0;
    // An empty name sets the error flag without any message.
    SelectAndLoadBank(p.s, 7, "", BErr);  // the dialog was cancelled
    EXPECT_EQ(BErr, kTrue);
    EXPECT_TRUE(p.msg.boxes.empty());

    SelectAndLoadBank(p.s, 7, app.str() + "/EMPTY.Z07", BErr);
    EXPECT_EQ(BErr, kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SelectAndLoadBank");
    // The expected text shortens the path with the same function and limit of 55, since the
    // temporary folder's name is not known beforehand.
    EXPECT_EQ(p.msg.boxes[0].text,
              "database not found or empty in record 1:\r\n" + KuerzePfad(app.str() + "/EMPTY.Z07", 55));

    SelectAndLoadBank(p.s, 7, app.str() + "/GOOD.Z07", BErr);
    // BErr still holds kTrue from the failure before, so this also shows that a successful load
    // resets it.
    ASSERT_EQ(BErr, kFalse);
    const std::string stored = p.s.bank.sBankZ07;
    SelectAndLoadBank(p.s, 7, app.str() + "/NONE.Z07", BErr);
    EXPECT_EQ(BErr, kTrue);
    // Boxes add up over the calls, so the new message is at index 1. It has an extra line because
    // a database is loaded this time, and that one must remain in use with its path and its single
    // substance.
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(p.msg.boxes[1].title, "Message from Sub SelectAndLoadBank");
    EXPECT_EQ(p.msg.boxes[1].text, "database not found or empty:\r\n" +
                                       KuerzePfad(app.str() + "/NONE.Z07", 55) +
                                       "\r\nThe data base loaded is used further on");
    EXPECT_EQ(p.s.bank.sBankZ07, stored);
    EXPECT_EQ(p.s.bank.nBankStoffe, 1);
}

}  // namespace
}  // namespace mixtherm
