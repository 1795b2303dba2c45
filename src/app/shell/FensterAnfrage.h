// A command that opens a window on a request, something the window reads as it loads (the kind of
// calculation, the mode, the substance to show), makes the request as the window's own work: inside the
// record of the state the window holds from then on (base/Zustandswache.h). Left without its take, the
// window gives the request back with everything else it changed; a window that does not come up leaves
// nothing of it behind.
#pragma once
#include <functional>
#include <string>

#include "base/ProgramState.h"

namespace mixtherm {

// Runs `oeffnen`, which makes the request and shows `form` (not loaded before), inside the record `form`
// will hold; gives the record back when the form is not loaded afterwards. Whether it came up.
bool OeffneImStand(ProgramState& s, const std::string& form, const std::function<void()>& oeffnen);

// `anfrage`, then `form` shown, inside the form's record. Whether the form came up.
bool ZeigeMitAnfrage(ProgramState& s, const std::string& form, const std::function<void()>& anfrage);

}  // namespace mixtherm
