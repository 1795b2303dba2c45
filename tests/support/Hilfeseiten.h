// The help pages a user sees, and F1 pressed where the window system delivers it.
#pragma once
#include <QApplication>
#include <QList>
#include <QTextBrowser>
#include <QWidget>
#include <QtTest>

#include "support/Nutzer.h"

namespace mixtherm::test {

// The help pages shown now.
inline QList<QTextBrowser*> Hilfeseiten() {
    QList<QTextBrowser*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<QTextBrowser*>(w); t && t->isVisible() && t->objectName() == "HelpWindow")
            out << t;
    return out;
}

// The one help page shown, or null.
inline QTextBrowser* EineHilfeseite() {
    const QList<QTextBrowser*> s = Hilfeseiten();
    return s.size() == 1 ? s[0] : nullptr;
}

// F1 where the window system delivers it, once the window has the focus.
[[nodiscard]] inline bool F1Im(QWidget* fenster) {
    if (!QTest::qWaitFor([fenster] { return HatDieTastatur(fenster); }, 10000)) return false;
    return TasteImFenster(Qt::Key_F1);
}

}  // namespace mixtherm::test
