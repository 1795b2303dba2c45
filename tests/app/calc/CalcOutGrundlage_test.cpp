// What a single-point result was computed from, as the window's events see it: a change of the state at
// an event boundary (base/Zustandswache.h) that touches the basis of the result clears it at once, the
// window's record button with it; the next activation computes it again. A row is recorded once per
// computation. Ethanol (1) / water (2) with NRTL, as in CalcOut_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/calc/CalcInput.h"
#include "app/calc/CalcOut.h"
#include "app/calc/RechenFixture.h"
#include "base/Zustandswache.h"
#include "core/models/BinaerSpeicher.h"

// A namespace of its own: the fixture carries the name of base/Ergebnisse.h's class, which the files
// compiled in the same unit after this one must still find.
namespace mixtherm::rechengrundlage {
namespace {

using test::HLVFixture;

const char* const kVeraltet =
    "The result no longer holds: what it was calculated from has changed.\nIt is calculated again when you "
    "return to this window.";

struct Grundlage : HLVFixture {
    // One event of the program: the changes made in it are heard at its end.
    void Ereignis(const std::function<void()>& tun) {
        s.wache().Beginn(0);
        tun();
        s.wache().Ende();
    }
    // The inputs of each kind: a bubble point (T and eta(V) given), the activity coefficients at 350 K,
    // the isobaric total vaporization at 101.325 kPa; feed 0.3 / 0.7 kmol.
    void Art(int kind) {
        s.calc.iFlashVorgabe = 0;
        s.calc.dCalcEtaV = 0;
        s.calc.iEnthalpieVariante = 1;
        Feed(0.3f, 0.7f, kind);
    }
    // A value box of the kind's page.
    static const char* Wertfeld(int kind) {
        return kind == 1 ? "txtp_res" : kind == 2 ? "txt_f_1" : "txtHLVmolar";
    }
    static const char* Seite(int kind) {
        return kind == 1 ? "fraGlobal" : kind == 2 ? "fraAktKoeff" : "fraEnthalpie";
    }
};

// Each kind of result against each change of its basis a user can make while the window is open: the
// result is gone at once, the window is told to show its display again, nothing is recorded; the page
// keeps its place. The next activation calculates under the new state.
TEST_F(Grundlage, AChangeOfWhatTheResultWasComputedFromClearsItAtOnce) {
    struct Aenderung {
        const char* was;
        std::function<void(ProgramState&)> tun;
    };
    const Aenderung aenderungen[] = {
        {"another activity-coefficient model", [](ProgramState& z) { z.model.iGEModell = 0; }},
        {"a binary parameter", [](ProgramState& z) { z.model.ParBinaer(2, 1, 1, 2) += 25; }},
        {"the unit of a parameter pair", [](ProgramState& z) { z.model.aParEinheit(2, 1) = 0; }},
        {"the temperature unit of the options", [](ProgramState& z) { z.opt.dTAnzeigeOffset = 273.15; }},
        {"the composition unit of the options", [](ProgramState& z) { z.opt.iKonzEinheit = 1; }},
        {"the temperature taken by \"Calculation\"", [](ProgramState& z) { z.calc.dCalcT = 352; }},
        {"the pressure taken by \"Calculation\"", [](ProgramState& z) { z.calc.dCalcP = 90; }},
        {"a component's data", [](ProgramState& z) { z.mix.aMolMasse[1] = 46.5f; }},
    };
    for (int kind : {1, 2, 3})
        for (const Aenderung& a : aenderungen) {
            const ProgrammThemen vorher = s;
            const std::string fall = std::to_string(kind) + ", " + a.was;
            Art(kind);
            CalcOutController c(s);
            int angezeigt = 0;
            c.beiAnzeige = [&angezeigt] { ++angezeigt; };
            c.Form_Load();
            Ereignis([&c] { c.Form_Activate(); });
            ASSERT_TRUE(c.ErgebnisVon().Vorhanden()) << fall << ": " << c.Anzeige().Text("lblMLwarn");
            ASSERT_TRUE(c.Anzeige().enabled.at("cmdProtokoll")) << fall;
            ASSERT_FALSE(c.Anzeige().Text(Wertfeld(kind)).empty()) << fall;

            Ereignis([&] { a.tun(s); });
            EXPECT_FALSE(c.ErgebnisVon().Vorhanden()) << fall;
            EXPECT_EQ(angezeigt, 1) << fall;
            EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll")) << fall;
            EXPECT_EQ(c.Anzeige().Text(Wertfeld(kind)), "") << fall;
            EXPECT_TRUE(c.Anzeige().IsVisible(Seite(kind))) << fall;
            EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), kVeraltet) << fall;
            const size_t boxen = p.msg.boxes.size();
            c.cmdProtokoll_Click();
            EXPECT_EQ(s.calc.nProtZeilen, 0) << fall;
            ASSERT_EQ(p.msg.boxes.size(), boxen + 1) << fall;
            // The box names what changed, as the result was there until the change took it.
            EXPECT_EQ(p.msg.boxes.back().text.rfind("The result no longer holds: ", 0), 0u)
                << fall << ": " << p.msg.boxes.back().text;

