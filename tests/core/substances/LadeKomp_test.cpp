/*
 * Checks how one database record is loaded into a component slot of the mixture. The fixture
 * writes a raw database file from altered ethanol records and opens it with a mixture over those
 * records. A test then runs LadeKompZ07 or LadeKomp and reads the result from the arrays in
 * p_.s.mix and from the message boxes that the fake program collects. Slots from 1 on belong to
 * the mixture, while slot 0 is the preview, whose load must not touch the mixture-wide values.
 */
#include "core/substances/LadeKomp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "core/dbeditor/BankWerte.h"
#include "base/TextForms.h"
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

const std::string kWarnTitel = "Message from Sub LadeKomp";

// A mixture of the given records at positions 1..n of a fresh *.Z07 database.
class LadeKompTest : public ::testing::Test {
  protected:
    // Call this before the loader: it creates the file and sets up the mixture, with record k in
    // slot k. The extension follows the layout's type, 7 for .Z07 and otherwise .Z06.
    void Bank(const std::vector<BankSatz>& saetze, const BankLayout& l = kZ07Rec) {
        path_ = dir_.str() + (l.typ == 7 ? "/T.Z07" : "/T.Z06");
        SchreibRoheBank(path_, l, static_cast<int16_t>(saetze.size()), saetze);
        std::vector<int16_t> pos;
        for (size_t k = 1; k <= saetze.size(); ++k) pos.push_back(static_cast<int16_t>(k));
        // ASSERT_TRUE returns only from this helper, so after a failed opening the calling test
        // still runs on.
        ASSERT_TRUE(OeffneMitMischung(p_.s, l.typ, path_, pos));
    }
    // One substance, changed by `aendern`, loaded into slot 1.
    MixtureData& Lade1(const std::function<void(BankSatz&)>& aendern) {
        BankSatz satz = EthanolSatz();
        aendern(satz);
        // The mixture always gets a second component, and the change under test stays confined to
        // record 1.
        Bank({satz, EthanolSatz("Second")});
        // With 0 as the last argument the position is taken from aKompIndex of the slot. The
        // return value is dropped here, so tests that care about success call the loader
        // themselves.
        LadeKompZ07(p_.s, 1, 0);
        return p_.s.mix;
    }
    TempDir dir_;
    FakeProgram p_;
    std::string path_;
};

// Text fields are compared padded to their fixed length, and the group string with all seven
// five-digit places, unused ones as 00000. Numbers are compared exactly, since an unrounded value
// must arrive bit for bit.
TEST_F(LadeKompTest, TakesOverTextsAndStoredValues) {
    MixtureData& m = Lade1([](BankSatz&) {});
    const StoffRec& st = m.aStoff[1];
    EXPECT_EQ(st.Formel, FixedText("C2H6O", 16));
    EXPECT_EQ(st.Name, FixedText("Ethanol", 107));
    EXPECT_EQ(st.Struktur, FixedText("CCO", 107));
    EXPECT_EQ(st.CASRN, FixedText("64-17-5", 12));
    EXPECT_EQ(st.ModUnifGruppen, "01001,01002,01014,00000,00000,00000,00000");
    EXPECT_EQ(st.Tb, 351.39f);
    EXPECT_EQ(st.Tm, 159.01f);
    EXPECT_EQ(st.UniquacR, 2.1055f);
    EXPECT_EQ(m.aMolMasse[1], 46.068f);
    EXPECT_EQ(m.aTc[1], 514.0f);
    EXPECT_EQ(m.aOmega[1], 0.6436f);
    EXPECT_EQ(m.aP0ParFRO[1].H, 1.25306987e-6f);
    EXPECT_EQ(m.aP0ParFRO[1].TLo, 159);
    EXPECT_EQ(m.aP0ParWAG[1].Tcrit, 513.9f);
    EXPECT_EQ(m.aP0ParWAG[1].THi, 514);
    EXPECT_EQ(m.aRhoLPar[1].B, 75.0355584f);
    EXPECT_EQ(m.aDeltaHvPar[1].A, 55789.0f);
    EXPECT_EQ(m.aP0ParALP[1].THi, 370);
    EXPECT_EQ(m.aWilsonVol[1], 58.6198f);
    EXPECT_TRUE(p_.msg.boxes.empty());
}

