/*
 * Translates between line kinds and the words the cross-section panel shows for them. One table
 * pairs each kind with its word, and both lookups scan it; a word matches whatever its letter
 * case. A second table fixes the order in which kinds are offered. None is in neither table, so it
 * has no word, and only the empty word names it.
 */
#include "state/line_kind.h"

#include <array>
#include <cctype>

namespace vrex {

namespace {

struct KindWord {
    LineKind kind;
    std::string_view word;
};

constexpr std::array<KindWord, 8> Words{{
    {LineKind::GroundSurface, "ground surface"},
    {LineKind::Boundary, "boundary"},
    {LineKind::WaterTable, "water table"},
    {LineKind::FaultLine, "fault line"},
    {LineKind::RiverCut, "river cut"},
    {LineKind::BottomOfCpts, "bottom of CPTs"},
    {LineKind::TrendLine, "trend line"},
    {LineKind::Other, "other"},
}};

constexpr std::array<LineKind, 8> Kinds{LineKind::GroundSurface, LineKind::Boundary, LineKind::WaterTable,
                                        LineKind::FaultLine,     LineKind::RiverCut, LineKind::BottomOfCpts,
                                        LineKind::TrendLine,     LineKind::Other};

// The lengths must match first, so a prefix never matches. Each byte is then lowered as unsigned
// char, so "Water Table" matches "water table".
bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::span<const LineKind> lineKinds() { return Kinds; }

std::string_view lineKindWord(LineKind kind)
{
    for (const KindWord& w : Words)
        if (w.kind == kind)
            return w.word;
    // None, or any kind missing from Words, gets the empty word.
    return {};
}

std::optional<LineKind> lineKindNamed(std::string_view word)
{
    // This is checked before the scan because no entry in Words has an empty word.
    if (word.empty())
        return LineKind::None;
    for (const KindWord& w : Words)
        if (sameWord(w.word, word))
            return w.kind;
    // A word that names no kind, such as "fault", gives nothing; the empty word gives None
    // instead.
    return std::nullopt;
}

} // namespace vrex
