// Reading the synonym list: splitting name lines, the block of a CAS number, the name search through
// the list, and finding substances of the open database by name, CAS number and system number.
#include <gtest/gtest.h>

#include "base/TextForms.h"
#include "core/substances/LadeBank.h"
#include "core/substances/Synom.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::NamensSatz;
using test::SchreibRoheBank;
using test::TempDir;

std::string SynomZeilen(std::initializer_list<const char*> lines) {
    std::string t;
    for (const char* l : lines) t += std::string(l) + "\r\n";
    return t;
}

// Three blocks; the second carries the CAS number of the third among its synonyms.
const std::string kListe = SynomZeilen({"11-11-1",    "*Alpha_'Alfa'_'Alpha two'_A1",
                                        "ALPHA",      "ALFA",
                                        "ME-THYL(X)", "",
                                        "22-22-2",    "*Beta_B1",
                                        "BETA",       "33-33-3",
                                        "NOTANAME",   "",  //
                                        "33-33-3",    "*Gamma",
                                        "GAMMA",      "",  //
                                        "00-00-0",    "*Nothing_X",
                                        "NULL",       "",
                                        "END"});

TEST(ZerlegeSynonymNamenzeile, SplitsMainNameFurtherNamesAndFormula) {
    struct Case {
        const char* line;
        const char* main;
        std::array<std::string, 3> further;
        const char* formula;
    } cases[] = {
        {"*Water_\"Wasser\"_H2O", "Water", {"Wasser", "", ""}, "H2O"},
        {"*Water_H2O ", "Water", {"", "", ""}, "H2O "},
        {"*Water", "Water", {"", "", ""}, "kept"},  // no "_": the caller's formula stays
        {"*A_'b'_'c'_'d'_F", "A", {"b", "c", "d"}, "F"},
        {"*A_'b'_'c'_'d'_'e'_'f'_F", "A", {"b", "c", "d"}, "F"},  // more than three: the first three
        {"*A__F", "A", {"", "", ""}, "F"},
        {"", "", {"", "", ""}, "kept"},
    };
    for (const auto& c : cases) {
        std::string main = "x", formula = "kept";
        std::array<std::string, 3> nn{"old", "old", "old"};
        ZerlegeSynonymNamenzeile(c.line, main, nn, formula);
        EXPECT_EQ(main, c.main) << c.line;
        EXPECT_EQ(nn, c.further) << c.line;
        EXPECT_EQ(formula, c.formula) << c.line;
    }
}

TEST(SplitSynonymNameLine, KeepsEnclosingCharactersAndBlanksTheSeparators) {
    struct Case {
        const char* line;
        const char* main;
        const char* further;
        const char* formula;
    } cases[] = {
        {"*Water_\"Wasser\"_H2O", "Water", "\"Wasser\" ", "H2O"},
        {"*Water_ H2O ", "Water", "", "H2O"},  // one "_": the formula is trimmed
        {"*Water", "Water", "Water", "kept"},  // no "_": further = main name, formula untouched
        {"*A_'b'_'c'_'d'_'e'_F", "A", "'b' 'c' 'd' 'e'_", "F"},  // only the first three "_" become blanks
    };
    for (const auto& c : cases) {
        std::string main, further, formula = "kept";
        SplitSynonymNameLine(c.line, main, further, formula);
        EXPECT_EQ(main, c.main) << c.line;
        EXPECT_EQ(further, c.further) << c.line;
        EXPECT_EQ(formula, c.formula) << c.line;
    }
}

TEST(FindSynonymVonCAS, BuildsHeaderAndSynonymBlock) {
    TempDir dir;
    dir.Write("synom7.txt", kListe);  // the list is found whatever the case of its name
    FakeProgram p(dir.str());
    std::string cas = "  11-11-1 ", kopf, ft;
    Flag BErr = kTrue;
    FindSynonymVonCAS(p.s, cas, kopf, ft, BErr);
    EXPECT_EQ(BErr, kFalse);
    EXPECT_EQ(cas, "11-11-1");
    // Only the last non-empty further name stands in the header.
    EXPECT_EQ(kopf, "Alpha\r\nAlpha two\r\nA1\r\nCASRN11-11-1");
    EXPECT_EQ(ft, "ALPHA\r\nALFA\r\nME-THYL(X)\r\n\r\n");
    EXPECT_TRUE(p.msg.boxes.empty());

    // Every line is compared: the number among the synonyms of Beta is found first, and the line after it
    // is taken as the name line.
    cas = "33-33-3";
    FindSynonymVonCAS(p.s, cas, kopf, ft, BErr);
    EXPECT_EQ(kopf, "OTANAME\r\n\r\nCASRN33-33-3");
    EXPECT_EQ(ft, "\r\n");
}

