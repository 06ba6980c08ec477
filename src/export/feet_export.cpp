#include "export/feet_export.h"

#include <algorithm>
#include <string_view>
#include <utility>

// The DXF writer is our own and small: the DXF libraries that would do more
// are GPL, and this program is MIT-licensed, so none of them can be linked.

namespace vrex {

namespace {

struct FeetVertex {
    int line;
    int vertex;
    double lateral;
    double elevation;
};

template <typename Visit>
void forEachVertex(const PolylineStore& store, const Frame& frame, Visit&& visit)
{
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        for (int j = 1; j <= line.PointCount; ++j) {
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            visit(FeetVertex{i, j, lateralFeet(frame, p.X), elevationFeet(frame, p.Y)});
        }
    }
}

std::string rows(const PolylineStore& store, const Frame& frame, std::string_view separator, std::string_view lineEnd)
{
    std::string out;
    for (std::string_view name : {"line", "vertex", "lateral_ft", "elevation_ft"}) {
        if (!out.empty())
            out += separator;
        out += name;
    }
    out += lineEnd;
    forEachVertex(store, frame, [&](const FeetVertex& v) {
        out += std::to_string(v.line);
        out += separator;
        out += std::to_string(v.vertex);
        out += separator;
        out += feetText(v.lateral);
        out += separator;
        out += feetText(v.elevation);
        out += lineEnd;
    });
    return out;
}

// A DXF file is pairs of lines: a group code, then its value.
class DxfWriter {
public:
    void pair(int code, std::string_view value)
    {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += value;
        text_ += "\r\n";
    }
    void point(int code, double x, double y)
    {
        pair(code, feetText(x));
        pair(code + 10, feetText(y));
        pair(code + 20, "0");
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

std::string buildFeetCsv(const PolylineStore& store, const Frame& frame) { return rows(store, frame, ",", "\r\n"); }

std::string buildFeetTabRows(const PolylineStore& store, const Frame& frame) { return rows(store, frame, "\t", "\n"); }

std::string buildFeetDxf(const PolylineStore& store, const Frame& frame)
{
    DxfWriter dxf;
    dxf.pair(999, "Vrex graphics cross section, lateral distance and elevation in feet");
    dxf.pair(0, "SECTION");
    dxf.pair(2, "HEADER");
    dxf.pair(9, "$ACADVER");
    dxf.pair(1, "AC1009");
    dxf.pair(9, "$EXTMIN");
    dxf.point(10, std::min(frame.left, frame.right), std::min(frame.top, frame.bottom));
    dxf.pair(9, "$EXTMAX");
    dxf.point(10, std::max(frame.left, frame.right), std::max(frame.top, frame.bottom));
    dxf.pair(0, "ENDSEC");
    dxf.pair(0, "SECTION");
    dxf.pair(2, "ENTITIES");
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        if (line.PointCount == 0)
            continue;
        const auto at = [&](int j) {
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            return std::pair{lateralFeet(frame, p.X), elevationFeet(frame, p.Y)};
        };
        if (line.PointCount == 1) {
            dxf.pair(0, "POINT");
            dxf.pair(8, "0");
            dxf.point(10, at(1).first, at(1).second);
            continue;
        }
        dxf.pair(0, "POLYLINE");
        dxf.pair(8, "0");
        dxf.pair(66, "1");
        dxf.point(10, 0, 0);
        dxf.pair(70, "0");
        for (int j = 1; j <= line.PointCount; ++j) {
            dxf.pair(0, "VERTEX");
            dxf.pair(8, "0");
            dxf.point(10, at(j).first, at(j).second);
        }
        dxf.pair(0, "SEQEND");
        dxf.pair(8, "0");
    }
    dxf.pair(0, "ENDSEC");
    dxf.pair(0, "EOF");
    return dxf.take();
}

} // namespace vrex
