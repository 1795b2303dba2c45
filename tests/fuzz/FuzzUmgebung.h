// The common ground of the fuzz drivers: a program folder of this process, inputs written into it, and
// programs wired to recording fakes that answer every question (OK / Yes), so that no box waits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/Fakes.h"

// The entry point of every driver, called by libFuzzer or by the replay program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace mixtherm::fuzz {

// The program folder of this process: created at first use, removed when the process ends.
const std::string& Ordner();

// Writes the input as file `name` of the program folder; returns its full path.
std::string Schreibe(const std::string& name, const uint8_t* data, size_t size);

// Removes file `name` of the program folder again, so that no input outlives its run.
void Entferne(const std::string& name);

// A fresh program with recording fakes whose program folder is Ordner().
struct Programm : test::FakeProgram {
    Programm();
};

// The small database of the program folder (ethanol, water, acetone), written at first use.
inline constexpr const char* kTestBank = "TEST.Z07";
std::string TestBank();

// Opens TEST.Z07 with ethanol (1) and water (2) as the mixture and loads them as the selection window
// does; (1, 2) is the current pair and parameter set 1 the active one.
void MitEthanolWasser(ProgramState& s);

// Ethanol (1) and water (2) by their UNIFAC groups alone, without a database; the next UNIFAC call
// reads its parameter file.
void EthanolWasserGruppen(ProgramState& s);

}  // namespace mixtherm::fuzz
