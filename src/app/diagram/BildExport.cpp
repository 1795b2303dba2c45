/*
 * Maps an output target and a list position to page texts, format codes and save dialogs, and
 * turns centimetres into a rectangle in printer pixels. A list index becomes a format code in
 * BildFormatAusListe, and that code picks the file kind and with it the dialog. Printing goes in
 * two steps: DruckAuftragFuer converts the borders and the one given side, then DruckRechteckFuer
 * derives the other side from the aspect. No state is kept between calls, but the order of the
 * list entries and the order of the codes must stay in step.
 */
#include "app/diagram/BildExport.h"

#include <algorithm>
#include <cmath>

#include "base/TextForms.h"

namespace mixtherm {

namespace {
// Both the page's list and the menu entry take their endings from here by position, so the order
// must match kCodes in BildFormatAusListe.
const char* const kDateiEndungen[] = {".BMP", ".PNG", ".SVG", ".PDF"};
}  // namespace

BildSeite BildSeiteFuer(int16_t iBildZiel) {
    BildSeite s;
    switch (iBildZiel) {
        case kBildZielZwischenablage:
            s.caption = "to the clipboard";
            s.formate = {"Bitmap Image", "Vector Image"};
            // Counted from 0: entry 1 is the vector image here, and entry 2 is the SVG file in the
            // list for files.
            s.vorwahl = 1;
            s.hinweis = "\r\nTest whether the vector copy or the bitmap copy gives the better result.";
            s.formatSichtbar = true;
            s.ausfuehren = "Execute";
            break;
        case kBildZielDatei:
            s.caption = "Write image file";
            s.formate = {std::string("Bitmap (") + kDateiEndungen[0] + ")",
                         std::string("Bitmap (") + kDateiEndungen[1] + ")",
                         std::string("Vector image (") + kDateiEndungen[2] + ")",
                         std::string("Vector image (") + kDateiEndungen[3] + ")"};
            s.vorwahl = 2;
            s.hinweis =
                "For an additional processing of a diagram (text, colors etc.) => open source software "
                "Inkscap, e. g.\r\n (save as *.SVG => Inkscape => save as *.SVG)";
            s.formatSichtbar = true;
            s.ausfuehren = "Execute";
            break;
        case kBildZielDrucker:
            s.caption = "Print";
            s.druckSichtbar = true;
            s.ausfuehren = "to the Printer";
            break;
        // An unknown target leaves the defaults: no texts, no entries, no preselection and both
        // groups of frames hidden.
        default:
            break;
    }
    return s;
}

std::vector<std::string> BildMenueEintraege() {
    std::string datei = "... Save as Image File (";
    // The open bracket at the end marks the first ending, which gets no comma: the result reads
    // "(.BMP,.PNG,.SVG,.PDF".
    for (const char* e : kDateiEndungen) datei += std::string(datei.back() == '(' ? "" : ",") + e;
    return {"... to the clipboard", datei + ")", "... to the Printer"};
}

// The list is known by its length alone, so adding or removing an entry in BildSeiteFuer needs a
// change here too. Index 1 means vector (3) among two entries but PNG (2) among four; an index of
// -1, as for no selection, gives 0.
int16_t BildFormatAusListe(int anzahl, int index) {
    if (anzahl == 2) {
        if (index == 0) return kBildFormatBitmap;
        if (index == 1) return kBildFormatVektor;
    } else if (anzahl == 4) {
        static constexpr int16_t kCodes[4] = {kBildFormatBitmap, kBildFormatPng, kBildFormatVektor,
                                              kBildFormatPdf};
        if (index >= 0 && index < 4) return kCodes[index];
    }
    return 0;
}

BildDateiArt BildDateiArtFuer(int16_t iBildFormat) {
    switch (iBildFormat) {
        case kBildFormatPng:
            return BildDateiArt::Png;
        case kBildFormatVektor:
            return BildDateiArt::Svg;
        case kBildFormatPdf:
            return BildDateiArt::Pdf;
        // Any code not named above, including the 0 of BildFormatAusListe, is treated as a bitmap.
        default:
            return BildDateiArt::Bmp;
    }
}

FileDialogRequest BildDateiDialog(int16_t iBildFormat) {
    FileDialogRequest r;
    r.title = "Save image file";
    r.helpTopic = 40600;
    r.save = true;
    switch (BildDateiArtFuer(iBildFormat)) {
        case BildDateiArt::Bmp:
            r.defaultExt = ".BMP";
            r.filter = "Bitmap-file (*.BMP)|*.BMP";
            break;
        case BildDateiArt::Png:
            r.defaultExt = ".PNG";
            r.filter = "PNG-file (*.PNG)|*.PNG";
            break;
        case BildDateiArt::Svg:
            r.defaultExt = ".SVG";
            r.filter = "Scalable Vector Graphics (*.SVG)|*.SVG";
            break;
        case BildDateiArt::Pdf:
            r.defaultExt = ".PDF";
            r.filter = "PDF document (*.PDF)|*.PDF";
            break;
    }
    // The dialog opens with a pattern such as "*.PNG" in place of a name.
    r.fileName = "*" + r.defaultExt;
    return r;
}

namespace {
// Single precision, then to the nearest integer with halves to even, as the printer values are held.
int32_t Pixel(float v) {
    // Beyond +-2^31 (or NaN) the conversion to an integer is undefined.
    constexpr float kGrenze = 2.0e9f;
    // Every comparison with NaN is false, so clamp would hand it on to the conversion; it has to
    // be caught first.
    if (std::isnan(v)) return 0;
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -kGrenze, kGrenze)));
}
}  // namespace