            Ereignis([&c] { c.Form_Activate(); });
            EXPECT_TRUE(c.ErgebnisVon().Vorhanden()) << fall << ": " << c.Anzeige().Text("lblMLwarn");
            EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll")) << fall;
            EXPECT_FALSE(c.Anzeige().Text(Wertfeld(kind)).empty()) << fall;
            static_cast<ProgrammThemen&>(s) = vorher;
            p.msg.boxes.clear();
        }
}

// What the result was not computed from leaves it as it is: the diagram's temperature, the component
// the data editor is asked for, the separator of the log, the unit typed temperatures are entered in.
TEST_F(Grundlage, AChangeOutsideItsBasisLeavesTheResult) {
    Art(2);
    CalcOutController c(s);
    c.Form_Load();
    Ereignis([&c] { c.Form_Activate(); });
    Ereignis([this] {
        s.diag.dSystemT = 300;
        s.mix.iEditKomp = 2;
        s.opt.sProtTrenner = ",";
        s.opt.dTOffsetEingabe = 0;
    });
    EXPECT_TRUE(c.ErgebnisVon().Vorhanden());
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
}

// The feed amounts are in force as they are typed, but the feed of a calculation is what "Calculation"
// took: an amount typed clears the result at once, the window then says what to do, and "Calculation"
// brings the result back. Amounts scaled with their sum keep the feed: the result is calculated for them.
// Typing an amount changes nothing in force, but the result beside it is no longer that of the amounts
// shown: it goes until "Calculation" takes them; so does an amount taken without "Calculation" (as the
// batch distillation takes its still pot).
TEST_F(Grundlage, AnAmountTypedOrTakenInTheInputWindowClearsTheResultUntilCalculation) {
    Art(1);
    CalcOutController c(s);
    c.Form_Load();
    Ereignis([&c] { c.Form_Activate(); });
    ASSERT_TRUE(c.ErgebnisVon().Vorhanden());
    CalcInputController in(s);
    in.Form_Load();
    const float n1 = s.res.aN0[1];
    const std::string satz =
        "The feed amounts were changed in the input window since \"Calculation\":\npress "
        "\"Calculation\" there to calculate with them.";
    Ereignis([&in] { in.txtCInput_Change(1, "0.5"); });
    EXPECT_EQ(s.res.aN0[1], n1);
    EXPECT_FALSE(c.ErgebnisVon().Vorhanden());
    Ereignis([&c] { c.Form_Activate(); });
    EXPECT_FALSE(c.ErgebnisVon().Vorhanden());
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), satz);
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));
    Ereignis([&in] { in.MengenNehmen({0.5}); });
    EXPECT_FALSE(c.ErgebnisVon().Vorhanden());
    EXPECT_EQ(c.Anzeige().Text("txtNres_Glob_1"), "");
    Ereignis([&c] { c.Form_Activate(); });
    EXPECT_FALSE(c.ErgebnisVon().Vorhanden());
    EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), satz);
    EXPECT_TRUE(s.calc.aProtZeile.empty());
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));

    Ereignis([&in] { ASSERT_TRUE(in.cmdWeiter_Click()); });
    Ereignis([&c] { c.Form_Activate(); });
    ASSERT_TRUE(c.ErgebnisVon().Vorhanden());
    EXPECT_FLOAT_EQ(s.calc.aProtZeile[9 + 2 * 2 + 1], 0.5f);  // n0(1)

    in.chkSumIsVariable_Click(true);
    Ereignis([&in] { in.txtSumN0_Enter(2.4f); });  // both amounts doubled
    Ereignis([&c] { c.Form_Activate(); });
    ASSERT_TRUE(c.ErgebnisVon().Vorhanden()) << c.Anzeige().Text("lblMLwarn");
    EXPECT_FLOAT_EQ(s.calc.aProtZeile[9 + 2 * 2 + 1], 1.0f);
}

