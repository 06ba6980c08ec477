#pragma once
// The DXF layer each line goes on: its name, or its kind's word when it has
// none, or "0" when it has neither, so that an unnamed drawing's DXF is as
// it always was. Names are made ones an R12 reader takes: ASCII letters,
// digits, '_', '-' and '$', at most 31 of them.

#include "state/polyline_store.h"

#include <string>
#include <string_view>
#include <vector>

namespace vrex {

inline constexpr std::size_t MaxDxfLayerName = 31;

// One text made a valid layer name: each other character (a blank, a
// quote, a Greek letter: one character however many bytes) becomes '_',
// cut to 31 characters; never empty.
std::string dxfLayerName(std::string_view text);

// The layer of each line, 1..CadLineCount, at index line - 1. Lines whose
// texts are the same share a layer; different texts that make the same name
// (readers compare names without regard to case) are kept apart by a
// suffix, "-2", "-3", ..., in the order the lines come.
std::vector<std::string> dxfLineLayers(const PolylineStore& store);

} // namespace vrex
