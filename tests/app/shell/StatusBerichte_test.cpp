/*
 * Checks the plain-text reports on the state of the program: line counting, the data diagnosis,
 * the project status, and the place and size of the text window. The tests fill a ProgramState by
 * hand, ask for the text and compare it character by character, CRLF and blanks included, or look
 * for the parts that matter. One fixture supplies a two-substance mixture; a second builds on it
 * with data files in a temporary folder and points placed in the state. File and loaded points are
 * set up separately because the report draws on both and must not change the loaded ones.
 */
#include "app/shell/StatusBerichte.h"

#include <gtest/gtest.h>

#include "app/shell/TextEditFenster.h"
#include "base/Declare.h"
#include "base/Zustandsbild.h"
#include "support/ActivityMix.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::Gruppen;
using test::TempDir;

// Here only CRLF separates lines, so the lone LF in "a\nb" leaves one line. A CRLF at the very end
// opens no further line: "a\r\nb\r\n" gives 2, while "a\r\n\r\nb" gives 3 because the empty line
// in between counts. Empty text still takes one line.
TEST(iZeilen, CountsLinesAsTheTextWindowSizesItself) {
    const struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 1},     {"abc", 1},      {"a\r\n", 1},      {"a\r\nb", 2}, {"a\r\n\r\nb", 3},
        {"\r\n", 1}, {"\r\n\r\n", 2}, {"a\r\nb\r\n", 2}, {"a\nb", 1},   {"a\r\n\r\n\r\nb", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(iZeilen(c.text), c.lines) << '"' << c.text << '"';
}

// The flags are indexed by component number from 1 and element 0 is a placeholder. In {0, kTrue,
// 0, kTrue} elements 1 and 3 are set, which gives "1, 3"; with no flag set the list is empty.
TEST(KomponentenListe, NumbersOfTheFlaggedComponents) {
    EXPECT_EQ(KomponentenListe({0, kTrue, 0, kTrue}, 3), "1, 3");
    EXPECT_EQ(KomponentenListe({0, 0, kTrue, 0}, 3), "2");
    EXPECT_EQ(KomponentenListe({0, 0, 0}, 2), "");
    // Flags of a larger mixture do not count beyond nKomp; a short array is not read past its end.
    EXPECT_EQ(KomponentenListe({0, kTrue, kTrue, kTrue}, 2), "1, 2");
    EXPECT_EQ(KomponentenListe({0, kTrue}, 5), "1");
}

// A mixture of n components with every data flag cleared.
void Flags(ProgramState& s, int n) {
    // Sizing the arrays does not set nKomp, so the count has to be assigned as well for the report
    // to cover components 1 to n.
    DimKomponentenArrays(s, static_cast<int16_t>(n));
    s.mix.nKomp = static_cast<int16_t>(n);
    // Both file names are filled while the matching OK flags stay cleared. A test can therefore
    // tell that a name is printed because its flag is set, not merely because a name exists.
    s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
    s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
}

TEST(DatenDiagnoseText, NoRestrictions) {
    ProgramState s;
    Flags(s, 2);
    s.lage.bKritDatenOK = s.lage.bOmegaOK = s.lage.bDampfdruckOK = s.lage.bDeltaHvOK = kTrue;
    s.lage.bUniquacRQOK = kTrue;
    s.model.bOUnifOK = s.model.bModUnifOK = kTrue;
    // This flag is negative: kFalse means that parameters exist and becomes the YES in the line on
    // Wilson, NRTL, UNIQUAC and Redlich-Kister.
    s.model.bKeineGEPar = kFalse;
    // Level 1 has two closing sentences. With the R and Q parameters at hand, as here, it reports
    // no restrictions; with bUniquacRQOK cleared it reports slight ones, which
    // ClosingSentenceByLevel covers.
    s.lage.iDatenLage = 1;
    EXPECT_EQ(DatenDiagnoseText(s),
              "- critical data available for all components\r\n\r\n"
              "- Acentric factor available for all substances\r\n\r\n"
              "- vapor pressure equ. p(T) available for all components\r\n\r\n"
              "- Enthalpy of vaporiz. equations delta(LV)H = f(T)\r\n"
              "  available for all components\r\n\r\n"
              "- UNIFAC models in order to calculate activity coefficients:\r\n"
              "     Orig. UNIFAC available for all components:  ................ YES\r\n"
              "      Orig-UNIFAC File: OUNIF6BPLUS.PAR\r\n"
              "\r\n"
              "     Mod. UNIFAC (DO) available for all components: ........ YES\r\n"
              "      Mod-UNIFAC File: MODUNIFPLUS_2018.PAR\r\n\r\n"
              "\r\n"
              "- Parameters for models Wilson, NRTL, UNIQUAC or\r\n"
              "  Redlich-Kister modell available:  ..................................... YES\r\n\r\n"
              "- R and Q parameters for UNIQUAC for all substnces available\r\n\r\n"
              "\r\nIN THIS DATA SITUATION THERE ARE NO RESTRICTIONS.\r\n");
}

