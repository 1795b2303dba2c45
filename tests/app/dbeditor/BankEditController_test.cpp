// The substance data editor's logic: what the boxes show, how edited boxes are stored back, the AUGUST
// coefficients, the private-database link, closing, moving between components and the key filter.
#include "app/dbeditor/BankEditController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "base/TextForms.h"
#include "core/dbeditor/BankDatei.h"
#include "core/dbeditor/BankSatz.h"
#include "core/dbeditor/BankWerte.h"
#include "core/substances/LadeAlleKomp.h"
#include "core/substances/LadeBank.h"
#include "core/substances/LadeKomp.h"
#include "support/BankFixtures.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;
using test::TempDir;

// Records what the controller asks of its window; a reload counts as one Anzeigen.
class FakeView : public BankEditView {
  public:
    // The three counters start at 0 and only go up, so a test can tell one call from two and can
    // compare against a value noted before the step under test.
    void Beep() override { ++beeps; }
    void Anzeigen() override { ++anzeigen; }
    void CloseWindow() override { ++closes; }
    void AktualisiereModellFenster() override { ++modellRefresh; }
    void ZeigeGruppenTabelle(bool mod) override { tabellen.push_back(mod); }
    // Notes the refused box and passes the text on to the message fake, so a refusal leaves two
    // traces: an entry in abgelehnt and a message box in the program's msg.
    void LehneBoxAb(BoxArt art, int i, const std::string& text, Messages& msg) override {
        abgelehnt.emplace_back(art, i);
        msg.Error(text);
    }
    // Keyed by kind and index, so a second take overwrites the first and size() is the number of
    // distinct boxes handed over, not the number of calls.
    void Genommen(BoxArt art, int i, double v) override { genommen[{art, i}] = v; }
    int beeps = 0, anzeigen = 0, closes = 0, modellRefresh = 0;
    std::vector<bool> tabellen;
    std::vector<std::pair<BoxArt, int>> abgelehnt;
    std::map<std::pair<BoxArt, int>, double> genommen;
};

// Water as component 1 and a second component, without a database.
class EditorTest : public ::testing::Test {
  protected:
    // Component arrays are counted from 1; element 0 holds the substance of the preview. The
    // arrays must be dimensioned before anything is assigned to their elements.
    void SetUp() override {
        ProgramState& s = p_.s;
        s.mix.nKomp = 2;
        DimKomponentenArrays(s, 2);
        // 7 goes with the *.Z07 database, for which the structure is shown;
        // LoadingFillsCaptionsAndLabels sets 6 and expects it hidden.
        s.bank.iAktBankTyp = 7;
        for (int k = 0; k <= 2; ++k) {
            StoffRec& st = s.mix.aStoff[static_cast<size_t>(k)];
            // FixedText brings the name to the field length, so a comparison with a stored text
            // must use the padded form, while the boxes show it without the padding.
            st.Name = FixedText(k == 2 ? "Ethanol" : "Water", StoffRec::kName);
            st.Formel = FixedText("H2O", StoffRec::kFormel);
            st.CASRN = FixedText("7732-18-5", StoffRec::kCASRN);
            st.Struktur = FixedText("O", StoffRec::kStruktur);
            // A cell is count x 1000 + group number: 01016 is one group of number 16, and 00000 is
            // an unused row.
            st.ModUnifGruppen = st.OUnifGruppen = "01016,00000,00000,00000,00000,00000,00000";
        }
        s.mix.aMolMasse[1] = 18.0153f;
        s.mix.aTc[1] = 647.1f;
        s.mix.aPc[1] = 22064;
        s.mix.aStoff[1].Tb = 373.15f;
        // The derived boiling temperature differs from the stored Tb of 373.15 above. Box 11 and
        // the AUGUST coefficients go by the stored one, the lower AUGUST limit by this one, so a
        // mix-up of the two shows.
        s.mix.aTb[1] = 373.124f;
        s.mix.aStoff[1].Tm = 273.15f;
        s.mix.aRhoLPar[1].TLo = 300;
        s.mix.aP0Code[1] = "WAG";
        s.mix.aP0Nr[1] = 5;
        s.mix.iEditKomp = 1;
        // A take of edits sets the model to -1, so a 3 found later means that no edit was stored.
        s.model.iGEModell = 3;
    }
    // Loads component k as the window does, Form_Load before Form_Activate. Called again on the
    // same controller it fills the boxes from the stored data, which drops typed text and clears
    // the edit flag; the loops over cases rely on that to start fresh.
    BankEditController& Laden(int16_t k = 1) {
        p_.s.mix.iEditKomp = k;
        c_.Form_Load();
        c_.Form_Activate();
        return c_;
    }
    FakeProgram p_;
    FakeView view_;
    // The controller works on p_.s and view_, so both must be declared before it: members are
    // built in the order of declaration and destroyed in reverse.
    BankEditController c_{p_.s, view_};
};

// A stored 0 means "no value" and shows as "<>", while a genuine zero is stored as 1e-37 and shows
// as " 0". Numbers of 0 or more carry a leading blank in the place of the sign, and no 0 stands
// before the decimal point.
TEST_F(EditorTest, NumberDisplayAndMissingValues) {
    struct Fall {
        float wert;
        const char* text;
    };
    // Seven significant digits are shown: 123456789 becomes 1.234568E+08. Small values change to
    // the exponent form between .0001 and 1E-05.
    for (const Fall& f : {Fall{0, "<>"}, Fall{1e-37f, " 0"}, Fall{-0.5f, "-.5"}, Fall{0.5f, " .5"},
                          Fall{18.0153f, " 18.0153"}, Fall{300, " 300"}, Fall{123456789.0f, " 1.234568E+08"},
                          Fall{0.0001f, " .0001"}, Fall{0.00001f, " 1E-05"}}) {
        // Box 10 shows aOmega, a single that the fixture leaves unset, so it can take each value
        // without disturbing the other boxes.
        p_.s.mix.aOmega[1] = f.wert;
        EXPECT_EQ(Laden().pp[10], f.text) << f.wert;
    }
    // Boxes 22 and 23 are the lower and upper limit of the liquid density range. The fixture sets
    // only the lower one, so the upper one shows as missing.
    EXPECT_EQ(c_.pp[22], " 300");  // a 16-bit temperature limit
    EXPECT_EQ(c_.pp[23], "<>");
    EXPECT_EQ(c_.pp[0], "Water");  // texts without their padding
    EXPECT_EQ(c_.pp[65], "7732-18-5");
    EXPECT_EQ(c_.pp[63], " 273.15");
}

