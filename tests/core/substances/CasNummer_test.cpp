// CAS registry numbers: the numbers and check digits below are those the registry gives for the
// substances named (the check digit also worked out by hand, weights 1, 2, 3 ... from the right).
#include "core/substances/CasNummer.h"

#include <gtest/gtest.h>

#include "SampleData.h"
#include "core/substances/LadeBank.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

TEST(CasNummer, TakesRealNumbers) {
    for (const char* cas : {"67-64-1",     // acetone: 4*1 + 6*2 + 7*3 + 6*4 = 61, check digit 1
                            "7732-18-5",   // water
                            "64-17-5",     // ethanol
                            "67-56-1",     // methanol
                            "108-88-3",    // toluene
                            "124-38-9",    // carbon dioxide
                            "7440-37-1",   // argon
                            "50-00-0",     // formaldehyde
                            " 71-43-2  ",  // benzene, blanks around it as a fixed-length field holds it
                            "1234567-89-5"})  // seven digits in front: 9*1 + 8*2 + ... + 1*9 = 165
        EXPECT_EQ(CasFehler(cas), "") << cas;
}

TEST(CasNummer, RefusesAWrongCheckDigitNamingTheOneExpected) {
    EXPECT_EQ(CasFehler("64-17-6"), "64-17-6 has the check digit 6, 5 is expected: the number is mistyped");
    EXPECT_EQ(CasFehler("67-46-1"), "67-46-1 has the check digit 1, 9 is expected: the number is mistyped");
    EXPECT_NE(CasFehler("7732-18-4"), "");
    EXPECT_NE(CasFehler("7723-18-5"), "");  // two digits swapped
}

TEST(CasNummer, RefusesWhatHasNotTheForm) {
    for (const char* text : {"", "-", "7-abc", "7-17-5", "12345678-90-3", "64-1-5", "64-175-5", "64-17-55",
                             "64-17", "64175", "64 17 5", "64--17-5", "64-17-5-", "-64-17-5", "64-17-x",
                             "CAS 64-17-5", "64-17-5 x", "6a-17-5"}) {
        const std::string grund = CasFehler(text);
        EXPECT_NE(grund.find("is no CAS number"), std::string::npos) << text << ": " << grund;
    }
}

// Every substance of the sample database carries a CAS number the editor would take.
TEST(CasNummer, EveryNumberOfTheSampleDatabase) {
    test::FakeProgram p(MIXTHERM_APP_DIR);
    Flag bFehlt = 0, BErr = 0;
    LadeBank(p.s, 7, sampledb::kSampleDatabase, bFehlt, BErr);
    ASSERT_EQ(BErr, kFalse);
    ASSERT_GT(p.s.bank.nBankStoffe, 0);
    for (int k = 1; k <= p.s.bank.nBankStoffe; ++k)
        EXPECT_EQ(CasFehler(p.s.bank.aBankCAS[static_cast<size_t>(k)]), "") << k;
}

}  // namespace
}  // namespace mixtherm
