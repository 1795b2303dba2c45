/*
 * Turns the text of a TO_BATCH.DAT into the program state and the batch task. One cursor walks the
 * text with one value per line, so a value is known only by its position and the order of the read
 * calls is the file format. The header comes first, since its component count and model decide how
 * many lines follow; then come the component blocks, the group lines of two of the models, the
 * pair parameters and the still-pot amounts. A bad line throws a Fault that ReadToBatch turns into
 * the error text.
 */
#include "ToBatchReader.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "base/TextFile.h"
#include "base/TextForms.h"
#include "core/distillation/BatchDateien.h"

namespace mixtherm::batch {

namespace {

// Any fault of the file; caught in ReadToBatch, never outside.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number as the file writes it (".1013250E+03", " 3 ", "1.5D-3"), blanks around it ignored.
bool ParseNumber(const std::string& t, double& v) {
    return ExchangeNumber(Trim(t), v);
}

// Hands out the lines in order. pos_ is the index of the next line and so also the 1-based number
// of the line just read, which is why Fail can name the faulty line without further bookkeeping.
class Lines {
  public:
    explicit Lines(const std::string& text) : lines_(SplitLines(text)) {}

    std::string Text(const std::string& what) {
        if (pos_ >= lines_.size())
            throw Fault("the file ends at line " + std::to_string(pos_) + ", before " + what + ".");
        return lines_[pos_++];
    }
    double Real(const std::string& what) {
        const std::string t = Text(what);
        double v = 0;
        if (!ParseNumber(t, v)) Fail(what, "\"" + Trim(t) + "\" is not a number");
        return v;
    }
    // A number within [lo, hi]; `range` says the limits in words.
    double Real(const std::string& what, double lo, double hi, const std::string& range) {
        const double v = Real(what);
        if (v < lo || v > hi) Fail(what, GenDouble(v) + " is not " + range);
        return v;
    }
    int Int(const std::string& what, int lo, int hi) {
        const double v = Real(what);
        // The test against floor runs before the cast, so 3.0 or .3E+01 passes as 3 while 2.5 is
        // refused instead of cut to 2.
        if (v != std::floor(v) || v < lo || v > hi)
            Fail(what, GenDouble(v) + " is not a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi));
        return static_cast<int>(v);
    }
    [[noreturn]] void Fail(const std::string& what, const std::string& why) const {
        throw Fault("line " + std::to_string(pos_) + " (" + what + "): " + why + ".");
    }
    void ExpectEnd() {
        for (; pos_ < lines_.size(); ++pos_)
            if (!Trim(lines_[pos_]).empty()) {
                // Steps past the offending line first, so that Fail reports its 1-based number;
                // the text is then at pos_ - 1. Blank lines at the end are accepted.
                ++pos_;
                Fail("after the still-pot filling", "unexpected text \"" + Trim(lines_[pos_ - 1]) + "\"");
            }
    }

  private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
};

std::string Of(const std::string& what, int i) {
    return what + " of component " + std::to_string(i);
}

float Single(double v) {
    return static_cast<float>(v);
}

void ReadHeader(Lines& in, ProgramState& s, BatchTask& t) {
    t.n = in.Int("number of components", 2, 10);
    const int model = in.Int("activity-coefficient model", 0, 21);
    if (model != 0 && model != 1 && model != 2 && model != 4 && model != 9 && model != 20 && model != 21)
        in.Fail("activity-coefficient model", std::to_string(model) + " is none of 0, 1, 2, 4, 9, 20, 21");
    const int unit = in.Int("unit of the binary parameters", 0, 3);
    const int vapour = in.Int("vapour-phase model", 0, 2);

    // Must come before the component blocks, which write into slots 1..n of these arrays.
    DimKomponentenArrays(s, static_cast<int16_t>(t.n));
    s.mix.nKomp = static_cast<int16_t>(t.n);
    s.model.bPhiPhiKonzept = kFalse;
    s.model.iGEModell = static_cast<int16_t>(model);
    s.model.iDampfKorrektur = static_cast<int16_t>(vapour);
    s.model.iParSet = 1;
    // The file carries the unit of the first pair only: every pair is read in it.
    for (int q = 1; q <= s.mix.nBinaerPaare; ++q) s.model.aParEinheit(1, q) = static_cast<int16_t>(unit);

    // Has to be positive because the stage equations divide by p and take its logarithm. With a
    // pressure drop of 0 or more the top plate has the lowest pressure, so this bound covers the
    // plates below too.
    t.pTop = in.Real("pressure at the top of the column", 1e-6, 1e9, "above 0 kPa");
    t.dpPlate = in.Real("pressure drop per plate", 0, 1e9, "0 kPa or more");
    t.plates = in.Int("number of theoretical plates", 0, 1000);
    t.refluxRatio = in.Real("reflux ratio", 0, 1e9, "0 or more");
    // The value is not kept, but its line must be consumed or every later value would shift by
    // one.
    in.Real("number of distillate fractions");
    t.steps = in.Int("number of time steps", 1, 32767);
    t.duration = in.Real("duration of the distillation", 1e-30, 1e30, "above 0");
    t.tTopGuess = in.Real("estimate of the overhead temperature");
    t.tBottomGuess = in.Real("estimate of the bottom temperature");
    t.residue = in.Real("amount left in the still pot", 1e-300, 1e300, "above 0 kmol");
    t.epsilon = in.Real("accuracy epsilon", 1e-300, 0.1, "above 0 and at most 0.1");
    // The window writes the limit as typed, fractions included; a run never waits on more than 1000.
    const double limit = in.Real("maximum number of iterations", 1, 1e30, "1 or more");
    // Capped while still a double, since 1e30 does not fit an int: 250.7 gives 250 and 1e30 gives
    // 1000.
    t.maxIter = static_cast<int>(std::min(std::floor(limit), 1000.0));
}

// The code decides how many coefficient lines follow. A code without a branch here, such as THO,
// takes none; unknown codes are refused later by StageEquilibrium::Prepare.
void ReadVapourPressure(Lines& in, ProgramState& s, int i) {
    MixtureData& m = s.mix;
    const size_t k = static_cast<size_t>(i);
    m.aP0Code[k] = in.Text(Of("vapour-pressure equation", i));
    const std::string code = RTrim(m.aP0Code[k]);
    const auto c = [&](const char* name) { return Single(in.Real(Of(name, i))); };
    if (code == "AUG") {
        AntoineRec& a = m.aP0ParAUG[k];
        // The comma operator evaluates from left to right, so A takes the first line and B the
        // next.
        a.A = c("AUGUST A"), a.B = c("AUGUST B");
    } else if (code == "ALP" || code == "AHP") {
        AntoineRec& a = code == "ALP" ? m.aP0ParALP[k] : m.aP0ParAHP[k];
        a.A = c("ANTOINE A"), a.B = c("ANTOINE B"), a.C = c("ANTOINE C");
    } else if (code == "FRO") {
        FrostRec& f = m.aP0ParFRO[k];
        for (float* v : {&f.A, &f.B, &f.C, &f.D, &f.E, &f.F, &f.G, &f.H, &f.I}) *v = c("FROST coefficient");
    } else if (code == "WAG") {
        WagnerRec& w = m.aP0ParWAG[k];
        // The exponents n3, n4 and n5 each stand directly after their coefficient, so this list
        // must keep the file's order.
        for (float* v : {&w.A1, &w.A2, &w.A3, &w.n3, &w.A4, &w.n4, &w.A5, &w.n5})
            *v = c("WAGNER coefficient");
        w.Tcrit = c("WAGNER T(cr)");
        w.pcrit = c("WAGNER p(cr)");
    }
}

void ReadComponent(Lines& in, ProgramState& s, int i) {
    MixtureData& m = s.mix;
    const size_t k = static_cast<size_t>(i);
    m.aMolMasse[k] = Single(in.Real(Of("molar mass", i), 1e-6, 1e9, "above 0"));
    m.aTc[k] = Single(in.Real(Of("critical temperature", i)));
    m.aPc[k] = Single(in.Real(Of("critical pressure", i)));
    m.aRhoc[k] = Single(in.Real(Of("critical density", i)));
    m.aOmega[k] = Single(in.Real(Of("acentric factor", i)));
    m.aStoff[k].UniquacR = Single(in.Real(Of("UNIQUAC r", i)));
    m.aStoff[k].UniquacQ = Single(in.Real(Of("UNIQUAC q", i)));
    RhoLRec& r = m.aRhoLPar[k];
    for (float* v : {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G})
        *v = Single(in.Real(Of("liquid-density coefficient", i)));
    r.Tcr = Single(in.Real(Of("T(cr) of the liquid-density equation", i)));
    const std::string flag = Trim(in.Text(Of("Wilson-volume flag", i)));
    if (flag != "-1" && flag != "0")
        in.Fail(Of("Wilson-volume flag", i), "\"" + flag + "\" is neither -1 nor 0");
    // Only the first component's flag sets the model; those of the others are checked and then
    // dropped.
    if (i == 1) s.model.bWilsonVolFest = flag == "-1" ? kTrue : kFalse;
    m.aWilsonVol[k] = Single(in.Real(Of("Wilson molar volume", i)));
    ReadVapourPressure(in, s, i);
}

// Pairs run 1-2, 1-3, ..., 2-3, with twenty lines each. Every four lines hold two parameters for
// i-j and then the same two for j-i: for pair 1-2 the first four go to (1,2), (1,2), (2,1), (2,1)
// with v = 1, 2, 1, 2.
void ReadBinaryBlock(Lines& in, ProgramState& s, int n) {
    BinaryParams& P = s.model.ParBinaer;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const std::string what =
                "binary parameter of the pair " + std::to_string(i) + "-" + std::to_string(j);
            for (int v = 1; v <= 9; v += 2) {
                P(1, v, i, j) = in.Real(what);
                P(1, v + 1, i, j) = in.Real(what);
                P(1, v, j, i) = in.Real(what);
                P(1, v + 1, j, i) = in.Real(what);
            }
        }
}

}  // namespace

// Slot 0 is held at 0, so summing the whole vector gives the total in kmol.
double BatchTask::Filling() const {
    return std::accumulate(n0.begin(), n0.end(), 0.0);
}

// Rewrites a count and its groups as seven cells of width 5 joined by commas, unused ones as
// 00000: "2,17,4" becomes "   17,    4,00000,00000,00000,00000,00000". On false, groups may be
// partly written.
bool GroupStringFromLine(const std::string& line, std::string& groups) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t komma = line.find(',', start);
        parts.push_back(
            Trim(line.substr(start, komma == std::string::npos ? std::string::npos : komma - start)));
        if (komma == std::string::npos) break;
        start = komma + 1;
    }
    double count = 0;
    if (!ParseNumber(parts[0], count) || count != std::floor(count) || count < 0 || count > 7 ||
        parts.size() != static_cast<size_t>(count) + 1)
        return false;
    groups.clear();
    for (size_t c = 1; c <= 7; ++c) {
        const bool given = c < parts.size();
        const std::string cell = given ? parts[c] : "00000";
        double v = 0;
        // The length test also protects the padding below: 5 - cell.size() is unsigned and would
        // wrap for a longer cell. Zero is refused because 00000 marks an unused cell.
        if (given && (cell.size() > 5 || !ParseNumber(cell, v) || v <= 0 || v != std::floor(v))) return false;
        groups += (c > 1 ? "," : "") + std::string(5 - cell.size(), ' ') + cell;
    }
    return true;
}