TEST_F(EditorTest, LoadingFillsCaptionsAndLabels) {
    Laden();
    EXPECT_EQ(c_.Caption, "Data of Substances Water (1)");
    EXPECT_EQ(c_.cmdHelpCrit, "Hilfe\r\nCrit. pure subst. data");
    EXPECT_EQ(c_.Label42, "Note:\r\n\"<>\" = No value present");
    EXPECT_EQ(c_.StatusBar3,
              " All changes are temporary; after new subst. selection the original data of "
              "*.Z07/*.Z06 are available again.");
    EXPECT_EQ(c_.txtWriteDatabaseZ, "Apply changes and save changed data to a private file *.Z07 => Click");
    EXPECT_TRUE(c_.navigationEnabled);
    EXPECT_FALSE(c_.vorschau);
    EXPECT_TRUE(c_.strukturSichtbar);
    // The marked frame follows aP0Nr of the component, which the fixture sets to 5.
    EXPECT_EQ(c_.markierterRahmen, 5);
    EXPECT_EQ(c_.bWerteGeaendert, kFalse);
    p_.s.bank.iAktBankTyp = 6;
    EXPECT_FALSE(Laden().strukturSichtbar);
}

// Name and formula are looked up by the three-character code. A code without an entry, such as THO
// or the padded "<> ", leaves both empty but keeps the fixed start of the label and raises no
// error.
TEST_F(EditorTest, EquationLabelsByCode) {
    struct Fall {
        const char* code;
        const char* name;
        const char* formel;
    };
    for (const Fall& f :
         {Fall{"ALP", "Antoine (low p)", "lg(p/kPa) = A - B/(C + t/°C)"},
          Fall{"AHP", "Antoine (high p)", "lg(p/kPa) = A - B/(C + t/°C)"},
          Fall{"FRO", "Frost/Kalkwarf/Miller",
               "lg(p/kPa) = A + B/(C + t/°C) + D lg(T) + E p/T^(2 + F) + G*T + H*T^I"},
          Fall{"WAG", "Wagner", "ln(p/pcr) = [sum(i) Ai(ni) (1 - Tred)^ni]/Tred"},
          Fall{"AUG", "August", "ln(p/kPa) = A + B/T"}, Fall{"THO", "", ""}, Fall{"<> ", "", ""}}) {
        p_.s.mix.aP0Code[1] = f.code;
        Laden();
        EXPECT_EQ(c_.Label5, std::string("Selected vapor pressure equation: ") + f.name) << f.code;
        EXPECT_EQ(c_.lblGleichung, f.formel) << f.code;
    }
}

TEST_F(EditorTest, PreviewIsReadOnly) {
    // Element 0 gets an equation number as well, so the 0 expected for the marked frame below
    // comes from the preview and not from a missing number.
    p_.s.mix.aP0Nr[0] = 5;
    Laden(0);
    EXPECT_EQ(c_.Caption, "Data of Substances Water (0)");
    EXPECT_TRUE(c_.vorschau);
    EXPECT_FALSE(c_.navigationEnabled);
    EXPECT_EQ(c_.StatusBar3,
              " No change of the data is possible from this position; to do this go via the \"db\" icon.");
    EXPECT_EQ(c_.escToolTip, "");
    EXPECT_EQ(c_.markierterRahmen, 0);
}

// Two-point form through the critical and the normal boiling point; the edge values of the editor's
// description (water: 647.1 K, 22064 kPa, 373.15 K).
TEST_F(EditorTest, AugustCoefficientsAreRecalculatedOnLoading) {
    p_.s.mix.aP0ParAUG[1].A = 99;  // stored values are not shown
    Laden();
    // With ln p = A + B/T through both points, B = ln(22064/101.325) / (1/647.1 - 1/373.15) =
    // 5.3834 / -0.00113453 = -4745.017, and A = ln(101.325) + 4745.017/373.15 = 4.61833 + 12.71611
    // = 17.33444.
    EXPECT_EQ(c_.pp[61], "17.33444");
    EXPECT_EQ(c_.pp[62], "-4745.017");
    float A = 0, B = 0;
    ASSERT_TRUE(BankEditController::AugustKoeffizienten(647.1f, 22064, 373.15f, A, B));
    // The curve must return the two points it was drawn through: 101.325 kPa at the normal boiling
    // point and the critical pressure at the critical temperature.
    EXPECT_NEAR(std::exp(A + B / 373.15), 101.325, 1e-3);
    EXPECT_NEAR(std::exp(A + B / 647.1), 22064, 0.1);

    // aTb still holds 373.124 here. Falling back on it would give coefficients, so the "<>" in
    // boxes 61 and 62 shows that only the stored Tb counts. Loading stays silent about it; only
    // the button and Apply report missing data.
    p_.s.mix.aStoff[1].Tb = 0;  // only the derived boiling temperature: no coefficients
    Laden();
    EXPECT_EQ(c_.pp[11], "<>");
    EXPECT_EQ(c_.pp[61], "<>");
    EXPECT_EQ(c_.pp[62], "<>");
    EXPECT_TRUE(p_.msg.boxes.empty());
}

