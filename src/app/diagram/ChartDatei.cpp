/*
 * Writes a chart model as lines of text and reads such a file back into a model. ChartDateiText
 * builds the whole text in memory through one Schreiber, which joins fields with blanks until Ende
 * closes the line; counts go ahead of the parts that repeat. Only the finished text is handed to
 * WriteTextFileAtomic. Reading loads the complete file before ChartAusText parses it, and
 * LeseChartDatei wraps that same read as a bool and a message.
 */
#include "app/diagram/ChartDatei.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

constexpr const char* kKennung = "MIXTHERM-CHART 1";
// ---- writing ----

std::string Zahl(double v) {
    char buf[64];
    // Without a format, to_chars gives the shortest digits that read back to the same double,
    // whatever the locale: 0.1 stays "0.1". It writes no terminating zero, so the length comes
    // from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The UTF-8 sequence starting at s[i] as a code point; 0xFFFD and one byte for a broken sequence.
char32_t Zeichen(const std::string& s, size_t i, size_t& len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    // Continuation bytes cannot start a sequence; 0xC0 and 0xC1 would only encode ASCII in two
    // bytes, and leads above 0xF4 lie beyond U+10FFFF. All of these get length 0 and count as
    // broken.
    len = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : (c & 0xF0) == 0xE0 ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // The length is checked before the following bytes are read, so a sequence cut off at the end
    // of the text is not read past it.
    if (len == 0 || i + len > s.size()) {
        len = 1;
        return 0xFFFD;
    }
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. C3 A4 gives 3, then 3 * 64 + 0x24 = 0xE4.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((b(k) & 0xC0) != 0x80) {
            len = 1;
            return 0xFFFD;
        }
        cp = cp << 6 | (b(k) & 0x3F);
    }
    return cp;
}

// Puts a text on one line as a single quoted field: line breaks, quotes and backslashes are
// escaped. An empty text still gives a pair of quotes, so the line keeps its number of fields.
std::string Text(const std::string& s) {
    std::string out = "\"";
    char buf[16];
    for (size_t i = 0; i < s.size();) {
        size_t len = 1;
        const char32_t cp = Zeichen(s, i, len);
        if (cp == '\\' || cp == '"') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            // Two digits in every case, so a digit that follows in the text cannot be taken for
            // part of the code.
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(cp));
            out += buf;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const std::string zeichen = s.substr(i, len);
                   cp != 0xFFFD && Utf8ToCp1252(zeichen) != "?") {
            // A real question mark is ASCII and was handled above, so "?" from the conversion can
            // only mean that Windows-1252 lacks the character.
            out += zeichen;
        } else {
            std::snprintf(buf, sizeof buf, "\\u{%X}", static_cast<unsigned>(cp));
            out += buf;
        }
        i += len;
    }
    return out + "\"";
}

class Schreiber {
  public:
    Schreiber& operator<<(const std::string& f) {
        if (!zeile_.empty()) zeile_ += ' ';
        zeile_ += f;
        return *this;
    }
    // Without this overload a literal would convert to bool rather than to std::string and be
    // written as 1.
    Schreiber& operator<<(const char* f) { return *this << std::string(f); }
    Schreiber& operator<<(int v) { return *this << std::to_string(v); }
    Schreiber& operator<<(double v) { return *this << Zahl(v); }
    Schreiber& operator<<(bool v) { return *this << (v ? "1" : "0"); }
    // Each line needs this call: fields not yet closed are missing from text_, and the next ones
    // would join them.
    void Ende() {
        text_ += zeile_ + "\r\n";
        zeile_.clear();
    }
    std::string text_, zeile_;
};

void SchreibeText(Schreiber& w, const char* satz, const ChartText& t) {
    // Fields have no names in the file; their position alone tells them apart, so moving or
    // inserting one changes the format. The same holds for the other lines.
    w << satz << t.visible << t.autoLeft << t.autoTop << t.left << t.top << int(t.foreColor)
      << int(t.backColor) << t.fontSize << t.borderWidth << Text(t.text);
    w.Ende();
}

void SchreibeAchse(Schreiber& w, const char* name, const ChartAxis& a) {
    w << "AXIS" << name << a.min << a.max << a.min2 << a.max2 << a.visible << a.titleOrientation
      << a.numberPosition << a.numberOrientation << a.originPlacement << a.logarithmic << a.autoSpacing
      << a.autoGrid << a.autoTick << a.gridStep << a.tickStep << a.numberStep << a.grid << a.gridPattern
      << int(a.gridColor) << a.fontSize << Text(a.title);
    w.Ende();
}

