// The fitting programs QELMAR.EXE and RUZUZOV.EXE as built: the input file is written by the main
// program's own writer from points that the core's bubble-point solver made with known parameters, the
// real program runs in the folder, and the main program's reader takes its result.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "FitEingabe.h"
#include "FitLauf.h"
#include "base/TextFile.h"
#include "core/expdata/FitAustausch.h"
#include "core/models/BinaerSpeicher.h"
#include "programs/FitDaten.h"
#include "support/EosFixtures.h"
#include "support/Fakes.h"
#include "support/FitFensterFake.h"

namespace mixtherm {
namespace {

using test::TempDir;

struct Lauf {
    int code = -1;
    std::string fehler;  // what the program wrote to stderr
};

// Runs the program in `dir` as the fitting window does (that folder as the working folder, no
// arguments), with its stderr caught in a file.
Lauf Starte(const char* programm, const TempDir& dir) {
    const std::string err = (dir.path() / "stderr.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.str().c_str()) != 0) _exit(126);
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, 2);
        execl(programm, programm, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Lauf l;
    l.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    l.fehler = ss.str();
    return l;
}

// Known values of rows 0..11 (the rest 0), the rows left free with their start values, the data.
struct FitFall {
    const char* name;
    int16_t modell;
    int16_t fitArt;
    std::vector<double> temps;
    std::vector<std::pair<int, double>> wahr;
    std::vector<std::pair<int, float>> frei;
};

class FitProgramme : public ::testing::Test {
  protected:
    void SetUp() override { s.app.sAppPfad = dir.str(); }

    // Sets the known values into the state's parameter set, makes the points, frees the rows.
    void Vorbereiten(const FitFall& f, int set) {
        for (const auto& [k, v] : f.wahr) SetzeParBinaerWert(s.model.ParBinaer, set, k + 1, 1, 2, v);
        ASSERT_TRUE(test::FitPunkte(s, f.temps, test::FitX(9), f.fitArt != 0));
        s.exp.iFitArt = f.fitArt;
        test::FitZeilenFest(s);
        for (const auto& [k, v] : f.wahr) test::FitZeile(s, k, static_cast<float>(v), -5000, 5000, true);
        for (const auto& [k, start] : f.frei) test::FitZeile(s, k, start, -5000, 5000, false);
    }
    double Wahr(const FitFall& f, int k) const {
        for (const auto& [kk, v] : f.wahr)
            if (kk == k) return v;
        return 0;
    }
    // Reads the result as the fitting window does; false when it cannot.
    bool Lies(int16_t& iter, float& ziel) { return read_from_Fit(s, s.model.ParBinaerFit, iter, ziel) == 0; }
    double Fit(int k) const { return ParBinaerWert(s.model.ParBinaerFit, s.model.iParSet, k + 1, 1, 2); }

    ProgramState s;
    TempDir dir;
};

// Free rows come back at the values the points were made with; rows the program holds (fixed, or
// temperature coefficients of data at one temperature) at their start values.
void PruefeWerte(const FitFall& f, const std::function<double(int)>& fit,
                 const std::function<double(int)>& wahr) {
    for (int k = 0; k < 12; ++k) {
        const float* start = nullptr;
        for (const auto& [kk, st] : f.frei)
            if (kk == k) start = &st;
        const bool gehalten = start && f.temps.size() == 1 && k % 3 != 0;
        if (start && !gehalten)
            EXPECT_NEAR(fit(k), wahr(k), 1e-4 * std::fabs(wahr(k))) << f.name << " row " << k;
        else
            EXPECT_FLOAT_EQ(static_cast<float>(fit(k)), start ? *start : static_cast<float>(wahr(k)))
                << f.name << " row " << k;
    }
}

TEST_F(FitProgramme, ActivityModelsRecoverTheParametersOfTheirPoints) {
    const FitFall faelle[] = {
        {"NRTL, T-p-x-y at two temperatures",
         2,
         1,
         {318.15, 338.15},
         {{0, 92.73}, {1, 0.45}, {3, 114.0}, {4, -0.35}, {6, 0.3009}},
         {{0, 500}, {1, 0}, {3, 500}, {4, 0}}},
        {"Wilson, T-p-x at one temperature",
         1,
         0,
         {328.15},
         {{0, 250.0}, {3, 150.0}},
         {{0, 500}, {1, 0}, {2, 0}, {3, 500}, {4, 0}, {5, 0}}},
        {"UNIQUAC, T-x-y at two temperatures",
         9,
         2,
         {318.15, 338.15},
         {{0, -50.0}, {1, 0.2}, {3, 300.0}, {4, -0.5}},
         {{0, 500}, {1, 0}, {3, 500}, {4, 0}}},
        {"Redlich-Kister, T-p-x at one temperature",
         4,
         0,
         {328.15},
         {{0, 0.6}, {3, 0.1}, {6, 0.05}},
         {{0, 1}, {3, 0.1f}, {6, 0.01f}}},
    };
    for (const FitFall& f : faelle) {
        test::FitAcetonMethanol(s, f.modell);
        Vorbereiten(f, s.model.iParSet);
        schreib_to_FitRaoult(s);
        const Lauf l = Starte(MIXTHERM_QELMAR, dir);
        ASSERT_EQ(l.code, 0) << f.name << ": " << l.fehler;
        int16_t iter = 0;
        float ziel = 0;
        ASSERT_TRUE(Lies(iter, ziel)) << f.name;
        EXPECT_GT(ziel, 0) << f.name;
        EXPECT_LT(ziel, 1e-6) << f.name;
        EXPECT_GT(iter, 0) << f.name;
        EXPECT_LT(iter, 20000) << f.name;
        PruefeWerte(
            f, [&](int k) { return Fit(k); }, [&](int k) { return Wahr(f, k); });
    }
}

// Upper limit below the value of the points (and a start value above it), a fixed alpha that is not theirs,
// rows NRTL does not read and the virial k(ij) values: each comes back as given.
TEST_F(FitProgramme, LimitsFixedRowsAndUnreadRowsAreKept) {
    test::FitAcetonMethanol(s, 2);
    const FitFall f{
        "NRTL", 2, 1, {318.15, 338.15}, {{0, 92.73}, {3, 114.0}, {6, 0.3009}}, {{0, 50}, {3, 500}}};
    Vorbereiten(f, 2);
    test::FitZeile(s, 0, 500, -100, 80, false);  // a start above the upper limit begins there
    test::FitZeile(s, 6, 0.25f, -3, 3, true);
    test::FitZeile(s, 9, 7, -5000, 5000, false);
    for (int v = 13; v <= 16; ++v) test::SetzeWert(s, 2, v, 1, 2, 0.0125 * v);
    schreib_to_FitRaoult(s);
    const Lauf l = Starte(MIXTHERM_QELMAR, dir);
    ASSERT_EQ(l.code, 0) << l.fehler;
    int16_t iter = 0;
    float ziel = 0;
    ASSERT_TRUE(Lies(iter, ziel));
    EXPECT_DOUBLE_EQ(Fit(0), 80);
    EXPECT_GT(Fit(3), -5000);
    EXPECT_LT(Fit(3), 5000);
    EXPECT_EQ(Fit(6), 0.25);
    EXPECT_EQ(Fit(9), 7);
    for (int k : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(Fit(k), 0) << k;
    for (int v = 13; v <= 16; ++v)
        EXPECT_DOUBLE_EQ(ParBinaerWert(s.model.ParBinaerFit, 2, v, 1, 2), 0.0125 * v);
    EXPECT_GT(ziel, 1e-6);  // the points cannot be met with these limits
}

// The equation-of-state model of a binary state whose substances are set: pair (1, 2), the equation,
// the mixing rule and the model inside a GE rule.
void Zustandsmodell(ProgramState& z, int16_t eos, int16_t mixRule, int16_t geModell) {
    z.mix.iBinKomp1 = 1;
    z.mix.iBinKomp2 = 2;
    z.mix.dTcMax = std::max(z.mix.aTc[1], z.mix.aTc[2]);
    z.model.bPhiPhiKonzept = kTrue;
    z.model.iCEOS = eos;
    z.model.iMixRule = mixRule;
    z.model.iGEMixRuleModell = geModell;
}

struct ZustFall {
    const char* name;
    int16_t eos, mixRule, geModell;
    std::vector<double> temps;
    std::vector<std::pair<int, double>> wahr;
    std::vector<std::pair<int, float>> frei;
};

TEST_F(FitProgramme, EquationOfStateFitsRecoverTheParametersOfTheirPoints) {
    const ZustFall faelle[] = {
        {"Peng-Robinson k(ij) = a + b t, propane/n-butane",
         5,
         2,
         1,
         {300, 330},
         {{0, 0.03}, {1, 2e-4}},
         {{0, 0}, {1, 0}}},
        {"Soave-Redlich-Kwong, NRTL in the GE rule p => 0, acetone/water",
         4,
         6,
         2,
         {330},
         {{0, 150.0}, {3, 650.0}, {6, 0.3}},
         {{0, 500}, {1, 0}, {3, 500}, {4, 0}}},
    };
    for (const ZustFall& f : faelle) {
        ProgramState z;
        z.app.sAppPfad = dir.str();
        if (f.mixRule == 2)
            ASSERT_EQ(test::SetupEos(z, {test::kPropane, test::kButane}, f.eos), 0);
        else
            ASSERT_EQ(test::SetupAcetoneWater(z, f.eos), 0);
        Zustandsmodell(z, f.eos, f.mixRule, f.geModell);
        z.model.iParSet =
            static_cast<int16_t>(f.mixRule == 2 ? ParSetFuerCEOS(f.eos) : ParSetFuerGEMixRule(f.geModell));
        // The fitting program reads the GE-rule energies in K, the unit the points are made with here.
        z.model.aParEinheit(z.model.iParSet, 1) = kEinheitK;
        for (const auto& [k, v] : f.wahr)
            SetzeParBinaerWert(z.model.ParBinaer, z.model.iParSet, k + 1, 1, 2, v);
        ASSERT_TRUE(test::FitPunkte(z, f.temps, test::FitX(9), true)) << f.name;
        z.exp.iFitArt = 1;
        test::FitZeilenFest(z);
        for (const auto& [k, v] : f.wahr) test::FitZeile(z, k, static_cast<float>(v), -5000, 5000, true);
        for (const auto& [k, start] : f.frei) test::FitZeile(z, k, start, -5000, 5000, false);
        // The k(ij) layout of the window leaves the hidden row 3 free at 500: no mixing rule of k(ij) reads
        // it.
        if (f.mixRule == 2) test::FitZeile(z, 3, 500, -5000, 5000, false);
        schreib_to_FitZust(z);
        const Lauf l = Starte(MIXTHERM_RUZUZOV, dir);
        ASSERT_EQ(l.code, 0) << f.name << ": " << l.fehler;
        int16_t iter = 0;
        float ziel = 0;
        ASSERT_EQ(read_from_Fit(z, z.model.ParBinaerFit, iter, ziel), 0) << f.name;
        EXPECT_GT(ziel, 0) << f.name;
        EXPECT_LT(ziel, 1e-6) << f.name;
        const auto fit = [&](int k) {
            return ParBinaerWert(z.model.ParBinaerFit, z.model.iParSet, k + 1, 1, 2);
        };
        const FitFall alsFall{f.name, 0, 1, f.temps, f.wahr, f.frei};
        PruefeWerte(alsFall, fit, [&](int k) { return k == 3 && f.mixRule == 2 ? 500.0 : Wahr(alsFall, k); });
        for (int v = 13; v <= 24; ++v)
            EXPECT_EQ(ParBinaerWert(z.model.ParBinaerFit, z.model.iParSet, v, 1, 2), 0);
    }
}

// The user keeps the GE-rule pair in J/mol or cal/mol; the points are those of that model. The fit through
// the window and the real program gives the same energies in K, and the model in force after the run
// (values and unit together) meets the points again.
TEST_F(FitProgramme, GEMixingRuleFitIsRightInEveryEnergyUnit) {
    for (const int16_t einheit : {kEinheitJMol, kEinheitCalMol}) {
        TempDir ordner;
        test::FakeProgram p(ordner.str());
        ProgramState& z = p.s;
        ASSERT_EQ(test::SetupAcetoneWater(z, 4), 0);
        Zustandsmodell(z, 4, 6, 2);
        z.mix.iSubSystem = 1;
        z.model.iParSet = 6;
        z.model.aParEinheit(6, 1) = einheit;
        const double f = KelvinFaktor(einheit), u12 = 150.0 / f, u21 = 650.0 / f;
        SetzeParBinaerWert(z.model.ParBinaer, 6, 1, 1, 2, u12);
        SetzeParBinaerWert(z.model.ParBinaer, 6, 4, 1, 2, u21);
        SetzeParBinaerWert(z.model.ParBinaer, 6, 7, 1, 2, 0.3);
        ASSERT_TRUE(test::FitPunkte(z, {330}, test::FitX(9), true));
        const std::vector<ExpPunktRec> punkte = z.exp.aExpPunkte;
        std::filesystem::copy_file(MIXTHERM_RUZUZOV, ordner.path() / kFitProgrammZust);

        test::OhneDiagramm diagramm;
        test::FitFensterFake fenster(p.msg);
        FittingController c(z, diagramm, &fenster);
        c.Form_Load();
        c.optFitArt_Click(1);
        c.cmdStart_Click();
        // One isotherm: the program keeps the temperature coefficients and the window says so.
        ASSERT_EQ(p.msg.boxes.size(), 1u) << p.msg.boxes[0].text;
        EXPECT_EQ(p.msg.boxes[0].title, "Message from RUZUZOV.EXE");
        EXPECT_EQ(p.msg.boxes[0].text,
                  "All points share one temperature: the temperature coefficients (b, c) keep their start "
                  "values.");
        ASSERT_EQ(z.exp.bFitOK, kTrue);
        // "Continue >" puts the fit into the table with the unit of the fitting program.
        c.cmdWeiter_Click();
        EXPECT_EQ(z.model.aParEinheit(6, 1), kEinheitK) << einheit;
        EXPECT_NEAR(ParBinaerWert(z.model.ParBinaer, 6, 1, 1, 2), 150.0, 1e-4 * 150) << einheit;
        EXPECT_NEAR(ParBinaerWert(z.model.ParBinaer, 6, 4, 1, 2), 650.0, 1e-4 * 650) << einheit;
        for (size_t k = 1; k < punkte.size(); ++k) {
            const std::vector<double> x{0, 1 - punkte[k].xL2, punkte[k].xL2};
            std::vector<double> K(3, 0), yStart(3, 0);
            double vL = 0, vV = 0;
            int16_t err = 0;
            const double pb = CalcBubblePointPressure(z, punkte[k].T, x, 0, yStart, K, vL, vV, err);
            EXPECT_NEAR(pb, punkte[k].p, 1e-5 * punkte[k].p) << einheit << " point " << k;
        }
    }
}

// A valid input file of the activity-coefficient program, as lines.
std::vector<std::string> GueltigeZeilen(ProgramState& s) {
    test::FitAcetonMethanol(s, 2);
    test::SetzePaar(s, 2, 1, 2, 92.73, 114.0, 0.3009);
    EXPECT_TRUE(test::FitPunkte(s, {328.15}, {0.25, 0.5, 0.75}, true));
    test::FitZeilenFest(s);
    test::FitZeile(s, 0, 500, -5000, 5000, false);
    return SplitLines(ToFitRaoultText(s));
}

std::string ZeilenText(const std::vector<std::string>& z) {
    std::string t;
    for (const std::string& l : z) t += l + "\r\n";
    return t;
}

// Every fault of the input gives an error on stderr, exit code 1 and no result file, also when a result
// file of an earlier run lay there.
TEST_F(FitProgramme, MalformedInputGivesAnErrorAndNoResult) {
    const std::vector<std::string> gut = GueltigeZeilen(s);
    // Lines: 1-48 rows, 49 model, 50 vapour model, 51-54 k(ij), 55 fit type, 56 N, 57-59 points, 60 on
    // component 1 (60-74 data, 75 flag, 76 volume, 77 code, 78-80 Antoine).
    using Aenderung = std::function<void(std::vector<std::string>&)>;
    const std::vector<std::pair<const char*, Aenderung>> faelle = {
        {"empty file", [](auto& z) { z.clear(); }},
        {"cut in the rows", [](auto& z) { z.resize(30); }},
        {"cut in component 2", [](auto& z) { z.pop_back(); }},
        {"start value no number", [](auto& z) { z[1] = "abc"; }},
        {"number with trailing text", [](auto& z) { z[1] = ".5000000E+03x"; }},
        {"fixed flag 2", [](auto& z) { z[0] = " 2 "; }},
        {"fixed flag 1", [](auto& z) { z[0] = " 1 "; }},
        {"model without parameters", [](auto& z) { z[48] = "3"; }},
        {"UNIFAC", [](auto& z) { z[48] = "20"; }},
        {"vapour model 7", [](auto& z) { z[49] = "7"; }},
        {"fit type 3", [](auto& z) { z[54] = " 3 "; }},
        {"no active point", [](auto& z) { z.erase(z.begin() + 56, z.begin() + 59), z[55] = " 0 "; }},
        {"more points announced", [](auto& z) { z[55] = " 5 "; }},
        {"point with three values", [](auto& z) { z[56] = ".3281500E+03  .6150000E+02  .2000000E+00"; }},
        {"x2 above 1", [](auto& z) { z[57] = ".3281500E+03  .6150000E+02  .1500000E+01  .5000000E+00"; }},
        {"temperature 0", [](auto& z) { z[58] = ".0000000E+00  .6150000E+02  .2000000E+00  .5000000E+00"; }},
        {"limits crossed", [](auto& z) { z[2] = ".6000000E+04"; }},
        {"unknown vapour-pressure equation", [](auto& z) { z[76] = "XYZ"; }},
        {"text after the end", [](auto& z) { z.push_back("1"); }},
    };
    for (const auto& [name, aendern] : faelle) {
        std::vector<std::string> z = gut;
        aendern(z);
        dir.Write(kToFitDatei, ZeilenText(z));
        dir.Write(kFromFitDatei, "old result");
        const Lauf l = Starte(MIXTHERM_QELMAR, dir);
        EXPECT_EQ(l.code, 1) << name;
        EXPECT_EQ(l.fehler.rfind("QELMAR.EXE: TO_FIT.DAT", 0), 0u) << name << ": " << l.fehler;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitDatei)) << name;
    }
    std::filesystem::remove(dir.path() / kToFitDatei);
    const Lauf l = Starte(MIXTHERM_QELMAR, dir);
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.fehler, "QELMAR.EXE: TO_FIT.DAT cannot be read\n");
}

// A valid input file of the equation-of-state program (Peng-Robinson k(ij), one point), as lines.
std::vector<std::string> GueltigeZustZeilen(ProgramState& s) {
    EXPECT_EQ(test::SetupAcetoneWater(s, 5), 0);
    s.model.bPhiPhiKonzept = kTrue;
    s.model.iCEOS = 5;
    s.model.iMixRule = 2;
    s.exp.aExpPunkte = {ExpPunktRec{}, ExpPunktRec{kFalse, 330, 50, 0.5, -1}};
    s.exp.nExpPunkte = 1;
    return SplitLines(ToFitZustText(s));
}

TEST_F(FitProgramme, MalformedEquationOfStateInputGivesAnErrorAndNoResult) {
    const std::vector<std::string> gut = GueltigeZustZeilen(s);
    ASSERT_EQ(gut.size(), 30u);
    using Aenderung = std::function<void(std::vector<std::string>&)>;
    const std::vector<std::pair<const char*, Aenderung>> faelle = {
        {"row line without its comma", [](auto& z) { z[0].pop_back(); }},
        {"five values in a row line", [](auto& z) { z[0] = "0,0,0,0,0,"; }},
        {"component without Tc", [](auto& z) { z[27] = ".0000000E+00" + z[27].substr(12); }},
        {"no cubic equation", [](auto& z) { z[29] = " 2 , 2 , 1 , 1 , 1 , 0 "; }},
        {"mixing rule 7", [](auto& z) { z[29] = " 5 , 7 , 1 , 1 , 1 , 0 "; }},
        {"GE rule without a model", [](auto& z) { z[29] = " 5 , 6 , 1 , 1 , 1 , 0 "; }},
        {"model line cut", [](auto& z) { z.pop_back(); }},
    };
    for (const auto& [name, aendern] : faelle) {
        std::vector<std::string> z = gut;
        aendern(z);
        dir.Write(kToFitZDatei, ZeilenText(z));
        const Lauf l = Starte(MIXTHERM_RUZUZOV, dir);
        EXPECT_EQ(l.code, 1) << name;
        EXPECT_EQ(l.fehler.rfind("RUZUZOV.EXE: TO_FITZ.DAT", 0), 0u) << name << ": " << l.fehler;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitZDatei)) << name;
    }
}

