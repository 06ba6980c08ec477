#pragma once
// The journal: this run's drawing kept in a file of its own in the user's
// state folder, replaced whole after every change, so that an end other than
// END or "Write && End" (a crash, a signal, a lost display) leaves it for the
// next start to offer back. The files, their locks and the writer belong to
// the platform (JournalFiles); the core decides what is written and when.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vrex {

// A journal whose program is no longer running.
struct JournalLeftover {
    std::string path;
    std::string content;
    std::string changedAt; // local date and time of its last change, as shown
};

class JournalFiles {
public:
    virtual ~JournalFiles() = default;

    // Makes the folder and this run's lock; the reason when neither can be
    // had, and then nothing else is done. Also finds the leftovers and
    // whether another copy runs, both read through the two calls below.
    virtual std::optional<std::string> start(const std::string& folder) = 0;
    // Newest first; their locks are held by this run from now on, so that no
    // other copy offers them too.
    virtual std::vector<JournalLeftover> leftovers() = 0;
    // Another running program holds a journal lock in the folder.
    virtual bool anotherCopyRunning() = 0;

    // Replaces this run's journal with content, without waiting for the disk;
    // a later content replaces one not yet written. A failure is reported
    // through writeFailed, possibly from another thread.
    virtual void write(const std::string& content) = 0;
    std::function<void(const std::string& reason)> writeFailed = [](const std::string&) {};

    // Removes a leftover and its lock.
    virtual void drop(const std::string& path) = 0;
    // After a clean end: this run's journal and lock, and the leftovers named.
    virtual void removeAll(const std::vector<std::string>& broughtBack) = 0;
};

struct JournalState {
    bool keeping = false;                 // this run has a journal
    std::optional<std::string> notKept;   // why it has none, said at the first change
    bool failureSaid = false;             // the status line says it once
    std::string failure;                  // and the notice keeps it, past the next pointer move
    std::string written;                  // the drawing as last handed to the writer
    std::vector<JournalLeftover> offered; // newest first; the first is the one the notice names
    std::vector<std::string> broughtBack; // removed at a clean end
};

} // namespace vrex
