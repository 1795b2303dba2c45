// The read-out row of the diagram window: what the mouse at a chart pixel shows of the nearest curve
// point or measured point, with the auxiliary values kept in the curve store, or what a right click
// there does.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/diagram/ChartModel.h"
#include "base/Ergebnisse.h"
#include "base/ProgramState.h"

namespace mixtherm {

constexpr double kPickAbstand = 4;  // pixels
constexpr double kFehlenderPunkt = 1e308;
constexpr int32_t kHellgelb = Rgb(255, 255, 192), kHellcyan = Rgb(192, 255, 255),
                  kPfirsich = Rgb(255, 224, 192);

struct AnzeigeLabel {
    bool visible = false;
    std::string text;
    int32_t back = -1;  // -1: unchanged
};

enum class MausZeiger { Standard, Kurve, Punkt, NordSued };

struct MausAnzeige {
    AnzeigeLabel nr, col, x, y, z, z1;
    bool status = false;  // the status bar shows the curve's texts
    std::string status1, status2;
    int32_t statusFarbe = 0;
    MausZeiger zeiger = MausZeiger::Standard;
};

// `tOffset`: the display offset of temperatures (dTAnzeigeOffset); kept temperatures are shown in its unit.
MausAnzeige MausLesen(const DiagramData& d, const ChartModel& chart, double px, double py,
                      double tOffset = 0);

// The read-out row as a result of the register (base/Ergebnisse.h): what it shows of a curve or measured
// point was read off the chart at the pointer, in the temperature and composition units and the order of
// the components in force. When one of them changes, or the chart no longer shows at the pointer what was
// read there (the curve deleted, drawn anew, converted), the row is emptied until the pointer reads again:
// it never shows what the diagram no longer holds.
class MausAuslesung {
  public:
    // `leeren` empties the row on the screen.
    MausAuslesung(ProgramState& s, std::function<void()> leeren);
    MausAuslesung(const MausAuslesung&) = delete;
    MausAuslesung& operator=(const MausAuslesung&) = delete;

    // The row at pixel (px, py) of the chart, in force from now.
    MausAnzeige Lesen(const ChartModel& c, double px, double py);
    // The chart was drawn anew: a row it no longer shows at the pointer goes.
    void Pruefen(const ChartModel& c);
    // The result's kind: the chart control is what reads it, as the pointer moves over it.
    static Ergebnisart Art();

  private:
    void Veraltet();

    ProgramState& s_;
    std::function<void()> leeren_;
    std::unique_ptr<Ergebnis> wert_;  // once the pointer read values: before, nothing was read
    double px_ = 0, py_ = 0;
};

// The end of an interactive zoom: an applied zoom becomes the diagram range (single precision); a
// composition abscissa (axis class ending in "x") stays within 0..1, the chart's axis with it.
void OnChartZoomEnd(DiagramData& d, ChartModel& chart, int flag);

// The prefix of an auxiliary value by its kind code.
std::string HilfswertPrefix(float kind);

}  // namespace mixtherm
