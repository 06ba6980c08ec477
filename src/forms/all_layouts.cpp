/*
 * Gathers every window's layout into one static list of pointers, built on first call.
 */
#include "forms/layout.h"

namespace vrex {

std::span<const WindowLayout* const> allWindowLayouts()
{
    static const WindowLayout* const all[] = {
        &crossSectionLayout(), &mapLayout(), &listLayout(), &mainWindowLayout(), &renameLayout(), &infoLayout(),
    };
    return all;
}

} // namespace vrex
