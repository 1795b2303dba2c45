/*
 * Checks that a project file carries the state of the program from one run to the next, and that a
 * file which cannot be used changes nothing. Most tests build a program in a temporary folder with
 * a small substance database, save it with SaveProject, edit the lines of the file if needed, and
 * load it with LoadProject into a second program. The order matters in use: the database named in
 * the file is opened, the components are looked up there by CAS number, and only then is the state
 * taken over. The menu commands add the file dialog, the closing of old windows and the
 * application of the models. The last session is a project with a fixed name that is saved without
 * a question.
 */
#include "core/projects/LoadSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/projects/DateiVorschau.h"
#include "app/shell/DatenMenue.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "base/Zustandsbild.h"
#include "core/expdata/ExpDatenSatz.h"
#include "core/substances/LadeAlleKomp.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"
#include "support/Testgrundlagen.h"

namespace mixtherm {
namespace {

namespace fs = std::filesystem;
using test::FakeProgram;
using test::TempDir;

// A program folder with a three-substance database TEST.Z07, and programs working in it.
class ProjectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The current folder belongs to the whole process, and some tests and SaveProject itself
        // change it. It is put back after each test so that the next one starts where this one
        // did.
        cwd_ = fs::current_path();
        // Positions in this database, used as mixture indices below: 1 is ethanol, 2 is water, 3
        // is acetone. Acetone has a name and a CAS number but no data to calculate with.
        test::SchreibRoheBank((dir.path() / "TEST.Z07").string(), *BankLayoutFuerTyp(7), 3,
                              {test::EthanolSatz(), test::EthanolSatz("Water", "7732-18-5"),
                               test::NamensSatz("Acetone", "67-64-1", 3)});
    }
    void TearDown() override { fs::current_path(cwd_); }

    // Opens TEST.Z07 with the mixture of `positionen` as the selection window leaves it.
    void Mischung(FakeProgram& p, const std::vector<int16_t>& positionen) {
        // A failed ASSERT leaves this helper only; the test that called it goes on with a program
        // without a mixture.
        ASSERT_TRUE(test::OeffneMitMischung(p.s, 7, Pfad("TEST.Z07"), positionen));
        p.s.bank.bBankGeladen = kTrue;
        p.s.bank.sBankZ07 = Pfad("TEST.Z07");
        p.s.proj.iOhnePfad = 1;
        // The components are loaded last, since this reads the records from the database opened
        // above. The three flags report which kinds of data are complete.
        LadeAlleKomp(p.s, p.s.lage.bKritDatenOK, p.s.lage.bDampfdruckOK, p.s.lage.bDeltaHvOK);
    }
    std::string Pfad(const std::string& name) const { return (dir.path() / name).string(); }
    std::vector<std::string> Zeilen(const std::string& name) const {
        std::string text;
        EXPECT_TRUE(ReadTextFile(Pfad(name), text));
        return SplitLines(text);
    }
    void Schreibe(const std::string& name, const std::vector<std::string>& lines) const {
        std::string text;
        // Every line gets a CRLF, the last one included.
        for (const auto& l : lines) text += l + "\r\n";
        ASSERT_TRUE(WriteTextFileAtomic(Pfad(name), text));
    }

    TempDir dir;

  private:
    fs::path cwd_;
};

// A member of the state with a name for the failure message.
struct Member {
    const char* name;
    // All members are returned as double, so flags, integers and both kinds of real numbers go
    // through one comparison.
    std::function<double(const ProgramState&)> get;
    double relTol = 0;  // the file keeps 7 significant digits of a single, 15 of a double
};

// Representative members of every topic the project file carries.
const std::vector<Member>& Members() {
    // The tolerance is 0 unless given, which asks for equality. It is needed where the digits in
    // the file cannot hold the value: a third as a float (1e-6) or as a double (1e-14). Numbers
    // with a short decimal form, such as 0.1f, come back exactly. The vectors are read with at(),
    // so one left too short by the load throws and is not read past its end.
    static const std::vector<Member> m = {
        {"nKomp", [](const ProgramState& s) { return s.mix.nKomp; }},
        {"aKompIndex(3)", [](const ProgramState& s) { return s.mix.aKompIndex.at(3); }},
        {"aN0(2)", [](const ProgramState& s) { return s.res.aN0.at(2); }, 1e-6},
        {"bPhiPhiKonzept", [](const ProgramState& s) { return s.model.bPhiPhiKonzept; }},
        {"iGEMixRuleModell", [](const ProgramState& s) { return s.model.iGEMixRuleModell; }},
        {"iDampfKorrektur", [](const ProgramState& s) { return s.model.iDampfKorrektur; }},
        {"iCEOS", [](const ProgramState& s) { return s.model.iCEOS; }},
        {"iMixRule", [](const ProgramState& s) { return s.model.iMixRule; }},
        {"aParEinheit(8,3)", [](const ProgramState& s) { return s.model.aParEinheit(8, 3); }},
        {"aParSetInfo(11,6)", [](const ProgramState& s) { return s.model.aParSetInfo(11, 6); }},
        {"ParBinaer(1,1,1,2)", [](const ProgramState& s) { return s.model.ParBinaer(1, 1, 1, 2); }, 1e-14},
        {"ParBinaer(11,12,3,2)", [](const ProgramState& s) { return s.model.ParBinaer(11, 12, 3, 2); }},
        {"dSystemT", [](const ProgramState& s) { return s.diag.dSystemT; }},
        {"dSystemP", [](const ProgramState& s) { return s.diag.dSystemP; }},
        {"fSystemX2", [](const ProgramState& s) { return s.diag.fSystemX2; }},
        {"iPunkteProKurve", [](const ProgramState& s) { return s.diag.iPunkteProKurve; }},
        {"bLnFi", [](const ProgramState& s) { return s.diag.bLnFi; }},
        {"b3DKonnoden", [](const ProgramState& s) { return s.diag.b3DKonnoden; }},
        {"dCalcT", [](const ProgramState& s) { return s.calc.dCalcT; }},
        {"dCalcEtaV", [](const ProgramState& s) { return s.calc.dCalcEtaV; }},
        {"iCalcTyp", [](const ProgramState& s) { return s.calc.iCalcTyp; }},
        {"iFlashVorgabe", [](const ProgramState& s) { return s.calc.iFlashVorgabe; }},
        {"iMengenEinheit", [](const ProgramState& s) { return s.calc.iMengenEinheit; }},
        {"bMcCabeBatch", [](const ProgramState& s) { return s.dist.bMcCabeBatch; }},
        {"fBatchRR", [](const ProgramState& s) { return s.dist.fBatchRR; }},
        {"fDruckverlustBoden", [](const ProgramState& s) { return s.dist.fDruckverlustBoden; }},
        {"nTheorBoeden", [](const ProgramState& s) { return s.dist.nTheorBoeden; }},
        {"nDestFraktionen", [](const ProgramState& s) { return s.dist.nDestFraktionen; }},
        {"nZeitSchritte", [](const ProgramState& s) { return s.dist.nZeitSchritte; }},
        {"fBatchEpsilon", [](const ProgramState& s) { return s.dist.fBatchEpsilon; }},
        {"fBatchMaxIter", [](const ProgramState& s) { return s.dist.fBatchMaxIter; }},
        {"iRestProzent", [](const ProgramState& s) { return s.dist.iRestProzent; }},
        {"fBatchDauer", [](const ProgramState& s) { return s.dist.fBatchDauer; }},
        {"dTOffsetEingabe", [](const ProgramState& s) { return s.opt.dTOffsetEingabe; }},
        {"dTAnzeigeOffset", [](const ProgramState& s) { return s.opt.dTAnzeigeOffset; }},
        {"iKonzEinheit", [](const ProgramState& s) { return s.opt.iKonzEinheit; }},
        {"iFuEinheit", [](const ProgramState& s) { return s.opt.iFuEinheit; }},
        {"bTcrStopAus", [](const ProgramState& s) { return s.opt.bTcrStopAus; }},
        {"iOhnePfad", [](const ProgramState& s) { return s.proj.iOhnePfad; }},
        {"iAktBankTyp", [](const ProgramState& s) { return s.bank.iAktBankTyp; }},
    };
    return m;
}

