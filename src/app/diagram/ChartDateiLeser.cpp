// The strict reader of chart files; the layout is described in ChartDatei.h.
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "app/diagram/ChartDatei.h"
#include "base/TextFile.h"

namespace mixtherm {

namespace {

// Bounds far above any chart of the program; they keep a damaged count from describing more than a file
// could hold and a damaged size from asking the renderer for absurd work.
constexpr int kMaxSerien = 1000, kMaxLabels = 1000, kMaxChartPunkte = 10000000, kMaxPixel = 1000000,
              kMaxSchrift = 500, kMaxBreite = 100, kMaxFarbe = 0xFFFFFF;

// A fault with its line (0: none); `amEnde`: the file ended after that line.
struct LeseFehler {
    // Thrown by Satz, Leser and LiesAlles, and caught in Lies, which hands it on to the
    // ChartAusText overloads. The reading functions between them therefore pass no error results
    // around; a record that goes wrong simply ends the reading.
    std::string was;
    size_t zeile = 0;
    bool amEnde = false;
};

// Encodes one code point as one to four bytes: the lead byte carries the top bits, each following
// byte six more. For 0x20AC the third branch gives 0xE2, 0x82, 0xAC. It checks nothing itself;
// Entschluesseln has already refused 0, surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One record: its fields, read one after the other; every read names the field it wants, so a fault
// says which one it was.
class Satz {
  public:
    // The whole line is split before the first field is asked for, so a broken quote or a double
    // blank is reported ahead of a wrong value. The number must be set first, because Zerlegen
    // already reports faults with it.
    Satz(const std::string& zeile, size_t nr) : nr_(nr) { Zerlegen(zeile); }

    // Being [[noreturn]], this lets functions such as Code and Entschluesseln end in a fault
    // without a return value after it.
    [[noreturn]] void Fehler(const std::string& was) const { throw LeseFehler{was, nr_}; }
    // The reference points into felder_, which no longer changes once the constructor is done, so
    // callers may go on using it after the position has moved.
    const std::string& Naechstes(const char* name) {
        if (pos_ >= felder_.size()) Fehler(std::string("the ") + name + " is missing");
        return felder_[pos_++];
    }
    // Matches a fixed word, such as the record name, and moves on only when it fits. A line out of
    // order is caught here, since its first word is another one.
    void Wort(const char* erwartet) {
        if (pos_ >= felder_.size() || felder_[pos_] != erwartet)
            Fehler(std::string("\"") + erwartet + "\" expected");
        ++pos_;
    }
    // from_chars takes neither leading blanks nor a plus sign and does not depend on the locale.
    // The pointer check demands that the whole field was used: "12a" stops at "a" and fails. A
    // value too large for long sets r.ec and is refused the same way.
    long Ganz(const char* name, long lo, long hi) {
        const std::string& f = Naechstes(name);
        long v = 0;
        const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
        if (r.ec != std::errc() || r.ptr != f.data() + f.size())
            Fehler(std::string("the ") + name + " is no whole number");
        if (v < lo || v > hi)
            Fehler(std::string("the ") + name + " " + f + " is outside " + std::to_string(lo) + " to " +
                   std::to_string(hi));
        return v;
    }
    // The cast loses nothing, because Ganz has already held the value between two int bounds.
    int Int(const char* name, int lo, int hi) { return static_cast<int>(Ganz(name, lo, hi)); }
    int Farbe(const char* name) { return Int(name, 0, kMaxFarbe); }
    bool Flag(const char* name) { return Ganz(name, 0, 1) == 1; }
    // For values that are a set rather than a range. The wide range only makes the value fit an
    // int; the list decides, so 3 against {1, 2} ends in the fault below the loop.
    int Code(const char* name, std::initializer_list<int> erlaubt) {
        const int v = Int(name, -1000000, 1000000);
        for (int e : erlaubt)
            if (v == e) return v;
        Fehler(std::string("the ") + name + " " + std::to_string(v) + " is no known code");
    }
    // Follows the same whole-field rule as Ganz. from_chars also reads "nan" and "inf", so these
    // must be refused separately; only a caller passing false for `endlich` lets them through.
    double Real(const char* name, bool endlich = true) {
        const std::string& f = Naechstes(name);
        double v = 0;
        const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
        if (r.ec != std::errc() || r.ptr != f.data() + f.size())
            Fehler(std::string("the ") + name + " is no number");
        if (endlich && !std::isfinite(v)) Fehler(std::string("the ") + name + " is not finite");
        return v;
    }
    // text_ tells a quoted field from a bare word, so an unquoted title is refused. An empty text
    // "" is still a field and passes.
    std::string Text(const char* name) {
        if (pos_ >= felder_.size() || !text_[pos_])
            Fehler(std::string("the ") + name + " (a text in quotes) is missing");
        return felder_[pos_++];
    }
    // To be called after the last field of a record; without it, surplus fields would go
    // unnoticed.
    void Ende() const {
        if (pos_ != felder_.size()) Fehler("unexpected fields after the last one");
    }

