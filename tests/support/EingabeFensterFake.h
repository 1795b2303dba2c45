// The window of a data editor's input line as its controller's tests need it: it takes the boxes the
// controller hands it through the declarations handed with them, as the window takes its boxes through
// theirs, and refuses the first at fault as the window does: a message naming the box, the focus in it.
#pragma once
#include <string>
#include <vector>

#include "app/expdata/GridEditor.h"
#include "base/Services.h"

namespace mixtherm::test {

class EingabeFensterFake : public EingabeFenster {
  public:
    EingabeFensterFake(GridEditor& editor, Messages& msg) : editor_(editor), msg_(msg) {
        editor.EingabeAnbinden(this);
    }
    ~EingabeFensterFake() override { editor_.EingabeAnbinden(nullptr); }
    EingabeFensterFake(const EingabeFensterFake&) = delete;
    EingabeFensterFake& operator=(const EingabeFensterFake&) = delete;

    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override {
        ++nahmen;
        for (GetippteBox& b : boxen) {
            const std::string grund = ZahlBoxFehler(b.decl, b.text, b.wert);
            if (grund.empty()) continue;
            abgelehnt = b.nr;
            msg_.Error(grund);
            editor_.focus = "y_" + std::to_string(b.nr);
            return false;
        }
        abgelehnt = -1;
        return true;
    }

    int nahmen = 0;      // how often the controller handed boxes over
    int abgelehnt = -1;  // the box refused by the last take, -1 none

  private:
    GridEditor& editor_;
    Messages& msg_;
};

}  // namespace mixtherm::test
