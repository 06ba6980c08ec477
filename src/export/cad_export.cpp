#include "export/cad_export.h"

#include "export/cad_records.h"
#include "model/drawing_limits.h"

#include <array>
#include <charconv>
#include <string_view>

namespace vrex {

namespace {

class RecordWriter {
public:
    RecordWriter& operator<<(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    // Plain decimal: a minus sign when negative, no padding, no plus sign.
    // Without a string of its own: the journal builds this text after every
    // event.
    RecordWriter& operator<<(Integer number)
    {
        std::array<char, 8> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        text_.append(digits.data(), end);
        return *this;
    }
    void end() { text_ += "\r\n"; }
    std::string take() { return std::move(text_); }

private:
    std::string text_ = reservedText();

    // Room for a drawing of a few lines at once, rather than growing by steps.
    static std::string reservedText()
    {
        std::string text;
        text.reserve(4096);
        return text;
    }
};

} // namespace

std::string buildCadExportText(const PolylineStore& store)
{
    namespace r = cad_records;
    RecordWriter out;
    const auto record = [&out](std::string_view text) {
        out << text;
        out.end();
    };

    for (std::string_view text : r::Header)
        record(text);
    out << r::LineCountPrefix << store.CadLineCount;
    out.end();

    // The checked tables fault on an index outside them before anything is read.
    const Integer lineCount = store.CadLineCount;
    for (Integer i = 1; i <= lineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        const Integer pointCount = line.PointCount;
        out << r::LineStartPrefix << i << r::VertexCountInfix << pointCount;
        out.end();
        record(r::LineComment);
        std::string type = line.LineType;
        type.resize(2, ' ');
        for (Integer j = 1; j <= pointCount; ++j) {
            const CadPoint& point = store.CadPoints[line.PointIds[j]];
            out << r::VertexPrefix << point.X << r::VertexSeparator << point.Y << r::VertexSeparator << type;
            out.end();
        }
        record(r::LineEnd);
    }

    for (std::string_view text : r::LinesEnd)
        record(text);

    const Integer groupCount = store.TrendGroupCount;
    for (Integer g = 1; g <= groupCount; ++g) {
        const TrendGroup& group = store.TrendGroups[g];
        out << r::GroupStartPrefix << group.GroupName << group.GroupSuffix;
        out.end();
        const Integer memberCount = group.TrendCount;
        for (Integer k = 1; k <= memberCount; ++k) {
            out << r::GroupMemberPrefix << group.TrendLines[k];
            out.end();
        }
        record(r::GroupEnd);
    }

    for (std::string_view text : r::Trailer)
        record(text);
    return out.take();
}

std::string cadExportPath(const Services& services)
{
    const char separator = services.windowsPaths ? '\\' : '/';
    // Bytes as given: a profile path need not be valid text.
    if (std::optional<std::string> profile = services.environment("USERPROFILE"))
        return *profile + separator + "My Documents" + separator + CadExportFileName;
    // No Linux desktop sets USERPROFILE, nor has a "My Documents": the file
    // goes to the documents folder the desktop names.
    if (std::optional<std::string> documents = services.documentsFolder(); documents && !documents->empty())
        return *documents + separator + CadExportFileName;
    std::optional<std::string> home;
    if (!services.windowsPaths)
        home = services.environment("HOME");
    return home.value_or("") + separator + "My Documents" + separator + CadExportFileName;
}

std::optional<std::string> exportLimitsFault(const PolylineStore& store)
{
    const std::optional<LimitsExcess> excess = limitsExcess(store, DesignedLimits);
    if (!excess)
        return std::nullopt;
    return "the export file takes at most " + limitsWords(DesignedLimits) + "; " + excessWords(*excess);
}

std::optional<ExportFailure> WriteCadExportFile(const PolylineStore& store, const Services& services)
{
    std::string path = cadExportPath(services);
    std::string text;
    try {
        text = buildCadExportText(store);
    } catch (const RuntimeFault& fault) {
        return ExportFailure{std::move(path), fault.what()};
    }
    if (std::optional<std::string> reason = services.writeWholeFile(path, text))
        return ExportFailure{std::move(path), std::move(*reason)};
    return std::nullopt;
}

} // namespace vrex
