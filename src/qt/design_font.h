#pragma once
// The face the forms were designed for, or its nearest metric match: the
// captions fit their controls only in a face of the designed widths.

#include <QFont>

#include <string_view>

namespace vrex::qt {

// family at size points, or the first of its metric look-alikes installed;
// with none installed, the platform's sans serif.
QFont designFont(std::string_view family, double size, bool bold);
// The font every window is designed in.
QFont designWindowFont();

} // namespace vrex::qt
