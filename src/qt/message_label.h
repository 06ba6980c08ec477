#pragma once
// The prompt and status lines show one line of text each, and a window edge
// cuts the prompt line's designed box. A message longer than the part that
// can be seen (a failure naming a long path) would lose its end, often the
// reason; such a message is shown shortened in its middle, whole in the
// tooltip.

#include <QLabel>

namespace vrex::qt {

// Shows text on label, one of the main window's message lines.
void showMessage(QLabel& label, const QString& text);

} // namespace vrex::qt
