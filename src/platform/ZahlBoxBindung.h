// Attaches a number box's declaration to its line edit where the window builds it, and takes the value
// at one moment (the window's take button). The box filters what is typed into it (NumerischeEingabe's
// ZahlenFilter) and checks nothing while the user types: no message, no rewriting, no focus move.
//
//     ZahlBoxErklaeren(ui.txtRR, ZahlBox::Single("Reflux ratio RR").Ueber(0));
//     ...
//     float rr = 0;
//     if (!ZahlNehmen(ui.txtRR, *s.ui.msg, rr)) return;   // refused: the box shows why, nothing changed
//
// A refusal names the box and the reason, brings the box into view (its tab page in front), raises its
// window and leaves the focus in the box with its text as typed and selected.
#pragma once
#include <QLineEdit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "base/Services.h"
#include "base/ZahlBox.h"

namespace mixtherm {

// Declares `box` a number box as `decl` says (again: the new declaration holds, e.g. after a change of
// unit). An empty name is read from the box's label when the value is taken (BoxBeschriftung).
void ZahlBoxErklaeren(QLineEdit* box, const ZahlBox& decl);

// The declaration of the box; null for a box not declared.
const ZahlBox* ZahlBoxVon(const QWidget* box);

// Declares `box` a box of text (a name, a title, a comment, a file name): what is typed is taken as it
// stands, no number is read from it.
void TextBoxErklaeren(QLineEdit* box);

// Whether the box is declared, as a number box or as a text box.
bool BoxErklaert(const QWidget* box);

// The declared number boxes among the children of `fenster`, in the order they were created.
std::vector<QLineEdit*> ZahlBoxenIn(const QWidget* fenster);

// The box's text read against its declaration: true with `v`; false after refusing it (message, box in
// view, focused and selected). `v` is left as it was on a refusal.
bool ZahlNehmen(QLineEdit* box, Messages& msg, double& v);
bool ZahlNehmen(QLineEdit* box, Messages& msg, float& v);
bool ZahlNehmen(QLineEdit* box, Messages& msg, int16_t& v);
bool ZahlNehmen(QLineEdit* box, Messages& msg, int& v);

// Several boxes taken together, in the order given: every target is written only when all boxes are
// accepted; the first box refused stops the taking.
struct ZahlZiel {
    QLineEdit* box;
    std::variant<double*, float*, int16_t*, int*> ziel;
};
bool ZahlenNehmen(std::initializer_list<ZahlZiel> ziele, Messages& msg);
bool ZahlenNehmen(const std::vector<ZahlZiel>& ziele, Messages& msg);

// The value last accepted from the box by ZahlNehmen/ZahlenNehmen (as the window received it); none
// before the first.
std::optional<double> ZahlBoxGenommen(const QWidget* box);

// For a take that checks the box's text without Qt (ZahlBoxFehler against the box's declaration) and
// accepted it: records `v` as the value taken, as ZahlNehmen does.
void ZahlGenommen(QLineEdit* box, double v);

// The name a refusal of the box gives it: its declared name, else its label.
std::string ZahlBoxName(const QWidget* box);

}  // namespace mixtherm
