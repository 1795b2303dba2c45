// The numbers along an axis never run into one another: narrow, huge and negative ranges, a spacing set
// by the user and a logarithmic axis, with every digit 7 pixels wide.
#include "app/diagram/AchsenTeilung.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mixtherm