TEST(DatenDiagnoseText, MissingDataNameTheComponents) {
    ProgramState s;
    Flags(s, 3);
    // Each array marks different components, so a section that took its numbers from the wrong
    // array would show: 1 and 3 lack critical data, 2 lacks the vapor pressure equation, all three
    // lack the enthalpy equation and 3 lacks R and Q. The summary OK flags are left as they are in
    // a new state.
    s.mix.aFehltKritDaten = {0, kTrue, 0, kTrue};
    s.mix.aFehltDampfdruck = {0, 0, kTrue, 0};
    s.mix.aFehltDeltaHv = {0, kTrue, kTrue, kTrue};
    s.mix.aFehltRQ = {0, 0, 0, kTrue};
    s.model.bKeineGEPar = kTrue;
    s.lage.iDatenLage = 4;
    // The UNIFAC lines say NO and carry no file name, although Flags filled in both names. Level 4
    // closes with the hint on the database editor, which a level 1 text does not have.
    EXPECT_EQ(DatenDiagnoseText(s),
              "- not all critical data for substance(s) 1, 3  available \r\n\r\n"
              "- Acentric factor not available for all substances; \r\n"
              "  only the ideal gas equation can be used for calculations\r\n\r\n"
              "- no vapor press equ. for component(s) 2  available\r\n"
              "  no vapor-liquid equilibrium calculation possible using the gamma concept\r\n"
              "  If there are activity coeff. data available (e. g. from UNIFAC) \r\n"
              "  binodal curves (L-L equilibrium) can possibly be calculated. \r\n\r\n"
              "- no enthalpy of vaporiz. equations delta(LV)H = f(T)\r\n"
              "  for component(s) 1, 2, 3  available:\r\n"
              "  no diagrams and calculations for delta(LV)H(T) possible\r\n\r\n"
              "- UNIFAC models in order to calculate activity coefficients:\r\n"
              "     Orig. UNIFAC available for all components:  ................ NO\r\n"
              "\r\n"
              "     Mod. UNIFAC (DO) available for all components: ........ NO\r\n"
              "\r\n"
              "- Parameters for models Wilson, NRTL, UNIQUAC or\r\n"
              "  Redlich-Kister modell available:  ..................................... NO\r\n\r\n"
              "- no R and Q parameters (UNIQUAC) for substance(s) 3 available\r\n\r\n"
              "\r\nIN THIS DATA SITUATION ARE NO CALCULATIONS POSSIBLE.\r\n"
              "\r\nLacking data can possibly be completed in the database editor (Icon db).\r\n"
              "(=> Double click on the name of the substance)");
}