// A well-formed file on which the model cannot compute any point, neither at the start values nor nearer
// 0: the program says so, ends with exit code 4 and leaves no result file.
TEST_F(FitProgramme, NoComputablePointGivesNoResultAndSaysWhy) {
    std::vector<std::string> z = GueltigeZeilen(s);
    // Component 1 with a Wagner equation whose critical temperature lies below the points.
    z.erase(z.begin() + 76, z.begin() + 80);
    z.insert(z.begin() + 76,
             {"WAG", "-.7000000E+01", ".0000000E+00", ".0000000E+00", ".0000000E+00", ".0000000E+00",
              ".0000000E+00", ".0000000E+00", ".0000000E+00", ".3000000E+03", ".4700000E+04"});
    dir.Write(kToFitDatei, ZeilenText(z));
    dir.Write(kFromFitDatei, "old result");
    const Lauf l = Starte(MIXTHERM_QELMAR, dir);
    EXPECT_EQ(l.code, 4) << l.fehler;
    EXPECT_EQ(l.fehler.rfind("QELMAR.EXE: ", 0), 0u) << l.fehler;
    EXPECT_NE(l.fehler.find("No point has a bubble point"), std::string::npos) << l.fehler;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitDatei));
}

// Faults of values that the main program's own data could never hold: each names its line, exit code 1,
// no result file.
TEST_F(FitProgramme, ValuesNoDataSetHoldsAreRefusedWithTheirLine) {
    const std::vector<std::string> gut = GueltigeZeilen(s);  // fit type T-p-x(L)-x(V) not yet set: type 0
    ASSERT_EQ(gut[54], " 0 ");
    using Aenderung = std::function<void(std::vector<std::string>&)>;
    struct FitFall {
        const char* name;
        Aenderung aendern;
        const char* erwartet;  // part of the message
    };
    const FitFall faelle[] = {
        {"pressure 0", [](auto& z) { z[57] = ".3281500E+03  .0000000E+00  .5000000E+00  .5000000E+00"; },
         "line 58: point 2 has no pressure above 0 kPa"},
        {"negative pressure",
         [](auto& z) { z[56] = ".3281500E+03  -.1000000E+01  .2500000E+00  -.1000000E+01"; },
         "line 57: point 1 has no pressure above 0 kPa"},
        {"pressure 0 with T-p-x(L)-x(V) data",
         [](auto& z) {
             z[54] = " 1 ";
             z[58] = ".3281500E+03  .0000000E+00  .7500000E+00  .8000000E+00";
         },
         "line 59: point 3 has no pressure above 0 kPa"},
        {"Antoine B of 1E300", [](auto& z) { z[78] = ".1000000E+301"; },
         "line 79: component 1: coefficient of ALP"},
        {"Wilson volume beyond single precision", [](auto& z) { z[75] = "1E39"; },
         "line 76: component 1: Wilson volume"},
        {"point temperature beyond single precision",
         [](auto& z) { z[56] = "1E40  .6150000E+02  .2500000E+00  .5000000E+00"; }, "line 57: point 1"},
        {"start value beyond single precision", [](auto& z) { z[1] = "-1E39"; },
         "line 2: row 0: start value"},
        {"fixed flag 1", [](auto& z) { z[4] = " 1 "; }, "line 5: row 1: the fixed flag must be -1 or 0"},
    };
    for (const FitFall& f : faelle) {
        std::vector<std::string> z = gut;
        f.aendern(z);
        dir.Write(kToFitDatei, ZeilenText(z));
        dir.Write(kFromFitDatei, "old result");
        const Lauf l = Starte(MIXTHERM_QELMAR, dir);
        EXPECT_EQ(l.code, 1) << f.name << ": " << l.fehler;
        EXPECT_NE(l.fehler.find(std::string("TO_FIT.DAT, ") + f.erwartet), std::string::npos)
            << f.name << ": " << l.fehler;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitDatei)) << f.name;
    }
    // T-x(L)-x(V) data do not use the pressure: a point without one is taken.
    std::vector<std::string> z = gut;
    z[54] = " 2 ";
    z[56] = ".3281500E+03  .0000000E+00" + z[56].substr(26);
    dir.Write(kToFitDatei, ZeilenText(z));
    const Lauf l = Starte(MIXTHERM_QELMAR, dir);
    EXPECT_EQ(l.code, 0) << l.fehler;
}