// Values that are awkward to write: thirds, exponent forms, negatives, the single-precision fields.
void Fuelle(ProgramState& s) {
    s.res.aN0[2] = 1.0f / 3.0f;
    // The phi-phi concept is chosen with different models on the two pages, 2 and 9. The test can
    // then see which of the two the file keeps.
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iGEModell = 2;
    s.model.iGEMixRuleModell = 9;
    s.model.iDampfKorrektur = 2;
    s.model.iCEOS = 4;
    s.model.iMixRule = 6;
    s.model.aParEinheit(8, 3) = 3;
    s.model.aParSetInfo(11, 6) = 1.5e-9f;
    s.model.ParBinaer(1, 1, 1, 2) = 1.0 / 3.0;
    // This is the last parameter value of a ternary file: set 11, value 12, pair 3-2. It must
    // therefore appear as the last line, which shows that no value was skipped or added before it.
    s.model.ParBinaer(11, 12, 3, 2) = -1234.5678e-12;
    s.diag.dSystemT = 351.443;
    s.diag.dSystemP = 1.0e15;
    s.diag.fSystemX2 = 0.1f;
    s.diag.iPunkteProKurve = 4000;
    s.diag.bLnFi = kFalse;
    s.diag.b3DKonnoden = kTrue;
    s.calc.dCalcT = 298.15;
    s.calc.dCalcEtaV = 0.0001;
    s.calc.iCalcTyp = 3;
    s.calc.iFlashVorgabe = 2;
    s.calc.iMengenEinheit = 1;
    s.dist.bMcCabeBatch = kFalse;
    s.dist.fBatchRR = 2.7f;
    s.dist.fDruckverlustBoden = 0.15f;
    s.dist.nTheorBoeden = 25;
    s.dist.nDestFraktionen = 4;
    s.dist.nZeitSchritte = 300;
    s.dist.fBatchEpsilon = 1e-5f;
    s.dist.fBatchMaxIter = 200;
    s.dist.iRestProzent = 12;
    s.dist.fBatchDauer = 6.5f;
    s.opt.dTOffsetEingabe = 0;
    s.opt.dTAnzeigeOffset = 273.15;
    s.opt.iKonzEinheit = 1;
    s.opt.iFuEinheit = 2;
    s.opt.bTcrStopAus = kTrue;
}

TEST_F(ProjectTest, SaveAndLoadRestoreTheState) {
    FakeProgram a(dir.str());
    Mischung(a, {1, 2, 3});
    Fuelle(a.s);
    a.s.mix.aP0Code[2] = "WAG";
    // The recorder gives this text as the answer to the question for a comment.
    a.msg.inputs = {"ternary test"};
    SaveProject(a.s, Pfad("tern.NU7"));
    ASSERT_EQ(a.msg.inputPrompts.size(), 1u);
    EXPECT_EQ(a.msg.inputPrompts[0].title, " File comment (optional) ");
    EXPECT_EQ(a.msg.inputPrompts[0].prompt, "Input of comment\r\n<Cancel> = no comment");
    // With n = 3 there are P = 3 pairs: 120 + 12 + 816 = 948. Of the 272 lines per pair, 264 are
    // parameter values: 11 sets times 12 values, once for each order of the two components.
    EXPECT_EQ(Zeilen("tern.NU7").size(), 948u);    // 120 + 4n + 272P for n = 3
    EXPECT_EQ(Zeilen("tern.NU7")[2], "TEST.Z07");  // stored without its folder
    EXPECT_EQ(Zeilen("tern.NU7").back(), "-1.2345678E-09");

    // The file is loaded into a new program, so a value can be right only if it came through the
    // file or is the start value.
    FakeProgram b(dir.str());
    Flag ok = kFalse;
    LoadProject(b.s, Pfad("tern.NU7"), ok);
    ASSERT_EQ(ok, kTrue);
    EXPECT_TRUE(b.msg.boxes.empty());
    // The tolerance is scaled by the saved value, so for a value of 0 equality is required.
    for (const Member& m : Members())
        EXPECT_NEAR(m.get(b.s), m.get(a.s), m.relTol * std::fabs(m.get(a.s))) << m.name;
    // The load fills the copy in ParBinaerFit with the same values as ParBinaer.
    EXPECT_EQ(b.s.model.ParBinaerFit(11, 12, 3, 2), a.s.model.ParBinaer(11, 12, 3, 2));
    EXPECT_EQ(b.s.proj.sProjektKommentar, "ternary test");
    EXPECT_EQ(b.s.mix.aP0Code[2], "WAG");
    EXPECT_EQ(b.s.mix.aP0Code[1], a.s.mix.aP0Code[1]);
    EXPECT_EQ(b.s.model.iGEModell, -1);      // the phi-phi concept stores the model inside the GE rule only
    EXPECT_EQ(b.s.model.iGEKombiIndex, -1);  // a normal project does not carry the list position
    // The file holds the bare name; the load puts the program folder in front of it.
    EXPECT_EQ(b.s.bank.sBankZ07, dir.str() + "/TEST.Z07");
    EXPECT_EQ(b.s.bank.bBankGeladen, kTrue);
    EXPECT_EQ(b.s.bank.nBankStoffe, 3);
    // A single blank, not an empty text, stands for a project without a data file. After a last
    // session the text is empty.
    EXPECT_EQ(b.s.exp.sExpDatei, " ");
    EXPECT_EQ(b.s.proj.bLetzteSitzung, kFalse);
}