TEST_F(EditorTest, AugustWithoutUsableDataShowsTheMessage) {
    struct Fall {
        float Tc, pc, Tb;
    };
    // A missing Tc, a Tc that is the genuine zero, Tc equal to Tb, where 1/Tc - 1/Tb is 0 and B
    // would be a division by zero, and two negative values. The product of -500 and -100 is
    // positive, so a look at the product alone would let the last case through.
    for (const Fall& f : {Fall{0, 22064, 373.15f}, Fall{1e-37f, 22064, 373.15f}, Fall{500, 22064, 500},
                          Fall{-500, -100, 300}}) {
        // Both start at 1, so the zeros expected below show that a failed call clears its outputs.
        float A = 1, B = 1;
        EXPECT_FALSE(BankEditController::AugustKoeffizienten(f.Tc, f.pc, f.Tb, A, B)) << f.Tc;
        EXPECT_EQ(A, 0);
        EXPECT_EQ(B, 0);
    }
    Laden();
    c_.pp_Change(11, "647.1");  // boiling point at the critical point
    // The button works on the boxes, not on the stored data: aStoff[1].Tb is still 373.15, yet the
    // typed 647.1 makes the calculation fail.
    c_.cmdCorrelateAUGUST_Click();
    ASSERT_EQ(p_.msg.boxes.size(), 1u);
    EXPECT_EQ(p_.msg.boxes[0].text,
              "T(cr), p(cr) and normal boiling T required!\r\n=> Tab Individual values");
    EXPECT_EQ(p_.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(p_.msg.boxes[0].icon, MsgIcon::Critical);
    // After the failure the boxes hold a plain "0", unlike the "<>" that loading shows when the
    // coefficients cannot be calculated.
    EXPECT_EQ(c_.pp[61], "0");
    EXPECT_EQ(c_.pp[62], "0");
}

// Recalculation takes the three boxes it reads through their declarations: "1,5" is 1.5, a text that
// is no number is refused naming its box, and A and B stay as they were.
TEST_F(EditorTest, RecalculationTakesTheBoxesItReads) {
    Laden();
    c_.pp_Change(11, "373,15");
    c_.cmdCorrelateAUGUST_Click();
    EXPECT_TRUE(p_.msg.boxes.empty());
    EXPECT_EQ(c_.pp[61], "17.33444");
    // The window is handed the number typed, in double precision; a value that had gone through a
    // single would not compare equal to 373.15.
    EXPECT_EQ((view_.genommen[{BoxArt::pp, 11}]), 373.15);
    // A marker in the box of A: a refused recalculation must leave it, while one that failed in
    // the arithmetic would overwrite it with "0".
    c_.pp_Change(61, "1");
    c_.pp_Change(8, "22064 kPa");
    c_.cmdCorrelateAUGUST_Click();
    ASSERT_EQ(p_.msg.boxes.size(), 1u);
    EXPECT_EQ(p_.msg.boxes[0].text, "p(cr) /kPa: \"22064 kPa\" is no number");
    EXPECT_EQ(view_.abgelehnt, (std::vector<std::pair<BoxArt, int>>{{BoxArt::pp, 8}}));
    EXPECT_EQ(c_.pp[61], "1");
}

TEST_F(EditorTest, GroupBoxesShowTheCells) {
    p_.s.mix.aStoff[1].ModUnifGruppen = "04002,02001,00000,00000,00000,00000,00000";
    Laden();
    // Odd boxes are counts and even boxes group numbers, so the cell 04002 fills box 1 with 4 and
    // box 2 with 2, and 02001 fills boxes 3 and 4.
    EXPECT_EQ(c_.pu[1], " 4");
    EXPECT_EQ(c_.pu[2], " 2");
    EXPECT_EQ(c_.pu[3], " 2");
    EXPECT_EQ(c_.pu[4], " 1");
    // An unused row shows zeros, not "<>": in the group boxes 0 is an ordinary value.
    for (int i = 5; i <= 14; ++i) EXPECT_EQ(c_.pu[static_cast<size_t>(i)], " 0");
    EXPECT_EQ(c_.po[1], " 1");
    EXPECT_EQ(c_.po[2], " 16");
}

// Box texts of the store-back: what is stored and what the box shows afterwards. An empty box (blanks
// only, too) and "<>" are no value; a zero is the genuine zero; "," is a decimal point.
TEST_F(EditorTest, StoreBackConvertsMissingAndZeroValues) {
    struct Fall {
        const char* text;
        float gespeichert;
        const char* danach;
    };
    for (const Fall& f : {Fall{"", 0, "<>"}, Fall{"0", 1e-37f, " 0"}, Fall{"0.000", 1e-37f, " 0"},
                          Fall{"<>", 0, "<>"}, Fall{" <> ", 0, " <> "}, Fall{"1E-37", 1e-37f, " 0"},
                          Fall{"   ", 0, "<>"}, Fall{"1,5", 1.5f, "1,5"}}) {
        // Reloading resets box 9 and the edit flag, so each case starts from the stored density
        // and not from the text of the case before. That density is itself what the previous case
        // stored.
        Laden();
        c_.pp_Change(9, f.text);
        EXPECT_EQ(c_.bWerteGeaendert, kTrue);
        EXPECT_TRUE(c_.UebernehmeAenderungen());
        EXPECT_EQ(p_.s.mix.aRhoc[1], f.gespeichert) << '"' << f.text << '"';
        // Only an empty box and a zero are rewritten, to "<>" and " 0". Other accepted texts stay
        // as typed, so "1,5" keeps its comma and " <> " its blanks although 1.5 and 0 were stored.
        EXPECT_EQ(c_.pp[9], f.danach) << '"' << f.text << '"';
        EXPECT_EQ(c_.bWerteGeaendert, kFalse);
        EXPECT_TRUE(p_.msg.boxes.empty());
    }
}

// A text its box's declaration does not take, or a critical point no substance has, is refused by Apply
// and by the link before anything is stored: the message names the box, the window is asked to show
// that box, every box keeps what was typed.
TEST_F(EditorTest, ATextTheBoxCannotTakeIsRefusedBeforeAnythingIsStored) {
    // One refusal: the box typed into, its text and the beginning of the message expected. Some
    // checks involve two boxes, so a second edit can go with it.
    struct Fall {
        BoxArt art;
        int box;
        const char* text;
        const char* meldung;
        // The sign picks the array: a positive number is a pp box, a negative one a box of the
        // same kind as art with the sign dropped, and 0 means no second edit.
        int zweiteBox = 0;  // typed too, "" the text
        const char* zweiterText = "";
    } faelle[] = {
        {BoxArt::pp, 9, "abc", "rho(cr) /kg/m^3: \"abc\" is no number"},
        {BoxArt::pp, 9, "2.5e3x", "rho(cr) /kg/m^3: \"2.5e3x\" is no number"},
        {BoxArt::pp, 9, "3.5 4.5", "rho(cr) /kg/m^3: \"3.5 4.5\" is no number"},
        {BoxArt::pp, 34, "40000",
         "FROST/KALKW/MILLER T(Lo) /K: 40000 is not a whole number from -32768 to 32767"},
        {BoxArt::pp, 58, "1E+39", "WAGNER pcrit/kPa: 1E+39 is too large for a single-precision number"},
        {BoxArt::pp, 7, "-5", "T(cr) /K: -5 is out of range: from 0 to 32767 is expected"},
        {BoxArt::pp, 7, "1E9", "T(cr) /K: 1E9 is out of range: from 0 to 32767 is expected"},
        {BoxArt::pp, 8, "-22064", "p(cr) /kPa: -22064 is out of range: at least 0 is expected"},
        // The typographic minus is read as a minus: a density below 0 is none.
        {BoxArt::pp, 9,
         "\xE2\x88\x92"
         "2",
         "rho(cr) /kg/m^3: -2 is out of range"},
        {BoxArt::pp, 7, "-1E-3", "T(cr) /K: -1E-3 is out of range", 8, "-1"},
        {BoxArt::pp, 7, "300", "T(cr) /K: the critical temperature must lie above the normal boiling"},
        {BoxArt::pp, 7, "250", "T(cr) /K: the critical temperature must lie above the melting", 11, ""},
        {BoxArt::pu, 1, "40", "Modified UNIFAC (Dortmund) row 1 count: 40 is out of range: from 0 to 32"},
        {BoxArt::pu, 1, "-1", "Modified UNIFAC (Dortmund) row 1 count: -1 is out of range"},
        {BoxArt::pu, 2, "1500",
         "Modified UNIFAC (Dortmund) row 1 group #: 1500 is out of range: from 0 to 999"},
        {BoxArt::po, 4, "70000", "Original UNIFAC row 2 group #: 70000 is not a whole number"},
        {BoxArt::pu, 1, "32",
         "Modified UNIFAC (Dortmund) row 1 count: 32 times group # 800 cannot be stored: count x 1000 + "
         "group # must not exceed 32767",
         -2, "800"},
    };
    for (const Fall& f : faelle) {
        // Apply and the link go through the same checks, so each case runs once by either way with
        // the same expectations.
        for (bool link : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.box << " " << f.text << (link ? " link" : ""));
            // The recorders keep entries across cases. Without the clearing, the count of one
            // message and the exact list of refused boxes would hold for the first run only.
            p_.msg.boxes.clear();
            view_.abgelehnt.clear();
            view_.genommen.clear();
            Laden();
            auto tippe = [this](BoxArt art, int i, const char* t) {
                if (art == BoxArt::pp) c_.pp_Change(i, t);
                if (art == BoxArt::pu) c_.pu_Change(i, t);
                if (art == BoxArt::po) c_.po_Change(i, t);
            };
            c_.pp_Change(1, "20");  // another edit, which must survive
            tippe(f.art, f.box, f.text);
            // Emptying box 11 takes the normal boiling point out of the comparison, so that a
            // T(cr) of 250 meets the melting point of 273.15 instead.
            if (f.zweiteBox > 0) c_.pp_Change(f.zweiteBox, f.zweiterText);
            // The pair case needs both boxes: 32 and 800 are each within their own range, but 32 x
            // 1000 + 800 = 32800 is above 32767. The refusal names the count box.
            if (f.zweiteBox < 0) tippe(f.art, -f.zweiteBox, f.zweiterText);
            if (link)
                c_.txtWriteDatabaseZ_Click();
            else
                c_.cmdApply_Click();
            // One message even where two boxes are wrong, as with -1E-3 in box 7 and -1 in box 8:
            // the take stops at the first one.
            ASSERT_EQ(p_.msg.boxes.size(), 1u);
            // rfind with start position 0 can only match at the beginning, so the case gives just
            // the start of the message and may leave out the rest.
            EXPECT_EQ(p_.msg.boxes[0].text.rfind(f.meldung, 0), 0u) << p_.msg.boxes[0].text;
            EXPECT_EQ(view_.abgelehnt, (std::vector<std::pair<BoxArt, int>>{{f.art, f.box}}));
            // Box 1 holds a valid edit, yet it is not reported as taken either. Values are handed
            // over only after all checks have passed, and the stored data below are unchanged for
            // the same reason.
            EXPECT_TRUE(view_.genommen.empty());
            EXPECT_EQ(p_.s.mix.aMolMasse[1], 18.0153f);
            EXPECT_EQ(p_.s.mix.aTc[1], 647.1f);
            EXPECT_EQ(p_.s.mix.aStoff[1].ModUnifGruppen, "01016,00000,00000,00000,00000,00000,00000");
            EXPECT_EQ(p_.s.model.iGEModell, 3);
            // On the way through the link the refusal comes before the file dialog, so the user is
            // not asked for a file name for data that cannot be stored.
            EXPECT_TRUE(p_.files.requests.empty());
            EXPECT_EQ(c_.pp[1], "20");
            EXPECT_EQ(c_.bWerteGeaendert, kTrue);  // the boxes keep the typed values for correction
        }
    }
}

