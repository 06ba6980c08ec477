#pragma once
// The platform's journal: its files and locks in the state folder
// (qt/journal_folder.h) and the thread that writes it (qt/journal_writer.h),
// behind the core's JournalFiles.

#include "qt/journal_folder.h"
#include "qt/journal_writer.h"
#include "state/journal_state.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vrex::qt {

class DiskJournal final : public vrex::JournalFiles {
public:
    // On the system's steady clock.
    DiskJournal();
    // On the clock given: a test's, moved by the test.
    explicit DiskJournal(std::shared_ptr<WriterClock> clock);
    DiskJournal(const DiskJournal&) = delete;
    DiskJournal& operator=(const DiskJournal&) = delete;
    // Finishes the write under way and the one waiting; the journal stays.
    ~DiskJournal() override = default;

    std::optional<std::string> start(const std::string& folder) override;
    std::vector<vrex::JournalLeftover> leftovers() override { return folder_.leftovers(); }
    int leftoversRemoved() override { return folder_.leftoversRemoved(); }
    bool anotherCopyRunning() override { return folder_.locksHeldElsewhere() > 0; }
    // One per other running copy, and one more for each leftover a copy
    // holds while it offers it: where a new copy's windows open.
    int locksHeldElsewhere() const { return folder_.locksHeldElsewhere(); }
    bool claim(const std::string& path) override { return folder_.claim(path); }
    vrex::FileStart read(const std::string& path) override { return folder_.read(path); }
    void write(const std::string& content) override { writer_.write(content); }
    void drop(const std::string& path) override { folder_.drop(path); }
    void removeAll(const std::vector<std::string>& broughtBack) override;
    void keep(const std::vector<std::string>& broughtBack) override;

    // This run's journal; empty before start.
    const std::string& path() const { return folder_.journalPath(); }
    // Waits until every write handed over so far has ended, and the older
    // leftovers are removed, without the waits between, for tests and timing.
    void flush() { writer_.flush(); }

    static constexpr std::chrono::milliseconds GatherFor = JournalWriter::GatherFor;
    static constexpr std::chrono::milliseconds FlushEvery = JournalWriter::FlushEvery;
    static constexpr std::chrono::milliseconds SweepAfter = JournalWriter::SweepAfter;

private:
    // In this order: the writer ends, its last write done, before the folder
    // lets go of the locks and looks whether a journal was written.
    JournalFolderLocks folder_;
    JournalWriter writer_;
};

// The platform's journal.
std::shared_ptr<vrex::JournalFiles> makeDiskJournal();

} // namespace vrex::qt
