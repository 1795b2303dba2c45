#include "core/distillation/DistProtokoll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "base/Ergebnisse.h"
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
    // The opener's result, as its window registers it.
    std::optional<Ergebnis> ergebnis;

    void SetUp() override {
        Mischung(s, 2);
        s.mix.aStoff[1].Name = " Water   ";
        s.mix.aStoff[2].Name = "Methanol";
        s.mix.aMolMasse[1] = 18.015f;
        s.mix.aMolMasse[2] = 32.042f;
        s.opt.sProtTrenner = "|";
        s.calc.sProtDatei = "26122401.CSV";
    }
    void Quelle(const char* fenster) {
        ergebnis.emplace(s, Ergebnisart{"result",
                                        fenster,
                                        "cmdCalc",
                                        {"cmdProtokoll"},
                                        {},
                                        {"model.", "opt.dTAnzeigeOffset", "opt.iKonzEinheit"}});
        ergebnis->Berechnet();
    }
    // A McCabe-Thiele window is open and has computed a design.
    void Thiele() {
        p.shell.loaded.insert("frmThieleMcCabe");
        s.dist.nDistProtSpalten = 10;
        s.dist.aProtMatrix.Dim(0, 10, 0, 1);
        s.dist.aProtZeile = {0, 1.5f, 7, 0.6f, 0.4f, 0.9786f, 0.0214f, 0.05f, 0.95f, 372.5f, 338.25f};
        Quelle("frmThieleMcCabe");
        f.Form_Load();
    }
    // The opener calculated (again), and "write the log" records its row.
    void Zeile() {
        ergebnis->Berechnet();
        f.cmdProtokoll_Click();
    }
};

TEST_F(Protokoll, McCabeThieleLogExactly) {
    Thiele();
    EXPECT_EQ(s.opt.sProtTrenner, "|");  // the user's separator of the other CSV files stays
    EXPECT_EQ(f.iDistProtArt, kProtArtThiele);
    EXPECT_FALSE(f.v.cmdOpenNewAktiv);
    f.cmdProtokoll_Click();
    Zeile();  // a new calculation of the same values: row 2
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

    // A decimal comma is written as the locale has it.
    s.opt.bDezimalKomma = kTrue;
    EXPECT_NE(DistProtokollText(s, kProtArtThiele, "12-24-2026", "13:05:09").find("\r\n1;1,5;7;,6;,4;"),
              std::string::npos);
}

// Nothing but a calculation that holds gives a row, and it gives one: pressed again, after its inputs
// changed or after a refused calculation, "write the log" says why and records nothing.
TEST_F(Protokoll, ARowPerCalculationThatHolds) {
    Thiele();
    const std::string schon = "This result is recorded already: calculate again to record a new row.";
    const std::string veraltet =
        "The result no longer holds: the model settings changed since it was calculated.\r\nCalculate again.";
    const struct {
        const char* fall;
        std::function<void()> vorher;
        std::string meldung;  // empty: a row is recorded
    } faelle[] = {
        {"the design", [] {}, ""},
        {"pressed again", [] {}, schon},
        {"a new calculation", [this] { ergebnis->Berechnet(); }, ""},
        {"another model since", [this] { s.model.iGEModell = 2; }, veraltet},
        {"a calculation under it", [this] { ergebnis->Berechnet(); }, ""},
        {"a refused calculation", [this] { ergebnis->Verwerfen(); },
         "There is no result yet: calculate first."},
    };
    int zeilen = 0;
    for (const auto& z : faelle) {
        p.msg.boxes.clear();
        z.vorher();
        f.cmdProtokoll_Click();
        if (z.meldung.empty()) ++zeilen;
        EXPECT_EQ(s.calc.nProtZeilen, zeilen) << z.fall;
        ASSERT_EQ(p.msg.boxes.size(), z.meldung.empty() ? 0u : 1u) << z.fall;
        if (!z.meldung.empty()) {
            EXPECT_EQ(p.msg.boxes[0].text, z.meldung) << z.fall;
            EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible") << z.fall;
        }
    }
    // Without a window that calculated there is nothing to record.
    ergebnis.reset();
    p.msg.boxes.clear();
    f.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, zeilen);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
}