TEST_F(FitProgramme, EquationOfStateInputRefusesPressureZeroAndFlagOne) {
    const std::vector<std::string> gut = GueltigeZustZeilen(s);
    using Aenderung = std::function<void(std::vector<std::string>&)>;
    const std::pair<Aenderung, const char*> faelle[] = {
        {[](auto& z) { z[26] = ".3300000E+03  .0000000E+00  .5000000E+00  -.1000000E+01"; },
         "line 27: point 1 has no pressure above 0 kPa"},
        {[](auto& z) { z[3] = "1,0,0,0,"; }, "line 4: rows 0 to 3: a fixed flag must be -1 or 0"},
        {[](auto& z) { z[27] = "1E39" + z[27].substr(12); }, "line 28: component 1: Tc, pc, omega, r, q"},
    };
    for (const auto& [aendern, erwartet] : faelle) {
        std::vector<std::string> z = gut;
        aendern(z);
        dir.Write(kToFitZDatei, ZeilenText(z));
        const Lauf l = Starte(MIXTHERM_RUZUZOV, dir);
        EXPECT_EQ(l.code, 1) << erwartet << ": " << l.fehler;
        EXPECT_NE(l.fehler.find(std::string("TO_FITZ.DAT, ") + erwartet), std::string::npos) << l.fehler;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitZDatei)) << erwartet;
    }
}

