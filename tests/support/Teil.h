// A long sweep runs as several ctest entries side by side: MIXTHERM_TEIL="k/n" keeps the items whose
// number leaves k when divided by n; without it every item runs.
#pragma once
#include <QByteArray>
#include <QList>
#include <cstddef>

namespace mixtherm::test {

// Whether this build runs under AddressSanitizer: a sweep may then take a sample of its rounds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnterSanitizern = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnterSanitizern = true;
#else
inline constexpr bool kUnterSanitizern = false;
#endif
#else
inline constexpr bool kUnterSanitizern = false;
#endif

inline bool ImTeil(size_t nummer) {
    const QList<QByteArray> t = qgetenv("MIXTHERM_TEIL").split('/');
    if (t.size() != 2) return true;
    bool ok1 = false, ok2 = false;
    const size_t k = t[0].toULongLong(&ok1), n = t[1].toULongLong(&ok2);
    return !ok1 || !ok2 || n == 0 || nummer % n == k;
}

}  // namespace mixtherm::test
