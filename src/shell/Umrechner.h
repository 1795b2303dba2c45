// The unit converter: a separate program in the program folder that the main window only starts.
#pragma once
#include <string>
#include <vector>

#include "shell/ProgramState.h"

namespace mixtherm {

// Starts a program without waiting for it; the program and its arguments go over as a list, never
// through a shell. The window implementation uses the operating system; tests record the call.
class ProgrammStarter {
  public:
    virtual ~ProgrammStarter() = default;
    // False when the program could not be started.
    virtual bool StarteOhneWarten(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& folder) = 0;
};

// The converter's file name: the English one when bEnglisch is set.
std::string UmrechnerDatei(const ProgramState& s);

// Starts the converter from the program folder; says so when it is missing or does not start.
void mnuUmrex_Click(ProgramState& s, ProgrammStarter& starter);

}  // namespace mixtherm
