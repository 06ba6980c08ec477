#pragma once
// Every event enters the core through here, so that a fault (an overflow, an
// index out of range) never ends the program or loses the drawing: it is
// shown in the prompt line instead.

#include "shell/journal_steps.h"
#include "shell/written_state.h"
#include "state/editor.h"
#include "state/numbers.h"

namespace vrex {

// After every event the journal gets the drawing if the event changed it,
// and the document's name says whether it is saved, whatever the event was:
// no operation needs to remember to ask.
template <typename Handler>
bool handleEvent(Editor& editor, Handler&& handler)
{
    bool clean = true;
    try {
        handler();
    } catch (const RuntimeFault& fault) {
        editor.controls.UserMustSee = std::string("Run-time error: ") + fault.what();
        clean = false;
    }
    KeepJournal(editor);
    showDocumentState(editor);
    return clean;
}

} // namespace vrex
