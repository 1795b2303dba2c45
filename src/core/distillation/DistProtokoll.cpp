#include "core/distillation/DistProtokoll.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "base/Declare.h"
#include "base/Ergebnisse.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/calc/ErgebnisProtokoll.h"

namespace mixtherm {

namespace {

const char* const kNL = "\r\n";

// A number of the log in the general number form with the locale's decimal separator.
std::string DistZahl(const ProgramState& s, double v) {
    const std::string t = GenSingle(static_cast<float>(v));
    return s.opt.bDezimalKomma != kFalse ? ReplaceAll(t, ".", ",") : t;
}

std::vector<std::string> Kopfzeile(const ProgramState& s, int16_t art) {
    const int n = s.mix.nKomp;
    std::vector<std::string> k{"#row", "RR", " NTP"};
    if (art == kProtArtThiele) {
        const std::string x = s.opt.iKonzEinheit != 0 ? "xi(" : "x(";
        for (const char* rolle : {"),F", "),B", "),T"})
            for (int i = 1; i <= n; ++i) k.push_back(x + std::to_string(i) + rolle);
        const bool celsius = s.opt.dTAnzeigeOffset != 0;
        k.push_back(celsius ? "t(B)/\xC2\xB0"
                              "C"
                            : "T(B)/K");
        k.push_back(celsius ? " t(T)/\xC2\xB0"
                              "C"
                            : " T(T)/K");
    } else {
        for (int i = 1; i <= n; ++i) k.push_back("n(" + std::to_string(i) + "),SP");
    }
    return k;
}

std::vector<std::string> Legende(const ProgramState& s, int16_t art) {
    const bool celsius = s.opt.dTAnzeigeOffset != 0;
    const std::string T = celsius ? "t" : "T";
    const std::string K = celsius ? "\xC2\xB0"
                                    "C"
                                  : "K";
    if (art == kProtArtThiele) {
        const bool masse = s.opt.iKonzEinheit != 0;
        return {T + "(B)/" + K + "; " + T + "(T)/" + K + "; bottoms/top temperature",
                masse ? "xi(i),F; xi(i),B; xi(i),T; feed/bottoms/top composition (mass fraction)"
                      : "x(i),F; x(i),B; x(i),T; feed/bottoms/top composition (mole fractions)"};
    }
    return {"n(i),SP/kmol: initial stillpot composition (anf\xC3\xA4nglicher Destillationsblasen-Inhalt)",
            T + "(B)/" + K + ",beg(j); " + T + "(T)/" + K +
                ",beg(j); bottoms/top temperature, begin of the distillate fraction j",
            T + "(B)/" + K + ",end(j); " + T + "(T)/" + K +
                ",end(j); bottoms/top temperature, end of the distillate fraction j",
            "n,fr(j)/kmol: amount of substance of fraction j",
            "x(i, j): composition of distillate fraction j"};
}

// A McCabe-Thiele row in the units in force: a row calculated in other units (the options changed
// since) is converted, so that the header speaks of every row. Columns: 3.. the feed, bottom and top
// compositions of the n components, 3n + 3 and 3n + 4 the bottom and top temperatures.
std::vector<double> InEinheitenJetzt(const ProgramState& s, std::vector<double> z,
                                     const DistillationData::ProtEinheit& u) {
    const int n = s.mix.nKomp;
    const size_t t = static_cast<size_t>(3 * n + 3);
    if (z.size() <= t + 1) return z;
    const double dT = u.dTAnzeigeOffset - s.opt.dTAnzeigeOffset;
    z[t] += dT;
    z[t + 1] += dT;
    const bool masse = s.opt.iKonzEinheit != 0;
    if ((u.iKonzEinheit != 0) == masse) return z;
    auto M = [&s](int i) {
        return static_cast<size_t>(i) < s.mix.aMolMasse.size() ? s.mix.aMolMasse[static_cast<size_t>(i)]
                                                               : 0.0f;
    };
    for (int g = 0; g < 3; ++g) {
        const size_t erste = static_cast<size_t>(3 + g * n);
        // mass fraction w(i) = x(i) M(i) / sum x(j) M(j); mole fraction x(i) = (w(i)/M(i)) / sum w(j)/M(j)
        std::vector<double> a(static_cast<size_t>(n) + 1, 0.0);
        double summe = 0;
        for (int i = 1; i <= n; ++i) {
            const double m = M(i);
            const double wert = z[erste + static_cast<size_t>(i - 1)];
            a[static_cast<size_t>(i)] = masse ? wert * m : (m != 0 ? wert / m : 0.0);
            summe += a[static_cast<size_t>(i)];
        }
        if (summe == 0 || !std::isfinite(summe)) continue;
        for (int i = 1; i <= n; ++i)
            z[erste + static_cast<size_t>(i - 1)] = a[static_cast<size_t>(i)] / summe;
    }
    return z;
}

void Jetzt(std::string& datum, std::string& zeit) {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char d[48], z[48];
    std::snprintf(d, sizeof d, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    std::snprintf(z, sizeof z, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    datum = d;
    zeit = z;
}

}  // namespace

std::string DistProtokollText(const ProgramState& s, int16_t art, const std::string& datum,
                              const std::string& zeit) {
    const DistillationData& d = s.dist;
    const std::string& sep = d.sDistProtTrenner;
    std::string t = "mixtherm: record of a distillation calculation, " + datum + ", " + zeit + kNL;
    const float fraktionen = d.aProtZeile.empty() ? 0.0f : d.aProtZeile[0];
    t += (art == kProtArtThiele
              ? std::string("Thiele-McCabe method")
              : "Batch distillation with " + DistZahl(s, fraktionen) + " distillate fractions") +
         kNL;
    t += std::string(kNL) + "quantities and units: " + kNL + "RR reflux ratio, NTP number of theor. plates" +
         kNL;
    for (const std::string& z : Legende(s, art)) t += z + kNL;
    t += std::string(kNL) + "components of the mixture:" + kNL;
    t += "Subst. Index." + sep + "Substance" + sep + "Mol. Mass" + kNL;
    for (int i = 1; i <= s.mix.nKomp; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string name = k < s.mix.aStoff.size() ? Trim(s.mix.aStoff[k].Name) : std::string();
        const double m = k < s.mix.aMolMasse.size() ? s.mix.aMolMasse[k] : 0.0;
        t += DistZahl(s, i) + sep + name + sep + DistZahl(s, m) + kNL;
    }
    t += kNL;
    for (const std::string& k : Kopfzeile(s, art)) t += k + sep;
    t += kNL;
    const Array2D<float>& m = d.aProtMatrix;
    for (int r = 1; r <= s.calc.nProtZeilen && r <= m.UBound2(); ++r) {
        std::vector<double> z;
        for (int c = 0; c <= d.nDistProtSpalten; ++c) z.push_back(c <= m.UBound1() ? m(c, r) : 0.0f);
        if (art == kProtArtThiele && static_cast<size_t>(r) < d.aProtEinheiten.size())
            z = InEinheitenJetzt(s, std::move(z), d.aProtEinheiten[static_cast<size_t>(r)]);
        for (double wert : z) t += DistZahl(s, wert) + sep;
        t += kNL;
    }
    return t;
}

bool schreibProtFileAndClose(ProgramState& s, int16_t art) {
    Sanduhr sanduhr(s);
    std::string datum, zeit;
    Jetzt(datum, zeit);
    if (!HatOrdner(s.calc.sProtDatei)) s.calc.sProtDatei = s.app.sAppPfad + "/" + s.calc.sProtDatei;
    if (WriteTextFileAtomic(s.calc.sProtDatei, DistProtokollText(s, art, datum, zeit))) return true;
    s.ui.msg->SubError("schreibProtFileAndClose", "The file " + s.calc.sProtDatei + " could not be written.");
    return false;
}

DistProtokollLogik::DistProtokollLogik(ProgramState& s, std::function<void()> quelleFreigeben)
    : s_(s), quelleFreigeben_(std::move(quelleFreigeben)) {
    v.cmdOpenNewText = "close file / open new file / copy log to clipboard (=>Excel) ";
}

void DistProtokollLogik::Form_Load() {
    v.cmdOpenNewText = "Close file / Open new file\r\n and send log to clipboard ";
    v.lblProtText2 = s_.calc.sProtDatei;
    s_.calc.bProtOffen = kFalse;
    v.cmdOpenNewAktiv = false;
    // The log's own separator: the one the user chose for the other CSV files stays in force for them.
    s_.dist.sDistProtTrenner = ";";
    s_.calc.nProtZeilen = 0;
    s_.dist.aProtEinheiten.clear();
    if (IsFormLoaded(s_, "frmThieleMcCabe") != kFalse) {
        iDistProtArt = kProtArtThiele;
        s_.dist.nDistProtSpalten = static_cast<int16_t>(3 * s_.mix.nKomp + 4);
    } else if (IsFormLoaded(s_, "frmBatchDist") != kFalse) {
        iDistProtArt = kProtArtBatch;
    }
}

Ergebnis* DistProtokollLogik::Quelle() const {
    const char* fenster = iDistProtArt == kProtArtThiele  ? "frmThieleMcCabe"
                          : iDistProtArt == kProtArtBatch ? "frmBatchDist"
                                                          : nullptr;
    if (!fenster) return nullptr;
    const std::vector<Ergebnis*> v = s_.ergebnisse().Von(fenster);
    return v.empty() ? nullptr : v.front();
}

void DistProtokollLogik::cmdProtokoll_Click() {
    // One row per calculation, and only of one that still holds: the row the opener left is that of its
    // last calculation, whatever was changed or recorded since.
    Ergebnis* quelle = Quelle();
    std::string warum = NichtMehrGueltigText({});
    if (!quelle || !quelle->Protokollieren(&warum)) {
        s_.ui.msg->Error(warum);
        return;
    }
    if (s_.dist.sDistProtTrenner == "," && s_.opt.bDezimalKomma != kFalse) {
        const std::string frage =
            "for the computer setting \"Germany\" (decimal character = comma)\r\n"
            "the comma is not suited as delimiter character for text files;\r\n"
            "clipboard content and CSV file are not Excel compatible in this case.\r\n\r\n"
            "recommendation: semicolon\r\n\r\nSemicolon?";
        if (s_.ui.msg->Box(frage, kTitleWarning, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes)
            s_.dist.sDistProtTrenner = ";";
    }
    s_.calc.bProtOffen = kTrue;
    v.cmdOpenNewAktiv = true;
    DistillationData& d = s_.dist;
    const int zeilen = ++s_.calc.nProtZeilen;
    // The matrix grows by one row and keeps the rows recorded before, whatever column count it had.
    Array2D<float> neu(0, d.nDistProtSpalten, 0, zeilen);
    const Array2D<float>& alt = d.aProtMatrix;
    for (int r = 0; r < zeilen && r <= alt.UBound2(); ++r)
        for (int c = 0; c <= d.nDistProtSpalten && c <= alt.UBound1(); ++c) neu(c, r) = alt(c, r);
    for (int c = 1; c <= d.nDistProtSpalten; ++c)
        neu(c, zeilen) =
            static_cast<size_t>(c) < d.aProtZeile.size() ? d.aProtZeile[static_cast<size_t>(c)] : 0.0f;
    neu(0, zeilen) = static_cast<float>(zeilen);
    d.aProtMatrix = std::move(neu);
    // The row's units are those in force: a result of other units would not have been recorded.
    if (zeilen == 1) d.aProtEinheiten.clear();
    d.aProtEinheiten.resize(static_cast<size_t>(zeilen) + 1);
    d.aProtEinheiten[static_cast<size_t>(zeilen)] = {s_.opt.dTAnzeigeOffset, s_.opt.iKonzEinheit};
    // The row goes to disk at once (the box says when it cannot); the log stays open for more rows.
    schreibProtFileAndClose(s_, iDistProtArt);
}

std::optional<std::string> DistProtokollLogik::cmdOpenNew_Click() {
    if (s_.calc.nProtZeilen <= 0) return std::nullopt;
    // A log that could not be written keeps its rows and its name, for another try.
    if (s_.calc.bProtOffen != kFalse && !schreibProtFileAndClose(s_, iDistProtArt)) return std::nullopt;
    const std::string pfad = s_.calc.sProtDatei;
    std::error_code ec;
    if (std::filesystem::is_regular_file(pfad, ec) && std::filesystem::file_size(pfad, ec) == 0)
        std::filesystem::remove(pfad, ec);
    std::optional<std::string> ablage;
    std::string text;
    if (ReadTextFile(pfad, text)) {
        std::string zeilen;
        for (const std::string& z : SplitLines(text)) zeilen += z + kNL;
        ablage = ReplaceAll(zeilen, s_.dist.sDistProtTrenner, "\t");
    }
    s_.calc.sProtDatei = NeuerProtokollDateiname(s_);
    s_.calc.bProtOffen = kFalse;
    v.cmdOpenNewAktiv = false;
    v.lblProtText2 = s_.calc.sProtDatei;
    s_.calc.nProtZeilen = 0;
    s_.dist.aProtEinheiten.clear();
    return ablage;
}

std::optional<std::string> DistProtokollLogik::Form_QueryUnload(int leftTwips, int topTwips) {
    std::optional<std::string> ablage;
    if (v.cmdOpenNewAktiv) {
        ablage = cmdOpenNew_Click();
        if (v.cmdOpenNewAktiv) {
            // Rows the file could not take (the box said so) end with the window: the next log window
            // starts empty, and the other log's writer must not take them up at the program's end.
            s_.calc.bProtOffen = kFalse;
            s_.calc.nProtZeilen = 0;
            s_.dist.aProtEinheiten.clear();
        }
    }
    if (quelleFreigeben_) quelleFreigeben_();
    s_.win.iDistProtokollLeft = leftTwips;
    s_.win.iDistProtokollTop = topTwips;
    return ablage;
}

}  // namespace mixtherm
