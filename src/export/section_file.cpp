/*
 * Writes and reads the section file kept beside an export file. buildSectionJson stamps the format
 * name and version, then writeSectionFields adds the picture, wash, frame, references, calibration
 * and snapping. readSectionJson parses without exceptions, checks the format name and version,
 * seeds the frame with the canvas and passes the object to readSectionFields. That function checks
 * each field in turn and returns the first fault as text. The two field functions are shared with
 * the section document, so both kinds of file spell and check these fields alike. sectionFilePath
 * derives the file's name from the export path.
 */
#include "export/section_file.h"
#include "export/section_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vrex {

using nlohmann::json;

namespace {

// Compared exactly on reading; any other value, or none, is refused as not a section file.
constexpr std::string_view FormatName = "vrex-graphics section";

// On Windows a colon in the second place (a drive letter) or a leading double backslash counts as
// absolute: "C:\pics\a.png" and "\\host\share\a.png" are, "pics\a.png" is not. Elsewhere only a
// leading slash counts.
bool isAbsolute(const std::string& path, bool windowsPaths)
{
    if (windowsPaths)
        return path.size() >= 2 && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    return path.starts_with('/');
}

// A missing key, a value that is not a number, or a number that is not finite all give nullopt, so
// every caller treats them as one and the same fault.
std::optional<double> numberAt(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    const double v = it->get<double>();
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

} // namespace

void writeSectionFields(nlohmann::json& out, const Section& section, const std::string& folder, bool windowsPaths)
{
    if (section.picture) {
        std::string path = section.picture->path;
        // A plain prefix test: with folder "/data/", "/data/pics/a.png" is stored as "pics/a.png".
        // A path outside the folder stays whole.
        if (!folder.empty() && path.starts_with(folder))
            path.erase(0, folder.size());
        // On reading, a relative path gets backslashes again on Windows, so this conversion and
        // that one must stay matched.
        if (windowsPaths && !isAbsolute(path, true))
            for (char& c : path)
                if (c == '\\')
                    c = '/'; // a relative path: one spelling for both systems
        out["picture"] = {{"path", path}, {"width", section.picture->width}, {"height", section.picture->height}};
    } else {
        // Written as null rather than left out; the reader treats null and absence alike as no
        // picture.
        out["picture"] = nullptr;
    }
    out["wash"] = washName(section.wash);
    const Frame& f = section.frame;
    out["frame"] = {{"left", f.left}, {"right", f.right}, {"top", f.top}, {"bottom", f.bottom}};
    // Written only when there are references, so a section without them leaves the key out and the
    // reader skips that step.
    if (!section.references.empty()) {
        json references = json::array();
        for (std::size_t i = 0; i < section.references.size(); ++i) {
            const ReferencePoint& p = section.references[i];
            // The first two points carry their feet under "lateral", the rest under "elevation",
            // the same keys readSectionFields expects by index.
            references.push_back({{"x", p.x}, {"y", p.y}, {i < 2 ? "lateral" : "elevation", p.feet}});
        }
        out["references"] = std::move(references);
    }
    if (!section.calibration.empty()) {
        json calibration = json::array();
        for (const CalibrationPoint& p : section.calibration)
            calibration.push_back({{"x", p.x}, {"y", p.y}, {"lateral", p.lateral}, {"elevation", p.elevation}});
        out["calibration"] = std::move(calibration);
    }
    out["snapping"] = section.snapping;
}

// The order of steps matters: the frame is read and checked before references and calibration,
// because the calibration is fitted from it. On a fault, section may already hold the fields read
// before it.
std::optional<std::string> readSectionFields(const nlohmann::json& in, const std::string& folder, bool windowsPaths,
                                             Section& section)
{
    const auto wash = in.find("wash");
    // The wash is required; a name washNamed does not know is refused.
    if (wash == in.end() || !wash->is_string() || !washNamed(wash->get<std::string>()))
        return std::string("no wash the program knows");
    section.wash = *washNamed(wash->get<std::string>());

    // Absent from files written before there was snapping: off, as it starts.
    const auto snapping = in.find("snapping");
    // Only a present value is checked; a missing one leaves section.snapping as the caller set it.
    if (snapping != in.end()) {
        if (!snapping->is_boolean())
            return std::string("snapping is neither true nor false");
        section.snapping = snapping->get<bool>();
    }

    const auto frame = in.find("frame");
    if (frame == in.end() || !frame->is_object())
        return std::string("no frame");
    // Each edge is written through a member pointer, so one check covers all four; the first edge
    // that is not a finite number is named in the fault.
    for (auto [key, field] : {std::pair{"left", &Frame::left}, std::pair{"right", &Frame::right},
                              std::pair{"top", &Frame::top}, std::pair{"bottom", &Frame::bottom}}) {
        const std::optional<double> v = numberAt(*frame, key);
        if (!v)
            return std::string("the frame's ") + key + " is not a number";
        section.frame.*field = *v;
    }
    section.frame.map.reset(); // the edges alone: a map comes only from its points, below
    // Refused as the dialog refuses it: a file is one more way in.
    if (std::optional<std::string> fault = frameFault(section.frame))
        return *std::move(fault);

    // The four clicks the frame was set from: two lateral, then two elevation.
    const auto references = in.find("references");
    // Exactly four points, in this order: lateral, lateral, elevation, elevation. The third point,
    // for example, must hold x, y and "elevation"; a point that is not an object fails the same
    // way.
    if (references != in.end()) {
        if (!references->is_array() || references->size() != 4)
            return std::string("the references are not four points");
        for (std::size_t i = 0; i < 4; ++i) {
            const json& point = (*references)[i];
            const char* axis = i < 2 ? "lateral" : "elevation";
            const std::optional<double> x = point.is_object() ? numberAt(point, "x") : std::nullopt;
            const std::optional<double> y = point.is_object() ? numberAt(point, "y") : std::nullopt;
            const std::optional<double> feet = point.is_object() ? numberAt(point, axis) : std::nullopt;
            if (!x || !y || !feet)
                return "reference " + std::to_string(i + 1) + " is not x, y and its " + axis;
            section.references.push_back({*x, *y, *feet});
        }
    }

    // The points with both feet a tilted frame was fitted to: fitted again,
    // refused as the command refuses them.
    const auto calibration = in.find("calibration");
    // Any number of points is read, then frameFromCalibration fits them to the frame read above.
    // On success the fitted frame replaces it and the references are dropped, so only the
    // calibration describes the frame.
    if (calibration != in.end()) {
        if (!calibration->is_array())
            return std::string("calibration: not a list of points");
        std::vector<CalibrationPoint> points;
        for (std::size_t i = 0; i < calibration->size(); ++i) {
            const json& point = (*calibration)[i];
            const auto value = [&](const char* key) { return point.is_object() ? numberAt(point, key) : std::nullopt; };
            const std::optional<double> x = value("x");
            const std::optional<double> y = value("y");
            const std::optional<double> lateral = value("lateral");
            const std::optional<double> elevation = value("elevation");
            if (!x || !y || !lateral || !elevation)
                return "calibration[" + std::to_string(i + 1) + "]: not x, y, lateral and elevation";
            points.push_back({*x, *y, *lateral, *elevation});
        }
        std::variant<Frame, std::string> fitted = frameFromCalibration(section.frame, points);
        if (auto* reason = std::get_if<std::string>(&fitted))
            return "calibration: " + *reason;
        section.frame = std::get<Frame>(fitted);
        section.calibration = std::move(points);
        section.references.clear();
    }

    const auto picture = in.find("picture");
    // Absent and null both mean no picture; anything else must be an object with a string path.
    if (picture != in.end() && !picture->is_null()) {
        if (!picture->is_object() || !picture->contains("path") || !(*picture)["path"].is_string())
            return std::string("the picture has no path");
        SectionPicture p;
        p.path = (*picture)["path"].get<std::string>();
        // Only a relative path is joined to folder. On Windows, "pics/a.png" with folder
        // "C:\data\" becomes "C:\data\pics\a.png".
        if (!isAbsolute(p.path, windowsPaths)) {
            if (windowsPaths)
                for (char& c : p.path)
                    if (c == '/')
                        c = '\\';
            p.path = folder + p.path;
        }
        // The size is for the reader's information; the picture's own header decides.
        const auto size = [&](const char* key) {
            // A missing or non-numeric size reads as 0, and it is clamped to 0 through 1e9 before
            // the int cast so the cast cannot overflow: -5 becomes 0.
            return static_cast<int>(std::clamp(numberAt(*picture, key).value_or(0), 0.0, 1e9));
        };
        p.width = size("width");
        p.height = size("height");
        section.picture = std::move(p);
    }
    return std::nullopt;
}

std::string buildSectionJson(const Section& section, const std::string& folder, bool windowsPaths)
{
    json out;
    out["format"] = FormatName;
    out["version"] = SectionFormatVersion;
    // Format and version are written before the section's fields, as readSectionJson checks them
    // first.
    writeSectionFields(out, section, folder, windowsPaths);
    // A path that is not UTF-8 (a Linux name may be any bytes) is kept byte
    // for byte rather than refused.
    return out.dump(2, ' ', false, json::error_handler_t::ignore) + "\n";
}

std::variant<Section, std::string> readSectionJson(std::string_view text, const std::string& folder, bool windowsPaths,
                                                   const Frame& canvas)
{
    // Parsing without exceptions: bad text gives a discarded value, which is turned into a fault
    // here.
    const json in = json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object())
        return std::string("not JSON");
    const auto format = in.find("format");
    if (format == in.end() || !format->is_string() || format->get<std::string>() != FormatName)
        return std::string("not a section file");
    const auto version = in.find("version");
    if (version == in.end() || !version->is_number_integer())
        return std::string("no format version");
    // Only a newer version is refused; an equal or older one is read with the same field rules.
    if (version->get<std::int64_t>() > SectionFormatVersion)
        return "written by a newer version of the program (format " + version->dump() + ")";
    Section section;
    // The canvas goes in first so the frame keeps the canvas's size, and readSectionFields
    // overwrites only the edges.
    section.frame = canvas;
    if (std::optional<std::string> fault = readSectionFields(in, folder, windowsPaths, section))
        return *std::move(fault);
    return section;
}

// The ".csv" ending is matched without regard to case, and any other ending stays: "a/Wells.CSV"
// becomes "a/Wells.section.json", while "wells.txt" becomes "wells.txt.section.json".
std::string sectionFilePath(const std::string& exportPath)
{
    std::string stem = exportPath;
    if (stem.size() >= 4) {
        std::string ending = stem.substr(stem.size() - 4);
        for (char& c : ending)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ending == ".csv")
            stem.resize(stem.size() - 4);
    }
    return stem + ".section.json";
}

} // namespace vrex
