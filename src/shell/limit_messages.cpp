/*
 * Builds the three refusal prompts from a drawing's own limits, so under the designed limits they
 * match the fixed messages word for word. The two blanks in lineFullMessage are kept for that.
 */
#include "shell/limit_messages.h"

namespace vrex {

std::string lineTableFullMessage(const DrawingLimits& limits)
{
    return "Too many general Lines --- Max allowable is " + std::to_string(limits.lines);
}

std::string lineFullMessage(const DrawingLimits& limits)
{
    return "too many Line points, maximum is  " + std::to_string(limits.linePoints);
}

std::string poolFullMessage(const DrawingLimits& limits)
{
    return "Too many points in the drawing --- Max allowable is " + std::to_string(limits.points);
}

} // namespace vrex
