// The main() of a window test: the program's own application object, so that windows closed from a
// handler are deleted as in the program (only once no handler is on the stack any more).
#pragma once
#include <QtTest>

#include "platform/Anwendung.h"

#define MIXTHERM_UITEST_MAIN(TestObject) QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(mixtherm::Anwendung))
