// The key code of a key press as the numeric boxes' key filter knows it (digits and signs as their
// character, 13 Enter, 8 Backspace, 127 Delete, 3 Ctrl+C, 22 Ctrl+V), or -1 for a key the filter never
// sees (cursor keys, other shortcuts).
#pragma once
#include <QKeyEvent>

namespace mixtherm {

inline int FilterTastenCode(const QKeyEvent* k) {
    if (k->modifiers() & Qt::ControlModifier) {
        if (k->key() == Qt::Key_C) return 3;
        if (k->key() == Qt::Key_V) return 22;
        return -1;
    }
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Delete:
            return 127;
        default:
            break;
    }
    const QString t = k->text();
    return t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127 ? t[0].unicode() : -1;
}

}  // namespace mixtherm
