#pragma once
// The lines in feet through the frame, for other programs: CSV for a
// spreadsheet or a GIS, DXF for CAD, and tab-separated rows for the clipboard.
// Pure functions from the store and the frame to bytes; the shell writes them
// with the safe writer.

#include "state/frame.h"
#include "state/polyline_store.h"

#include <string>
#include <string_view>

namespace vrex {

// "line,vertex,lateral_ft,elevation_ft,name,kind", then one row per vertex
// in drawing order, with its line's name and kind's word (empty when it has
// none), quoted as RFC 4180 asks; "." as the decimal sign whatever the
// locale, CR LF after each row.
std::string buildFeetCsv(const PolylineStore& store, const Frame& frame);

// RFC 4180: a field holding a separator, a quote or a line end is quoted,
// its quotes doubled.
std::string csvField(std::string_view text);

// The same rows separated by tabs, LF after each, as a spreadsheet pastes
// them: a tab or line end inside a name is a blank there.
std::string buildFeetTabRows(const PolylineStore& store, const Frame& frame);

// DXF R12 (AC1009), the version every CAD and GIS reader we know of opens:
// each line of two or more vertices a POLYLINE, a line of one vertex a POINT,
// in feet, on the layer of its name or kind (dxf_layer_names.h; layer 0 for
// a line with neither). R12 has no header variable for the units, so the feet
// are named in the file's first comment only.
std::string buildFeetDxf(const PolylineStore& store, const Frame& frame);

} // namespace vrex
