/*
 * Writes a section (its lines, its settings, its model settings and where it came from) as a JSON
 * document, and reads one back, returning either a SectionDocument or a message that names the
 * field at fault. Writing builds the text by hand, one top-level field per line of text, with each
 * value made compact by nlohmann-json and each line of the drawing appended by appendLine. Reading
 * parses with nlohmann-json, checks the format and version, then reads the limits, the section
 * fields, the model, the lines and the origin in that order into a fresh document. The limits are
 * read before the lines because readLines checks each count against store.limits.
 */
#include "export/section_document.h"

#include "export/section_json.h"
#include "model/line_edit.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vrex {

namespace {

using nlohmann::json;

// Reading requires exactly this text under "format".
constexpr std::string_view FormatName = "vrex-graphics section document";

// Compact, and a name in bytes that are no UTF-8 kept as they are.
std::string compact(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::ignore); }

// Twelve bytes are enough for the 11 characters of the longest 32-bit int, -2147483648.
void appendNumber(std::string& text, int value)
{
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

// One line of the document, as nlohmann-json writes it compactly (its keys
// in order), the vertices written here: a 5,000-vertex section is written
// after every change to the journal.
void appendLine(std::string& text, const PolylineStore& store, const CadLine& line)
{
    // The keys go in the order kind, name, vertices, giving text such as
    // {"kind":…,"name":"a","vertices":[[10,20],[30,40]]}.
    text += "{\"kind\":";
    text += compact(json(lineKindWord(line.Label.kind)));
    text += ",\"name\":";
    text += compact(json(line.Label.name));
    text += ",\"vertices\":[";
    for (int j = 1; j <= line.PointCount; ++j) {
        const CadPoint& p = store.CadPoints[line.PointIds[j]];
        // A comma goes before every vertex but the first.
        text += j == 1 ? "[" : ",[";
        appendNumber(text, p.X);
        text += ',';
        appendNumber(text, p.Y);
        text += ']';
    }
    text += "]}";
}

// "line 3, column 7" of the byte at offset.
std::string placeOf(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Adds the lines to the document's store in order and stops at the first fault, returning its
// message; on success it returns nothing.
std::optional<std::string> readLines(const json& lines, SectionDocument& document)
{
    PolylineStore& store = document.store;
    if (!lines.is_array())
        return std::string("lines: not a list");
    const DrawingLimits& limits = store.limits;
    // The number of lines is checked before any line is opened.
    if (static_cast<int>(lines.size()) > limits.lines)
        return "lines: " + std::to_string(lines.size()) + " lines, more than the " + std::to_string(limits.lines) +
               " a section holds";
    int vertices = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string where = "lines[" + std::to_string(i + 1) + "]";
        const json& line = lines[i];
        if (!line.is_object())
            return where + ": not a line";
        LineLabel label;
        // The name and the kind may be absent, leaving the label's defaults; a kind that is not
        // text fails just as an unknown word does.
        if (const auto name = line.find("name"); name != line.end()) {
            if (!name->is_string())
                return where + ".name: not text";
            label.name = name->get<std::string>();
        }
        if (const auto kind = line.find("kind"); kind != line.end()) {
            const std::optional<LineKind> known =
                kind->is_string() ? lineKindNamed(kind->get<std::string>()) : std::nullopt;
            if (!known)
                return where + ".kind: not a kind of line the program knows";
            label.kind = *known;
        }
        const auto points = line.find("vertices");
        if (points == line.end() || !points->is_array())
            return where + ".vertices: not a list";
        if (static_cast<int>(points->size()) > limits.linePoints)
            return where + ": " + std::to_string(points->size()) + " vertices, more than the " +
                   std::to_string(limits.linePoints) + " a line holds";
        // The running total covers every line so far, and it is checked before this line is
        // opened, so a line that would overflow the section stores none of its vertices.
        vertices += static_cast<int>(points->size());
        if (vertices > limits.points)
            return where + ": brings the section to " + std::to_string(vertices) + " vertices, more than the " +
                   std::to_string(limits.points) + " it holds";
        if (NewLine(store) != NewLineOutcome::Opened)
            return where + ": no room for it";
        // NewLine opened the new line at CadLineCount, so the label goes there.
        store.CadLines[store.CadLineCount].Label = std::move(label);
        for (std::size_t j = 0; j < points->size(); ++j) {
            const json& p = (*points)[j];
            // Each vertex must be a list of exactly two integers, each within IntegerMin to
            // IntegerMax; a number such as 2.5 or 3.0 fails is_number_integer, so [10, 2.5] is
            // refused.
            const bool whole = p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer();
            if (!whole || p[0].get<std::int64_t>() < IntegerMin || p[0].get<std::int64_t>() > IntegerMax ||
                p[1].get<std::int64_t>() < IntegerMin || p[1].get<std::int64_t>() > IntegerMax)
                return where + ".vertices[" + std::to_string(j + 1) + "]: not two whole numbers of pixels";
            const Vertex at{static_cast<Integer>(p[0].get<std::int64_t>()),
                            static_cast<Integer>(p[1].get<std::int64_t>())};
            // Any outcome other than Appended is reported as no room.
            if (AppendPoint(store, at) != AppendOutcome::Appended)
                return where + ".vertices[" + std::to_string(j + 1) + "]: no room for it";
        }
    }
    // NewLine selects the line it opens; a section just read selects nothing.
    store.SelectedLine = 0;
    return std::nullopt;
}

// The model's settings: its bottom as typed and the names given to regions.
// Absent when neither is set, as in documents written before there were regions.
std::optional<json> modelJson(const Section& section)
{
    // A bottom alone still writes "materials", as an empty list.
    if (!section.modelBottom && section.regionNames.empty())
        return std::nullopt;
    json model = json::object();
    if (section.modelBottom)
        model["bottom"] = *section.modelBottom;
    json names = json::array();
    for (const RegionName& n : section.regionNames)
        names.push_back({{"x", n.x}, {"y", n.y}, {"name", n.name}});
    model["materials"] = std::move(names);
    return model;
}

// The bottom must be a finite number no larger in size than LargestFeet. Each material needs
// integer x and y within range and a text name, and is appended after any region names the section
// already holds.
std::optional<std::string> readModel(const json& model, Section& section)
{
    if (!model.is_object())
        return std::string("model: not an object");
    if (const auto bottom = model.find("bottom"); bottom != model.end()) {
        if (!bottom->is_number() || !std::isfinite(bottom->get<double>()) ||
            std::abs(bottom->get<double>()) > LargestFeet)
            return std::string("model.bottom: not a number of feet");
        section.modelBottom = bottom->get<double>();
    }
    if (const auto names = model.find("materials"); names != model.end()) {
        if (!names->is_array())
            return std::string("model.materials: not a list");
        for (std::size_t i = 0; i < names->size(); ++i) {
            const json& n = (*names)[i];
            const std::string where = "model.materials[" + std::to_string(i + 1) + "]";
            // For an entry that is not an object, all three iterators are n.end(), so the check
            // below reports it as not two whole numbers.
            const auto x = n.is_object() ? n.find("x") : n.end();
            const auto y = n.is_object() ? n.find("y") : n.end();
            const auto name = n.is_object() ? n.find("name") : n.end();
            if (x == n.end() || y == n.end() || !x->is_number_integer() || !y->is_number_integer() ||
                x->get<std::int64_t>() < IntegerMin || x->get<std::int64_t>() > IntegerMax ||
                y->get<std::int64_t>() < IntegerMin || y->get<std::int64_t>() > IntegerMax)
                return where + ": not two whole numbers of pixels";
            if (name == n.end() || !name->is_string())
                return where + ".name: not text";
            section.regionNames.push_back({static_cast<int>(x->get<std::int64_t>()),
                                           static_cast<int>(y->get<std::int64_t>()), name->get<std::string>()});
        }
    }
    return std::nullopt;
}

} // namespace

