// Small helpers of the distillation windows: named controls and the key handling of their numeric boxes.
#pragma once
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <functional>

#include "platform/Steuerelemente.h"

namespace mixtherm {

// The key code of a key press as the numeric boxes' key filter knows it (digits and signs as their
// character, 13 Enter, 8 Backspace, 127 Delete, 3 Ctrl+C, 22 Ctrl+V), or -1 for a key the filter never
// sees (cursor keys, other shortcuts).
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

// Focus and key events of a numeric box: the focus selects the whole text; a key goes through the
// window's filter (`filter(key, next)`: key 0 swallows it, a changed key is typed instead, `next` >= 0
// names the box that takes the focus, found by `box`). True when the event was consumed.
inline bool NumerischeBoxEreignis(QLineEdit* eingabe, QEvent* e,
                                  const std::function<void(int&, int&)>& filter,
                                  const std::function<QLineEdit*(int)>& box) {
    if (e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(eingabe, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (e->type() != QEvent::KeyPress) return false;
    const int vorher = FilterTastenCode(static_cast<QKeyEvent*>(e));
    if (vorher < 0) return false;
    int key = vorher, naechste = -1;
    filter(key, naechste);
    if (naechste >= 0) {
        QLineEdit* ziel = box(naechste);
        if (ziel && ziel->isVisible() && ziel->isEnabled()) ziel->setFocus(Qt::TabFocusReason);
    }
    if (key == 0) return true;
    if (key == vorher) return false;
    // The filter turned the key into another character ("," into ".").
    eingabe->insert(QString(QChar(key)));
    emit eingabe->textEdited(eingabe->text());
    return true;
}

}  // namespace mixtherm
