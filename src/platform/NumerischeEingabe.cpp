#include "platform/NumerischeEingabe.h"

#include "shell/Declare.h"

namespace mixtherm {

bool NumerischeTaste(QLineEdit* box, QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)) return false;
    const QString text = e->text();
    // Keys without a character (cursor keys, Delete, the function keys) keep their editing role.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    int key = text.at(0).unicode();
    if (IsNumericKey(key) == kFalse) return true;
    if (text != QString(QChar(key))) {
        box->insert(QString(QChar(key)));
        return true;
    }
    return false;
}

}  // namespace mixtherm
