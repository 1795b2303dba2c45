// The main() of a window test: the program's own application object, so that windows closed from a
// handler are deleted as in the program (only once no handler is on the stack any more).
#pragma once
#include <QtTest>

#include "platform/Anwendung.h"
#include "support/KleinerSchirm.h"

#define MIXTHERM_UITEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(mixtherm::Anwendung))

// The same on a screen of the given size (without a display of its own, on the offscreen platform).
#define MIXTHERM_UITEST_MAIN_AUF(TestObject, breite, hoehe)  \
    int main(int argc, char** argv) {                         \
        QTemporaryDir dir;                                    \
        mixtherm::test::KleinerSchirm(dir, breite, hoehe);    \
        mixtherm::Anwendung app(argc, argv);                  \
        TestObject t;                                         \
        return QTest::qExec(&t, argc, argv);                  \
    }
