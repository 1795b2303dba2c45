// The fixed-length records of the substance database files *.Z07 and *.Z06, as one in-memory record and
// one layout table per file type. The reader and every writer go through the same table, so a field
// can never sit at one offset when written and at another when read.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mixtherm {

// One record in memory. Texts hold the stored bytes (Windows-1252, blank padding and any NUL bytes
// kept); converting them is the business of whoever takes them into the working data.
struct BankSatz {
    static constexpr int kWerte = 141;
    std::string Formel, Struktur, NameA, NameB, CASRN, ModUnifGruppen, OUnifGruppen;
    int16_t SystNr = 0;                     // in record 1: the number of substance records
    std::array<float, kWerte + 1> Werte{};  // E(1)..E(141); element 0 unused
};

struct TextFeld {
    std::string BankSatz::*feld;
    int offset;
    int laenge;  // 0: the layout has no such field
};

struct BankLayout {
    int16_t typ;     // 6 or 7, the last character of the file name
    int satzLaenge;  // bytes per record
    std::array<TextFeld, 7> texte;
    int systNrOffset;  // 16-bit signed, little-endian
    int werteOffset;   // E(1); E(k) at werteOffset + 4 (k - 1), 32-bit IEEE floats, little-endian
};

inline constexpr BankLayout kZ07Rec{7,
                                    950,
                                    {{{&BankSatz::Formel, 0, 16},
                                      {&BankSatz::Struktur, 16, 107},
                                      {&BankSatz::NameA, 123, 60},
                                      {&BankSatz::NameB, 183, 107},
                                      {&BankSatz::CASRN, 290, 12},
                                      {&BankSatz::ModUnifGruppen, 302, 41},
                                      {&BankSatz::OUnifGruppen, 343, 41}}},
                                    384,
                                    386};

inline constexpr BankLayout kZ06Rec{6,
                                    776,
                                    {{{&BankSatz::Formel, 0, 16},
                                      {&BankSatz::Struktur, 16, 0},
                                      {&BankSatz::NameA, 16, 50},
                                      {&BankSatz::NameB, 66, 50},
                                      {&BankSatz::CASRN, 116, 12},
                                      {&BankSatz::ModUnifGruppen, 128, 41},
                                      {&BankSatz::OUnifGruppen, 169, 41}}},
                                    210,
                                    212};

// The fields follow each other without gaps and fill the record exactly.
constexpr bool LayoutLueckenlos(const BankLayout& l) {
    int next = 0;
    for (const TextFeld& f : l.texte) {
        if (f.offset != next) return false;
        next += f.laenge;
    }
    return l.systNrOffset == next && l.werteOffset == next + 2 &&
           l.satzLaenge == l.werteOffset + 4 * BankSatz::kWerte;
}
static_assert(LayoutLueckenlos(kZ07Rec) && LayoutLueckenlos(kZ06Rec));

// The layout of database type 6 or 7; nullptr for any other type.
const BankLayout* BankLayoutFuerTyp(int typ);

// Decodes one record from `bytes`, which must hold at least l.satzLaenge bytes.
void DecodeBankSatz(const BankLayout& l, const char* bytes, BankSatz& out);

// Encodes a record: texts are cut or blank-padded to their fields (a field the layout lacks is left
// out), numbers little-endian. The result has exactly l.satzLaenge bytes.
std::string EncodeBankSatz(const BankLayout& l, const BankSatz& in);

// Writes a whole database: `kopf` as record 1 (its SystNr is set to the record count) and then the
// substance records. Written to a temporary file beside `path` and renamed into place, so a failed
// write leaves an existing file as it was. False when the file could not be written.
bool SchreibBankDatei(const std::string& path, const BankLayout& l, BankSatz kopf,
                      const std::vector<BankSatz>& saetze);

// The date form of the header's Formel field: "MM-DD-YYYY".
std::string BankKopfDatum(int year, int month, int day);
std::string BankKopfDatumHeute();

}  // namespace mixtherm
