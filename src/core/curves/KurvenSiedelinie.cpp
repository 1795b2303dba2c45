#include "core/curves/KurvenSiedelinie.h"

#include <algorithm>
#include <cmath>

#include "core/curves/DiagrammKatalogFragen.h"
#include "core/curves/kurven.h"

namespace mixtherm::kurven {

namespace {

// Compositions between stretches are searched for bubble points at this spacing of liquid fractions.
constexpr double kSuchAbstand = 0.02;

// Where x lies along the sweep: 0 at its start, 1 at its end.
double Lage(const Lauf& r, double x) {
    return (x - r.x0) * r.vorzeichen;
}
double AnDerLage(const Lauf& r, double lage) {
    return r.x0 + r.vorzeichen * lage;
}

double Anfang(const Lauf& r, const SiedeTeil& t) {
    double a = 1;
    for (const SiedePunkt& q : t.punkte) a = std::min(a, Lage(r, q.x));
    return a;
}
double Ende(const Lauf& r, const SiedeTeil& t) {
    double e = 0;
    for (const SiedePunkt& q : t.punkte) e = std::max(e, Lage(r, q.x));
    return e;
}

SiedeTeil Rueckwaerts(const Zweig& z, SiedeEnde hinten) {
    return {{z.punkte.rbegin(), z.punkte.rend()}, z.ende, hinten};
}

// A stretch traced from `von` as a part in the order of the sweep.
SiedeTeil ImLauf(const Lauf& r, const Zweig& z, double von) {
    if (von == r.x0) return {z.punkte, SiedeEnde::Rein, z.ende};
    return Rueckwaerts(z, SiedeEnde::Rein);
}

// Appends `hinten` to `vorn` where the two meet at the last point of `vorn`, the first of `hinten`.
void Verbinde(SiedeTeil& vorn, const SiedeTeil& hinten) {
    vorn.punkte.insert(vorn.punkte.end(), hinten.punkte.begin() + 1, hinten.punkte.end());
    vorn.hinten = hinten.hinten;
}

// The stretches of the line in the order of the sweep, and the search of the compositions between them
// for bubble points that no stretch reached: a stretch of the line of its own, or one that the stretches
// from the pure components lost, traced both ways from where it was found.
class Zusammenbau {
  public:
    Zusammenbau(const Lauf& r, SiedeVerfolger& v) : r_(r), v_(v) {}
    std::vector<SiedeTeil> teile;

    void Suche() {
        // The gaps between the stretches and the pure components.
        struct Bereich {
            double von, bis;
        };
        std::vector<Bereich> bereiche;
        double lage = 0;
        for (const SiedeTeil& t : teile) {
            bereiche.push_back({lage, Anfang(r_, t)});
            lage = std::max(lage, Ende(r_, t));
        }
        bereiche.push_back({lage, 1});
        // Also close to either end of a gap, where a stretch that was lost most likely goes on.
        for (const Bereich& b : bereiche) {
            if (!(b.bis > b.von)) continue;
            const double rand = std::min(kSuchAbstand, b.bis - b.von) / 4;
            std::vector<double> lagen{b.von + rand};
            for (double l = b.von + kSuchAbstand; l < b.bis - rand; l += kSuchAbstand) lagen.push_back(l);
            lagen.push_back(b.bis - rand);
            for (double l : lagen)
                if (Offen(l)) Probe(l);
        }
    }

  private:
    // The neighbours of a position on either side: the stretch ending last before, the one beginning first
    // after (-1: none).
    void Nachbarn(double lage, int& links, int& rechts) const {
        links = rechts = -1;
        for (size_t n = 0; n < teile.size(); ++n) {
            if (Ende(r_, teile[n]) < lage && (links < 0 || Ende(r_, teile[n]) > Ende(r_, teile[links])))
                links = static_cast<int>(n);
            if (Anfang(r_, teile[n]) > lage &&
                (rechts < 0 || Anfang(r_, teile[n]) < Anfang(r_, teile[rechts])))
                rechts = static_cast<int>(n);
        }
    }

    // A position no stretch covers and that lies not beyond a critical point, where the line ends.
    bool Offen(double lage) const {
        for (const SiedeTeil& t : teile)
            if (Anfang(r_, t) <= lage && lage <= Ende(r_, t)) return false;
        int links = -1, rechts = -1;
        Nachbarn(lage, links, rechts);
        return !(links >= 0 && teile[links].hinten == SiedeEnde::Kritisch) &&
               !(rechts >= 0 && teile[rechts].vorn == SiedeEnde::Kritisch);
    }