TEST_F(ProjectTest, BinaryFileHasFourHundredLinesAndSlotThreeBecomesDimensionless) {
    FakeProgram a(dir.str());
    Mischung(a, {1, 2});
    // All eight sets get the same unit code, so a change to set 3 stands out.
    for (int set = 1; set <= 8; ++set) a.s.model.aParEinheit(set, 1) = 1;
    SaveProject(a.s, Pfad("bin.NU7"));
    const auto lines = Zeilen("bin.NU7");
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(lines[41], "1");  // slot 3's unit as it was
    // The save changes the state, but only after the line was written. The first file therefore
    // still has 1, and the second save writes 2.
    EXPECT_EQ(a.s.model.aParEinheit(3, 1), 2);
    SaveProject(a.s, Pfad("bin.NU7"));
    EXPECT_EQ(Zeilen("bin.NU7")[41], "2");
    // The format mixes three ways of writing. Printed integers have a blank on each side, written
    // ones have none, and a CAS number fills its field of 12 characters. A reader has to accept
    // all of them.
    EXPECT_EQ(lines[4], " 0 ");           // printed integer
    EXPECT_EQ(lines[7], "2");             // written integer
    EXPECT_EQ(lines[8], "64-17-5     ");  // CAS field with its blanks
}

// A pair held dimensionless keeps the unit of its temperature coefficients across a save and a load; a
// file without that unit (every file of before) loads with none.
TEST_F(ProjectTest, TheUnitOfTheCoefficientsOfADimensionlessPairIsKept) {
    FakeProgram a(dir.str());
    Mischung(a, {1, 2});
    // A temperature has to be set, because a project with 0 K is refused when it is loaded.
    a.s.diag.dSystemT = 300;
    // Unit code 2 stands for a dimensionless pair. Only for such a pair is the separate unit of
    // its temperature coefficients worth storing.
    a.s.model.aParEinheit(2, 1) = 2;
    a.s.model.aParEinheitTKoeff(2, 1) = 1;
    a.s.model.aParEinheitTKoeff(4, 1) = 3;  // a unit of before: the pair is in K now, nothing to keep
    SaveProject(a.s, Pfad("dim.NU7"));
    auto lines = Zeilen("dim.NU7");
    ASSERT_EQ(lines.size(), 408u);  // the 400 lines of the format, then one unit per set 1..8
    // The value -1 stands for "no unit". Set 2 keeps its 1, while the 3 of set 4 is dropped, since
    // that pair is not held dimensionless.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 400, lines.end()),
              (std::vector<std::string>{"-1", "1", "-1", "-1", "-1", "-1", "-1", "-1"}));
    FakeProgram b(dir.str());
    Flag ok = kFalse;
    LoadProject(b.s, Pfad("dim.NU7"), ok);
    ASSERT_EQ(ok, kTrue) << (b.msg.boxes.empty() ? "" : b.msg.boxes[0].text);
    EXPECT_EQ(b.s.model.aParEinheitTKoeff(2, 1), 1);
    EXPECT_EQ(b.s.model.aParEinheitTKoeff(4, 1), -1);

    // Cutting the eight added lines off gives a file in the older form. It must still load, and
    // the missing units then become -1.
    lines.resize(400);
    Schreibe("alt.NU7", lines);
    FakeProgram c(dir.str());
    LoadProject(c.s, Pfad("alt.NU7"), ok);
    ASSERT_EQ(ok, kTrue);
    EXPECT_EQ(c.s.model.aParEinheit(2, 1), 2);
    EXPECT_EQ(c.s.model.aParEinheitTKoeff(2, 1), -1);
}

TEST_F(ProjectTest, DiagramValuesTypedInSinglePrecisionAreWrittenAsTyped) {
    FakeProgram a(dir.str());
    Mischung(a, {1, 2});
    // The diagram dialog reads T and p as floats: 363.15 arrives as 363.149993896484.
    a.s.diag.dSystemT = static_cast<float>(363.15);
    a.s.diag.dSystemP = static_cast<float>(101.325);
    SaveProject(a.s, Pfad("f.NU7"));
    const auto lines = Zeilen("f.NU7");
    ASSERT_EQ(lines.size(), 400u);
    // The state holds the double 363.149993896484, the widened float. The save recognizes such a
    // value and writes the short form that gives the same float again.
    EXPECT_EQ(lines[14], "363.15");
    EXPECT_EQ(lines[15], "101.325");
    FakeProgram b(dir.str());
    Flag ok = kFalse;
    LoadProject(b.s, Pfad("f.NU7"), ok);
    ASSERT_EQ(ok, kTrue);
    // The file gives back 363.15 as a double, which is not the widened float of the first program.
    // The two agree only after narrowing to float.
    EXPECT_EQ(static_cast<float>(b.s.diag.dSystemT), static_cast<float>(a.s.diag.dSystemT));
    EXPECT_EQ(static_cast<float>(b.s.diag.dSystemP), static_cast<float>(a.s.diag.dSystemP));
}

