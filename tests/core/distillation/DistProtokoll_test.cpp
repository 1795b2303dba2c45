#include "core/distillation/DistProtokoll.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/TextFile.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Mischung;
using test::TempDir;

struct Protokoll : ::testing::Test {
    // The run makes the program folder current: the next tests must not stand in a removed folder.
    const std::filesystem::path vorher = std::filesystem::current_path();
    void TearDown() override { std::filesystem::current_path(vorher); }
    TempDir dir;
    FakeProgram p{dir.str()};
    ProgramState& s = p.s;
    int freigegeben = 0;
    DistProtokollLogik f{s, [this] { ++freigegeben; }};

    void SetUp() override {
        Mischung(s, 2);
        s.mix.aStoff[1].Name = " Water   ";
        s.mix.aStoff[2].Name = "Methanol";
        s.mix.aMolMasse[1] = 18.015f;
        s.mix.aMolMasse[2] = 32.042f;
        s.opt.sProtTrenner = "|";
        s.calc.sProtDatei = "26122401.CSV";
    }
    // A McCabe-Thiele window is open and has computed a design.
    void Thiele() {
        p.shell.loaded.insert("frmThieleMcCabe");
        s.dist.nDistProtSpalten = 10;
        s.dist.aProtMatrix.Dim(0, 10, 0, 1);
        s.dist.aProtZeile = {0, 1.5f, 7, 0.6f, 0.4f, 0.9786f, 0.0214f, 0.05f, 0.95f, 372.5f, 338.25f};
        f.Form_Load();
    }
};