// What a take accepted reaches the window, box by box, as the value taken: an empty box is 0, a whole
// number box the whole number typed.
TEST_F(EditorTest, ApplyHandsTheWindowEveryValueTaken) {
    Laden();
    c_.pp_Change(22, "300");
    c_.pp_Change(9, "");
    // A whole-number box takes a decimal text as long as its value is whole: "2,0" is 2.
    c_.pu_Change(3, "2,0");
    c_.cmdApply_Click();
    EXPECT_TRUE(p_.msg.boxes.empty());
    // 64 number boxes plus 2 x 14 group boxes, edited or not. The size must be checked before the
    // lookups below, because operator[] on a map inserts a 0 for a missing key; that would also
    // make the check of the empty box 9 pass without a take.
    EXPECT_EQ(view_.genommen.size(), 64u + 28u);
    EXPECT_EQ((view_.genommen[{BoxArt::pp, 22}]), 300);
    EXPECT_EQ((view_.genommen[{BoxArt::pp, 9}]), 0);
    EXPECT_EQ((view_.genommen[{BoxArt::pu, 3}]), 2);
    // An unedited box is read from its text, so the value is the double 647.1 and not the stored
    // single widened to a double.
    EXPECT_EQ((view_.genommen[{BoxArt::pp, 7}]), 647.1);
}

// Edits of several kinds go through one take: padded texts, singles, whole-number limits and the
// AUGUST pair. The take does not reload, so afterwards the boxes can still be compared with what
// was typed.
TEST_F(EditorTest, StoreBackWritesEveryFieldWithItsForm) {
    Laden();
    c_.pp_Change(0, "Heavy water");
    c_.pp_Change(64, "D2O");
    c_.pp_Change(1, "20.0276");
    c_.pp_Change(2, "18.1");
    c_.pp_Change(11, "374.5");
    c_.pp_Change(22, "300");
    c_.pp_Change(23, "302");
    c_.pp_Change(67, "0");  // enthalpy of vaporization: 0 is "no value"
    c_.pp_Change(74, "");
    c_.pp_Change(61, "17.5");
    c_.pp_Change(62, "-4800");
    EXPECT_TRUE(c_.UebernehmeAenderungen());
    const MixtureData& m = p_.s.mix;
    EXPECT_EQ(m.aStoff[1].Name, FixedText("Heavy water", StoffRec::kName));
    EXPECT_EQ(m.aStoff[1].Formel, FixedText("D2O", StoffRec::kFormel));
    EXPECT_EQ(m.aMolMasse[1], 20.0276f);
    EXPECT_EQ(m.aStoff[1].WilsonV, 18.1f);
    EXPECT_EQ(m.aStoff[1].Tb, 374.5f);
    EXPECT_EQ(m.aRhoLPar[1].TLo, 300);
    EXPECT_EQ(m.aRhoLPar[1].THi, 302);
    EXPECT_EQ(m.aDeltaHvPar[1].A, 0);
    EXPECT_EQ(m.aDeltaHvPar[1].TLo, 0);
    // For the critical density a typed 0 becomes 1e-37 and shows " 0"; here it is stored as a
    // plain 0 and the text stays. Only a reload turns it into "<>", as
    // ApplyWithoutCriticalDataStoresAtOnce shows.
    EXPECT_EQ(c_.pp[67], "0");  // not converted
    EXPECT_EQ(m.aP0ParAUG[1].A, 17.5f);
    EXPECT_EQ(m.aP0ParAUG[1].B, -4800);
    // The AUGUST limits come from the derived boiling temperature and the stored critical temperature.
    EXPECT_EQ(m.aP0ParAUG[1].TLo, 373);
    // The limits are whole numbers: 373.124 gives 373 and 647.1 gives 647. The boiling point of
    // 374.5 typed above does not enter.
    EXPECT_EQ(m.aP0ParAUG[1].THi, 647);
    // Derived values the calculations use are not recomputed here.
    EXPECT_EQ(m.aTb[1], 373.124f);
    EXPECT_EQ(m.aWilsonVol[1], 0);
    // Storing AUGUST coefficients does not select the AUGUST equation; the component keeps WAG.
    EXPECT_EQ(m.aP0Code[1], "WAG");
}

