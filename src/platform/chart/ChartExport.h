// The chart's image file, clipboard and print operations. Every target draws with the screen renderer
// into the diagram's screen size and is scaled onto the device, so a file or a page looks like the
// window; the chart model's hit-test geometry stays that of the screen.
#pragma once
#include <QByteArray>
#include <QSize>
#include <string>

#include "app/diagram/BildExport.h"
#include "app/diagram/ChartModel.h"

class QPrinter;

namespace mixtherm {

// The file content of the chart in a file kind, drawn at `groesse` (screen pixels); empty on failure.
QByteArray ChartDateiInhalt(const ChartModel& chart, QSize groesse, BildDateiArt art);
// Writes the image file for the format code through a temporary file; false when nothing was written
// (an existing file of that name is then unchanged).
bool ChartBildDatei(const ChartModel& chart, QSize groesse, const std::string& path, int16_t iBildFormat);
// Puts the chart on the clipboard: format 1 a bitmap, 3 the vector picture (SVG) with a bitmap beside it.
bool ChartZwischenablage(const ChartModel& chart, QSize groesse, int16_t iBildFormat);
// Prints the chart on one page at the position and size of the print job (printer pixels).
bool ChartDrucken(const ChartModel& chart, QSize groesse, QPrinter& printer, const DruckAuftrag& auftrag);

}  // namespace mixtherm