  private:
    // Splits at single blanks. A field that starts with a quote goes to Entschluesseln instead,
    // since its blanks belong to the text. felder_ and text_ grow together, so one index serves
    // both. An empty line gives no fields and fails at the first Wort.
    void Zerlegen(const std::string& z) {
        size_t i = 0;
        while (i < z.size()) {
            if (z[i] != '"') {
                const size_t e = z.find(' ', i);
                const size_t ende = e == std::string::npos ? z.size() : e;
                if (ende == i) Fehler("two blanks in a row");
                felder_.push_back(z.substr(i, ende - i));
                text_.push_back(false);
                i = ende;
            } else {
                felder_.push_back(Entschluesseln(z, i));
                text_.push_back(true);
                if (i != z.size()) Fehler("a text in quotes must be the last field");
            }
            // Here i stands on the blank after a field or at the end of the line. Stepping over
            // the blank must leave something to read, otherwise a trailing blank would pass as a
            // correct line.
            if (i < z.size()) {
                ++i;  // the blank
                if (i == z.size()) Fehler("a blank at the end of the line");
            }
        }
    }
    // The text in quotes that starts at z[i]; i ends after the closing quote.
    std::string Entschluesseln(const std::string& z, size_t& i) {
        std::string out;
        for (++i; i < z.size(); ++i) {
            const char c = z[i];
            if (c == '"') {
                ++i;
                // Measured on the decoded text in bytes, so an escape such as \n counts once,
                // while a character of three UTF-8 bytes counts three times.
                if (out.size() > kMaxText) Fehler("the text is too long");
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) Fehler("a control character in a text");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and ends in the fault about the
            // missing closing quote.
            if (++i >= z.size()) break;
            switch (z[i]) {
                case '\\':
                case '"':
                    out += z[i];
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'x':
                    // Exactly two digits, with a value up to 0x1F or equal to 0x7F: \x1B is taken,
                    // \x41 is refused, because a printable character has to stand for itself.
                    out += static_cast<char>(Hex(z, i, 2, 2, 0x1F, 0x7F));
                    break;
                case 'u': {
                    if (i + 1 >= z.size() || z[i + 1] != '{') Fehler("a broken \\u escape");
                    ++i;
                    const char32_t cp = Hex(z, i, 1, 6, 0x10FFFF, 0);
                    if (++i >= z.size() || z[i] != '}' || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0)
                        Fehler("a broken \\u escape");
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fehler("an unknown escape in a text");
            }
        }
        Fehler("a text without its closing quote");
    }
    // minDigits..maxDigits hex digits after z[i]; i ends on the last. The value must be <= hi or == alt.
    char32_t Hex(const std::string& z, size_t& i, int minDigits, int maxDigits, char32_t hi, char32_t alt) {
        char32_t v = 0;
        int n = 0;
        // Stops at the first character that is no hex digit or after maxDigits. With at most six
        // digits the value stays below 2^24 and cannot overflow. The cast to unsigned char is
        // needed because isxdigit is undefined for negative char values.
        while (n < maxDigits && i + 1 < z.size() && std::isxdigit(static_cast<unsigned char>(z[i + 1]))) {
            const char c = z[++i];
            // Setting bit 0x20 turns "A" to "F" into lower case, so both cases give 10 to 15: "1F"
            // becomes 1 * 16 + 15 = 31.
            v = v * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            ++n;
        }
        if (n < minDigits || (v > hi && v != alt)) Fehler("a broken escape in a text");
        return v;
    }

    size_t nr_;
    std::vector<std::string> felder_;
    std::vector<bool> text_;
    size_t pos_ = 0;

  public:
    static constexpr size_t kMaxText = 100000;
};

// Hands out the lines one by one as split records. nr_ counts the lines taken, which makes it both
// the index of the next line and the 1-based number of the current one, as used in messages.
class Leser {
  public:
    explicit Leser(const std::string& text) : zeilen_(SplitLines(text)) {}