// The level picks the closing sentence, and within levels 1 and 3 the data flags refine it. Level
// 3 without UNIFAC and without model parameters leaves ideal mixtures; with UNIFAC but no vapor
// pressure equations it leaves mixing gaps. Level 0 gets no sentence at all, so the hint directly
// follows the line on R and Q.
TEST(DatenDiagnoseText, ClosingSentenceByLevel) {
    const std::string hint =
        "\r\nLacking data can possibly be completed in the database editor (Icon db).\r\n"
        "(=> Double click on the name of the substance)";
    const struct {
        int16_t level;
        bool unifac, geParams, vapour, rq;
        std::string ending;
    } cases[] = {
        {3, false, false, true, true,
         "\r\nIN THIS DATA SITUATION ARE ONLY POSSIBLE RESTRICTED CALCULATIONS.\r\n"
         "(no calculations using activity coefficients; ideal mixtures only)   \r\n" +
             hint},
        {3, true, false, false, true,
         "\r\nIN THIS DATA SITUATION ARE ONLY POSSIBLE RESTRICTED CALCULATIONS.\r\n"
         "(only mixing gaps (LLE), no vapor-liquid equilibrium calculation)\r\n" +
             hint},
        {3, false, true, true, true,
         "\r\nIN THIS DATA SITUATION ARE ONLY POSSIBLE RESTRICTED CALCULATIONS.\r\n" + hint},
        {2, true, true, true, true,
         "\r\nIN THIS DATA SITUATION ARE NO CALCULATIOB POSSIBLE USING THE\r\nFUGACITIVITY-COEFFICIENT "
         "CONCEPT.\r\n" +
             hint},
        {1, true, true, true, false,
         "\r\nIN THIS DATA SITUATION THERE ARE ONLY SLIGHT RESTRICTIONS;     \r\n"
         "NO UNIQUAC CALCULATIONS ARE POSSIBLE.\r\n"},
        {0, false, false, false, true, "substnces available\r\n\r\n" + hint},
    };
    // A new state for each row keeps the flags of one level from leaking into the next.
    for (const auto& c : cases) {
        ProgramState s;
        Flags(s, 2);
        s.lage.iDatenLage = c.level;
        // The original UNIFAC flag stays cleared in every row, so the row that permits mixing gaps
        // shows that the modified model alone is enough.
        s.model.bModUnifOK = ToFlag(c.unifac);
        // The table says whether parameters exist and the state says whether they are missing,
        // hence the negation.
        s.model.bKeineGEPar = ToFlag(!c.geParams);
        s.lage.bDampfdruckOK = ToFlag(c.vapour);
        s.lage.bUniquacRQOK = ToFlag(c.rq);
        const std::string t = DatenDiagnoseText(s);
        // Comparing the end of the text also proves that nothing follows it: at level 1 a hint
        // appended by mistake would fail here.
        EXPECT_TRUE(t.ends_with(c.ending)) << "level " << c.level << ":\n" << t;
    }
}

// Ethanol and water with groups of both UNIFAC families and critical data, no vapour-pressure
// equations: only modified UNIFAC is at hand when the original file is missing.
struct MitMischung : ::testing::Test {
    // The program object must be declared before the reference to its state, since members are
    // initialized in the order of their declaration.
    FakeProgram p{MIXTHERM_APP_DIR};
    ProgramState& s = p.s;
    void SetUp() override {
        test::Mischung(s, 2);
        s.model.sModUnifDatei = "MODUNIFPLUS_2018.PAR";
        s.model.sOUnifDatei = "(not found)";
        const std::string g[] = {Gruppen({{1, 1}, {1, 2}, {1, 14}}), Gruppen({{1, 16}})};
        const char* namen[] = {"Ethanol", "Water"};
        const char* formeln[] = {"C2H6O", "H2O"};
        const char* cas[] = {"64-17-5", "7732-18-5"};
        const float tc[] = {514.0f, 647.096f}, pc[] = {6137, 22064}, omega[] = {0.649f, 0.345f};
        // Component records and property arrays count from 1, the local tables from 0, hence i - 1
        // on the right-hand side.
        for (size_t i = 1; i <= 2; ++i) {
            StoffRec& r = s.mix.aStoff[i];
            r.ModUnifGruppen = r.OUnifGruppen = g[i - 1];
            // The blanks around name, formula and CAS number imitate padded database fields. The
            // status report has to strip them and put the name in capitals: "Ethanol   " appears
            // as "ETHANOL" and "64-17-5  " as "(64-17-5)".
            r.Name = std::string(namen[i - 1]) + "   ";
            r.Formel = std::string(" ") + formeln[i - 1];
            r.CASRN = std::string(cas[i - 1]) + "  ";
            s.mix.aTc[i] = tc[i - 1];
            s.mix.aPc[i] = pc[i - 1];
            s.mix.aOmega[i] = omega[i - 1];
        }
    }
};

