// The program the window tests made with MIXTHERM_UITEST_MAIN share: `fenster_tests <test> [options]`.
#include "support/UiMain.h"

int main(int argc, char** argv) {
    return mixtherm::test::UiTestsAusfuehren(argc, argv);
}
