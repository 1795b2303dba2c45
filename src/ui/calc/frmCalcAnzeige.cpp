/*
 * Transfers a form description, maps from widget name to value, onto the Qt widgets of a form.
 * Widgets are found by object name, and a name without a matching widget is skipped. The order
 * matters: lists are filled before texts, since filling a combo box empties its edit text. Signals
 * are blocked while lists, texts and check marks are set, so the form's handlers do not take these
 * updates for user input.
 */
#include "ui/calc/frmCalcAnzeige.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>

#include "base/Declare.h"
#include "base/Services.h"
#include "platform/QtServices.h"
#include "platform/Steuerelemente.h"

namespace mixtherm {

namespace {

// A style sheet replaces the previous one as a whole, so both colours are looked up and written
// together. A background equal to kFarbeFenster writes no rule and leaves the widget's normal
// background.
void SetzeFarben(QWidget* w, const FormAnzeige& v, const std::string& name) {
    const auto b = v.backColor.find(name);
    const auto f = v.foreColor.find(name);
    QStringList css;
    if (b != v.backColor.end() && b->second != kFarbeFenster) css << FlaechenStil(b->second);
    if (f != v.foreColor.end()) css << QStringLiteral("color: %1;").arg(FarbeAusBGR(f->second).name());
    w->setStyleSheet(css.join(QLatin1Char(' ')));
}

}  // namespace

void ZeigeAnzeige(QWidget* form, const FormAnzeige& v) {
    if (!v.caption.empty()) form->setWindowTitle(ToQ(v.caption));
    auto find = [form](const std::string& name) { return form->findChild<QWidget*>(ToQ(name)); };
    for (const auto& [name, items] : v.items) {
        auto* c = qobject_cast<QComboBox*>(find(name));
        if (!c) continue;
        const QSignalBlocker block(c);
        c->clear();
        for (const std::string& item : items) c->addItem(ToQ(item));
        // Qt selects the first item added to an empty combo box; -1 undoes that, so no entry
        // appears chosen unless a text is set below.
        c->setCurrentIndex(-1);
    }
    for (const auto& [name, text] : v.text) {
        QWidget* w = find(name);
        const QString t = ToQ(text);
        // The widget may be null here; QSignalBlocker accepts that, and all the casts below then
        // fail without effect.
        const QSignalBlocker block(w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Setting an equal text would still move the cursor and drop the selection while the
            // user is typing.
            if (e->text() != t) e->setText(t);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(t);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(t);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Takes effect only in an editable combo box; Qt ignores it in a plain drop-down list.
            c->setEditText(t);
        } else if (auto* sb = qobject_cast<QStatusBar*>(w)) {
            sb->showMessage(t);
        }
    }
    for (const auto& [name, on] : v.checked)
        if (auto* b = qobject_cast<QAbstractButton*>(find(name))) {
            const QSignalBlocker block(b);
            b->setChecked(on);
        }
    for (const auto& [name, on] : v.bold)
        if (QWidget* w = find(name)) Fett(w, on);
    for (const auto& [name, on] : v.locked)
        if (auto* e = qobject_cast<QLineEdit*>(find(name))) {
            // Framed or not, the box keeps the room it takes framed: locking it moves nothing beside it.
            if (!e->hasFrame()) e->setFrame(true);
            // The size hint depends on the frame, so it is taken while the frame is on; expandedTo
            // never shrinks a larger minimum already set.
            e->setMinimumSize(e->minimumSize().expandedTo(e->sizeHint()));
            e->setReadOnly(on);
            e->setFrame(!on);
        }
    for (const auto& [name, on] : v.enabled)
        if (QWidget* w = find(name)) w->setEnabled(on);
    for (const auto& [name, rgb] : v.backColor)
        if (QWidget* w = find(name)) SetzeFarben(w, v, name);
    // Needed for names with only a text colour; a name in both maps is styled twice with the same
    // result.
    for (const auto& [name, rgb] : v.foreColor)
        if (QWidget* w = find(name)) SetzeFarben(w, v, name);
    for (const auto& [name, on] : v.visible)
        if (QWidget* w = find(name)) w->setVisible(on);
}

QLineEdit* AnzeigeFeld(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // Tab passes over the field, but a click still gives it the focus, so its value can be
    // selected and copied.
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

}  // namespace mixtherm
