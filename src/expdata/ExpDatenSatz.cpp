/*
 * Reads files of measured points into memory and sorts and classifies the resulting lists. LiesEx5
 * is the one parser: ViewExpFile uses it to fill a preview and leaves the loaded data alone, while
 * LoadExpFile copies its result into the shared state, either replacing the list or appending to
 * it. Every point list here runs from element 1 to n, with element 0 as an unused filler, so a
 * vector of n points has size n + 1. Classification may reorder the list it is given.
 */
#include "expdata/ExpDatenSatz.h"

#include <cmath>
#include <utility>

#include "shell/Declare.h"
#include "shell/FeldLeser.h"
#include "shell/TextFile.h"
#include "shell/TextForms.h"

namespace mixtherm {

// The point vector keeps its elements; only the count of 0 marks them as invalid, so readers must
// go by nExpPunkte and not by the vector's size.
void ClearExpData(ProgramState& s) {
    s.exp.nExpPunkte = 0;
    s.exp.sExpCAS1.clear();
    s.exp.sExpCAS2.clear();
    s.exp.sExpKompLabel1.clear();
    s.exp.sExpKompLabel2.clear();
    s.ui.shell->SetEnabled("Toolbar1_16", false);
}

namespace {

// T and p are narrowed to single precision, so values that differ only beyond it count as equal
// when sorting and counting. Any key other than "T" and "p" selects xL2.
double Schluessel(const ExpPunktRec& p, const std::string& key) {
    if (key == "T") return static_cast<float>(p.T);
    if (key == "p") return static_cast<float>(p.p);
    return p.xL2;
}

// The number of points 1..n that carry exactly the value of point 1 (the lowest after sorting).
int GleicheWieErster(const std::vector<ExpPunktRec>& punkte, int n, const std::string& key) {
    // Needs n >= 1 and a list sorted by the same key, because counting stops at the first
    // differing point.
    int count = 1;
    while (count < n && Schluessel(punkte[static_cast<size_t>(count + 1)], key) == Schluessel(punkte[1], key))
        ++count;
    return count;
}

// Collects the distinct levels of a sorted list: levels[0] receives their number, levels[1]
// onwards their values. Each point is compared with the value that opened the current level, not
// with its neighbour: 10.0, 10.08, 10.16 gives two levels, 10.0 and 10.16, as the third point is
// 0.16 away from the first.
void Niveaus(const std::vector<ExpPunktRec>& punkte, int n, const std::string& key,
             std::vector<double>& levels) {
    if (levels.size() < 2) levels.resize(2, 0.0);
    float v = static_cast<float>(Schluessel(punkte[1], key));
    levels[1] = v;
    size_t count = 1;
    for (int k = 1; k <= n; ++k) {
        const float x = static_cast<float>(Schluessel(punkte[static_cast<size_t>(k)], key));
        if (std::fabs(x - v) > 0.1f) {
            ++count;
            if (levels.size() < count + 1) levels.resize(count + 1, 0.0);
            levels[count] = x;
            v = x;
        }
    }
    // The vector only ever grows, so entries beyond this count may stem from an earlier call.
    levels[0] = static_cast<double>(count);
}

}  // namespace

// Ascending bubble sort in place. Only a strictly greater key is swapped, so points with equal
// keys keep their order; an unknown key leaves the list as it is.
void SortExpData(std::vector<ExpPunktRec>& punkte, int n, const std::string& key) {
    if (key != "T" && key != "p" && key != "xL") return;
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    for (int last = n - 1; last >= 1; --last) {
        bool swapped = false;
        for (int i = 1; i <= last; ++i) {
            auto& a = punkte[static_cast<size_t>(i)];
            auto& b = punkte[static_cast<size_t>(i + 1)];
            if (Schluessel(a, key) > Schluessel(b, key)) {
                std::swap(a, b);
                swapped = true;
            }
        }
        // A pass without a swap means the list is in order, so an already sorted list costs a
        // single pass.
        if (!swapped) break;
    }
}

// The tests run in a fixed order and the first hit decides: 1 for constant T, 2 for constant p, 11
// for at least three points on the lowest T, 22 for the same on p, else 0. With n < 1, kind and
// levels stay untouched.
void ClassifyExpData(std::vector<ExpPunktRec>& punkte, int n, int16_t& kind, std::vector<double>& levels) {
    n = std::min(n, static_cast<int>(punkte.size()) - 1);
    if (n < 1) return;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        sumT += static_cast<float>(punkte[static_cast<size_t>(i)].T);
        sumP += static_cast<float>(punkte[static_cast<size_t>(i)].p);
    }
    if (levels.size() < 2) levels.resize(2, 0.0);
    const float T1 = static_cast<float>(punkte[1].T), p1 = static_cast<float>(punkte[1].p);
    // For T = 350.00, 350.02, 350.04 the mean is 350.02, which is 0.02 from the first point and
    // below 0.05: kind 1 with the single level 350.
    if (std::fabs(sumT / static_cast<float>(n) - T1) < 0.05f) {
        kind = 1;
        levels[0] = 1;
        levels[1] = T1;
        return;
    }
    if (std::fabs(sumP / static_cast<float>(n) - p1) < 0.1f) {
        kind = 2;
        levels[0] = 1;
        levels[1] = p1;
        return;
    }
    kind = 0;
    // Sorting brings equal temperatures together at the front, which the count relies on. If this
    // test fails, the list is sorted again by p and stays in that order, even for kind 0.
    SortExpData(punkte, n, "T");
    if (GleicheWieErster(punkte, n, "T") >= 3) {
        kind = 11;
        Niveaus(punkte, n, "T", levels);
        return;
    }
    SortExpData(punkte, n, "p");
    if (GleicheWieErster(punkte, n, "p") >= 3) {
        kind = 22;
        Niveaus(punkte, n, "p", levels);
    }
}