    void Probe(double lage) {
        SiedePunkt keim;
        if (!v_.Keim(AnDerLage(r_, lage), keim)) return;
        int links = -1, rechts = -1;
        Nachbarn(lage, links, rechts);
        const SiedePunkt* tl = links >= 0 ? &teile[links].punkte.back() : nullptr;
        const SiedePunkt* tr = rechts >= 0 ? &teile[rechts].punkte.front() : nullptr;
        const Zweig zl = v_.VomKeim(keim, -r_.vorzeichen, tl != nullptr ? tl->x : r_.x0, tl);
        const Zweig zr = v_.VomKeim(keim, r_.vorzeichen, tr != nullptr ? tr->x : r_.xEnd, tr);
        SiedeTeil neu = Rueckwaerts(zl, SiedeEnde::Rein);
        Verbinde(neu, {zr.punkte, SiedeEnde::Rein, zr.ende});
        if (zr.getroffen) {
            Verbinde(neu, teile[rechts]);
            teile.erase(teile.begin() + rechts);
            if (links > rechts) --links;
        }
        if (zl.getroffen) {
            Verbinde(teile[links], neu);
        } else if (neu.punkte.size() >= 2) {
            teile.push_back(neu);
        }
        std::sort(teile.begin(), teile.end(),
                  [this](const SiedeTeil& a, const SiedeTeil& b) { return Anfang(r_, a) < Anfang(r_, b); });
    }

    const Lauf& r_;
    SiedeVerfolger& v_;
};

}  // namespace

bool FolgtSiedelinie(int16_t typ) {
    switch (typ) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
        case 10:
        case 11:
        case 51:
        case 181:
        case 182:
            return true;
        default:
            return false;
    }
}

namespace {

// The scale of the line's steps: the default diagram's, and on a zoomed axis of the boiling, dew or x-y
// diagram the finer one its pixels ask for.
Massstab DiagrammMassstab(Kontext& k, const SiedeBedingung& b) {
    Massstab m = StandardMassstab(k.s, b);
    const DiagramData& d = k.s.diag;
    const double breite = static_cast<double>(d.fXMax) - d.fXMin,
                 hoehe = static_cast<double>(d.fYMax) - d.fYMin;
    if (k.s.opt.iKonzEinheit != 1 && breite > 0 && breite < 1) {
        m.xVon = d.fXMin;
        m.xBis = d.fXMax;
        m.xFenster = m.x * breite;
    }
    if (hoehe > 0) {
        const bool ordinateU = k.iTyp == 1 || k.iTyp == 4, ordinateY = k.iTyp == 3 || k.iTyp == 6;
        if (ordinateU && hoehe * m.y < m.u) m.u = hoehe * m.y;
        if (ordinateY && hoehe < 1) m.y *= hoehe;
    }
    return m;
}

}  // namespace

SiedeLinie SiedelinieEOS(Kontext& k, bool isotherm, const Lauf& r) {
    SiedeLinie linie;
    const SiedeBedingung b{isotherm, isotherm ? k.dT : k.dP, k.i, k.j};
    SiedeVerfolger v(k.s, b, DiagrammMassstab(k, b));
    // The line starts where the single bubble points start it, so that both pass the same points.
    const double von = v.Anfangsseite(), bis = 1 - von, richtung = von == 0 ? 1 : -1;
    const Zweig a = v.VomRand(von, richtung, bis, nullptr);
    if (a.ende == SiedeEnde::Rein && !a.punkte.empty() && a.punkte.back().x == bis) {
        linie.teile.push_back(ImLauf(r, a, von));
        return linie;
    }
    Zusammenbau bau(r, v);
    const Zweig c = v.VomRand(bis, -richtung, von, a.punkte.size() > 1 ? &a.punkte.back() : nullptr);
    if (c.getroffen) {
        // One line: the second stretch goes on where the first stopped, at the point both hold.
        Zweig ganz = a;
        ganz.punkte.insert(ganz.punkte.end(), c.punkte.rbegin() + 1, c.punkte.rend());
        ganz.ende = SiedeEnde::Rein;
        bau.teile.push_back(ImLauf(r, ganz, von));
    } else {
        for (const SiedeTeil& t : {ImLauf(r, a, von), ImLauf(r, c, bis)})
            if (t.punkte.size() >= 2) bau.teile.push_back(t);
        std::sort(bau.teile.begin(), bau.teile.end(),
                  [&r](const SiedeTeil& x, const SiedeTeil& y) { return Anfang(r, x) < Anfang(r, y); });
    }
    bau.Suche();
    linie.teile = bau.teile;
    return linie;
}