TEST_F(ProjectTest, HandWrittenFileOfAnOlderWriterLoads) {
    // The fixture is copied into the program folder, so the database and the data file it names by
    // bare name resolve there.
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("old.NU7"));
    FakeProgram p(dir.str());
    Flag ok = kFalse;
    LoadProject(p.s, Pfad("old.NU7"), ok);
    // The first message is added to the output if there is one. Without the check for an empty
    // list, a failure without a message would read past its end.
    ASSERT_EQ(ok, kTrue) << (p.msg.boxes.empty() ? "" : p.msg.boxes[0].text);
    const ProgramState& s = p.s;
    EXPECT_EQ(s.proj.sProjektKommentar, "Ethanol / water, fixture");
    EXPECT_EQ(s.mix.nKomp, 2);
    EXPECT_EQ(s.mix.aKompIndex, (std::vector<int16_t>{0, 1, 2}));
    EXPECT_EQ(s.model.bPhiPhiKonzept, kFalse);  // stored as 1: only -1 is true
    EXPECT_EQ(s.model.iGEModell, 2);
    EXPECT_FLOAT_EQ(s.res.aN0[1], 0.5f);
    EXPECT_DOUBLE_EQ(s.diag.dSystemT, 351.44);
    EXPECT_DOUBLE_EQ(s.calc.dCalcEtaV, 0.5);
    EXPECT_EQ(s.diag.iPunkteProKurve, 1200);
    EXPECT_FLOAT_EQ(s.dist.fBatchEpsilon, 1e-4f);
    EXPECT_EQ(s.model.aParEinheit(4, 1), 3);
    EXPECT_EQ(s.mix.aP0Code[1], "ALP");
    // The code has three characters, so the blank behind the two signs belongs to it.
    EXPECT_EQ(s.mix.aP0Code[2], "<> ");
    EXPECT_EQ(s.diag.bLnFi, kTrue);
    EXPECT_EQ(s.diag.b3DKonnoden, kFalse);
    EXPECT_EQ(s.opt.bTcrStopAus, kTrue);
    EXPECT_EQ(s.proj.iOhnePfad, 0);
    // This file ends before the parameter blocks. Values it does not contain are 0, not left over
    // from the program.
    EXPECT_EQ(s.model.aParSetInfo(1, 1), 0.0f);
    EXPECT_EQ(s.model.ParBinaer(1, 1, 1, 2), 0.0);
    // The data file gets the program folder in front as well. It does not exist here, which shows
    // that LoadProject stores the name without needing the file.
    EXPECT_EQ(s.exp.sExpDatei, dir.str() + "/DATA.EX5");
}

