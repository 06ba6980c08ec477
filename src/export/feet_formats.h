#pragma once
// The formats the lines go out in feet, one row each: what the save dialog
// offers, the ending a bare name takes, and the writer the ending chooses.

#include "state/frame.h"
#include "state/polyline_store.h"

#include <span>
#include <string>
#include <string_view>

namespace vrex {

struct FeetFormat {
    std::string_view name;   // as the user knows it
    std::string_view filter; // the save dialog's line for it
    std::string_view ending; // in lower case, added to a name that has none of the table's
    std::string (*write)(const PolylineStore& store, const Frame& frame);
};

// The first row is the format of a name whose ending none of the rows has.
std::span<const FeetFormat> feetFormats();
// The row whose ending the path has, whatever its case, or none.
const FeetFormat* feetFormatEndingIn(std::string_view path);
// That row, or the first.
const FeetFormat& feetFormatFor(std::string_view path);
// Every row's filter, as the save dialog takes them.
std::string feetDialogFilter();

} // namespace vrex
