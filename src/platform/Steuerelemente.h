// Small helpers the windows share when they build their controls.
#pragma once
#include <QFont>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/QtServices.h"

namespace mixtherm {

// A control with its name as object name, so tests and other windows find it by that name.
template <typename T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// The object name of element i of a control array: "name_i".
inline QString Idx(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// A caption whose lines are separated by CR LF, as the core writes them, for a Qt control.
inline QString Zeilen(const std::string& t) {
    QString q = ToQ(t);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}

// Drawn bold or not, the control keeps the room its text takes in bold (width and height): choosing an
// option drawn bold when chosen moves nothing beside or below it.
template <typename T>
T* Fett(T* w, bool fett = true) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    w->setMinimumSize(w->minimumSize().expandedTo(w->sizeHint()));
    f.setBold(fett);
    w->setFont(f);
    return w;
}

}  // namespace mixtherm