TEST_F(ProjectTest, ParameterBlocksAreReadTolerantly) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("old.NU7"));
    auto lines = Zeilen("old.NU7");
    lines.back() = "7";
    // These are 77 values, 7 for each of the 11 sets, in the order of the sets. The second one, a
    // plain "x", lands in entry (1, 2), and the last one in (11, 7).
    for (int i = 1; i <= 77; ++i) lines.push_back(i == 2 ? "x" : "2.5");
    lines.push_back("1.5");
    lines.push_back("oops");
    lines.push_back("-3E+02");  // the file ends here, 261 values short
    Schreibe("tol.NU7", lines);
    FakeProgram p(dir.str());
    Flag ok = kFalse;
    LoadProject(p.s, Pfad("tol.NU7"), ok);
    ASSERT_EQ(ok, kTrue);
    EXPECT_FLOAT_EQ(p.s.model.aParSetInfo(1, 1), 2.5f);
    // Text that is no number is read as 0, and the values behind it keep their places. Stopping or
    // skipping would shift every later parameter.
    EXPECT_FLOAT_EQ(p.s.model.aParSetInfo(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(p.s.model.aParSetInfo(11, 7), 2.5f);
    EXPECT_DOUBLE_EQ(p.s.model.ParBinaer(1, 1, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(p.s.model.ParBinaer(1, 2, 1, 2), 0.0);
    // The third value of the block belongs to entry 1 of the reversed pair, so both orders of a
    // pair lie close together in the file. Reading them in another order would exchange parameters
    // without any message.
    EXPECT_DOUBLE_EQ(p.s.model.ParBinaer(1, 1, 2, 1), -300.0);
    EXPECT_DOUBLE_EQ(p.s.model.ParBinaerFit(1, 1, 2, 1), -300.0);
    // Values behind the end of the file are 0: three of the 264 are present, so 261 are missing.
    EXPECT_DOUBLE_EQ(p.s.model.ParBinaer(11, 12, 2, 1), 0.0);
}

// The parts of the state a refused load must leave alone.
struct Fingerprint {
    int16_t nKomp, iAktBankTyp, nBankStoffe;
    std::vector<int16_t> aKompIndex;
    std::string sBankZ07, sKommentar, sExpDatei;
    double par;
    // The address of the open database object. If a refused load closed the database and opened
    // the same file again, the names would still agree but this would not.
    const void* datei;
    // The compiler compares all members, so one added to the struct is included without further
    // work.
    bool operator==(const Fingerprint&) const = default;
};
Fingerprint Finger(const ProgramState& s) {
    // The values are assigned by position and must stay in the order in which the struct declares
    // its members.
    return {s.mix.nKomp,
            s.bank.iAktBankTyp,
            s.bank.nBankStoffe,
            s.mix.aKompIndex,
            s.bank.sBankZ07,
            s.proj.sProjektKommentar,
            s.exp.sExpDatei,
            s.model.ParBinaer(1, 1, 1, 2),
            s.bank.pBankDatei.get()};
}

TEST_F(ProjectTest, ABrokenOrRefusedProjectLeavesTheStateAsItWas) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("good.NU7"));
    const auto good = Zeilen("good.NU7");
    // The program has another database open with a mixture of its own.
    test::SchreibRoheBank(
        Pfad("OTHER.Z07"), *BankLayoutFuerTyp(7), 2,
        {test::NamensSatz("Benzene", "71-43-2", 1), test::NamensSatz("Toluene", "108-88-3", 2)});
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        std::string title, text;
    } cases[] = {
        // The reader's failures name the line; the box adds the file.
        {"truncated after item 3", [](auto& l) { l.resize(3); }, "Message from Sub LoadProject",
         "Input past end of file (the file ends after line 3)"},
        {"truncated inside item 20", [](auto& l) { l.resize(45); }, "Message from Sub LoadProject",
         "Input past end of file (the file ends after line 45)"},
        {"no number in item 12", [](auto& l) { l[14] = "abc"; }, "Message from Sub LoadProject",
         "Type mismatch in line 15"},
        {"count beyond 16 bits", [](auto& l) { l[7] = "70000"; }, "Message from Sub LoadProject",
         "70000 is not a whole number from -32768 to 32767 in line 8"},
        {"number beyond a double in item 12", [](auto& l) { l[14] = "1E999"; },
         "Message from Sub LoadProject",
         "the value is too large for a number (at most 1.79769313486232E+308) in line 15"},
        {"number beyond a double in item 31", [](auto& l) { l.push_back("-1E999"); },
         "Message from Sub LoadProject",
         "the value is too large for a number (at most 1.79769313486232E+308) in line 60"},
        // What the diagram's box refuses: a system temperature beyond single precision, one that
        // reads 0 K; a system pressure beyond single precision.
        {"system temperature beyond single precision", [](auto& l) { l[14] = "1E39"; },
         "Message from Sub LoadProject",
         "1E+39 is too large for a single-precision number (at most 3.402823E+38) in line 15"},
        {"system temperature read as 0 K", [](auto& l) { l[14] = "1E-999"; }, "Message from Sub LoadProject",
         "a temperature must be above 0 K (read: 0) in line 15"},
        {"system pressure beyond single precision", [](auto& l) { l[15] = "-4E38"; },
         "Message from Sub LoadProject",
         "-4E+38 is too large for a single-precision number (at most 3.402823E+38) in line 16"},
        {"type digit 5", [](auto& l) { l[2] = "TEST.Z05"; }, "Execution not possible",
         "No valid database was reported.\r\nThe last session could not be restored."},
        {"no components", [](auto& l) { l[7] = "0"; }, "Execution not possible", "invalid project file"},
        {"eleven components", [](auto& l) { l[7] = "11"; }, "", ""},
        {"substance missing", [](auto& l) { l[9] = "50-00-0"; }, "Execution not possible",
         "The substance 50-00-0 is not included in the present database."},
        {"control character in the database path", [](auto& l) { l[2] = "TE\tST.Z07"; },
         "Execution not possible",
         "No valid database was reported.\r\nThe last session could not be restored."},
    };
    // The cases run from file errors to wrong content. Overflow is refused even in the parameter
    // blocks, where plain text such as "x" would be read as 0.
    for (const Case& c : cases) {
        // Every case edits its own copy, so the faults do not add up.
        auto lines = good;
        c.edit(lines);
        Schreibe("bad.NU7", lines);
        FakeProgram p(dir.str());
        // The mixture is 2, 1, while the project would give 1, 2. Even a partial takeover of the
        // component list changes the fingerprint.
        ASSERT_TRUE(test::OeffneMitMischung(p.s, 7, Pfad("OTHER.Z07"), {2, 1}));
        p.s.bank.bBankGeladen = kTrue;
        p.s.bank.sBankZ07 = Pfad("OTHER.Z07");
        p.s.proj.sProjektKommentar = "mine";
        p.s.model.ParBinaer(1, 1, 1, 2) = 7;
        const Fingerprint before = Finger(p.s);
        // The flag starts as true, so the false checked below must have been set by the load.
        Flag ok = kTrue;
        LoadProject(p.s, Pfad("bad.NU7"), ok);
        EXPECT_EQ(ok, kFalse) << c.what;
        EXPECT_EQ(Finger(p.s), before) << c.what;
        if (c.title.empty()) {
            EXPECT_TRUE(p.msg.boxes.empty()) << c.what;
        } else {
            ASSERT_EQ(p.msg.boxes.size(), 1u) << c.what;
            EXPECT_EQ(p.msg.boxes[0].title, c.title) << c.what;
            // Failures of the reader end with the path of the project, shortened to 55 characters.
            // Refusals about the content do not name the file.
            const std::string datei =
                c.title == "Message from Sub LoadProject" ? ":\r\n" + KuerzePfad(Pfad("bad.NU7"), 55) : "";
            EXPECT_EQ(p.msg.boxes[0].text, c.text + datei) << c.what;
        }
    }
}

TEST_F(ProjectTest, TwoMissingSubstancesAreBothReported) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("p.NU7"));
    auto lines = Zeilen("p.NU7");
    // Both components get an unknown CAS number. The search must go on after the first miss, so
    // the user sees all missing substances in one attempt, with one box for each.
    lines[8] = "1-1-1";
    lines[9] = "2-2-2";
    Schreibe("p.NU7", lines);
    FakeProgram p(dir.str());
    Flag ok = kTrue;
    LoadProject(p.s, Pfad("p.NU7"), ok);
    EXPECT_EQ(ok, kFalse);
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(p.msg.boxes[1].text, "The substance 2-2-2 is not included in the present database.");
    EXPECT_EQ(p.s.bank.bBankGeladen, kFalse);  // the project's database is not kept open either
}

