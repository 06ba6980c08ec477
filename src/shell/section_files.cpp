#include "shell/section_files.h"

#include "export/section_file.h"
#include "plotting/canvas.h"
#include "state/editor.h"
#include "state/file_paths.h"

#include <utility>
#include <variant>

namespace vrex {

namespace {

// The picture left out when the canvas cannot read it where the section says;
// read here, it is ready when the backdrop is shown.
void checkPicture(Editor& editor, SectionRead& read)
{
    if (!read.section || !read.section->picture)
        return;
    const std::string& path = read.section->picture->path;
    const Canvas::PictureRead picture = editor.canvas->LoadPicture(path);
    if (picture.fault == Canvas::PictureFault::None) {
        read.section->picture->width = picture.width;
        read.section->picture->height = picture.height;
        return;
    }
    read.problem = "The picture " + path + " could not be opened" +
                   (picture.detail.empty() ? std::string() : " (" + picture.detail + ")") +
                   "; the lines and the feet are open without it";
    read.section->picture.reset();
}

SectionRead readSectionText(Editor& editor, std::string_view text, const std::string& folder, const std::string& where)
{
    SectionRead read;
    auto parsed = readSectionJson(text, folder, editor.services.windowsPaths, editor.section.frame);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        read.problem = "Could not read " + where + ": " + *reason + "; the lines are open without it";
        return read;
    }
    read.section = std::get<Section>(std::move(parsed));
    checkPicture(editor, read);
    return read;
}

} // namespace

std::optional<std::string> writeSectionFile(Editor& editor, const std::string& exportPath)
{
    const bool windows = editor.services.windowsPaths;
    const std::string path = sectionFilePath(exportPath);
    return editor.services.writeWholeFile(path, buildSectionJson(editor.section, folderOfPath(path, windows), windows));
}

SectionRead readSectionBeside(Editor& editor, const std::string& exportPath)
{
    const std::string path = sectionFilePath(exportPath);
    const FileStart file = editor.services.readFileStart(path, MaxSectionFileBytes);
    if (!file.bytes) {
        if (file.missing)
            return {};
        return {std::nullopt, "Could not read " + path + ": " + file.failure + "; the lines are open without it"};
    }
    if (file.bytes->size() > MaxSectionFileBytes)
        return {std::nullopt,
                "Could not read " + path + ": larger than any section file; the lines are open without it"};
    return readSectionText(editor, *file.bytes, folderOfPath(path, editor.services.windowsPaths), path);
}

std::string withSectionRecord(std::string exportText, const Editor& editor)
{
    return withSectionRecord(std::move(exportText), editor, editor.section);
}

std::string withSectionRecord(std::string exportText, const Editor& editor, const Section& section)
{
    if (exportText.empty() || section == editor.sectionAtStart)
        return exportText;
    std::string json = buildSectionJson(section, {}, editor.services.windowsPaths);
    // One record: the JSON on one line.
    for (char& c : json)
        if (c == '\n')
            c = ' ';
    exportText += SectionRecordPrefix;
    exportText += json;
    exportText += "\r\n";
    return exportText;
}

JournalParts splitSectionRecord(std::string_view content)
{
    const std::string marker = "\n" + std::string(SectionRecordPrefix);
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
