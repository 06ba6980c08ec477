/*
 * Keeps the table of formats the lines can be exported in feet, picks a row by a path's ending
 * regardless of case, falls back to the first row (CSV), and joins every row's filter for the save
 * dialog.
 */
#include "export/feet_formats.h"

#include "export/feet_export.h"
#include "state/file_paths.h"

namespace vrex {

namespace {

// Order matters: the first row is the fallback, and the first matching ending wins.
constexpr FeetFormat Formats[] = {
    {"CSV", "CSV (*.csv)", ".csv", buildFeetCsv},
    {"DXF", "DXF (*.dxf)", ".dxf", buildFeetDxf},
};

} // namespace

std::span<const FeetFormat> feetFormats() { return Formats; }

const FeetFormat* feetFormatEndingIn(std::string_view path)
{
    for (const FeetFormat& format : Formats)
        if (endsWithNoCase(path, format.ending))
            return &format;
    return nullptr;
}

const FeetFormat& feetFormatFor(std::string_view path)
{
    const FeetFormat* format = feetFormatEndingIn(path);
    return format ? *format : Formats[0];
}

std::string feetDialogFilter()
{
    std::string filter;
    for (const FeetFormat& format : Formats) {
        // Filters are joined by ";;", giving "CSV (*.csv);;DXF (*.dxf)".
        if (!filter.empty())
            filter += ";;";
        filter += format.filter;
    }
    return filter;
}

} // namespace vrex
