#include "base/Zustandsbild.h"

#include <concepts>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "base/Felder.h"

namespace mixtherm {

namespace {

// What one member can do: compare, copy, show its difference.
struct Feldart {
    std::string name;
    bool (*gleich)(const ProgrammThemen&, const ProgrammThemen&);
    void (*kopiere)(ProgrammThemen&, const ProgrammThemen&);
    std::string (*unterschied)(const ProgrammThemen&, const ProgrammThemen&);
    std::shared_ptr<const void> (*wert)(const ProgrammThemen&);
    bool (*gleichWert)(const ProgrammThemen&, const void*);
};

template <size_t T, size_t F, class P>
auto& Mitglied(P& s) {
    return std::get<F>(felder::Binden(std::get<T>(felder::Binden(s))));
}

template <class W>
std::string Wert(const W& w) {
    std::ostringstream o;
    if constexpr (std::is_same_v<W, std::string>)
        o << '"' << w << '"';
    else if constexpr (std::is_arithmetic_v<W>)
        o << +w;
    else
        o << "(value)";
    return o.str();
}

template <class W>
concept Folge = requires(const W& w) {
    w.size();
    w.begin();
    w.end();
} && !std::is_same_v<W, std::string>;

template <class W>
std::string Unterschied(const W& a, const W& b) {
    if constexpr (Folge<W>) {
        if (a.size() != b.size())
            return std::to_string(a.size()) + " entries -> " + std::to_string(b.size()) + " entries";
        size_t i = 0;
        auto j = b.begin();
        for (auto k = a.begin(); k != a.end(); ++k, ++j, ++i)
            if (!(*k == *j)) return "entry " + std::to_string(i) + ": " + Wert(*k) + " -> " + Wert(*j);
        return "(equal)";
    } else {
        return Wert(a) + " -> " + Wert(b);
    }
}

template <size_t T, size_t F>
Feldart Art(std::string_view thema, std::string_view feld) {
    using W = std::remove_cvref_t<decltype(Mitglied<T, F>(std::declval<ProgrammThemen&>()))>;
    static_assert(std::equality_comparable<W>, "every member of the state compares as a whole");
    return {std::string(thema) + "." + std::string(feld),
            [](const ProgrammThemen& a, const ProgrammThemen& b) { return Mitglied<T, F>(a) == Mitglied<T, F>(b); },
            [](ProgrammThemen& z, const ProgrammThemen& q) { Mitglied<T, F>(z) = Mitglied<T, F>(q); },
            [](const ProgrammThemen& a, const ProgrammThemen& b) {
                return Unterschied(Mitglied<T, F>(a), Mitglied<T, F>(b));
            },
            [](const ProgrammThemen& a) -> std::shared_ptr<const void> {
                return std::make_shared<const W>(Mitglied<T, F>(a));
            },
            [](const ProgrammThemen& a, const void* w) { return Mitglied<T, F>(a) == *static_cast<const W*>(w); }};
}

template <size_t T, size_t... F>
void ArtenDesThemas(std::vector<Feldart>& v, std::index_sequence<F...>) {
    using Thema = std::remove_cvref_t<decltype(std::get<T>(felder::Binden(std::declval<ProgrammThemen&>())))>;
    (v.push_back(Art<T, F>(felder::kNamen<ProgrammThemen>[T], felder::kNamen<Thema>[F])), ...);
}

template <size_t... T>
std::vector<Feldart> AlleArten(std::index_sequence<T...>) {
    std::vector<Feldart> v;
    (ArtenDesThemas<T>(
         v, std::make_index_sequence<felder::kAnzahl<std::remove_cvref_t<
                decltype(std::get<T>(felder::Binden(std::declval<ProgrammThemen&>())))>>>()),
     ...);
    return v;
}

const std::vector<Feldart>& Arten() {
    static const std::vector<Feldart> arten =
        AlleArten(std::make_index_sequence<felder::kAnzahl<ProgrammThemen>>());
    return arten;
}

}  // namespace

Feldmenge::Feldmenge() : an_(Feldanzahl(), false) {}

bool Feldmenge::Leer() const {
    for (bool b : an_)
        if (b) return false;
    return true;
}

size_t Feldanzahl() {
    return Arten().size();
}

const std::string& Feldname(Zustandsfeld f) {
    return Arten().at(f).name;
}

bool FeldNachName(const std::string& name, Zustandsfeld& f) {
    const auto& a = Arten();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name == name) {
            f = static_cast<Zustandsfeld>(i);
            return true;
        }
    return false;
}

std::vector<Zustandsfeld> FelderMitPraefix(const std::string& praefix) {
    std::vector<Zustandsfeld> v;
    const auto& a = Arten();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name.compare(0, praefix.size(), praefix) == 0) v.push_back(static_cast<Zustandsfeld>(i));
    return v;
}

Feldwert::Feldwert(const ProgrammThemen& s, Zustandsfeld f) : f_(f), wert_(Arten().at(f).wert(s)) {}

bool Feldwert::GleichWie(const ProgrammThemen& s) const {
    return Arten()[f_].gleichWert(s, wert_.get());
}

bool Gleich(const ProgrammThemen& a, const ProgrammThemen& b, Zustandsfeld f) {
    return Arten().at(f).gleich(a, b);
}

void Uebertrage(ProgrammThemen& ziel, const ProgrammThemen& quelle, Zustandsfeld f) {
    Arten().at(f).kopiere(ziel, quelle);
}

std::vector<Zustandsfeld> Unterschiede(const ProgrammThemen& a, const ProgrammThemen& b,
                                       const Feldmenge* ohne) {
    std::vector<Zustandsfeld> v;
    const auto& arten = Arten();
    for (size_t i = 0; i < arten.size(); ++i) {
        const auto f = static_cast<Zustandsfeld>(i);
        if (ohne && ohne->Enthaelt(f)) continue;
        if (!arten[i].gleich(a, b)) v.push_back(f);
    }
    return v;
}

std::string UnterschiedeText(const ProgrammThemen& vorher, const ProgrammThemen& nachher,
                             const Feldmenge* ohne) {
    std::string text;
    for (Zustandsfeld f : Unterschiede(vorher, nachher, ohne))
        text += Feldname(f) + ": " + Arten()[f].unterschied(vorher, nachher) + "\n";
    return text;
}

}  // namespace mixtherm
