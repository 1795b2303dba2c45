/*
 * Checks a text format for k(ij) records and the search that picks the value for a pair of
 * components. The KijFile tests send records through SchreibeKijDatei and LeseKijDatei on
 * temporary files. The KijSearch tests put such files into the folder of a FakeProgram, where
 * iCEOS decides which file is read, the CASRN of two components decides which record matches, and
 * iParSet decides which parameter set receives the value. SucheKij returns the result, while the
 * two button functions also enter it in ParBinaer and show one message box, which the fake
 * records. The last test compares the shipped files with their source tables and runs the search
 * on them.
 */
#include "core/models/KijDatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KijQuelle.h"
#include "base/Declare.h"
#include "base/TextForms.h"
#include "core/models/BinaerSpeicher.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

TEST(KijFile, WriteThenReadGivesTheRecordsBack) {
    test::TempDir dir;
    const std::string path = (dir.path() / "KIJ_PR.DAT").string();
    // The three records cover a value with a short decimal form, an empty remark, and a small
    // negative value with an umlaut and quotes in its text. The remark with a comma shows that a
    // comma inside a quoted item does not split it.
    const std::vector<KijSatz> saetze = {
        {"74-82-8", "7783-06-4", 0.08f, "Methane - Hydrogen sulfide", "T=277-444K"},
        {"124-38-9", "7727-37-9", -0.017f, "Carbon dioxide - Nitrogen", ""},
        {"64-17-5", "7732-18-5", -1.25e-5f, "Äthanol - Wasser \"rein\"", "Seite 5, oben"},
    };
    ASSERT_TRUE(SchreibeKijDatei(path, saetze));
    const std::string bytes = test::DateiBytes(path);
    // A record takes two lines: both CAS numbers and the designation, then the value and the
    // remark. The value is written without its leading zero, so 0.08 stands as .08.
    EXPECT_NE(
        bytes.find("\"74-82-8\",\"7783-06-4\",\"Methane - Hydrogen sulfide\"\r\n.08,\"T=277-444K\"\r\n"),
        std::string::npos);
    EXPECT_NE(bytes.find("\xC4thanol"), std::string::npos);  // Windows-1252 on disk
    // Only the first line break is looked at: its '\n' must sit right behind a '\r'. With no CRLF
    // in the file the right side becomes npos + 1, which is 0, and the check fails.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);

    std::vector<KijSatz> gelesen;
    std::string fehler;
    ASSERT_TRUE(LeseKijDatei(path, gelesen, fehler)) << fehler;
    ASSERT_EQ(gelesen.size(), saetze.size());
    for (size_t k = 0; k < saetze.size(); ++k) {
        EXPECT_EQ(gelesen[k].casA, saetze[k].casA);
        EXPECT_EQ(gelesen[k].casB, saetze[k].casB);
        // The floats are compared exactly, so the text form must carry enough digits to give back
        // the same single-precision value, -1.25e-5 included.
        EXPECT_EQ(gelesen[k].kij, saetze[k].kij);
        EXPECT_EQ(gelesen[k].bemerkung, saetze[k].bemerkung);
    }
    // Double quotes delimit the items on disk, so those inside a text come back as single quotes.
    // The loop above leaves the designation out for this reason.
    EXPECT_EQ(gelesen[2].bezeichnung, "Äthanol - Wasser 'rein'");
}

TEST(KijFile, FreeFormatItemsOfOtherWriters) {
    test::TempDir dir;
    // The first record has an unquoted CAS number with blanks around it, a plus sign and an
    // exponent (+8E-2 is 0.08), and bare '\n' line ends. After an empty line, the second record
    // leaves out both the designation and the remark and ends its lines with CRLF. Both must be
    // read as full records.
    dir.Write("k.dat",
              "  \" 74-82-8 \" , 7783-06-4 ,whatever\n  +8E-2 ,\"x\"\n\n124-38-9,\"7727-37-9\"\r\n-.017\r\n");
    std::vector<KijSatz> r;
    std::string fehler;
    ASSERT_TRUE(LeseKijDatei((dir.path() / "k.dat").string(), r, fehler)) << fehler;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].casA, " 74-82-8 ");  // a quoted item keeps its blanks; the search trims them
    EXPECT_EQ(r[0].casB, "7783-06-4");
    EXPECT_EQ(r[0].kij, 0.08f);
    EXPECT_EQ(r[1].kij, -0.017f);
}

