#include "fuzz/BankFuzz.h"

#include <algorithm>

#include "fuzz/FuzzUmgebung.h"
#include "substances/LadeAlleKomp.h"
#include "substances/LadeBank.h"
#include "substances/LadeKomp.h"
#include "support/BankFixtures.h"

namespace mixtherm::fuzz {

void LiesBank(int16_t typ, const uint8_t* data, size_t size) {
    const std::string name = typ == 6 ? "FUZZ.Z06" : "FUZZ.Z07";
    const std::string pfad = Schreibe(name, data, size);
    Programm p;
    Flag bFehlt = kFalse, BErr = kFalse;
    LadeBank(p.s, typ, pfad, bFehlt, BErr);
    if (bFehlt == kFalse && BErr == kFalse) {
        const int16_t n = p.s.bank.nBankStoffe;
        p.s.bank.iAktBankTyp = typ;
        DimKomponentenArrays(p.s, 0);
        for (int16_t pos : {int16_t{1}, n}) (typ == 6 ? LadeKomp : LadeKompZ07)(p.s, 0, pos);

        Programm m;
        if (test::OeffneMitMischung(m.s, typ, pfad, {1, std::min<int16_t>(n, 2)}))
            LadeAlleKomp(m.s, m.s.lage.bKritDatenOK, m.s.lage.bDampfdruckOK, m.s.lage.bDeltaHvOK);
    }
    Entferne(name);
}

}  // namespace mixtherm::fuzz
