// A push button that shows a colour, as the diagram window and its design window use them.
#pragma once
#include <QString>
#include <cstdint>

namespace mixtherm {

// The style sheet of a push button that shows a colour: a framed flat field of exactly that colour (the
// style's own button face would lighten and pale it); empty for kColorButtonFace.
QString FarbfeldStil(int32_t bgr);

}  // namespace mixtherm