TEST_F(Protokoll, McCabeThieleLogExactly) {
    Thiele();
    EXPECT_EQ(s.opt.sProtTrenner, ";");
    EXPECT_EQ(f.iDistProtArt, kProtArtThiele);
    EXPECT_FALSE(f.v.cmdOpenNewAktiv);
    f.cmdProtokoll_Click();
    f.cmdProtokoll_Click();  // no new calculation: the same values again, as row 2
    EXPECT_TRUE(f.v.cmdOpenNewAktiv);
    EXPECT_EQ(s.calc.bProtOffen, kTrue);
    const std::string soll =
        "mixtherm: record of a distillation calculation, 12-24-2026, 13:05:09\r\n"
        "Thiele-McCabe method\r\n"
        "\r\n"
        "quantities and units: \r\n"
        "RR reflux ratio, NTP number of theor. plates\r\n"
        "T(B)/K; T(T)/K; bottoms/top temperature\r\n"
        "x(i),F; x(i),B; x(i),T; feed/bottoms/top composition (mole fractions)\r\n"
        "\r\n"
        "components of the mixture:\r\n"
        "Subst. Index.;Substance;Mol. Mass\r\n"
        "1;Water;18.015\r\n"
        "2;Methanol;32.042\r\n"
        "\r\n"
        "#row;RR; NTP;x(1),F;x(2),F;x(1),B;x(2),B;x(1),T;x(2),T;T(B)/K; T(T)/K;\r\n"
        "1;1.5;7;.6;.4;.9786;.0214;.05;.95;372.5;338.25;\r\n"
        "2;1.5;7;.6;.4;.9786;.0214;.05;.95;372.5;338.25;\r\n";
    EXPECT_EQ(DistProtokollText(s, kProtArtThiele, "12-24-2026", "13:05:09"), soll);

    // Mass fractions and degC change the labels only; a decimal comma is written as the locale has it.
    s.opt.iKonzEinheit = 1;
    s.opt.dTAnzeigeOffset = 273.15;
    s.opt.bDezimalKomma = kTrue;
    const std::string t = DistProtokollText(s, kProtArtThiele, "12-24-2026", "13:05:09");
    EXPECT_NE(t.find("\r\nt(B)/\xC2\xB0"
                     "C; t(T)/\xC2\xB0"
                     "C; bottoms/top temperature\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\nxi(i),F; xi(i),B; xi(i),T; feed/bottoms/top composition (mass fraction)\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("#row;RR; NTP;xi(1),F;xi(2),F;xi(1),B;xi(2),B;xi(1),T;xi(2),T;t(B)/\xC2\xB0"
                     "C; t(T)/\xC2\xB0"
                     "C;\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("\r\n1;1,5;7;,6;,4;"), std::string::npos);
}

TEST_F(Protokoll, BatchLogListsTheFractionLegendAndTheStillPotAmounts) {
    Mischung(s, 3);
    p.shell.loaded.insert("frmBatchDist");
    s.dist.nDistProtSpalten = 5;
    s.dist.aProtZeile = {0, 20, 25, 0.2f, 0.3f, 0.5f};
    f.Form_Load();
    EXPECT_EQ(f.iDistProtArt, kProtArtBatch);
    f.cmdProtokoll_Click();
    const std::vector<std::string> z =
        SplitLines(DistProtokollText(s, kProtArtBatch, "01-02-2027", "00:00:01"));
    EXPECT_EQ(z[1], "Batch distillation with 0 distillate fractions");
    EXPECT_EQ(z[5],
              "n(i),SP/kmol: initial stillpot composition (anf\xC3\xA4nglicher Destillationsblasen-Inhalt)");
    EXPECT_EQ(z[6],
              "T(B)/K,beg(j); T(T)/K,beg(j); bottoms/top temperature, begin of the distillate fraction j");
    EXPECT_EQ(z[9], "x(i, j): composition of distillate fraction j");
    EXPECT_EQ(z[10], "");
    EXPECT_EQ(z[z.size() - 2], "#row;RR; NTP;n(1),SP;n(2),SP;n(3),SP;");
    EXPECT_EQ(z.back(), "1;20;25;.2;.3;.5;");
}

TEST_F(Protokoll, ACommaSeparatorInADecimalCommaLocaleIsQuestionedAtEveryRow) {
    Thiele();
    s.opt.sProtTrenner = ",";
    s.opt.bDezimalKomma = kTrue;
    p.msg.answers = {MsgAnswer::No};
    f.cmdProtokoll_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.msg.boxes[0].text.substr(0, 67),
              "for the computer setting \"Germany\" (decimal character = comma)\r\nthe");
    EXPECT_TRUE(p.msg.boxes[0].text.ends_with("\r\n\r\nrecommendation: semicolon\r\n\r\nSemicolon?"));
    EXPECT_EQ(s.opt.sProtTrenner, ",");
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    f.cmdProtokoll_Click();
    EXPECT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(s.opt.sProtTrenner, ";");
}

TEST_F(Protokoll, NewFileWritesCopiesWithTabsAndDrawsTheNextName) {
    Thiele();
    EXPECT_FALSE(f.cmdOpenNew_Click().has_value());
    EXPECT_EQ(s.calc.sProtDatei, "26122401.CSV");

    f.cmdProtokoll_Click();
    const std::optional<std::string> ablage = f.cmdOpenNew_Click();
    ASSERT_TRUE(ablage.has_value());
    const std::string datei = dir.str() + "/26122401.CSV";
    std::string text;
    ASSERT_TRUE(ReadTextFile(datei, text));
    EXPECT_NE(text.find("#row;RR; NTP;"), std::string::npos);
    EXPECT_EQ(ablage->find(';'), std::string::npos);
    EXPECT_NE(ablage->find("T(B)/K\t T(T)/K\t bottoms/top temperature\r\n"), std::string::npos);
    EXPECT_NE(ablage->find("\r\n1\t1.5\t7\t"), std::string::npos);
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_EQ(s.calc.bProtOffen, kFalse);
    EXPECT_FALSE(f.v.cmdOpenNewAktiv);
    EXPECT_EQ(s.calc.sProtDatei.size(), 12u);
    EXPECT_TRUE(s.calc.sProtDatei.ends_with(".CSV"));
    EXPECT_EQ(f.v.lblProtText2, s.calc.sProtDatei);
    EXPECT_NE(s.calc.sProtDatei, "26122401.CSV");
    // The file holds the rows of its own period only.
    f.cmdProtokoll_Click();
    EXPECT_EQ(s.dist.aProtMatrix(0, 1), 1);
}

// A log file that cannot be written keeps its rows and its name for another try; closing the window
// then ends them, so that no other log's writer takes them up.
TEST_F(Protokoll, ALogThatCannotBeWrittenKeepsItsRows) {
    Thiele();
    f.cmdProtokoll_Click();
    f.cmdProtokoll_Click();
    const std::filesystem::path datei = dir.path() / "26122401.CSV";
    // The rows are on disk at once; then the name becomes one no file can take.
    std::filesystem::remove(datei);
    std::filesystem::create_directory(datei);
    EXPECT_FALSE(f.cmdOpenNew_Click().has_value());
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub schreibProtFileAndClose");
    EXPECT_EQ(s.calc.nProtZeilen, 2);
    EXPECT_EQ(s.calc.bProtOffen, kTrue);
    EXPECT_TRUE(f.v.cmdOpenNewAktiv);
    EXPECT_EQ(s.calc.sProtDatei, datei.string());

    std::filesystem::remove(datei);
    const std::optional<std::string> ablage = f.cmdOpenNew_Click();
    ASSERT_TRUE(ablage.has_value());
    EXPECT_NE(ablage->find("\r\n2\t1.5\t7\t"), std::string::npos);
    EXPECT_EQ(s.calc.nProtZeilen, 0);

    f.cmdProtokoll_Click();
    std::filesystem::remove(dir.path() / s.calc.sProtDatei);
    std::filesystem::create_directory(dir.path() / s.calc.sProtDatei);
    EXPECT_FALSE(f.Form_QueryUnload(30, 40).has_value());
    EXPECT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(s.calc.nProtZeilen, 0);
    EXPECT_EQ(s.calc.bProtOffen, kFalse);
    EXPECT_EQ(freigegeben, 1);
}

TEST_F(Protokoll, ClosingWritesPendingRowsAndGivesTheOpenerItsButtonBack) {
    Thiele();
    EXPECT_FALSE(f.Form_QueryUnload(10, 20).has_value());
    EXPECT_EQ(freigegeben, 1);
    EXPECT_EQ(s.win.iDistProtokollLeft, 10);
    f.cmdProtokoll_Click();
    const std::optional<std::string> ablage = f.Form_QueryUnload(30, 40);
    ASSERT_TRUE(ablage.has_value());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "26122401.CSV"));
    EXPECT_EQ(freigegeben, 2);
    EXPECT_EQ(s.win.iDistProtokollTop, 40);
}

}  // namespace
}  // namespace mixtherm
