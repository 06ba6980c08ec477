#pragma once
// The section as slope-stability and finite-element programs take it in:
// closed regions on a layer per material, the lines on a layer per kind,
// units in feet stated, shared vertices written identically. Pure functions
// from the regions, the store and the frame to bytes.

#include "model/regions.h"
#include "state/frame.h"
#include "state/polyline_store.h"

#include <string>
#include <vector>

namespace vrex {

// DXF R2000 (AC1015), $INSUNITS 2 (feet): each region a closed LWPOLYLINE
// (its vertices once each) on the layer of its material, each line of two or
// more vertices an open LWPOLYLINE on the layer of its kind (GROUND_SURFACE,
// BOUNDARY, ...; LINES for a line of no kind).
std::string buildModelDxf(const PolylineStore& store, const Frame& frame, const RegionModel& model);

// "region,material,vertex,lateral_ft,elevation_ft", then each region's
// vertices counter-clockwise, the first not repeated, quoted as RFC 4180
// asks, "." as the decimal sign, CR LF after each row.
std::string buildModelCsv(const Frame& frame, const RegionModel& model);

// The layer of each region's material, distinct from each other and from the
// kinds' layers however the readers fold case.
std::vector<std::string> materialLayers(const RegionModel& model);

// The layer of a kind of line.
std::string kindLayer(LineKind kind);

} // namespace vrex
