// The *.EX5 file: exact texts written, hand-written files read, the substance and order questions, and
// broken files that leave the loaded data set alone.
#include "core/expdata/ExpDatei.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

namespace fs = std::filesystem;
using test::FakeProgram;
using test::TempDir;

// Uses EXPECT because ASSERT needs a function that returns void; after a failed read the caller
// still gets a string and its own comparison fails as well.
std::string GelesenerText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadTextFile(path, text));
    return text;
}

// A binary pair of ethanol (1) and water (2) as the substance selection leaves it.
void WaehlePaar(ProgramState& s, const char* name1 = "Ethanol", const char* cas1 = "64-17-5",
                const char* name2 = "Water", const char* cas2 = "7732-18-5") {
    // The component arrays must be dimensioned before the records 1 and 2 are filled.
    DimKomponentenArrays(s, 2);
    s.mix.nKomp = 2;
    s.mix.iBinKomp1 = 1;
    s.mix.iBinKomp2 = 2;
    s.mix.aStoff[1].Name = FixedText(name1, StoffRec::kName);
    s.mix.aStoff[1].CASRN = FixedText(cas1, StoffRec::kCASRN);
    s.mix.aStoff[2].Name = FixedText(name2, StoffRec::kName);
    s.mix.aStoff[2].CASRN = FixedText(cas2, StoffRec::kCASRN);
}

class Ex5Test : public ::testing::Test {
  protected:
    Ex5Test() : p(dir.str()) { WaehlePaar(p.s); }
    std::string Pfad(const std::string& name) const { return (dir.path() / name).string(); }
    // Works on a copy, so the path that shows up in messages lies in the temporary folder and the
    // original fixture is not touched.
    std::string Fixture(const std::string& name) const {
        fs::copy_file(test::kFixturesExpdata + "/" + name, dir.path() / name,
                      fs::copy_options::overwrite_existing);
        return Pfad(name);
    }
    void Punkte(std::initializer_list<ExpPunktRec> punkte) {
        // Points count from 1: element 0 is a filler, and nExpPunkte leaves it out.
        p.s.exp.aExpPunkte.assign(1, ExpPunktRec{});
        p.s.exp.aExpPunkte.insert(p.s.exp.aExpPunkte.end(), punkte);
        p.s.exp.nExpPunkte = static_cast<int16_t>(punkte.size());
    }
    // Returns kTrue when the file was loaded. The first flag skips the questions about substances
    // and their order, the second adds the points to the loaded ones instead of replacing them.
    Flag Lade(const std::string& path, Flag ohnePruefung = kFalse, Flag anhaengen = kFalse) {
        Flag ok = kFalse;
        LoadExpFile(p.s, ohnePruefung, anhaengen, ok, path);
        return ok;
    }
    // dir must stay declared before p: members are initialised in declaration order, and p's
    // constructor takes the folder's path.
    TempDir dir;
    FakeProgram p;
};

