// Small builders the pages of the design window share.
#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "platform/Steuerelemente.h"

namespace mixtherm::gestaltung {

// Creates the labelled widgets of the pages in one call each, with captions read as UTF-8 and an
// object name where the builder takes one. The parent passed in owns the widget, so callers keep
// the returned pointer without deleting it.
inline QRadioButton* Option(QWidget* p, const char* name, int i, const char* text) {
    return Named(new QRadioButton(QString::fromUtf8(text), p), Idx(name, i));
}
// One choice among the options: a group of its own, so options in nested frames never join it.
template <size_t N>
void Gruppe(QObject* owner, const std::array<QRadioButton*, N>& optionen) {
    // A QButtonGroup is exclusive by default. The owner deletes the group, while the buttons still
    // belong to their own parents.
    auto* g = new QButtonGroup(owner);
    for (QRadioButton* o : optionen) g->addButton(o);
}

inline QCheckBox* Kasten(QWidget* p, const char* name, const char* text) {
    return Named(new QCheckBox(QString::fromUtf8(text), p), QString::fromLatin1(name));
}
inline QPushButton* Knopf(QWidget* p, const char* name, const char* text) {
    auto* b = Named(new QPushButton(QString::fromUtf8(text), p), QString::fromLatin1(name));
    // Push buttons in a QDialog are autoDefault, so Enter could press one that has the focus.
    // Switched off, Enter is left to the button marked with setDefault.
    b->setAutoDefault(false);
    return b;
}
inline QScrollBar* Balken(QWidget* p, const char* name, Qt::Orientation o, int min, int max, int step) {
    auto* b = Named(new QScrollBar(o, p), QString::fromLatin1(name));
    b->setRange(min, max);
    b->setSingleStep(step);
    // A click beside the handle moves by one value, whatever step the arrows use.
    b->setPageStep(1);
    if (o == Qt::Horizontal) b->setMinimumWidth(160);
    return b;
}
inline QLabel* Text(QWidget* p, const char* text) {
    return new QLabel(QString::fromUtf8(text), p);
}

}  // namespace mixtherm::gestaltung