// The third case shows that a NUL inside the stored name turns into a blank instead of ending the
// text. Trim is needed because the slot holds the name padded.
TEST_F(LadeKompTest, NameIsTheTextBeforeTheFirstSemicolon) {
    struct Case {
        std::string stored, name;
    } cases[] = {{"  Ethanol;Ethyl alcohol;x", "Ethanol"},
                 {"Ethyl alcohol", "Ethyl alcohol"},
                 {std::string("Eth") + '\0' + "anol", "Eth anol"}};
    for (const auto& c : cases) {
        MixtureData& m = Lade1([&](BankSatz& s) { s.NameA = c.stored; });
        EXPECT_EQ(Trim(m.aStoff[1].Name), c.name);
    }
}

TEST_F(LadeKompTest, MeltingTemperatureFallsBackToTheSecondValue) {
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[BankWert::Tm] = 0;
        s.Werte[BankWert::Tm2] = 278.7f;
    });
    EXPECT_EQ(m.aStoff[1].Tm, 278.7f);
}

TEST_F(LadeKompTest, UniquacRAndQFromTheVanDerWaalsVolumeAndSurface) {
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[BankWert::UniquacR] = 0;
        s.Werte[BankWert::VdwVolumen] = 0.04f;
        // The value is tiny but not 0, so a plain comparison with zero would take it for real data
        // and the surface below would never be used.
        s.Werte[BankWert::UniquacQ] = 1e-37f;  // a stored genuine zero counts as missing here too
        s.Werte[BankWert::VdwFlaeche] = 5e8f;
    });
    EXPECT_EQ(m.aStoff[1].UniquacR, 2.6368f);  // round4(0.04 * 1000/15.17)
    EXPECT_EQ(m.aStoff[1].UniquacQ, 2.0f);     // round4(5E8 * 4E-9)
}

TEST_F(LadeKompTest, MolarMassAndCriticalDataAreRoundedToFourDecimals) {
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[BankWert::Tc] = 562.16049f;
        s.Werte[BankWert::Pc] = 4895.12345f;
        s.Werte[BankWert::MolMasse] = 78.11184f;
        s.Werte[BankWert::Rhoc] = 304.123456f;
        s.Werte[BankWert::Omega] = 0.2103456f;
    });
    EXPECT_EQ(m.aTc[1], 562.1605f);
    EXPECT_EQ(m.aPc[1], 4895.1235f);
    EXPECT_EQ(m.aMolMasse[1], 78.1118f);
    EXPECT_EQ(m.aRhoc[1], 304.123456f);  // not rounded
    // Omega keeps all its decimals as well; only Tc, Pc and the molar mass show the rounding.
    EXPECT_EQ(m.aOmega[1], 0.2103456f);
}

// 2.00005 times 10000 is 20000.5, which goes up to 20001; rounding half to even would stop at
// 20000 and give 2.0. For -1.00004 the scaled value -10000.4 goes to the nearer -10000. A NaN is
// refused through the return value.
TEST(Round4, HalvesGoUp) {
    float v = 0;
    ASSERT_TRUE(Round4(2.00005L, v));
    EXPECT_EQ(v, 2.0001f);
    ASSERT_TRUE(Round4(-1.00004L, v));
    EXPECT_EQ(v, -1.0f);
    EXPECT_FALSE(Round4(std::numeric_limits<long double>::quiet_NaN(), v));
}

// Temperature limits follow another rule than Round4: 353.5 and 352.5 both go to the even
// neighbour, 354 and 352, and -0.5 becomes 0. Only exact halves are affected, so 300.6 is simply
// 301. The lower limit sits at `grenzen`, the upper one right after it.
TEST_F(LadeKompTest, LimitsAreRoundedHalfToEven) {
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[kAntoineNiederdruckWerte.grenzen] = 353.5f;
        s.Werte[kAntoineNiederdruckWerte.grenzen + 1] = 352.5f;
        s.Werte[kRhoLWerte.grenzen] = 300.6f;
        s.Werte[kRhoLWerte.grenzen + 1] = -0.5f;
    });
    EXPECT_EQ(m.aP0ParALP[1].TLo, 354);
    EXPECT_EQ(m.aP0ParALP[1].THi, 352);
    EXPECT_EQ(m.aRhoLPar[1].TLo, 301);
    EXPECT_EQ(m.aRhoLPar[1].THi, 0);
}

