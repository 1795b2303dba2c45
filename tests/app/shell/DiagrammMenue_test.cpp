#include "app/shell/DiagrammMenue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Zustandsausnahmen.h"
#include "base/Zustandswache.h"
#include "support/Fakes.h"

namespace mixtherm {
namespace {

using test::FakeProgram;

// Records the parameter dialog and the dispatcher; the dialog answers from `cancel` and may settle a
// generic code the way the real dialog does.
class RecordingAnschluss : public DiagrammAnschluss {
  public:
    explicit RecordingAnschluss(ProgramState& s) : s_(s) {}
    // As the main window shows the dialog: it holds the record of the state the request was made
    // under, takes it when answered and ends it when it is unloaded.
    void ZeigeTpxInput() override {
        ++dialogs;
        Zustandswache& w = s_.wache();
        const Zustandswache::Stand stand = w.Vergeben("frmTpxInput");
        s_.diag.bTpxInputCancel = cancel ? kTrue : kFalse;
        if (settleTo != 0) s_.diag.iDiagrammTyp = settleTo;
        if (wert != 0) s_.diag.dSystemT = wert;
        if (!cancel) w.Annehmen(stand);
        w.Zurueckgeben(stand);
    }
    bool OeffneDiagramm(int16_t& iTyp) override {
        opened.push_back(iTyp);
        return nimmt;
    }
    bool nimmt = true;  // the dispatcher takes the request
    bool cancel = false;
    int16_t settleTo = 0;
    double wert = 0;  // the temperature typed into the dialog, when not 0
    int dialogs = 0;
    std::vector<int16_t> opened;