// A file saved by an editor as UTF-8 starts with a byte-order mark, which once hid the first record's
// CAS number.
TEST(KijFile, AByteOrderMarkDoesNotHideTheFirstRecord) {
    test::TempDir dir;
    // The mark also settles the encoding: the bytes C3 A4 behind it are one UTF-8 "ä". Read as
    // Windows-1252, the encoding the writer uses, they would give two characters.
    dir.Write("k.dat", "\xEF\xBB\xBF\"74-82-8\",\"7783-06-4\",\"Methan\xC3\xA4\"\r\n.08\r\n");
    std::vector<KijSatz> r;
    std::string fehler;
    ASSERT_TRUE(LeseKijDatei((dir.path() / "k.dat").string(), r, fehler)) << fehler;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].casA, "74-82-8");
    EXPECT_EQ(r[0].bezeichnung, "Methanä");
}

TEST(KijFile, FaultyFilesNameTheirFault) {
    // davor is the number of records expected in the vector after the failure. Records completed
    // before the fault stay in it, so in the first case one record is left although the call
    // returns false.
    struct Fall {
        const char* inhalt;
        const char* fehler;
        size_t davor;
    } faelle[] = {
        {"\"1-1-1\",\"2-2-2\"\r\n.1\r\n\"3-3-3\",\"4-4-4\"\r\n", "Input past end of file in line 3", 1},
        {"\"1-1-1\"\r\n.1\r\n", "Input past end of file in line 1", 0},
        {"\"1-1-1\",\"2-2-2\"\r\nabc\r\n", "Type mismatch in line 2", 0},
        {"\"1-1-1\",\"2-2-2\"\r\n0.1x\r\n", "Type mismatch in line 2", 0},
        {"\"1-1-1\",\"2-2-2\"\r\n1e60\r\n", "Overflow in line 2", 0},
    };
    test::TempDir dir;
    for (const Fall& f : faelle) {
        dir.Write("k.dat", f.inhalt);
        std::vector<KijSatz> r;
        std::string fehler;
        EXPECT_FALSE(LeseKijDatei((dir.path() / "k.dat").string(), r, fehler)) << f.inhalt;
        EXPECT_EQ(fehler, f.fehler) << f.inhalt;
        EXPECT_EQ(r.size(), f.davor);
    }
    std::vector<KijSatz> r;
    std::string fehler;
    // A file that cannot be found is reported without a line number, since no line was read.
    EXPECT_FALSE(LeseKijDatei((dir.path() / "none.dat").string(), r, fehler));
    EXPECT_EQ(fehler, "File not found");
}

// Ten components whose CAS numbers are "c-1" ... "c-10", with k(ij) files in a program folder.
struct KijSearch : ::testing::Test {
    // The order of these members matters: p is built from the path of dir, and s refers into p, so
    // dir must come first and s last.
    test::TempDir dir;
    test::FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    void SetUp() override {
        s.mix.nKomp = 10;
        // The arrays are sized before the CAS numbers are entered. Components count from 1, so the
        // loop runs from 1 to 10 and index 0 stays unused.
        DimKomponentenArrays(s, 10);
        for (int i = 1; i <= 10; ++i)
            s.mix.aStoff[static_cast<size_t>(i)].CASRN = FixedText("c-" + std::to_string(i), 12);
        // Equation 5 makes the search read KIJ_PR.DAT, and set 11 is where Wert looks for the
        // result.
        s.model.iCEOS = 5;
        s.model.iParSet = 11;
        s.mix.iSubSystem = 1;
    }
    void Datei(const std::string& name, const std::vector<KijSatz>& saetze) {
        // A failed ASSERT leaves this helper only, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(SchreibeKijDatei((dir.path() / name).string(), saetze));
    }
    // The set is taken from iParSet at the time of the call, so a test that changes iParSet reads
    // another set from then on.
    double Wert(int v, int i, int j) const {
        return ParBinaerWert(s.model.ParBinaer, s.model.iParSet, v, i, j);
    }
};