// A free row whose limits meet is held at that value; the other free row is fitted around it.
TEST_F(FitProgramme, FreeRowWithMeetingLimitsIsHeldAtThem) {
    test::FitAcetonMethanol(s, 2);
    const FitFall f{"NRTL", 2, 1, {328.15}, {{0, 92.73}, {3, 114.0}, {6, 0.3009}}, {{0, 500}, {3, 500}}};
    Vorbereiten(f, 2);
    test::FitZeile(s, 3, 500, 114, 114, false);
    schreib_to_FitRaoult(s);
    const Lauf l = Starte(MIXTHERM_QELMAR, dir);
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    int16_t iter = 0;
    float ziel = 0;
    ASSERT_TRUE(Lies(iter, ziel));
    EXPECT_EQ(Fit(3), 114);
    EXPECT_NEAR(Fit(0), 92.73, 1e-4 * 92.73);
    EXPECT_GT(ziel, 0);
    EXPECT_LT(ziel, 1e-6);
}

// Points that cannot tell the free rows apart give no result but the reason: too few distinct points
// of the mixture for the free rows.
TEST_F(FitProgramme, UnderdeterminedFitsSaySoAndGiveNoResult) {
    struct FitFall {
        const char* name;
        std::vector<double> x2;
        int16_t fitArt;
        bool bestimmt;
    };
    const FitFall faelle[] = {
        {"one point", {0.5}, 0, false},
        {"two identical points", {0.5, 0.5}, 0, false},
        {"a pure component and one point", {0.0, 0.5}, 0, false},
        {"one point with its vapour composition", {0.5}, 1, true},
        {"two points", {0.3, 0.7}, 0, true},
    };
    for (const FitFall& f : faelle) {
        test::FitAcetonMethanol(s, 2);
        test::SetzePaar(s, 2, 1, 2, 300, 150, 0.3);
        ASSERT_TRUE(test::FitPunkte(s, {328.15}, f.x2, f.fitArt != 0)) << f.name;
        s.exp.iFitArt = f.fitArt;
        test::FitZeilenFest(s);
        test::FitZeile(s, 0, 250, -5000, 5000, false);
        test::FitZeile(s, 3, 250, -5000, 5000, false);
        test::FitZeile(s, 6, 0.3f, -3, 3, true);
        schreib_to_FitRaoult(s);
        dir.Write(kFromFitDatei, "old result");
        const Lauf l = Starte(MIXTHERM_QELMAR, dir);
        if (f.bestimmt) {
            ASSERT_EQ(l.code, 0) << f.name << ": " << l.fehler;
            int16_t iter = 0;
            float ziel = 0;
            ASSERT_TRUE(Lies(iter, ziel)) << f.name;
            EXPECT_NEAR(Fit(0), 300, 1e-4 * 300) << f.name;
            EXPECT_NEAR(Fit(3), 150, 1e-4 * 150) << f.name;
        } else {
            EXPECT_EQ(l.code, 4) << f.name << ": " << l.fehler;
            EXPECT_NE(l.fehler.find("cannot be determined"), std::string::npos) << f.name << ": " << l.fehler;
            EXPECT_FALSE(std::filesystem::exists(dir.path() / kFromFitDatei)) << f.name;
        }
    }
}

