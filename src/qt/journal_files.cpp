#include "qt/journal_files.h"

#include "qt/platform_services.h"

#include <utility>

namespace vrex::qt {

DiskJournal::DiskJournal() : DiskJournal(std::make_shared<SteadyWriterClock>()) {}

DiskJournal::DiskJournal(std::shared_ptr<WriterClock> clock)
    : writer_(
          std::move(clock),
          [](const std::string& path, const std::string& text, WriteReach reach) {
              return writeWholeFile(path, text, reach);
          },
          // Read when called: the front sets them after the journal is made.
          [this](const std::string& reason) { writeFailed(reason); }, [this] { writeRecovered(); })
{
}

std::optional<std::string> DiskJournal::start(const std::string& folder)
{
    if (std::optional<std::string> reason = folder_.start(folder))
        return reason;
    writer_.writeTo(folder_.journalPath());
    writer_.sweepLater(folder_.takeOlder(), &JournalFolderLocks::removeOlder);
    return std::nullopt;
}

void DiskJournal::removeAll(const std::vector<std::string>& broughtBack)
{
    if (!folder_.holdsOwnLock())
        return;
    // The drawing is safe elsewhere now: a write still waiting is not wanted.
    writer_.stop(false);
    folder_.removeAll(broughtBack);
}

void DiskJournal::keep(const std::vector<std::string>& broughtBack)
{
    if (!folder_.holdsOwnLock())
        return;
    writer_.stop(true); // the last drawing reaches the disk before the end
    folder_.keep(broughtBack, writer_.lastWriteFailed());
}

std::shared_ptr<vrex::JournalFiles> makeDiskJournal() { return std::make_shared<DiskJournal>(); }

} // namespace vrex::qt