// "Record results" takes one row per computation. The window computes at every activation: computed
// again from the same basis it is the same result and stays recorded; "Calculation" with another
// temperature is a new one.
TEST_F(Grundlage, ARowIsRecordedOncePerComputation) {
    Art(2);
    p.shell.loaded.insert("frmVCalcOut");
    CalcOutController c(s);
    c.Form_Load();
    Ereignis([&c] { c.Form_Activate(); });
    c.cmdProtokoll_Click();
    ASSERT_EQ(s.calc.nProtZeilen, 1);
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 1);
    EXPECT_EQ(p.msg.boxes.back().text,
              "This result is recorded already: calculate again to record a new row.");

    Ereignis([&c] { c.Form_Activate(); });  // the focus back in the window
    EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 1);

    CalcInputController in(s);
    in.Form_Load();
    Ereignis([&in] {
        in.BedingungNehmen("txtT", 80);
        ASSERT_TRUE(in.cmdWeiter_Click());
    });
    Ereignis([&c] { c.Form_Activate(); });
    EXPECT_TRUE(c.Anzeige().enabled.at("cmdProtokoll"));
    c.cmdProtokoll_Click();
    EXPECT_EQ(s.calc.nProtZeilen, 2);
    EXPECT_FLOAT_EQ(s.dist.aProtMatrix(2, 2), 353.15f);
}

// A calculation that fails says in a plain sentence what could not be calculated, keeps the page in its
// place with its values emptied, and leaves nothing to record; no procedure error reaches the user.
TEST_F(Grundlage, AFailedCalculationSaysWhatCouldNotBeCalculatedAndKeepsThePage) {
    struct Fall {
        int kind;
        std::function<void(ProgramState&)> vorher;
        const char* satz;
    };
    const Fall faelle[] = {
        // tau(2-1) = 100 with alpha = 0: ln gamma(1) near 49, beyond what the model admits.
        {2,
         [](ProgramState& z) {
             SetzeParBinaerWert(z.model.ParBinaer, 2, 4, 1, 2, 100 * 350.0);
             SetzeParBinaerWert(z.model.ParBinaer, 2, 7, 1, 2, 0);
         },
         "The activity coefficients could not be calculated with NRTL at T = 350 K:\nthe model gives no "
         "value for this mixture with its parameters."},
        {3,
         [](ProgramState& z) {
             z.calc.iHLVEinheit = 1;
             z.mix.aMolMasse[1] = z.mix.aMolMasse[2] = 0;
         },
         "The specific enthalpy of vaporization could not be calculated:\nthe mean molar mass of the mixture "
         "is 0."},
        {3, [](ProgramState& z) { z.mix.aP0Code[2] = "<> "; },
         "The boiling temperature of component 2 could not be calculated at p = 101.325 kPa."},
    };
    for (const Fall& f : faelle) {
        const ProgrammThemen vorher = s;
        f.vorher(s);
        Art(f.kind);
        const auto seite = Aktiviert();
        CalcOutController& c = *seite;
        EXPECT_EQ(c.Anzeige().Text("lblMLwarn"), f.satz);
        EXPECT_TRUE(c.Anzeige().IsVisible(Seite(f.kind))) << f.satz;
        EXPECT_EQ(c.Anzeige().Text(Wertfeld(f.kind)), "") << f.satz;
        EXPECT_FALSE(c.Anzeige().enabled.at("cmdProtokoll")) << f.satz;
        EXPECT_TRUE(s.calc.aProtZeile.empty()) << f.satz;
        for (const auto& b : p.msg.boxes)
            EXPECT_EQ(b.title.find("Sub Activate"), std::string::npos) << b.text;
        static_cast<ProgrammThemen&>(s) = vorher;
        p.msg.boxes.clear();
    }
}

}  // namespace
}  // namespace mixtherm::rechengrundlage
