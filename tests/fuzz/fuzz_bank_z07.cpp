// Fuzz driver: substance database *.Z07.
#include "fuzz/BankFuzz.h"
#include "fuzz/FuzzUmgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mixtherm::fuzz::LiesBank(7, data, size);
    return 0;
}
