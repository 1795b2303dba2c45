// A stand-in for the two external fitting programs, for tests only. Started under the name RUZUZOV.EXE it
// reads TO_FITZ.DAT and writes FROM_FITZ.DAT, under any other name TO_FIT.DAT and FROM_FIT.DAT. It fits
// nothing: every free row comes back as its start value plus (row + 1) / 10, every fixed row as its
// start value, further values as 0 (TO_FIT.DAT: values 13 to 16 echo its virial k(ij) lines). The
// iteration count is the number of lines of the input file, the objective value 0.0125. A file
// STANDIN.CFG in the folder changes the answer: "zero" objective 0, "iter20000" 20000 iterations,
// "short" a file cut after ten values, "garbage" an unreadable iteration count, "none" no result file,
// "sleep" three seconds of waiting first, "late" one second of waiting and then a complete result file
// whatever the input, "digits" every free row plus (row + 1) / 7 instead, written with 17 digits, "fail"
// no result file and a reason on stderr with exit code 4, "note" the result with a note on stderr and
// exit code 0, "held" the result with a note on stdout and one on stderr after it, exit code 0. The
// texts on stdout and stderr begin with the name it was started under.
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

std::vector<double> Liste(const std::string& line) {
    std::vector<double> v;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, ',');)
        if (!f.empty()) v.push_back(std::stod(f));
    return v;
}

}  // namespace

int main(int, char** argv) {
    const std::string self = argv[0];
    const bool zust = self.size() >= 11 && self.substr(self.size() - 11) == "RUZUZOV.EXE";
    const char* name = zust ? "RUZUZOV.EXE" : "QELMAR.EXE";
    std::string mode;
    std::ifstream("STANDIN.CFG") >> mode;
    if (mode == "fail") {
        std::cerr << name << ": stand-in failing on purpose:\n" << name << ": no result.\n";
        return 4;
    }
    if (mode == "note") std::cerr << name << ": stand-in noting: 2 point(s) were left out.\n";
    if (mode == "held") {
        std::cout << name << ": stand-in holding: row 1 keeps its start value." << std::endl;
        std::cerr << name << ": stand-in noting: 1 point(s) were left out.\n";
    }
    if (mode == "sleep") std::this_thread::sleep_for(std::chrono::seconds(3));
    if (mode == "late") {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::ofstream late(zust ? "FROM_FITZ.DAT" : "FROM_FIT.DAT", std::ios::binary);
        for (int v = 1; v <= (zust ? 24 : 20); ++v) late << v << ", ";
        late << "7, 0.5\r\n";
        return 0;
    }
    const std::vector<std::string> in = Lines(zust ? "TO_FITZ.DAT" : "TO_FIT.DAT");
    if (in.size() < 12) return 2;
    if (mode == "none") return 0;

    std::vector<double> werte(zust ? 24 : 20, 0.0);
    for (int k = 0; k < 12; ++k) {
        double start = 0;
        bool fix = false;
        if (zust) {
            const int b = k / 4, c = k % 4;
            start = Liste(in[static_cast<size_t>(4 * b)])[static_cast<size_t>(c)];
            fix = Liste(in[static_cast<size_t>(4 * b + 3)])[static_cast<size_t>(c)] != 0;
        } else {
            fix = std::stoi(in[static_cast<size_t>(4 * k)]) != 0;
            start = std::stod(in[static_cast<size_t>(4 * k + 1)]);
        }
        werte[static_cast<size_t>(k)] = fix ? start : start + (k + 1) / (mode == "digits" ? 7.0 : 10.0);
    }
    if (!zust && in.size() > 54)
        for (int v = 12; v < 16; ++v)
            werte[static_cast<size_t>(v)] = std::stod(in[static_cast<size_t>(38 + v)]);

    std::ofstream out(zust ? "FROM_FITZ.DAT" : "FROM_FIT.DAT", std::ios::binary);
    if (mode == "digits") out.precision(17);
    const size_t n = mode == "short" ? 10 : werte.size();
    for (size_t v = 0; v < n; ++v) out << werte[v] << (v % 4 == 3 ? "\r\n" : ", ");
    if (mode == "short") return 0;
    if (mode == "garbage")
        out << "many, 0.1\r\n";
    else
        out << (mode == "iter20000" ? 20000 : static_cast<int>(in.size())) << "\r\n"
            << (mode == "zero" ? 0.0 : 0.0125) << "\r\n";
    return 0;
}
