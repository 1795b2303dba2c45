// The mixture selection window's logic on the sample database: the lists, the searches, the limits and
// the taking over of the mixture.
#include "app/substances/StoffwahlController.h"

#include <gtest/gtest.h>

#include "base/TextForms.h"
#include "base/Zustandsausnahmen.h"
#include "base/Zustandsbild.h"
#include "base/Zustandswache.h"
#include "core/substances/LadeBank.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::NamensSatz;
using test::SchreibRoheBank;
using test::TempDir;

class RecordingStoffwahlView : public StoffwahlView {
  public:
    void FocusNameCombo() override { ++focus; }
    void CloseWindow() override { ++closed; }
    // The take comes before the close, which gives back whatever was not taken.
    void Annehmen() override {
        ++angenommen;
        zuvorGeschlossen = closed;
    }
    int focus = 0, closed = 0, angenommen = 0, zuvorGeschlossen = 0;
};

// The sample database opened as the program opens it; the synonym list lies beside it.
struct Auswahl {
    explicit Auswahl(const std::string& folder = MIXTHERM_APP_DIR, const std::string& datei = "SAMPLE50.Z07")
        : p(folder), c(p.s, &view) {
        Flag bFehlt = kFalse, BErr = kFalse;
        LadeBank(p.s, 7, datei, bFehlt, BErr);
        p.s.bank.iAktBankTyp = 7;
        p.s.bank.sBankZ07 = folder + "/" + datei;
        p.s.diag.iDiagKomp1 = 1;
        p.s.diag.iDiagKomp2 = 2;
        p.s.mix.iBinKomp1 = 1;
        p.s.mix.iBinKomp2 = 2;
        DimKomponentenArrays(p.s, 2);
    }
    // Highlights database position k and moves it right.
    void Waehle(int k) {
        c.StoffListe_Click(k - 1);
        c.cmdRightOne_Click();
    }
    FakeProgram p;
    RecordingStoffwahlView view;
    StoffwahlController c;
};

TEST(Stoffwahl, LoadFillsTheListsFromTheIndex) {
    Auswahl a;
    a.c.Form_Load();
    EXPECT_EQ(a.c.Caption, "  Selection of mixing components (available:   50 substances)");
    EXPECT_EQ(a.c.txtDatenbank, "SAMPLE50.Z07");
    EXPECT_EQ(a.p.s.bank.sBankZ07, std::string(MIXTHERM_APP_DIR) + "/SAMPLE50.Z07");  // the path stays whole
    EXPECT_EQ(a.c.widthTwips, 17000);
    ASSERT_EQ(a.c.StoffListe.size(), 50u);
    EXPECT_EQ(a.c.StoffListe[2], "3     C2H6O            Ethanol");
    EXPECT_EQ(a.c.StoffListe[49], "50    H2               Hydrogen");
    EXPECT_EQ(a.c.StoffListeIndex, 0);
    EXPECT_EQ(a.p.s.mix.iStoffwahlPos, 1);
    EXPECT_EQ(a.c.NameComboText, "Water");
    EXPECT_EQ(a.c.Text1, "1");
    EXPECT_EQ(a.c.tex4, "CASRN   7732-18-5   ");
    EXPECT_EQ(a.c.Text2, "structure:O");
    EXPECT_EQ(a.c.Label4, StoffwahlController::kHinweis);
    EXPECT_TRUE(a.c.lstSelected.empty());
    EXPECT_EQ(a.c.txtIndexVisible, (std::array<bool, 10>{}));
    EXPECT_EQ(a.c.bAuswahlGeaendert, kFalse);
}

