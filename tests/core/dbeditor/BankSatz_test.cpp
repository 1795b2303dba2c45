/*
 * Checks the byte image of a substance record in two layouts, 950 bytes for type 7 and 776 for
 * type 6, and the files built from such records. One sample record is encoded and compared with
 * offsets written out by hand, so that an encoder and decoder sharing the same wrong offset cannot
 * pass unnoticed. The round trip then covers cutting and padding, and the file tests look at the
 * raw bytes on disk, where a header record precedes the data.
 */
#include "core/dbeditor/BankSatz.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

using test::TempDir;

// Builds the value from the highest byte down, so the result does not depend on the byte order of
// the machine running the test.
float FloatAt(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + static_cast<size_t>(i)]);
    return std::bit_cast<float>(v);
}

int16_t Int16At(const std::string& bytes, size_t offset) {
    // The cast restores the sign: the bytes 2E FB join to 64302, which becomes -1234.
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

BankSatz DistinctRecord() {
    BankSatz s;
    s.Formel = "C2H6O";
    s.Struktur = "CCO";
    s.NameA = "Ethanol;Alcohol";
    s.NameB = "Ethanol (de)";
    s.CASRN = "64-17-5";
    s.ModUnifGruppen = "01001,01002,01014,00000,00000,00000,00000";
    s.OUnifGruppen = "01001,01002,01015,00000,00000,00000,00000";
    s.SystNr = -1234;
    // Each value names its own index, so a shifted slot shows up at once; 1001.25 to 1141.25 are
    // exact in a float and can be compared with ==.
    for (int k = 1; k <= BankSatz::kWerte; ++k) s.Werte[static_cast<size_t>(k)] = 1000.0f + k + 0.25f;
    return s;
}

// Offsets as the file format states them, independent of the layout table under test.
struct FormatCase {
    const BankLayout* layout;
    // werteBase lies four bytes before value 1 because the values count from 1: in type 7, value 1
    // sits at 382 + 4 = 386, right behind the two bytes of systNr, and value 141 ends at 950, the
    // record length.
    size_t length, formel, struktur, nameA, nameB, cas, mod, ounif, systNr, werteBase;
};

TEST(BankSatz, RecordsSitAtTheStatedOffsetsLittleEndian) {
    const FormatCase cases[] = {
        {&kZ07Rec, 950, 0, 16, 123, 183, 290, 302, 343, 384, 382},
        {&kZ06Rec, 776, 0, 0, 16, 66, 116, 128, 169, 210, 208},
    };
    for (const auto& c : cases) {
        const std::string bytes = EncodeBankSatz(*c.layout, DistinctRecord());
        ASSERT_EQ(bytes.size(), c.length);
        EXPECT_EQ(bytes.substr(c.formel, 16), "C2H6O           ");
        // Type 6 stores no structure text; the 0 in its row is a filler and must not be compared.
        if (c.layout->typ == 7) {
            EXPECT_EQ(bytes.substr(c.struktur, 4), "CCO ");
        }
        EXPECT_EQ(bytes.substr(c.nameA, 16), "Ethanol;Alcohol ");
        EXPECT_EQ(bytes.substr(c.nameB, 12), "Ethanol (de)");
        EXPECT_EQ(bytes.substr(c.cas, 12), "64-17-5     ");
        EXPECT_EQ(bytes.substr(c.mod, 41), "01001,01002,01014,00000,00000,00000,00000");
        EXPECT_EQ(bytes.substr(c.ounif, 41), "01001,01002,01015,00000,00000,00000,00000");
        EXPECT_EQ(Int16At(bytes, c.systNr), -1234);
        for (int k : {1, 2, 94, 141})
            EXPECT_EQ(FloatAt(bytes, c.werteBase + 4 * static_cast<size_t>(k)), 1000.0f + k + 0.25f);
    }
}

TEST(BankSatz, RoundTripKeepsEveryFieldAndTextsAreCutOrPadded) {
    for (const BankLayout* l : {&kZ07Rec, &kZ06Rec}) {
        BankSatz in = DistinctRecord();
        in.NameA = std::string(70, 'N');  // longer than either name field
        BankSatz out;
        DecodeBankSatz(*l, EncodeBankSatz(*l, in).data(), out);
        EXPECT_EQ(out.NameA, std::string(l->typ == 7 ? 60 : 50, 'N'));
        EXPECT_EQ(out.Formel, "C2H6O           ");
        EXPECT_EQ(out.CASRN, "64-17-5     ");
        // The type 7 field is 107 wide, so three characters gain 104 blanks; for type 6 the text
        // is lost in the round trip and comes back empty.
        EXPECT_EQ(out.Struktur, l->typ == 7 ? "CCO" + std::string(104, ' ') : "");
        EXPECT_EQ(out.SystNr, in.SystNr);
        EXPECT_EQ(out.Werte, in.Werte);
    }
}

TEST(BankSatz, LayoutByType) {
    EXPECT_EQ(BankLayoutFuerTyp(7), &kZ07Rec);
    EXPECT_EQ(BankLayoutFuerTyp(6), &kZ06Rec);
    EXPECT_EQ(BankLayoutFuerTyp(5), nullptr);
}

TEST(SchreibBankDatei, HeaderCountsTheRecordsAndCarriesTheDate) {
    TempDir dir;
    const std::string path = dir.str() + "/X.Z07";
    BankSatz kopf;
    kopf.Formel = BankKopfDatum(2024, 3, 7);
    kopf.SystNr = 99;  // replaced by the real count
    ASSERT_TRUE(SchreibBankDatei(path, kZ07Rec, kopf, {DistinctRecord(), DistinctRecord()}));
    const std::string bytes = test::DateiBytes(path);
    // One header record and two data records.
    ASSERT_EQ(bytes.size(), 3u * 950);
    EXPECT_EQ(bytes.substr(0, 16), "03-07-2024      ");
    EXPECT_EQ(bytes.substr(123, 60), std::string(60, ' '));
    EXPECT_EQ(Int16At(bytes, 384), 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
}

TEST(SchreibBankDatei, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.str() + "/X.Z07";
    ASSERT_TRUE(SchreibBankDatei(path, kZ07Rec, BankSatz{}, {DistinctRecord()}));
    std::filesystem::create_directory(path + ".tmp~");  // the temporary file cannot be created
    EXPECT_FALSE(SchreibBankDatei(path, kZ07Rec, BankSatz{}, {}));
    // Header and one record are still there; had the empty list been written, one record length
    // would remain.
    EXPECT_EQ(test::DateiBytes(path).size(), 2u * 950);
}

TEST(BankKopfDatum, MonthDayYear) {
    EXPECT_EQ(BankKopfDatum(2025, 12, 1), "12-01-2025");
    // Today's date changes from run to run, so its length alone is checked.
    EXPECT_EQ(BankKopfDatumHeute().size(), 10u);
}

}  // namespace
}  // namespace mixtherm