// Carbon dioxide (NIST Chemistry WebBook: Tc 304.13 K, pc 7377.3 kPa; omega 0.2239 of Poling, Prausnitz,
// O'Connell, The Properties of Gases and Liquids, 5th ed., Appendix A).
constexpr test::Substance kCO2Fit{304.13f, 7377.3f, 0.2239f, 44.01f};

// A k(ij) start at which no point has a bubble point: the fit starts nearer 0, says so, and finds the
// k(ij) of the points.
TEST_F(FitProgramme, KijStartWithoutBubblePointsStartsNearerZero) {
    ProgramState z;
    z.app.sAppPfad = dir.str();
    ASSERT_EQ(test::SetupEos(z, {kCO2Fit, test::kPropane}, 5), 0);
    Zustandsmodell(z, 5, 2, 1);
    z.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(5));
    SetzeParBinaerWert(z.model.ParBinaer, z.model.iParSet, 1, 1, 2, 0.13);
    ASSERT_TRUE(test::FitPunkte(z, {280}, test::FitX(9), true));
    z.exp.iFitArt = 1;
    test::FitZeilenFest(z);
    test::FitZeile(z, 0, 0.8f, -5, 5, false);
    schreib_to_FitZust(z);
    const Lauf l = Starte(MIXTHERM_RUZUZOV, dir);
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("the fit started from values moved towards 0"), std::string::npos) << l.fehler;
    int16_t iter = 0;
    float ziel = 0;
    ASSERT_EQ(read_from_Fit(z, z.model.ParBinaerFit, iter, ziel), 0);
    EXPECT_NEAR(ParBinaerWert(z.model.ParBinaerFit, z.model.iParSet, 1, 1, 2), 0.13, 1e-5);
    EXPECT_GT(ziel, 0);
    EXPECT_LT(ziel, 1e-6);
}

