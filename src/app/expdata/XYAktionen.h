// The X-Y editor's commands on its active points: recalculation by one of six formulas, the printed
// list and the hand-over to the diagram window.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "base/ProgramState.h"

namespace mixtherm {

// What the X-Y editor needs of the diagram window frmGraph2D.
class Graph2DExtern {
  public:
    virtual ~Graph2DExtern() = default;
    virtual bool IsLoaded() const = 0;
    // The hidden buttons: draw aExternPunkte as a new curve or as a new point set (legend by iExternQuelle).
    virtual void cmdExternKurve_Click() = 0;
    virtual void cmdExternPoints_Click() = 0;
    // Loads the window as a diagram without model curves from the state's range, titles and
    // iGraph2DRechteck, deletes every curve, point set and marker (mnuDelTotal_click), and dresses it
    // for the X-Y editor: status bar emptied and hidden, the editor rectangle iGraph2DEditor*, cmdDraw
    // hidden and disabled, cmdFarbe and cmdFarbVorwahl shown, the chart footer empty, cmdZInput,
    // cmdGraphCalc, lblMausPosZ and lblMausPosZ1 hidden; shows it.
    virtual void LadeFuerXYEditor() = 0;
    virtual void SetFocus() = 0;
};

// Prints lines in a fixed-pitch font; false when there is no printer to print on.
class XYDrucker {
  public:
    virtual ~XYDrucker() = default;
    virtual bool Drucke(const std::vector<std::string>& zeilen, const std::string& font, int size) = 0;
};

// The formulas: 0 y = exp(y), 1 y = ln(y), 2 y = y * W, 3 y = y + W, 4 y = 1 / y, 5 x = 1 - x.
// Applies formula `art` to the active points 1..n, but only when it succeeds for every one of them;
// else the points stay as they are and `fehler` names the fault.
bool XYManipulation(std::vector<KurvenPunktRec>& punkte, int n, int art, double W, std::string& fehler);
// The message box text for a failed recalculation.
std::string XYManipFehlerText(const std::string& fehler);

// The time stamp of the printed list: the file's last change "yyyy-mm-dd hh:mm o'clock", or without a
// file the time `jetzt` as "yyyy-mm-dd, hh:mm o'clock".
std::string XYDruckStempel(const std::string& sXYDatei, std::time_t jetzt);
// The lines of the printed list of the active points, each keeping its list number.
std::vector<std::string> XYDruckListe(const std::vector<KurvenPunktRec>& punkte, int n,
                                      const std::string& sXYDatei, const std::string& stempel,
                                      bool dezimalKomma);

// The number text of a value as the locale shows it: the general number form, "," as the decimal
// separator when the locale writes one.
std::string XYZahlText(float v, bool dezimalKomma);

// Hands the active points to the diagram window: into the open diagram, else into a new diagram
// "Points x - y" ranged around them. alsKurve: the "as curve" option, cleared when a single point is
// drawn. Shows "empty list" (no point) or " empty list !" (no active point).
void XYZeichnen(ProgramState& s, const std::vector<KurvenPunktRec>& punkte, int n, bool& alsKurve,
                Graph2DExtern& graph);

}  // namespace mixtherm
