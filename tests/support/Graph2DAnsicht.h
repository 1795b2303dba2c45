// A diagram window without a window: records what the drawing procedures set on menus, buttons and
// the status bar.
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
    void HideDesignDialog() override { ++gestaltungZu; }
    void KurvenTabZeigen(int n) override { kurvenTabs[n] = true; }
    void KurvenTabVerbergen(int n) override { kurvenTabs[n] = false; }
    void PunktTabZeigen(int n) override { punktTabs[n] = true; }
    void PunktTabVerbergen(int n) override { punktTabs[n] = false; }
    std::map<std::string, bool> enabled, visible;
    std::map<int, bool> kurvenTabs, punktTabs;  // tabs shown on the design dialog's pages
    std::map<int, std::string> status;
    int32_t farbe = 0;
    int gestaltungZu = 0;
};

}  // namespace mixtherm::test
