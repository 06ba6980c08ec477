/*
 * Reads the sections the previous version kept: the section file beside an export file and a
 * journal's section record. Both paths go through readSectionText, which parses the JSON and then
 * checks the picture with leaveOutUnreadablePicture. Any failure becomes a problem text rather
 * than a refusal, so the lines still open without the section or without its picture.
 */
#include "shell/section_files.h"

#include "export/section_file.h"
#include "plotting/canvas.h"
#include "shell/picture_commands.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

SectionRead readSectionText(Editor& editor, std::string_view text, const std::string& folder, const std::string& where)
{
    SectionRead read;
    // A journal record is passed an empty folder, while a section file passes the folder it sits
    // in.
    auto parsed = readSectionJson(text, folder, editor.services.windowsPaths, editor.section.frame);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        read.problem = "Could not read " + where + ": " + *reason + "; the lines are open without it";
        return read;
    }
    read.section = std::get<Section>(std::move(parsed));
    read.problem = leaveOutUnreadablePicture(editor, *read.section);
    return read;
}

} // namespace

std::string leaveOutUnreadablePicture(Editor& editor, Section& section)
{
    if (!section.picture)
        return {};
    const std::string path = section.picture->path;
    const Canvas::PictureRead picture = editor.canvas->LoadPicture(path);
    if (picture.fault == Canvas::PictureFault::None) {
        section.picture->width = picture.width;
        section.picture->height = picture.height;
        // The picture is kept with its loaded size; a read that was cut short is still kept, but a
        // notice about it is returned.
        return picture.cutShort ? cutShortText(path) : std::string();
    }
    // On any fault the picture is dropped, and the lines and frame remain.
    section.picture.reset();
    return "The picture " + path + " could not be opened: " + pictureFaultText(picture) +
           "; the lines and the feet are open without it";
}

SectionRead readSectionBeside(Editor& editor, const std::string& exportPath)
{
    const std::string path = sectionFilePath(exportPath);
    const FileStart file = editor.services.readFileStart(path, MaxSectionFileBytes);
    if (!file.bytes) {
        // A missing section file is normal, so it gives an empty read with no problem.
        if (file.missing)
            return {};
        return {std::nullopt, "Could not read " + path + ": " + file.failure + "; the lines are open without it"};
    }
    if (file.bytes->size() > MaxSectionFileBytes)
        return {std::nullopt,
                "Could not read " + path + ": larger than any section file; the lines are open without it"};
    return readSectionText(editor, *file.bytes, folderOfPath(path, editor.services.windowsPaths), path);
}

JournalParts splitSectionRecord(std::string_view content)
{
    const std::string marker = "\n" + std::string(SectionRecordPrefix);
    // rfind takes the last record, and the marker must start a line. For example, "A\nSectionJson
    // {}" gives at = 1, export text "A\n" keeping its newline, and JSON "{}" from index 14. A
    // record at the very start of the text, with no newline before it, is not found.
    const std::size_t at = content.rfind(marker);
    if (at == std::string_view::npos)
        return {content, std::nullopt};
    return {content.substr(0, at + 1), content.substr(at + marker.size())};
}

SectionRead readSectionRecord(Editor& editor, std::string_view json)
{
    return readSectionText(editor, json, {}, "the section kept with the drawing");
}

} // namespace vrex
