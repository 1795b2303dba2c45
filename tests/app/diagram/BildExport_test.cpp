// The image page's decisions: list entries and their format codes, the save dialog per format and the
// printer values from the centimetre boxes.
#include "app/diagram/BildExport.h"

#include <gtest/gtest.h>

#include <array>

namespace mixtherm {
namespace {

TEST(BildExport, ListEntriesGiveTheMenusFormatCodes) {
    struct Fall {
        int anzahl, index;
        int16_t code;
    };
    const Fall faelle[] = {{2, 0, 1},  {2, 1, 3}, {4, 0, 1},  {4, 1, 2}, {4, 2, 3},
                           {4, 3, 13}, {2, 2, 0}, {4, -1, 0}, {3, 0, 0}, {0, 0, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(BildFormatAusListe(f.anzahl, f.index), f.code) << f.anzahl << "/" << f.index;
}

TEST(BildExport, MenuNamesTheClipboardAndTheFormatsThePageOffers) {
    const std::vector<std::string> menu = BildMenueEintraege();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0], "... to the clipboard");
    EXPECT_EQ(menu[1], "... Save as Image File (.BMP,.PNG,.SVG,.PDF)");
    EXPECT_EQ(menu[2], "... to the Printer");
    for (const std::string& f : BildSeiteFuer(kBildZielDatei).formate) {
        const std::string endung = f.substr(f.find('('), f.find(')') - f.find('(')).substr(1);
        EXPECT_NE(menu[1].find(endung), std::string::npos) << f;
    }
}

TEST(BildExport, PagePreselectsTheVectorFormatAndShowsTheFramesOfItsWay) {
    const BildSeite ablage = BildSeiteFuer(kBildZielZwischenablage);
    EXPECT_EQ(ablage.caption, "to the clipboard");
    ASSERT_EQ(ablage.formate.size(), 2u);
    EXPECT_EQ(BildFormatAusListe(2, ablage.vorwahl), kBildFormatVektor);
    EXPECT_TRUE(ablage.formatSichtbar);
    EXPECT_FALSE(ablage.druckSichtbar);

    const BildSeite datei = BildSeiteFuer(kBildZielDatei);
    EXPECT_EQ(datei.caption, "Write image file");
    ASSERT_EQ(datei.formate.size(), 4u);
    EXPECT_EQ(BildFormatAusListe(4, datei.vorwahl), kBildFormatVektor);
    EXPECT_EQ(datei.ausfuehren, "Execute");

    const BildSeite drucker = BildSeiteFuer(kBildZielDrucker);
    EXPECT_EQ(drucker.caption, "Print");
    EXPECT_TRUE(drucker.formate.empty());
    EXPECT_TRUE(drucker.druckSichtbar);
    EXPECT_FALSE(drucker.formatSichtbar);
    EXPECT_EQ(drucker.ausfuehren, "to the Printer");
}

TEST(BildExport, EachFormatOffersItsOwnFileKindInTheSaveDialog) {
    struct Fall {
        int16_t code;
        BildDateiArt art;
        const char* ext;
    };
    const Fall faelle[] = {{1, BildDateiArt::Bmp, ".BMP"},
                           {2, BildDateiArt::Png, ".PNG"},
                           {3, BildDateiArt::Svg, ".SVG"},
                           {13, BildDateiArt::Pdf, ".PDF"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(BildDateiArtFuer(f.code), f.art) << f.code;
        const FileDialogRequest r = BildDateiDialog(f.code);
        EXPECT_EQ(r.title, "Save image file");
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.defaultExt, f.ext);
        EXPECT_EQ(r.fileName, std::string("*") + f.ext);
        EXPECT_NE(r.filter.find(std::string("|*") + f.ext), std::string::npos) << r.filter;
    }
    EXPECT_EQ(BildDateiDialog(1).filter, "Bitmap-file (*.BMP)|*.BMP");
}

TEST(BildExport, PrinterValuesFromCentimetresRoundHalvesToEven) {
    // 720 dpi: 2 twips per pixel. left 3 * 567 / 2 = 850.5 -> 850, top 2.5 * 567 / 2 = 708.75 -> 709,
    // width 15 * 567 / 2 = 4252.5 -> 4252, height 10 * 567 / 2 = 2835.
    const DruckAuftrag a = DruckAuftragFuer(1, kDruckBreiteVorgabe, 3, 3.5, 15, 2, 2);
    EXPECT_EQ(a.format, 1);
    EXPECT_EQ(a.skalierung, 2);
    EXPECT_EQ(a.links, 850);
    EXPECT_EQ(a.oben, 709);
    EXPECT_EQ(a.breite, 4252);
    EXPECT_EQ(a.hoehe, 0);  // not the given side
    const DruckAuftrag h = DruckAuftragFuer(1, kDruckHoeheVorgabe, 3, 3.5, 10, 2, 2);
    EXPECT_EQ(h.hoehe, 2835);
    EXPECT_EQ(h.breite, 0);
}

TEST(BildExport, PrinterBordersOfHalfACentimetreAreThePagesOrigin) {
    // 0.5 cm borders are the page's origin; a border of 0 cm lies half a centimetre before it.
    const DruckAuftrag a = DruckAuftragFuer(1, kDruckHoeheVorgabe, 0.5, 0.5, 2.5, 2, 2);
    EXPECT_EQ(a.links, 0);
    EXPECT_EQ(a.oben, 0);
    EXPECT_EQ(a.hoehe, 709);  // 2.5 * 567 / 2 = 708.75
    const DruckAuftrag b = DruckAuftragFuer(1, kDruckBreiteVorgabe, 0, 0, 1, 2, 2);
    EXPECT_EQ(b.links, -142);  // -0.5 * 567 / 2 = -141.75
    EXPECT_EQ(b.oben, -142);
    // A printer without a resolution gives no division by zero.
    const DruckAuftrag c = DruckAuftragFuer(1, kDruckBreiteVorgabe, 1, 1, 1, 0, 0);
    EXPECT_EQ(c.breite, 38);  // 567 / 15 = 37.8
}

// The boxes the printout takes, as declared: each must hold a number, the borders from 0 cm (empty is
// 0 cm), a side above 0 cm, and all within a page of 10 m. Before, any text went on to the conversion
// into printer pixels.
TEST(BildExport, PrinterBoxesAreRefusedWithTheirReason) {
    const std::array<ZahlBox, 4> boxen = DruckMassBoxen();
    struct Fall {
        size_t box;  // top, left, height, width
        const char* text;
        const char* grund;
    } faelle[] = {
        {0, "3", ""},
        {1, "0", ""},
        {1, "", ""},
        {3, "1000", ""},
        {3, "1E39", "width / cm: 1E39 is out of range: greater than 0 and at most 1000 is expected"},
        {3, "0", "width / cm: 0 is out of range: greater than 0 and at most 1000 is expected"},
        {3, "1000.5", "width / cm: 1000.5 is out of range: greater than 0 and at most 1000 is expected"},
        {2, "-2", "height / cm: -2 is out of range: greater than 0 and at most 1000 is expected"},
        {2, "", "height / cm is empty: a number is expected"},
        {0, "-1", "border top / cm: -1 is out of range: from 0 to 1000 is expected"},
        {1, "x", "left border / cm: \"x\" is no number"},
        {1, "1E400", "left border / cm: the value is too large for a number (at most 1.79769313486232E+308)"},
    };
    for (const Fall& f : faelle) {
        double v = 0;
        EXPECT_EQ(ZahlBoxFehler(boxen[f.box], f.text, v), f.grund) << f.box << " " << f.text;
    }
}

// A value beyond a pixel count is held at the limit instead of an undefined conversion.
TEST(BildExport, PrinterValuesBeyondAPixelCountAreHeld) {
    EXPECT_EQ(DruckAuftragFuer(1, kDruckHoeheVorgabe, 3, 3.5, 1E39, 2, 2).hoehe, 2000000000);
    EXPECT_EQ(DruckAuftragFuer(1, kDruckBreiteVorgabe, 3, 3.5, -1E30, 2, 2).breite, -2000000000);
    EXPECT_EQ(DruckAuftragFuer(1, kDruckBreiteVorgabe, 3, 3.5, -1E30, 2, 2).links, 850);
}

TEST(BildExport, PrintRectangleKeepsTheDiagramsAspectFromTheGivenSide) {
    DruckAuftrag a;
    a.links = 850;
    a.oben = 709;
    a.breite = 4252;
    a.hoehe = 2835;
    a.skalierung = kDruckBreiteVorgabe;
    DruckRechteck r = DruckRechteckFuer(a, 2.0);
    EXPECT_EQ(r.x, 850);
    EXPECT_EQ(r.y, 709);
    EXPECT_EQ(r.w, 4252);
    EXPECT_EQ(r.h, 2126);
    a.skalierung = kDruckHoeheVorgabe;
    r = DruckRechteckFuer(a, 2.0);
    EXPECT_EQ(r.h, 2835);
    EXPECT_EQ(r.w, 5670);
    a.links = -142;  // a border below 0.5 cm starts at the page's edge
    EXPECT_EQ(DruckRechteckFuer(a, 2.0).x, 0);
}

}  // namespace
}  // namespace mixtherm
