// A failure that a calculation hands back instead of showing it: the caller decides where and whether
// the user sees it, so the calculation stays usable without windows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Services.h"

namespace mixtherm {

struct Status {
    int16_t code = 0;  // 0: no failure
    std::string text;
    std::string title;
    MsgIcon icon = MsgIcon::None;

    bool Failed() const { return code != 0; }
};

// The box of a failure with only OK; nothing for a status without one.
inline void ShowStatus(Messages& msg, const Status& status) {
    if (status.Failed()) msg.Box(status.text, status.title, status.icon, MsgButtons::Ok);
}

// Failures in the order they arose, for calculations that may meet several on one call.
using StatusList = std::vector<Status>;

inline void ShowStatus(Messages& msg, const StatusList& list) {
    for (const Status& status : list) ShowStatus(msg, status);
}

}  // namespace mixtherm
