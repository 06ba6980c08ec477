#pragma once
// The prompts that tell the user a drawing limit refused an action.

#include "state/polyline_store.h"

#include <string>

namespace vrex {

// As designed, word for word.
inline constexpr const char* LineTableFullMessage = "Too many general Lines --- Max allowable is 43";
// The number is written with its sign position, hence two blanks.
inline constexpr const char* LineFullMessage = "too many Line points, maximum is  20";
inline constexpr const char* PoolFullMessage = "Too many points in the drawing --- Max allowable is 55";

// The same words with the drawing's own limits: the designed messages above
// under the designed limits, a larger section's numbers in a larger one.
std::string lineTableFullMessage(const DrawingLimits& limits);
std::string lineFullMessage(const DrawingLimits& limits);
std::string poolFullMessage(const DrawingLimits& limits);

} // namespace vrex