TEST_F(ProjectTest, DatabasePathsOfTheFile) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("p.NU7"));
    auto lines = Zeilen("p.NU7");
    TempDir elsewhere;
    // The current folder has no database in it. A load that used it to complete the bare name
    // would fail.
    fs::current_path(elsewhere.path());
    {
        // A bare name names the program folder, not the current folder.
        FakeProgram p(dir.str());
        Flag ok = kFalse;
        LoadProject(p.s, Pfad("p.NU7"), ok);
        EXPECT_EQ(ok, kTrue);
        EXPECT_EQ(p.s.bank.sBankVerz, dir.str() + "/");
    }
    {
        // A missing database without another one open is refused with its path.
        lines[2] = "/nowhere/TEST.Z07";
        Schreibe("p.NU7", lines);
        FakeProgram p(dir.str());
        Flag ok = kTrue;
        LoadProject(p.s, Pfad("p.NU7"), ok);
        EXPECT_EQ(ok, kFalse);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].text, "Database of the project /nowhere/TEST.Z07 not found");
    }
    {
        // With another database open the note says so and the components are looked up there.
        FakeProgram p(dir.str());
        ASSERT_TRUE(test::OeffneMitMischung(p.s, 7, Pfad("TEST.Z07"), {1, 2}));
        p.s.bank.bBankGeladen = kTrue;
        p.s.bank.sBankZ07 = Pfad("TEST.Z07");
        Flag ok = kFalse;
        // Here the load succeeds with the open database, because it too contains ethanol and
        // water. The components are found there by their CAS numbers, not by their old positions.
        LoadProject(p.s, Pfad("p.NU7"), ok);
        EXPECT_EQ(ok, kTrue);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].title, "Note");
        EXPECT_EQ(p.msg.boxes[0].text,
                  "Database of the project /nowhere/TEST.Z07 not found or empty \r\nThe present database " +
                      Pfad("TEST.Z07") + " is still active.");
        EXPECT_EQ(p.s.bank.sBankZ07, Pfad("TEST.Z07"));
        EXPECT_EQ(p.s.mix.aKompIndex, (std::vector<int16_t>{0, 1, 2}));
    }
    {
        // A data-file item with a control character names no file.
        lines[2] = "TEST.Z07";
        // The project still loads, since a data file is optional and the name becomes the single
        // blank for "none". A control character in the database path, in contrast, refuses the
        // whole project.
        lines[3] = "DA\x01TA.EX5";
        Schreibe("p.NU7", lines);
        FakeProgram p(dir.str());
        Flag ok = kFalse;
        LoadProject(p.s, Pfad("p.NU7"), ok);
        EXPECT_EQ(ok, kTrue);
        EXPECT_EQ(p.s.exp.sExpDatei, " ");
    }
}

TEST_F(ProjectTest, LastSessionRoundTrip) {
    TempDir elsewhere;
    FakeProgram a(dir.str());
    Mischung(a, {2, 3});
    // The position in the model list is stored for the last session but not for a normal project,
    // which comes back with -1.
    a.s.model.iGEKombiIndex = 4;
    a.s.diag.dSystemT = 298.15;  // as the program starts: a project never holds 0 K
    // The name of the session file has no folder. Saving from another current folder shows that it
    // goes to the program folder.
    fs::current_path(elsewhere.path());
    SaveProject(a.s, kLetzteSitzungDatei);
    EXPECT_TRUE(a.msg.inputPrompts.empty());  // nothing is asked at exit
    EXPECT_TRUE(fs::exists(dir.path() / kLetzteSitzungDatei));
    // Saving the session leaves the program folder as the current folder, which is a side effect
    // that later relative paths depend on.
    EXPECT_EQ(fs::current_path(), dir.path());

    FakeProgram b(dir.str());
    DimKomponentenArrays(b.s, 2);
    mnuLoadLastSession_Click(b.s);
    EXPECT_TRUE(b.msg.boxes.empty());
    EXPECT_EQ(b.s.proj.bLetzteSitzung, kTrue);
    EXPECT_EQ(b.s.model.iGEKombiIndex, 4);
    // Water and acetone keep their database positions 2 and 3 in the mixture; entry 0 is not used.
    EXPECT_EQ(b.s.mix.aKompIndex, (std::vector<int16_t>{0, 2, 3}));
    EXPECT_EQ(Trim(b.s.mix.aStoff[2].Name), "Acetone");
    EXPECT_EQ(b.s.exp.sExpDatei, "");
    EXPECT_TRUE(b.shell.enabled.at("mnuSaveProject"));
    // The command opens the model window after the load, so the settings of the session can be
    // seen and confirmed.
    EXPECT_EQ(b.shell.shown, std::vector<std::string>{"frmVModell"});
    EXPECT_EQ(b.shell.projectStatusCalls, 1);
}

// A project the user saves under the last-session name in a folder of their own lands in that folder
// (the program folder was put in front of the full path, so the save failed with an access error).
TEST_F(ProjectTest, LastSessionNameChosenInAnotherFolderIsSavedThere) {
    TempDir elsewhere;
    // The three names are the session name itself, the same in lower case, and a longer name that
    // ends with it. A test of the end of the path alone would take the last one for the session
    // file as well.
    for (const std::string name : {"REZUDAZIZEZERA2.NU7", "rezudazizezera2.nu7", "myREZUDAZIZEZERA2.NU7"}) {
        SCOPED_TRACE(name);
        FakeProgram a(dir.str());
        Mischung(a, {2, 3});
        a.s.diag.dSystemT = 298.15;
        const fs::path target = elsewhere.path() / name;
        SaveProject(a.s, target.string());
        EXPECT_TRUE(a.msg.boxes.empty());
        ASSERT_TRUE(fs::exists(target));
        // The program folder must not receive a copy. It would be loaded as the last session at
        // the next start.
        EXPECT_FALSE(fs::exists(dir.path() / name));

        FakeProgram b(dir.str());
        Flag ok = kFalse;
        LoadProject(b.s, target.string(), ok);
        EXPECT_EQ(ok, kTrue);
        EXPECT_EQ(b.s.mix.aKompIndex, (std::vector<int16_t>{0, 2, 3}));
    }
}