// writeSectionFields fills a JSON object, from which only the listed keys are copied out, in a
// fixed order. Every field line ends in ",\n", so "lines" must be written last, without a comma.
std::string buildDocumentJson(const PolylineStore& store, const Section& documentSection, const std::string& folder,
                              bool windowsPaths, const DocumentOrigin& origin)
{
    // One field a line, and a line of the drawing a line of text, so that a
    // document reads and compares well in any editor.
    json section;
    writeSectionFields(section, documentSection, folder, windowsPaths);
    std::string text = "{\n";
    const auto field = [&text](std::string_view key, const std::string& value) {
        text += "  \"";
        text += key;
        text += "\": ";
        text += value;
        text += ",\n";
    };
    field("format", compact(FormatName));
    // A tilted frame is read only by a program that knows its points; any
    // other document is the first format still, byte for byte.
    field("version", std::to_string(documentSection.calibration.empty() ? 1 : DocumentFormatVersion));
    // The origin is written only when it has a path.
    if (!origin.path.empty())
        field("document", compact({{"path", origin.path}, {"stamp", origin.stamp}}));
    // "larger" is true only when the store's limits equal LargerLimits.
    field("larger", store.limits == LargerLimits ? "true" : "false");
    // A key that writeSectionFields did not set is skipped.
    for (const char* key : {"snapping", "wash", "picture", "frame", "references", "calibration"})
        if (section.contains(key))
            field(key, compact(section[key]));
    if (const std::optional<json> model = modelJson(documentSection))
        field("model", compact(*model));
    text += "  \"lines\": [";
    for (int i = 1; i <= store.CadLineCount; ++i) {
        text += i == 1 ? "\n    " : ",\n    ";
        appendLine(text, store, store.CadLines[i]);
    }
    // With no lines this gives "lines": [], and otherwise the closing bracket goes on a line of
    // its own.
    text += store.CadLineCount > 0 ? "\n  ]\n}\n" : "]\n}\n";
    return text;
}