// Works on the loaded list itself, so the stored points may change their order.
void ClassifyExpData(ProgramState& s, int16_t& kind, std::vector<double>& levels) {
    ClassifyExpData(s.exp.aExpPunkte, s.exp.nExpPunkte, kind, levels);
}

// A negative anzahl takes the number of points from the file; any other value overrides it. On
// failure fehler holds the reason, and inhalt may be partly filled.
bool LiesEx5(const std::string& path, Ex5Inhalt& inhalt, std::string& fehler, int anzahl) {
    inhalt = Ex5Inhalt{};
    std::string text;
    if (!ReadTextFile(path, text)) {
        fehler = "File not found";
        return false;
    }
    FeldLeser r(SplitLines(text));
    std::string nummer, kopf;
    int16_t n = 0;
    // The chain stops at the first failed read, so the order of the terms is the order of the
    // fields in the file. Both values read into nummer are discarded.
    const bool ok = r.Feld(nummer) && r.Feld(inhalt.CAS1) && r.Feld(inhalt.Name1) && r.Feld(nummer) &&
                    r.Feld(inhalt.CAS2) && r.Feld(inhalt.Name2) && r.Zeile(inhalt.Kommentar1) &&
                    r.Zeile(inhalt.Kommentar2) && r.Zeile(kopf) && r.Int16(n);
    if (!ok) {
        fehler = r.Fehler();
        return false;
    }
    if (anzahl >= 0) {
        n = static_cast<int16_t>(std::min(anzahl, 32767));
    } else if (n < 1) {
        // A count of 0 must not get through here, since LoadExpFile divides by the number of
        // points.
        fehler = n == 0 ? "Division by zero" : "Invalid number of points";
        return false;
    }
    inhalt.punkte.assign(1, ExpPunktRec{});
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec p;
        float T = 0, pr = 0;
        if (!r.Single(T) || !r.Single(pr) || !r.Zahl(p.xL2) || !r.Zahl(p.xV2)) {
            fehler = r.Fehler();
            return false;
        }
        p.T = T;
        p.p = pr;
        inhalt.punkte.push_back(p);
    }
    return true;
}

