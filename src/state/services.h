#pragma once
// What the program needs from the platform, injected at start-up and faked in tests.

#include "state/journal_state.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vrex {

// What a file dialog asks the user: its title, the folder it starts in, and
// its name filter in Qt's "Label (*.ext);;..." form.
struct FileQuestion {
    std::string title;
    std::string folder;
    std::string filter;
};

// The button chosen (an index into choices) and the texts as they stand.
struct FormAnswer {
    std::size_t choice = 0;
    std::vector<std::string> texts;
};

// Why the text of one field cannot be taken: its index, and the reason shown
// beside it.
struct FieldRefusal {
    std::size_t field = 0;
    std::string reason;
};

// A small form the user fills in: one text field per label, filled in
// beforehand, and the buttons that accept it; Cancel is always there. An
// answer that check refuses keeps the form open, every text as typed, the
// reason beside the field.
struct FormQuestion {
    std::string title;
    std::string prompt;
    std::vector<std::string> labels;
    std::vector<std::string> texts;
    std::vector<std::string> choices;
    std::function<std::optional<FieldRefusal>(const FormAnswer&)> check = [](const FormAnswer&) {
        return std::optional<FieldRefusal>{};
    };
    // For a field that takes one of a list: its items (the field's text the
    // one chosen); empty for free text.
    std::vector<std::vector<std::string>> options;
};

struct Services {
    // Time of day in seconds since local midnight.
    std::function<double()> timeOfDay = [] { return 0.0; };
    // Value of an environment variable, nothing when it is not set.
    std::function<std::optional<std::string>(const std::string&)> environment = [](const std::string&) {
        return std::optional<std::string>{};
    };
    // The decimal sign of the user's number format; numbers typed are read
    // with it as well as with ".", and numbers shown in a form are written with it.
    std::string decimalSign = ".";
    // The user's documents folder as the desktop names it, nothing when unknown.
    std::function<std::optional<std::string>()> documentsFolder = [] { return std::optional<std::string>{}; };
    // Whether a folder stands at path.
    std::function<bool(const std::string& path)> folderExists = [](const std::string&) { return true; };
    // The folder last chosen in a file dialog for a kind of file ("drawing",
    // "picture", "feet"), kept between runs; nothing when none was.
    std::function<std::optional<std::string>(const std::string& kind)> rememberedFolder = [](const std::string&) {
        return std::optional<std::string>{};
    };
    std::function<void(const std::string& kind, const std::string& folder)> rememberFolder = [](const std::string&,
                                                                                                const std::string&) {};
    // Writes one file whole: the new content replaces the old, or nothing
    // changes. Returns the reason on failure, nothing on success.
    std::function<std::optional<std::string>(const std::string& path, const std::string& content)> writeWholeFile =
        [](const std::string&, const std::string&) { return std::optional<std::string>{"no file writer"}; };
    // What tells one state of the file at path from another (its size, its
    // time of change, its identity), empty when there is no such file.
    // Removes the half-written copies a killed run left in folder (NAME.vrex-PID-N
    // beside a file it was writing), those of running programs kept.
    std::function<void(const std::string& folder)> sweepHalfWritten = [](const std::string&) {};
    std::function<std::string(const std::string& path)> fileStamp = [](const std::string&) { return std::string(); };
    // Holds the file at path, when it exists, for this program alone while
    // the handle lives, so that a look at its stamp and the write after it
    // are one step for every copy of the program that holds it too.
    std::function<std::shared_ptr<void>(const std::string& path)> holdFile = [](const std::string&) {
        return std::shared_ptr<void>();
    };
    // Reads at most maxBytes + 1 bytes of a regular file, so that a longer
    // file is told without being read whole.
    std::function<FileStart(const std::string& path, std::size_t maxBytes)> readFileStart = [](const std::string&,
                                                                                               std::size_t) {
        return FileStart{std::nullopt, "no file reader"};
    };
    // Asks the user for a file to open; nothing when they cancel.
    std::function<std::optional<std::string>(const FileQuestion&)> chooseFileToOpen = [](const FileQuestion&) {
        return std::optional<std::string>{};
    };
    // Asks the user where to save a file; nothing when they cancel.
    std::function<std::optional<std::string>(const FileQuestion&)> chooseFileToSave = [](const FileQuestion&) {
        return std::optional<std::string>{};
    };
    // Asks the user to fill in a form; nothing when they cancel.
    std::function<std::optional<FormAnswer>(const FormQuestion&)> askForm = [](const FormQuestion&) {
        return std::optional<FormAnswer>{};
    };
    // Shows a menu of commands; the index of the one chosen, nothing when none is.
    std::function<std::optional<std::size_t>(const std::vector<std::string>& items)> chooseCommand =
        [](const std::vector<std::string>&) { return std::optional<std::size_t>{}; };
    // Shows a text for the user to read, in a window of its own.
    std::function<void(const std::string& title, const std::string& text)> showInformation = [](const std::string&,
                                                                                                const std::string&) {};
    // Shows a table of two columns for the user to read, in a window of its
    // own: the columns' headings, then the rows.
    std::function<void(const std::string& title, const std::vector<std::array<std::string, 2>>& rows)> showTable =
        [](const std::string&, const std::vector<std::array<std::string, 2>>&) {};
    // Puts plain text on the clipboard.
    std::function<void(const std::string& text)> copyText = [](const std::string&) {};
    // Shows one top-level window by name, modeless.
    std::function<void(const std::string& windowName)> showWindow = [](const std::string&) {};
    // Hides every window for good; no event reaches the core after it.
    std::function<void()> closeWindows = [] {};
    // Leaves the program's event loop. The order of the end is EndProgram's.
    std::function<void()> exitProgram = [] {};
    // This run's journal; none in tests and in the scripted driver.
    std::shared_ptr<JournalFiles> journal;
    // Whether paths are joined with '\' (Windows) rather than '/'.
    bool windowsPaths = false;
};

} // namespace vrex
