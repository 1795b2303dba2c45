// The diagram window's menu items, status bar and colour box, recorded, for the drawing procedures
// that run on a chart model without a display.
#pragma once
#include <map>
#include <string>

#include "app/diagram/KurvenSlots.h"

namespace mixtherm::test {

class AnsichtAttrappe : public Graph2DView {
  public:
    void SetEnabled(const std::string& c, bool on) override { enabled[c] = on; }
    void SetVisible(const std::string& c, bool on) override { visible[c] = on; }
    void SetStatusText(int panel, const std::string& t) override { status[panel] = t; }
    void SetStatusColor(int32_t rgb) override { farbe = rgb; }
    void ClearStatusColorText() override {}
    std::map<std::string, bool> enabled, visible;
    std::map<int, std::string> status;
    int32_t farbe = 0;
};

}  // namespace mixtherm::test
