#pragma once
// What a line is in the section, from the cross-section panel's own words,
// and the name the user gave it. An unnamed line of no kind is as designed.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrex {

enum class LineKind { None, GroundSurface, Boundary, WaterTable, FaultLine, RiverCut, BottomOfCpts, TrendLine, Other };

// The kinds a user can give, in the order a list offers them.
std::span<const LineKind> lineKinds();
// "ground surface", "boundary", ...; empty for None.
std::string_view lineKindWord(LineKind kind);
// The kind a word names, any case; the empty word is None.
std::optional<LineKind> lineKindNamed(std::string_view word);

struct LineLabel {
    std::string name; // UTF-8, free text
    LineKind kind = LineKind::None;
    bool operator==(const LineLabel&) const = default;
};

} // namespace vrex
