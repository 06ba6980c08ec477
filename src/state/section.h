#pragma once
// The drawing's section: the picture traced under the lines and the frame
// that puts the canvas in feet. Both live in canvas pixels, beside the lines,
// and are kept, journalled and undone with them.

#include "state/affine_frame.h"
#include "state/frame.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrex {

// How the picture shows under the lines: washed toward white so that the
// black and silver lines stay readable over any picture, as it is, or not at all.
enum class Wash { Washed, Full, Hidden };

std::string_view washName(Wash wash);
std::optional<Wash> washNamed(std::string_view name);

// The picture as the section keeps it: where it is and its size in the file.
// The pixels themselves belong to the canvas, which draws it.
struct SectionPicture {
    std::string path; // UTF-8 (bytes on Linux)
    int width = 0;
    int height = 0;
    bool operator==(const SectionPicture&) const = default;
};

// A region's material as the user named it: the region that holds this
// canvas pixel takes the name, however the lines around it move.
struct RegionName {
    int x = 0;
    int y = 0;
    std::string name; // UTF-8
    bool operator==(const RegionName&) const = default;
};

struct Section {
    std::optional<SectionPicture> picture;
    Wash wash = Wash::Washed;
    Frame frame;
    // The four clicks the frame was set from, two lateral then two
    // elevation; none when its edges were typed.
    std::vector<ReferencePoint> references;
    // The points with both feet a tilted frame was fitted to; none otherwise.
    std::vector<CalibrationPoint> calibration;
    // Clicks take the position of a near vertex or segment of another line.
    // Kept with the section, but a setting: undo and redo leave it as it is.
    bool snapping = false;
    // The model box's bottom elevation in feet as typed; none: the frame's.
    std::optional<double> modelBottom;
    // Later names of the same region win.
    std::vector<RegionName> regionNames;
    bool operator==(const Section&) const = default;
};

// The frame being set from four clicks: two on the lateral axis, then two on
// the elevation axis. The reference points stay marked until it is set.
struct FrameClicks {
    bool active = false;
    int count = 0;
    std::array<ReferencePoint, 4> points{};
    // Or points with both feet, as many as the user clicks, for a frame that
    // takes a tilt; moving: the point the next click puts down, or -1.
    bool withBothFeet = false;
    std::vector<CalibrationPoint> calibration;
    int moving = -1;
};

} // namespace vrex
