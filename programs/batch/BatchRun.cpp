#include "BatchRun.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "BatchColumn.h"
#include "base/Declare.h"
#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/activity/UnifacDateien.h"

namespace mixtherm::batch {

namespace fs = std::filesystem;

namespace {

constexpr double kSubStep = 0.05;      // largest sub-step as a share of the still pot
constexpr double kMinSubStep = 1e-9;  // smallest sub-step as a share of the filling
constexpr double kThoroughSubStep = 1e-5;  // below this share the columns are solved thoroughly
constexpr double kCelsius = 273.15;
const char* const kCrLf = "\r\n";

// The still pot and what the column makes of it at one moment.
class Pot {
  public:
    Pot(BatchColumn& column, const BatchTask& task) : column_(column), n_(task.n) {}

    // The column for the amounts b; `rate` = d ln b / dD (0 for a component that is gone).
    bool Evaluate(const Vec& b, ColumnState& cs, Vec& rate, bool thorough = true) {
        double B = 0;
        for (int i = 1; i <= n_; ++i) B += b[static_cast<size_t>(i)];
        Vec xB(b.size(), 0.0);
        for (int i = 1; i <= n_; ++i) xB[static_cast<size_t>(i)] = b[static_cast<size_t>(i)] / B;
        if (!column_.Solve(xB, cs, thorough)) return false;
        rate.assign(b.size(), 0.0);
        for (int i = 1; i <= n_; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (b[k] > 0 && cs.xD[k] > 0) rate[k] = -cs.xD[k] / b[k];
        }
        return true;
    }

    // One Runge-Kutta step of length h in D on ln b, starting from the known rate k1 at b.
    bool Step(const Vec& b, const Vec& k1, double h, Vec& bNew, bool thorough) {
        ColumnState cs;
        Vec k2, k3, k4;
        if (!Evaluate(Moved(b, k1, h / 2), cs, k2, thorough) || !Evaluate(Moved(b, k2, h / 2), cs, k3, thorough) ||
            !Evaluate(Moved(b, k3, h), cs, k4, thorough))
            return false;
        bNew = b;
        for (size_t k = 1; k < b.size(); ++k)
            if (b[k] > 0) bNew[k] = b[k] * std::exp(h / 6 * (k1[k] + 2 * k2[k] + 2 * k3[k] + k4[k]));
        return true;
    }

