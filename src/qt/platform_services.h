#pragma once
// The real platform behind the core's services: local clock, environment,
// documents folder, whole-file writes that replace the old file only once the
// new one is safely on the disk.

#include "state/services.h"

namespace vrex::qt {

// Also sets the process to ignore SIGXFSZ, which the writer depends on.
vrex::Services makePlatformServices();

// What differs by system in the services and the process: the path style,
// and on Linux the file-size signal ignored.
void adaptToSystem(vrex::Services& services);

// What to tell the user when there is no display to open the windows on;
// Windows always has one.
std::optional<std::string> missingDisplayMessage(const vrex::Services& services);

// Writes content to path whole: the old file stays intact unless the new one
// is complete. Returns the reason on failure. Ours and not QSaveFile, which
// takes a QString and so cannot name a Linux folder whose bytes are no text,
// replaces a symbolic link with a plain file instead of writing through it,
// and drops the old file's Windows attributes (hidden, not indexed).
// ToDisk returns once the new file and its name are on the disk itself;
// ToSystem once the system has them, which survives any end of the process
// but not a power cut, and costs the disk no wait.
enum class WriteReach { ToDisk, ToSystem };
std::optional<std::string> writeWholeFile(const std::string& path, const std::string& content,
                                          WriteReach reach = WriteReach::ToDisk);

// At most maxBytes + 1 bytes of the regular file at path, or why not.
vrex::FileStart readFileStart(const std::string& path, std::size_t maxBytes);

// Before the application object: gives the offscreen platform the system's
// faces. On Windows it reads its faces from a folder of font files, by
// default an empty one of Qt's, and would lay every caption out in boxes.
void prepareOffscreenFonts();

// A file dialog; the chosen path's bytes, nothing when cancelled.
std::optional<std::string> chooseFileToOpen(const vrex::FileQuestion& question);

} // namespace vrex::qt
