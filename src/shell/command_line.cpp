/*
 * Reads the program's arguments into one request and builds the texts it answers with.
 * readCommandLine walks the arguments once and returns early on the first version, help,
 * unknown-option or second-file argument. aboutText joins the version, the export path and, when
 * there is one, the journal folder; AboutPressed shows that text in an information box.
 */
#include "shell/command_line.h"

#include "export/cad_export.h"
#include "shell/journal_steps.h"
#include "state/editor.h"

namespace vrex {

namespace {

// Shared by the help text and every refusal, so both show the same usage line.
constexpr std::string_view Usage = "usage: vrex-graphics [--version | --help] [[--] FILE]\n";

std::string helpText()
{
    return std::string(Usage) +
           "\n"
           "Edits polylines on a geotechnical cross section. FILE, an export file, is opened as the drawing.\n"
           "\n"
           "  --help     print this help and leave\n"
           "  --version  print the version and leave\n";
}

CommandLineRequest refused(const std::string& why)
{
    // The text gives the program's name and the reason on one line, then the usage:
    // "vrex-graphics: one file at a time\n" followed by Usage.
    return {CommandLineRequest::Action::Refuse, std::nullopt, "vrex-graphics: " + why + "\n" + std::string(Usage)};
}

} // namespace

std::string_view programVersion() { return VREX_VERSION; }

CommandLineRequest readCommandLine(std::span<const std::string> args)
{
    CommandLineRequest request;
    // After the first "--", every argument is taken as a file, even "--help" or a second "--".
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--version") {
            // Arguments after this one are never read, so "--version --bogus" prints the version
            // and refuses nothing.
            return {CommandLineRequest::Action::PrintVersion, std::nullopt,
                    "vrex-graphics " + std::string(programVersion()) + "\n"};
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            return {CommandLineRequest::Action::PrintHelp, std::nullopt, helpText()};
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return refused("unknown option " + arg);
        } else if (request.file) {
            // Reached even after "--": {"a", "--", "b"} is refused because two files are named.
            return refused("one file at a time");
        } else {
            request.file = arg;
        }
    }
    return request;
}

std::string aboutText(const Services& services)
{
    std::string text = "Vrex graphics " + std::string(programVersion()) +
                       "\n"
                       "Editor for polylines on a geotechnical cross section.\n"
                       "\n"
                       "Free software under the MIT licence: use, copy, change and share it; "
                       "it comes without warranty.\n"
                       "\n"
                       "Drawings are written to " +
                       cadExportPath(services) + ".";
    // The sentence on kept work is added only when journalFolder gives a folder.
    if (const std::optional<std::string> folder = journalFolder(services))
        text += " Work not yet written is kept in " + *folder + " until it is written or dropped.";
    return text;
}

void AboutPressed(Editor& editor) { editor.services.showInformation(AboutTitle, aboutText(editor.services)); }

} // namespace vrex
