// The colours of the batch curves: one per curve of a drawing, each showing on the plot area.
#include "app/distillation/BatchKurven.h"

#include <gtest/gtest.h>

#include <set>

#include "app/diagram/ChartModel.h"
#include "app/diagram/Farbkontrast.h"

namespace mixtherm {
namespace {

TEST(BatchKurvenFarben, EachCurveOfADrawingHasItsOwnColourThatShowsOnThePlot) {
    constexpr int32_t weiss = Rgb(255, 255, 255), schwarz = 0, hellgrau = Rgb(251, 251, 251);
    struct Fall {
        int32_t vorwahl, hinten;
        int anzahl;
        int32_t erste;
    } const faelle[] = {
        {Rgb(0, 128, 0), hellgrau, 3, Rgb(0, 128, 0)},  // the default preselection leads
        {Rgb(255, 0, 0), weiss, 10, Rgb(255, 0, 0)},    // ten components, ten colours
        {Rgb(12, 34, 56), weiss, 4, Rgb(12, 34, 56)},   // a colour of the user's own leads too
        {schwarz, schwarz, 3, weiss},                   // black on a black sheet gives way
        {weiss, weiss, 2, Rgb(0, 0, 255)},              // so does white on white
        {Rgb(255, 255, 0), weiss, 3, Rgb(0, 0, 255)},   // and yellow on white
    };
    for (const Fall& f : faelle) {
        const std::vector<int32_t> farben = BatchKurvenFarben(f.vorwahl, f.hinten, f.anzahl);
        ASSERT_EQ(farben.size(), static_cast<size_t>(f.anzahl));
        EXPECT_EQ(farben[0], f.erste) << f.vorwahl;
        EXPECT_EQ(std::set<int32_t>(farben.begin(), farben.end()).size(), farben.size()) << f.vorwahl;
        for (int32_t c : farben)
            EXPECT_GE(Kontrast(c, f.hinten), kLesbarerKontrast) << c << " on " << f.hinten;
    }
    // Another preselection gives another set, so a second run can be told from the first.
    EXPECT_NE(BatchKurvenFarben(Rgb(0, 0, 255), weiss, 3), BatchKurvenFarben(Rgb(255, 128, 0), weiss, 3));
}

}  // namespace
}  // namespace mixtherm
