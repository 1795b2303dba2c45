// The style's standard symbols (arrows, a folder's parent, a list view) as the program's windows show them.
#pragma once
#include <QIcon>
#include <QStyle>

class QWidget;

namespace mixtherm {

// The symbol `art` of the style `w` is drawn in. A style makes a symbol anew at every call, reading and
// decoding its images; a window made many times (every substance window, every editor) takes the one made
// first for that style.
QIcon StandardSymbol(const QWidget* w, QStyle::StandardPixmap art);

}  // namespace mixtherm