TEST_F(MitMischung, DiagnosisBoxExplainsTheTrafficLightWithoutRecolouringIt) {
    mnuDatenStatus_Click(s);
    // The fixture sets no level, so the 3 comes from the command itself, which evaluates the data
    // before it builds the text. Modified UNIFAC without vapor pressure equations is the
    // mixing-gap case of level 3.
    EXPECT_EQ(s.lage.iDatenLage, 3);
    ASSERT_FALSE(p.msg.boxes.empty());
    // The UNIFAC check hands its warning back; the diagnosis shows it.
    EXPECT_EQ(p.msg.boxes.front().title, "WARNING");
    EXPECT_EQ(p.msg.boxes.front().text, "Original-UNIFAC parameter file is lacking \r\n");
    const test::RecordedBox& box = p.msg.boxes.back();  // the missing original file was reported first
    EXPECT_EQ(box.title, "Data situation (\"Traffic lights\")");
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_NE(box.text.find("- no vapor press equ. for component(s) 1, 2  available\r\n"), std::string::npos);
    EXPECT_NE(box.text.find("Mod. UNIFAC (DO) available for all components: ........ YES\r\n"
                            "      Mod-UNIFAC File: MODUNIFPLUS_2018.PAR\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(box.text.find("RESTRICTED CALCULATIONS.\r\n"
                            "(only mixing gaps (LLE), no vapor-liquid equilibrium calculation)\r\n"),
              std::string::npos);
    // The fake shell records colours by control name. No entry for txtAmpel means the command
    // evaluated the level without painting the light.
    EXPECT_EQ(p.shell.backColor.count("txtAmpel"), 0u);
}

TEST(ProjektStatus, NoDatabaseNoMixture) {
    FakeProgram p;
    ProjektStatusUmgebung env;
    // This part is the same for both calls, because the open diagram changes just the project
    // line: without one there is no project yet, with one it is new and unnamed.
    const std::string tail =
        "-  no database loaded yet\r\n\r\n"
        "\r\n-  experimental data:\r\n"
        "   no experimental data loaded\r\n"
        "   (load/input via Icon No. 5 or\r\n"
        "   via \"Data/Editor for experimental T-p-x data\"\r\n";
    EXPECT_EQ(ProjektStatusText(p.s, env), "-  no project defined yet\r\n\r\n" + tail);
    env.bGraph2DAktiv = true;
    EXPECT_EQ(ProjektStatusText(p.s, env), "-  Project: new (unnamed)\r\n\r\n" + tail);
    // The count follows the rule of iZeilen: two lines for the project, two for the database, one
    // blank, the heading and three lines on the data make 9. The final CRLF adds none.
    EXPECT_EQ(iZeilen(ProjektStatusText(p.s, env)), 9);
}

// A database without a mixture ends the report early. The project comment is filled to show that
// the later sections, the experimental data among them, are really left out.
TEST(ProjektStatus, DatabaseWithoutSelectionEndsThere) {
    FakeProgram p;
    p.s.bank.nBankStoffe = 50;
    // The type decides which path field is printed: 7 reads sBankZ07 and 6 reads sBankZ06. With
    // type 5 the Z07 path is still filled below, yet no name line appears.
    p.s.bank.iAktBankTyp = 7;
    p.s.bank.sBankZ07 = "/home/user/data/sample50.z07";
    p.s.proj.bLetzteSitzung = kTrue;
    p.s.proj.sProjektKommentar = "not shown";
    EXPECT_EQ(ProjektStatusText(p.s, {}),
              "-  Project: Last session  \r\n\r\n"
              "-  Database: /home/user/data/sample50.z07\r\n"
              "     with 50 substances\r\n"
              "\r\n-  no substances selected yet\r\n\r\n");
    // A database of another type gets no name line.
    p.s.bank.iAktBankTyp = 5;
    EXPECT_EQ(ProjektStatusText(p.s, {}).find("Database"), std::string::npos);
}

