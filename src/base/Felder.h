// The members of a plain struct (an aggregate without base classes), one by one, without a list of
// them: their number, a reference to each and each one's name as it stands in the source. The state's
// topics are compared, copied and reported member by member through this, so that a member added to a
// topic is covered without a line of new code.
//
// How: the number of members is the largest number of initializers the struct takes; a structured
// binding of that many names reaches each member; the compiler's own text of a template that takes the
// address of a member of a declared, never defined object carries the member's name. A struct with
// more members than kFelderMax, or with a C array among them, does not compile here: use std::array.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace mixtherm::felder {

// Counts, binds and names the members of a struct at compile time. ZaehleFelder feeds kAnzahl, and
// kAnzahl selects the one branch of Binden whose binding has that many names. The tuple from
// Binden serves two ends: on a real object it gives access to the values, and on the undefined
// kAttrappe it gives addresses whose printed form Signatur and NameAusSignatur turn into text.
// Element i of Binden and entry i of kNamen therefore belong to the same member.
constexpr size_t kFelderMax = 100;

// Stands for an initializer of any type; only declared, never called.
struct Beliebig {
    // Converts to whatever type the member asks for. A nested struct or std::array is thus taken
    // whole by one initializer, instead of having its inner elements counted.
    template <class U>
    operator U() const;
};

// Tries one more initializer per step, with the pack A holding those already accepted. For two
// members, one and two initializers compile and three do not, so the recursion ends with A of size
// 2.
template <class T, class... A>
consteval size_t ZaehleFelder() {
    // Ends the recursion for oversized structs at kFelderMax + 1. That result means "too many",
    // not the true count, and trips the assertion in Binden.
    if constexpr (sizeof...(A) > kFelderMax)
        return sizeof...(A);
    else if constexpr (requires { T{std::declval<A>()..., Beliebig{}}; })
        return ZaehleFelder<T, A..., Beliebig>();
    else
        return sizeof...(A);
}

// Drops const and volatile, so that a const object gets the same count as a plain one.
template <class T>
inline constexpr size_t kAnzahl = ZaehleFelder<std::remove_cv_t<T>>();

