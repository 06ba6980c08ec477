#pragma once
// Opening a picture's file for reading by its path as the core gives it:
// bytes on Linux, where a name need not be valid text, UTF-8 on Windows. Only
// a regular file is opened: a FIFO or a device would block the read. One
// source file per system.

#include "plotting/canvas.h"

#include <QFile>

#include <string>

namespace vrex::qt {

// Opens file on path, or says why it cannot be a picture (the fault, with
// the system's words where it has any).
vrex::Canvas::PictureRead openPictureFile(const std::string& path, QFile& file);

} // namespace vrex::qt