TEST_F(MitMischung, NewProjectWithMixture) {
    s.bank.nBankStoffe = 3;
    s.bank.iAktBankTyp = 6;
    s.bank.sBankZ06 = "C:\\Daten\\Stoffe.z06";
    s.proj.sProjektKommentar = "first try";
    ProjektStatusUmgebung env;
    env.bGraph2DAktiv = true;
    // The original file is missing while both substances have groups, so the reason given is the
    // lacking interaction parameters. An unnamed project has neither a date line nor the last hint
    // about "Models" and "Options".
    EXPECT_EQ(ProjektStatusText(s, env),
              "-  Project: new (unnamed)\r\n\r\n"
              "-  Database: C:\\Daten\\Stoffe.z06\r\n"
              "     with 3 substances\r\n"
              "\r\n-  Mixture:\r\n"
              "    1.   ETHANOL\r\n"
              "          C2H6O   (64-17-5)\r\n"
              "    2.   WATER\r\n"
              "          H2O   (7732-18-5)\r\n"
              "\r\n"
              "-  UNIFAC parameter files: \r\n"
              "   Orig.-UNIFAC File:   (not found)\r\n"
              "     not usable for this mixture:\r\n"
              "     not for all combination of groups are interaction parameters available\r\n"
              "\r\n"
              "   Modif.-UNIFAC File: MODUNIFPLUS_2018.PAR   (applicable)\r\n"
              "\r\n-  experimental data:\r\n"
              "   no experimental data loaded\r\n"
              "   (load/input via Icon No. 5 or\r\n"
              "   via \"Data/Editor for experimental T-p-x data\"\r\n"
              "\r\n-  Project comment\r\n"
              "   first try\r\n"
              "\r\nFor the present data situation see under \"data diagnosis\".");
}

TEST_F(MitMischung, NamedProjectGetsItsDateAndAllClosingHints) {
    s.bank.nBankStoffe = 3;
    s.proj.sProjektPfad = "/work/projects/ethanol water.nu7";
    s.model.sOUnifDatei = "OUNIF6BPLUS.PAR";
    // With the file named but substance 2 left without groups, the reason changes from missing
    // interaction parameters to missing increments.
    s.mix.aStoff[2].OUnifGruppen = Gruppen({});
    ProjektStatusUmgebung env;
    std::string gefragt;
    // The file time comes through this callback, so the test needs no real project file. Storing
    // the argument shows that the full path is asked for, including the blank in the name.
    env.DateiZeit = [&](const std::string& path) {
        gefragt = path;
        return std::string("12.12.2026 15:02");
    };
    const std::string t = ProjektStatusText(s, env);
    EXPECT_EQ(gefragt, "/work/projects/ethanol water.nu7");
    // No database type is chosen here, so the number of substances follows the date without a
    // "Database" line.
    EXPECT_TRUE(
        t.starts_with("-  Project: /work/projects/ethanol water.nu7\r\n    from 12.12.2026 15:02\r\n\r\n"
                      "     with 3 substances\r\n"))
        << t;
    EXPECT_NE(t.find("   Orig.-UNIFAC File:   OUNIF6BPLUS.PAR\r\n"
                     "     not usable for this mixture:\r\n"
                     "     not for all substances are O-UNIFAC increments available\r\n"),
              std::string::npos);
    EXPECT_TRUE(
        t.ends_with("\r\nFor the present data situation see under \"data diagnosis\".\r\n\r\n"
                    "For more properties of the project see under \"Models\".\r\nand \"Options\"."));
}

struct MitDatenDatei : MitMischung {
    TempDir dir;
    // Writes two substance lines, a comment, a blank line, the column heading, the point count and
    // then the points. The count n is not derived from the points, so the caller has to keep the
    // two in step.
    void Datei(const std::string& name, const std::string& punkte, int n) {
        dir.Write(name,
                  "1, 64-17-5     , \"Ethanol\"\r\n2, 7732-18-5   , \"Water\"\r\ncomment\r\n\r\n"
                  "T/K, p/kPa, x2(L), x2(V)\r\n" +
                      std::to_string(n) + "\r\n" + punkte);
    }
    // Loads the points as the data editor holds them.
    void Punkte(std::initializer_list<std::pair<double, double>> tp) {
        // Element 0 is a placeholder and the points start at 1, so the vector is one longer than
        // nExpPunkte.
        s.exp.aExpPunkte.assign(1, ExpPunktRec{});
        for (const auto& [T, pr] : tp) s.exp.aExpPunkte.push_back({kFalse, T, pr, 0.5, 0.6});
        s.exp.nExpPunkte = static_cast<int16_t>(tp.size());
    }
    // Cuts the section on experimental data out of the full report. Without the closing sentence
    // the cut runs to the end of the text; without the heading substr throws and the test fails.
    std::string ExpTeil() {
        const std::string t = ProjektStatusText(s, {});
        const size_t a = t.find("-  experimental data:");
        const size_t e = t.find("\r\nFor the present");
        return t.substr(a, e - a);
    }
};