TEST(Stoffwahl, MovingRightAndBackKeepsBothListsInStep) {
    Auswahl a;
    a.c.Form_Load();
    a.Waehle(3);
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"3     Ethanol"});
    EXPECT_EQ(a.c.StoffListe[2], "3");
    EXPECT_EQ(a.c.StoffListeIndex, 2);
    EXPECT_EQ(a.c.tex4, "CASRN   64-17-5     ");
    EXPECT_EQ(a.c.Text2, "structure:CCO");
    EXPECT_TRUE(a.c.txtIndexVisible[0]);
    EXPECT_EQ(a.c.bAuswahlGeaendert, kTrue);
    EXPECT_EQ(a.c.bUmgestellt, kFalse);

    a.c.cmdRightOne_Click();  // the same again
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);
    EXPECT_EQ(a.p.msg.boxes[0].text, "This substance was already selected!");
    EXPECT_EQ(a.p.msg.boxes[0].title, "Note");
    EXPECT_EQ(a.p.msg.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(a.c.nAuswahl, 1);

    a.Waehle(1);
    a.Waehle(10);
    EXPECT_EQ(a.c.lstSelectedIndex, 2);
    a.c.lstSelected_Click(1);
    a.c.cmdLeftOne_Click();  // Water back
    EXPECT_EQ(a.c.lstSelected, (std::vector<std::string>{"3     Ethanol", "10    Toluene"}));
    EXPECT_EQ(a.c.StoffListe[0], a.c.LinkeZeile(1));
    EXPECT_EQ(a.c.StoffListeIndex, 0);
    EXPECT_EQ(a.c.lstSelectedIndex, 1);  // the row that moved into the removed one's place
    EXPECT_EQ(a.c.nAuswahl, 2);
    EXPECT_FALSE(a.c.txtIndexVisible[2]);
    EXPECT_EQ(a.c.bUmgestellt, kTrue);
    a.c.cmdLeftOne_Click();
    EXPECT_EQ(a.c.lstSelectedIndex, 0);  // the removed row was the last: the new last row

    a.Waehle(20);
    a.c.cmdLeftAll_Click();
    EXPECT_TRUE(a.c.lstSelected.empty());
    EXPECT_EQ(a.c.nAuswahl, 0);
    EXPECT_EQ(a.c.StoffListe[2], a.c.LinkeZeile(3));
    EXPECT_EQ(a.c.StoffListe[19], a.c.LinkeZeile(20));
    EXPECT_EQ(a.c.StoffListeIndex, 19);  // the last one restored
    EXPECT_EQ(a.c.txtIndexVisible, (std::array<bool, 10>{}));
}

TEST(Stoffwahl, TenComponentsAtMost) {
    Auswahl a;
    a.c.Form_Load();
    for (int k = 1; k <= 10; ++k) a.Waehle(k);
    EXPECT_EQ(a.c.txtIndexVisible,
              (std::array<bool, 10>{true, true, true, true, true, true, true, true, true, true}));
    a.Waehle(11);
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);
    EXPECT_EQ(a.p.msg.boxes[0].text, " Maximum 10 components possible!");
    EXPECT_EQ(a.p.msg.boxes[0].title, kTitleError);
    EXPECT_EQ(a.c.nAuswahl, 10);
    EXPECT_EQ(a.c.StoffListe[10], a.c.LinkeZeile(11));
}

TEST(Stoffwahl, UpAndDownReorderAndAlwaysCountAsChange) {
    Auswahl a;
    a.c.Form_Load();
    for (int k : {5, 6, 7}) a.Waehle(k);
    a.c.lstSelected_Click(0);
    a.c.cmdUp_Click();  // already first
    EXPECT_EQ(a.c.lstSelected[0], "5     2-Propanol");
    EXPECT_EQ(a.c.bUmgestellt, kTrue);
    a.c.cmdDown_Click();
    EXPECT_EQ(a.c.lstSelected[1], "5     2-Propanol");
    EXPECT_EQ(a.c.lstSelectedIndex, 1);
    a.c.cmdDown_Click();
    a.c.cmdDown_Click();  // already last
    EXPECT_EQ(a.c.lstSelected,
              (std::vector<std::string>{"6     1-Butanol", "7     Acetone", "5     2-Propanol"}));
    EXPECT_EQ(a.c.lstSelectedIndex, 2);
}

// Typing into the system-number box changes nothing but the box; Enter takes the number, and the
// substance of that number moves right.
TEST(Stoffwahl, SystemNumberBox) {
    Auswahl a;
    a.c.Form_Load();
    a.c.Text1_Change("3");
    a.c.Text1_Change("36");
    EXPECT_EQ(a.c.StoffListeIndex, 0);
    EXPECT_EQ(a.p.s.mix.iStoffwahlPos, 1);
    EXPECT_EQ(a.c.Text1, "36");
    EXPECT_EQ(a.c.Text1_Enter(36), "");
    EXPECT_EQ(a.c.StoffListeIndex, 35);
    EXPECT_EQ(a.c.NameComboText, "Ethylene glycol");
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"36    Ethylene glycol"});
    // A number no substance has moves nothing: not the highlighted substance either.
    a.c.Text1_Change("99");
    EXPECT_EQ(a.c.Text1_Enter(99), "no substance of the database has the number 99");
    EXPECT_EQ(a.c.lstSelected.size(), 1u);
    EXPECT_EQ(a.c.Text1, "99");
    // The number the window wrote for the highlighted row moves that row.
    a.c.StoffListe_Click(2);
    EXPECT_EQ(a.c.Text1, "3");
    EXPECT_EQ(a.c.Text1_Enter(3), "");
    EXPECT_EQ(a.c.lstSelected.size(), 2u);
    EXPECT_EQ(a.c.lstSelected[1], "3     Ethanol");
}