// The preview is reset first, and ok is set only at the very end, after a complete read.
void ViewExpFile(ProgramState& s, const std::string& path, Ex5Vorschau& v) {
    v = Ex5Vorschau{};
    Ex5Inhalt inhalt;
    std::string fehler;
    if (!LiesEx5(ResolveAppFile(s, path), inhalt, fehler)) {
        s.ui.msg->SubError("ViewExpFile", fehler);
        return;
    }
    const int n = static_cast<int>(inhalt.punkte.size()) - 1;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec& p = inhalt.punkte[static_cast<size_t>(i)];
        sumT += static_cast<float>(p.T);
        sumP += static_cast<float>(p.p);
        // The preview reads the compositions in single precision.
        if (static_cast<float>(p.xV2) == -1.0f) v.bOhneXV = kTrue;
    }
    // The reference for both mean tests is the last point here, whereas ClassifyExpData takes the
    // first.
    const float Tl = static_cast<float>(inhalt.punkte.back().T),
                pl = static_cast<float>(inhalt.punkte.back().p);
    if (std::fabs(sumT / static_cast<float>(n) - Tl) < 0.05f) {
        v.iTyp = 1;
        v.fNiveau = Tl;
    } else if (std::fabs(sumP / static_cast<float>(n) - pl) <= 0.1f) {
        v.iTyp = 2;
        v.fNiveau = pl;
    }
    v.Name1 = inhalt.Name1;
    v.Name2 = inhalt.Name2;
    v.CAS1 = inhalt.CAS1;
    v.CAS2 = inhalt.CAS2;
    v.Kommentar1 = inhalt.Kommentar1;
    v.Kommentar2 = inhalt.Kommentar2;
    v.n = static_cast<int16_t>(n);
    v.ok = kTrue;
}

namespace {
// Lowers ASCII capitals from the second character on: "ETHYL ACETATE" becomes "Ethyl acetate".
// Other bytes pass unchanged.
std::string NameNormal(const std::string& name) {
    std::string out = name;
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    return out;
}
}  // namespace

void LoadExpFile(ProgramState& s, Flag /*bOhnePruefung*/, Flag bAnhaengen, Flag& ok,
                 const std::string& path) {
    ok = kFalse;
    if (path.size() < 2) return;
    ExpData& e = s.exp;
    // Must come before alt is taken: clearing sets the count to 0, so a replacing load starts at
    // point 1.
    if (bAnhaengen == kFalse) ClearExpData(s);
    Ex5Inhalt inhalt;
    std::string fehler;
    const int alt = std::max<int>(0, e.nExpPunkte);
    if (LiesEx5(ResolveAppFile(s, path), inhalt, fehler, -1) &&
        (inhalt.Name1.empty() || inhalt.Name2.empty())) {
        fehler = "Invalid use of Null";
    }
    // The total has to fit the 16-bit count. The size is looked at only after an error-free read,
    // when the filler element is certain to exist.
    if (!fehler.empty() || alt + static_cast<int>(inhalt.punkte.size()) - 1 > 32767) {
        if (fehler.empty()) fehler = "Overflow";
        s.ui.msg->SubError("LoadExpFile", fehler + ":\r\n" + KuerzePfad(path, 55) + " (exper. data)");
        e.nExpPunkte = 0;
        return;
    }
    e.sExpCAS1 = inhalt.CAS1;
    e.sExpCAS2 = inhalt.CAS2;
    e.sExpKompLabel1 = " (" + std::to_string(s.mix.iBinKomp1) + ") " + NameNormal(inhalt.Name1);
    e.sExpKompLabel2 = " (" + std::to_string(s.mix.iBinKomp2) + ") " + NameNormal(inhalt.Name2);
    if (bAnhaengen == kFalse) {
        e.sExpKommentar1 = inhalt.Kommentar1;
        e.sExpKommentar2 = inhalt.Kommentar2;
    }
    const int n = static_cast<int>(inhalt.punkte.size()) - 1;
    // With 5 points kept and 3 new ones the vector gets 9 elements, and the new points go to 6..8.
    e.aExpPunkte.resize(static_cast<size_t>(alt + n + 1));
    e.bOhneXV = kFalse;
    float sumT = 0, sumP = 0;
    for (int i = 1; i <= n; ++i) {
        ExpPunktRec p = inhalt.punkte[static_cast<size_t>(i)];
        p.bInaktiv = kFalse;
        sumT += static_cast<float>(p.T);
        sumP += static_cast<float>(p.p);
        if (p.xV2 == -1) e.bOhneXV = kTrue;
        e.aExpPunkte[static_cast<size_t>(alt + i)] = p;
    }
    const float T1 = static_cast<float>(e.aExpPunkte[1].T), p1 = static_cast<float>(e.aExpPunkte[1].p);
    if (std::fabs(sumT / static_cast<float>(n) - T1) < 0.05f)
        e.iExpDatenTyp = 1;
    else if (std::fabs(sumP / static_cast<float>(n) - p1) < 0.1f)
        e.iExpDatenTyp = 2;
    else
        e.iExpDatenTyp = 0;
    ok = kTrue;
    e.nExpPunkte = static_cast<int16_t>(alt + n);
}

}  // namespace mixtherm
