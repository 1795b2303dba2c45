// RUZUZOV.EXE: fits the binary parameters of a cubic equation of state with its mixing rule to measured
// data (TO_FITZ.DAT in the working folder to FROM_FITZ.DAT).
#include "FitProgramm.h"

int main() {
    return mixtherm::fit::FitProgramm(mixtherm::fit::Konzept::Zustand);
}