  private:
    ProgramState& s_;
};

constexpr const char* kUnchanged = "zz";

// The menu's table as the user sees it: index, condition, type, axis class (kUnchanged: the entry
// leaves it), mixing-gap type.
struct GrafRow {
    int index;
    int16_t iso, typ;
    const char* klasse;
    bool mixGap;
};
constexpr GrafRow kGrafTable[] = {
    {0, 1, 1, "px", true},           {1, 1, 3, "xx", true},     {3, 2, 4, "Tx", true},
    {4, 2, 6, "xx", true},           {6, 0, 41, "Tx", false},   {8, 3, 7, "pT", false},
    {10, 1, 800, kUnchanged, false}, {11, 1, 9, "fx", false},   {12, 0, 87, "00", false},
    {13, 1, 801, kUnchanged, false}, {14, 1, 86, "ff", false},  {16, 1, 100, kUnchanged, false},
    {17, 1, 500, kUnchanged, false}, {23, 1, 15, "Ex", true},   {24, 1, 16, "Ex", true},
    {25, 1, 17, "Cx", true},         {29, 1, 181, "rx", false}, {30, 2, 182, "rx", false},
    {31, 3, 183, "rT", false},
};

TEST(DiagramMenu, EachEntrySetsTypeConditionClassAndMixingGapThenDispatches) {
    for (const GrafRow& r : kGrafTable) {
        FakeProgram p;
        RecordingAnschluss a(p.s);
        p.s.model.iGEModell = 2;  // NRTL: the binodal curve is allowed
        p.s.diag.sAchsenKlasse = kUnchanged;
        p.s.diag.bMixGapTyp = r.mixGap ? kFalse : kTrue;  // the entry must set it either way
        p.s.diag.iGraph2DRechteck = kTrue;
        graf_Click(p.s, r.index, a);
        SCOPED_TRACE(r.index);
        EXPECT_EQ(p.s.diag.iIsoModus, r.iso);
        EXPECT_EQ(p.s.diag.iDiagrammTyp, r.typ);
        EXPECT_EQ(p.s.diag.sAchsenKlasse, r.klasse);
        EXPECT_EQ(p.s.diag.bMixGapTyp, ToFlag(r.mixGap));
        EXPECT_EQ(p.s.diag.iGraph2DRechteck, kFalse);
        EXPECT_EQ(a.dialogs, r.iso == 0 ? 0 : 1);  // the binodal and limiting-gamma entries ask nothing
        EXPECT_EQ(a.opened, std::vector<int16_t>{r.typ});
        EXPECT_TRUE(p.msg.boxes.empty());

        const GrafAnforderung q = GrafEintrag(r.index);
        EXPECT_EQ(q.iDiagrammTyp, r.typ);
        EXPECT_EQ(q.iIsoModus, r.iso);
    }
}

TEST(DiagramMenu, SubmenuOpenersAndSeparatorsFixOnlyTheCondition) {
    const struct {
        int index;
        int16_t iso;
    } rows[] = {{19, 1}, {21, 1}, {27, 0}, {2, 0},  {5, 0},  {7, 0},  {9, 0}, {15, 0},
                {18, 0}, {20, 0}, {22, 0}, {26, 0}, {28, 0}, {-1, 0}, {32, 0}};
    for (const auto& r : rows) {
        FakeProgram p;
        RecordingAnschluss a(p.s);
        p.s.diag.iDiagrammTyp = 4;
        p.s.diag.iIsoModus = 2;
        p.s.diag.sAchsenKlasse = "Tx";
        graf_Click(p.s, r.index, a);
        EXPECT_EQ(p.s.diag.iDiagrammTyp, 0) << r.index;
        EXPECT_EQ(p.s.diag.iIsoModus, r.iso) << r.index;
        EXPECT_EQ(p.s.diag.sAchsenKlasse, "Tx") << r.index;
        EXPECT_EQ(a.dialogs, 0);
        EXPECT_TRUE(a.opened.empty());
    }
}

TEST(DiagramMenu, GibbsSubmenusGiveTheirTypesAndCheckOnlyTheChosenEntry) {
    const struct {
        int submenu, index;
        int16_t typ;
        bool mixGap;
    } rows[] = {{1, 0, 120, true},  {1, 2, 121, false}, {1, 3, 122, false}, {1, 4, 123, false},
                {1, 5, 124, false}, {1, 6, 125, false}, {1, 7, 126, false}, {2, 0, 110, true},
                {2, 2, 111, false}, {2, 3, 112, false}, {2, 4, 113, false}, {2, 5, 114, false},
                {2, 6, 115, false}, {2, 7, 116, false}};
    for (const auto& r : rows) {
        FakeProgram p;
        RecordingAnschluss a(p.s);
        p.s.diag.iIsoModus = 3;
        graf12_Click(p.s, r.submenu, r.index, a);
        const std::string chosen = "graf" + std::to_string(r.submenu) + "_" + std::to_string(r.index);
        SCOPED_TRACE(chosen);
        EXPECT_EQ(p.s.diag.iDiagrammTyp, r.typ);
        EXPECT_EQ(p.s.diag.iIsoModus, 1);
        EXPECT_EQ(p.s.diag.sAchsenKlasse, "Ex");
        EXPECT_EQ(p.s.diag.bMixGapTyp, ToFlag(r.mixGap));
        EXPECT_EQ(a.opened, std::vector<int16_t>{r.typ});
        for (const auto& [name, on] : p.shell.checked) EXPECT_EQ(on, name == chosen) << name;
        EXPECT_TRUE(p.shell.checked.at(chosen));
        EXPECT_EQ(p.shell.checked.count("graf3_5"), 1u);  // the third submenu is cleared as well
    }
}

TEST(DiagramMenu, VaporizationSubmenuNeedsEveryEnthalpyEquation) {
    const struct {
        int index;
        int16_t typ, iso;
        const char* klasse;
    } rows[] = {{0, 130, 1, "Ex"}, {1, 131, 2, "Ex"}, {3, 133, 2, "Ex"}, {5, 132, 3, "ET"}};
    for (const auto& r : rows) {
        FakeProgram p;
        RecordingAnschluss a(p.s);
        p.s.lage.bDeltaHvOK = kTrue;
        p.s.diag.bMixGapTyp = kTrue;
        graf3_Click(p.s, r.index, a);
        EXPECT_EQ(p.s.diag.iDiagrammTyp, r.typ);
        EXPECT_EQ(p.s.diag.iIsoModus, r.iso);
        EXPECT_EQ(p.s.diag.sAchsenKlasse, r.klasse);
        EXPECT_EQ(p.s.diag.bMixGapTyp, kFalse);
        EXPECT_TRUE(p.shell.checked.at("graf3_" + std::to_string(r.index)));
        EXPECT_EQ(a.opened, std::vector<int16_t>{r.typ});
    }
    FakeProgram p;
    RecordingAnschluss a(p.s);
    p.s.lage.bDeltaHvOK = kFalse;
    graf3_Click(p.s, 0, a);
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
    EXPECT_EQ(p.msg.boxes[0].text,
              "Not for all substances an equation for the\r\nenthalpy of vaporization delta(LV)h = f(T) is "
              "available.\r\n(see button \"data diagnosis\" or window \"Models\")");
    EXPECT_EQ(a.dialogs, 0);  // refused before any dialog
    EXPECT_TRUE(a.opened.empty());
}

TEST(DiagramMenu, BinodalCurveIsRefusedByModelsWithoutAMixingGap) {
    const struct {
        int16_t model;
        const char* text;
    } rows[] = {{0, "when \"ideal mixture\" there is in principle no mixing gap "},
                {1, "The Wilson model can on principle \r\nnot calculate a L-L mixing gap."}};
    for (const auto& r : rows) {
        FakeProgram p;
        RecordingAnschluss a(p.s);
        p.s.model.iGEModell = r.model;
        // An open p-x diagram: the refused request must not turn it into a binodal curve on T-x axes,
        // which its Draw command would then compute.
        DiagramData& d = p.s.diag;
        d.iDiagrammTyp = 1;
        d.iIsoModus = 1;
        d.sAchsenKlasse = "px";
        d.bMixGapTyp = kTrue;
        d.iGraph2DRechteck = -1;
        const ProgrammThemen vorher = p.s;
        graf_Click(p.s, 6, a);
        ASSERT_EQ(p.msg.boxes.size(), 1u);
        EXPECT_EQ(p.msg.boxes[0].text, r.text);
        EXPECT_EQ(p.msg.boxes[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(a.opened.empty());
        EXPECT_EQ(UnterschiedeText(vorher, p.s), "");
    }
    // NRTL, right after another entry's dialog was cancelled: straight to the dispatcher.
    FakeProgram p;
    RecordingAnschluss a(p.s);
    p.s.model.iGEModell = 2;
    a.cancel = true;
    graf_Click(p.s, 0, a);
    EXPECT_TRUE(a.opened.empty());
    graf_Click(p.s, 6, a);
    EXPECT_EQ(a.dialogs, 1);
    EXPECT_EQ(a.opened, std::vector<int16_t>{41});
    EXPECT_EQ(p.s.diag.bDrawCurveNow, kFalse);
}

TEST(DiagramMenu, LimitingActivityCoefficientDrawsAtOnce) {
    FakeProgram p;
    RecordingAnschluss a(p.s);
    p.s.model.iGEModell = 0;  // needs no model parameter at all
    graf_Click(p.s, 12, a);
    EXPECT_EQ(p.s.diag.bDrawCurveNow, kTrue);
    EXPECT_EQ(a.dialogs, 0);
    EXPECT_EQ(a.opened, std::vector<int16_t>{87});
}

TEST(DiagramMenu, ConsistencyPlotOfTheIdealMixtureIsRefusedAfterTheDialog) {
    FakeProgram p;
    RecordingAnschluss a(p.s);
    p.s.model.iGEModell = 0;
    graf_Click(p.s, 11, a);
    EXPECT_EQ(a.dialogs, 1);
    EXPECT_TRUE(a.opened.empty());
    ASSERT_EQ(p.msg.boxes.size(), 1u);
    EXPECT_EQ(p.msg.boxes[0].text,
              "for ideal behaviour of mix\u00edng the test of consistency \r\nof the activity coefficients "
              "is not reasonable\r\n");
    // A generic entry whose dialog settles on another type is judged by the settled type.
    a.settleTo = 81;
    graf_Click(p.s, 10, a);
    EXPECT_EQ(a.opened, std::vector<int16_t>{81});
}

// The open diagram (limiting activity coefficient over 1/T) stays what it was: its Draw command must
// not compute the abandoned type on the 1/T axes.
TEST(DiagramMenu, ACancelledDialogEndsTheRequestSilentlyAndLeavesTheOpenDiagramAsItWas) {
    FakeProgram p;
    RecordingAnschluss a(p.s);
    a.cancel = true;
    p.s.lage.bDeltaHvOK = kTrue;
    DiagramData& d = p.s.diag;
    d.iDiagrammTyp = 87;
    d.iIsoModus = 0;
    d.sAchsenKlasse = "00";
    d.bMixGapTyp = kFalse;
    d.iGraph2DRechteck = -1;
    d.bDrawCurveNow = kTrue;
    const ProgrammThemen vorher = p.s;
    const Feldmenge ohne = AusgenommeneFelder("frmTpxInput");  // its answer, kept for the caller
    const std::vector<std::function<void()>> eintraege = {
        [&] { graf_Click(p.s, 1, a); }, [&] { graf12_Click(p.s, 2, 3, a); }, [&] { graf3_Click(p.s, 1, a); }};
    for (size_t k = 0; k < eintraege.size(); ++k) {
        SCOPED_TRACE(k);
        eintraege[k]();
        EXPECT_EQ(d.iDiagrammTyp, 87);
        EXPECT_EQ(d.iIsoModus, 0);
        EXPECT_EQ(d.sAchsenKlasse, "00");
        EXPECT_EQ(d.bMixGapTyp, kFalse);
        EXPECT_EQ(d.iGraph2DRechteck, -1);
        EXPECT_EQ(d.bDrawCurveNow, kTrue);
        EXPECT_EQ(UnterschiedeText(vorher, p.s, &ohne), "");
    }
    EXPECT_EQ(a.dialogs, 3);
    EXPECT_TRUE(a.opened.empty());
    EXPECT_TRUE(p.msg.boxes.empty());
}

// An open T-x diagram, and a request for diagrams of other axes that the dispatcher does not take (the
// user keeps the open diagram): each request is given back whole, what its entry set and what was typed
// into its dialog, so that the open diagram's Draw goes on with its own type on its own axes. A request
// taken keeps what it set.
TEST(DiagramMenu, ARequestTheDispatcherDoesNotTakeIsGivenBackWhole) {
    FakeProgram p;
    RecordingAnschluss a(p.s);
    a.nimmt = false;
    a.wert = 350;
    p.s.model.iGEModell = 2;  // NRTL: the binodal curve is allowed
    p.s.lage.bDeltaHvOK = kTrue;
    DiagramData& d = p.s.diag;
    d.iDiagrammTyp = 4;
    d.iIsoModus = 2;
    d.sAchsenKlasse = "Tx";
    d.bMixGapTyp = kTrue;
    d.iGraph2DRechteck = -1;
    d.dSystemT = 300;
    d.dSystemP = 101.325;
    const ProgrammThemen vorher = p.s;
    const Feldmenge ohne = AusgenommeneFelder("frmTpxInput");  // the dialog's answer, kept for the caller
    const std::vector<std::function<void()>> eintraege = {
        [&] { graf_Click(p.s, 0, a); },       // p-x
        [&] { graf_Click(p.s, 6, a); },       // the binodal curve, without a dialog
        [&] { graf12_Click(p.s, 2, 3, a); },  // a Gibbs excess function
        [&] { graf3_Click(p.s, 1, a); }};     // an enthalpy of vaporization
    for (size_t k = 0; k < eintraege.size(); ++k) {
        SCOPED_TRACE(k);
        eintraege[k]();
        EXPECT_EQ(a.opened.size(), k + 1);
        EXPECT_EQ(UnterschiedeText(vorher, p.s, &ohne), "");
    }
    EXPECT_TRUE(p.s.wache().OffeneStaende().empty());

    a.nimmt = true;
    graf_Click(p.s, 0, a);
    EXPECT_EQ(d.iDiagrammTyp, 1);
    EXPECT_EQ(d.iIsoModus, 1);
    EXPECT_EQ(d.sAchsenKlasse, "px");
    EXPECT_EQ(d.dSystemT, 350);
    EXPECT_TRUE(p.s.wache().OffeneStaende().empty());
}

// Opening the menu, over the data situations that decide it.
TEST(DiagramMenu, OpeningChecksComponentsParametersAndData) {
    const std::string noPars =
        "No parameters are available for the selected GE model.\r\n\r\nIf suitable experimental data is "
        "available,\r\nperform a fitting now.";
    const std::string noData =
        "no calculation possible because of lacking data\r\n\r\ncf. \"Data/Substance data situation\"";
    const struct {
        const char* what;
        int16_t nKomp;
        Flag phiPhi;
        int16_t model, parSet;
        double par;
        int16_t lage;
        std::string message;  // empty: the menu opens
    } rows[] = {
        {"three components", 3, kFalse, 2, 1, 100, 1, "Diagrams only possible for 2-substance mixtures"},
        {"Wilson without parameters", 2, kFalse, 1, 1, 0, 1, noPars},
        {"Wilson with parameters", 2, kFalse, 1, 1, 100, 1, ""},
        {"UNIFAC needs none", 2, kFalse, 20, 1, 0, 1, ""},
        {"ideal mixture needs none", 2, kFalse, 0, 1, 0, 1, ""},
        {"van der Waals rule, k(ij) zero", 2, kTrue, 1, 9, 0, 1, ""},
        {"k(ij) set 7, zero", 2, kTrue, 1, 7, 0, 1, ""},
        {"GE rule with Wilson, zero", 2, kTrue, 1, 5, 0, 1, noPars},
        {"GE rule with UNIQUAC, zero", 2, kTrue, 1, 8, 0, 1, noPars},
        {"no calculation possible", 2, kFalse, 0, 1, 0, 4, noData},
        {"critical data only", 2, kFalse, 0, 1, 0, 0, ""},
    };
    for (const auto& r : rows) {
        FakeProgram p;
        DimKomponentenArrays(p.s, 2);
        p.s.mix.nKomp = r.nKomp;
        p.s.model.bPhiPhiKonzept = r.phiPhi;
        p.s.model.iGEModell = r.model;
        p.s.model.iParSet = r.parSet;
        p.s.model.ParBinaer(r.parSet, 1, 1, 2) = r.par;
        p.s.lage.iDatenLage = r.lage;
        p.s.diag.sAchsenKlasse = "Tx";
        SCOPED_TRACE(r.what);
        EXPECT_EQ(mnuGraph2D_Click(p.s), r.message.empty());
        EXPECT_EQ(p.s.diag.sAchsenKlasseAlt, "Tx");
        if (r.message.empty()) {
            EXPECT_TRUE(p.msg.boxes.empty());
            EXPECT_EQ(p.shell.pressed, std::vector<std::string>{"frmVModell.cmdOKModell"});
        } else {
            ASSERT_EQ(p.msg.boxes.size(), 1u);
            EXPECT_EQ(p.msg.boxes[0].text, r.message);
            EXPECT_EQ(p.msg.boxes[0].title, "Execution not possible");
            EXPECT_TRUE(p.shell.pressed.empty());
        }
    }
}

TEST(DiagramMenu, OpeningClosesTheDistillationWindowsAndTheirDiagram) {
    FakeProgram p;
    DimKomponentenArrays(p.s, 2);
    p.s.mix.nKomp = 2;
    p.s.model.iGEModell = 0;
    p.shell.loaded = {"frmThieleMcCabe", "frmGraph2D", "frmBatchDist"};
    p.s.dist.bThieleMcCabe = kTrue;
    p.s.dist.bBatchModus = kTrue;
    EXPECT_TRUE(mnuGraph2D_Click(p.s));
    EXPECT_EQ(p.s.dist.bThieleMcCabe, kFalse);
    EXPECT_EQ(p.s.dist.bBatchModus, kFalse);
    EXPECT_EQ(p.shell.loaded.count("frmGraph2D"), 0u);
    EXPECT_EQ(p.shell.loaded.count("frmThieleMcCabe"), 0u);
    EXPECT_EQ(p.shell.loaded.count("frmBatchDist"), 0u);

    // Without a distillation window an open diagram stays.
    FakeProgram q;
    DimKomponentenArrays(q.s, 2);
    q.s.mix.nKomp = 2;
    q.shell.loaded = {"frmGraph2D"};
    EXPECT_TRUE(mnuGraph2D_Click(q.s));
    EXPECT_EQ(q.shell.loaded.count("frmGraph2D"), 1u);
}

}  // namespace
}  // namespace mixtherm
