// Chart files (*.oc2): the whole chart of a diagram window as text, so a diagram can be put aside and
// brought back with its points, styles, texts and axes.
//
// Layout. Windows-1252 text, lines ending in CR LF, one record per line, fields separated by one blank.
// Numbers are written with "." whatever the locale: integers in decimal, reals in their shortest exact
// form (so every value reads back bit for bit; "nan" and "inf" only where points may hold them), flags
// as 0 or 1, colours as the decimal value of 0x00BBGGRR. A text is the last field of its record, in
// double quotes, with the escapes \\ \" \n (line break) \r \t, \xHH (other control characters) and
// \u{H..} (characters Windows-1252 cannot hold). The records, in this order:
//
//   MIXTHERM-CHART 1
//   SHEET <sheet colour> <chart-area colour> <chart-area fore colour> <plot-area colour> <plot framed>
//   AREA <left> <top> <width> <height>                    chart area in pixels (reals)
//   MARGINS <top> <bottom> <left> <right>                 plot-area margins in pixels, -1 automatic
//   HEADER <visible> <auto left> <auto top> <left> <top> <fore> <back> <font size> <border> "<text>"
//   FOOTER                                                the same fields as HEADER
//   LEGEND <visible> <left> <top> <vertical> <fore> <back> <border> <font size>
//   AXIS X|Y|Y2 <min> <max> <min2> <max2> <visible> <title orientation> <number position>
//        <number orientation> <origin placement> <logarithmic> <auto numbers> <auto grid> <auto ticks>
//        <grid step> <tick step> <number step> <grid> <grid pattern> <grid colour> <font size> "<title>"
//                                                         (one line; the three axes in this order)
//   GROUP 1|2 <series> <legend texts>                     then per series, n counting from 1:
//     SERIES <n> <points> <display> <line colour> <line pattern> <line width> <symbol colour>
//            <symbol shape> <symbol size>
//     <x> <y>                                             one line per point
//   and then per legend text: LEGENDTEXT <n> "<text>"
//   LABELS <count>                                        then per chart label, n counting from 1:
//     LABEL <n> <on point> <series> <point> <x> <y> <visible> <offset> <anchor> <rotation> <fore>
//           <back> <font size> <bold> <italic> <border> "<text>"
//   END
//
// The reader is strict: every record, count, number and index must be where the layout puts it, within
// its range, and nothing may follow END. It reads into a chart of its own, so a caller's chart changes
// only when the whole file was read.
#pragma once
#include <string>

#include "app/diagram/ChartModel.h"
#include "base/Ladung.h"

namespace mixtherm {

// The chart as the text of a chart file (UTF-8; the file holds it in Windows-1252).
std::string ChartDateiText(const ChartModel& chart);

// Reads the text of a chart file into `out`; on failure `out` is untouched and `fehler` tells the line
// and what was wrong there.
bool ChartAusText(const std::string& text, ChartModel& out, std::string& fehler);
bool ChartAusText(const std::string& text, ChartModel& out, Lesefehler& fehler);

// The same for files; a failed write leaves an older file of that name as it was.
bool SchreibeChartDatei(const std::string& pfad, const ChartModel& chart, std::string& fehler);
bool LeseChartDatei(const std::string& pfad, ChartModel& out, std::string& fehler);
// The file read whole into `out` (untouched on failure); a fault names the file and its line.
Lesung ChartEinlesen(const std::string& pfad, ChartModel& out);

}  // namespace mixtherm