// A store-back of what was loaded writes nothing: the boxes show the stored values rounded, and the
// AUGUST boxes coefficients correlated beside the stored ones; the model stays. An edited box is stored
// alone, and the model is chosen again. Either way the traffic light shows the data.
TEST_F(EditorTest, OnlyAStoreBackOfEditsChangesTheDataAndResetsTheModel) {
    ProgramState& s = p_.s;
    s.mix.aMolMasse[1] = 18.01528f;  // shown as 18.01528, which reads back as another single
    s.mix.aP0ParAUG[1] = {11.5f, -3000.0f, 0, 300, 600};
    Laden();
    // The premise of the test: the box shows the correlated 17.33444 and not the stored 11.5. If
    // the two agreed, a store-back that wrongly wrote the boxes would go unnoticed.
    ASSERT_NE(c_.pp[61], BankEditController::ZahlText(11.5f));
    // A full copy taken before the first store-back; the later checks compare with it exactly,
    // without a tolerance.
    const MixtureData vorher = s.mix;
    EXPECT_TRUE(c_.UebernehmeAenderungen());
    EXPECT_EQ(s.model.iGEModell, 3);
    EXPECT_EQ(s.mix.aMolMasse[1], vorher.aMolMasse[1]);
    EXPECT_EQ(s.mix.aStoff[1].Name, vorher.aStoff[1].Name);
    EXPECT_EQ(s.mix.aP0ParAUG[1].A, 11.5f);
    EXPECT_EQ(s.mix.aP0ParAUG[1].TLo, 300);
    // The traffic light is coloured even though nothing was edited; only the data and the model
    // depend on an edit.
    EXPECT_EQ(p_.shell.backColor.count("txtAmpel"), 1u);
    EXPECT_GE(s.lage.iDatenLage, 1);

    // Cleared by hand so that the kTrue at the end can only come from the second take.
    s.mix.bDatenGeaendert = kFalse;
    c_.pp_Change(2, "18.1");
    EXPECT_TRUE(c_.UebernehmeAenderungen());
    EXPECT_EQ(s.mix.aStoff[1].WilsonV, 18.1f);
    // Still the original single after a take that stored another box: an unedited box is not read
    // back from its rounded text.
    EXPECT_EQ(s.mix.aMolMasse[1], vorher.aMolMasse[1]);
    // A take of edits stores the AUGUST equation shown, with its range.
    EXPECT_EQ(s.mix.aP0ParAUG[1].A, 17.33444f);
    EXPECT_EQ(s.mix.aP0ParAUG[1].TLo, 373);
    EXPECT_EQ(s.model.iGEModell, -1);
    EXPECT_EQ(s.mix.bDatenGeaendert, kTrue);
}

// The rows are ordered by group number, largest first, and the count does not matter. An entry
// with group number 0 goes behind those with a number, however large its count.
TEST_F(EditorTest, GroupPairsAreSortedByLargestSubgroup) {
    Laden();
    c_.pu_Change(1, "2");
    c_.pu_Change(2, "1");
    c_.pu_Change(3, "4");
    c_.pu_Change(4, "2");
    for (int i = 5; i <= 14; ++i) c_.pu_Change(i, "0");
    c_.po_Change(1, "1");
    c_.po_Change(2, "1");
    c_.po_Change(3, "3");
    c_.po_Change(4, "0");
    // The last row, boxes 13 and 14, holds the largest number and must move to the front. The
    // order by cell value would put 03000 first; the order by group number gives 01015, 01001,
    // 03000.
    c_.po_Change(13, "1");
    c_.po_Change(14, "15");
    EXPECT_EQ(c_.bWerteGeaendert, kTrue);
    c_.UebernehmeAenderungen();
    EXPECT_EQ(p_.s.mix.aStoff[1].ModUnifGruppen, "04002,02001,00000,00000,00000,00000,00000");
    EXPECT_EQ(p_.s.mix.aStoff[1].OUnifGruppen, "01015,01001,03000,00000,00000,00000,00000");
}

// With a coefficient missing and critical data present, the first press only fills boxes 61 and 62
// and stops, so the user can see them before they are stored. The second press finds them filled
// and stores.
TEST_F(EditorTest, ApplyFirstRecalculatesMissingAugustCoefficients) {
    Laden();
    c_.pp_Change(61, "");
    c_.cmdApply_Click();
    EXPECT_EQ(c_.pp[61], "17.33444");  // only filled
    EXPECT_EQ(p_.s.model.iGEModell, 3);
    EXPECT_EQ(p_.s.mix.aP0ParAUG[1].A, 0);
    // The flag must survive the first press; the edits are not stored yet, and closing now still
    // has to ask.
    EXPECT_EQ(c_.bWerteGeaendert, kTrue);
    // Noted after the first press so that the check below counts only the display caused by the
    // reload of the second.
    const int vorher = view_.anzeigen;
    c_.cmdApply_Click();  // stores and reloads
    EXPECT_EQ(p_.s.model.iGEModell, -1);
    EXPECT_EQ(p_.s.mix.aP0ParAUG[1].A, 17.33444f);
    EXPECT_EQ(p_.s.mix.aP0ParAUG[1].B, -4745.017f);
    EXPECT_EQ(view_.anzeigen, vorher + 1);
    EXPECT_EQ(c_.bWerteGeaendert, kFalse);
    EXPECT_EQ(c_.pp[61], "17.33444");
}

TEST_F(EditorTest, ApplyWithoutCriticalDataStoresAtOnce) {
    // Without a T(cr) there is nothing to correlate, so the missing coefficients do not hold Apply
    // back: one press stores, and no message comes.
    p_.s.mix.aTc[1] = 0;
    p_.s.mix.aDeltaHvPar[1].A = 5;
    Laden();
    c_.pp_Change(67, "0");
    c_.cmdApply_Click();
    EXPECT_EQ(p_.s.model.iGEModell, -1);
    EXPECT_EQ(p_.s.mix.aDeltaHvPar[1].A, 0);
    EXPECT_EQ(c_.pp[67], "<>");  // after the reload
    EXPECT_TRUE(p_.msg.boxes.empty());
}

// T(cr) x p(cr) is 1E-37 x 22064, about 2.2E-33: tiny but not 0, so Apply tries the correlation,
// which then fails. A "0" in box 61 counts as missing, and the failure leaves it so; the second
// press therefore ends in the same message, and nothing is ever stored.
TEST_F(EditorTest, ApplyWithATinyProductOnlyShowsTheMessage) {
    Laden();
    c_.pp_Change(7, "1E-37");
    c_.pp_Change(61, "0");
    for (int i = 0; i < 2; ++i) c_.cmdApply_Click();
    EXPECT_EQ(p_.msg.boxes.size(), 2u);
    EXPECT_EQ(p_.s.mix.aTc[1], 647.1f);
    EXPECT_EQ(p_.s.model.iGEModell, 3);
}