TEST_F(ProjectTest, LastSessionIsKeptWhenThereIsNothingValidToSave) {
    // The content is no valid project on purpose. Any write, even of an empty file, would change
    // it.
    dir.Write(kLetzteSitzungDatei, "previous");
    auto unchanged = [&] {
        std::string text;
        ReadTextFile(Pfad(kLetzteSitzungDatei), text);
        return text == "previous";
    };
    FakeProgram none(dir.str());
    SaveProject(none.s, kLetzteSitzungDatei);  // no database
    EXPECT_TRUE(unchanged());
    FakeProgram one(dir.str());
    Mischung(one, {1, 2});
    // A session needs a mixture of at least two components, so with one the old file is kept.
    one.s.mix.nKomp = 1;
    SaveProject(one.s, kLetzteSitzungDatei);
    EXPECT_TRUE(unchanged());
    FakeProgram bad(dir.str());
    Mischung(bad, {1, 2});
    // The database is open, but its type is not a valid one. Of the three cases this is the one
    // whose message is checked.
    bad.s.bank.iAktBankTyp = 5;
    SaveProject(bad.s, kLetzteSitzungDatei);
    EXPECT_TRUE(unchanged());
    ASSERT_EQ(bad.msg.boxes.size(), 1u);
    EXPECT_EQ(bad.msg.boxes[0].text,
              "No valid database could be recognized;\r\nno recording of \"Last session\".");
}

TEST_F(ProjectTest, MissingLastSessionLoadsNothingAndSucceeds) {
    FakeProgram p(dir.str());
    p.s.mix.nKomp = 3;
    Flag ok = kFalse;
    LoadProject(p.s, Pfad(kLetzteSitzungDatei), ok);
    // A missing session file is the normal state at a first start. It counts as success and
    // changes nothing, while a missing project file chosen by the user would be a different
    // matter.
    EXPECT_EQ(ok, kTrue);
    EXPECT_EQ(p.s.mix.nKomp, 3);
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST_F(ProjectTest, CancelledCommentSavesWithoutComment) {
    FakeProgram a(dir.str());
    Mischung(a, {1, 2});
    a.s.proj.sProjektKommentar = "old";
    a.msg.inputs = {test::RecordingMessages::kCancelInput};
    SaveProject(a.s, Pfad("c.NU7"));
    EXPECT_EQ(a.msg.inputPrompts.at(0).proposal, "old");
    EXPECT_EQ(a.s.proj.sProjektKommentar, "");
    EXPECT_EQ(Zeilen("c.NU7").at(1), "");
}

TEST_F(ProjectTest, LoadProjectCommandLoadsComponentsAndItsDataFile) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("old.NU7"));
    fs::copy_file(test::kFixturesProjects + "/DATA.EX5", Pfad("DATA.EX5"));
    FakeProgram p(dir.str());
    DimKomponentenArrays(p.s, 2);
    p.s.mix.iBinKomp1 = 1;  // the pair the start-up sets; the data file is checked against it
    p.s.mix.iBinKomp2 = 2;
    p.files.answers = {Pfad("old.nu7")};
    // The file gets a lower-case extension, matching the answer of the dialog. The check of the
    // file type must accept both cases.
    fs::rename(Pfad("old.NU7"), Pfad("old.nu7"));
    mnuLoadProject_Click(p.s);
    ASSERT_EQ(p.files.requests.size(), 1u);
    EXPECT_TRUE(p.files.requests[0].preview);
    EXPECT_EQ(p.files.requests[0].filter, "*.NU7");
    EXPECT_EQ(p.files.requests[0].title, "Loading a project (with preview)");
    EXPECT_EQ(p.s.proj.sProjektTitel, "old.nu7");
    EXPECT_EQ(p.s.proj.sProjektVerz, dir.str() + "/");
    // The project names DATA.EX5, and the command reads it after the components are there. Its
    // substances are compared with the current pair, so this order is required.
    EXPECT_EQ(p.s.exp.nExpPunkte, 3);
    EXPECT_EQ(p.s.exp.bOhneXV, kTrue);
    EXPECT_EQ(p.s.exp.iExpDatenTyp, 1);
    EXPECT_TRUE(p.shell.enabled.at("Toolbar1_16"));
    EXPECT_EQ(Trim(p.s.mix.aStoff[1].Name), "Ethanol");
    EXPECT_EQ(p.shell.projectStatusCalls, 1);
    // The old project's windows went first, the result window (which writes its log) before the rest,
    // and the loaded model settings were applied as "Models O.K." applies them.
    ASSERT_FALSE(p.shell.unloaded.empty());
    EXPECT_EQ(p.shell.unloaded.front(), "frmVCalcOut");
    for (const char* f : {"frmGraph2D", "frmBankEdit", "frmCalcInput", "frmBatchDist", "frmVModell"})
        EXPECT_NE(std::find(p.shell.unloaded.begin(), p.shell.unloaded.end(), f), p.shell.unloaded.end())
            << f;
    // The settings are applied through the OK button of the model window, so a loaded project
    // passes the same checks as settings made by hand.
    EXPECT_EQ(p.shell.pressed, std::vector<std::string>{"frmVModell.cmdOKModell"});

    // No file of this name exists. The message is about the type, so the name is checked before
    // the file is opened.
    p.files.answers = {Pfad("old.NU8")};
    mnuLoadProject_Click(p.s);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "project file is not of the type *.NU7 and cannot be loaded");
}