TEST_F(MitDatenDatei, OneIsothermFromAFile) {
    Datei("ISO.EX5", "298.15,10,.1,.2\r\n298.15,11,.2,.3\r\n", 2);
    s.exp.sExpDatei = (dir.path() / "ISO.EX5").string();
    Punkte({{298.15, 10}, {298.15, 11}});
    // The path is shortened with the same KuerzePfad call the report is expected to match, because
    // the temporary folder has a different name on each run. The substances come from the header
    // of the file, stripped of blanks and in capitals.
    EXPECT_EQ(ExpTeil(),
              "-  experimental data:\r\n"
              "    File " +
                  KuerzePfad(s.exp.sExpDatei, 55) +
                  "\r\n"
                  "    with 2 experimental points\r\n"
                  "    with the substances\r\n"
                  "    1.  64-17-5,  ETHANOL\r\n"
                  "    2.  7732-18-5,  WATER\r\n"
                  "   (1 isothermal data set: T/K =  298.15)\r\n");
}

TEST_F(MitDatenDatei, TwoIsothermsWithoutVapourOnADecimalCommaLocale) {
    // The file holds one point at 300 K, the state six points at 300.5 and 310.25 K. The report
    // shows the latter temperatures, so they come from the loaded points, while the note on x(V)
    // comes from the -1 in the file.
    Datei("TWO.EX5", "300,10,.1,-1\r\n", 1);
    s.exp.sExpDatei = (dir.path() / "TWO.EX5").string();
    s.opt.bDezimalKomma = kTrue;
    // The file names 7732-18-5 as its second substance, so this number makes it differ from the
    // mixture and brings up the warning.
    s.mix.aStoff[2].CASRN = "67-64-1";
    Punkte({{300.5, 10}, {300.5, 11}, {300.5, 12}, {310.25, 20}, {310.25, 21}, {310.25, 22}});
    EXPECT_EQ(ExpTeil().substr(ExpTeil().find("    (2")),
              "    (2 isothermal data sets: T/K = 300,5; 310,25, no (complete) x(V) data)\r\n"
              "\r\n    WARNING:\r\n"
              "the substances of this data file are not identical with the currently selected mixture "
              "components\r\n");
    EXPECT_EQ(s.exp.bOhneXV, kFalse);  // the file's flag is shown, not taken into the loaded set
}

// What the report shows is read, never written: a file measured with x(V) while the user ticked
// "without x(V) data" in the editor, and two isotherms in the order typed, which the classification
// would sort. The line speaks of the file and of the isotherms; the set keeps its flag, its order, its
// kind and its levels.
TEST_F(MitDatenDatei, TheLoadedSetIsLeftAsItIs) {
    Datei("TWO.EX5", "310.25,20,.1,.2\r\n300.5,10,.1,.2\r\n", 2);
    s.exp.sExpDatei = (dir.path() / "TWO.EX5").string();
    Punkte({{310.25, 20}, {300.5, 10}, {310.25, 21}, {300.5, 11}, {300.5, 12}, {310.25, 22}});
    s.exp.bOhneXV = kTrue;
    s.exp.iExpDatenTyp = 0;  // as loading the file classed it: neither one isotherm nor one isobar
    // One set at 298.15 K fits none of the loaded points, so a classification that wrote its
    // result back would change these values and be noticed.
    s.exp.aExpDatenSaetze = {1, 298.15};
    const ProgrammThemen vorher = s;
    const std::string teil = ExpTeil();
    // The temperatures appear in ascending order although 310.25 was typed first, and the bracket
    // closes without the x(V) note because the file has those values.
    EXPECT_NE(teil.find("    (2 isothermal data sets: T/K = 300.5; 310.25)\r\n"), std::string::npos) << teil;
    EXPECT_TRUE(s.exp == vorher.exp) << UnterschiedeText(vorher, s);
    EXPECT_EQ(s.exp.bOhneXV, kTrue);
    EXPECT_EQ(s.exp.aExpPunkte[1].T, 310.25);
}

