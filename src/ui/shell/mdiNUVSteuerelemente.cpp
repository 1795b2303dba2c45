// The main window's named controls, through which the program switches menu entries, buttons and the
// controls of tool windows.
#include <QAction>
#include <QMenu>

#include "ui/shell/mdiNUV.h"

namespace mixtherm {

// Splits at the first dot: "frmXYEdit.SSTab1" asks Form for "frmXYEdit" and searches its children
// for "SSTab1". Without a dot, registered controls win over a form of the same name. Null comes
// back when nothing matches.
QObject* mdiNUV::Control(const QString& name) const {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        // A tool window's own caption is set by its name as well.
        if (QObject* o = controls_.value(name)) return o;
        return Form(name);
    }
    QWidget* form = Form(name.left(dot));
    return form ? form->findChild<QObject*>(name.mid(dot + 1)) : nullptr;
}

// The object name and the map key stay equal. Registering a name again replaces the earlier entry,
// and o must not be null because it is dereferenced at once.
void mdiNUV::Register(const QString& name, QObject* o) {
    o->setObjectName(name);
    controls_.insert(name, o);
}

namespace {
// QMenu is itself a QWidget, so it has to be tested before the widget branch. Its menuAction is
// the entry shown in the parent menu or menu bar.
void ApplyEnabled(QObject* o, bool on) {
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->menuAction()->setEnabled(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
}
}  // namespace

void mdiNUV::SetEnabled(const std::string& control, bool on) {
    if (QObject* o = Control(ToQ(control))) ApplyEnabled(o, on);
}

void mdiNUV::SetVisible(const std::string& control, bool on) {
    // An unknown name gives null here, every qobject_cast then yields null too, and the call does
    // nothing.
    QObject* o = Control(ToQ(control));
    if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(on);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->menuAction()->setVisible(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(on);
}

// Buttons and line edits are widgets as well, so they are tested first; in the last branch their
// caption would become a window title.
void mdiNUV::SetCaption(const std::string& control, const std::string& caption) {
    QObject* o = Control(ToQ(control));
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(ToQ(caption));
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(ToQ(caption));
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(ToQ(caption));
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(ToQ(caption));
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(ToQ(caption));
}

void mdiNUV::SetChecked(const std::string& control, bool on) {
    if (auto* a = qobject_cast<QAction*>(Control(ToQ(control)))) a->setChecked(on);
}

void mdiNUV::SetBackColor(const std::string& control, int32_t rgb) {
    auto* w = qobject_cast<QWidget*>(Control(ToQ(control)));
    if (!w) return;
    // This replaces any style sheet the widget already had.
    w->setStyleSheet(FlaechenStil(rgb));
}

}  // namespace mixtherm
