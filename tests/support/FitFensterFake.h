// The fitting window as a run needs it: the rows' boxes the controller hands over are taken through the
// declarations handed with them, as the window takes its boxes through theirs; a refusal is named.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/expdata/FittingController.h"
#include "base/Services.h"

namespace mixtherm::test {

class FitFensterFake : public FittingView {
  public:
    explicit FitFensterFake(Messages& msg) : msg_(msg) {}
    bool BoxenNehmen(std::vector<GetippteBox>& boxen) override {
        for (GetippteBox& b : boxen) {
            const std::string grund = ZahlBoxFehler(b.decl, b.text, b.wert);
            if (grund.empty()) continue;
            BoxAblehnen(b.nr, grund);
            return false;
        }
        return true;
    }
    void BoxAblehnen(int nr, const std::string& grund) override {
        abgelehnt.emplace_back(nr, grund);
        msg_.Error(grund);
    }
    std::vector<std::pair<int, std::string>> abgelehnt;

  private:
    Messages& msg_;
};

}  // namespace mixtherm::test
