// The questions asked of the diagram catalogue where a range or a code family makes a slip easy.
#include "core/curves/DiagrammKatalogFragen.h"

#include <gtest/gtest.h>

#include "core/curves/DiagrammKatalog.h"

namespace mixtherm {
namespace {

// The Gibbs types are two runs of seven codes; the codes between and after them are no diagrams.
TEST(DiagrammKatalogFragen, GibbsTypenUndAbleitungsordnung) {
    struct Fall {
        int16_t code;
        bool gibbs, mischung;
        int16_t ordnung;
    };
    const Fall faelle[] = {{110, true, false, 0},   {116, true, false, 6},  {117, false, false, -1},
                           {119, false, false, -1}, {120, true, true, 0},   {126, true, true, 6},
                           {127, false, false, -1}, {130, false, false, -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(IstGibbsTyp(f.code), f.gibbs);
        EXPECT_EQ(IstMischungsGibbs(f.code), f.mischung);
        if (f.gibbs) {
            EXPECT_EQ(Ableitungsordnung(f.code), f.ordnung);
        }
        EXPECT_EQ(PunktKernVon(f.code) == PunktKern::Kalorisch, f.gibbs);
    }
    EXPECT_TRUE(IstExzessTyp(15) && IstExzessTyp(16) && IstExzessTyp(17));
    EXPECT_FALSE(IstExzessTyp(18));
    EXPECT_TRUE(HatTangente(110) && HatTangente(120));
    EXPECT_FALSE(HatTangente(111));
}

// Every generic code becomes a catalogue code under both conditions; only 800 knows ln f(i).
TEST(DiagrammKatalogFragen, GenerischeCodesWerdenKatalogCodes) {
    struct Fall {
        int16_t code, isotherm, isobar, lnIsotherm, lnIsobar;
    };
    const Fall faelle[] = {
        {100, 10, 11, 10, 11}, {500, 5, 51, 5, 51}, {800, 8, 82, 81, 83}, {801, 84, 85, 84, 85}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_TRUE(IstGenerischerTyp(f.code));
        EXPECT_EQ(KonkreterTyp(f.code, 1, kFalse), f.isotherm);
        EXPECT_EQ(KonkreterTyp(f.code, 2, kFalse), f.isobar);
        EXPECT_EQ(KonkreterTyp(f.code, 1, kTrue), f.lnIsotherm);
        EXPECT_EQ(KonkreterTyp(f.code, 2, kTrue), f.lnIsobar);
        EXPECT_NE(FindDiagrammTyp(KonkreterTyp(f.code, 1, kTrue)), nullptr);
        EXPECT_EQ(WaehltLnFi(f.code), f.code == 800);
        EXPECT_NE(GenerischerTitel(f.code), nullptr);
    }
    EXPECT_FALSE(IstGenerischerTyp(8));
    EXPECT_EQ(KonkreterTyp(8, 2, kTrue), 8);
    EXPECT_EQ(GenerischerTitel(kKeinDiagramm), nullptr);
}

// The batch distillation owns 200-209 and 210-219, but only three of its codes are diagrams.
TEST(DiagrammKatalogFragen, BatchCodes) {
    EXPECT_STREQ(BatchAchsenKlasse(200), "BB");
    EXPECT_STREQ(BatchAchsenKlasse(209), "BB");
    EXPECT_STREQ(BatchAchsenKlasse(210), "CC");
    EXPECT_STREQ(BatchAchsenKlasse(219), "CC");
    EXPECT_STREQ(BatchAchsenKlasse(199), "");
    EXPECT_STREQ(BatchAchsenKlasse(220), "");
    EXPECT_TRUE(IstBatchTyp(202));
    EXPECT_FALSE(IstBatchTyp(203));
    EXPECT_EQ(BatchGroesseVon(200), BatchGroesse::Kopfkonzentration);
    EXPECT_EQ(BatchGroesseVon(201), BatchGroesse::Sumpfkonzentration);
    EXPECT_EQ(BatchGroesseVon(202), BatchGroesse::Temperaturen);
    EXPECT_EQ(BatchGroesseVon(203), BatchGroesse::Keine);
}

// The kernels of the vaporization and density families tell their variants by the fixed condition.
TEST(DiagrammKatalogFragen, VariantenNachBedingung) {
    EXPECT_EQ(IsoModusVon(130), 1);
    EXPECT_EQ(IsoModusVon(131), 2);
    EXPECT_EQ(IsoModusVon(132), 3);
    EXPECT_EQ(IsoModusVon(133), 2);
    EXPECT_EQ(IsoModusVon(181), 1);
    EXPECT_EQ(IsoModusVon(182), 2);
    EXPECT_EQ(IsoModusVon(183), 3);
    EXPECT_EQ(IsoModusVon(999), 0);
    EXPECT_TRUE(IsoAusExpDaten(250));
    EXPECT_FALSE(IsoAusExpDaten(1));
}

}  // namespace
}  // namespace mixtherm