bool ReadToBatch(const std::string& text, ProgramState& s, BatchTask& task, std::string& error) {
    // Clears the task of an earlier read. The state is filled as the lines are read, so after a
    // false return both may be half filled.
    task = BatchTask{};
    try {
        Lines in(text);
        ReadHeader(in, s, task);
        const int n = task.n;
        for (int i = 1; i <= n; ++i) ReadComponent(in, s, i);
        const int model = s.model.iGEModell;
        // These lines exist only for models 20 and 21, after all component blocks rather than
        // inside them.
        if (model == 20 || model == 21)
            for (int i = 1; i <= n; ++i) {
                const std::string what = Of("UNIFAC groups", i);
                const std::string line = in.Text(what);
                StoffRec& st = s.mix.aStoff[static_cast<size_t>(i)];
                if (!GroupStringFromLine(line, model == 20 ? st.ModUnifGruppen : st.OUnifGruppen))
                    in.Fail(what, "\"" + Trim(line) + "\" is no count followed by that many groups");
            }
        ReadBinaryBlock(in, s, n);
        task.n0.assign(static_cast<size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            task.n0[static_cast<size_t>(i)] = in.Real(Of("still-pot amount", i), 0, 1e300, "0 kmol or more");
            // The state gets a single-precision copy; the checks below use the task's doubles.
            s.res.aN0[static_cast<size_t>(i)] = Single(task.n0[static_cast<size_t>(i)]);
        }
        in.ExpectEnd();
        if (!(task.Filling() > 0)) throw Fault("the still pot is empty.");
        // Equality is refused too, as nothing would be left to distil.
        if (task.residue >= task.Filling())
            throw Fault("the amount left at the end (" + GenDouble(task.residue) +
                        " kmol) is not below the filling (" + GenDouble(task.Filling()) + " kmol).");
    } catch (const Fault& f) {
        error = "TO_BATCH.DAT, " + std::string(f.what());
        return false;
    }
    bool volumes = true;
    // One volume of 0 or less clears the flag for the whole mixture.
    for (int i = 1; i <= task.n; ++i) volumes = volumes && s.mix.aWilsonVol[static_cast<size_t>(i)] > 0;
    s.mix.bWilsonVolOK = ToFlag(volumes);
    s.mix.bDatenGeaendert = kTrue;
    s.diag.dSystemP = task.pTop;
    return true;
}

}  // namespace mixtherm::batch