TEST(Stoffwahl, NameSearchHighlightsFirstAndMovesOnTheSecondEnter) {
    Auswahl a;
    a.c.Form_Load();
    struct Case {
        const char* typed;
        int index;
        const char* shown;
    } cases[] = {{"toluene", 9, "Toluene"},
                 {"Äthanol", 2, "Ethanol"},   // through the synonym list
                 {"108-88-3", 9, "Toluene"},  // CAS number
                 {"MTBE", 28, "Methyl tert-butyl ether"}};
    for (const auto& c : cases) {
        a.c.NameCombo_Enter(c.typed);
        EXPECT_EQ(a.c.StoffListeIndex, c.index) << c.typed;
        EXPECT_EQ(a.c.NameComboText, c.shown) << c.typed;
        EXPECT_EQ(a.c.Text1, std::to_string(c.index + 1)) << c.typed;
        EXPECT_TRUE(a.c.lstSelected.empty()) << c.typed;
    }
    EXPECT_EQ(a.view.focus, 4);
    // The second Enter on the name now shown moves it right.
    a.c.NameCombo_Enter(a.c.NameComboText);
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"29    Methyl tert-butyl ether"});
    EXPECT_EQ(a.c.NameComboListe, (std::vector<std::string>{"toluene", "Äthanol", "108-88-3", "MTBE"}));
    EXPECT_TRUE(a.p.msg.boxes.empty());

    // The history keeps the last eight entries, each cut at ";" (the search itself takes the whole text).
    for (const char* name : {"hexane", "heptane", "octane", "water", "benzene", "pentane; x"})
        a.c.NameCombo_Enter(name);
    ASSERT_EQ(a.c.NameComboListe.size(), 8u);
    EXPECT_EQ(a.c.NameComboListe.front(), "108-88-3");
    EXPECT_EQ(a.c.NameComboListe.back(), "pentane");
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);
    EXPECT_EQ(a.p.msg.boxes[0].text.rfind("nothing found under this name\r\n\r\n", 0), 0u);

    a.c.NameCombo_Enter("   ");  // blanks search nothing
    EXPECT_EQ(a.c.NameComboListe.size(), 8u);
    EXPECT_EQ(a.p.msg.boxes.size(), 1u);
}

// A database whose system numbers are not its positions, with two records sharing one number.
struct KleineAuswahl {
    KleineAuswahl() {
        SchreibRoheBank(dir.str() + "/SMALL.Z07", kZ07Rec, 4,
                        {NamensSatz("Water", "7732-18-5", 4), NamensSatz("Methanol", "67-56-1", 3),
                         NamensSatz("Ethanol", "64-17-5", 2), NamensSatz("Ethanol (second)", "", 2)});
        dir.Write("SYNOM7.TXT", "64-17-5\r\n*Ethanol_C2H6O\r\nETHANOL\r\nSPRIT\r\n\r\nEND\r\n");
        a = std::make_unique<Auswahl>(dir.str(), "SMALL.Z07");
        a->c.Form_Load();
    }
    TempDir dir;
    std::unique_ptr<Auswahl> a;
};

TEST(Stoffwahl, AFailedSearchKeepsTheHighlightedSubstanceShown) {
    KleineAuswahl k;
    Auswahl& a = *k.a;
    a.c.StoffListe_Click(1);  // Methanol, system number 3
    a.c.NameCombo_Enter("nothing like it");
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);
    EXPECT_EQ(
        a.p.msg.boxes[0].text,
        "nothing found under this name\r\n\r\n\"nothing like it\" is neither a name nor a CAS number of "
        "the database SMALL.Z07\r\nnor a name of the synonym list SYNOM7.TXT.");
    EXPECT_EQ(a.c.StoffListeIndex, 1);
    EXPECT_EQ(a.c.Text1, "3");  // its own number, not its list position looked up as one
    // The name box keeps the typed text: a second Enter searches it again and moves nothing.
    EXPECT_EQ(a.c.NameComboText, "nothing like it");
    a.c.NameCombo_Enter(a.c.NameComboText);
    EXPECT_EQ(a.p.msg.boxes.size(), 2u);
    EXPECT_TRUE(a.c.lstSelected.empty());
    EXPECT_EQ(a.p.s.mix.iStoffwahlPos, 2);
    EXPECT_TRUE(a.c.lstSelected.empty());  // a failed search never moves a substance
    // The substance already highlighted: the first Enter only finds it, the second moves it.
    a.c.NameCombo_Enter("Methanol");
    EXPECT_TRUE(a.c.lstSelected.empty());
    a.c.NameCombo_Enter(a.c.NameComboText);
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"2     Methanol"});

    a.c.NameCombo_Enter("sprit");  // synonym
    EXPECT_EQ(a.c.StoffListeIndex, 2);
    EXPECT_EQ(a.c.Text1, "2");
}

