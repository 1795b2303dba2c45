/*
 * Fetches single records by number from an open file: Oeffne fixes the stream and the record
 * length, and LiesSatz turns a number into a byte offset, so record 3 of 950-byte records starts
 * at byte 1900.
 */
#include "core/dbeditor/BankDatei.h"

#include <vector>

namespace mixtherm {

bool BankDatei::Oeffne(const std::string& path, const BankLayout& l) {
    in_.open(path, std::ios::binary);
    if (!in_) return false;
    layout_ = &l;
    pfad_ = path;
    return true;
}

bool BankDatei::LiesSatz(int satzNr, BankSatz& out) {
    if (satzNr < 1 || !in_.is_open()) return false;
    const auto len = static_cast<std::streamoff>(layout_->satzLaenge);
    std::vector<char> bytes(static_cast<size_t>(len));
    // A past read beyond the end leaves fail bits set, and seekg does nothing while they stand.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(satzNr - 1) * len);
    if (!in_) return false;
    in_.read(bytes.data(), len);
    if (in_.gcount() != len) {
        in_.clear();
        return false;
    }
    DecodeBankSatz(*layout_, bytes.data(), out);
    return true;
}

}  // namespace mixtherm
