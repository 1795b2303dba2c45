/*
 * Converts database records between their byte form and BankSatz, and writes whole files. Decoding
 * and encoding both walk the layout table, with the integer helpers doing the byte order and
 * bit_cast carrying the floats through unchanged. The writer joins the encoded header and records
 * in memory, then hands the file over in one piece.
 */
#include "core/dbeditor/BankSatz.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/TextFile.h"
#include "base/TextForms.h"

namespace mixtherm {

namespace {

uint16_t GetU16(const char* p) {
    // The casts to unsigned char keep a byte of 128 or more from being sign-extended into the high
    // byte.
    return static_cast<uint16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

uint32_t GetU32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

void PutU16(char* p, uint16_t v) {
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

void PutU32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

const BankLayout* BankLayoutFuerTyp(int typ) {
    if (typ == 7) return &kZ07Rec;
    if (typ == 6) return &kZ06Rec;
    return nullptr;
}

void DecodeBankSatz(const BankLayout& l, const char* bytes, BankSatz& out) {
    for (const TextFeld& f : l.texte)
        out.*f.feld = std::string(bytes + f.offset, static_cast<size_t>(f.laenge));
    out.SystNr = static_cast<int16_t>(GetU16(bytes + l.systNrOffset));
    // The caller may reuse one record for several reads, so the unused element is reset too.
    out.Werte[0] = 0;
    for (int k = 1; k <= BankSatz::kWerte; ++k)
        out.Werte[static_cast<size_t>(k)] = std::bit_cast<float>(GetU32(bytes + l.werteOffset + 4 * (k - 1)));
}

std::string EncodeBankSatz(const BankLayout& l, const BankSatz& in) {
    std::string bytes(static_cast<size_t>(l.satzLaenge), ' ');
    for (const TextFeld& f : l.texte) {
        // A field of length 0 shares its offset with the next one and has no bytes of its own.
        if (f.laenge == 0) continue;
        const std::string text = FixedText(in.*f.feld, static_cast<size_t>(f.laenge));
        std::memcpy(bytes.data() + f.offset, text.data(), text.size());
    }
    PutU16(bytes.data() + l.systNrOffset, static_cast<uint16_t>(in.SystNr));
    for (int k = 1; k <= BankSatz::kWerte; ++k)
        PutU32(bytes.data() + l.werteOffset + 4 * (k - 1),
               std::bit_cast<uint32_t>(in.Werte[static_cast<size_t>(k)]));
    return bytes;
}

bool SchreibBankDatei(const std::string& path, const BankLayout& l, BankSatz kopf,
                      const std::vector<BankSatz>& saetze) {
    if (saetze.size() > 32766) return false;  // positions are 16-bit and record k + 1 must be addressable
    // kopf is a by-value copy, so the caller's header keeps its own SystNr.
    kopf.SystNr = static_cast<int16_t>(saetze.size());
    std::string bytes = EncodeBankSatz(l, kopf);
    for (const BankSatz& satz : saetze) bytes += EncodeBankSatz(l, satz);
    return WriteFileAtomic(path, bytes);
}

std::string BankKopfDatum(int year, int month, int day) {
    char text[16];
    // The remainders bound the digits so that the text fits the buffer; year 2024, month 3, day 7
    // gives "03-07-2024".
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month % 100, day % 100, year % 10000);
    return text;
}

std::string BankKopfDatumHeute() {
    // system_clock counts in UTC, so near midnight this date can differ from the local one.
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return BankKopfDatum(static_cast<int>(today.year()), static_cast<int>(unsigned(today.month())),
                         static_cast<int>(unsigned(today.day())));
}

}  // namespace mixtherm
