// Shared by the data editors' windows: their key codes, the table's cell editor, carrying the
// controller's table selection and focus request over to the widgets without undoing what the user does
// with the mouse, and printing their lists.
#pragma once
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/FensterImBild.h"
#include "platform/NumerischeEingabe.h"
#include "platform/QtServices.h"

namespace mixtherm {

// The key code a key press stands for: the character, 13 Enter, 8 Backspace, 127 Delete, 3 and 22 for
// copy and paste; -1 for keys without a character (arrows, Home ...), which pass as they are.
inline int EditorTastenCode(const QKeyEvent* k) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return 13;
    if (k->key() == Qt::Key_Backspace) return 8;
    if (k->key() == Qt::Key_Delete) return 127;
    if (k->matches(QKeySequence::Copy)) return 3;
    if (k->matches(QKeySequence::Paste)) return 22;
    const QString t = k->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127) return t[0].unicode();
    return -1;
}

// The cell editor of an editor's table: its keys go through the editor's key filter first (true: the
// key is consumed). What reaches it otherwise (a paste, a dropped text) passes the number boxes' filter.
// When the edit ends with its text kept (Enter, Tab, the focus leaving the cell), the text is handed
// to `nehmen` instead of being written into the cell: the editor's owner takes it into its data.
class ZellenDelegate : public QStyledItemDelegate {
  public:
    using Filter = std::function<bool(QObject*, int)>;
    using Nehmen = std::function<void(int row, int col, const QString& text)>;
    ZellenDelegate(QObject* parent, Filter filter, Nehmen nehmen = nullptr)
        : QStyledItemDelegate(parent), filter_(std::move(filter)), nehmen_(std::move(nehmen)) {}

    // From now on an ended edit is handed to nobody (the owner is going).
    void Abhaengen() {
        filter_ = nullptr;
        nehmen_ = nullptr;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) ZahlenFilter(box);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (!nehmen_) return;  // the owner is going: nothing is taken
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // A cell left as it was shown takes nothing: its value stays as stored, not as shown.
        if (box->text() == index.data(Qt::EditRole).toString()) return;
        nehmen_(index.row(), index.column(), box->text());
    }

  protected:
    bool eventFilter(QObject* editor, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int code = EditorTastenCode(static_cast<QKeyEvent*>(e));
            if (code >= 0 && filter_ && filter_(editor, code)) return true;
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }

  private:
    Filter filter_;
    Nehmen nehmen_;
};

// Prints the lines in a fixed-width font, one below the other, with a new page where the page ends.
inline bool DruckeZeilen(QPrinter& printer, const std::vector<std::string>& zeilen, const std::string& font,
                         int size) {
    QPainter p;
    if (!p.begin(&printer)) return false;
    QFont f(ToQ(font), size);
    f.setStyleHint(QFont::TypeWriter);
    p.setFont(f);
    const int h = QFontMetrics(f, &printer).height();
    const int unten = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = h;
    for (const std::string& z : zeilen) {
        if (y > unten) {
            printer.newPage();
            y = h;
        }
        p.drawText(0, y, ToQ(z));
        y += h;
    }
    return p.end();
}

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
    // A control scrolled out of view does not take the focus from the one the user works with: the
    // window would scroll away from where the user just clicked.
    const QWidget* jetzt = QApplication::focusWidget();
    if (jetzt && form->isAncestorOf(jetzt) && ImSichtbarenTeil(jetzt) && !ImSichtbarenTeil(ziel)) return;
    ziel->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(ziel)) box->selectAll();
}

}  // namespace mixtherm