TEST_F(Ex5Test, WritesTheLayoutWithNumberFormsAndReadsItBack) {
    // The comma, the quotes and the trailing blank check that a comment is written and read as a
    // whole line, not as a list of fields.
    p.s.exp.sExpKommentar1 = "Gmehling, \"VLE\" ";
    p.s.exp.sExpKommentar2 = "";
    Punkte({{kFalse, 298.15, 101.325, 0.1, 0.25},
            {kTrue, 300, 12.5, 0.5, 0.75},  // switched off: written like any other
            {kFalse, 1e7, 0.0001, 1e-6, 1}});
    p.files.answers = {Pfad("out.EX5")};
    // SaveExpFile's flag runs the other way round from the loader's: kFalse means saved, kTrue
    // cancelled or failed. The opposite preset proves that it gets written.
    Flag ok = kTrue;
    SaveExpFile(p.s, ok);
    EXPECT_EQ(ok, kFalse);
    ASSERT_EQ(p.files.requests.size(), 1u);
    const FileDialogRequest& r = p.files.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "Save experimental data as ...");
    EXPECT_EQ(r.defaultExt, ".EX5");
    EXPECT_EQ(r.filter, "Data file (*.EX5)|*.EX5");
    EXPECT_EQ(p.s.exp.sExpDatei, Pfad("out.EX5"));
    EXPECT_EQ(p.s.exp.sExpDateiTitel, "out.EX5");
    // The key is padded to 12 characters (64-17-5 plus five blanks) while the name is not. Numbers
    // lose the zero before the point, so 0.1 becomes .1, and 1e7 and 1e-6 take the exponent form.
    const std::string expected =
        "1, 64-17-5     , \"Ethanol\"\r\n"
        "2, 7732-18-5   , \"Water\"\r\n"
        "Gmehling, \"VLE\" \r\n"
        "\r\n"
        "T/K, p/kPa, x2(L), x2(V)\r\n"
        "3\r\n"
        "298.15,101.325,.1,.25\r\n"
        "300,12.5,.5,.75\r\n"
        "1E+07,.0001,1E-06,1\r\n";
    EXPECT_EQ(GelesenerText(Pfad("out.EX5")), expected);

    // Reading into a second program makes sure that no value below is a leftover of the one that
    // saved.
    FakeProgram q(dir.str());
    WaehlePaar(q.s);
    Flag gelesen = kFalse;
    LoadExpFile(q.s, kFalse, kFalse, gelesen, Pfad("out.EX5"));
    EXPECT_EQ(gelesen, kTrue);
    EXPECT_TRUE(q.msg.boxes.empty());
    ASSERT_EQ(q.s.exp.nExpPunkte, 3);
    EXPECT_EQ(q.s.exp.sExpKommentar1, "Gmehling, \"VLE\" ");
    for (int i = 1; i <= 3; ++i) {
        const ExpPunktRec &a = p.s.exp.aExpPunkte[i], &b = q.s.exp.aExpPunkte[i];
        // T and p need to agree only in single precision, whereas the mole fractions must come
        // back exactly.
        EXPECT_EQ(static_cast<float>(a.T), static_cast<float>(b.T));
        EXPECT_EQ(static_cast<float>(a.p), static_cast<float>(b.p));
        EXPECT_EQ(a.xL2, b.xL2);
        EXPECT_EQ(a.xV2, b.xV2);
        EXPECT_EQ(b.bInaktiv, kFalse);  // a switched-off point comes back switched on
    }
}

TEST_F(Ex5Test, WithoutVapourEveryXVIsWrittenAsMinusOneAndBecomesIt) {
    Punkte({{kFalse, 300, 10, 0.1, 0.3}, {kFalse, 300, 11, 0.2, -1}});
    p.s.exp.bOhneXV = kTrue;
    p.files.answers = {Pfad("o.EX5")};
    Flag ok = kTrue;
    SaveExpFile(p.s, ok);
    const auto lines = SplitLines(GelesenerText(Pfad("o.EX5")));
    // Two substance lines, two comments, the column heading and the count come first, so point 1
    // stands at index 6.
    EXPECT_EQ(lines.at(6), "300,10,.1,-1");
    EXPECT_EQ(lines.at(7), "300,11,.2,-1");
    // Saving also changes the loaded point: its 0.3 is gone from memory, not just from the file.
    EXPECT_EQ(p.s.exp.aExpPunkte[1].xV2, -1);
}

TEST_F(Ex5Test, ExchangedIndexingNamesThePairsSecondSubstanceFirst) {
    Punkte({{kFalse, 300, 10, 0.1, 0.3}});
    // With this flag set, number 1 in the file is the pair's second substance, here water.
    p.s.exp.bExpKompGetauscht = kTrue;
    p.s.exp.sExpCAS1 = "ignored";  // the current substance records are written, not the keys read
    p.files.answers = {Pfad("g.EX5")};
    Flag ok = kTrue;
    SaveExpFile(p.s, ok);
    const auto lines = SplitLines(GelesenerText(Pfad("g.EX5")));
    EXPECT_EQ(lines.at(0), "1, 7732-18-5   , \"Water\"");
    EXPECT_EQ(lines.at(1), "2, 64-17-5     , \"Ethanol\"");
}