TEST_F(KijSearch, PairsMatchInEitherOrderAndTheFirstRecordWins) {
    Datei("KIJ_PR.DAT", {{"c-1", "c-3", 0.01f, "", ""},
                         {"  c-2 ", "c-1", 0.02f, "", ""},  // reverse order, blanks around
                         {"c-1", "c-2", 0.99f, "", ""},     // a second data set of the same pair
                         {"c-10", "c-3", -0.03f, "", ""},
                         {"c-1", "c-2x", 0.5f, "", ""}});
    // Pair 1-2 takes 0.02 from the reversed record, since that one stands before the 0.99 record.
    // Pair 3-10 is asked with the lower index first although the file names c-10 first. Pair 2-3
    // has no record, and its value must then be 0.
    struct Fall {
        int i, j;
        KijSuchStatus status;
        float kij;
    } faelle[] = {{1, 2, KijSuchStatus::Gefunden, 0.02f},
                  {1, 3, KijSuchStatus::Gefunden, 0.01f},
                  {3, 10, KijSuchStatus::Gefunden, -0.03f},
                  {2, 3, KijSuchStatus::NichtGefunden, 0}};
    for (const Fall& f : faelle) {
        const KijSuchErgebnis r = SucheKij(s, f.i, f.j);
        EXPECT_EQ(r.status, f.status) << f.i << "-" << f.j;
        EXPECT_EQ(r.kij, f.kij) << f.i << "-" << f.j;
    }
    // Blanks are ignored around a CAS number but not within it, so "c -2" is no longer "c-2".
    s.mix.aStoff[2].CASRN = "c -2";  // a difference inside the identifier
    EXPECT_EQ(SucheKij(s, 1, 2).status, KijSuchStatus::NichtGefunden);
}

TEST_F(KijSearch, TheEquationOfStateChoosesTheFile) {
    Datei("KIJ_RKS.DAT", {{"c-1", "c-2", 0.04f, "", ""}});
    Datei("kij_pr.dat", {{"c-1", "c-3", 0.05f, "", ""}});  // names match whatever their case
    s.model.iCEOS = 5;
    // Pair 1-2 stands in the other file only, so a search that looked into both files would find
    // it here.
    EXPECT_EQ(SucheKij(s, 1, 2).status, KijSuchStatus::NichtGefunden);
    EXPECT_EQ(SucheKij(s, 1, 3).kij, 0.05f);
    s.model.iCEOS = 4;
    EXPECT_EQ(SucheKij(s, 1, 2).kij, 0.04f);
    // There is a k(ij) file for equations 4 and 5 only. Other codes count as a read error, not as
    // "not found", because there is no file name to open.
    for (int ceos : {3, 6, 0}) {
        s.model.iCEOS = static_cast<int16_t>(ceos);
        const KijSuchErgebnis r = SucheKij(s, 1, 2);
        EXPECT_EQ(r.status, KijSuchStatus::Lesefehler);
        EXPECT_EQ(r.fehler, "Bad file name or number");
    }
}

TEST_F(KijSearch, AComponentWithoutCasNumberMatchesNothing) {
    Datei("KIJ_PR.DAT", {{"", "c-2", 0.04f, "", ""}, {"c-1", "", 0.05f, "", ""}});
    // The CAS field of component 1 now holds nothing but blanks. Compared as plain text it would
    // equal the empty CAS number of the first record and bring in 0.04 for an unknown substance.
    s.mix.aStoff[1].CASRN = FixedText("", 12);
    EXPECT_EQ(SucheKij(s, 1, 2).status, KijSuchStatus::NichtGefunden);
}

TEST_F(KijSearch, EditorButtonEntersAConstantKij) {
    Datei("KIJ_PR.DAT", {{"c-10", "c-3", -0.0311f, "", ""}});
    // The editor button takes no pair as an argument. It works out components 3 and 10 from the
    // pair index in iSubSystem and stores them in iBinKomp1 and iBinKomp2.
    s.mix.iSubSystem = static_cast<int16_t>(BinaerPaarIndex(10, 3, 10));
    // Entries 2 and 3 of the pair hold old values that must go to 0. Otherwise the constant found
    // would be combined with coefficients left from an earlier input.
    SetzeParBinaerWert(s.model.ParBinaer, 11, 2, 3, 10, 0.5);
    SetzeParBinaerWert(s.model.ParBinaer, 11, 3, 3, 10, 0.25);
    EXPECT_EQ(SucheKijGEParameter(s).status, KijSuchStatus::Gefunden);
    EXPECT_EQ(s.mix.iBinKomp1, 3);
    EXPECT_EQ(s.mix.iBinKomp2, 10);
    // The comparison is with the double -0.0311. The float of the record, merely widened, would
    // differ from it in the later digits, so the value has to go through its decimal text.
    EXPECT_EQ(Wert(1, 3, 10), -0.0311);  // as the box shows it: "-.0311"
    EXPECT_EQ(Wert(2, 3, 10), 0);
    EXPECT_EQ(Wert(3, 3, 10), 0);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Search result");
    EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Information);
    // rfind with start position 0 can match at the beginning only, so this is a "starts with"
    // test; the literature text behind it is left open.
    EXPECT_EQ(
        p.msg.boxes[0].text.rfind("k(ij)-parameter found and entered\r\n\r\nSource of literature:\r\n", 0),
        0u);
    EXPECT_NE(p.msg.boxes[0].text.find("1982"), std::string::npos);
}

