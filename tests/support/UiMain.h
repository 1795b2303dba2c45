// The main() of a window test: the program's own application object, so that windows closed from a
// handler are deleted as in the program (only once no handler is on the stack any more).
//
// The window tests made with these macros share one program (fenster_tests): each is entered in the
// program's table under the name of its file, and the program's main() runs the test its first argument
// names, the rest of the arguments being Qt Test's. Each test still runs in a process of its own, as ctest
// starts it. A test that must do something before its application object is made enters a run of its own
// (MIXTHERM_UITEST_LAUF); one that starts its own program anew has a main() and a program of its own.
#pragma once
#include <QThreadPool>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/Anwendung.h"
#include "support/KleinerSchirm.h"

namespace mixtherm::test {

using UiTestLauf = int (*)(int argc, char** argv);

// The tests of the shared program, by name.
inline std::map<std::string, UiTestLauf>& UiTests() {
    static std::map<std::string, UiTestLauf> tests;
    return tests;
}

// Enters the test of the file `datei` under the file's name without its folder and ending.
inline bool UiTestEintragen(std::string datei, UiTestLauf lauf) {
    datei = datei.substr(datei.find_last_of('/') + 1);
    const std::string name = datei.substr(0, datei.find('.'));
    if (!UiTests().emplace(name, lauf).second) {
        std::fprintf(stderr, "two window tests named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

// The shared program's main(): argv[1] names the test.
inline int UiTestsAusfuehren(int argc, char** argv) {
    const auto it = argc > 1 ? UiTests().find(argv[1]) : UiTests().end();
    if (it == UiTests().end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]; the tests:\n",
                     argc > 0 ? argv[0] : "fenster_tests");
        for (const auto& [name, lauf] : UiTests()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // ctest runs as many test programs side by side as there are cores: a fill that Qt's raster engine
    // hands to a pool of threads, one per core, only adds switching between them. One thread paints.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The test sees the program's name and its own options, as in a program of its own.
    argv[1] = argv[0];
    return it->second(argc - 1, argv + 1);
}

// The arguments of the test program with no limit on Qt Test's messages: a sweep whose every row says
// what it found (its outcome) tells it beyond the limit of two thousand too.
inline QStringList OhneMeldungsgrenze() {
    QStringList args = QCoreApplication::arguments();
    if (!args.contains(QStringLiteral("-maxwarnings")))
        args << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return args;
}

}  // namespace mixtherm::test

#define MIXTHERM_UITEST_LAUF_(TestObject, vorher, nachher) \
    [](int argc, char** argv) -> int {                     \
        QTest::Internal::callInitMain<TestObject>();       \
        vorher;                                            \
        mixtherm::Anwendung app(argc, argv);               \
        nachher;                                           \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&tc, argc, argv);              \
    }

#define MIXTHERM_UITEST_NAME2_(a, b) a##b
#define MIXTHERM_UITEST_NAME_(a, b) MIXTHERM_UITEST_NAME2_(a, b)
// Enters the test in the program's table (MIXTHERM_UITEST_LAUF below) with the run of the shared main().
#define MIXTHERM_UITEST_EINTRAG_(TestObject, vorher, nachher) \
    MIXTHERM_UITEST_LAUF(MIXTHERM_UITEST_LAUF_(TestObject, vorher, nachher))

#define MIXTHERM_UITEST_MAIN(TestObject) \
    MIXTHERM_UITEST_EINTRAG_(TestObject, (void)0, app.setAttribute(Qt::AA_Use96Dpi, true))

// The same on a screen of the given size (without a display of its own, on the offscreen platform).
#define MIXTHERM_UITEST_MAIN_AUF(TestObject, breite, hoehe) \
    MIXTHERM_UITEST_EINTRAG_(TestObject, QTemporaryDir dir; \
                             mixtherm::test::KleinerSchirm(dir, breite, hoehe), (void)0)

// A test that makes its application object its own way enters its own run, `int lauf(int argc, char** argv)`,
// which does what a main() of its own would do.
#define MIXTHERM_UITEST_LAUF(lauf)                                                                 \
    namespace {                                                                                    \
    [[maybe_unused]] const bool MIXTHERM_UITEST_NAME_(mixtherm_uitest_eingetragen_, __COUNTER__) = \
        mixtherm::test::UiTestEintragen(__FILE__, lauf);                                           \
    }