// Each list extends the one before by a name, so list n holds m0 to m(n-1): number 3 expands to
// m0, m1, m2.
#define MIXTHERM_FELDER_1 m0
#define MIXTHERM_FELDER_2 MIXTHERM_FELDER_1, m1
#define MIXTHERM_FELDER_3 MIXTHERM_FELDER_2, m2
#define MIXTHERM_FELDER_4 MIXTHERM_FELDER_3, m3
#define MIXTHERM_FELDER_5 MIXTHERM_FELDER_4, m4
#define MIXTHERM_FELDER_6 MIXTHERM_FELDER_5, m5
#define MIXTHERM_FELDER_7 MIXTHERM_FELDER_6, m6
#define MIXTHERM_FELDER_8 MIXTHERM_FELDER_7, m7
#define MIXTHERM_FELDER_9 MIXTHERM_FELDER_8, m8
#define MIXTHERM_FELDER_10 MIXTHERM_FELDER_9, m9
#define MIXTHERM_FELDER_11 MIXTHERM_FELDER_10, m10
#define MIXTHERM_FELDER_12 MIXTHERM_FELDER_11, m11
#define MIXTHERM_FELDER_13 MIXTHERM_FELDER_12, m12
#define MIXTHERM_FELDER_14 MIXTHERM_FELDER_13, m13
#define MIXTHERM_FELDER_15 MIXTHERM_FELDER_14, m14
#define MIXTHERM_FELDER_16 MIXTHERM_FELDER_15, m15
#define MIXTHERM_FELDER_17 MIXTHERM_FELDER_16, m16
#define MIXTHERM_FELDER_18 MIXTHERM_FELDER_17, m17
#define MIXTHERM_FELDER_19 MIXTHERM_FELDER_18, m18
#define MIXTHERM_FELDER_20 MIXTHERM_FELDER_19, m19
#define MIXTHERM_FELDER_21 MIXTHERM_FELDER_20, m20
#define MIXTHERM_FELDER_22 MIXTHERM_FELDER_21, m21
#define MIXTHERM_FELDER_23 MIXTHERM_FELDER_22, m22
#define MIXTHERM_FELDER_24 MIXTHERM_FELDER_23, m23
#define MIXTHERM_FELDER_25 MIXTHERM_FELDER_24, m24
#define MIXTHERM_FELDER_26 MIXTHERM_FELDER_25, m25
#define MIXTHERM_FELDER_27 MIXTHERM_FELDER_26, m26
#define MIXTHERM_FELDER_28 MIXTHERM_FELDER_27, m27
#define MIXTHERM_FELDER_29 MIXTHERM_FELDER_28, m28
#define MIXTHERM_FELDER_30 MIXTHERM_FELDER_29, m29
#define MIXTHERM_FELDER_31 MIXTHERM_FELDER_30, m30
#define MIXTHERM_FELDER_32 MIXTHERM_FELDER_31, m31
#define MIXTHERM_FELDER_33 MIXTHERM_FELDER_32, m32
#define MIXTHERM_FELDER_34 MIXTHERM_FELDER_33, m33
#define MIXTHERM_FELDER_35 MIXTHERM_FELDER_34, m34
#define MIXTHERM_FELDER_36 MIXTHERM_FELDER_35, m35
#define MIXTHERM_FELDER_37 MIXTHERM_FELDER_36, m36
#define MIXTHERM_FELDER_38 MIXTHERM_FELDER_37, m37
#define MIXTHERM_FELDER_39 MIXTHERM_FELDER_38, m38
#define MIXTHERM_FELDER_40 MIXTHERM_FELDER_39, m39
#define MIXTHERM_FELDER_41 MIXTHERM_FELDER_40, m40
#define MIXTHERM_FELDER_42 MIXTHERM_FELDER_41, m41
#define MIXTHERM_FELDER_43 MIXTHERM_FELDER_42, m42
#define MIXTHERM_FELDER_44 MIXTHERM_FELDER_43, m43
#define MIXTHERM_FELDER_45 MIXTHERM_FELDER_44, m44
#define MIXTHERM_FELDER_46 MIXTHERM_FELDER_45, m45
#define MIXTHERM_FELDER_47 MIXTHERM_FELDER_46, m46
#define MIXTHERM_FELDER_48 MIXTHERM_FELDER_47, m47
#define MIXTHERM_FELDER_49 MIXTHERM_FELDER_48, m48
#define MIXTHERM_FELDER_50 MIXTHERM_FELDER_49, m49
#define MIXTHERM_FELDER_51 MIXTHERM_FELDER_50, m50
#define MIXTHERM_FELDER_52 MIXTHERM_FELDER_51, m51
#define MIXTHERM_FELDER_53 MIXTHERM_FELDER_52, m52
#define MIXTHERM_FELDER_54 MIXTHERM_FELDER_53, m53
#define MIXTHERM_FELDER_55 MIXTHERM_FELDER_54, m54
#define MIXTHERM_FELDER_56 MIXTHERM_FELDER_55, m55
#define MIXTHERM_FELDER_57 MIXTHERM_FELDER_56, m56
#define MIXTHERM_FELDER_58 MIXTHERM_FELDER_57, m57
#define MIXTHERM_FELDER_59 MIXTHERM_FELDER_58, m58
#define MIXTHERM_FELDER_60 MIXTHERM_FELDER_59, m59
#define MIXTHERM_FELDER_61 MIXTHERM_FELDER_60, m60
#define MIXTHERM_FELDER_62 MIXTHERM_FELDER_61, m61
#define MIXTHERM_FELDER_63 MIXTHERM_FELDER_62, m62
#define MIXTHERM_FELDER_64 MIXTHERM_FELDER_63, m63
#define MIXTHERM_FELDER_65 MIXTHERM_FELDER_64, m64
#define MIXTHERM_FELDER_66 MIXTHERM_FELDER_65, m65
#define MIXTHERM_FELDER_67 MIXTHERM_FELDER_66, m66
#define MIXTHERM_FELDER_68 MIXTHERM_FELDER_67, m67
#define MIXTHERM_FELDER_69 MIXTHERM_FELDER_68, m68
#define MIXTHERM_FELDER_70 MIXTHERM_FELDER_69, m69
#define MIXTHERM_FELDER_71 MIXTHERM_FELDER_70, m70
#define MIXTHERM_FELDER_72 MIXTHERM_FELDER_71, m71
#define MIXTHERM_FELDER_73 MIXTHERM_FELDER_72, m72
#define MIXTHERM_FELDER_74 MIXTHERM_FELDER_73, m73
#define MIXTHERM_FELDER_75 MIXTHERM_FELDER_74, m74
#define MIXTHERM_FELDER_76 MIXTHERM_FELDER_75, m75
#define MIXTHERM_FELDER_77 MIXTHERM_FELDER_76, m76
#define MIXTHERM_FELDER_78 MIXTHERM_FELDER_77, m77
#define MIXTHERM_FELDER_79 MIXTHERM_FELDER_78, m78
#define MIXTHERM_FELDER_80 MIXTHERM_FELDER_79, m79
#define MIXTHERM_FELDER_81 MIXTHERM_FELDER_80, m80
#define MIXTHERM_FELDER_82 MIXTHERM_FELDER_81, m81
#define MIXTHERM_FELDER_83 MIXTHERM_FELDER_82, m82
#define MIXTHERM_FELDER_84 MIXTHERM_FELDER_83, m83
#define MIXTHERM_FELDER_85 MIXTHERM_FELDER_84, m84
#define MIXTHERM_FELDER_86 MIXTHERM_FELDER_85, m85
#define MIXTHERM_FELDER_87 MIXTHERM_FELDER_86, m86
#define MIXTHERM_FELDER_88 MIXTHERM_FELDER_87, m87
#define MIXTHERM_FELDER_89 MIXTHERM_FELDER_88, m88
#define MIXTHERM_FELDER_90 MIXTHERM_FELDER_89, m89
#define MIXTHERM_FELDER_91 MIXTHERM_FELDER_90, m90
#define MIXTHERM_FELDER_92 MIXTHERM_FELDER_91, m91
#define MIXTHERM_FELDER_93 MIXTHERM_FELDER_92, m92
#define MIXTHERM_FELDER_94 MIXTHERM_FELDER_93, m93
#define MIXTHERM_FELDER_95 MIXTHERM_FELDER_94, m94
#define MIXTHERM_FELDER_96 MIXTHERM_FELDER_95, m95
#define MIXTHERM_FELDER_97 MIXTHERM_FELDER_96, m96
#define MIXTHERM_FELDER_98 MIXTHERM_FELDER_97, m97
#define MIXTHERM_FELDER_99 MIXTHERM_FELDER_98, m98
// The last list has to match kFelderMax. Raising the limit takes further lists here and further
// branches in Binden as well; a count without a branch would leave Binden without a return value.
#define MIXTHERM_FELDER_100 MIXTHERM_FELDER_99, m99