TEST_F(EditorTest, ApplyStoresIntoTheComponentShown) {
    Laden(1);
    c_.pp_Change(1, "99");
    p_.s.mix.iEditKomp = 2;  // another window moved the shared index
    c_.cmdApply_Click();
    // The component is the one noted on loading. Going by the shared index would have put the 99
    // into component 2, whose molar mass must stay 0; afterwards the index is set back to the
    // component shown.
    EXPECT_EQ(p_.s.mix.aMolMasse[1], 99);
    EXPECT_EQ(p_.s.mix.aMolMasse[2], 0);
    EXPECT_EQ(p_.s.mix.iEditKomp, 1);
}

TEST_F(EditorTest, ApplyRefreshesTheModelsWindowOnlyWhenLoaded) {
    // Only component 2 gets a lower limit for its enthalpy of vaporization. The flag colours
    // checked at the end tell a component with such data from one without.
    p_.s.mix.aDeltaHvPar[2].TLo = 200;
    Laden();
    c_.cmdApply_Click();
    EXPECT_EQ(view_.modellRefresh, 0);
    // The models window counts as open when its name is in the shell's list of loaded windows. The
    // first Apply ran without it and must not have touched it.
    p_.shell.loaded.insert("frmVModell");
    c_.cmdApply_Click();
    EXPECT_EQ(view_.modellRefresh, 1);
    // Three entries for two components, because the list is counted from 1 like the component
    // arrays.
    ASSERT_EQ(c_.txtHLVFlagFarbe.size(), 3u);
    EXPECT_EQ(c_.txtHLVFlagFarbe[1], 0x0000FF);
    EXPECT_EQ(c_.txtHLVFlagFarbe[2], 0x00B400);
}

TEST_F(EditorTest, CloseAsksOnlyAboutUnappliedEdits) {
    // The first three fields are the input: component, edited or not, and the answer given. The
    // other four are the expected results: question asked, editor closed, one window shown, one
    // window unloaded.
    struct Fall {
        int16_t komp;
        bool geaendert;
        MsgAnswer antwort;
        bool frage, geschlossen, modelle, textFensterZu;
    };
    // Only edits of a real component are asked about; the preview, component 0, closes unasked
    // even when a box was changed, and shows no other window. After a Yes to lost edits the text
    // window is left open, while the other ways of closing unload it.
    for (const Fall& f : {Fall{1, true, MsgAnswer::No, true, false, false, false},
                          Fall{1, true, MsgAnswer::Yes, true, true, true, false},
                          Fall{1, false, MsgAnswer::Yes, false, true, true, true},
                          Fall{0, true, MsgAnswer::Yes, false, true, false, true},
                          Fall{0, false, MsgAnswer::Yes, false, true, false, true}}) {
        // A program and a controller of its own for each case, so the counts of boxes, windows
        // shown and windows unloaded begin at zero.
        FakeProgram p;
        p.s.mix.nKomp = 2;
        DimKomponentenArrays(p.s, 2);
        FakeView v;
        BankEditController c(p.s, v);
        p.s.mix.iEditKomp = f.komp;
        c.Form_Load();
        if (f.geaendert) c.pp_Change(1, "5");
        // Queued in the cases without a question too, where it stays unused.
        p.msg.answers.push_back(f.antwort);
        c.esc_Click();
        EXPECT_EQ(p.msg.boxes.size(), f.frage ? 1u : 0u);
        if (f.frage) {
            EXPECT_EQ(p.msg.boxes[0].text,
                      "Any changes to the values are lost here (use \"Apply\") \r\n\r\nClose anyway?");
            EXPECT_EQ(p.msg.boxes[0].title, "WARNING");
            EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(p.msg.boxes[0].buttons, MsgButtons::YesNo);
        }
        EXPECT_EQ(v.closes, f.geschlossen ? 1 : 0);
        EXPECT_EQ(p.shell.shown.size(), f.modelle ? 1u : 0u);
        EXPECT_EQ(p.shell.unloaded.size(), f.textFensterZu ? 1u : 0u);
    }
}

TEST_F(EditorTest, EndingTheProgramAsksAboutUnappliedEdits) {
    Laden();
    // Nothing is edited yet, so the exit is granted without a box; the two boxes counted at the
    // end belong to the two calls after the edit.
    EXPECT_TRUE(c_.ConfirmExit());
    c_.pp_Change(1, "20");
    p_.msg.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(c_.ConfirmExit());
    // The queued No is used up, and with an empty queue the message fake answers Yes. The edit is
    // still there, so the question comes again.
    EXPECT_TRUE(c_.ConfirmExit());  // Yes
    EXPECT_EQ(p_.msg.boxes.size(), 2u);
}