// No row left to vary (the only free one has meeting limits): both programs end with a result, the rows
// at their given values and the objective there, and say that nothing was fitted.
TEST_F(FitProgramme, NoFreeRowSaysThatNothingWasFitted) {
    for (const bool zust : {false, true}) {
        ProgramState z;
        z.app.sAppPfad = dir.str();
        if (zust) {
            ASSERT_EQ(test::SetupEos(z, {kCO2Fit, test::kPropane}, 5), 0);
            Zustandsmodell(z, 5, 2, 1);
            z.model.iParSet = static_cast<int16_t>(ParSetFuerCEOS(5));
            SetzeParBinaerWert(z.model.ParBinaer, z.model.iParSet, 1, 1, 2, 0.13);
            ASSERT_TRUE(test::FitPunkte(z, {280}, test::FitX(9), true));
        } else {
            test::FitAcetonMethanol(z, 2);
            test::SetzePaar(z, 2, 1, 2, 92.73, 114.0, 0.3);
            ASSERT_TRUE(test::FitPunkte(z, {328.15}, test::FitX(9), true));
        }
        z.exp.iFitArt = 1;
        test::FitZeilenFest(z);
        if (!zust) {
            test::FitZeile(z, 3, 114, -5000, 5000, true);
            test::FitZeile(z, 6, 0.3f, -3, 3, true);
        }
        // Held away from the points' value, so that the objective there is clearly above 0.
        const float gehalten = zust ? 0.1f : 80.0f;
        test::FitZeile(z, 0, zust ? 0.8f : 500.0f, gehalten, gehalten, false);
        if (zust)
            schreib_to_FitZust(z);
        else
            schreib_to_FitRaoult(z);
        const Lauf l = Starte(zust ? MIXTHERM_RUZUZOV : MIXTHERM_QELMAR, dir);
        ASSERT_EQ(l.code, 0) << zust << ": " << l.fehler;
        EXPECT_NE(l.fehler.find(fit::kKeineFreieZeile), std::string::npos) << zust << ": " << l.fehler;
        int16_t iter = 0;
        float ziel = 0;
        ASSERT_EQ(read_from_Fit(z, z.model.ParBinaerFit, iter, ziel), 0) << zust;
        EXPECT_FLOAT_EQ(static_cast<float>(ParBinaerWert(z.model.ParBinaerFit, z.model.iParSet, 1, 1, 2)),
                        gehalten)
            << zust;
        EXPECT_EQ(iter, 0) << zust;
        EXPECT_GT(ziel, 1e-4) << zust;
    }
}