// ">" right after typing a name (without Enter) takes the substance named, not the highlighted one; a
// name not found moves nothing and says so each time; once the list highlight changes, ">" takes the row.
TEST(Stoffwahl, ArrowAfterTypingTakesTheSubstanceNamed) {
    KleineAuswahl k;
    Auswahl& a = *k.a;
    ASSERT_EQ(a.c.StoffListeIndex, 0);  // Water
    struct Case {
        const char* typed;
        std::vector<std::string> rechts;  // the right list after ">"
        size_t boxes;
    } cases[] = {
        {"ethanol", {"3     Ethanol"}, 0},
        {"67-56-1", {"3     Ethanol", "2     Methanol"}, 0},  // CAS number
        {"nothing like it", {"3     Ethanol", "2     Methanol"}, 1},
        {"sprit", {"3     Ethanol", "2     Methanol"}, 2},  // Ethanol again, through the synonyms
    };
    for (const auto& c : cases) {
        a.c.NameCombo_Change(c.typed);
        a.c.cmdRightOne_Click();
        EXPECT_EQ(a.c.lstSelected, c.rechts) << c.typed;
        EXPECT_EQ(a.p.msg.boxes.size(), c.boxes) << c.typed;
    }
    EXPECT_EQ(a.p.msg.boxes[1].text, "This substance was already selected!");
    // The failed name is searched again, not the highlighted substance moved.
    a.c.NameCombo_Change("nothing like it");
    a.c.cmdRightOne_Click();
    a.c.cmdRightOne_Click();
    EXPECT_EQ(a.p.msg.boxes.size(), 4u);
    EXPECT_EQ(a.c.NameComboText, "nothing like it");
    EXPECT_EQ(a.c.lstSelected.size(), 2u);
    // A row clicked after typing is what ">" moves.
    a.c.NameCombo_Change("methanol");
    a.c.StoffListe_Click(3);
    a.c.cmdRightOne_Click();
    EXPECT_EQ(a.c.lstSelected.back(), "4     Ethanol (second)");
    EXPECT_EQ(a.p.msg.boxes.size(), 4u);
}

TEST(Stoffwahl, ClickingARecordThatSharesItsSystemNumberKeepsIt) {
    KleineAuswahl k;
    Auswahl& a = *k.a;
    a.c.StoffListe_Click(3);
    EXPECT_EQ(a.c.StoffListeIndex, 3);
    EXPECT_EQ(a.c.Text1, "2");
    EXPECT_EQ(a.c.NameComboText, "Ethanol (second)");
    EXPECT_EQ(a.c.tex4, "CASRN               ");
    a.c.cmdRightOne_Click();
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"4     Ethanol (second)"});
}

// Refused, the command changes nothing: neither the batch time steps nor the main window's menus and
// traffic light, which stay as the loaded mixture has them.
TEST(Stoffwahl, AcceptingWithFewerThanTwoKeepsTheWindowOpenAndChangesNothing) {
    Auswahl a;
    a.p.s.dist.nZeitSchritte = 600;
    a.c.Form_Load();
    a.Waehle(3);
    a.c.cmdGemischOK_Click();
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);
    EXPECT_EQ(a.p.msg.boxes[0].text, "At least two substances!");
    EXPECT_EQ(a.p.msg.boxes[0].title, kTitleError);
    EXPECT_TRUE(a.p.shell.enabled.empty());
    EXPECT_TRUE(a.p.shell.backColor.empty());
    EXPECT_EQ(a.p.s.dist.nZeitSchritte, 600);
    EXPECT_EQ(a.view.closed, 0);
    EXPECT_EQ(a.view.angenommen, 0);
    EXPECT_EQ(a.p.s.mix.nKomp, 0);
}

