// QELMAR.EXE: fits the binary parameters of an activity-coefficient model to measured data
// (TO_FIT.DAT in the working folder to FROM_FIT.DAT).
#include "FitProgramm.h"

int main() {
    return mixtherm::fit::FitProgramm(mixtherm::fit::Konzept::Aktivitaet);
}
