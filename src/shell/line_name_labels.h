#pragma once
// A named line shows its name beside its first vertex, in the line's own
// colour; an unnamed drawing draws exactly as before.

namespace vrex {

struct Editor;

// Before each pass: a label for each named line that has a vertex.
void addLineNameLabels(Editor& editor);

} // namespace vrex