// One file, one set of units: rows recorded in K and mole fractions are written in the units the header
// names when the options changed since (mass fractions from the molar masses, degC by the offset), and
// a row calculated under the new units is written as calculated.
TEST_F(Protokoll, TheHeaderAndEveryRowShareTheUnitsInForce) {
    Thiele();
    f.cmdProtokoll_Click();
    s.opt.iKonzEinheit = 1;
    s.opt.dTAnzeigeOffset = 273.15;
    s.dist.aProtZeile = {0, 2, 9, 0.5f, 0.5f, 0.25f, 0.75f, 0.1f, 0.9f, 90.5f, 60.25f};
    Zeile();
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
    const std::vector<std::string> z = SplitLines(t);
    ASSERT_GE(z.size(), 2u);
    auto felder = [](const std::string& zeile) {
        std::vector<double> v;
        std::istringstream in(zeile);
        for (std::string f; std::getline(in, f, ';');) v.push_back(std::stod(f));
        return v;
    };
    const std::vector<double> erste = felder(z[z.size() - 2]), zweite = felder(z.back());
    ASSERT_EQ(erste.size(), 11u);
    // Mass fractions of the mole fractions recorded: w(i) = x(i) M(i) / sum x(j) M(j).
    const double M1 = 18.015f, M2 = 32.042f;
    const double x[3][2] = {{0.6, 0.4}, {0.9786, 0.0214}, {0.05, 0.95}};
    for (int g = 0; g < 3; ++g) {
        const double summe = x[g][0] * M1 + x[g][1] * M2;
        EXPECT_NEAR(erste[static_cast<size_t>(3 + 2 * g)], x[g][0] * M1 / summe, 1e-6) << g;
        EXPECT_NEAR(erste[static_cast<size_t>(4 + 2 * g)], x[g][1] * M2 / summe, 1e-6) << g;
    }
    EXPECT_NEAR(erste[9], 372.5 - 273.15, 1e-4);
    EXPECT_NEAR(erste[10], 338.25 - 273.15, 1e-4);
    EXPECT_EQ(z.back(), "2;2;9;.5;.5;.25;.75;.1;.9;90.5;60.25;");
    EXPECT_EQ(zweite.size(), 11u);
}

TEST_F(Protokoll, BatchLogListsTheFractionLegendAndTheStillPotAmounts) {
    Mischung(s, 3);
    p.shell.loaded.insert("frmBatchDist");
    Quelle("frmBatchDist");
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
    // A comma confirmed in the options window while the log is open is meant for the log too.
    s.opt.sProtTrenner = s.dist.sDistProtTrenner = ",";
    s.opt.bDezimalKomma = kTrue;
    p.msg.answers = {MsgAnswer::No};
    f.cmdProtokoll_Click();
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.msg.boxes[0].text.substr(0, 67),
              "for the computer setting \"Germany\" (decimal character = comma)\r\nthe");
    EXPECT_TRUE(p.msg.boxes[0].text.ends_with("\r\n\r\nrecommendation: semicolon\r\n\r\nSemicolon?"));
    EXPECT_EQ(s.dist.sDistProtTrenner, ",");
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    Zeile();
    EXPECT_EQ(p.msg.boxes.size(), 2u);
    // Yes is the log's semicolon; the options keep the comma the user confirmed there.
    EXPECT_EQ(s.dist.sDistProtTrenner, ";");
    EXPECT_EQ(s.opt.sProtTrenner, ",");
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
    Zeile();
    EXPECT_EQ(s.dist.aProtMatrix(0, 1), 1);
}

// A log file that cannot be written keeps its rows and its name for another try; closing the window
// then ends them, so that no other log's writer takes them up.
TEST_F(Protokoll, ALogThatCannotBeWrittenKeepsItsRows) {
    Thiele();
    f.cmdProtokoll_Click();
    Zeile();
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

    Zeile();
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
