#pragma once
// The lines in feet through the frame, for other programs: CSV for a
// spreadsheet or a GIS, DXF for CAD, and tab-separated rows for the clipboard.
// Pure functions from the store and the frame to bytes; the shell writes them
// with the safe writer.

#include "state/frame.h"
#include "state/polyline_store.h"

#include <string>

namespace vrex {

// "line,vertex,lateral_ft,elevation_ft", then one row per vertex in drawing
// order; "." as the decimal sign whatever the locale, CR LF after each row.
std::string buildFeetCsv(const PolylineStore& store, const Frame& frame);

// The same rows separated by tabs, LF after each, as a spreadsheet pastes them.
std::string buildFeetTabRows(const PolylineStore& store, const Frame& frame);

// DXF R12 (AC1009), the version every CAD and GIS reader we know of opens:
// each line of two or more vertices a POLYLINE, a line of one vertex a POINT,
// in feet on layer 0. R12 has no header variable for the units, so the feet
// are named in the file's first comment only.
std::string buildFeetDxf(const PolylineStore& store, const Frame& frame);

} // namespace vrex