TEST_F(LadeKompTest, ALimitBeyondSixteenBitsKeepsTheOldGroupAndWarns) {
    MixtureData& m = p_.s.mix;
    BankSatz satz = EthanolSatz();
    // 40000 lies above 32767, the largest int16_t. The changed first coefficient, 99, lets the
    // test see whether part of the group was copied before the limit was refused.
    satz.Werte[kAntoineHochdruckWerte.grenzen + 1] = 40000;
    satz.Werte[kAntoineHochdruckWerte.erster] = 99;
    satz.Werte[kVerdampfungWerte.grenzen] = -1e9f;
    Bank({satz});
    // Recognisable old values: a group is replaced as a whole or not at all, so A must still be 1
    // and THi 200 after the load.
    m.aP0ParAHP[1] = AntoineRec{1, 2, 3, 100, 200};
    EXPECT_FALSE(LadeKompZ07(p_.s, 1, 0));
    EXPECT_EQ(m.aP0ParAHP[1].THi, 200);
    EXPECT_EQ(m.aP0ParAHP[1].A, 1.0f);
    EXPECT_EQ(m.aDeltaHvPar[1].A, 0.0f);
    EXPECT_EQ(m.aP0ParFRO[1].TLo, 159);  // loading went on
    // One box for each of the two bad groups. The load returns false even though the good groups
    // of the record were taken over.
    ASSERT_EQ(p_.msg.boxes.size(), 2u);
    EXPECT_EQ(p_.msg.boxes[0].title, kWarnTitel);
    EXPECT_EQ(p_.msg.boxes[0].text,
              "incorrect database value for Ethanol found;\r\nplease report to the authors");
}

// FRO beats WAG beats ALP beats AHP beats AUG, whatever the slot held before unless it is a code of these.
TEST_F(LadeKompTest, VapourPressureCodeFromTheData) {
    struct Case {
        bool fro, wag, alp, ahp, aug;
        std::string vorher, code;
    } cases[] = {
        {true, true, true, true, true, "   ", "FRO"},     {false, true, true, true, true, "   ", "WAG"},
        {false, false, true, true, true, "   ", "ALP"},   {false, false, false, true, true, "   ", "AHP"},
        {false, false, false, false, true, "   ", "AUG"}, {false, false, false, false, false, "   ", "<> "},
        {true, true, false, false, false, "THO", "FRO"},  {true, true, false, false, false, "<> ", "FRO"},
        {true, true, false, false, false, "ALP", "ALP"},  // a chosen code survives, data or not
        {false, true, false, false, false, "AUG", "AUG"},
    };
    for (const auto& c : cases) {
        BankSatz satz = EthanolSatz();
        // Clearing the lower limit alone switches an equation off; its coefficients stay in the
        // record and must not count.
        auto aus = [&](int grenzen) { satz.Werte[static_cast<size_t>(grenzen)] = 0; };
        if (!c.fro) aus(kFrostWerte.grenzen);
        if (!c.wag) aus(kWagnerWerte.grenzen);
        if (!c.alp) aus(kAntoineNiederdruckWerte.grenzen);
        if (!c.ahp) aus(kAntoineHochdruckWerte.grenzen);
        // Each case gets its own program and directory, so nothing left in a slot by one case can
        // decide the code of the next.
        FakeProgram p;
        TempDir dir;
        SchreibRoheBank(dir.str() + "/T.Z07", kZ07Rec, 1, {satz});
        ASSERT_TRUE(OeffneMitMischung(p.s, 7, dir.str() + "/T.Z07", {1}));
        p.s.mix.aP0Code[1] = c.vorher;
        // AUG is placed in the slot directly, not through the record. It has to be set after the
        // mixture is opened and before the load that picks the code.
        if (c.aug) p.s.mix.aP0ParAUG[1].A = 12;
        LadeKompZ07(p.s, 1, 0);
        EXPECT_EQ(p.s.mix.aP0Code[1], c.code) << c.vorher << c.fro << c.wag << c.alp << c.ahp << c.aug;
    }
}