TEST(FindSynonymVonCAS, ReportsMissingNumbersAndBrokenLists) {
    TempDir dir;
    FakeProgram p(dir.str());
    std::string cas = "11-11-1", kopf, ft;
    Flag BErr = kFalse;
    FindSynonymVonCAS(p.s, cas, kopf, ft, BErr);  // no list
    EXPECT_EQ(BErr, kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "Synonym file synom7.txt not found,\r\ncall from FindSynonymVonCAS");
    EXPECT_EQ(p.msg.boxes[0].title, kTitleError);

    dir.Write("SYNOM7.TXT", kListe);
    cas = "99-99-9";
    FindSynonymVonCAS(p.s, cas, kopf, ft, BErr);
    EXPECT_EQ(BErr, kTrue);
    ASSERT_EQ(p.msg.boxes.size(), 2u);
    EXPECT_EQ(
        p.msg.boxes[1].text,
        "CASRN is still missing in the synonym file synom7.txt\r\nWARNING!\r\nThus, this substance cannot "
        "found\r\nin the database via substance name entry.");
    EXPECT_EQ(p.msg.boxes[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(ft.empty());

    // A last block without its empty line: the error, and the lines read so far stay.
    dir.Write("SYNOM7.TXT", SynomZeilen({"44-44-4", "*Delta_D", "DELTA", "DELTA2"}));
    cas = "44-44-4";
    FindSynonymVonCAS(p.s, cas, kopf, ft, BErr);
    EXPECT_EQ(BErr, kTrue);
    EXPECT_EQ(ft, "DELTA\r\nDELTA2\r\n");
    EXPECT_EQ(p.msg.boxes.back().text, "Synonym file synom7.txt not found,\r\ncall from FindSynonymVonCAS");
}

TEST(CallSynomTabelle, ChecksTheCasNumberAndShowsTheTextWindow) {
    TempDir dir;
    dir.Write("SYNOM7.TXT", kListe);
    FakeProgram p(dir.str());
    DimKomponentenArrays(p.s, 2);
    p.s.mix.iEditKomp = 0;
    // Refused: empty, and text that does not start with a number; "00-00-0" passes.
    for (const char* bad : {"", "   ", "CAS-1", "0-11-1"}) {
        p.s.mix.aStoff[0].CASRN = bad;
        Flag BErr = kFalse;
        CallSynomTabelle(p.s, BErr);
        EXPECT_EQ(BErr, kTrue) << bad;
        EXPECT_EQ(p.msg.boxes.back().text, "CASRN not given/ not correct");
        EXPECT_EQ(p.msg.boxes.back().title, kTitleWarning);
        EXPECT_EQ(p.msg.boxes.back().icon, MsgIcon::Exclamation);
    }
    EXPECT_TRUE(p.shell.textWindows.empty());

    p.s.mix.aStoff[0].CASRN = "00-00-0     ";
    Flag BErr = kTrue;
    CallSynomTabelle(p.s, BErr);
    EXPECT_EQ(BErr, kFalse);
    ASSERT_EQ(p.shell.textWindows.size(), 1u);
    const TextEditRequest& r = p.shell.textWindows[0];
    EXPECT_EQ(r.modus, 0);
    EXPECT_EQ(p.s.win.iTextEditModus, 0);
    EXPECT_EQ(r.caption, " List of synonyms");
    EXPECT_EQ(r.info, "Nothing\r\nX\r\nCASRN00-00-0");
    EXPECT_EQ(r.text, "NULL\r\n\r\n");
    EXPECT_TRUE(r.infoVisible);
    EXPECT_FALSE(r.modal);
    EXPECT_EQ(r.textTop, 1040);
    EXPECT_EQ(r.textHeight, 2 * 240);
    EXPECT_EQ(r.windowHeight, 2 * 240 + 2400);

    // 40 lines and more: the text box stops at 9500 twips.
    std::string lang = "55-55-5\r\n*Long_L\r\n";
    for (int i = 0; i < 45; ++i) lang += "SYN" + std::to_string(i) + "\r\n";
    dir.Write("SYNOM7.TXT", lang + "\r\nEND\r\n");
    p.s.mix.aStoff[0].CASRN = "55-55-5";
    CallSynomTabelle(p.s, BErr);
    ASSERT_EQ(p.shell.textWindows.size(), 2u);
    EXPECT_EQ(p.shell.textWindows[1].textHeight, 9500);
    EXPECT_EQ(p.shell.textWindows[1].windowHeight, 11900);

    // A broken last block: the message, and still the window with the lines read.
    dir.Write("SYNOM7.TXT", SynomZeilen({"44-44-4", "*Delta_D", "DELTA"}));
    p.s.mix.aStoff[0].CASRN = "44-44-4";
    CallSynomTabelle(p.s, BErr);
    EXPECT_EQ(BErr, kTrue);
    ASSERT_EQ(p.shell.textWindows.size(), 3u);
    EXPECT_EQ(p.shell.textWindows[2].text, "DELTA\r\n");
}

TEST(SucheCASvonSynom, FindsBlocksBySearchKeyOrCasLine) {
    TempDir dir;
    dir.Write("SYNOM7.TXT", kListe);
    FakeProgram p(dir.str());
    struct Case {
        const char* typed;
        const char* normalised;
        const char* cas;
    } cases[] = {
        {"alfa", "ALFA", "11-11-1"},
        {"Me-x", "ME-X", "11-11-1"},  // "ME-" becomes METHYL; the list line ME-THYL(X) loses "-", "(", ")"
        {"Methyl-(x)", "METHYL-(X)", "11-11-1"},
        {"Me-thyl (x)", "ME-THYL(X)", "END"},  // METHYLTHYLX: the fold comes before the hyphens go
        {"22-22-2", "22-22-2", "22-22-2"},     // the CAS line itself
        {"33-33-3", "33-33-3", "22-22-2"},     // as 333333 it is a synonym of the earlier block
        {"notaname", "NOTANAME", "22-22-2"},
        {"end", "END", "END"},  // the END line is no block
        {"nowhere", "NOWHERE", "END"},
    };
    for (const auto& c : cases) {
        std::string name = c.typed, cas, nameLine;
        Flag iErr = kFalse;
        SucheCASvonSynom(p.s, name, cas, nameLine, iErr);
        EXPECT_EQ(name, c.normalised) << c.typed;
        EXPECT_EQ(cas, c.cas) << c.typed;
        EXPECT_EQ(iErr, kFalse);
    }
    EXPECT_TRUE(p.msg.boxes.empty());

    std::string name = "alfa", cas, nameLine;
    Flag iErr = kFalse;
    SucheCASvonSynom(p.s, name, cas, nameLine, iErr);
    EXPECT_EQ(nameLine, "*Alpha_'Alfa'_'Alpha two'_A1");
}

TEST(SucheCASvonSynom, WithoutTheListItSaysSo) {
    TempDir dir;
    FakeProgram p(dir.str());
    std::string name = "x", cas = "unchanged", nameLine;
    Flag iErr = kFalse;
    SucheCASvonSynom(p.s, name, cas, nameLine, iErr);
    EXPECT_EQ(iErr, kTrue);
    EXPECT_EQ(cas, "unchanged");
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text, "file 'SYNOM7.TXT' not found\r\nSelect your substance via substance list");
    EXPECT_EQ(p.msg.boxes[0].title, "Message from Sub SucheCASvonSynom");
    EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
}

// A small database whose system numbers differ from the positions; record 4 has no CAS number and
// shares its system number with record 1.
struct KleineBank {
    KleineBank() : p(dir.str()) {
        SchreibRoheBank(dir.str() + "/SMALL.Z07", kZ07Rec, 4,
                        {NamensSatz("Alpha; first", "11-11-1", 7), NamensSatz("Beta", "22-22-2", 2),
                         NamensSatz("Ethanol", "64-17-5", 30), NamensSatz("Delta", "", 7)});
        dir.Write("SYNOM7.TXT", kListe);
        Flag bFehlt = kFalse, BErr = kFalse;
        LadeBank(p.s, 7, "SMALL.Z07", bFehlt, BErr);
        p.s.bank.iAktBankTyp = 7;
    }
    TempDir dir;
    FakeProgram p;
};

TEST(FindStoff, ByCasNumberAndSystemNumber) {
    KleineBank b;
    ASSERT_EQ(b.p.s.bank.nBankStoffe, 4);
    std::string cas = " 22-22-2 ";
    EXPECT_EQ(FindStoffVonCAS(b.p.s, cas), 2);
    cas = "99-99-9";
    EXPECT_EQ(FindStoffVonCAS(b.p.s, cas), 0);
    cas = "  ";  // an empty number does not name the record without one
    EXPECT_EQ(FindStoffVonCAS(b.p.s, cas), 0);
    EXPECT_EQ(FindStoffVonSystNr(b.p.s, 7), 1);  // the first of two
    EXPECT_EQ(FindStoffVonSystNr(b.p.s, 30), 3);
    EXPECT_EQ(FindStoffVonSystNr(b.p.s, 3), 0);
    EXPECT_EQ(FindStoffVonSystNr(b.p.s, 0), 0);
}

TEST(FindStoffVonName, IndexFirstThenSynonymsAndMessagesWhenNothingFits) {
    KleineBank b;
    struct Case {
        const char* typed;
        NamenSuche outcome;
        int16_t pos;
    } cases[] = {
        {"alpha", NamenSuche::Gefunden, 1},  // the name before ";"
        {"  BETA ", NamenSuche::Gefunden, 2},
        {"64-17-5", NamenSuche::Gefunden, 3},            // CAS number of the index
        {"Alpha; first", NamenSuche::NichtGefunden, 0},  // the ";" part is not searched
        {"alfa", NamenSuche::UeberSynonym, 1},           // synonym list -> CAS -> position
        {"Me-x", NamenSuche::UeberSynonym, 1},
    };
    for (const auto& c : cases) {
        int16_t pos = 0;
        Flag found = kFalse;
        EXPECT_EQ(FindStoffVonName(b.p.s, c.typed, pos, found), c.outcome) << c.typed;
        EXPECT_EQ(pos, c.pos) << c.typed;
        EXPECT_EQ(found, c.pos ? kTrue : kFalse) << c.typed;
    }

    b.p.msg.boxes.clear();
    int16_t pos = 9;
    Flag found = kTrue;
    EXPECT_EQ(FindStoffVonName(b.p.s, "gamma", pos, found), NamenSuche::NichtGefunden);
    EXPECT_EQ(found, kFalse);
    EXPECT_EQ(pos, 9);
    ASSERT_EQ(b.p.msg.boxes.size(), 1u);
    EXPECT_EQ(b.p.msg.boxes[0].title, " the substance is not present in this database");
    EXPECT_EQ(b.p.msg.boxes[0].text, "Gamma\nGamma\n\nCAS-RN . 33-33-3\n");
    EXPECT_EQ(b.p.msg.boxes[0].icon, MsgIcon::Exclamation);

    EXPECT_EQ(FindStoffVonName(b.p.s, "end", pos, found), NamenSuche::NichtGefunden);
    EXPECT_EQ(b.p.msg.boxes[1].text.rfind("nothing found under this name\r\n\r\n\"end\" is neither", 0), 0u);
    EXPECT_EQ(b.p.msg.boxes[1].title, "input error or substance not present");
    EXPECT_EQ(b.p.msg.boxes[1].icon, MsgIcon::Critical);
}

TEST(FindStoffVonName, SampleDatabaseNamesAndSynonyms) {
    FakeProgram p(MIXTHERM_APP_DIR);
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(p.s, 7, "SAMPLE50.Z07", bFehlt, BErr);
    ASSERT_EQ(BErr, kFalse);
    struct Case {
        const char* typed;
        int16_t pos;
    } cases[] = {
        {"ethanol", 3},       {"Äthanol", 3},          {"Ethyl alcohol", 3},      {"ethylalkohol", 3},
        {"MEK", 8},           {"Methylethylketon", 8}, {"108-88-3", 10},          {"Toluol", 10},
        {"Kohlendioxyd", 44}, {"n-Dekan", 19},         {"Hydrogen sulphide", 47}, {"Essigsaeure", 25},
    };
    for (const auto& c : cases) {
        int16_t pos = 0;
        Flag found = kFalse;
        FindStoffVonName(p.s, c.typed, pos, found);
        EXPECT_EQ(pos, c.pos) << c.typed;
        EXPECT_EQ(found, kTrue) << c.typed;
    }
    EXPECT_TRUE(p.msg.boxes.empty());
}

TEST(iZeilen, CountsLinesJoinedByCrLf) {
    EXPECT_EQ(iZeilen(""), 1);
    EXPECT_EQ(iZeilen("a"), 1);
    EXPECT_EQ(iZeilen("a\r\n"), 1);
    EXPECT_EQ(iZeilen("a\r\nb"), 2);
    EXPECT_EQ(iZeilen("a\r\n\r\nb"), 3);
    EXPECT_EQ(iZeilen("a\r\n\r\n"), 2);
    EXPECT_EQ(iZeilen("a\nb"), 1);  // only CR LF breaks a line
}

}  // namespace
}  // namespace mixtherm