// One branch for exactly n members. The number is pasted onto the macro name, and the result
// expands to the names, once for the binding and once for the tie. It begins with else, so it can
// only continue an if constexpr chain.
#define MIXTHERM_FELDER_FALL(n)                  \
    else if constexpr (kAnzahl<T> == n) {        \
        auto& [MIXTHERM_FELDER_##n] = t;         \
        return std::tie(MIXTHERM_FELDER_##n);    \
    }

// The members of `t` as a tuple of references, in declaration order.
template <class T>
constexpr auto Binden(T& t) noexcept {
    // A class with private members or constructors of its own is no aggregate and stops here with
    // a readable message.
    static_assert(std::is_aggregate_v<std::remove_cv_t<T>>, "only plain structs are taken apart");
    static_assert(kAnzahl<T> <= kFelderMax, "more members than kFelderMax");
    // A structured binding needs at least one name, so the empty struct is handled apart. This
    // also opens the chain that the macros below continue.
    if constexpr (kAnzahl<T> == 0)
        return std::tuple<>();
    // Only the branch with the matching count is instantiated. The others would not compile,
    // because a binding must name exactly as many members as the struct has. The tuple refers into
    // `t` and must not outlive it.
    MIXTHERM_FELDER_FALL(1) MIXTHERM_FELDER_FALL(2) MIXTHERM_FELDER_FALL(3) MIXTHERM_FELDER_FALL(4) MIXTHERM_FELDER_FALL(5) MIXTHERM_FELDER_FALL(6)
    MIXTHERM_FELDER_FALL(7) MIXTHERM_FELDER_FALL(8) MIXTHERM_FELDER_FALL(9) MIXTHERM_FELDER_FALL(10) MIXTHERM_FELDER_FALL(11) MIXTHERM_FELDER_FALL(12)
    MIXTHERM_FELDER_FALL(13) MIXTHERM_FELDER_FALL(14) MIXTHERM_FELDER_FALL(15) MIXTHERM_FELDER_FALL(16) MIXTHERM_FELDER_FALL(17) MIXTHERM_FELDER_FALL(18)
    MIXTHERM_FELDER_FALL(19) MIXTHERM_FELDER_FALL(20) MIXTHERM_FELDER_FALL(21) MIXTHERM_FELDER_FALL(22) MIXTHERM_FELDER_FALL(23) MIXTHERM_FELDER_FALL(24)
    MIXTHERM_FELDER_FALL(25) MIXTHERM_FELDER_FALL(26) MIXTHERM_FELDER_FALL(27) MIXTHERM_FELDER_FALL(28) MIXTHERM_FELDER_FALL(29) MIXTHERM_FELDER_FALL(30)
    MIXTHERM_FELDER_FALL(31) MIXTHERM_FELDER_FALL(32) MIXTHERM_FELDER_FALL(33) MIXTHERM_FELDER_FALL(34) MIXTHERM_FELDER_FALL(35) MIXTHERM_FELDER_FALL(36)
    MIXTHERM_FELDER_FALL(37) MIXTHERM_FELDER_FALL(38) MIXTHERM_FELDER_FALL(39) MIXTHERM_FELDER_FALL(40) MIXTHERM_FELDER_FALL(41) MIXTHERM_FELDER_FALL(42)
    MIXTHERM_FELDER_FALL(43) MIXTHERM_FELDER_FALL(44) MIXTHERM_FELDER_FALL(45) MIXTHERM_FELDER_FALL(46) MIXTHERM_FELDER_FALL(47) MIXTHERM_FELDER_FALL(48)
    MIXTHERM_FELDER_FALL(49) MIXTHERM_FELDER_FALL(50) MIXTHERM_FELDER_FALL(51) MIXTHERM_FELDER_FALL(52) MIXTHERM_FELDER_FALL(53) MIXTHERM_FELDER_FALL(54)
    MIXTHERM_FELDER_FALL(55) MIXTHERM_FELDER_FALL(56) MIXTHERM_FELDER_FALL(57) MIXTHERM_FELDER_FALL(58) MIXTHERM_FELDER_FALL(59) MIXTHERM_FELDER_FALL(60)
    MIXTHERM_FELDER_FALL(61) MIXTHERM_FELDER_FALL(62) MIXTHERM_FELDER_FALL(63) MIXTHERM_FELDER_FALL(64) MIXTHERM_FELDER_FALL(65) MIXTHERM_FELDER_FALL(66)
    MIXTHERM_FELDER_FALL(67) MIXTHERM_FELDER_FALL(68) MIXTHERM_FELDER_FALL(69) MIXTHERM_FELDER_FALL(70) MIXTHERM_FELDER_FALL(71) MIXTHERM_FELDER_FALL(72)
    MIXTHERM_FELDER_FALL(73) MIXTHERM_FELDER_FALL(74) MIXTHERM_FELDER_FALL(75) MIXTHERM_FELDER_FALL(76) MIXTHERM_FELDER_FALL(77) MIXTHERM_FELDER_FALL(78)
    MIXTHERM_FELDER_FALL(79) MIXTHERM_FELDER_FALL(80) MIXTHERM_FELDER_FALL(81) MIXTHERM_FELDER_FALL(82) MIXTHERM_FELDER_FALL(83) MIXTHERM_FELDER_FALL(84)
    MIXTHERM_FELDER_FALL(85) MIXTHERM_FELDER_FALL(86) MIXTHERM_FELDER_FALL(87) MIXTHERM_FELDER_FALL(88) MIXTHERM_FELDER_FALL(89) MIXTHERM_FELDER_FALL(90)
    MIXTHERM_FELDER_FALL(91) MIXTHERM_FELDER_FALL(92) MIXTHERM_FELDER_FALL(93) MIXTHERM_FELDER_FALL(94) MIXTHERM_FELDER_FALL(95) MIXTHERM_FELDER_FALL(96)
    MIXTHERM_FELDER_FALL(97) MIXTHERM_FELDER_FALL(98) MIXTHERM_FELDER_FALL(99) MIXTHERM_FELDER_FALL(100)
}

#undef MIXTHERM_FELDER_FALL

// Declared and never defined: names are read from the addresses of its members, nothing else.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-var-template"
#endif
// As a variable with static storage, its members have addresses that are constant expressions,
// even when T itself could not be built at compile time. Being const, it hands out const members.
template <class T>
extern const T kAttrappe;

// Carries a member's address as a template argument. The pointer has to stay public, since a class
// type may serve as a template argument only if its members are public.
template <class T>
struct Zeiger {
    const T* p;
};

// Z exists only to be printed: every different address makes its own instance with its own text.
template <auto Z>
consteval std::string_view Signatur() {
    // An extension of GCC and Clang that spells out the template arguments. It names an array with
    // static storage, so the views cut from it remain valid after the call.
    return __PRETTY_FUNCTION__;
}

// The member's name is the last identifier of the address the signature shows ("&x.T::name" or
// "&x.name").
consteval std::string_view NameAusSignatur(std::string_view sig) {
    // 9 is the length of "kAttrappe", so i stands just behind the name. The search relies on this
    // spelling: renaming the variable means changing the text and the length here too.
    size_t i = sig.find("kAttrappe") + 9;
    // Skips the template argument of kAttrappe, whose own "::" and names must not be mistaken for
    // the member's.
    if (i < sig.size() && sig[i] == '<')
        for (int tiefe = 0; i < sig.size(); ++i) {
            // Counts nested brackets, so that for "<A<int>>" the loop stops at the second ">" and
            // not at the first.
            if (sig[i] == '<') ++tiefe;
            if (sig[i] == '>' && --tiefe == 0) break;
        }
    // The loop stops on the closing bracket itself; step over it to the start of the member path.
    if (i < sig.size() && sig[i] == '>') ++i;
    size_t ende = i;
    // Separators count as part of the path, so a qualified form such as ".ns::T::name" is taken in
    // one run up to the first other character, such as a closing bracket.
    auto teil = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ':' || c == '.';
    };
    while (ende < sig.size() && teil(sig[ende])) ++ende;
    // Walks back from the end to the last separator: both ".ns::T::name" and ".name" leave "name".
    size_t anfang = ende;
    while (anfang > i && sig[anfang - 1] != '.' && sig[anfang - 1] != ':') --anfang;
    return sig.substr(anfang, ende - anfang);
}

template <class T, size_t I>
consteval std::string_view Name() {
    using M = std::remove_cvref_t<decltype(std::get<I>(Binden(kAttrappe<T>)))>;
    // M has lost its const and reference, because Zeiger adds the const itself and a pointer to a
    // reference cannot exist.
    return NameAusSignatur(Signatur<Zeiger<M>{&std::get<I>(Binden(kAttrappe<T>))}>());
}

template <class T, size_t... I>
consteval std::array<std::string_view, sizeof...(I)> NamenVon(std::index_sequence<I...>) {
    // The pack expands in index order, which keeps the names aligned with the tuple of Binden; a
    // struct without members gives an empty array.
    return {Name<T, I>()...};
}

// The names of T's members in declaration order.
template <class T>
inline constexpr auto kNamen = NamenVon<std::remove_cv_t<T>>(std::make_index_sequence<kAnzahl<T>>());
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace mixtherm::felder