TEST_F(KijSearch, VirialButtonEntersTheConstantTermOnly) {
    Datei("KIJ_PR.DAT", {{"c-2", "c-1", 0.125f, "", ""}});
    s.model.iGEModell = 2;  // NRTL, whose set holds its virial k(ij)
    s.model.iParSet = 2;
    // Each entry gets its own index as its value, so a write to the wrong entry shows up in the
    // checks below.
    for (int v = 13; v <= 16; ++v) SetzeParBinaerWert(s.model.ParBinaer, 2, v, 1, 2, v);
    EXPECT_EQ(SucheKijVirial(s, 1, 2).status, KijSuchStatus::Gefunden);
    // The value is read from the raw array here: in set 2 the constant virial term lies in slot 7.
    // Unlike the editor button, this one leaves the further entries 14 to 16 as they were.
    EXPECT_EQ(s.model.ParBinaer(2, 7, 1, 2), 0.125);
    EXPECT_EQ(Wert(14, 1, 2), 14);
    EXPECT_EQ(Wert(15, 1, 2), 15);
    EXPECT_EQ(Wert(16, 1, 2), 16);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Result");
    EXPECT_EQ(
        p.msg.boxes[0].text.rfind("k(ij)-parameter was found and filled in\r\n\r\nLit. source: \r\n", 0), 0u);
}

TEST_F(KijSearch, NotFoundAndReadErrorsChangeNothingButThePair) {
    struct Fall {
        const char* datei;  // content of KIJ_PR.DAT, nullptr: no file
        bool editor;
        const char* titel;
        MsgIcon icon;
        const char* text;
    } faelle[] = {
        {"\"c-7\",\"c-8\"\r\n.3\r\n", true, "Search result", MsgIcon::Critical,
         "For this binary system no k(ij)-parameter was found"},
        {"\"c-7\",\"c-8\"\r\n.3\r\n", false, "Result", MsgIcon::Critical,
         "For this binary system no k(ij)-parameter was found"},
        {nullptr, true, "Message from Sub cmdSuchkij_Click", MsgIcon::Exclamation,
         "data file KIJ_RKS.DAT or KIJ_PR.DAT\r\nFile not found"},
        {"\"c-7\",\"c-8\"\r\n", false, "WARNING", MsgIcon::Exclamation,
         "Data file KIJ_RKS.DAT or KIJ_PR.DAT\r\nInput past end of file in line 1"},
        {"\"c-1\",\"c-2\"\r\nabc\r\n", true, "Message from Sub cmdSuchkij_Click", MsgIcon::Exclamation,
         "data file KIJ_RKS.DAT or KIJ_PR.DAT\r\nType mismatch in line 2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The file of the previous case must go first, or the case without a file would still find
        // one. Removing a file that does not exist is no error.
        std::filesystem::remove(dir.path() / "KIJ_PR.DAT");
        if (f.datei) dir.Write("KIJ_PR.DAT", f.datei);
        p.msg.boxes.clear();
        // Both are zeroed so that the 1 and 2 checked below must come from the call. The pair is
        // set even when the search fails.
        s.mix.iBinKomp1 = s.mix.iBinKomp2 = 0;
        s.mix.iSubSystem = 1;
        // Entry 1 is the one the editor button fills and entry 13 the one of the virial button.
        // Both are checked for both buttons, so neither may touch the other's entry on a failure.
        SetzeParBinaerWert(s.model.ParBinaer, 11, 1, 1, 2, 0.7);
        SetzeParBinaerWert(s.model.ParBinaer, 11, 13, 1, 2, 0.8);
        const KijSuchErgebnis r = f.editor ? SucheKijGEParameter(s) : SucheKijVirial(s, 1, 2);
        EXPECT_NE(r.status, KijSuchStatus::Gefunden);
        EXPECT_EQ(s.mix.iBinKomp1, 1);
        EXPECT_EQ(s.mix.iBinKomp2, 2);
        EXPECT_EQ(Wert(1, 1, 2), 0.7);
        EXPECT_EQ(Wert(13, 1, 2), 0.8);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, f.titel);
        EXPECT_EQ(p.msg.boxes[0].icon, f.icon);
        // A read error names the file read.
        const std::string datei =
            f.icon == MsgIcon::Exclamation ? ":\r\n" + ResolveAppFile(s, "KIJ_PR.DAT") : std::string();
        // The whole text is compared. Not finding a pair gives the Critical icon and no path; a
        // read error gives the Exclamation icon and the resolved path on a line of its own.
        EXPECT_EQ(p.msg.boxes[0].text, f.text + datei);
    }
}