TEST(Stoffwahl, AcceptingLoadsTheMixtureAndOpensTheModelWindow) {
    Auswahl a;
    a.p.s.model.iGEModell = 3;
    a.p.s.model.iDampfKorrektur = 2;
    a.p.s.dist.nZeitSchritte = 600;
    a.p.s.diag.sZusatzzeile = "footer";
    a.p.s.diag.bPunktSortierungY = kTrue;
    a.p.s.proj.sProjektKommentar = "old";
    a.p.s.diag.dSystemT = 350;
    a.p.s.opt.bTcrStopAus = kTrue;
    a.p.shell.loaded = {"frmVModell", "frmCalcInput", "frmBankEdit"};
    a.c.Form_Load();
    a.Waehle(3);
    a.Waehle(1);
    a.c.cmdGemischOK_Click();
    const ProgramState& s = a.p.s;
    EXPECT_EQ(a.view.closed, 1);
    EXPECT_EQ(a.view.angenommen, 1);
    EXPECT_EQ(a.view.zuvorGeschlossen, 0);
    ASSERT_EQ(s.mix.nKomp, 2);
    EXPECT_EQ(s.mix.aKompIndex, (std::vector<int16_t>{0, 3, 1}));
    EXPECT_EQ(Trim(s.mix.aStoff[1].Name), "Ethanol");
    EXPECT_EQ(Trim(s.mix.aStoff[2].CASRN), "7732-18-5");
    EXPECT_GT(s.mix.aTc[1], 500);
    EXPECT_EQ(s.model.iGEModell, -1);
    EXPECT_EQ(s.model.iDampfKorrektur, 0);
    EXPECT_EQ(s.opt.bTcrStopAus, kFalse);  // the options say it is reset when new substances are loaded
    EXPECT_EQ(s.mix.bDatenGeaendert, kTrue);
    EXPECT_EQ(s.dist.nZeitSchritte, 0);
    EXPECT_EQ(s.diag.sZusatzzeile, "");
    EXPECT_EQ(s.diag.bPunktSortierungY, kFalse);
    EXPECT_EQ(s.proj.sProjektKommentar, "");
    EXPECT_EQ(s.diag.dSystemT, 298.15);  // no diagram open: reset without asking
    EXPECT_EQ(s.diag.dSystemP, 101.325);
    EXPECT_EQ(s.diag.fSystemX2, 0.5f);
    EXPECT_TRUE(a.p.msg.boxes.empty());
    for (const char* c : {"mnuModell", "cmdDatenDiagnose", "mnuStoff", "mnuExpInput", "Toolbar1_14",
                          "mnuSaveProject", "Toolbar1_8", "Toolbar1_22"})
        EXPECT_TRUE(a.p.shell.enabled.at(c)) << c;
    EXPECT_EQ(a.p.shell.caption.at("mnuSubEdit_1"), "Ethanol");
    EXPECT_NE(a.p.shell.backColor.at("txtAmpel"), kColorButtonFace);  // the data are complete
    // The database editor goes before the mixture changes, where its edits can still be asked about.
    EXPECT_EQ(a.p.shell.unloaded, (std::vector<std::string>{"frmBankEdit", "frmCalcInput", "frmVModell"}));
    EXPECT_EQ(a.p.shell.shown.back(), "frmVModell");
}

TEST(Stoffwahl, LoadRestoresTheMixtureAndAcceptingItUnchangedKeepsEverything) {
    Auswahl a;
    a.p.s.mix.nKomp = 3;
    a.p.s.mix.aKompIndex = {0, 5, 2, 9};
    a.p.s.model.iGEModell = 3;
    a.c.Form_Load();
    EXPECT_EQ(a.c.lstSelected,
              (std::vector<std::string>{"5     2-Propanol", "2     Methanol", "9     Benzene"}));
    EXPECT_EQ(a.c.StoffListe[1], "2");
    EXPECT_EQ(a.c.bAuswahlGeaendert, kFalse);
    a.c.cmdGemischOK_Click();
    EXPECT_EQ(a.view.closed, 1);
    EXPECT_EQ(a.view.angenommen, 1);
    EXPECT_EQ(a.view.zuvorGeschlossen, 0);
    EXPECT_EQ(a.p.s.model.iGEModell, 3);
    EXPECT_TRUE(a.p.shell.shown.empty());
    EXPECT_TRUE(a.p.shell.enabled.empty());
}