std::array<ZahlBox, 4> DruckMassBoxen() {
    // An empty border is no border (the printer's own margin aside); a picture needs a size.
    return {ZahlBox::Double("border top / cm").Als(Groesse::Laenge).Bis(kDruckMassMaxCm).LeerHeisst(0),
            ZahlBox::Double("left border / cm").Als(Groesse::Laenge).Bis(kDruckMassMaxCm).LeerHeisst(0),
            ZahlBox::Double("height / cm").Als(Groesse::Laenge).Ueber(0).Bis(kDruckMassMaxCm),
            ZahlBox::Double("width / cm").Als(Groesse::Laenge).Ueber(0).Bis(kDruckMassMaxCm)};
}

DruckAuftrag DruckAuftragFuer(int16_t iBildFormat, int16_t iDruckSkalierung, double obenCm, double linksCm,
                              double seiteCm, float twipsProPixelX, float twipsProPixelY) {
    DruckAuftrag a;
    a.format = iBildFormat;
    a.skalierung = iDruckSkalierung;
    // A printer that reports no resolution would divide by zero; 15 twips per pixel is 96 dpi.
    const float tx = twipsProPixelX > 0 ? twipsProPixelX : 15.0f;
    const float ty = twipsProPixelY > 0 ? twipsProPixelY : 15.0f;
    // A centimetre has 567 twips. With 15 twips per pixel, a left border of 2.5 cm gives 2.0 * 567
    // / 15 = 75.6, so 76 pixels. A border below 0.5 cm turns negative here (0 cm gives -19) and is
    // raised to 0 by DruckRechteckFuer.
    a.links = Pixel((static_cast<float>(linksCm) - 0.5f) * 567.0f / tx);
    a.oben = Pixel((static_cast<float>(obenCm) - 0.5f) * 567.0f / ty);
    // Every scaling code other than the given height counts as a given width. DruckRechteckFuer
    // must branch the same way: it would otherwise read the side left at 0 and return an empty
    // rectangle.
    if (iDruckSkalierung == kDruckHoeheVorgabe)
        a.hoehe = Pixel(static_cast<float>(seiteCm) * 567.0f / ty);
    else
        a.breite = Pixel(static_cast<float>(seiteCm) * 567.0f / tx);
    return a;
}

DruckRechteck DruckRechteckFuer(const DruckAuftrag& a, double seitenverhaeltnis) {
    DruckRechteck r;
    r.x = std::max(0, a.links);
    r.y = std::max(0, a.oben);
    // Zero, a negative aspect and NaN all fail this test and become 1.5, which also keeps the
    // division below from dividing by zero.
    const double v = seitenverhaeltnis > 0 ? seitenverhaeltnis : 1.5;
    if (a.skalierung == kDruckHoeheVorgabe) {
        r.h = std::max(0, a.hoehe);
        r.w = static_cast<int32_t>(std::lround(r.h * v));
    } else {
        r.w = std::max(0, a.breite);
        // A width of 378 pixels at an aspect of 1.5 gives a height of 252.
        r.h = static_cast<int32_t>(std::lround(r.w / v));
    }
    return r;
}

void BildGroesse(int breiteAmSchirm, int hoeheAmSchirm, int& breite, int& hoehe) {
    // Each side is raised on its own, so a very flat diagram changes its aspect: 300 x 60 becomes
    // 300 x 100.
    breite = std::max(100, breiteAmSchirm);
    hoehe = std::max(100, hoeheAmSchirm);
}

std::string BildSchreibFehler(const std::string& path) {
    return "The image file could not be written:\r\n" + path +
           "\r\n(an existing file of that name is unchanged)";
}

std::string SchwarzesBildFrage() {
    return "You have selected a black chart. \n\r\n\rDo you really want to print it like that?";
}

}  // namespace mixtherm
