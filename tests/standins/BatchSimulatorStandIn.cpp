// A stand-in for the batch-distillation simulator, for tests only: it reads TO_BATCH.DAT of its
// current folder as the exchange layout gives it and writes FROM_BATCH.DAT with a made-up but tidy course
// of the distillation (no column model at all). The first number after "$T" is the count of lines it
// read, so a test can check the input file's length; the per-step compositions are the still-pot filling
// shifted towards the first component on top and away from it in the bottom. A file STANDIN.CFG holding
// "none" makes it end without a result file; "broken" makes it end normally with a result file that breaks
// off in the middle of the first step, as a simulator that crashed while writing would leave it; "fail"
// makes it end with exit code 1, a reason on stderr and a result file without results, as the simulator
// does when the column cannot be computed.
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main() {
    std::ifstream in("TO_BATCH.DAT", std::ios::binary);
    if (!in) {
        std::cerr << "TO_BATCH.DAT missing\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    if (lines.size() < 16) return 3;
    const int n = std::stoi(lines[0]);
    const int steps = std::stoi(lines[9]);
    const double duration = std::stod(lines[10]);
    if (n < 2 || n > 10 || static_cast<int>(lines.size()) < 16 + n) return 4;
    std::vector<double> n0(static_cast<size_t>(n));
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += n0[static_cast<size_t>(i)] = std::stod(lines[lines.size() - n + i]);
    if (sum <= 0) return 5;
    std::string mode;
    std::ifstream("STANDIN.CFG") >> mode;
    if (mode == "none") return 0;
    if (mode == "fail") {
        std::ofstream("FROM_BATCH.DAT", std::ios::binary) << "DOZEZADO.EXE: no result\r\n";
        std::cerr << "DOZEZADO.EXE: stand-in failing on purpose at step 3\n";
        return 1;
    }
    if (mode == "broken") {
        std::ofstream("FROM_BATCH.DAT", std::ios::binary)
            << "broken simulator\r\n$T\r\n3,5\r\n1,20\r\n.5,.3,.2\r\n";
        return 0;
    }

    std::ofstream out("FROM_BATCH.DAT", std::ios::binary);
    out << "stand-in batch simulator\r\n$T\r\n" << lines.size() << "," << steps << "\r\n";
    for (int k = 1; k <= steps; ++k) {
        const double t = duration * k / steps;
        auto composition = [&](double sign) {
            std::vector<double> x(static_cast<size_t>(n));
            double s = 0;
            for (int i = 0; i < n; ++i)
                s += x[static_cast<size_t>(i)] =
                    n0[static_cast<size_t>(i)] * std::exp(sign * i * (1 - t / duration));
            for (double& v : x) v /= s;
            return x;
        };
        out << k << "," << t << "\r\n";
        for (double sign : {-1.0, 0.0, 1.0}) {
            for (double v : composition(sign)) out << v << " ";
            out << "\r\n";
        }
        out << 60 + 20 * t / duration << "," << 80 + 20 * t / duration << ",0,0,0\r\n";
    }
    return 0;
}
