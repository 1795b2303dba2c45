// The editor's number boxes, declared once: the name each box's label (and the frame around it) gives
// it on the window, its type and range, and what an empty box means.
#include <initializer_list>

#include "app/dbeditor/BankEditController.h"
#include "core/dbeditor/BankWerte.h"

namespace mixtherm {

namespace {

constexpr int kHLVBoxVersatz = 30;  // pp(67) holds E(97): the enthalpy-of-vaporization block

// The temperature limits T(Lo), T(Hi) of the coefficient records: whole kelvins in 16 bits.
bool IstGrenze(int i) {
    for (const int g :
         {kRhoLWerte.grenzen, kFrostWerte.grenzen, kAntoineNiederdruckWerte.grenzen,
          kAntoineHochdruckWerte.grenzen, kWagnerWerte.grenzen, kVerdampfungWerte.grenzen - kHLVBoxVersatz})
        if (i == g || i == g + 1) return true;
    return false;
}

// The quantity each box holds. The molar mass, the volume and size parameters and the critical density
// are positive in nature; the critical point and every temperature of the record (the temperature limits
// too) are absolute. Not so the coefficients of the equations and the acentric factor: numbers of any
// sign.
Groesse GroesseVon(int i) {
    if (IstGrenze(i)) return Groesse::Temperatur;
    switch (i) {
        case 7:
        case 11:
        case 21:
        case 57:
        case 63:
        case 73:
            return Groesse::Temperatur;
        case 8:
        case 58:
            return Groesse::Druck;
        case 1:
        case 2:
        case 3:
        case 4:
        case 9:
            return Groesse::Positiv;
        default:
            return Groesse::Zahl;
    }
}

// Frame title and label as the window shows them, blanks at the ends dropped.
const std::string& Name(int i) {
    static const std::array<std::string, BankEditController::kBoxen> namen = [] {
        std::array<std::string, BankEditController::kBoxen> n{};
        n[1] = "molar mass /(kg/kmol)";
        n[2] = "WILSON volume parameter v/ (cm^3/mol)";
        n[3] = "UNIQUAC R parameter";
        n[4] = "UNIQUAC Q parameter";
        n[7] = "T(cr) /K";
        n[8] = "p(cr) /kPa";
        n[9] = "rho(cr) /kg/m^3";
        n[10] = "omega";
        n[11] = "normal boiling T/K";
        n[63] = "melting T/K";
        auto rahmen = [&n](const std::string& titel, int erster, std::initializer_list<const char*> labels) {
            int i = erster;
            for (const char* l : labels) n[static_cast<size_t>(i++)] = titel + " " + l;
        };
        rahmen("rho_L(T)", 14, {"A", "B", "C", "D", "E", "F", "G", "T(cr) /K", "T(Lo) /K", "T(Hi) /K"});
        rahmen("FROST/KALKW/MILLER", 25,
               {"A", "B", "C", "D", "E", "F", "G", "H", "I", "T(Lo) /K", "T(Hi) /K"});
        rahmen("ANTOINE (low p)", 37, {"A", "B", "C", "T(Lo) /K", "T(Hi) /K"});
        rahmen("ANTOINE (high p)", 43, {"A", "B", "C", "T(Lo)/K", "T(Hi)/K"});
        rahmen("WAGNER", 49,
               {"A1(1)", "A2(3/2)", "A3(n3)", "Exp n3", "A4(n4)", "Exp n4", "A5(n5)", "Exp n5", "Tcrit/K",
                "pcrit/kPa", "T(Lo)/K", "T(Hi)/K"});
        rahmen("AUGUST", 61, {"A", "B"});
        rahmen("delta(LV)h (T)", 67, {"A", "alpha", "beta", "C", "D", "E", "T(cr)", "T(Lo) /K", "T(Hi) /K"});
        return n;
    }();
    return namen[static_cast<size_t>(i)];
}

}  // namespace

bool BankEditController::IstZahlBox(int i) {
    return HatBox(i) && !IstTextBox(i) && i != kVerborgeneBox;
}

ZahlBox BankEditController::Erklaerung(BoxArt art, int i) {
    if (art != BoxArt::pp) {
        // A group cell holds count * 1000 + subgroup number in 16 bits: a count up to 32, a subgroup
        // number up to 999; their sum is checked when the groups are taken.
        const bool anzahl = i % 2 != 0;
        const std::string name =
            std::string(art == BoxArt::pu ? "Modified UNIFAC (Dortmund)" : "Original UNIFAC") + " row " +
            std::to_string((i + 1) / 2) + (anzahl ? " count" : " group #");
        return ZahlBox::Int16(name)
            .Als(anzahl ? Groesse::Anzahl : Groesse::Kennung)
            .Bis(anzahl ? 32 : 999)
            .LeerHeisst(0);
    }
    // An empty box, as one showing "<>", is a value not present: stored as 0.
    ZahlBox d = IstGrenze(i) ? ZahlBox::Int16(Name(i)) : ZahlBox::Single(Name(i));
    d.LeerHeisst(0);
    // The calculations take the critical point as it stands: a negative temperature or pressure has no
    // vapour-pressure curve and sends the saturation solvers astray. T(cr) also becomes the upper limit
    // of the AUGUST equation, a whole number in 16 bits.
    d.Als(GroesseVon(i));
    // 0, typed or left empty, stands for a value not present.
    if (d.groesse != Groesse::Zahl) d.Ab(0);
    if (i == 7) d.Bis(32767);
    return d;
}

}  // namespace mixtherm