// Zero means "no equation", not "zero or less". Wagner is switched off so that it cannot be the
// equation chosen in Frost's place.
TEST_F(LadeKompTest, ANegativeFrostLowerLimitStillSelectsFrost) {
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[kFrostWerte.grenzen] = -50;
        s.Werte[kWagnerWerte.grenzen] = 0;
    });
    EXPECT_EQ(m.aP0Code[1], "FRO");
}

TEST_F(LadeKompTest, WithoutAStoredWilsonVolumeTheVolumeAt298KStandsIn) {
    MixtureData& m = Lade1([](BankSatz& s) { s.Werte[BankWert::WilsonV] = 0; });
    // 46.068 / (75.0355584 / 0.27469^(1 + (1 - 298.15/514)^0.23178)) m3/kmol, in cm3/mol
    const double rho = 75.0355584 / std::pow(0.27469, 1 + std::pow(1 - 298.15 / 514, 0.23178));
    // The density comes to about 785.9 kg/m3, so the volume is 1000 * 46.068 / 785.9, about 58.62
    // cm3/mol, close to the stored 58.6198.
    EXPECT_NEAR(m.aWilsonVol[1], 1000 * 46.068 / rho, 1e-3);
    EXPECT_EQ(m.aStoff[1].WilsonV, 0.0f);
    EXPECT_EQ(m.bWilsonVolOK, kFalse) << "untouched: LadeAlleKomp sets it before loading";
    EXPECT_EQ(p_.s.res.aVL[1], 0.0f) << "the loader leaves the mixture's volumes alone";
}

TEST_F(LadeKompTest, NoWilsonVolumeAtAllClearsTheMixtureFlag) {
    // Has to be true beforehand, or the clearing could not be seen: the loader lowers this flag
    // but does not raise it.
    p_.s.mix.bWilsonVolOK = kTrue;
    MixtureData& m = Lade1([](BankSatz& s) {
        s.Werte[BankWert::WilsonV] = 0;
        s.Werte[kRhoLWerte.erster + 7] = 250;  // Tcr below 298.15 K: no liquid there
    });
    EXPECT_EQ(m.aWilsonVol[1], 0.0f);
    EXPECT_EQ(m.bWilsonVolOK, kFalse);
}

TEST_F(LadeKompTest, AZ06RecordLoadsAlikeButKeepsTheStructure) {
    Bank({EthanolSatz(), EthanolSatz("Other;x")}, kZ06Rec);
    // Set before the load, because the test is about a field the .Z06 load must leave as it was.
    p_.s.mix.aStoff[2].Struktur = "kept";
    EXPECT_TRUE(LadeKomp(p_.s, 2, 0));
    EXPECT_EQ(Trim(p_.s.mix.aStoff[2].Name), "Other");
    EXPECT_EQ(p_.s.mix.aStoff[2].Struktur, "kept");
    EXPECT_EQ(p_.s.mix.aTc[2], 514.0f);
    EXPECT_EQ(p_.s.mix.aP0Code[2], "FRO");
}

