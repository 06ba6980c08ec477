/*
 * Opens a picture file through the canvas, keeps its path and pixel size in the section, steps how
 * washed it is, removes it, and hands it to the canvas before each pass. Reading the file is the
 * canvas's job. OpenPicture only turns a reader fault into a refusal in UserMustSee, or else
 * stores the picture and redraws. The wash cycles Washed, Full, Hidden. showBackdrop passes the
 * path, or nothing, together with the current wash.
 */
#include "shell/picture_commands.h"

#include "export/cad_export.h"
#include "plotting/canvas.h"
#include "shell/dialog_folders.h"
#include "shell/redraw.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <cmath>
#include <optional>

namespace vrex {

namespace {

// Returns empty for None; otherwise the fault's words, with any detail from the reader added in
// brackets.
std::string pictureFaultText(const Canvas::PictureRead& read)
{
    using enum Canvas::PictureFault;
    std::string text;
    switch (read.fault) {
    case None: return {};
    case NotRegularFile: text = "not a regular file"; break;
    case Empty: text = "the file is empty"; break;
    case NotPicture: text = "not a picture this program can read"; break;
    case Damaged: text = "the picture is damaged"; break;
    case Unreadable: text = "cannot be read"; break;
    case TooLarge:
        // The limit is MaxPicturePixels rounded to whole megapixels, followed by the picture's own
        // width and height.
        text = "larger than " + std::to_string(std::lround(Canvas::MaxPicturePixels / 1e6)) + " megapixels (" +
               std::to_string(read.width) + " x " + std::to_string(read.height) + ")";
        break;
    }
    if (!read.detail.empty())
        text += " (" + read.detail + ")";
    return text;
}

} // namespace

bool OpenPicture(Editor& editor, const std::string& path)
{
    const auto refuse = [&](const std::string& reason) {
        editor.controls.UserMustSee = "Could not open the picture " + path + ": " + reason;
        return false;
    };
    const Canvas::PictureRead loaded = editor.canvas->LoadPicture(path);
    // Nothing in the section is touched before this check, so a failed open keeps the earlier
    // picture and its wash.
    if (loaded.fault != Canvas::PictureFault::None)
        return refuse(pictureFaultText(loaded));
    Section& section = editor.section;
    section.picture = SectionPicture{path, loaded.width, loaded.height};
    if (section.wash == Wash::Hidden)
        section.wash = Wash::Washed; // a picture just opened is meant to be seen
    editor.controls.ConcludingInfo = "Opened the picture " + path;
    RedrawAfterClick(editor);
    return true;
}

void OpenPicturePressed(Editor& editor)
{
    const Services& s = editor.services;
    // The dialog opens in the current picture's folder, or in the remembered picture folder when
    // there is no picture.
    const std::string folder = editor.section.picture ? folderOfPath(editor.section.picture->path, s.windowsPaths)
                                                      : dialogFolder(editor, PictureFiles);
    const std::optional<std::string> path =
        s.chooseFileToOpen(FileQuestion{PictureDialogTitle, folder, PictureDialogFilter});
    // A cancelled dialog changes nothing, not even the remembered folder.
    if (!path)
        return;
    // The folder is remembered even if the picture then fails to open.
    noteFolderChosen(editor, PictureFiles, *path);
    OpenPicture(editor, *path);
}

void StepWash(Editor& editor)
{
    if (!editor.section.picture) {
        editor.controls.ConcludingInfo = "No picture to wash; Ctrl+I opens one";
        return;
    }
    Wash& wash = editor.section.wash;
    // Washed becomes Full, Full becomes Hidden, and Hidden (or any other value) becomes Washed.
    wash = wash == Wash::Washed ? Wash::Full : wash == Wash::Full ? Wash::Hidden : Wash::Washed;
    editor.controls.ConcludingInfo = std::string("Picture ") + std::string(washName(editor.section.wash));
    RedrawAfterClick(editor);
}

void RemovePicture(Editor& editor)
{
    // With no picture, nothing is said and nothing is redrawn.
    if (!editor.section.picture)
        return;
    // Only the picture: the frame, its points and snapping stay as they are.
    editor.section.picture.reset();
    editor.controls.ConcludingInfo = "Removed the picture";
    RedrawAfterClick(editor);
}

void showBackdrop(Editor& editor)
{
    const Section& s = editor.section;
    // With no picture the canvas gets nullopt, but the wash is still passed.
    editor.canvas->SetBackdrop(s.picture ? std::optional<std::string>(s.picture->path) : std::nullopt, s.wash);
}

std::string sectionPictureName(const Editor& editor)
{
    // Returns just the file name, split according to the services' path convention.
    return editor.section.picture ? fileNameOf(editor.section.picture->path, editor.services.windowsPaths) : "";
}

} // namespace vrex
