// Where every file dialog starts: the folder last chosen for its kind of file,
// else the export file's folder; a missing export folder said with what to do.

#include "editor_fixture.h"

#include "shell/command_table.h"
#include "shell/dialog_folders.h"
#include "shell/drawing_files.h"
#include "shell/feet_exports.h"
#include "shell/picture_commands.h"
#include "shell/startup.h"
#include "state/editor.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vrex {
namespace {

// A Windows profile whose folders exist as the test says; the settings a map.
struct Profile : support::StartedEditor {
    std::set<std::string> folders{"C:\\Users\\ana\\", "C:\\Users\\ana\\My Documents\\", "D:\\scans\\"};
    std::map<std::string, std::string> remembered;
    std::map<std::string, std::string> asked; // dialog title -> the folder it started in

    Profile()
    {
        Services& s = editor.services;
        s.windowsPaths = true;
        s.environment = [](const std::string& name) {
            return name == "USERPROFILE" ? std::optional<std::string>("C:\\Users\\ana") : std::nullopt;
        };
        s.folderExists = [this](const std::string& path) {
            return folders.contains(path.ends_with('\\') ? path : path + '\\');
        };
        s.rememberedFolder = [this](const std::string& kind) -> std::optional<std::string> {
            if (auto it = remembered.find(kind); it != remembered.end())
                return it->second;
            return std::nullopt;
        };
        s.rememberFolder = [this](const std::string& kind, const std::string& folder) { remembered[kind] = folder; };
        const auto ask = [this](const FileQuestion& q, std::optional<std::string> answer) {
            asked[q.title] = q.folder;
            return answer;
        };
        s.chooseFileToOpen = [ask](const FileQuestion& q) { return ask(q, std::nullopt); };
        s.chooseFileToSave = [ask](const FileQuestion& q) { return ask(q, std::nullopt); };
    }

    // The folder each dialog starts in, Ctrl+O, Ctrl+I and Ctrl+E in turn.
    std::vector<std::string> startFolders()
    {
        asked.clear();
        for (Command c : {Command::Open, Command::OpenPicture, Command::ExportFeet})
            runCommand(editor, c);
        std::vector<std::string> got;
        for (const auto& [title, folder] : asked)
            got.push_back(folder);
        return got;
    }
};

TEST(DialogFolders, EveryDialogStartsWhereTheExportFileGoesUntilAFolderIsChosenForItsKind)
{
    Profile p;
    const std::string documents = "C:\\Users\\ana\\My Documents\\";
    EXPECT_EQ(p.startFolders(), std::vector<std::string>(3, documents));

    // A picture chosen in D:\scans: Ctrl+I starts there next, the others do not.
    p.editor.services.chooseFileToOpen = [](const FileQuestion&) {
        return std::optional<std::string>("D:\\scans\\section.jpg");
    };
    runCommand(p.editor, Command::OpenPicture);
    EXPECT_EQ(p.remembered, (std::map<std::string, std::string>{{"picture", "D:\\scans\\"}}));
    p.remembered["feet"] = "D:\\gone\\"; // a folder since removed
    p.editor.section.picture.reset();
    p.editor.services.chooseFileToOpen = [&p](const FileQuestion& q) {
        p.asked[q.title] = q.folder;
        return std::optional<std::string>{};
    };
    p.startFolders();
    EXPECT_EQ(p.asked.at(PictureDialogTitle), "D:\\scans\\");
    EXPECT_EQ(p.asked.at(ExportFeetDialogTitle), documents) << "a remembered folder that is gone is passed over";
    EXPECT_EQ(p.asked.at(OpenDialogTitle), documents);
}

TEST(DialogFolders, AMissingMyDocumentsIsSaidWithWhatToDoAndTheDialogStartsInTheProfile)
{
    Profile p;
    p.folders.erase("C:\\Users\\ana\\My Documents\\");
    EXPECT_EQ(p.startFolders(), std::vector<std::string>(3, "C:\\Users\\ana\\"));
    EXPECT_EQ(p.editor.controls.ConcludingInfo,
              "The export file cannot be written: the folder My Documents does not exist in C:\\Users\\ana\\; make it, "
              "then write again");
    // Written anyway, the same words say why it failed.
    p.editor.services.writeWholeFile = [](const std::string&, const std::string&) {
        return std::optional<std::string>("The system cannot find the path specified.");
    };
    runCommand(p.editor, Command::WriteWithoutEnding);
    EXPECT_EQ(p.editor.controls.UserMustSee,
              "Could not write C:\\Users\\ana\\My Documents\\Vrex-CAD-float.csv: the folder My Documents does not "
              "exist; make it, then write again");
}

// The start sweeps the half-written copies a killed run left where this
// program writes: the export file's folder and the folders last chosen for
// the drawing and the feet (never the pictures', which it only reads).
TEST(DialogFolders, TheStartSweepsTheFoldersThisProgramWritesIn)
{
    Profile profile;
    profile.remembered = {{"drawing", "D:\\jobs\\"}, {"feet", "D:\\out\\"}, {"picture", "D:\\scans\\"}};
    std::set<std::string> swept;
    profile.editor.services.sweepHalfWritten = [&swept](const std::string& folder) { swept.insert(folder); };
    sweepHalfWritten(profile.editor);
    EXPECT_EQ(swept, (std::set<std::string>{"C:\\Users\\ana\\My Documents\\", "D:\\jobs\\", "D:\\out\\"}));
}

} // namespace
} // namespace vrex