// A record that cannot be read aborts that component's load, says so, and copies nothing.
TEST_F(LadeKompTest, AnUnreadableRecordAbortsTheLoad) {
    Bank({EthanolSatz("First"), EthanolSatz("Second")});
    // A good load first, so the failures below come from the changed position or layout and not
    // from the database.
    ASSERT_TRUE(LadeKompZ07(p_.s, 1, 0));
    struct Case {
        const char* why;
        int16_t position;
        int16_t typ;
    } cases[] = {{"position beyond the database", 3, 7},
                 {"position 0", 0, 7},
                 {"negative position", -4, 7},
                 {"the other layout", 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        p_.msg.boxes.clear();
        p_.s.mix.aKompIndex[2] = c.position;
        // Slot and boxes are emptied for every case; otherwise values from an earlier load could
        // pass for a partial copy, or an old box for the new message.
        p_.s.mix.aStoff[2] = StoffRec{};
        p_.s.mix.aTc[2] = 0;
        const bool ok = c.typ == 7 ? LadeKompZ07(p_.s, 2, 0) : LadeKomp(p_.s, 2, 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(p_.s.mix.aStoff[2].Name, "");
        EXPECT_EQ(p_.s.mix.aTc[2], 0.0f);
        ASSERT_EQ(p_.msg.boxes.size(), 1u);
        EXPECT_EQ(p_.msg.boxes[0].title, kWarnTitel);
    }
}

TEST_F(LadeKompTest, ARecordMissingFromTheFileAbortsTheLoad) {
    Bank({EthanolSatz("First"), EthanolSatz("Second")});
    // Position n is stored in record n + 1. At 950 bytes a record, 2000 bytes leave records 1 and
    // 2 whole, so position 1 still loads at the end of the test while position 2 does not.
    std::filesystem::resize_file(path_, 2 * 950 + 100);  // the file loses most of record 3
    EXPECT_FALSE(LadeKompZ07(p_.s, 2, 0));
    EXPECT_EQ(p_.s.mix.aStoff[2].Name, "");
    ASSERT_EQ(p_.msg.boxes.size(), 1u);
    EXPECT_EQ(p_.msg.boxes[0].text,
              "incorrect database value for Second found;\r\nplease report to the authors");
    EXPECT_TRUE(LadeKompZ07(p_.s, 1, 0));
}

TEST_F(LadeKompTest, NoDatabaseOrNoSlotIsReportedNotCrashed) {
    FakeProgram p;
    // Gives the slots a size without opening a database, so the first failure is due to the
    // missing database and not to a missing slot.
    DimKomponentenArrays(p.s, 2);
    p.s.mix.nKomp = 2;
    p.s.mix.aKompIndex = {0, 1, 2};
    EXPECT_FALSE(LadeKompZ07(p.s, 1, 0));
    Bank({EthanolSatz()});
    EXPECT_FALSE(LadeKompZ07(p_.s, 7, 0));
    EXPECT_FALSE(LadeKompZ07(p_.s, -1, 0));
    // One box per refused load: one in the program without a database, two for the slots 7 and -1.
    EXPECT_EQ(p.msg.boxes.size() + p_.msg.boxes.size(), 3u);
}

// The preview slot shows one record; the mixture's maxima, volumes and flags stay the mixture's.
TEST_F(LadeKompTest, ThePreviewSlotLeavesTheMixtureAlone) {
    BankSatz gross = EthanolSatz("Big");
    gross.Werte[BankWert::Tc] = 900;
    gross.Werte[BankWert::Pc] = 90000;
    gross.Werte[BankWert::WilsonV] = 0;
    gross.Werte[kRhoLWerte.erster + 7] = 250;  // no volume at 298.15 K
    Bank({EthanolSatz(), gross});
    MixtureData& m = p_.s.mix;
    // Preset below the big record's 900 and 90000, so a preview that fed the maxima would show at
    // once.
    m.dTcMax = 514;
    m.dPcMax = 6137;
    m.bWilsonVolOK = kTrue;
    p_.s.res.aVL = {0.5f, 0.06f};
    // For the preview the last argument names the position directly, here record 2.
    EXPECT_TRUE(LadeKompZ07(p_.s, 0, 2));
    EXPECT_EQ(Trim(m.aStoff[0].Name), "Big");
    EXPECT_EQ(m.aTc[0], 900.0f);
    EXPECT_EQ(m.dTcMax, 514.0);
    EXPECT_EQ(m.dPcMax, 6137.0);
    EXPECT_EQ(m.bWilsonVolOK, kTrue);
    EXPECT_EQ(p_.s.res.aVL, (std::vector<float>{0.5f, 0.06f}));
    // A mixture slot raises the maxima.
    m.aKompIndex[1] = 2;
    // The same record loaded into slot 1 now does raise both maxima and clear the flag, which
    // proves that the slot made the difference above.
    LadeKompZ07(p_.s, 1, 0);
    EXPECT_EQ(m.dTcMax, 900.0);
    EXPECT_EQ(m.dPcMax, 90000.0);
    EXPECT_EQ(m.bWilsonVolOK, kFalse);
}

TEST_F(LadeKompTest, ThePreviewSlotGetsItsOwnWilsonVolume) {
    BankSatz satz = EthanolSatz();
    satz.Werte[BankWert::WilsonV] = 0;
    // The record without a stored volume is at position 2, the one previewed, so a value near
    // 58.62 must have been calculated for slot 0 itself.
    Bank({EthanolSatz("Other"), satz});
    EXPECT_TRUE(LadeKompZ07(p_.s, 0, 2));
    EXPECT_NEAR(p_.s.mix.aWilsonVol[0], 58.62, 0.01);
}

}  // namespace
}  // namespace mixtherm