TEST_F(KijSearch, TipNamesBothEquations) {
    ZeigeKijTipp(s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, " How to obtain k(ij) parameters");
    EXPECT_NE(p.msg.boxes[0].text.find("Soave/Redlich/Kwong and Peng/Robinson (Click button \"Search\")"),
              std::string::npos);
}

// The shipped files: every pair of a source table is found in both orders with the value of its
// first (preferred) record, and the files hold exactly the table's records.
TEST(ShippedKijFiles, HoldTheSourceTablesAndFindThePreferredValues) {
    struct Datei {
        const char* tabelle;
        int ceos;
    } dateien[] = {{"kij-pr.csv", 5}, {"kij-srk.csv", 4}};
    for (const Datei& d : dateien) {
        SCOPED_TRACE(d.tabelle);
        sampledb::SourceTable t;
        std::string fehler;
        ASSERT_TRUE(t.Read(std::string(MIXTHERM_KIJ_TABLES) + "/" + d.tabelle, fehler)) << fehler;
        std::vector<KijSatz> erwartet, gelesen;
        ASSERT_TRUE(kij::KijSaetzeAusTabelle(t, erwartet, fehler)) << fehler;
        ASSERT_TRUE(LeseKijDatei(std::string(MIXTHERM_APP_DIR) + "/" + KijDateiName(d.ceos), gelesen, fehler))
            << fehler;
        // The count is checked before the loop, since the loop alone would not notice records
        // missing at the end of the shipped file.
        ASSERT_EQ(gelesen.size(), t.Rows());
        for (size_t k = 0; k < gelesen.size(); ++k) {
            EXPECT_EQ(gelesen[k].casA, erwartet[k].casA);
            EXPECT_EQ(gelesen[k].kij, erwartet[k].kij);
        }

        // The program folder is the one with the shipped files, so SucheKij reads them as it would
        // in use.
        test::FakeProgram p(MIXTHERM_APP_DIR);
        ProgramState& s = p.s;
        s.mix.nKomp = 2;
        DimKomponentenArrays(s, 2);
        s.model.iCEOS = static_cast<int16_t>(d.ceos);
        size_t bevorzugt = 0;
        for (size_t r = 0; r < t.Rows(); ++r) {
            // A pair may have further rows with other values. These are in the file too, but the
            // search is expected to return the preferred one, which works only if it stands before
            // them.
            if (t.Field(r, "preferred") != "yes") continue;
            ++bevorzugt;
            double kij = 0;
            ASSERT_TRUE(sampledb::ParseNumber(t.Field(r, "kij"), kij));
            // Direction 0 puts cas_1 into component 1, direction 1 swaps the two. Both must give
            // the same value.
            for (int richtung = 0; richtung < 2; ++richtung) {
                s.mix.aStoff[1].CASRN = FixedText(t.Field(r, richtung ? "cas_2" : "cas_1"), 12);
                s.mix.aStoff[2].CASRN = FixedText(t.Field(r, richtung ? "cas_1" : "cas_2"), 12);
                const KijSuchErgebnis e = SucheKij(s, 1, 2);
                EXPECT_EQ(e.status, KijSuchStatus::Gefunden)
                    << t.Field(r, "name_1") << " " << t.Field(r, "name_2");
                // The table is parsed as double while the record holds a float, so the expected
                // value is narrowed before the exact comparison.
                EXPECT_EQ(e.kij, static_cast<float>(kij))
                    << t.Field(r, "name_1") << " " << t.Field(r, "name_2");
            }
        }
        // The count keeps the loop from passing without testing anything, for example if no row
        // were marked "yes". Each table has 125 preferred rows, so a change to a table needs a
        // change here.
        EXPECT_EQ(bevorzugt, 125u);
    }
}

}  // namespace
}  // namespace mixtherm
