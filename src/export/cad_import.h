#pragma once
// Reading an export file back into a drawing.

#include "state/polyline_store.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace vrex {

// Why a text is not an export file this program could have written: the
// number of the first record that is wrong (1 for the first record; one past
// the last when the text ends too soon) and what is wrong with it.
struct ImportRefusal {
    int record = 0;
    std::string reason;
    bool operator==(const ImportRefusal&) const = default;
};

// Larger than the export of the largest drawing (43 lines, 55 vertices, every
// number at its longest), so a longer text is not one.
inline constexpr std::size_t MaxCadExportBytes = 64 * 1024;

// Accepts exactly what buildCadExportText writes, with CR LF or LF after
// each record and the last record's line end optional: a fresh store holding
// the file's lines, in order, on pool slots 1, 2, 3, ..., every register 0.
// Anything else, including a drawing beyond the limits or a group, is refused
// at its first wrong record, and no drawing is given.
// A UTF-8 byte-order mark before the first record is skipped: an editor
// that adds one leaves the file as it reads.
std::variant<PolylineStore, ImportRefusal> readCadExportText(std::string_view text);

// What a text readCadExportText refuses still holds: its whole lines before
// the first wrong record (a journal cut short by a full disk or a power cut).
struct PartialDrawing {
    PolylineStore store; // those lines, as readCadExportText would give them
    int linesRead = 0;
    int linesDeclared = 0; // as its header announces; 0 when the header is wrong
    ImportRefusal refusal; // the first wrong record
};
PartialDrawing readWholeLinesOf(std::string_view text);

} // namespace vrex
