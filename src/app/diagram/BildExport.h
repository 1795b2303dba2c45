// What the diagram's image page decides before the chart draws anything: the page's look for each way of
// output, the format codes behind its list, the save dialog for each format and the printer geometry.
// WMF and EMF do not exist here: the list offers BMP and PNG as pictures and SVG and PDF as vector
// files, under the format codes the menus have always used (1 bitmap, 3 vector; 2 and 13 are the
// second picture and the second vector file).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Services.h"
#include "base/ZahlBox.h"

namespace mixtherm {

constexpr int16_t kBildZielZwischenablage = 1, kBildZielDatei = 2, kBildZielDrucker = 3;
constexpr int16_t kBildFormatBitmap = 1, kBildFormatPng = 2, kBildFormatVektor = 3, kBildFormatPdf = 13;
constexpr int16_t kDruckHoeheVorgabe = 3, kDruckBreiteVorgabe = 2;

// How the image menu sets up the page for a way of output.
struct BildSeite {
    std::string caption;               // the page's frame caption
    std::vector<std::string> formate;  // entries of cmbGraphFormat (empty for the printer)
    int vorwahl = -1;                  // the preselected entry
    std::string hinweis;               // the text of the tip frame
    bool formatSichtbar = false;       // tip and format frames (clipboard, file)
    bool druckSichtbar = false;        // scaling and position frames (printer)
    std::string ausfuehren;            // caption of cmdPrint
};
BildSeite BildSeiteFuer(int16_t iBildZiel);

// The three entries of the image menu (clipboard, image file, printer); the file entry names the formats
// the page offers.
std::vector<std::string> BildMenueEintraege();

// The format code of list entry `index` of a list with `anzahl` entries; 0 for an entry that is none.
int16_t BildFormatAusListe(int anzahl, int index);

// The file kinds written.
enum class BildDateiArt { Bmp, Png, Svg, Pdf };
BildDateiArt BildDateiArtFuer(int16_t iBildFormat);
// The save dialog "Save image file" for a format code.
FileDialogRequest BildDateiDialog(int16_t iBildFormat);

// The centimetre boxes of the printout as declared, in the order top, left, height, width: the two
// borders from 0 to kDruckMassMaxCm (empty: 0 cm), the sides above 0 up to kDruckMassMaxCm. "Execute"
// takes the borders and the side the scaling method gives; the other side's box is disabled.
inline constexpr double kDruckMassMaxCm = 1000;
std::array<ZahlBox, 4> DruckMassBoxen();

// The six values the chart's print operation takes, in printer pixels.
struct DruckAuftrag {
    int32_t format = 1, skalierung = 2, links = 0, oben = 0, breite = 0, hoehe = 0;
};
// From the centimetre values the print page took (the borders and the side its scaling method gives,
// the height or the width; the other side stays 0) and the printer's twips per pixel (horizontal,
// vertical). A value beyond what a pixel count holds is held at that limit.
DruckAuftrag DruckAuftragFuer(int16_t iBildFormat, int16_t iDruckSkalierung, double obenCm, double linksCm,
                              double seiteCm, float twipsProPixelX, float twipsProPixelY);

// The rectangle drawn on the page: the given side of the scaling method, the other one from the
// diagram's aspect (width / height as on the screen).
struct DruckRechteck {
    int32_t x = 0, y = 0, w = 0, h = 0;
};
DruckRechteck DruckRechteckFuer(const DruckAuftrag& a, double seitenverhaeltnis);

// The picture size for a bitmap file: the diagram as it is on the screen, at least 100 x 100 pixels.
void BildGroesse(int breiteAmSchirm, int hoeheAmSchirm, int& breite, int& hoehe);

// The text shown when an image file could not be written (the old file is kept).
std::string BildSchreibFehler(const std::string& path);
// The black-chart question of the image menu.
std::string SchwarzesBildFrage();

}  // namespace mixtherm
