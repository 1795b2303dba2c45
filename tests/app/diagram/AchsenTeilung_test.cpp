// The numbers along an axis never run into one another: narrow, huge and negative ranges, a spacing set
// by the user and a logarithmic axis, with every digit 7 pixels wide. Every axis carries enough numbers
// to be read, and an end that lies on a step carries its number.
#include "app/diagram/AchsenTeilung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mixtherm {
namespace {

double Breite(const std::string& s) {
    return 7.0 * static_cast<double>(s.size());
}

ChartAxis Achse(double min, double max, double schritt = 0, bool log = false) {
    ChartAxis a;
    a.min = min;
    a.max = max;
    a.logarithmic = log;
    if (schritt > 0) {
        a.autoSpacing = false;
        a.numberStep = schritt;
    }
    return a;
}

TEST(AchsenTeilung, NumbersKeepApartOnEveryRange) {
    struct Fall {
        const char* was;
        ChartAxis a;
        double laenge;
        size_t mindestens;  // numbers shown at least
    } const faelle[] = {
        {"mole fractions", Achse(0, 1), 400, 11},
        {"narrow", Achse(1.0000001, 1.0000002), 300, 2},
        {"huge", Achse(0, 1e15), 400, 2},
        {"negative", Achse(-1e6, 1e6), 300, 2},
        {"below zero", Achse(-0.0125, -0.0025), 200, 2},
        {"user's step", Achse(0, 1, 0.01), 400, 2},
        {"logarithmic", Achse(1e-10, 1e10, 0, true), 200, 2},
        {"short", Achse(0, 100), 40, 1},
    };
    for (const Fall& f : faelle) {
        const Teilung t = PassendeTeilung(f.a, 10, f.laenge, Breite);
        EXPECT_GE(t.zahlen.size(), f.mindestens) << f.was;
        const bool log = LogarithmischGezeichnet(f.a);
        auto pixel = [&](double v) {
            return log ? f.laenge * std::log10(v / f.a.min) / std::log10(f.a.max / f.a.min)
                       : f.laenge * (v - f.a.min) / (f.a.max - f.a.min);
        };
        for (size_t i = 1; i < t.zahlen.size(); ++i) {
            const std::string links = t.Text(t.zahlen[i - 1]), rechts = t.Text(t.zahlen[i]);
            // Centred on their ticks, neighbouring texts leave a gap.
            EXPECT_GE(pixel(t.zahlen[i]) - pixel(t.zahlen[i - 1]), (Breite(links) + Breite(rechts)) / 2 + 1)
                << f.was << ": " << links << " / " << rechts;
            EXPECT_NE(links, rechts) << f.was;
        }
    }
}

TEST(AchsenTeilung, RoomEnoughKeepsTheChosenSpacing) {
    // 0 to 1 over 400 pixels: ten steps of 0.1, as before; a spacing set by the user stays too.
    EXPECT_DOUBLE_EQ(PassendeTeilung(Achse(0, 1), 10, 400, Breite).zahlSchritt, 0.1);
    const Teilung eigen = PassendeTeilung(Achse(0, 1, 0.25), 10, 400, Breite);
    EXPECT_EQ(eigen.zahlen, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    // Crowded, an automatic spacing takes a larger step of 1, 2 or 5: the numbers stay round.
    const Teilung eng = PassendeTeilung(Achse(0, 1), 10, 100, Breite);
    EXPECT_GT(eng.zahlSchritt, 0.1);
    for (double v : eng.zahlen) EXPECT_NEAR(std::remainder(v, eng.zahlSchritt), 0, 1e-12);
}

// Numbers as tall as a line of text, for a vertical axis.
double Hoehe(const std::string&) {
    return 16.0;
}

TEST(AchsenTeilung, EveryAxisReadsAndAnEndOnAStepIsNumbered) {
    struct Fall {
        const char* was;
        ChartAxis a;
        double laenge;
        bool senkrecht;
        std::vector<std::string> texte;  // numbers that must be shown
    } const faelle[] = {
        // A pressure axis over a small part of a decade (the numbers a user reads the curve by).
        {"log 30..73", Achse(30, 73, 0, true), 500, false, {"30", "40", "50", "60", "70"}},
        {"log 30..73 short", Achse(30, 73, 0, true), 150, true, {"30", "50", "70"}},
        {"log 1..1e6", Achse(1, 1e6, 0, true), 500, false, {"1", "10", "100", "1000", "10000", "1000000"}},
        {"log 0.5..2", Achse(0.5, 2, 0, true), 500, false, {"0.5", "1", "2"}},
        {"log 99..101", Achse(99, 101, 0, true), 500, false, {"99.0", "100.0", "101.0"}},
        // Ranges that come from single-precision coordinates: the ends lie on a step only within the
        // rounding of a float.
        {"zoom 0.99..1", Achse(double(0.99f), double(1.0f)), 500, false, {"0.990", "0.995", "1.000"}},
        {"zoom 0.99..1 upright", Achse(double(0.99f), double(1.0f)), 300, true, {"0.990", "1.000"}},
        {"zoom 0..0.01", Achse(0, double(0.01f)), 500, false, {"0.000", "0.005", "0.010"}},
        {"zoom 0..0.01 upright", Achse(0, double(0.01f)), 300, true, {"0.000", "0.010"}},
        {"0.3..0.8 float", Achse(double(0.3f), double(0.8f)), 500, false, {"0.30", "0.80"}},
        {"0.3..0.8 float upright", Achse(double(0.3f), double(0.8f)), 300, true, {"0.3", "0.8"}},
        {"0.1+0.2..0.7+0.1", Achse(0.1 + 0.2, 0.7 + 0.1), 500, false, {"0.30", "0.80"}},
        {"0..1", Achse(0, 1), 500, false, {"0.0", "0.5", "1.0"}},
        {"65..100", Achse(65, 100), 500, false, {"65", "80", "100"}},
        {"65..100 upright", Achse(65, 100), 300, true, {"65", "100"}},
    };
    for (const Fall& f : faelle) {
        const Teilung t = PassendeTeilung(f.a, f.senkrecht ? 8 : 10, f.laenge,
                                          f.senkrecht ? ZahlAusdehnung(Hoehe) : ZahlAusdehnung(Breite));
        std::vector<std::string> gezeigt;
        for (double v : t.zahlen) gezeigt.push_back(t.Text(v));
        std::string liste;
        for (const std::string& g : gezeigt) liste += g + " ";
        EXPECT_GE(gezeigt.size(), 3u) << f.was << ": " << liste;
        for (const std::string& soll : f.texte)
            EXPECT_TRUE(std::find(gezeigt.begin(), gezeigt.end(), soll) != gezeigt.end())
                << f.was << ": " << soll << " missing in " << liste;
        // Every number lies on the axis, and no two read alike.
        for (double v : t.zahlen) {
            EXPECT_GE(v, f.a.min - 1e-6 * (f.a.max - f.a.min)) << f.was;
            EXPECT_LE(v, f.a.max + 1e-6 * (f.a.max - f.a.min)) << f.was;
        }
        std::sort(gezeigt.begin(), gezeigt.end());
        EXPECT_EQ(std::adjacent_find(gezeigt.begin(), gezeigt.end()), gezeigt.end())
            << f.was << ": " << liste;
    }
}

}  // namespace
}  // namespace mixtherm
