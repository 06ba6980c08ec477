/*
 * Checks a PolylineStore against a DrawingLimits and lets new limits take effect only when the
 * drawing already fits them. limitsExcess records each overrun. ChangeLimits applies the limits
 * and packs the point slots when the high-water mark is above the new total. limitsWords and
 * excessWords turn limits and excesses into English phrases.
 */
#include "model/drawing_limits.h"

#include <vector>

namespace vrex {

std::optional<LimitsExcess> limitsExcess(const PolylineStore& store, const DrawingLimits& limits)
{
    LimitsExcess excess;
    if (store.CadLineCount > limits.lines)
        excess.lines = store.CadLineCount;
    int vertices = 0;
    // Lines are counted from slot 1 to CadLineCount, so slot 0 never adds to the totals.
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const int count = store.CadLines[i].PointCount;
        vertices += count;
        // Only the first overlong line is recorded, though every line still adds its count to the
        // total.
        if (count > limits.linePoints && excess.longLine == 0) {
            excess.longLine = i;
            excess.linePoints = count;
        }
    }
    if (vertices > limits.points)
        excess.points = vertices;
    // An empty result means the drawing fits all three limits.
    if (excess.lines == 0 && excess.longLine == 0 && excess.points == 0)
        return std::nullopt;
    return excess;
}

std::optional<LimitsExcess> ChangeLimits(PolylineStore& store, const DrawingLimits& limits)
{
    if (std::optional<LimitsExcess> excess = limitsExcess(store, limits))
        return excess;
    store.limits = limits;
    if (store.CadPointHighWater > limits.points)
        packPointSlots(store);
    return std::nullopt;
}

std::string limitsWords(const DrawingLimits& limits)
{
    return std::to_string(limits.lines) + " lines, " + std::to_string(limits.linePoints) + " vertices a line and " +
           std::to_string(limits.points) + " in all";
}

std::string excessWords(const LimitsExcess& excess)
{
    std::vector<std::string> parts;
    if (excess.lines > 0)
        parts.push_back("this drawing has " + std::to_string(excess.lines) + " lines");
    if (excess.longLine > 0)
        parts.push_back("line " + std::to_string(excess.longLine) + " has " + std::to_string(excess.linePoints) +
                        " vertices");
    if (excess.points > 0)
        parts.push_back((excess.lines == 0 ? "this drawing has " : "") + std::to_string(excess.points) +
                        " vertices in all");
    std::string words;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // Three parts read "A, B and C", two read "A and B", and one stands alone.
        if (k > 0)
            words += k + 1 == parts.size() ? " and " : ", ";
        words += parts[k];
    }
    return words;
}

} // namespace vrex
