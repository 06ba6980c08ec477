#pragma once
// The regions for the user: the check with its window and marks, the tints,
// naming a region with a click inside it, the model's bottom, and the export
// for analysis, refused while the check finds a fault.

#include <string>

namespace vrex {

struct Editor;

void CheckRegionsPressed(Editor& editor);
void ToggleRegionTints(Editor& editor);
void SetRegionTints(Editor& editor, bool on);
// The check's window closed by the user: its marks go with it.
void CloseRegionCheck(Editor& editor);

// "Name this region...": the next click on the canvas picks the region.
void NameRegionPressed(Editor& editor);
// That click, in canvas pixels: asks the name, then names the region.
void regionNamingClick(Editor& editor, double x, double y);
// Names the region holding the pixel; an empty name gives it back its
// default. False, with the reason in the prompt, when no region holds it.
bool nameRegionAt(Editor& editor, int x, int y, const std::string& name);

void ModelBottomPressed(Editor& editor);
// The bottom as typed (feet, the user's decimal sign); empty: the frame's.
bool setModelBottom(Editor& editor, const std::string& text);

void ExportModelPressed(Editor& editor);
// DXF for a path ending in .dxf, CSV for .csv; anything else is refused.
bool exportModelTo(Editor& editor, const std::string& path);

// Each region as `region N "MATERIAL" AREA_FT2 VERTEX_COUNT`, then each
// fault as `fault TEXT`, a line each.
std::string regionsListing(const Editor& editor);

// Before each pass: the tints and the check's marks.
void addRegionTints(Editor& editor);

inline constexpr const char* ExportModelDialogTitle = "Export for analysis";
inline constexpr const char* NameRegionTitle = "Name this region";
inline constexpr const char* ModelBottomTitle = "The model's bottom";
inline constexpr const char* RegionCheckTitle = "Check the regions";

} // namespace vrex
