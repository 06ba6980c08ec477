#pragma once
// The section as a model for analysis: the box the lines of the ground
// surface, boundaries and faults cut, the regions they cut it into below the
// ground surface, each with its material, and the check of what keeps them
// from tiling the box. Everything here is in canvas pixels, where a join of
// two lines is exact or is a gap; feet come from the frame.
//
//   +----ground surface----+     the box: first to last pixel column, down
//   | below Ground         |     to the bottom; a boundary that ends short
//   +~~~~boundary~~~~~~~~~~+     of a side or a line leaves a gap the check
//   | below Top of clay    |     lists, with its width in feet
//   +----------------------+

#include "state/frame.h"
#include "state/polyline_store.h"
#include "state/section.h"
#include "state/vertex.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vrex {

struct PixelPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// In canvas pixels: the columns and rows of the box's edges.
struct ModelBox {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// The first and last pixel columns a vertex can stand on, row 0, and the
// bottom: the feet typed, or the last pixel row a vertex can stand on, so
// that a fault traced down to the canvas's edge reaches it.
ModelBox modelBox(const Frame& frame, std::optional<double> bottomFeet);

// With snapping on, a click within reach of the box's left, right or bottom
// edge (and no line nearer) lands on it: on the edge's column, or on the
// first row at or below the bottom, so that the line reaches it.
std::optional<Vertex> snapToModelBox(const ModelBox& box, Vertex pointer, int reach);

// Ground surface, boundary and fault line cut the box; the others are carried along.
bool cutsTheBox(LineKind kind);

struct Region {
    std::string material;
    // Counter-clockwise in feet, the first vertex not repeated; the holes
    // (a closed line floating inside a region) clockwise.
    std::vector<PixelPoint> outer;
    std::vector<std::vector<PixelPoint>> holes;
    double areaFeet = 0; // square feet
    PixelPoint inside;   // a point inside it, where its name is written
};

struct RegionFault {
    std::string text;
    PixelPoint at; // where the canvas marks it
};

struct RegionModel {
    ModelBox box;
    std::vector<Region> regions; // top to bottom, then left to right
    std::vector<RegionFault> faults;
    double boxAreaFeet = 0; // the box below the ground surface, square feet
};

// The regions of the lines' cutting kinds, named from section.regionNames
// or after the line above them, and every fault the check finds.
RegionModel computeRegions(const PolylineStore& store, const Section& section);

// The region holding the pixel (index into regions), if any.
std::optional<std::size_t> regionAt(const RegionModel& model, PixelPoint pixel);

// With no fault: how many regions, and that their areas add up to the box's.
std::string regionsSummary(const RegionModel& model);

// A line as the check and the default materials name it: its name, else "line N".
std::string lineTitle(const PolylineStore& store, int line);

} // namespace vrex