  private:
    static Vec Moved(const Vec& b, const Vec& rate, double h) {
        Vec m = b;
        for (size_t k = 1; k < b.size(); ++k)
            if (b[k] > 0) m[k] = b[k] * std::exp(h * rate[k]);
        return m;
    }
    BatchColumn& column_;
    int n_;
};

void Record(BatchStep& st, const BatchTask& task, const Vec& b, const Vec& d, const ColumnState& cs) {
    const double distilled = task.Filling() - task.residue;
    st.b = b;
    st.d = d;
    st.B = st.D = 0;
    for (size_t k = 1; k < b.size(); ++k) {
        st.B += b[k];
        st.D += d[k];
    }
    st.xB.assign(b.size(), 0.0);
    st.xDMean.assign(b.size(), 0.0);
    for (size_t k = 1; k < b.size(); ++k) {
        st.xB[k] = b[k] / st.B;
        st.xDMean[k] = st.D > 0 ? d[k] / st.D : cs.xD[k];
    }
    st.xD = cs.xD;
    st.t = task.duration * st.D / distilled;
    st.TTop = cs.TTop - kCelsius;
    st.TStill = cs.TStill - kCelsius;
    st.iterations = cs.iterations;
}

std::string Num(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void Row(std::string& out, const Vec& v, size_t n) {
    for (size_t k = 1; k <= n; ++k) out += (k > 1 ? "," : "") + Num(v[k]);
    out += kCrLf;
}

// The file in `folder` whose name matches `name` without regard to case, or folder/name.
fs::path InFolder(const std::string& folder, const std::string& name) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (UpperAscii(e.path().filename().string()) == UpperAscii(name)) return e.path();
    return fs::path(folder) / name;
}

void RemoveResult(const std::string& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (UpperAscii(e.path().filename().string()) == "FROM_BATCH.DAT") fs::remove(e.path(), ec);
}

}  // namespace

bool SimulateBatch(ProgramState& s, const BatchTask& task, std::vector<BatchStep>& steps,
                   std::string& error) {
    StageEquilibrium eq(s, task.maxIter);
    if (!eq.Prepare()) {
        error = eq.Why();
        return false;
    }
    BatchColumn column(eq, task);
    Pot pot(column, task);
    const double N0 = task.Filling();
    const double distilled = N0 - task.residue;
    Vec b = task.n0, d(b.size(), 0.0), rate;
    ColumnState cs;
    steps.assign(static_cast<size_t>(task.steps) + 1, BatchStep{});
    const auto failed = [&](int k) {
        error = "no result at step " + std::to_string(k) + " of " + std::to_string(task.steps) +
                " (still pot " + GeneralNumber(N0 - steps[static_cast<size_t>(k > 0 ? k - 1 : 0)].D, 4) +
                " kmol): " + column.Why();
        return false;
    };
    if (!pot.Evaluate(b, cs, rate)) return failed(0);
    column.Keep();
    Record(steps[0], task, b, d, cs);
    // Sub-steps of at most kSubStep of the still pot; a sub-step whose columns fail is halved, so that
    // the column's start (the last solution) lies closer, down to kMinSubStep of the filling.
    double done = 0, h = distilled;
    bool grow = true, trimmed = false;
    for (int k = 1; k <= task.steps; ++k) {
        const double target = k == task.steps ? distilled : distilled * k / task.steps;
        const double largest = kSubStep * (N0 - target);
        while (target - done > 1e-13 * N0) {
            const double remaining = target - done;
            h = std::min({grow ? h * 2 : h, largest, remaining});
            if (h > 0.99 * remaining && !trimmed) h = remaining;
            trimmed = false;
            Vec bNew, rateNew;
            ColumnState csNew;
            // Quick column solutions while the sub-step can still be shortened; thorough ones below.
            const bool thorough = h < kThoroughSubStep * N0;
            if (!pot.Step(b, rate, h, bNew, thorough) || !pot.Evaluate(bNew, csNew, rateNew, thorough)) {
                if (thorough && h < kMinSubStep * N0) return failed(k);
                column.Restore();
                h /= 2;
                grow = false;
                continue;
            }
            // The amount distilled is what the still pot lost; a last short sub-step makes up the
            // difference from h that the integration on ln b leaves. A sub-step that would take more
            // than is left to the result step (a component running out, its rate changing fast) is
            // taken again, shorter.
            double removed = 0;
            for (size_t q = 1; q < b.size(); ++q) removed += b[q] - bNew[q];
            if (removed > remaining + 1e-13 * N0 && removed > 0) {
                column.Restore();
                h *= 0.999 * remaining / removed;
                grow = false;
                trimmed = true;
                continue;
            }
            grow = true;
            done = 0;
            for (size_t q = 1; q < b.size(); ++q) {
                d[q] += b[q] - bNew[q];
                done += d[q];
            }
            b = bNew;
            rate = rateNew;
            cs = csNew;
            column.Keep();
        }
        Record(steps[static_cast<size_t>(k)], task, b, d, cs);
    }
    return true;
}

std::string FromBatchText(const BatchTask& task, const std::vector<BatchStep>& steps) {
    const size_t n = static_cast<size_t>(task.n);
    std::string out =
        "DOZEZADO.EXE batch rectification: still pot, zero-holdup column, constant molar overflow";
    out += kCrLf;
    out += "components " + std::to_string(n) + ", plates " + std::to_string(task.plates) + ", reflux ratio " +
           Num(task.refluxRatio) + ", top pressure " + Num(task.pTop) + " kPa, pressure drop per plate " +
           Num(task.dpPlate) + " kPa" + kCrLf;
    out +=
        "per step: step, time; x(D); collected distillate; x(B); T(top) degC, T(still) degC, still pot "
        "kmol, distillate kmol, column passes";
    out += kCrLf;
    out += std::string("$T") + kCrLf + std::to_string(n) + "," + std::to_string(task.steps) + kCrLf;
    for (size_t k = 1; k < steps.size(); ++k) {
        const BatchStep& st = steps[k];
        out += std::to_string(k) + "," + Num(st.t) + kCrLf;
        Row(out, st.xD, n);
        Row(out, st.xDMean, n);
        Row(out, st.xB, n);
        out += Num(st.TTop) + "," + Num(st.TStill) + "," + Num(st.B) + "," + Num(st.D) + "," +
               std::to_string(st.iterations) + kCrLf;
    }
    return out;
}

std::string FromBatchErrorText(const std::string& message) {
    return std::string("DOZEZADO.EXE: no result") + kCrLf + "error: " + message + kCrLf;
}

int RunBatchProgram(const std::string& folder, const std::string& programFolder, std::string& message) {
    RemoveResult(folder);
    const fs::path input = InFolder(folder, "TO_BATCH.DAT");
    std::string text;
    if (!ReadTextFile(input.string(), text)) {
        message = "TO_BATCH.DAT is missing in " + folder + ".";
        return kBatchBadInput;
    }
    ProgramState s;
    s.app.sAppPfad = programFolder;
    BatchTask task;
    if (!ReadToBatch(text, s, task, message)) return kBatchBadInput;
    const int model = s.model.iGEModell;
    if (model == 20 || model == 21) {
        SucheUnifacDateien(s);
        const std::string& file = model == 20 ? s.model.sModUnifDatei : s.model.sOUnifDatei;
        if (FileExists(s, file) == kFalse) {
            message = "no UNIFAC parameter file in " + programFolder + ".";
            return kBatchBadInput;
        }
    }
    std::vector<BatchStep> steps;
    const bool ok = SimulateBatch(s, task, steps, message);
    const std::string out = ok ? FromBatchText(task, steps) : FromBatchErrorText(message);
    if (!WriteFileAtomic((fs::path(folder) / "FROM_BATCH.DAT").string(), out)) {
        message = "FROM_BATCH.DAT could not be written in " + folder + ".";
        return kBatchNoResult;
    }
    return ok ? kBatchDone : kBatchNoResult;
}

}  // namespace mixtherm::batch
