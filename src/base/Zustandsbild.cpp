/*
 * Turns the topics and members that base/Felder.h binds into one table, built at the first call
 * and constant afterwards. An entry joins a member's name and byte distance to functions compiled
 * for its type, so comparing, copying and reporting come down to looking an entry up by number and
 * applying it to the states passed in. The number is the index in that table, which holds for the
 * run of the program but moves when a member is declared before others.
 */
#include "base/Zustandsbild.h"

#include <concepts>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "base/Felder.h"

namespace mixtherm {

namespace {

// What one member can do: compare, copy, show its difference. The operations depend on the member's
// type only and reach the member by its place in the state, so each is compiled once per type.
struct Feldart {
    std::string name;
    size_t abstand;  // bytes from the start of the state to the member
    // These functions take addresses of the member itself, as In returns them, not of the state,
    // and trust them to point to the type the entry was made for.
    bool (*gleich)(const void*, const void*);
    void (*kopiere)(void*, const void*);
    std::string (*unterschied)(const void*, const void*);
    std::shared_ptr<const void> (*wert)(const void*);

    // The parameter type matters: a ProgramState passed here becomes its ProgrammThemen part
    // first, and the distance counts from there.
    const void* In(const ProgrammThemen& s) const { return reinterpret_cast<const char*>(&s) + abstand; }
    void* In(ProgrammThemen& s) const { return reinterpret_cast<char*>(&s) + abstand; }
};

template <class W>
std::string Wert(const W& w) {
    // The unary plus below promotes small integer types, so a one-byte 65 prints as 65 and not as
    // the letter A. Doubles print with the stream's six significant digits, so 1 and 1.0000001
    // both read 1.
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
        // Equal sizes are settled first because the loop tests only the end of a while j runs
        // along in b. For {1, 2, 3} and {1, 5, 3} the result is "entry 1: 2 -> 5", counted from 0.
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

// A table: its first element that differs, by its indices.
template <class T>
std::string Unterschied(const Array2D<T>& a, const Array2D<T>& b) {
    // The loops below index both tables with the bounds of a, so they may run only when all four
    // bounds agree.
    if (a.LBound1() != b.LBound1() || a.UBound1() != b.UBound1() || a.LBound2() != b.LBound2() ||
        a.UBound2() != b.UBound2())
        return "bounds (" + std::to_string(a.UBound1()) + ", " + std::to_string(a.UBound2()) + ") -> (" +
               std::to_string(b.UBound1()) + ", " + std::to_string(b.UBound2()) + ")";
    for (int i = a.LBound1(); i <= a.UBound1(); ++i)
        for (int j = a.LBound2(); j <= a.UBound2(); ++j)
            if (!GleicheWerte(std::vector<T>{a(i, j)}, std::vector<T>{b(i, j)}))
                return "(" + std::to_string(i) + ", " + std::to_string(j) + "): " + Wert(a(i, j)) + " -> " +
                       Wert(b(i, j));
    return "(equal)";
}

template <class W>
bool GleichWert(const W& a, const W& b) {
    return a == b;
}
// Overload resolution prefers this more specialised form for vectors, which therefore compare by
// GleicheWerte; other members, tables included, use their own ==.
template <class T>
bool GleichWert(const std::vector<T>& a, const std::vector<T>& b) {
    return GleicheWerte(a, b);
}

// The lambdas capture nothing and so convert to plain function pointers, with W fixed in each. The
// last one's shared_ptr remembers how to destroy a W even though it is handed out as const void.
template <class W>
Feldart Art(std::string name, size_t abstand) {
    static_assert(std::equality_comparable<W>, "every member of the state compares as a whole");
    return {std::move(name), abstand,
            [](const void* a, const void* b) { return GleichWert(*static_cast<const W*>(a), *static_cast<const W*>(b)); },
            [](void* z, const void* q) { *static_cast<W*>(z) = *static_cast<const W*>(q); },
            [](const void* a, const void* b) { return Unterschied(*static_cast<const W*>(a), *static_cast<const W*>(b)); },
            [](const void* a) -> std::shared_ptr<const void> { return std::make_shared<const W>(*static_cast<const W*>(a)); }};
}

static_assert(!std::is_polymorphic_v<ProgrammThemen>, "members are reached by their place in the state");

size_t Abstand(const ProgrammThemen& s, const void* mitglied) {
    return static_cast<size_t>(static_cast<const char*>(mitglied) - reinterpret_cast<const char*>(&s));
}

template <size_t T, size_t... F>
void ArtenDesThemas(std::vector<Feldart>& v, const ProgrammThemen& muster, std::index_sequence<F...>) {
    // Binden has to yield references into the sample: if it yielded copies, the distances below
    // would be measured to temporaries. The fold runs left to right, which makes the numbering
    // follow the order of declaration.
    const auto& thema = std::get<T>(felder::Binden(muster));
    using Thema = std::remove_cvref_t<decltype(thema)>;
    static_assert(!std::is_polymorphic_v<Thema>, "members are reached by their place in the state");
    const auto mitglieder = felder::Binden(thema);
    const std::string praefix = std::string(felder::kNamen<ProgrammThemen>[T]) + ".";
    (v.push_back(Art<std::remove_cvref_t<decltype(std::get<F>(mitglieder))>>(
         praefix + std::string(felder::kNamen<Thema>[F]), Abstand(muster, &std::get<F>(mitglieder)))),
     ...);
}

template <size_t... T>
std::vector<Feldart> AlleArten(std::index_sequence<T...>) {
    // The sample lends only its addresses for measuring. No entry keeps a pointer into it, so it
    // can go when the table is finished.
    const auto muster = std::make_unique<const ProgrammThemen>();
    std::vector<Feldart> v;
    (ArtenDesThemas<T>(
         v, *muster,
         std::make_index_sequence<felder::kAnzahl<std::remove_cvref_t<
             decltype(std::get<T>(felder::Binden(std::declval<const ProgrammThemen&>())))>>>()),
     ...);
    return v;
}

const std::vector<Feldart>& Arten() {
    static const std::vector<Feldart> arten =
        AlleArten(std::make_index_sequence<felder::kAnzahl<ProgrammThemen>>());
    return arten;
}

}  // namespace

// Sized from the table, so all sets have the same length and Dazu can index the other one without
// a check.
Feldmenge::Feldmenge() : an_(Feldanzahl(), false) {}

void Feldmenge::Dazu(const Feldmenge& m) {
    for (size_t f = 0; f < an_.size(); ++f)
        if (m.an_[f]) an_[f] = true;
}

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

// Without a match f stays untouched, so a caller sees the value it put there before.
bool FeldNachName(const std::string& name, Zustandsfeld& f) {
    const auto& a = Arten();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name == name) {
            // Zustandsfeld has 16 bits, so numbers stay distinct up to 65536 members.
            f = static_cast<Zustandsfeld>(i);
            return true;
        }
    return false;
}

std::vector<Zustandsfeld> FelderMitPraefix(const std::string& praefix) {
    std::vector<Zustandsfeld> v;
    const auto& a = Arten();
    // A name shorter than the prefix does not match, and an empty prefix matches them all. The dot
    // in "diag." keeps out a topic whose name merely begins with diag.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name.compare(0, praefix.size(), praefix) == 0) v.push_back(static_cast<Zustandsfeld>(i));
    return v;
}

// Takes a copy of the member, so later changes to s do not reach it; copies of a Feldwert share
// that one constant value. An f outside the table throws here, which is why GleichWie can index
// unchecked.
Feldwert::Feldwert(const ProgrammThemen& s, Zustandsfeld f) : f_(f) {
    const Feldart& art = Arten().at(f);
    wert_ = art.wert(art.In(s));
}

bool Feldwert::GleichWie(const ProgrammThemen& s) const {
    const Feldart& art = Arten()[f_];
    return art.gleich(art.In(s), wert_.get());
}

bool Gleich(const ProgrammThemen& a, const ProgrammThemen& b, Zustandsfeld f) {
    const Feldart& art = Arten().at(f);
    return art.gleich(art.In(a), art.In(b));
}

// Moves this one member and adjusts nothing that depends on it: a caller that copies a count must
// bring the arrays sized by it into line itself.
void Uebertrage(ProgrammThemen& ziel, const ProgrammThemen& quelle, Zustandsfeld f) {
    const Feldart& art = Arten().at(f);
    art.kopiere(art.In(ziel), art.In(quelle));
}

std::vector<Zustandsfeld> Unterschiede(const ProgrammThemen& a, const ProgrammThemen& b,
                                       const Feldmenge* ohne) {
    std::vector<Zustandsfeld> v;
    const auto& arten = Arten();
    for (size_t i = 0; i < arten.size(); ++i) {
        const auto f = static_cast<Zustandsfeld>(i);
        // A null `ohne` leaves nothing out. The result comes in ascending order of the numbers.
        if (ohne && ohne->Enthaelt(f)) continue;
        if (!arten[i].gleich(arten[i].In(a), arten[i].In(b))) v.push_back(f);
    }
    return v;
}

std::string UnterschiedeText(const ProgrammThemen& vorher, const ProgrammThemen& nachher,
                             const Feldmenge* ohne) {
    std::string text;
    for (Zustandsfeld f : Unterschiede(vorher, nachher, ohne)) {
        const Feldart& art = Arten()[f];
        text += art.name + ": " + art.unterschied(art.In(vorher), art.In(nachher)) + "\n";
    }
    return text;
}

}  // namespace mixtherm
