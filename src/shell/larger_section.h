#pragma once
// The larger section: a setting of the section that lets its drawing hold
// 400 lines, 200 vertices a line and 5,000 in all instead of the designed 43,
// 20 and 55. The export file keeps the designed limits whatever the setting.

#include <string>

namespace vrex {

struct Editor;

// Ctrl+Shift+L: the setting turned over, the new state in the status line.
void ToggleLargerSection(Editor& editor);
// Off is refused, the reason in the prompt line and nothing changed, while
// the drawing holds more than the designed limits. True when the setting is
// as asked afterwards.
bool SetLargerSection(Editor& editor, bool on);

bool largerSectionOn(const Editor& editor);

// What Undo or Redo says when the drawing it would bring back was made in a
// larger section since turned off.
std::string beyondLimitsText(const Editor& editor, const char* step);

} // namespace vrex
