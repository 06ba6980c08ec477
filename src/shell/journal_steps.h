#pragma once
// The journal's life, as the user meets it.
//
// The flow is this:
//  1. After the start-up, StartJournal takes this run's lock in the state
//     folder, says in the status line when another copy runs, and offers the
//     newest leftover in the notice.
//  2. After every event, KeepJournal hands the drawing to the writer when it
//     differs from what was handed last; the first change writes the first
//     journal. A failure comes back as JournalNotWritten, said once.
//  3. Ctrl+R brings the offered leftover back as one change (of a damaged one,
//     its whole lines, saying how many), Ctrl+D drops it; either way the
//     notice moves on to the next older one.
//  4. END, Ctrl+Q, a close of the main window and "Write && End" run
//     FinishJournal. When the drawing holds changes never written to the
//     export file nor opened from it, this run's journal is kept for the next
//     start; otherwise it goes with the leftovers brought back. Every other
//     end (a crash, a signal, a lost display) leaves them all.

#include "state/services.h"

#include <optional>
#include <string>

namespace vrex {

struct Editor;

// $XDG_STATE_HOME/vrex-graphics, ~/.local/state/vrex-graphics when unset;
// %LOCALAPPDATA%\vrex-graphics on Windows. Nothing when none can be named.
std::optional<std::string> journalFolder(const Services& services);

void StartJournal(Editor& editor);
void KeepJournal(Editor& editor);
void JournalNotWritten(Editor& editor, const std::string& reason);
void BringBackLeftover(Editor& editor);
void DropLeftover(Editor& editor);
void FinishJournal(Editor& editor);
// The journal written again after a failure: the notice stops saying it.
void JournalWriteRecovered(Editor& editor);

std::string anotherCopyMessage(const Services& services);
inline constexpr const char* JournalKeysHint = "Ctrl+R brings it back, Ctrl+D drops it.";

} // namespace vrex
