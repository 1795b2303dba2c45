// Fuzz driver: chart files (*.oc2). Whatever the reader accepts must write back to a text it reads
// again into the same chart, and a refused input must leave the chart read into as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/diagram/ChartDatei.h"
#include "base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mixtherm;
    const std::string text = TextAusDatei(std::string(reinterpret_cast<const char*>(data), size));
    ChartModel chart;
    chart.header.text = "untouched";
    std::string fehler;
    if (!ChartAusText(text, chart, fehler)) {
        if (chart.header.text != "untouched" || fehler.empty()) std::abort();
        return 0;
    }
    const std::string einmal = ChartDateiText(chart);
    ChartModel wieder;
    if (!ChartAusText(einmal, wieder, fehler) || ChartDateiText(wieder) != einmal) std::abort();
    return 0;
}
