// A printer for the editors of measured data that keeps the lines it was given.
#pragma once
#include <string>
#include <vector>

#include "app/expdata/XYAktionen.h"

namespace mixtherm::test {

class FakePrinter : public XYDrucker {
  public:
    bool Drucke(const std::vector<std::string>& z, const std::string&, int) override {
        zeilen = z;
        return true;
    }
    std::vector<std::string> zeilen;
};

}  // namespace mixtherm::test
