#pragma once
// The section document NAME.vrex: the whole section in one file (the lines
// with their names and kinds, the picture, the frame with the clicks it was
// set from, snapping and the larger-section setting), so that saving it is
// one write that leaves either the old file or the new one. JSON through
// nlohmann-json, with a format name and a version; the journal is kept in
// the same format.

#include "state/polyline_store.h"
#include "state/section.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vrex {

// The newest format this program writes and reads: 2 holds the points of a
// tilted frame; documents without them are still written as 1.
inline constexpr int DocumentFormatVersion = 2;
inline constexpr std::string_view DocumentEnding = ".vrex";

// In a journal: the document the run was editing and its file's stamp then.
struct DocumentOrigin {
    std::string path;
    std::string stamp;
};

struct SectionDocument {
    PolylineStore store; // the lines on pool slots 1, 2, 3, ..., nothing selected
    Section section;
    DocumentOrigin origin;
};

// folder: the document's folder with its separator at the end; a picture
// inside it is kept relative to it. Empty keeps every path whole, as the
// journal does.
std::string buildDocumentJson(const PolylineStore& store, const Section& section, const std::string& folder,
                              bool windowsPaths, const DocumentOrigin& origin = {});

// Read strictly: the document, or why not, naming the line and column of
// text that is no JSON or the field that is wrong. A newer version is
// refused whole. canvas: the drawing area's frame, for its size.
std::variant<SectionDocument, std::string> readDocumentJson(std::string_view text, const std::string& folder,
                                                            bool windowsPaths, const Frame& canvas);

// Whether text is meant as a document rather than an export file: JSON
// starts with a brace, an export file never does.
bool looksLikeDocument(std::string_view text);

// A document holds at most the larger section's vertices; this is more than
// any of them written out.
inline constexpr std::size_t MaxDocumentBytes = 16 * 1024 * 1024;

} // namespace vrex