    Satz Naechster(const char* was) {
        // `was` names the record that was wanted. nr_ is then the number of the last line there
        // is, and the flag makes the message say that the file ends after it.
        if (nr_ >= zeilen_.size())
            throw LeseFehler{std::string(was) + " is missing: the file is incomplete", nr_, true};
        ++nr_;
        return Satz(zeilen_[nr_ - 1], nr_);
    }
    bool AmEnde() const { return nr_ >= zeilen_.size(); }
    size_t Nr() const { return nr_; }

  private:
    std::vector<std::string> zeilen_;
    size_t nr_ = 0;
};

int SatzPixel(Satz& s, const char* name) {
    return s.Int(name, -kMaxPixel, kMaxPixel);
}

// `satz` is both the expected record name and the wording of the fault when the line is absent.
// The fields are taken strictly in file order, so moving one of these statements changes the
// format.
void LiesText(Leser& l, const char* satz, ChartText& t) {
    Satz s = l.Naechster(satz);
    s.Wort(satz);
    t.visible = s.Flag("visibility");
    t.autoLeft = s.Flag("automatic left");
    t.autoTop = s.Flag("automatic top");
    t.left = SatzPixel(s, "left");
    t.top = SatzPixel(s, "top");
    t.foreColor = s.Farbe("fore colour");
    t.backColor = s.Farbe("back colour");
    t.fontSize = s.Int("font size", 1, kMaxSchrift);
    t.borderWidth = s.Int("border", 0, kMaxBreite);
    t.text = s.Text("text");
    s.Ende();
}

void LiesAchse(Leser& l, const char* name, ChartAxis& a) {
    Satz s = l.Naechster("the axes");
    s.Wort("AXIS");
    s.Wort(name);
    a.min = s.Real("minimum");
    a.max = s.Real("maximum");
    // Checked at once, so an axis read from a file always has a range above zero, which the
    // division in AchsenAbbildung::Pixel needs. The second range is not compared this way.
    if (!(a.max > a.min)) s.Fehler("the maximum must lie above the minimum");
    a.min2 = s.Real("second minimum");
    a.max2 = s.Real("second maximum");
    a.visible = s.Flag("visibility");
    a.titleOrientation = s.Code("title orientation", {1, 2});
    a.numberPosition = s.Code("number position", {1, 2, 3});
    a.numberOrientation = s.Code("number orientation", {1, 2});
    a.originPlacement =
        s.Code("origin placement", {kUrsprungBeiNull, kUrsprungImMinimum, kUrsprungImMaximum});
    a.logarithmic = s.Flag("logarithmic flag");
    a.autoSpacing = s.Flag("automatic number spacing");
    a.autoGrid = s.Flag("automatic grid spacing");
    a.autoTick = s.Flag("automatic tick spacing");
    a.gridStep = s.Real("grid step");
    a.tickStep = s.Real("tick step");
    a.numberStep = s.Real("number step");
    a.grid = s.Flag("grid flag");
    a.gridPattern = s.Code("grid pattern", {1, 2, 3, 4, 5, 6, 7});
    a.gridColor = s.Farbe("grid colour");
    a.fontSize = s.Int("font size", 1, kMaxSchrift);
    a.title = s.Text("title");
    s.Ende();
}

// Expects a fresh chart: points and legend texts are appended, so whatever the group already held
// would stay in front of them.
void LiesGruppe(Leser& l, ChartModel& c, int g) {
    Satz kopf = l.Naechster("a chart group");
    kopf.Wort("GROUP");
    // Equal lower and upper bounds make the range check a test for one exact value; the running
    // numbers of series, labels and legend texts are checked the same way.
    kopf.Int("group number", g, g);
    const int serien = kopf.Int("series count", 0, kMaxSerien);
    const int texte = kopf.Int("legend text count", 0, kMaxSerien);
    kopf.Ende();
    // Sizing the group before the loop means that Series() below never has to grow it, so `ser`
    // stays valid while its points are read.
    c.SetSeriesCount(g, serien);
    for (int n = 1; n <= serien; ++n) {
        Satz s = l.Naechster("a series");
        s.Wort("SERIES");
        s.Int("series number", n, n);
        const int punkte = s.Int("point count", 0, kMaxChartPunkte);
        ChartSeries& ser = c.Series(g, n);
        ser.display = s.Code("display state", {kAnzeigeSichtbar, kAnzeigeVersteckt});
        ser.lineColor = s.Farbe("line colour");
        ser.linePattern = s.Code("line pattern", {1, 2, 3, 4, 5, 6, 7});
        ser.lineWidth = s.Int("line width", 0, kMaxBreite);
        ser.symbolColor = s.Farbe("symbol colour");
        ser.symbolShape = s.Int("symbol shape", 1, 16);
        ser.symbolSize = s.Int("symbol size", 0, kMaxBreite);
        s.Ende();
        // No memory is reserved from the count. A damaged count of 5000000 in a short file fails
        // at the first line that is missing or is no point, having stored only the points really
        // read.
        for (int k = 0; k < punkte; ++k) {
            Satz p = l.Naechster("the points of a series");
            // Not-finite values are let through here because a NaN point marks a break in the
            // curve (see IstSerienBruch).
            ser.x.push_back(p.Real("x value", false));
            ser.y.push_back(p.Real("y value", false));
            p.Ende();
        }
    }
    for (int n = 1; n <= texte; ++n) {
        Satz s = l.Naechster("a legend text");
        s.Wort("LEGENDTEXT");
        s.Int("legend text number", n, n);
        c.AddSeriesLabel(g, s.Text("legend text"));
        s.Ende();
    }
}

void LiesLabels(Leser& l, ChartModel& c) {
    Satz kopf = l.Naechster("the chart labels");
    kopf.Wort("LABELS");
    const int anzahl = kopf.Int("label count", 0, kMaxLabels);
    kopf.Ende();
    for (int n = 1; n <= anzahl; ++n) {
        Satz s = l.Naechster("a chart label");
        s.Wort("LABEL");
        s.Int("label number", n, n);
        // The reference holds for this pass only: the next AddLabel may move the labels in memory.
        ChartLabel& b = c.Label(c.AddLabel());
        b.attachedToPoint = s.Flag("attachment");
        b.series = s.Int("series", 0, kMaxSerien);
        b.point = s.Int("point", 0, kMaxChartPunkte);
        b.x = s.Real("x");
        b.y = s.Real("y");
        b.visible = s.Flag("visibility");
        b.offset = SatzPixel(s, "offset");
        b.anchor = s.Int("anchor", 0, 255);
        b.rotation = s.Code("rotation", {1, 2});
        b.foreColor = s.Farbe("fore colour");
        b.backColor = s.Farbe("back colour");
        b.fontSize = s.Int("font size", 1, kMaxSchrift);
        b.bold = s.Flag("bold flag");
        b.italic = s.Flag("italic flag");
        b.borderWidth = s.Int("border", 0, kMaxBreite);
        b.text = s.Text("text");
        s.Ende();
    }
}

// Reads the records in their fixed order into `c`. It may leave `c` half filled when a fault is
// thrown, so it must be given a chart that can be thrown away.
void LiesAlles(Leser& l, ChartModel& c) {
    // Has no line number, so the message names none.
    if (l.AmEnde()) throw LeseFehler{"the file is empty"};
    Satz k = l.Naechster("the start");
    k.Wort("MIXTHERM-CHART");
    k.Int("format version", 1, 1);
    k.Ende();
    Satz s = l.Naechster("the colours");
    s.Wort("SHEET");
    c.sheetColor = s.Farbe("sheet colour");
    c.chartAreaColor = s.Farbe("chart-area colour");
    c.chartAreaForeColor = s.Farbe("chart-area fore colour");
    c.plotAreaColor = s.Farbe("plot-area colour");
    c.plotFramed = s.Flag("frame flag");
    s.Ende();
    Satz a = l.Naechster("the chart area");
    a.Wort("AREA");
    // The elements of a braced list are evaluated from left to right, so the four reads follow the
    // file. As plain function arguments their order would be open.
    const double w[4] = {a.Real("left"), a.Real("top"), a.Real("width"), a.Real("height")};
    for (double v : w)
        if (std::fabs(v) > kMaxPixel)
            a.Fehler("a chart-area size beyond " + std::to_string(kMaxPixel) + " pixels");
    c.chartArea = {w[0], w[1], w[2], w[3]};
    a.Ende();
    Satz m = l.Naechster("the margins");
    m.Wort("MARGINS");
    c.marginTop = m.Int("top margin", -1, kMaxPixel);
    c.marginBottom = m.Int("bottom margin", -1, kMaxPixel);
    c.marginLeft = m.Int("left margin", -1, kMaxPixel);
    c.marginRight = m.Int("right margin", -1, kMaxPixel);
    m.Ende();
    LiesText(l, "HEADER", c.header);
    LiesText(l, "FOOTER", c.footer);
    Satz g = l.Naechster("the legend");
    g.Wort("LEGEND");
    c.legend.visible = g.Flag("visibility");
    c.legend.left = SatzPixel(g, "left");
    c.legend.top = SatzPixel(g, "top");
    c.legend.vertical = g.Flag("orientation");
    c.legend.foreColor = g.Farbe("fore colour");
    c.legend.backColor = g.Farbe("back colour");
    c.legend.borderWidth = g.Int("border", 0, kMaxBreite);
    c.legend.fontSize = g.Int("font size", 1, kMaxSchrift);
    g.Ende();
    LiesAchse(l, "X", c.xAxis);
    LiesAchse(l, "Y", c.yAxis);
    LiesAchse(l, "Y2", c.y2Axis);
    LiesGruppe(l, c, 1);
    LiesGruppe(l, c, 2);
    LiesLabels(l, c);
    Satz e = l.Naechster("the end record");
    e.Wort("END");
    e.Ende();
    // Points at the first line after END.
    if (!l.AmEnde()) throw LeseFehler{"text after the end record", l.Nr() + 1};
}

}  // namespace

namespace {

// Reads into `neu` and hands it over only after LiesAlles has returned, so a fault leaves `out`
// alone. Exceptions other than LeseFehler pass through to the caller.
bool Lies(const std::string& text, ChartModel& out, LeseFehler& fehler) {
    ChartModel neu;
    try {
        Leser l(text);
        LiesAlles(l, neu);
    } catch (const LeseFehler& f) {
        fehler = f;
        return false;
    }
    // Keeps the repaint lock and redraw callback of `out`, and does not redraw by itself. The
    // drawing geometry is replaced by empty rectangles, so hit tests find nothing until the chart
    // is drawn again.
    out.Ersetzen(std::move(neu));
    return true;
}

constexpr const char* kKeinChart = "This is no readable chart file: ";

}  // namespace

// Keeps reason, line and end flag apart, so the caller can word the place itself; the line is 0
// when the fault has none.
bool ChartAusText(const std::string& text, ChartModel& out, Lesefehler& fehler) {
    LeseFehler f;
    if (Lies(text, out, f)) return true;
    fehler.grund = kKeinChart + f.was;
    fehler.zeile = static_cast<int>(f.zeile);
    fehler.amEnde = f.amEnde;
    return false;
}

bool ChartAusText(const std::string& text, ChartModel& out, std::string& fehler) {
    LeseFehler f;
    if (Lies(text, out, f)) return true;
    const std::string wo = f.amEnde ? " (the file ends after line " + std::to_string(f.zeile) + ")" : "";
    fehler = kKeinChart + (f.zeile > 0 && !f.amEnde ? "line " + std::to_string(f.zeile) + ": " : "") + f.was +
             wo + ".";
    return false;
}

}  // namespace mixtherm
