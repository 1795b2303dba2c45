// Fuzz driver: substance database *.Z06.
#include "fuzz/BankFuzz.h"
#include "fuzz/FuzzUmgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mixtherm::fuzz::LiesBank(6, data, size);
    return 0;
}
