#pragma once
// Small helpers for the reader's tests: editing an export text record by
// record, and what a drawing is, apart from which pool slots hold it.

#include "drawing_builder.h"
#include "state/polyline_store.h"

#include <string>
#include <utility>
#include <vector>

namespace vrex::support {

// The records of a text whose every record ends in CR LF.
inline std::vector<std::string> splitRecords(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

inline std::string joinRecords(const std::vector<std::string>& records, const std::string& lineEnd = "\r\n")
{
    std::string text;
    for (const std::string& r : records)
        text += r + lineEnd;
    return text;
}

// Each line's vertices in drawing order, and each line's type.
struct Drawing {
    std::vector<Points> lines;
    std::vector<std::string> types;
    bool operator==(const Drawing&) const = default;
};

inline Drawing drawingOf(const PolylineStore& store)
{
    Drawing d;
    for (int i = 1; i <= store.CadLineCount; ++i) {
        d.lines.push_back(vertices(store, i));
        d.types.push_back(store.CadLines[i].LineType);
    }
    return d;
}

} // namespace vrex::support
