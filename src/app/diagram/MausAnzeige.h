// The read-out row of the diagram window: what the mouse at a chart pixel shows of the nearest curve
// point or measured point, with the auxiliary values kept in the curve store, or what a right click
// there does.
#pragma once
#include <cstdint>
#include <string>

#include "app/diagram/ChartModel.h"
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

// The end of an interactive zoom: an applied zoom becomes the diagram range (single precision); a
// composition abscissa (axis class ending in "x") stays within 0..1, the chart's axis with it.
void OnChartZoomEnd(DiagramData& d, ChartModel& chart, int flag);

// The prefix of an auxiliary value by its kind code.
std::string HilfswertPrefix(float kind);

}  // namespace mixtherm