TEST_F(MitDatenDatei, UnreadableFileShowsTheReadersBoxAndGoesOn) {
    // The file is never written. The name and the number of loaded points still appear, but the
    // substances and the line on isotherms drop out.
    s.exp.sExpDatei = (dir.path() / "MISSING.EX5").string();
    Punkte({{300, 10}});
    EXPECT_EQ(ExpTeil(),
              "-  experimental data:\r\n"
              "    File " +
                  KuerzePfad(s.exp.sExpDatei, 55) +
                  "\r\n"
                  "    with 1 experimental points\r\n");
    EXPECT_EQ(p.msg.boxes.back().title, "Message from Sub ViewExpFile");
}

TEST_F(MitDatenDatei, EditorPointsAreComparedWithTheProjectsSubstances) {
    // No data file is named, so the report speaks of the data editor and compares the CAS numbers
    // stored with the points instead of those in a file header.
    Punkte({{300, 10}, {300, 11}});
    s.exp.sExpCAS1 = "64-17-5";
    s.exp.sExpCAS2 = "7732-18-5";
    EXPECT_EQ(ExpTeil(),
              "-  experimental data:\r\n   in the data editor are there 2 experimental points\r\n");
    s.exp.sExpCAS2 = "67-64-1";
    EXPECT_EQ(ExpTeil(),
              "-  experimental data:\r\n   in the data editor are there 2 experimental points\r\n"
              "\r\n  WARNING\r\n"
              "    The substances of the exper. dataset are not in egreement with the substances of the "
              "project.\r\n");
    // Points typed without a file carry no CAS numbers: nothing to compare.
    s.exp.sExpCAS1.clear();
    s.exp.sExpCAS2.clear();
    EXPECT_EQ(ExpTeil(),
              "-  experimental data:\r\n   in the data editor are there 2 experimental points\r\n");
}

TEST_F(MitMischung, BinaryPairOutsideTheMixtureIsNotReadPastTheRecords) {
    s.exp.aExpPunkte.assign(2, ExpPunktRec{});
    s.exp.nExpPunkte = 1;
    s.exp.sExpCAS1 = "64-17-5";
    // The mixture has two components, so number 7 has no record. With a CAS number stored there is
    // something to compare, and the report must still come out with its point count.
    s.mix.iBinKomp2 = 7;
    EXPECT_NE(ProjektStatusText(s, {}).find("in the data editor are there 1 experimental points\r\n"),
              std::string::npos);
}

// The mode selects one of two stored places with its own size: mode 0 opens at 1000, 60 with 5500
// by 6000, mode 1 at 6300 with width 7500 and height 0.
TEST(TextEditFenster, PlaceByLayoutAndWhatClosingKeeps) {
    ProgramState s;
    s.win.iTextEditLeft = 1000;
    s.win.iTextEditTop = 60;
    s.win.iTextEditInfoLeft = 6300;
    s.win.iTextEditInfoTop = 100;
    s.win.iTextEditModus = 0;
    TextEditPlatz p = TextEditLaden(s);
    EXPECT_EQ(p.left, 1000);
    EXPECT_EQ(p.top, 60);
    EXPECT_EQ(p.width, 5500);
    EXPECT_EQ(p.height, 6000);
    s.win.iTextEditModus = 1;
    p = TextEditLaden(s);
    EXPECT_EQ(p.left, 6300);
    EXPECT_EQ(p.width, 7500);
    EXPECT_EQ(p.height, 0);

    // Closing in mode 1 leaves both stored places as they were. The mode passed in decides, not
    // the one in the state, which is still 1 when the next call with 0 stores 10 and 20.
    TextEditSchliessen(s, 1, 10, 20);
    EXPECT_EQ(s.win.iTextEditLeft, 1000);
    EXPECT_EQ(s.win.iTextEditInfoLeft, 6300);
    TextEditSchliessen(s, 0, 10, 20);
    EXPECT_EQ(s.win.iTextEditLeft, 10);
    EXPECT_EQ(s.win.iTextEditTop, 20);
    // For the nine lines of the report without a database, text and frame come to 9 * 202 + 2440 =
    // 4258 twips.
    EXPECT_EQ(StatusTextHoehe(9) + kStatusRahmenTwips, 9 * 202 + 2440);
}

}  // namespace
}  // namespace mixtherm
