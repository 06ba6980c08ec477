#pragma once
// The section as the user meets it: the picture to trace (open, wash,
// remove), the frame that puts the canvas in feet (typed at the four edges or
// from four reference clicks), the pointer's feet beside the canvas, and the
// lines out in feet (CSV, DXF, the clipboard).
//
// The flow of the four reference clicks is this:
//  1. Ctrl+K asks for the feet at the four edges, or offers the clicks; the
//     clicks need the editor idle, and while they last the command buttons
//     rest, Cancel and Esc end them, and the prompt line says which is next.
//  2. Each canvas click marks a point and asks its feet; the first two are
//     lateral distances, the last two elevations.
//  3. The fourth sets the frame (setFrameFromReferences) as one change, or is
//     refused with the reason and the clicks begin again.

#include "state/section.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vrex {

struct Editor;

// Before each pass: the reference points marked, the picture handed to the canvas.
void addReferenceMarks(Editor& editor);
void showBackdrop(Editor& editor);
// The picture's file name, empty without one.
std::string sectionPictureName(const Editor& editor);

// At start-up, after the view: the frame is what the edge labels say, over
// the drawing area as the canvas has it.
void initialiseFrame(Editor& editor);

// The frame set, the edge labels rewritten to its values, as one change. The
// reason in the prompt line and nothing changed when it is refused.
bool setFrame(Editor& editor, const Frame& frame);
// The feet typed for the left, right, top and bottom edges.
bool setFrameFromEdgeTexts(Editor& editor, const std::array<std::string, 4>& texts);
// Two lateral references, then two elevation references.
bool setFrameFromReferences(Editor& editor, const std::array<ReferencePoint, 4>& points);
// The edge labels from the frame, formatted as the designed labels are.
void showFrameOnEdges(Editor& editor);

void SetFramePressed(Editor& editor); // Ctrl+K
// A canvas press while the reference clicks last.
void frameClick(Editor& editor, double x, double y);

// The pointer's feet beside the canvas, to the precision one pixel resolves.
void showPointerFeet(Editor& editor, double x, double y);
void PointerLeftCanvas(Editor& editor);
std::string pointerFeetText(const Frame& frame, double x, double y);
// A number of feet along one axis, to the decimals one pixel of it resolves.
std::string lateralFeetText(const Frame& frame, double feet);
std::string elevationFeetText(const Frame& frame, double feet);

// Refusals in the prompt line; the drawing and any earlier picture kept.
bool OpenPicture(Editor& editor, const std::string& path);
void OpenPicturePressed(Editor& editor); // Ctrl+I
void StepWash(Editor& editor);           // Ctrl+H
void RemovePicture(Editor& editor);      // Ctrl+Shift+I

// The format by the path's ending: ".dxf" is DXF, anything else CSV.
bool exportFeet(Editor& editor, const std::string& path);
void ExportFeetPressed(Editor& editor); // Ctrl+E
void CopyFeetPressed(Editor& editor);   // Ctrl+Shift+C

// The text of a number of feet typed by the user, "." as the decimal sign; an
// " ft" after it is allowed.
std::optional<double> typedFeet(std::string_view text);

// A picture larger than this is refused before its pixels are read.
inline constexpr double MaxPicturePixels = 200e6;
// Two reference points of one axis closer than this cannot set it well.
inline constexpr double MinReferenceSpan = 10;

inline constexpr const char* PictureDialogTitle = "Open a picture to trace";
inline constexpr const char* PictureDialogFilter =
    "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)";
inline constexpr const char* FrameDialogTitle = "Set the section's feet";
inline constexpr const char* ExportFeetDialogTitle = "Export in feet";
inline constexpr const char* ExportFeetDialogFilter = "CSV (*.csv);;DXF (*.dxf)";

} // namespace vrex
