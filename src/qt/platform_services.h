#pragma once
// The real platform behind the core's services: local clock, environment,
// documents folder, whole-file writes that replace the old file only once the
// new one is safely on the disk.

#include "state/services.h"

#include <memory>
#include <string>

namespace vrex::qt {

// Also sets the process to ignore SIGXFSZ, which the writer depends on.
vrex::Services makePlatformServices();

// What differs by system in the services and the process: the path style,
// and on Linux the file-size signal ignored.
void adaptToSystem(vrex::Services& services);

// What to tell the user when there is no display to open the windows on;
// Windows always has one.
std::optional<std::string> missingDisplayMessage(const vrex::Services& services);

// While it lives, a display that cannot be opened ends the program with
// message and exit status 1, where Qt would abort with a text about plugins.
// Made around the application object alone.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(std::string message);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// ToDisk returns once the new file and its name are on the disk itself;
// ToSystem once the system has them, which survives any end of the process
// but not a power cut, and costs the disk no wait.
enum class WriteReach { ToDisk, ToSystem };

// Writes the program's own file (the journal) whole: the old file stays
// intact unless the new one is complete. Returns the reason on failure.
// Whatever holds the name, a symbolic link or a reparse point included, is
// replaced and never written through, so that a link planted in the state
// folder cannot turn the write onto a file it names.
std::optional<std::string> writeWholeFile(const std::string& path, const std::string& content,
                                          WriteReach reach = WriteReach::ToDisk);

// The same for the user's file (the export file), with two differences: a
// symbolic link is written through, since the user made it to keep the file
// elsewhere, and a read-only file is refused; and it is always on the disk
// before it counts as written. Ours and not QSaveFile, which
// takes a QString and so cannot name a Linux folder whose bytes are no text,
// replaces a symbolic link with a plain file instead of writing through it,
// and drops the old file's Windows attributes (hidden, not indexed).
std::optional<std::string> writeUsersFile(const std::string& path, const std::string& content);
inline constexpr const char* ReadOnlyReason = "the file is read-only";
// A device, a pipe, a socket or a folder under the name: never replaced by a file.
inline constexpr const char* NotRegularReason = "not a regular file";

// A writer's sibling file is NAME.vrex-PID-N beside the file NAME: the
// process id that made it, nothing when name is no such sibling.
std::optional<std::string> siblingWriter(const std::string& name);
// Removes the siblings of the file name in folder whose writer is gone.
void sweepDeadWritersOf(const std::string& folder, const std::string& name);
// Removes every writer's sibling in folder whose writer is gone.
void sweepDeadWritersIn(const std::string& folder);

// Removes the siblings a killed program's writer left beside the user's file
// at path (beside the file its links name), those of running programs kept.
void sweepDeadWriters(const std::string& path);

// The user's documents folder, as bytes: on Linux a HOME whose bytes are no
// text must still be reached, which a QString of it cannot do.
std::optional<std::string> documentsFolder();

// At most maxBytes + 1 bytes of the regular file at path, or why not.
vrex::FileStart readFileStart(const std::string& path, std::size_t maxBytes);

// Before the application object: gives the offscreen platform the system's
// faces. On Windows it reads its faces from a folder of font files, by
// default an empty one of Qt's, and would lay every caption out in boxes.
void prepareOffscreenFonts();

// What tells one state of the file at path from another: its size, the
// time it last changed and, on Linux, its device and node; empty when there
// is no such file. Links are followed, as the user's files are written.
std::string fileStamp(const std::string& path);
// The file at path (the one its links name) held against every other
// holder until the handle goes: on Linux an exclusive lock on it, taken
// waiting; on Windows nothing is held.
std::shared_ptr<void> holdFile(const std::string& path);

// A file dialog; the chosen path's bytes, nothing when cancelled.
std::optional<std::string> chooseFileToOpen(const vrex::FileQuestion& question);

} // namespace vrex::qt