TEST(Stoffwahl, ReorderingOrRemovingAndAddingAgainReloadsTheMixture) {
    struct Case {
        const char* what;
        void (*change)(Auswahl&);
        std::vector<int16_t> index;
    } cases[] = {
        {"up on the first row", [](Auswahl& a) { a.c.lstSelected_Click(0), a.c.cmdUp_Click(); }, {0, 5, 2}},
        {"remove and add again",
         [](Auswahl& a) {
             a.c.lstSelected_Click(0);
             a.c.cmdLeftOne_Click();
             a.Waehle(5);
         },
         {0, 2, 5}},
        {"down", [](Auswahl& a) { a.c.lstSelected_Click(0), a.c.cmdDown_Click(); }, {0, 2, 5}},
    };
    for (const auto& c : cases) {
        Auswahl a;
        a.p.s.mix.nKomp = 2;
        a.p.s.mix.aKompIndex = {0, 5, 2};
        a.p.s.model.iGEModell = 3;
        a.c.Form_Load();
        c.change(a);
        a.c.cmdGemischOK_Click();
        EXPECT_EQ(a.p.s.model.iGEModell, -1) << c.what;
        EXPECT_EQ(a.p.s.mix.aKompIndex, c.index) << c.what;
        EXPECT_EQ(a.p.shell.shown.back(), "frmVModell") << c.what;
    }
}

TEST(Stoffwahl, ProjectPositionsBeyondTheDatabaseAreSkipped) {
    Auswahl a;
    a.p.s.mix.nKomp = 4;
    a.p.s.mix.aKompIndex = {0, 3, 77, 0, 3};  // outside, zero and a repeat
    a.c.Form_Load();
    EXPECT_EQ(a.c.lstSelected, std::vector<std::string>{"3     Ethanol"});
    ASSERT_EQ(a.p.msg.boxes.size(), 1u);  // the repeat: "already selected"
    a.c.cmdGemischOK_Click();             // one substance now: the count differs from the mixture's
    EXPECT_EQ(a.p.msg.boxes.back().text, "At least two substances!");
}

