// Shared by the data editors' windows: carrying the controller's table selection and focus request over
// to the widgets without undoing what the user does with the mouse.
#pragma once
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <string>

#include "platform/QtServices.h"

namespace mixtherm {

// Sets the selection (rows r1..r2, columns c1..c2, any order; -1 for none) only when a command changed
// it or the table was refilled, so a selection dragged with the mouse stays. `bekannt` is the last
// selection set; columns beyond `letzteSpalte` and rows beyond the table are cut.
inline void SetzeGridAuswahl(QTableWidget* grid, std::array<int, 4>& bekannt,
                             const std::array<int, 4>& auswahl, bool neuGefuellt, int letzteSpalte) {
    if (auswahl == bekannt && !neuGefuellt) return;
    bekannt = auswahl;
    grid->clearSelection();
    const auto [r1, c1, r2, c2] = auswahl;
    if (r1 < 0 || r2 < 0 || grid->rowCount() == 0) return;
    const int last = grid->rowCount() - 1;
    grid->setRangeSelected(QTableWidgetSelectionRange(
                               std::min(std::min(r1, r2), last), std::max(0, std::min(c1, c2)),
                               std::min(std::max(r1, r2), last), std::min(letzteSpalte, std::max(c1, c2))),
                           true);
}

// Moves the focus to the control the controller asked for (and selects a text box's text); the request
// is used up either way.
inline void SetzeFokus(QWidget* form, std::string& focus) {
    if (focus.empty()) return;
    QWidget* ziel = form->findChild<QWidget*>(ToQ(focus));
    focus.clear();
    if (!ziel || !form->isVisible()) return;
    ziel->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(ziel)) box->selectAll();
}

}  // namespace mixtherm
