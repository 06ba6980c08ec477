/*
 * Turns the store's lines into feet through the frame and writes them as CSV, as tab-separated
 * rows, or as an R12 DXF. The two text formats share rows, which walks every vertex through
 * forEachVertex and differs between them only in the separator, the line end and the function that
 * escapes the name and kind. The DXF writer takes its header extents from the frame, declares
 * layers from dxfLineLayers, then writes one entity for each line that has vertices. CadLines and
 * PointIds are read from index 1 up to their counts, as every loop here requires.
 */
#include "export/feet_export.h"

#include "export/dxf_layer_names.h"
#include "export/dxf_pairs.h"
#include "state/affine_frame.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

// The DXF writer is our own and small: the DXF libraries that would do more
// are GPL, and this program is MIT-licensed, so none of them can be linked.

namespace vrex {

namespace {

// A vertex already converted: its 1-based line and vertex numbers, and its place in feet.
struct FeetVertex {
    int line;
    int vertex;
    double lateral;
    double elevation;
};

template <typename Visit>
void forEachVertex(const PolylineStore& store, const Frame& frame, Visit&& visit)
{
    // Lines and vertices are numbered from 1 up to and including their counts; index 0 is never
    // visited.
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        for (int j = 1; j <= line.PointCount; ++j) {
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            const FeetPoint feet = feetAt(frame, p.X, p.Y);
            visit(FeetVertex{i, j, feet.lateral, feet.elevation});
        }
    }
}

// A pasted row has no quoting every spreadsheet reads: a tab or a line end
// inside a name would start a new cell or row, so it is a blank instead.
std::string tabField(std::string_view text)
{
    std::string out(text);
    // Each of these bytes is replaced one for one, so the length is unchanged: "A\tB\nC" becomes
    // "A B C".
    std::ranges::replace_if(
        out, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return out;
}

// The header row, then one row per vertex; only the name and kind pass through field, while the
// numbers come straight from std::to_string and feetText.
std::string rows(const PolylineStore& store, const Frame& frame, std::string_view separator, std::string_view lineEnd,
                 std::string (*field)(std::string_view))
{
    std::string out;
    for (std::string_view name : {"line", "vertex", "lateral_ft", "elevation_ft", "name", "kind"}) {
        // The separator goes before every name but the first, so a row neither starts nor ends
        // with one.
        if (!out.empty())
            out += separator;
        out += name;
    }
    out += lineEnd;
    // A line's name and kind as they are written, once per line rather than per vertex.
    int labelled = 0;
    std::string name;
    std::string kind;
    forEachVertex(store, frame, [&](const FeetVertex& v) {
        // labelled starts at 0, which is no line's number, so the first vertex always loads its
        // label; after that a label is loaded only when the line number changes, because
        // forEachVertex hands out vertices line by line. A line with no vertices never reaches
        // here and has no row.
        if (v.line != labelled) {
            const LineLabel& label = store.CadLines[v.line].Label;
            name = field(label.name);
            kind = field(lineKindWord(label.kind));
            labelled = v.line;
        }
        out += std::to_string(v.line);
        out += separator;
        out += std::to_string(v.vertex);
        out += separator;
        out += feetText(v.lateral);
        out += separator;
        out += feetText(v.elevation);
        out += separator;
        out += name;
        out += separator;
        out += kind;
        out += lineEnd;
    });
    return out;
}

// Named layers are declared, each drawn in the layer's plain colour and
// line; a drawing all on layer 0 has no table, as it never had.
void writeLayerTable(DxfPairs& dxf, const std::vector<std::string>& lineLayers)
{
    // "0" is put first so that it is declared even when no line uses it; duplicates in lineLayers
    // are dropped, keeping the order in which each layer was first met.
    std::vector<std::string> layers{"0"};
    for (const std::string& layer : lineLayers)
        if (std::ranges::find(layers, layer) == layers.end())
            layers.push_back(layer);
    // Only "0" left means every line is on layer 0.
    if (layers.size() == 1)
        return;
    dxf.pair(0, "SECTION");
    dxf.pair(2, "TABLES");
    dxf.pair(0, "TABLE");
    // The LTYPE table declares CONTINUOUS, the line type that each layer below names under code 6.
    dxf.pair(2, "LTYPE");
    dxf.pair(70, "1");
    dxf.pair(0, "LTYPE");
    dxf.pair(2, "CONTINUOUS");
    dxf.pair(70, "0");
    dxf.pair(3, "Solid line");
    dxf.pair(72, "65");
    dxf.pair(73, "0");
    dxf.pair(40, "0.0");
    dxf.pair(0, "ENDTAB");
    dxf.pair(0, "TABLE");
    dxf.pair(2, "LAYER");
    // The count under 70 is the number of distinct layers, "0" included.
    dxf.pair(70, std::to_string(layers.size()));
    for (const std::string& layer : layers) {
        dxf.pair(0, "LAYER");
        dxf.pair(2, layer);
        dxf.pair(70, "0");
        dxf.pair(62, "7");
        dxf.pair(6, "CONTINUOUS");
    }
    dxf.pair(0, "ENDTAB");
    dxf.pair(0, "ENDSEC");
}

} // namespace

// Text with no comma, quote, CR or LF is returned as it is, empty text included; otherwise it is
// wrapped in quotes and each quote is doubled, so a"b,c becomes "a""b,c".
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string buildFeetCsv(const PolylineStore& store, const Frame& frame)
{
    return rows(store, frame, ",", "\r\n", &csvField);
}

std::string buildFeetTabRows(const PolylineStore& store, const Frame& frame)
{
    // The same rows, but ended by LF, with tabs and line ends inside names turned into blanks
    // rather than quoted.
    return rows(store, frame, "\t", "\n", &tabField);
}

std::string buildFeetDxf(const PolylineStore& store, const Frame& frame)
{
    DxfPairs dxf;
    dxf.pair(999, "Vrex graphics cross section, lateral distance and elevation in feet");
    dxf.pair(0, "SECTION");
    dxf.pair(2, "HEADER");
    dxf.pair(9, "$ACADVER");
    dxf.pair(1, "AC1009");
    // Without a map, the extents are the frame's own edge values, put in order with min and max
    // because left may exceed right and top may exceed bottom.
    double least[2] = {std::min(frame.left, frame.right), std::min(frame.top, frame.bottom)};
    double most[2] = {std::max(frame.left, frame.right), std::max(frame.top, frame.bottom)};
    if (frame.map) { // a tilted frame reaches past its edges' middles: its four corners
        // The picture's pixel corners run from (0, 0) to (width, height); the loop then compares
        // corners[0] with itself once, which leaves the box unchanged.
        const FeetPoint corners[] = {feetAt(frame, 0, 0), feetAt(frame, frame.width, 0), feetAt(frame, 0, frame.height),
                                     feetAt(frame, frame.width, frame.height)};
        least[0] = most[0] = corners[0].lateral;
        least[1] = most[1] = corners[0].elevation;
        for (const FeetPoint& c : corners) {
            least[0] = std::min(least[0], c.lateral);
            least[1] = std::min(least[1], c.elevation);
            most[0] = std::max(most[0], c.lateral);
            most[1] = std::max(most[1], c.elevation);
        }
    }
    dxf.pair(9, "$EXTMIN");
    dxf.point(10, least[0], least[1], "0");
    dxf.pair(9, "$EXTMAX");
    dxf.point(10, most[0], most[1], "0");
    dxf.pair(0, "ENDSEC");
    // One layer per line, in store order, so line i's layer is at i - 1.
    const std::vector<std::string> layers = dxfLineLayers(store);
    writeLayerTable(dxf, layers);
    dxf.pair(0, "SECTION");
    dxf.pair(2, "ENTITIES");
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        if (line.PointCount == 0)
            continue;
        const std::string& layer = layers[static_cast<std::size_t>(i - 1)];
        // Converts the j-th vertex of this line; each call does the conversion afresh.
        const auto at = [&](int j) {
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            const FeetPoint feet = feetAt(frame, p.X, p.Y);
            return std::pair{feet.lateral, feet.elevation};
        };
        if (line.PointCount == 1) {
            dxf.pair(0, "POINT");
            dxf.pair(8, layer);
            dxf.point(10, at(1).first, at(1).second, "0");
            continue;
        }
        // In an R12 POLYLINE, 66 1 says that VERTEX entities follow, the 10/20/30 point is the
        // zero placeholder that R12 requires, and 70 0 marks it as open; each VERTEX repeats the
        // layer, and SEQEND closes the run.
        dxf.pair(0, "POLYLINE");
        dxf.pair(8, layer);
        dxf.pair(66, "1");
        dxf.point(10, 0, 0, "0");
        dxf.pair(70, "0");
        for (int j = 1; j <= line.PointCount; ++j) {
            dxf.pair(0, "VERTEX");
            dxf.pair(8, layer);
            dxf.point(10, at(j).first, at(j).second, "0");
        }
        dxf.pair(0, "SEQEND");
        dxf.pair(8, layer);
    }
    dxf.pair(0, "ENDSEC");
    dxf.pair(0, "EOF");
    // text() returns a reference, so the move takes the buffer out of the local DxfPairs rather
    // than copying it.
    return std::move(dxf.text());
}

} // namespace vrex