TEST_F(EditorTest, NextAndPreviousStopAtTheEndsAndAskBeforeDroppingEdits) {
    p_.s.win.iBankEditTop = 111;
    // Starts at the last of the two components, so that down meets the end at once and up has one
    // substance to go to.
    Laden(2);
    c_.SSTab1_Click(4);
    c_.pp_Change(1, "77");
    // Below the last substance there is none: a beep, the edit stays, nothing asked.
    c_.cmdDown_Click();
    EXPECT_EQ(view_.beeps, 1);
    EXPECT_EQ(c_.pp[1], "77");
    EXPECT_EQ(c_.bWerteGeaendert, kTrue);
    EXPECT_TRUE(p_.msg.boxes.empty());
    // To the other substance only on Yes: No keeps the edit and the substance.
    p_.msg.answers.push_back(MsgAnswer::No);
    c_.cmdUp_Click();
    ASSERT_EQ(p_.msg.boxes.size(), 1u);
    EXPECT_EQ(p_.msg.boxes[0].text, BankEditController::kWechselFrage);
    EXPECT_EQ(p_.msg.boxes[0].title, "WARNING");
    EXPECT_EQ(p_.msg.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(c_.pp[1], "77");
    EXPECT_EQ(p_.s.mix.iEditKomp, 2);
    c_.cmdUp_Click();  // Yes
    EXPECT_EQ(p_.msg.boxes.size(), 2u);
    EXPECT_EQ(p_.s.mix.iEditKomp, 1);
    EXPECT_EQ(c_.Caption, "Data of Substances Water (1)");
    EXPECT_EQ(c_.bWerteGeaendert, kFalse);
    EXPECT_EQ(c_.SSTab1, 4);  // the tab survives the reload
    EXPECT_EQ(p_.s.win.iBankEditTab, 4);
    // Moving between substances reloads the boxes but stays in the same window, so the remembered
    // position must not be overwritten.
    EXPECT_EQ(p_.s.win.iBankEditTop, 111);
    // Up from component 1 would reach element 0, the preview; it beeps and stays instead.
    c_.cmdUp_Click();
    EXPECT_EQ(view_.beeps, 2);
    EXPECT_EQ(p_.s.mix.iEditKomp, 1);
    // Without edits the next substance comes unasked.
    c_.cmdDown_Click();
    EXPECT_EQ(p_.s.mix.iEditKomp, 2);
    EXPECT_EQ(p_.msg.boxes.size(), 2u);
}

TEST_F(EditorTest, TheSynonymListFollowsTheComponent) {
    TempDir dir;
    // The synonyms are found by the CAS number at the head of the block. The fixture gives both
    // components 7732-18-5, so the list does not depend on which one is shown.
    dir.Write("SYNOM7.TXT", "7732-18-5\r\n*WATER_H2O\r\nWATER\r\nDIHYDROGENOXIDE\r\n\r\nEND\r\n");
    p_.s.app.sAppPfad = dir.str();
    // Starting at 2, the moves up, down and up again all lead to an existing component; none is
    // stopped by a beep, which would skip the refresh under test.
    Laden(2);
    c_.cmdUp_Click();  // text window closed: left alone
    EXPECT_TRUE(p_.shell.textWindows.empty());
    p_.shell.loaded.insert("frmTextEdit");
    p_.s.win.iTextEditModus = 1;  // the project status report
    c_.cmdDown_Click();
    EXPECT_TRUE(p_.shell.textWindows.empty());
    // With the text window open and in mode 0, the move must refill it. Mode 1 shows another text,
    // which the move before left alone.
    p_.s.win.iTextEditModus = 0;
    c_.cmdUp_Click();
    ASSERT_EQ(p_.shell.textWindows.size(), 1u);
    EXPECT_NE(p_.shell.textWindows[0].text.find("DIHYDROGENOXIDE"), std::string::npos);
}

TEST_F(EditorTest, PositionAndTabAreRememberedWhenClosing) {
    p_.s.win.iBankEditTab = 3;
    Laden();
    EXPECT_EQ(c_.SSTab1, 3);
    c_.SSTab1_Click(5);
    // The arguments are top and left, in that order. The tab comes from the controller, which
    // knows it through SSTab1_Click.
    c_.Form_QueryUnload(700, 9000);
    EXPECT_EQ(p_.s.win.iBankEditTab, 5);
    EXPECT_EQ(p_.s.win.iBankEditTop, 700);
    EXPECT_EQ(p_.s.win.iBankEditLeft, 9000);
}

// The value boxes hold numbers, except the free-text boxes and the hidden one; the temperature limits
// and the group boxes are whole numbers; every number box may be left empty for "no value".
TEST(BankEditBoxes, EveryNumberBoxIsDeclaredForItsField) {
    int zahlBoxen = 0;
    for (int i = 0; i < BankEditController::kBoxen; ++i) {
        SCOPED_TRACE(i);
        // Box 0 is the name and 64 to 66 are the other texts; 42 is the hidden box, which exists
        // but holds no number to be read.
        const bool text = i == 0 || (i >= 64 && i <= 66);
        EXPECT_EQ(BankEditController::IstZahlBox(i), BankEditController::HatBox(i) && !text && i != 42);
        if (!BankEditController::IstZahlBox(i)) continue;
        ++zahlBoxen;
        const ZahlBox d = BankEditController::Erklaerung(BoxArt::pp, i);
        // The limits come in pairs of lower and upper temperature, one pair for each equation.
        // They are stored as 16-bit whole numbers, so a value like 40000 must be refused there.
        const bool grenze = i == 22 || i == 23 || i == 34 || i == 35 || i == 40 || i == 41 || i == 46 ||
                            i == 47 || i == 59 || i == 60 || i == 74 || i == 75;
        EXPECT_EQ(d.typ, grenze ? Zahltyp::Int16 : Zahltyp::Single);
        EXPECT_EQ(d.leer, std::optional<double>(0));
        EXPECT_FALSE(d.name.empty());
    }
    // Indices 0 to 75 without the gaps 5, 6, 12, 13, 24, 36 and 48 are 69 boxes; four texts and
    // the hidden one off leaves 64. ApplyHandsTheWindowEveryValueTaken counts on the same number.
    EXPECT_EQ(zahlBoxen, 64);
    EXPECT_EQ(BankEditController::Erklaerung(BoxArt::pp, 7).name, "T(cr) /K");
    EXPECT_EQ(BankEditController::Erklaerung(BoxArt::pp, 40).name, "ANTOINE (low p) T(Lo) /K");
    EXPECT_EQ(BankEditController::Erklaerung(BoxArt::pp, 73).name, "delta(LV)h (T) T(cr)");
    for (const BoxArt art : {BoxArt::pu, BoxArt::po})
        for (int i = 1; i <= BankEditController::kGruppen; ++i) {
            const ZahlBox d = BankEditController::Erklaerung(art, i);
            EXPECT_EQ(d.typ, Zahltyp::Int16);
            EXPECT_EQ(d.min, 0);
            // Odd boxes are counts and even boxes group numbers. The two ranges alone do not keep
            // a cell within 16 bits, since 32 x 1000 + 999 = 32999 is above 32767; the pair is
            // therefore checked once more when it is taken.
            EXPECT_EQ(d.max, i % 2 != 0 ? 32 : 999);
            EXPECT_EQ(d.leer, std::optional<double>(0));
        }
    // Two boxes make a row, so box 6 is the second one of row 3.
    EXPECT_EQ(BankEditController::Erklaerung(BoxArt::po, 6).name, "Original UNIFAC row 3 group #");
}

TEST(BankEditKeys, TabFocusHelpTopicsAndBoxes) {
    EXPECT_EQ(BankEditController::TabFokus(0), "pp_1");
    EXPECT_EQ(BankEditController::TabFokus(1), "pp_25");
    EXPECT_EQ(BankEditController::TabFokus(2), "pp_14");
    EXPECT_EQ(BankEditController::TabFokus(3), "pu_1");
    EXPECT_EQ(BankEditController::TabFokus(4), "po_1");
    EXPECT_EQ(BankEditController::TabFokus(5), "pp_67");
    for (const auto& [knopf, thema] :
         {std::pair{"cmdHelp", 18870}, std::pair{"cmdHelpCrit", 11119}, std::pair{"cmdP0Help", 32440},
          std::pair{"cmdRhoHelp", 3333}, std::pair{"cmdHLVHilfe", 34700}, std::pair{"cmdUnifacHilfe", 32920},
          std::pair{"cmdOUnifacHilfe", 32920}})
        EXPECT_EQ(BankEditController::HilfeThema(knopf), thema) << knopf;
    // The box numbers have gaps, so code that runs over the indices must ask HatBox first; an
    // index outside the range, such as -1, is answered with false as well.
    for (int i : {5, 6, 12, 13, 24, 36, 48, 76, -1}) EXPECT_FALSE(BankEditController::HatBox(i)) << i;
    for (int i : {0, 1, 42, 61, 75}) EXPECT_TRUE(BankEditController::HatBox(i)) << i;
}

TEST_F(EditorTest, HelpButtonsAndGroupTables) {
    Laden();
    c_.Hilfe_Click("cmdRhoHelp");
    EXPECT_EQ(p_.shell.helpTopics, std::vector<int>{3333});
    c_.cmdUNIFTab_Click();
    c_.cmdOUnifTab_Click();
    // true asks for the table of Modified UNIFAC, false for that of Original UNIFAC.
    EXPECT_EQ(view_.tabellen, (std::vector<bool>{true, false}));
}

// A database with two substances; the mixture takes both, in reverse order.
class PrivateDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        src_ = dir_.str() + "/SRC.Z07";
        test::SchreibRoheBank(src_, kZ07Rec, 2,
                              {test::EthanolSatz("Ethanol"), test::EthanolSatz("Propanol", "71-23-8")});
        // Component 1 is the second substance of the file, Propanol, and component 2 the first,
        // Ethanol. A mix-up of component index and place in the database would therefore edit or
        // write the wrong substance.
        ASSERT_TRUE(test::OeffneMitMischung(p_.s, 7, src_, {2, 1}));
        Flag k, d, h;
        LadeAlleKomp(p_.s, k, d, h);
        // The file dialog opens in the program folder, so it points to the temporary folder, where
        // the tests also put their output files.
        p_.s.app.sAppPfad = dir_.str();
        p_.s.mix.iEditKomp = 2;
        c_.Form_Load();
    }
    // The link makes the program folder current; the temporary folder goes away after the test.
    void TearDown() override { std::filesystem::current_path(cwd_); }
    // Taken while the fixture is built, before the link can change the folder. TearDown runs
    // before the members are destroyed, so the temporary folder is no longer current when dir_
    // removes it.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    TempDir dir_;
    FakeProgram p_;
    FakeView view_;
    BankEditController c_{p_.s, view_};
    std::string src_;
};

