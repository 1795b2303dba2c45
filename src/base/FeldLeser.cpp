/*
 * Walks a list of lines with a line and column cursor and turns the items into texts and checked
 * numbers. Zahl reads through Feld, and Int16 and Single read through Zahl, so a typed number
 * passes the form test, the conversion and the range test in turn. zeile_ is set before the cursor
 * moves, so a failure found afterwards still names the line of its item.
 */
#include "base/FeldLeser.h"

#include <cmath>

#include "base/TextForms.h"

namespace mixtherm {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

bool IstZahlText(const std::string& text) {
    const std::string t = Trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Counts digits on both sides of the point together: "5." and ".5" pass, "." alone does not.
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

bool FeldLeser::Fail(const std::string& text) {
    fehler_ = text;
    // Cleared here so that an earlier overflow does not colour this failure; ZuGross sets it again
    // afterwards.
    ueberlauf_ = false;
    return false;
}

bool FeldLeser::Zeile(std::string& out) {
    zeile_ = line_ + 1;
    if (AmEnde()) return Fail("Input past end of file");
    const std::string& l = lines_[line_];
    out = col_ < l.size() ? l.substr(col_) : std::string();
    ++line_;
    col_ = 0;
    return true;
}

bool FeldLeser::Feld(std::string& out) {
    zeile_ = line_ + 1;
    if (AmEnde()) return Fail("Input past end of file");
    const std::string& l = lines_[line_];
    size_t i = col_;
    while (i < l.size() && IsBlank(l[i])) ++i;
    out.clear();
    if (i < l.size() && l[i] == '"') {
        // A quoted field ends at the next quote, or at the end of the line if there is none; text
        // between the quote and the comma is skipped.
        const size_t close = l.find('"', i + 1);
        out = l.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
        i = close == std::string::npos ? l.size() : close + 1;
        while (i < l.size() && l[i] != ',') ++i;
    } else {
        const size_t comma = l.find(',', i);
        const size_t end = comma == std::string::npos ? l.size() : comma;
        out = RTrim(l.substr(i, end - i));
        i = end;
    }
    // A comma that is the last character also ends the line: "a," gives one field, not two.
    if (i + 1 < l.size()) {  // stopped at a comma inside the line: the next field starts behind it
        col_ = i + 1;
    } else {
        ++line_;
        col_ = 0;
    }
    return true;
}

bool FeldLeser::Zahl(double& out) {
    std::string f;
    if (!Feld(f)) return false;
    if (!IstZahlText(f)) return Fail("Type mismatch");
    // Infinity stands in for the value that could not be converted, to get the reason for a
    // Double.
    if (!ValChecked(f, out)) return ZuGross(Wertefehler(HUGE_VAL, Zahltyp::Double));
    return true;
}

bool FeldLeser::Int16(int16_t& out) {
    double v = 0;
    if (!Zahl(v) || !ImBereich(v, Zahltyp::Int16)) return false;
    return RoundToInt16(v, out) || ZuGross(Wertefehler(v, Zahltyp::Int16));
}

bool FeldLeser::Single(float& out) {
    double v = 0;
    if (!Zahl(v) || !ImBereich(v, Zahltyp::Single)) return false;
    out = static_cast<float>(v);
    return true;
}

bool FeldLeser::ImBereich(double v, Zahltyp typ, Groesse g) {
    // The type is tested first, because only that failure counts as an overflow.
    const std::string typFehler = Wertefehler(v, typ);
    if (!typFehler.empty()) return ZuGross(typFehler);
    const std::string grund = Wertefehler(v, typ, g);
    return grund.empty() || Fail(grund);
}

bool FeldLeser::ZuGross(const std::string& text) {
    Fail(text);
    ueberlauf_ = true;
    return false;
}

std::string FeldLeser::FehlerMitZeile() const {
    return Fehlerstelle(Fehlerort(std::string()));
}

Lesefehler FeldLeser::Fehlerort(const std::string& datei) const {
    Lesefehler f;
    f.datei = datei;
    f.grund = fehler_;
    f.amEnde = zeile_ > lines_.size();
    f.zeile = static_cast<int>(f.amEnde ? lines_.size() : zeile_);
    return f;
}

}  // namespace mixtherm