std::variant<SectionDocument, std::string> readDocumentJson(std::string_view text, const std::string& folder,
                                                            bool windowsPaths, const Frame& canvas)
{
    json in;
    try {
        in = json::parse(text);
    } catch (const json::parse_error& e) {
        // The offset handed to placeOf is one less than e.byte, with 0 kept at 0 so that the
        // subtraction cannot wrap.
        return "not JSON at " + placeOf(text, e.byte == 0 ? 0 : e.byte - 1);
    }
    if (!in.is_object())
        return std::string("not a section document");
    const auto format = in.find("format");
    if (format == in.end() || !format->is_string() || format->get<std::string>() != FormatName)
        return std::string("format: not a section document");
    const auto version = in.find("version");
    if (version == in.end() || !version->is_number_integer())
        return std::string("version: missing or not a whole number");
    // Any version above DocumentFormatVersion is refused; lower and equal versions go on.
    if (version->get<std::int64_t>() > DocumentFormatVersion)
        return "written by a newer version of the program (format " + version->dump() + "); this one reads format " +
               std::to_string(DocumentFormatVersion);

    SectionDocument document;
    // The limits are set before readLines, which checks counts against them.
    if (const auto larger = in.find("larger"); larger != in.end()) {
        if (!larger->is_boolean())
            return std::string("larger: neither true nor false");
        if (larger->get<bool>())
            document.store.limits = LargerLimits;
    }
    // The frame starts as the canvas, before readSectionFields reads the section's own fields.
    document.section.frame = canvas;
    if (std::optional<std::string> fault = readSectionFields(in, folder, windowsPaths, document.section))
        return *std::move(fault);
    if (const auto model = in.find("model"); model != in.end())
        if (std::optional<std::string> fault = readModel(*model, document.section))
            return *std::move(fault);
    const auto lines = in.find("lines");
    if (lines == in.end())
        return std::string("lines: missing");
    if (std::optional<std::string> fault = readLines(*lines, document))
        return *std::move(fault);
    // The origin is optional; when present it must be an object with text under both "path" and
    // "stamp".
    if (const auto kept = in.find("document"); kept != in.end()) {
        const auto path = kept->is_object() ? kept->find("path") : kept->end();
        const auto stamp = kept->is_object() ? kept->find("stamp") : kept->end();
        if (path == kept->end() || !path->is_string() || stamp == kept->end() || !stamp->is_string())
            return std::string("document: not a path and a stamp");
        document.origin = {path->get<std::string>(), stamp->get<std::string>()};
    }
    return document;
}

bool looksLikeDocument(std::string_view text)
{
    // After a byte-order mark and blanks, as an editor may leave them.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Text that is empty or only blanks is not a document; otherwise the first byte that is not a
    // blank must be '{'.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{';
}

} // namespace vrex