TEST_F(PrivateDatabaseTest, TheLinkAppliesAndWritesAFileThatReadsBackBitExact) {
    const std::string out = dir_.str() + "/MINE.Z07";
    p_.files.answers.push_back(out);
    c_.pp_Change(7, "515.25");
    c_.pp_Change(67, "55000.5");
    c_.pp_Change(75, "520");
    // Changes only the count of the first row from 1 to 2. As that row has the smallest group
    // number, it comes out last of the three in the stored text: 02001.
    c_.pu_Change(1, "2");
    c_.txtWriteDatabaseZ_Click();
    ASSERT_EQ(p_.files.requests.size(), 1u);
    const FileDialogRequest& r = p_.files.requests[0];
    EXPECT_EQ(r.title, "Save a private file *.Z07 for the present mixture");
    EXPECT_EQ(r.filter, "database (*.Z07)|*.Z07");
    EXPECT_EQ(r.defaultExt, ".Z07");
    EXPECT_EQ(r.folder, dir_.str());
    EXPECT_TRUE(r.save);
    EXPECT_EQ(c_.bWerteGeaendert, kFalse);  // closing afterwards asks nothing
    EXPECT_EQ(p_.s.model.iGEModell, -1);
    EXPECT_EQ(view_.modellRefresh, 0);
    EXPECT_TRUE(p_.msg.boxes.empty());

    // Record 3 is the edited component 2; every byte is the encoding of the fields read back.
    std::ifstream in(out, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // One leading record and one for each of the two components, 950 bytes apiece.
    ASSERT_EQ(bytes.size(), 3u * 950);
    BankDatei datei;
    ASSERT_TRUE(datei.Oeffne(out, kZ07Rec));
    BankSatz satz;
    ASSERT_TRUE(datei.LiesSatz(3, satz));
    // Records are counted from 1, so record 3 starts at byte 2 x 950. Encoding the decoded record
    // again must give the same bytes, which shows that reading loses nothing of what was written.
    EXPECT_EQ(EncodeBankSatz(kZ07Rec, satz), bytes.substr(2 * 950, 950));
    const float tc = 515.25f;
    // 515.25 is exact in single precision, and the bytes are compared instead of the values, so a
    // rounding on the way through box, mixture and file would show.
    EXPECT_EQ(std::memcmp(&satz.Werte[BankWert::Tc], &tc, sizeof tc), 0);
    EXPECT_EQ(satz.Werte[97], 55000.5f);
    EXPECT_EQ(satz.Werte[105], 520);
    EXPECT_EQ(satz.ModUnifGruppen, "01014,01002,02001,00000,00000,00000,00000");
    EXPECT_EQ(Trim(satz.NameA), "Ethanol");

    // Opened again as the database, the component loads with the edited values.
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(p_.s, 7, out, bFehlt, BErr);
    ASSERT_EQ(bFehlt, kFalse);
    // The private file holds the components in the order of the mixture, so component 2 is now
    // entry 2; the order 2, 1 of the source database no longer applies.
    p_.s.mix.aKompIndex = {0, 1, 2};
    ASSERT_TRUE(LadeKompZ07(p_.s, 2, 0));
    EXPECT_EQ(p_.s.mix.aTc[2], 515.25f);
    EXPECT_EQ(p_.s.mix.aDeltaHvPar[2].THi, 520);
}

TEST_F(PrivateDatabaseTest, CancellingTheDialogWritesNothing) {
    c_.pp_Change(7, "515");
    c_.txtWriteDatabaseZ_Click();     // the fake dialog cancels
    EXPECT_EQ(p_.s.mix.aTc[2], 515);  // applied all the same
    // The one entry is the source database SRC.Z07; the cancelled dialog left no empty or partial
    // file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(PrivateDatabaseTest, AFailedWriteIsReported) {
    // The folder does not exist, so the file cannot be created. The link must end in one message
    // box and not in an exception.
    p_.files.answers.push_back(dir_.str() + "/missing/folder/MINE.Z07");
    c_.txtWriteDatabaseZ_Click();
    ASSERT_EQ(p_.msg.boxes.size(), 1u);
    EXPECT_EQ(p_.msg.boxes[0].title, "Message from Sub SchreibPrivateBank");
}

TEST_F(PrivateDatabaseTest, ThePreviewLinkStoresElementZero) {
    // Loads a substance into element 0, the place of the preview, before the editor is pointed at
    // it.
    ASSERT_TRUE(LadeKompZ07(p_.s, 0, 1));
    p_.s.mix.iEditKomp = 0;
    c_.Form_Load();
    p_.files.answers.push_back(dir_.str() + "/P.Z07");
    c_.txtWriteDatabaseZ_Click();
    EXPECT_EQ(p_.s.model.iGEModell, -1);
    // The link writes its file from the preview too, although the status line there says that the
    // data cannot be changed from this position.
    EXPECT_TRUE(std::filesystem::exists(dir_.str() + "/P.Z07"));
}

}  // namespace
}  // namespace mixtherm
