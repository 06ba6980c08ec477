#pragma once
// The journal: this run's drawing kept in a file of its own in the user's
// state folder, replaced whole after every change, so that an end other than
// END or "Write && End" (a crash, a signal, a lost display) leaves it for the
// next start to offer back. The files, their locks and the writer belong to
// the platform (JournalFiles); the core decides what is written and when.

#include "state/document_state.h"
#include "state/file_start.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vrex {

// A journal whose program is no longer running.
struct JournalLeftover {
    std::string path;
    std::string changedAt; // local date and time of its last change, as shown
    // END left it on purpose: its drawing had changes never written.
    bool endedWithoutWriting = false;
};

// At most this many leftovers are kept; a start removes older ones.
inline constexpr int KeptLeftovers = 10;

class JournalFiles {
public:
    virtual ~JournalFiles() = default;

    // Makes the folder and this run's lock; the reason when neither can be
    // had, and then nothing else is done. Also finds the leftovers, removes
    // those beyond the newest KeptLeftovers, and sees whether another copy
    // runs, all read through the calls below.
    virtual std::optional<std::string> start(const std::string& folder) = 0;
    // Newest first. Nothing of them is read or held yet.
    virtual std::vector<JournalLeftover> leftovers() = 0;
    // How many older leftovers start removed.
    virtual int leftoversRemoved() = 0;
    // Another running program holds a journal lock in the folder.
    virtual bool anotherCopyRunning() = 0;

    // Holds the leftover's lock while it is offered, so that no other copy
    // offers it too; false when another copy holds it already.
    virtual bool claim(const std::string& path) = 0;
    // A claimed leftover's text, or why it cannot be read.
    virtual FileStart read(const std::string& path) = 0;

    // Replaces this run's journal with content, without waiting for the disk;
    // a later content replaces one not yet written. A failure is reported
    // through writeFailed, and the first success after one through
    // writeRecovered, possibly from another thread.
    virtual void write(const std::string& content) = 0;
    std::function<void(const std::string& reason)> writeFailed = [](const std::string&) {};
    std::function<void()> writeRecovered = [] {};

    // Removes a claimed leftover and its lock.
    virtual void drop(const std::string& path) = 0;
    // After an end that loses nothing: this run's journal and lock, and the
    // leftovers named.
    virtual void removeAll(const std::vector<std::string>& broughtBack) = 0;
    // After END with changes never written: the last drawing written out and
    // this run's journal left for the next start, marked as ended without
    // writing; the leftovers named are removed once their drawing is safely
    // in it.
    virtual void keep(const std::vector<std::string>& broughtBack) = 0;
};

// What the journal was last given, to tell without writing the section out
// whether an event changed it: the work, snapping and the document it is of.
struct JournalMark {
    KeptWork work;
    bool snapping = false;
    std::string documentPath;
    std::string documentStamp;
};

struct JournalState {
    bool keeping = false;                   // this run has a journal
    std::optional<std::string> notKept;     // why it has none, said at the first change
    bool failureSaid = false;               // the status line says it once
    std::string failure;                    // and the notice keeps it while it is true
    std::optional<JournalMark> written;     // the section as last handed to the writer
    std::string saved;                      // the drawing as last written to the export file or opened
    std::vector<JournalLeftover> offered;   // newest first; the first is the one the notice names
    std::optional<std::string> offeredText; // the first one's text, once claimed and read
    std::string offeredUnreadable;          // or why it cannot be read
    int removedAtStart = 0;                 // older leftovers the start removed
    std::vector<std::string> broughtBack;   // removed at an end that loses nothing
};

} // namespace vrex