TEST_F(Ex5Test, CancelledOrFailedSavesReportMinusOne) {
    Punkte({{kFalse, 300, 10, 0.1, 0.3}});
    p.s.exp.sExpDatei = "before.EX5";
    // Preset to the success value, so the kTrue below must come from the cancelled save.
    Flag ok = kFalse;
    SaveExpFile(p.s, ok);  // no answer queued: cancelled
    EXPECT_EQ(ok, kTrue);
    EXPECT_EQ(p.s.exp.sExpDatei, "before.EX5");
    EXPECT_TRUE(p.msg.boxes.empty());

    // The folder does not exist, so the write itself fails. Unlike a cancelled dialog, this is
    // reported in a box.
    p.files.answers = {Pfad("missing/folder/x.EX5")};
    SaveExpFile(p.s, ok);
    EXPECT_EQ(ok, kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SaveExpFile");
    EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
}

TEST_F(Ex5Test, AQuoteInANameIsWrittenAsAnApostropheSoTheFileStaysReadable) {
    // A double quote inside the name would end the quoted field too early. The comma in 2,2' does
    // no harm because it stands between the quotes.
    WaehlePaar(p.s, "2,2'-Oxy \"Bis\" ethanol", "111-46-6");
    Punkte({{kFalse, 300, 10, 0.1, 0.3}});
    p.files.answers = {Pfad("q.EX5")};
    Flag ok = kTrue;
    SaveExpFile(p.s, ok);
    EXPECT_EQ(SplitLines(GelesenerText(Pfad("q.EX5"))).at(0), "1, 111-46-6    , \"2,2'-Oxy 'Bis' ethanol\"");
    EXPECT_EQ(Lade(Pfad("q.EX5")), kTrue);
    // Only the very first character keeps its case. Here that is the digit 2, so Oxy and Bis both
    // turn to lower case.
    EXPECT_EQ(p.s.exp.sExpKompLabel1, " (1) 2,2'-oxy 'bis' ethanol");
}

TEST_F(Ex5Test, ReadsAHandWrittenFile) {
    EXPECT_EQ(Lade(Fixture("ETHWAT.EX5")), kTrue);
    EXPECT_TRUE(p.msg.boxes.empty());
    const ExpData& e = p.s.exp;
    EXPECT_EQ(e.sExpCAS1, "64-17-5");
    EXPECT_EQ(e.sExpCAS2, "7732-18-5");
    EXPECT_EQ(e.sExpKompLabel1, " (1) Ethanol");  // ETHANOL: first letter kept, the rest lower case
    EXPECT_EQ(e.sExpKompLabel2, " (2) Water");
    EXPECT_EQ(e.sExpKommentar1, "Literature: isotherm at 298.15 K, \"VLE\"");
    EXPECT_EQ(e.sExpKommentar2, "second comment");
    ASSERT_EQ(e.nExpPunkte, 3);
    EXPECT_EQ(e.bOhneXV, kFalse);
    // The data type is 1 for an isotherm, 2 for an isobar and 0 when the points form neither.
    EXPECT_EQ(e.iExpDatenTyp, 1);
    EXPECT_EQ(static_cast<float>(e.aExpPunkte[1].T), 298.15f);
    EXPECT_EQ(e.aExpPunkte[2].xL2, 0.5);  // with a leading zero
    EXPECT_EQ(e.aExpPunkte[3].p, 5.0);    // exponent forms
    EXPECT_EQ(e.aExpPunkte[3].xL2, 0.9);
    EXPECT_EQ(e.aExpPunkte[3].xV2, 0.85);
}

TEST_F(Ex5Test, ValuesSpreadOverLinesReadLikeOnePointPerLine) {
    EXPECT_EQ(Lade(Fixture("SPREAD.EX5")), kTrue);
    const ExpData& e = p.s.exp;
    // Values are taken in sequence, four to a point, so two points need eight values wherever the
    // lines break.
    ASSERT_EQ(e.nExpPunkte, 2);
    EXPECT_EQ(e.aExpPunkte[1].T, 300);
    EXPECT_EQ(e.aExpPunkte[1].p, 10);
    EXPECT_EQ(e.aExpPunkte[2].p, 11);
    EXPECT_EQ(e.aExpPunkte[2].xL2, 0.2);
    EXPECT_EQ(e.bOhneXV, kTrue);
    EXPECT_EQ(e.iExpDatenTyp, 1);
}

TEST_F(Ex5Test, TheOrderQuestionAdaptsTheCompositionsOrKeepsThem) {
    p.msg.answers = {MsgAnswer::Yes};
    EXPECT_EQ(Lade(Fixture("REVERSED.EX5")), kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(p.msg.boxes[0].text, "Datafile of this project:\r\n" + Pfad("REVERSED.EX5") +
                                       "\r\n\r\nThe indexing of the two substances of the file \r\nis "
                                       "different from the current indexing in the program.\r\n\r\n\r\n"
                                       "Adapt the indexing now?");
    const ExpData& e = p.s.exp;
    // Adapting replaces x by 1 - x, here 0.2 by 0.8. The comparison allows for the rounding of
    // that subtraction.
    EXPECT_DOUBLE_EQ(e.aExpPunkte[1].xL2, 0.8);
    EXPECT_DOUBLE_EQ(e.aExpPunkte[2].xL2, 0.3);
    // The marker must be left out of the conversion, since 1 - (-1) would give a mole fraction of
    // 2.
    EXPECT_EQ(e.aExpPunkte[1].xV2, -1);  // not measured stays not measured
    // Keys, order and labels follow the compositions, so after Yes the set looks as if the file
    // had been written in the program's order.
    EXPECT_EQ(e.sExpCAS1, "64-17-5");
    EXPECT_EQ(e.sExpCAS2, "7732-18-5");
    EXPECT_EQ(e.aExpKompOrdnung[1], 1);
    EXPECT_EQ(e.aExpKompOrdnung[2], 2);
    EXPECT_EQ(e.sExpKompLabel1, " (1) Ethanol");
    EXPECT_EQ(e.iExpDatenTyp, 2);  // an isobar at 101.325 kPa

    // A fresh program reads the same file again. The 0.2 found below also shows that Yes changed
    // only the data in memory, not the file.
    FakeProgram q(dir.str());
    WaehlePaar(q.s);
    q.msg.answers = {MsgAnswer::No};
    Flag ok = kFalse;
    LoadExpFile(q.s, kFalse, kFalse, ok, Pfad("REVERSED.EX5"));
    EXPECT_EQ(ok, kTrue);
    EXPECT_EQ(q.s.exp.aExpPunkte[1].xL2, 0.2);
    // After No the file's numbering stays, and this table records that its substance 1 is number 2
    // of the program and the other way round.
    EXPECT_EQ(q.s.exp.aExpKompOrdnung[1], 2);
    EXPECT_EQ(q.s.exp.aExpKompOrdnung[2], 1);
    EXPECT_EQ(q.s.exp.sExpKompLabel1, " (1) Water");
    EXPECT_EQ(q.s.exp.sExpKompLabel2, " (2) Ethanol");
    EXPECT_EQ(q.s.exp.sExpCAS1, "7732-18-5");
}

TEST_F(Ex5Test, OtherSubstancesAskWhetherToLoadAnyway) {
    Punkte({{kFalse, 300, 10, 0.1, 0.3}});
    p.s.exp.sExpKommentar1 = "old";
    p.msg.answers = {MsgAnswer::No};
    EXPECT_EQ(Lade(Fixture("OTHER.EX5")), kFalse);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    // The run of 30 blanks belongs to the message text, which is compared character by character.
    EXPECT_EQ(p.msg.boxes[0].text, "The substances of this file " + Pfad("OTHER.EX5") + " are" +
                                       std::string(30, ' ') +
                                       "\r\ndifferent from the currently loaded substances.\r\n\r\nLoad "
                                       "the experimental data anyway?");
    EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
    // A refused file changes nothing: the old set keeps its points and its substances.
    EXPECT_EQ(p.s.exp.nExpPunkte, 1);
    EXPECT_EQ(p.s.exp.sExpKommentar1, "old");
    // 67-64-1 is the key of acetone, the first substance of the refused file.
    EXPECT_NE(p.s.exp.sExpCAS1, "67-64-1");

    // Appending: after No the old points stay with their own keys.
    Punkte({{kFalse, 300, 10, 0.1, 0.3}});
    // The old set gets keys of its own, so that a refused append which overwrote them would be
    // noticed.
    p.s.exp.sExpCAS1 = "64-17-5";
    p.s.exp.sExpCAS2 = "7732-18-5";
    p.msg.answers = {MsgAnswer::No};
    EXPECT_EQ(Lade(Pfad("OTHER.EX5"), kFalse, kTrue), kFalse);
    EXPECT_EQ(p.s.exp.nExpPunkte, 1);
    EXPECT_EQ(p.s.exp.sExpCAS1, "64-17-5");
    EXPECT_EQ(p.s.exp.sExpCAS2, "7732-18-5");

    // Yes loads without the order question; the skip flag asks nothing at all.
    p.msg.boxes.clear();
    // The queued No was used up by the append above. The load going ahead shows that the fake's
    // reply without a queued answer counts as consent.
    EXPECT_EQ(Lade(Pfad("OTHER.EX5")), kTrue);
    EXPECT_EQ(p.msg.boxes.size(), 1u);
    // Without the append flag the file's two points replace the single old one.
    EXPECT_EQ(p.s.exp.nExpPunkte, 2);
    p.msg.boxes.clear();
    EXPECT_EQ(Lade(Pfad("OTHER.EX5"), kTrue), kTrue);
    EXPECT_TRUE(p.msg.boxes.empty());
    EXPECT_EQ(p.s.exp.sExpKompLabel1, " (1) Acetone");
}

TEST_F(Ex5Test, AKeyThatIsPartOfALongerKeyCountsAsPresent) {
    // 4-17-5 is contained in 64-17-5 but is not equal to it. Presence is decided by searching
    // within the text, the order by equality, so the loader asks about the indexing and not about
    // foreign substances.
    WaehlePaar(p.s, "Ethanol", "4-17-5", "Water", "7732-18-5");
    EXPECT_EQ(Lade(Fixture("ETHWAT.EX5")), kTrue);
    // Found inside "64-17-5", but not equal to it: the file's order counts as different.
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_NE(p.msg.boxes[0].text.find("Adapt the indexing now?"), std::string::npos);
}

TEST_F(Ex5Test, AppendingKeepsCommentsAndClassifiesAgainstTheFirstOldPoint) {
    ASSERT_EQ(Lade(Fixture("ETHWAT.EX5")), kTrue);
    ASSERT_EQ(Lade(Fixture("SPREAD.EX5"), kFalse, kTrue), kTrue);
    const ExpData& e = p.s.exp;
    // Three loaded points plus two added ones; the added ones start at index 4.
    EXPECT_EQ(e.nExpPunkte, 5);
    EXPECT_EQ(e.sExpKommentar1, "Literature: isotherm at 298.15 K, \"VLE\"");
    EXPECT_EQ(e.bOhneXV, kTrue);   // only the added points decide
    EXPECT_EQ(e.iExpDatenTyp, 0);  // an isotherm at 300 K, pressures far from the first point's
    EXPECT_EQ(e.aExpPunkte[4].T, 300);
    EXPECT_EQ(e.aExpPunkte[1].xL2, 0.1);
}

TEST_F(Ex5Test, BrokenFilesShowTheirFaultAndKeepTheLoadedSet) {
    ASSERT_EQ(Lade(Fixture("ETHWAT.EX5")), kTrue);
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("zero.EX5"), "1, a, \"A\"\r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n0\r\n"));
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("noname.EX5"),
                                    "1, a, \r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n1\r\n1,2,.3,.4\r\n"));
    const std::string kopf = "1, a, \"A\"\r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n";
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("huge.EX5"), kopf + "1\r\n1E999,2,.3,.4\r\n"));
    // Decimal commas: every value splits in two and the later ones move on.
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("comma.EX5"), kopf + "2\r\n298,15,7,87,0,1,0,25\r\n"));
    // Six values for one point: the first four (298.15, 7.87, 0, 1) form a valid point, so only
    // the two left over give the fault away. In comma.EX5 the eight values do fit the count of
    // two, and the 7 read as a mole fraction is what fails.
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("commax.EX5"), kopf + "1\r\n298.15,7.87,0,1,0,25\r\n"));
    // A negative vapour fraction is accepted only as the marker -1; -0.5 is out of range.
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("xv.EX5"), kopf + "2\r\n298,7,.1,.2\r\n298,7,.1,-.5\r\n"));
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("text.EX5"),
                                    "1, a, \"A\"\r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n1\r\n1,x,3,4\r\n"));
    // The count has to fit a 16-bit integer, whose largest value is 32767.
    ASSERT_TRUE(
        WriteTextFileAtomic(Pfad("many.EX5"), "1, a, \"A\"\r\n2, b, \"B\"\r\nc\r\nc\r\nh\r\n40000\r\n"));
    // Values that the editor's boxes refuse: a temperature that reads 0 K, a pressure of 0 or below, a
    // temperature beyond single precision.
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("t0.EX5"), kopf + "2\r\n300,7,.1,.2\r\n1E-999,7,.1,.2\r\n"));
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("p0.EX5"), kopf + "1\r\n300,-7,.1,.2\r\n"));
    ASSERT_TRUE(WriteTextFileAtomic(Pfad("t39.EX5"), kopf + "1\r\n1E39,7,.1,.2\r\n"));
    // Some cases run in append mode, because a fault there must not leave part of the new points
    // behind the old ones.
    const struct {
        std::string file, fault;
        Flag anhaengen;
    } cases[] = {
        {Fixture("TRUNC.EX5"), "Input past end of file (the file ends after line 8)", kFalse},
        {Pfad("TRUNC.EX5"), "Input past end of file (the file ends after line 8)", kTrue},
        {Pfad("zero.EX5"), "Division by zero in line 6", kFalse},
        {Pfad("noname.EX5"), "Invalid use of Null in line 1", kFalse},
        {Pfad("text.EX5"), "Type mismatch in line 7", kFalse},
        {Pfad("many.EX5"), "40000 is not a whole number from -32768 to 32767 in line 6", kFalse},
        {Pfad("huge.EX5"), "the value is too large for a number (at most 1.79769313486232E+308) in line 7",
         kFalse},
        {Pfad("comma.EX5"), "mole fraction not in the valid range (0 <= x <= 1) in point 1 in line 7",
         kFalse},
        {Pfad("commax.EX5"), "the number of points (1) does not match the values in line 7", kFalse},
        {Pfad("xv.EX5"), "mole fraction not in the valid range (0 <= x <= 1) in point 2 in line 8", kTrue},
        {Pfad("t0.EX5"), "a temperature must be above 0 K (read: 0) in line 8", kFalse},
        {Pfad("p0.EX5"), "a pressure must be above 0 kPa (read: -7) in line 7", kTrue},
        {Pfad("t39.EX5"), "1E+39 is too large for a single-precision number (at most 3.402823E+38) in line 7",
         kFalse},
        {Pfad("absent.EX5"), "File not found", kFalse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        p.msg.boxes.clear();
        // The checks are skipped because the keys a and b are not those of the selected pair; a
        // question about them would add a second box.
        EXPECT_EQ(Lade(c.file, kTrue, c.anhaengen), kFalse);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub LoadExpFile");
        EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
        // The path is shortened with the same function and the same limit of 55 as in the program,
        // since the temporary folder's length varies.
        EXPECT_EQ(p.msg.boxes[0].text, c.fault + ":\r\n" + KuerzePfad(c.file, 55) + " (exper. data)");
        // All cases share one program without reloading, so a trace left by one broken file would
        // also show in the cases after it.
        EXPECT_EQ(p.s.exp.nExpPunkte, 3);
        EXPECT_EQ(p.s.exp.sExpCAS1, "64-17-5");
        EXPECT_EQ(p.s.exp.sExpKommentar2, "second comment");
    }
}

TEST_F(Ex5Test, APathOfOneCharacterDoesNothing) {
    p.s.exp.nExpPunkte = 0;
    // A path this short is dropped without a message, unlike the absent file above, which reports
    // "File not found".
    EXPECT_EQ(Lade("x"), kFalse);
    EXPECT_TRUE(p.msg.boxes.empty());
}

}  // namespace
}  // namespace mixtherm
