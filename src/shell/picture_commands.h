#pragma once
// The picture traced under the lines: opened (Ctrl+I), washed (Ctrl+H),
// removed (Ctrl+Shift+I), and handed to the canvas before each pass.

#include "plotting/canvas.h"

#include <string>

namespace vrex {

struct Editor;

// Why a picture did not open, in the words every way in says it.
std::string pictureFaultText(const Canvas::PictureRead& read);
// A picture whose file ends before its last pixels: opened, and said so.
std::string cutShortText(const std::string& path);

// Before each pass: the picture handed to the canvas.
void showBackdrop(Editor& editor);
// The picture's file name, empty without one.
std::string sectionPictureName(const Editor& editor);

// Refusals in the prompt line; the drawing and any earlier picture kept.
bool OpenPicture(Editor& editor, const std::string& path);
void OpenPicturePressed(Editor& editor); // Ctrl+I
void StepWash(Editor& editor);           // Ctrl+H
void RemovePicture(Editor& editor);      // Ctrl+Shift+I

inline constexpr const char* PictureDialogTitle = "Open a picture to trace";
inline constexpr const char* PictureDialogFilter =
    "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)";

} // namespace vrex