TEST(FitEingabe, NumbersOfTheExchangeFiles) {
    const std::pair<const char*, double> gut[] = {{".5000000E+03", 500}, {"-.1000000E+01", -1}, {" 0 ", 0},
                                                  {"-1 ", -1},           {"0.3", 0.3},          {"+5", 5}};
    for (const auto& [text, wert] : gut) {
        double v = 0;
        EXPECT_TRUE(fit::LiesZahl(text, v)) << text;
        EXPECT_EQ(v, wert) << text;
    }
    for (const char* text : {"", " ", "abc", "1x", "1 2", "+-1", "++1", "nan", "inf", "1e999", "1,5"}) {
        double v = 0;
        EXPECT_FALSE(fit::LiesZahl(text, v)) << text;
    }
}

// A method stopped by its limit of iterations or time reports the count that asks for another run.
TEST_F(FitProgramme, StoppingAtALimitAsksForAnotherRun) {
    std::vector<std::string> z = GueltigeZeilen(s);
    for (const fit::Grenzen g : {fit::Grenzen{20, 1}, fit::Grenzen{1e-9, 500}}) {
        fit::Aufgabe a = fit::LiesToFit(ZeilenText(z));
        const fit::Ergebnis e = fit::Anpassen(a, g);
        EXPECT_EQ(e.iterationen, fit::kIterationenOhneMinimum);
        EXPECT_GT(e.ziel, 0);
        EXPECT_NE(e.protokoll.find("Stopped at a limit"), std::string::npos) << e.protokoll;
    }
}

}  // namespace
}  // namespace mixtherm
