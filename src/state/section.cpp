/*
 * Names each Wash by its index in WashNames, so the array must follow the enum's order. washNamed
 * matches the exact case only.
 */
#include "state/section.h"

namespace vrex {

namespace {

constexpr std::string_view WashNames[] = {"washed", "full", "hidden"};

} // namespace

std::string_view washName(Wash wash) { return WashNames[static_cast<int>(wash)]; }

std::optional<Wash> washNamed(std::string_view name)
{
    for (int i = 0; i < 3; ++i)
        if (WashNames[i] == name)
            return static_cast<Wash>(i);
    return std::nullopt;
}

} // namespace vrex
