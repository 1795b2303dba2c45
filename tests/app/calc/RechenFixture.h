// The single-point calculations on ethanol (1) / water (2) with NRTL and Antoine vapour pressures, as
// the input window's "Calculation" leaves them for the result window (same inputs as support/RaoultMix.h).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/calc/CalcInput.h"
#include "app/calc/CalcOut.h"
#include "base/TextForms.h"
#include "support/Fakes.h"
#include "support/RaoultMix.h"

namespace mixtherm::test {

struct CalcFixture : ::testing::Test {
    // Writing a log makes the program folder current; the folder goes with the test.
    const std::filesystem::path cwd = std::filesystem::current_path();
    ~CalcFixture() { std::filesystem::current_path(cwd); }
    FakeProgram p;
    ProgramState& s = p.s;
    void SetUp() override {
        NrtlBinaer(s, kEthanol, kWater, kNrtlEthanolWater);
        s.mix.aStoff[1].Name = "Ethanol";
        s.mix.aStoff[2].Name = "Water";
        s.mix.aMolMasse[1] = kEthanol.M;
        s.mix.aMolMasse[2] = kWater.M;
        s.lage.bDampfdruckOK = kTrue;
        s.opt.dTOffsetEingabe = 273.15;
        s.calc.dCalcT = 350;
        s.calc.dCalcP = 101.325;
    }
    // The feed as the input window's Calculation leaves it.
    void Feed(float n1, float n2, int kind) {
        s.calc.iCalcTyp = static_cast<int16_t>(kind);
        s.res.aN0[1] = n1;
        s.res.aN0[2] = n2;
        CalcInputController in(s);
        in.Form_Load();
        ASSERT_TRUE(in.cmdWeiter_Click());
    }
    // The result window's logic loaded and activated once, as the window does when it comes up.
    std::unique_ptr<CalcOutController> Aktiviert() {
        auto c = std::make_unique<CalcOutController>(s);
        c->Form_Load();
        c->Form_Activate();
        return c;
    }
    double Num(const CalcOutController& c, const std::string& control) {
        return Val(c.Anzeige().Text(control));
    }
};

struct HLVFixture : CalcFixture {
    void SetUp() override {
        CalcFixture::SetUp();
        for (int i = 1; i <= 2; ++i) {
            HLVRec& r = s.mix.aDeltaHvPar[static_cast<size_t>(i)];
            r.A = 50000;
            r.beta = 0.38f;
            r.Tcr = i == 1 ? 514 : 647.096f;
        }
        s.lage.bDeltaHvOK = kTrue;
    }
};

}  // namespace mixtherm::test
