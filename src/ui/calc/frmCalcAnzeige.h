// Applies a controller's display to the named controls of a calculation window, with the controls'
// signals blocked so that no handler runs again from a value set in code.
#pragma once
#include <QWidget>

#include "app/calc/FormAnzeige.h"

class QGridLayout;
class QLineEdit;

namespace mixtherm {

void ZeigeAnzeige(QWidget* form, const FormAnzeige& v);

// A locked display box of the result windows.
QLineEdit* AnzeigeFeld(QWidget* parent, const QString& name);

}  // namespace mixtherm