namespace {

std::string Anteil(const Kontext& k) {
    return std::string(k.s.opt.iKonzEinheit == 1 ? "ksi(" : "x(") + std::to_string(k.j) + ")";
}

std::string SiedeZahl(const Kontext& k, double xj) {
    return AnzeigeZahl(k.s, k.Abszisse(xj), "0.0000");
}

// The compositions between the drawn points xa and xb as the status names them, "a and b": rounded towards
// each other, so that the named stretch holds neither (0.999986 is no "1.0000"), to as many places beyond
// four as keep the two apart, up to six.
std::string Zwischen(const Kontext& k, double xa, double xb) {
    double a = k.Abszisse(xa), b = k.Abszisse(xb);
    if (a > b) std::swap(a, b);
    // The abscissa is a float: a value that is a multiple of the last place but for that stays.
    constexpr double kFloat = 2e-7;
    std::string maske = "0.0000";
    for (int stellen = 4;; ++stellen, maske += '0') {
        const double f = std::pow(10.0, stellen);
        // (+ 0.0: a -0 of ceil is 0.)
        const double ra = std::ceil((a - kFloat) * f) / f + 0.0, rb = std::floor((b + kFloat) * f) / f;
        if (ra < rb)
            return AnzeigeZahl(k.s, ra, maske.c_str()) + " and " + AnzeigeZahl(k.s, rb, maske.c_str());
        if (stellen == 6)
            return AnzeigeZahl(k.s, a, maske.c_str()) + " and " + AnzeigeZahl(k.s, b, maske.c_str());
    }
}

// What ends a stretch, when it is a volume root.
const char* Wurzel(SiedeEnde e) {
    return e == SiedeEnde::Fluessig ? "the liquid root ends at "
           : e == SiedeEnde::Dampf  ? "the vapour root ends at "
                                    : nullptr;
}

// One side of a gap: the end of a stretch, or a pure component that no stretch reaches.
struct Seite {
    double x;
    SiedeEnde ende;
    bool rein;
};

// What the status says of the end of a stretch that has no stretch across from it.
std::string Einzeln(const Kontext& k, const Seite& s) {
    if (s.rein) return {};
    const std::string bei = Anteil(k) + " = " + SiedeZahl(k, s.x);
    if (s.ende == SiedeEnde::Kritisch) return "the curve ends at the mixture critical point, " + bei;
    const char* w = Wurzel(s.ende);
    return "the curve breaks off at " + bei +
           (w != nullptr ? std::string(" (") + w + SiedeZahl(k, s.x) + ")" : "");
}

// What the status says of the compositions between two sides: where neither is a critical point, that
// no bubble point was found there, and which volume root ends on either side.
std::string Luecke(const Kontext& k, Seite a, Seite b) {
    if (a.ende == SiedeEnde::Kritisch || b.ende == SiedeEnde::Kritisch) {
        const std::string sa = Einzeln(k, a), sb = Einzeln(k, b);
        return sa.empty() ? sb : sb.empty() ? sa : sa + "; " + sb;
    }
    if (a.x > b.x) std::swap(a, b);
    std::string text = "no bubble point found for " + Anteil(k) + " between " + Zwischen(k, a.x, b.x);
    const char* wa = a.rein ? nullptr : Wurzel(a.ende);
    const char* wb = b.rein ? nullptr : Wurzel(b.ende);
    if (wa != nullptr && wb != nullptr && a.ende == b.ende)
        return text + " (" + wa + SiedeZahl(k, a.x) + " and at " + SiedeZahl(k, b.x) + ")";
    if (wa != nullptr && wb != nullptr)
        return text + " (" + wa + SiedeZahl(k, a.x) + ", " + wb + SiedeZahl(k, b.x) + ")";
    if (wa != nullptr) return text + " (" + wa + SiedeZahl(k, a.x) + ")";
    if (wb != nullptr) return text + " (" + wb + SiedeZahl(k, b.x) + ")";
    return text;
}

}  // namespace

std::string SiedeHinweis(const Kontext& k, const Lauf& r, const SiedeLinie& linie) {
    std::string text;
    auto anfuegen = [&text](const std::string& satz) {
        if (!satz.empty()) text += (text.empty() ? "" : "; ") + satz;
    };
    // The stretches in the sweep's order, with the pure components as their outer neighbours. Stretches of
    // two solutions that pass one another have no gap between them: each end is named on its own.
    Seite von{r.x0, SiedeEnde::Rein, true};
    for (const SiedeTeil& t : linie.teile) {
        const Seite vorn{t.punkte.front().x, t.vorn, t.punkte.front().x == r.x0};
        if (Lage(r, vorn.x) > Lage(r, von.x)) {
            anfuegen(Luecke(k, von, vorn));
        } else if (!(vorn.x == von.x && vorn.rein)) {
            anfuegen(Einzeln(k, von));
            anfuegen(Einzeln(k, vorn));
        }
        von = {t.punkte.back().x, t.hinten, t.punkte.back().x == r.xEnd && t.hinten == SiedeEnde::Rein};
    }
    if (!(von.rein && von.x == r.xEnd)) anfuegen(Luecke(k, von, {r.xEnd, SiedeEnde::Rein, true}));
    return text;
}

void SetzeHinweis(Kontext& k, const Lauf& r, const SiedeLinie& linie) {
    const std::string hinweis = SiedeHinweis(k, r, linie);
    if (hinweis.empty()) return;
    const size_t rest = k.sStatus.find_first_not_of(' ');
    k.sStatus = rest == std::string::npos ? hinweis : hinweis + "   " + k.sStatus.substr(rest);
}

}  // namespace mixtherm::kurven