TEST(Stoffwahl, OpenDiagramAsksWhetherItsConditionStays) {
    struct Case {
        int16_t modus;
        double T, p;
        float x2;
        double offset;
        MsgAnswer answer;
        const char* question;
        const char* title;
        const char* caption;
        double T2, p2;
        float x22;
    } cases[] = {
        {1, 350, 101.325, 0.5f, 0, MsgAnswer::No,
         "system temperature for the diagram T = 350 keep K? \r\n(\"No\" means reset to T = 298.15 K (25 "
         "°C))",
         "T change?", " T = 298.15 K", 298.15, 101.325, 0.5f},
        {1, 350, 101.325, 0.5f, 273.15, MsgAnswer::Yes, nullptr, "T change?", " T = 76.85 °C", 350, 101.325,
         0.5f},
        {2, 298.15, 200, 0.5f, 0, MsgAnswer::Yes,
         "system pressure for the diagra p = 200 keep kPa? \r\n(\"No\" means reset to p = 101.325 kPa "
         "(normal "
         "pressure))",
         "change p?", " p = 200.0 kPa", 298.15, 200, 0.5f},
        {3, 298.15, 101.325, 0.3f, 0, MsgAnswer::No,
         "keep system concentration for the diagram x2 = 0.3maintain?\r\n(\"No\" means reset to x2 = 0.5)",
         "change x2?", " x2(L) = 0.50", 298.15, 101.325, 0.5f},
    };
    for (const auto& c : cases) {
        Auswahl a;
        a.p.shell.loaded = {"frmGraph2D"};
        a.p.s.diag.iIsoModus = c.modus;
        a.p.s.diag.dSystemT = c.T;
        a.p.s.diag.dSystemP = c.p;
        a.p.s.diag.fSystemX2 = c.x2;
        a.p.s.opt.dTOffsetEingabe = c.offset;
        a.p.msg.answers = {c.answer};
        a.c.Form_Load();
        a.Waehle(1);
        a.Waehle(2);
        a.c.cmdGemischOK_Click();
        ASSERT_EQ(a.p.msg.boxes.size(), 1u) << c.title;
        if (c.question) {
            EXPECT_EQ(a.p.msg.boxes[0].text, c.question);
        }
        EXPECT_EQ(a.p.msg.boxes[0].title, c.title);
        EXPECT_EQ(a.p.msg.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(a.p.shell.caption.at("frmGraph2D.cmdZInput"), c.caption) << c.title;
        EXPECT_EQ(a.p.s.diag.dSystemT, c.T2);
        EXPECT_EQ(a.p.s.diag.dSystemP, c.p2);
        EXPECT_EQ(a.p.s.diag.fSystemX2, c.x22);
    }

    // The condition at its standard value asks nothing and leaves the caption alone; a decimal comma
    // shows in the question.
    Auswahl a;
    a.p.shell.loaded = {"frmGraph2D"};
    a.p.s.diag.iIsoModus = 3;
    a.p.s.diag.fSystemX2 = 0.5f;
    a.c.Form_Load();
    a.Waehle(1);
    a.Waehle(2);
    a.c.cmdGemischOK_Click();
    EXPECT_TRUE(a.p.msg.boxes.empty());
    EXPECT_EQ(a.p.shell.caption.count("frmGraph2D.cmdZInput"), 0u);
    Auswahl de;
    de.p.shell.loaded = {"frmGraph2D"};
    de.p.s.diag.iIsoModus = 3;
    de.p.s.diag.fSystemX2 = 0.25f;
    de.p.s.opt.bDezimalKomma = kTrue;
    de.c.Form_Load();
    de.Waehle(1);
    de.Waehle(2);
    de.c.cmdGemischOK_Click();
    EXPECT_EQ(de.p.msg.boxes.at(0).text.substr(0, 60),
              "keep system concentration for the diagram x2 = 0,25maintain?");
    EXPECT_EQ(de.p.shell.caption.at("frmGraph2D.cmdZInput"), " x2(L) = 0.25");
}

TEST(Stoffwahl, InterchangedComponentsOfAnOpenDiagram) {
    for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        Auswahl a;
        a.p.shell.loaded = {"frmGraph2D"};
        a.p.s.diag.iIsoModus = 1;
        a.p.s.diag.dSystemT = 298.15;
        a.p.s.diag.iDiagKomp1 = 2;
        a.p.s.diag.iDiagKomp2 = 1;
        a.p.msg.answers = {answer};
        a.c.Form_Load();
        a.Waehle(1);
        a.Waehle(2);
        a.c.cmdGemischOK_Click();
        ASSERT_EQ(a.p.msg.boxes.size(), 1u);
        EXPECT_EQ(a.p.msg.boxes[0].title, "reset the interchange 1<=>2? ");
        EXPECT_EQ(
            a.p.msg.boxes[0].text,
            "keep the interchange of the components?\r\n(\"No\" means reset to standard ((1) left-hand, (2) "
            "right-hand))");
        EXPECT_EQ(a.p.s.diag.iDiagKomp1, answer == MsgAnswer::Yes ? 2 : 1);
        EXPECT_EQ(a.p.s.diag.iDiagKomp2, answer == MsgAnswer::Yes ? 1 : 2);
    }
    Auswahl closed;  // no diagram: the standard order without asking
    closed.p.s.diag.iDiagKomp1 = 2;
    closed.p.s.diag.iDiagKomp2 = 1;
    closed.c.Form_Load();
    closed.Waehle(1);
    closed.Waehle(2);
    closed.c.cmdGemischOK_Click();
    EXPECT_TRUE(closed.p.msg.boxes.empty());
    EXPECT_EQ(closed.p.s.diag.iDiagKomp1, 1);
    EXPECT_EQ(closed.p.s.diag.iDiagKomp2, 2);
}