// The load command chooses first and reads into a copy: a cancel, a file of another type, a project
// that cannot be read and components whose data allow no calculation change nothing and close no window;
// so does a project read whole whose old windows the user keeps (a window refusing to close). Only then
// do the windows close and the project come in.
TEST_F(ProjectTest, TheLoadCommandTakesOverOnlyAProjectReadWhole) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("good.NU7"));
    const auto good = Zeilen("good.NU7");
    auto lines = good;
    // The file now ends within the required items, so the reader fails partway through. What it
    // has read up to then must not reach the program.
    lines.resize(20);
    Schreibe("broken.NU7", lines);
    lines = good;
    lines[9] = "67-64-1";  // acetone: the database holds its name only, no data to calculate with
    Schreibe("nodata.NU7", lines);
    lines = good;
    lines[9] = "50-00-0";
    Schreibe("missing.NU7", lines);
    const struct {
        const char* what;
        std::string datei;  // the dialog's answer, empty for Cancel
        bool fensterBleiben = false;
    } faelle[] = {
        {"cancelled", ""},
        {"another type", Pfad("good.NU8")},
        {"damaged", Pfad("broken.NU7")},
        {"substance missing", Pfad("missing.NU7")},
        {"components without data", Pfad("nodata.NU7")},
        {"a window keeps its work", Pfad("good.NU7"), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.what);
        FakeProgram p(dir.str());
        // Acetone and water are loaded, while the projects would bring in ethanol. A takeover
        // would therefore show in the components.
        Mischung(p, {3, 2});
        p.s.proj.sProjektPfad = Pfad("mine.NU7");
        p.s.proj.sProjektKommentar = "mine";
        p.s.model.ParBinaer(1, 1, 1, 2) = 7;
        p.shell.loaded = {"frmGraph2D", "frmVModell", "frmBankEdit"};
        // The fake shell refuses to close this window, as it would if the user kept unsaved work
        // in it.
        if (f.fensterBleiben) p.shell.bleibt = {"frmBankEdit"};
        // A copy of the state's data is kept for the comparison after the command.
        // UnterschiedeText returns an empty text if nothing differs, and otherwise its text
        // appears in the failure output.
        const ProgrammThemen vorher = p.s;
        p.files.answers = {f.datei};
        mnuLoadProject_Click(p.s);
        EXPECT_EQ(p.files.requests.size(), 1u);
        EXPECT_EQ(UnterschiedeText(vorher, p.s), "");
        EXPECT_TRUE(p.shell.pressed.empty());
        // If one window refuses, the others are already closed and stay closed, but the project is
        // not taken over. In all other failing cases the command stops before it closes a window.
        EXPECT_EQ(p.shell.loaded.count("frmGraph2D"), f.fensterBleiben ? 0u : 1u);
        EXPECT_EQ(p.shell.loaded.count("frmVModell"), f.fensterBleiben ? 0u : 1u);
        if (!f.fensterBleiben) {
            EXPECT_TRUE(p.shell.unloaded.empty());
        }
    }
    // Read whole: the windows go, then the project comes in.
    FakeProgram p(dir.str());
    // The same mixture as in the failing cases, so the change to ethanol and water is visible
    // after a successful load.
    Mischung(p, {3, 2});
    p.shell.loaded = {"frmGraph2D", "frmVModell"};
    p.files.answers = {Pfad("good.NU7")};
    mnuLoadProject_Click(p.s);
    EXPECT_EQ(p.s.proj.sProjektPfad, Pfad("good.NU7"));
    EXPECT_EQ(Trim(p.s.mix.aStoff[2].Name), "Water");
    EXPECT_EQ(p.shell.loaded.count("frmGraph2D"), 0u);
    EXPECT_EQ(p.shell.pressed, std::vector<std::string>{"frmVModell.cmdOKModell"});
}

// A project dialog that previews the project it offers, as the program's own dialog does, and then
// hands it back or is cancelled.
class PreviewingDialog : public FileDialogs {
  public:
    PreviewingDialog(ProgramState& s, std::string path, bool accept)
        : s_(s), path_(std::move(path)), accept_(accept) {}
    bool Choose(const FileDialogRequest&, std::string& path) override {
        DialogVorschau d;
        // The preview is read with the live state, and its result is thrown away here. What
        // matters is what reading it leaves behind in that state.
        VorschauNu7(s_, path_, d);
        // The path is handed over on acceptance only. After a cancel the caller's text stays as it
        // was.
        if (accept_) path = path_;
        return accept_;
    }

  private:
    ProgramState& s_;
    std::string path_;
    bool accept_;
};

TEST_F(ProjectTest, APreviewedProjectThatIsNotTakenOverLeavesTheCommentAsItWas) {
    fs::copy_file(test::kFixturesProjects + "/binary_marker0.NU7", Pfad("p.NU7"));
    auto lines = Zeilen("p.NU7");
    lines[9] = "2-2-2";  // a substance the database lacks: the load is refused
    Schreibe("bad.NU7", lines);
    // There are two ways for a previewed project not to be taken over: the user cancels a good
    // one, or accepts one that is then refused because a substance is missing.
    for (const auto& [file, accept] : {std::pair{"p.NU7", false}, std::pair{"bad.NU7", true}}) {
        FakeProgram p(dir.str());
        p.s.proj.sProjektKommentar = "mine";
        PreviewingDialog dialog(p.s, Pfad(file), accept);
        // This replaces the fake dialog of the program, so the load goes through the preview. The
        // dialog must stay alive until the load has returned.
        p.s.ui.files = &dialog;
        Flag ok = kTrue;
        LoadProjectDialog(p.s, ok);
        // The preview reads the comment of the offered project. If that were kept, the next save
        // would propose the comment of a project that was not loaded.
        EXPECT_EQ(p.s.proj.sProjektKommentar, "mine") << file;
    }
}

TEST(ProjectHelpers, FileNameOnlyAndTheDataCheck) {
    EXPECT_EQ(FileNameOnly("C:\\data\\x.NU7"), "x.NU7");
    EXPECT_EQ(FileNameOnly("x.NU7"), "x.NU7");
    // Both kinds of separator end a folder name, and a path that ends with one has no file name,
    // so the result is empty.
    EXPECT_EQ(FileNameOnly("/home/u/"), "");
    FakeProgram p;
    DimKomponentenArrays(p.s, 2);
    p.s.mix.iBinKomp1 = 1;
    p.s.mix.iBinKomp2 = 2;
    // The mixture holds CAS numbers padded with blanks to 12 characters, while the data file gives
    // them without. The check must ignore the padding, or no data set would match.
    p.s.mix.aStoff[1].CASRN = "64-17-5     ";
    p.s.mix.aStoff[2].CASRN = "7732-18-5   ";
    Flag r = kFalse;
    CheckExpDataMatch(p.s, r);
    EXPECT_EQ(r, kTrue);  // no points
    p.s.exp.nExpPunkte = 4;
    // The data name the pair in the opposite order, which still counts as the same binary system.
    p.s.exp.sExpCAS1 = "7732-18-5";
    p.s.exp.sExpCAS2 = "64-17-5";
    CheckExpDataMatch(p.s, r);
    EXPECT_EQ(r, kTrue);
    // One matching substance is not enough: water agrees, but acetone is not in the pair, so the
    // points belong to another system.
    p.s.exp.sExpCAS2 = "67-64-1";
    CheckExpDataMatch(p.s, r);
    EXPECT_EQ(r, kFalse);
}

}  // namespace
}  // namespace mixtherm
