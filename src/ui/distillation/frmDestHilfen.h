// Small helpers of the distillation windows: named controls and the focus handling of their number
// boxes (what may be typed into a box is its declaration's filter's business).
#pragma once
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

#include "platform/Steuerelemente.h"

namespace mixtherm {

// Focus and Enter of a number box: the focus selects the whole text; Enter moves the focus on to `naechste`
// (when it can take it) and goes no further, so no default button acts on a half-typed input. True when
// the event was consumed.
inline bool BoxEreignis(QLineEdit* eingabe, QEvent* e, QLineEdit* naechste) {
    if (e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(eingabe, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (k->modifiers() & Qt::ControlModifier) return false;
    if (naechste && naechste->isVisible() && naechste->isEnabled()) naechste->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace mixtherm