void SchreibeGruppe(Schreiber& w, const ChartModel& c, int g) {
    const ChartGroup& grp = c.Group(g);
    // Labels are counted apart from the series, as their number may differ.
    w << "GROUP" << g << c.SeriesCount(g) << static_cast<int>(grp.seriesLabels.size());
    w.Ende();
    for (int n = 1; n <= c.SeriesCount(g); ++n) {
        const ChartSeries& s = grp.series[static_cast<size_t>(n - 1)];
        w << "SERIES" << n << s.Count() << s.display << int(s.lineColor) << s.linePattern << s.lineWidth
          << int(s.symbolColor) << s.symbolShape << s.symbolSize;
        w.Ende();
        for (int k = 0; k < s.Count(); ++k) {
            // Point lines carry no keyword; the count in the SERIES line tells how many of them
            // follow.
            w << s.x[static_cast<size_t>(k)] << s.y[static_cast<size_t>(k)];
            w.Ende();
        }
    }
    for (size_t n = 0; n < grp.seriesLabels.size(); ++n) {
        w << "LEGENDTEXT" << static_cast<int>(n + 1) << Text(grp.seriesLabels[n]);
        w.Ende();
    }
}

}  // namespace

std::string ChartDateiText(const ChartModel& c) {
    Schreiber w;
    w << kKennung;
    w.Ende();
    w << "SHEET" << int(c.sheetColor) << int(c.chartAreaColor) << int(c.chartAreaForeColor)
      << int(c.plotAreaColor) << c.plotFramed;
    w.Ende();
    w << "AREA" << c.chartArea.left << c.chartArea.top << c.chartArea.width << c.chartArea.height;
    w.Ende();
    w << "MARGINS" << c.marginTop << c.marginBottom << c.marginLeft << c.marginRight;
    w.Ende();
    SchreibeText(w, "HEADER", c.header);
    SchreibeText(w, "FOOTER", c.footer);
    const ChartLegend& l = c.legend;
    w << "LEGEND" << l.visible << l.left << l.top << l.vertical << int(l.foreColor) << int(l.backColor)
      << l.borderWidth << l.fontSize;
    w.Ende();
    SchreibeAchse(w, "X", c.xAxis);
    SchreibeAchse(w, "Y", c.yAxis);
    SchreibeAchse(w, "Y2", c.y2Axis);
    SchreibeGruppe(w, c, 1);
    SchreibeGruppe(w, c, 2);
    w << "LABELS" << c.LabelCount();
    w.Ende();
    for (int n = 1; n <= c.LabelCount(); ++n) {
        const ChartLabel& b = c.Label(n);
        w << "LABEL" << n << b.attachedToPoint << b.series << b.point << b.x << b.y << b.visible << b.offset
          << b.anchor << b.rotation << int(b.foreColor) << int(b.backColor) << b.fontSize << b.bold
          << b.italic << b.borderWidth << Text(b.text);
        w.Ende();
    }
    // A text that was cut short lacks this line.
    w << "END";
    w.Ende();
    return w.text_;
}

bool SchreibeChartDatei(const std::string& pfad, const ChartModel& chart, std::string& fehler) {
    // The message is set on failure only; after a success it keeps what the caller had in it.
    if (WriteTextFileAtomic(pfad, ChartDateiText(chart))) return true;
    fehler = "The file " + pfad + " could not be written.";
    return false;
}

Lesung ChartEinlesen(const std::string& pfad, ChartModel& out) {
    Lesefehler f;
    // Set first, so that the error names the file whether opening or parsing fails. If opening
    // fails, the model is left untouched.
    f.datei = pfad;
    std::string text;
    if (!ReadTextFile(pfad, text)) {
        f.grund = "The file could not be opened";
        return Lesung::Fehler(f);
    }
    if (!ChartAusText(text, out, f)) return Lesung::Fehler(f);
    return Lesung::Gelesen();
}

bool LeseChartDatei(const std::string& pfad, ChartModel& out, std::string& fehler) {
    const Lesung l = ChartEinlesen(pfad, out);
    if (const Lesefehler* f = l.Fehlerort()) {
        fehler = LesefehlerText(*f);
        return false;
    }
    return true;
}

}  // namespace mixtherm