TEST(Stoffwahl, ExperimentalDataOfAnotherPairLeadToTheQuestion) {
    struct Case {
        const char* what;
        const char* cas1;
        const char* cas2;
        int16_t bin1, bin2;
        MsgAnswer answer;
        bool asked, cleared;
    } cases[] = {
        {"same pair", "64-17-5", "7732-18-5", 1, 2, MsgAnswer::Yes, false, false},
        {"other pair, yes", "67-56-1", "64-17-5", 1, 2, MsgAnswer::Yes, true, true},
        {"other pair, no", "67-56-1", "64-17-5", 1, 2, MsgAnswer::No, true, false},
        // The parameter editors' pair may lie beyond the new, smaller mixture.
        {"pair beyond the mixture", "64-17-5", "7732-18-5", 1, 5, MsgAnswer::No, true, false},
    };
    for (const auto& c : cases) {
        Auswahl a;
        a.p.s.exp.nExpPunkte = 4;
        a.p.s.exp.sExpCAS1 = c.cas1;
        a.p.s.exp.sExpCAS2 = c.cas2;
        a.p.s.exp.sExpDatei = "data.EX5";
        a.p.s.mix.iBinKomp1 = c.bin1;
        a.p.s.mix.iBinKomp2 = c.bin2;
        a.p.msg.answers = {c.answer};
        a.c.Form_Load();
        a.Waehle(3);
        a.Waehle(1);
        a.c.cmdGemischOK_Click();
        ASSERT_EQ(a.p.msg.boxes.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(
                a.p.msg.boxes[0].text,
                "The substances still loaded in the editor of exper. data\r\nare not identical with the "
                "substance of the current project.\r\n\r\nDelete the experimental data?");
            EXPECT_EQ(a.p.msg.boxes[0].title, kTitleWarning);
            EXPECT_EQ(a.p.msg.boxes[0].icon, MsgIcon::None);
        }
        EXPECT_EQ(a.p.s.exp.nExpPunkte, c.cleared ? 0 : 4) << c.what;
        EXPECT_EQ(a.p.s.exp.sExpDatei, c.cleared ? "" : "data.EX5") << c.what;
        EXPECT_EQ(a.view.closed, 1);
    }
}

TEST(Stoffwahl, IndexBoxOpensTheDatabaseEditorOnThatComponent) {
    Auswahl a;
    a.p.shell.loaded = {"frmBankEdit"};
    a.p.s.mix.iEditKomp = 2;
    a.c.Form_Load();
    a.Waehle(10);
    a.Waehle(3);
    const ProgrammThemen vorher = a.p.s;
    a.c.txtIndex_Click(1);
    EXPECT_EQ(Trim(a.p.s.mix.aStoff[0].Name), "Ethanol");
    EXPECT_EQ(a.p.s.mix.iEditKomp, 0);
    EXPECT_EQ(a.p.shell.unloaded, std::vector<std::string>{"frmBankEdit"});
    EXPECT_EQ(a.p.shell.shown, std::vector<std::string>{"frmBankEdit"});
    a.c.txtIndex_Click(5);  // no such row
    EXPECT_EQ(a.p.shell.shown.size(), 1u);
    EXPECT_EQ(a.p.s.mix.nKomp, 0);  // the mixture is untouched

    // What the click read is the editor's request, made inside the record the editor holds: the editor
    // left without its take gives back the slot, and keeps only the component it shows.
    const std::vector<Zustandswache::Stand> staende = a.p.s.wache().OffeneStaende();
    ASSERT_EQ(staende.size(), 1u);
    EXPECT_EQ(a.p.s.wache().Fenster(staende[0]), "frmBankEdit");
    a.p.s.wache().Zurueckgeben(staende[0]);
    const Feldmenge ohne = AusgenommeneFelder("frmBankEdit");
    EXPECT_EQ(UnterschiedeText(vorher, a.p.s, &ohne), "");
    EXPECT_EQ(a.p.s.mix.iEditKomp, 0);
}

TEST(Stoffwahl, AnEditorWhoseEditsAreKeptStaysOnItsSubstance) {
    Auswahl a;
    a.p.shell.loaded = {"frmBankEdit"};
    a.p.shell.bleibt = {"frmBankEdit"};  // the user kept the edits the unload asked about
    a.p.s.mix.iEditKomp = 2;
    a.c.Form_Load();
    a.Waehle(3);
    const ProgrammThemen vorher = a.p.s;
    a.c.txtIndex_Click(0);
    EXPECT_EQ(a.p.shell.shown, std::vector<std::string>{"frmBankEdit"});  // in front again
    EXPECT_EQ(UnterschiedeText(vorher, a.p.s), "");
    EXPECT_TRUE(a.p.s.wache().OffeneStaende().empty());
}

TEST(Stoffwahl, CancelHelpAndWindowPlace) {
    Auswahl a;
    a.c.Form_Load();
    a.Waehle(1);
    a.Waehle(2);
    a.c.cmdStoffwahlEsc_Click();
    EXPECT_EQ(a.view.closed, 1);
    EXPECT_EQ(a.p.s.mix.nKomp, 0);
    a.c.Hilfe_Click();
    EXPECT_EQ(a.p.shell.helpTopics, std::vector<int>{40000});
    a.c.Form_QueryUnload(123, 456);
    EXPECT_EQ(a.p.s.win.iStoffwahlTop, 123);
    EXPECT_EQ(a.p.s.win.iStoffwahlLeft, 456);
}

}  // namespace
}  // namespace mixtherm
