// The command line as a user types it, and the About text: what is opened,
// what is printed, and which answers leave without opening a window.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vrex {
namespace {

using Action = CommandLineRequest::Action;

// One command line, given without the program's name, and what readCommandLine must answer for it.
struct Case {
    const char* what;
    std::vector<std::string> args;
    Action action;
    std::optional<std::string> file;
    const char* textHas; // "" when the text must be empty
};

TEST(CommandLine, ReadsWhatTheUserAsked)
{
    // A name in multibyte UTF-8, which must come back byte for byte, not converted.
    const std::string greek = "C:\\\xce\x93\xce\xb5\xcf\x89\xce\xbb\xce\xbf\xce\xb3\xce\xaf\xce\xb1.csv";
    const Case cases[] = {
        {"nothing", {}, Action::Run, std::nullopt, ""},
        {"a file", {"/home/ann/kept.csv"}, Action::Run, "/home/ann/kept.csv", ""},
        {"a file named in Greek, bytes kept", {greek}, Action::Run, greek, ""},
        {"a lone dash is a name", {"-"}, Action::Run, "-", ""},
        {"a file after --", {"--", "-x.csv"}, Action::Run, "-x.csv", ""},
        {"--version", {"--version"}, Action::PrintVersion, std::nullopt, "vrex-graphics 0."},
        {"--version wins over a file", {"a.csv", "--version"}, Action::PrintVersion, std::nullopt, "vrex-graphics"},
        {"--help", {"--help"}, Action::PrintHelp, std::nullopt, "--version"},
        {"-h", {"-h"}, Action::PrintHelp, std::nullopt, "usage: vrex-graphics"},
        {"an unknown option", {"--frobnicate"}, Action::Refuse, std::nullopt, "unknown option --frobnicate\nusage:"},
        {"an unknown short option", {"-q", "a.csv"}, Action::Refuse, std::nullopt, "unknown option -q"},
        {"--version after -- is a file", {"--", "--version"}, Action::Run, "--version", ""},
        {"two files", {"a.csv", "b.csv"}, Action::Refuse, std::nullopt, "usage: vrex-graphics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is read on its own; nothing carries over between rows.
        const CommandLineRequest request = readCommandLine(c.args);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.file, c.file);
        // Rows that open a window print nothing; every other row must print a text that contains
        // the fragment and ends with a newline.
        if (*c.textHas == '\0') {
            EXPECT_EQ(request.text, "");
        } else {
            EXPECT_NE(request.text.find(c.textHas), std::string::npos) << request.text;
            EXPECT_EQ(request.text.back(), '\n') << "a printed text ends its line";
        }
    }
}

TEST(CommandLine, VersionIsTheProgramsOwn)
{
    // The version string may not be empty, and --version prints exactly the program's name, a
    // space, the version and a newline.
    const std::string version(programVersion());
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(readCommandLine(std::vector<std::string>{"--version"}).text, "vrex-graphics " + version + "\n");
}

// About names the files where this user's system puts them.
TEST(About, SaysVersionLicenceAndWhereTheFilesGo)
{
    // One user's platform style and environment, with where About must say the export file and the
    // journal folder go.
    struct System {
        bool windowsPaths;
        std::map<std::string, std::string> environment;
        const char* exportFile;
        const char* journalFolder;
    };
    const System systems[] = {
        {false,
         {{"HOME", "/home/ann"}},
         "/home/ann/My Documents/Vrex-CAD-float.csv",
         "/home/ann/.local/state/vrex-graphics"},
        {true,
         {{"USERPROFILE", "C:\\Users\\M\xc3\xbcller"}, {"LOCALAPPDATA", "C:\\Users\\M\xc3\xbcller\\AppData\\Local"}},
         "C:\\Users\\M\xc3\xbcller\\My Documents\\Vrex-CAD-float.csv",
         "C:\\Users\\M\xc3\xbcller\\AppData\\Local\\vrex-graphics"},
    };
    for (const System& system : systems) {
        SCOPED_TRACE(system.exportFile);
        Services services;
        services.windowsPaths = system.windowsPaths;
        // Names missing from the map read as unset, so the non-Windows system has no LOCALAPPDATA
        // and the Windows one has no HOME.
        services.environment = [&](const std::string& name) -> std::optional<std::string> {
            const auto found = system.environment.find(name);
            return found == system.environment.end() ? std::nullopt : std::optional(found->second);
        };
        const std::string text = aboutText(services);
        // About opens with "Vrex graphics" and the version on its own line, worded unlike
        // --version's "vrex-graphics".
        EXPECT_TRUE(text.starts_with("Vrex graphics " + std::string(programVersion()) + "\n")) << text;
        EXPECT_NE(text.find("MIT licence"), std::string::npos) << text;
        // The export file is under the home or profile folder in "My Documents"; the journal
        // folder is under .local/state off Windows and under LOCALAPPDATA on Windows.
        EXPECT_NE(text.find(system.exportFile), std::string::npos) << text;
        EXPECT_NE(text.find(system.journalFolder), std::string::npos) << text;
    }
}

} // namespace
} // namespace vrex
