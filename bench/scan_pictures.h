#pragma once
// The scans the picture benchmarks open, made at run time: a scan's size
// with detail everywhere, so that no decoder can skip through flat blocks.

#include <QColor>
#include <QSize>

#include <string>

namespace vrex {

struct ScanLook {
    QSize size;
    QColor far;   // the paper's colour at the bottom right, white at the top left
    int penWidth; // of the slanted lines across it
    int lineStep; // rows between their starts
    int lineTurn; // each ends lineTurn times its start row further down, wrapped
};

// The scan saved once for the process in a folder of its own, as format
// (with Qt's quality, -1 for its default); its path.
std::string madeScan(const ScanLook& look, const char* fileName, const char* format, int quality);

// A 6000 x 4000 scan, as the JPEG and the magnifier's PNG are made.
inline constexpr ScanLook LandscapeScan{{6000, 4000}, QColor(120, 90, 60), 3, 37, 7};
// An A4 page scanned at 600 dpi: 4960 x 7016, 35 MP.
inline constexpr ScanLook A4Scan{{4960, 7016}, QColor(200, 190, 170), 4, 53, 5};

} // namespace vrex
