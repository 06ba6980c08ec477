/*
 * Writes the region model and the lines as an R2000 DXF, and the regions as CSV. buildModelDxf
 * writes the tables, blocks, entities and objects into a body DxfPairs first, so that its handle
 * counter, from which every table, record, block, entity and dictionary draws, is final before the
 * header carrying $HANDSEED is written into a second DxfPairs; the two texts are then joined. A
 * Table writes its head when constructed and its ENDTAB when destroyed, so the scope given to each
 * table fixes the order of the output. materialLayers gives every region a layer that stays
 * distinct from the kinds' layers under upper-case folding.
 */
#include "export/model_export.h"

#include "export/dxf_layer_names.h"
#include "export/dxf_pairs.h"
#include "export/feet_export.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <utility>

// An R2000 file holds only what a reader needs to take it whole: the
// tables every drawing has (each with its default entry), the two blocks of
// model and paper space, the entities, and the root dictionary; every object
// has its handle and its owner.

namespace vrex {

namespace {

std::string folded(std::string text)
{
    // Each byte is cast to unsigned char before std::toupper, so bytes above 127 are never passed
    // as negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A table of symbol records: the table's head, then each record made by add.
class Table {
public:
    // The table's handle is drawn before any record's, so every record gets a later handle; count
    // is written under 70 as given, and the caller must make exactly that many records.
    Table(DxfPairs& dxf, std::string_view name, int count) : dxf_(dxf)
    {
        handle = dxf.handle();
        dxf.pair(0, "TABLE");
        dxf.pair(2, name);
        dxf.pair(5, handle);
        dxf.pair(330, "0");
        dxf.pair(100, "AcDbSymbolTable");
        dxf.pair(70, count);
        if (name == "DIMSTYLE")
            dxf.pair(100, "AcDbDimStyleTable");
    }
    // Writes the head of a record owned by this table (330 is its handle); the caller writes the
    // record's own fields after it. DIMSTYLE passes 105 as its handle code.
    std::string record(std::string_view type, std::string_view subclass, int handleCode = 5)
    {
        std::string h = dxf_.handle();
        dxf_.pair(0, type);
        dxf_.pair(handleCode, h);
        dxf_.pair(330, handle);
        dxf_.pair(100, "AcDbSymbolTableRecord");
        dxf_.pair(100, subclass);
        return h;
    }
    // ENDTAB is written when the Table goes out of scope, which is why each table in writeTables
    // sits in its own block.
    ~Table() { dxf_.pair(0, "ENDTAB"); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    // Public so that records can name it as their owner.
    std::string handle;

private:
    DxfPairs& dxf_;
};

struct Extent {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
};

// The model's box converted to feet, with min and max applied because the top may map above or
// below the bottom.
Extent extentOf(const Frame& frame, const RegionModel& model)
{
    const ModelBox& b = model.box;
    const double xs[] = {lateralFeet(frame, b.left), lateralFeet(frame, b.right)};
    const double ys[] = {elevationFeet(frame, b.top), elevationFeet(frame, b.bottom)};
    return {std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]), std::max(ys[0], ys[1])};
}

void writeTables(DxfPairs& dxf, const std::vector<std::string>& layers, std::string& modelRecord,
                 std::string& paperRecord, const Extent& e)
{
    dxf.pair(0, "SECTION");
    dxf.pair(2, "TABLES");
    {
        Table vport(dxf, "VPORT", 1);
        vport.record("VPORT", "AcDbViewportTableRecord");
        dxf.pair(2, "*Active");
        dxf.pair(70, 0);
        dxf.xy(10, 0, 0);
        dxf.xy(11, 1, 1);
        dxf.xy(12, (e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2);
        dxf.xy(13, 0, 0);
        dxf.xy(14, 1, 1);
        dxf.xy(15, 1, 1);
        dxf.point(16, 0, 0, "0.0");
        dxf.point(17, 0, 0, "0.0");
        // The view height is 1.1 times the extent's height, at least 1, and its aspect is width
        // over a height clamped to at least 1: an extent 200 ft wide and 50 ft tall gives a height
        // of 55 and an aspect of 4.
        dxf.pair(40, feetText(std::max(1.0, (e.maxY - e.minY) * 1.1)));
        dxf.pair(41, feetText(std::max(1.0, (e.maxX - e.minX) / std::max(1.0, e.maxY - e.minY))));
        dxf.pair(42, "50.0");
    }
    {
        // Three line types, each written with the same fields; only Continuous has a description.
        Table ltype(dxf, "LTYPE", 3);
        for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
            ltype.record("LTYPE", "AcDbLinetypeTableRecord");
            dxf.pair(2, name);
            dxf.pair(70, 0);
            dxf.pair(3, std::string_view(name) == "Continuous" ? "Solid line" : "");
            dxf.pair(72, 65);
            dxf.pair(73, 0);
            dxf.pair(40, "0.0");
        }
    }
    {
        Table layer(dxf, "LAYER", static_cast<int>(layers.size()));
        // colour counts only the layers other than "0": the first named layer gets 1, the sixth
        // gets 6 and the seventh gets 1 again, while "0" always gets 7.
        int colour = 0;
        for (const std::string& name : layers) {
            layer.record("LAYER", "AcDbLayerTableRecord");
            dxf.pair(2, name);
            dxf.pair(70, 0);
            dxf.pair(62, name == "0" ? 7 : 1 + colour++ % 6); // the six plain colours, then again
            dxf.pair(6, "Continuous");
        }
    }
    {
        Table style(dxf, "STYLE", 1);
        style.record("STYLE", "AcDbTextStyleTableRecord");
        dxf.pair(2, "Standard");
        dxf.pair(70, 0);
        dxf.pair(40, "0.0");
        dxf.pair(41, "1.0");
        dxf.pair(50, "0.0");
        dxf.pair(71, 0);
        dxf.pair(42, "2.5");
        dxf.pair(3, "txt");
        dxf.pair(4, "");
    }
    {
        // VIEW and UCS have no records: only the head, with a count of 0, and ENDTAB.
        Table view(dxf, "VIEW", 0);
    }
    {
        Table ucs(dxf, "UCS", 0);
    }
    {
        Table appid(dxf, "APPID", 1);
        appid.record("APPID", "AcDbRegAppTableRecord");
        dxf.pair(2, "ACAD");
        dxf.pair(70, 0);
    }
    {
        Table dimstyle(dxf, "DIMSTYLE", 1);
        dimstyle.record("DIMSTYLE", "AcDbDimStyleTableRecord", 105);
        dxf.pair(2, "Standard");
        dxf.pair(70, 0);
    }
    {
        // Both record handles go back to the caller, because the blocks and every entity name them
        // as owners.
        Table records(dxf, "BLOCK_RECORD", 2);
        modelRecord = records.record("BLOCK_RECORD", "AcDbBlockTableRecord");
        dxf.pair(2, "*Model_Space");
        paperRecord = records.record("BLOCK_RECORD", "AcDbBlockTableRecord");
        dxf.pair(2, "*Paper_Space");
    }
    dxf.pair(0, "ENDSEC");
}

void writeBlocks(DxfPairs& dxf, const std::string& modelRecord, const std::string& paperRecord)
{
    dxf.pair(0, "SECTION");
    dxf.pair(2, "BLOCKS");
    // Both blocks are written the same way; only paper space carries 67 1, on its BLOCK and on its
    // ENDBLK.
    for (const auto& [name, owner] : {std::pair{"*Model_Space", modelRecord}, std::pair{"*Paper_Space", paperRecord}}) {
        const bool paper = std::string_view(name) == "*Paper_Space";
        dxf.pair(0, "BLOCK");
        dxf.pair(5, dxf.handle());
        dxf.pair(330, owner);
        dxf.pair(100, "AcDbEntity");
        if (paper)
            dxf.pair(67, 1);
        dxf.pair(8, "0");
        dxf.pair(100, "AcDbBlockBegin");
        dxf.pair(2, name);
        dxf.pair(70, 0);
        dxf.point(10, 0, 0, "0.0");
        dxf.pair(3, name);
        dxf.pair(1, "");
        dxf.pair(0, "ENDBLK");
        dxf.pair(5, dxf.handle());
        dxf.pair(330, owner);
        dxf.pair(100, "AcDbEntity");
        if (paper)
            dxf.pair(67, 1);
        dxf.pair(8, "0");
        dxf.pair(100, "AcDbBlockEnd");
    }
    dxf.pair(0, "ENDSEC");
}

// Writes one LWPOLYLINE owned by owner: 90 is the vertex count, 70 is 1 when closed, 43 is a
// constant width of 0, and then each vertex appears under 10/20. A closed ring lists each vertex
// once, and the flag joins the last to the first.
void writePolyline(DxfPairs& dxf, const std::string& owner, const std::string& layer,
                   const std::vector<std::pair<double, double>>& feet, bool closed)
{
    dxf.pair(0, "LWPOLYLINE");
    dxf.pair(5, dxf.handle());
    dxf.pair(330, owner);
    dxf.pair(100, "AcDbEntity");
    dxf.pair(8, layer);
    dxf.pair(100, "AcDbPolyline");
    dxf.pair(90, static_cast<int>(feet.size()));
    dxf.pair(70, closed ? 1 : 0);
    dxf.pair(43, "0.0");
    for (const auto& [x, y] : feet)
        dxf.xy(10, x, y);
}

// Converts pixel points to feet, one for one and in order.
std::vector<std::pair<double, double>> inFeet(const Frame& frame, const std::vector<PixelPoint>& ring)
{
    std::vector<std::pair<double, double>> feet;
    feet.reserve(ring.size());
    for (const PixelPoint& p : ring)
        feet.emplace_back(lateralFeet(frame, p.x), elevationFeet(frame, p.y));
    return feet;
}

} // namespace

// A kind with no kind gets "LINES"; any other gets its word in upper case with blanks turned into
// underscores, so a word such as "ground surface" becomes GROUND_SURFACE.
std::string kindLayer(LineKind kind)
{
    if (kind == LineKind::None)
        return "LINES";
    std::string name = folded(std::string(lineKindWord(kind)));
    std::ranges::replace(name, ' ', '_');
    return name;
}

std::vector<std::string> materialLayers(const RegionModel& model)
{
    // Holds the folded names already spoken for: "0", "LINES" and every kind's layer, so that no
    // material's layer can collide with them.
    std::set<std::string> taken{"0", "LINES"};
    for (LineKind kind : lineKinds())
        taken.insert(kindLayer(kind));
    std::vector<std::pair<std::string, std::string>> given; // material, layer
    std::vector<std::string> layers;
    for (const Region& r : model.regions) {
        // A material seen before reuses the layer it was first given, so all regions of one
        // material share a layer.
        const auto met = std::ranges::find(given, r.material, &std::pair<std::string, std::string>::first);
        if (met != given.end()) {
            layers.push_back(met->second);
            continue;
        }
        const std::string base = dxfLayerName(r.material);
        std::string name = base;
        // Names are compared folded, so "Clay" collides with "CLAY". On a collision, "-2", "-3"
        // and so on are tried, with the base cut short by the suffix's length so that the whole
        // name stays within MaxDxfLayerName.
        for (int n = 2; taken.contains(folded(name)); ++n) {
            const std::string suffix = "-" + std::to_string(n);
            name = base.substr(0, MaxDxfLayerName - suffix.size()) + suffix;
        }
        taken.insert(folded(name));
        given.emplace_back(r.material, name);
        layers.push_back(name);
    }
    return layers;
}

std::string buildModelDxf(const PolylineStore& store, const Frame& frame, const RegionModel& model)
{
    DxfPairs dxf;
    // One layer per region, in the regions' order; the entities loop indexes it by r.
    const std::vector<std::string> regionLayers = materialLayers(model);
    // "0" comes first, then the material layers, then the kind layers of lines that will actually
    // be drawn (two or more vertices), each declared once.
    std::vector<std::string> layers{"0"};
    const auto declare = [&layers](const std::string& name) {
        if (std::ranges::find(layers, name) == layers.end())
            layers.push_back(name);
    };
    for (const std::string& name : regionLayers)
        declare(name);
    for (int i = 1; i <= store.CadLineCount; ++i)
        if (store.CadLines[i].PointCount >= 2)
            declare(kindLayer(store.CadLines[i].Label.kind));

    // The handles are counted first and the header written last: its
    // $HANDSEED is the one after every object's.
    const Extent e = extentOf(frame, model);
    DxfPairs body;
    std::string modelRecord;
    std::string paperRecord;
    writeTables(body, layers, modelRecord, paperRecord, e);
    writeBlocks(body, modelRecord, paperRecord);
    body.pair(0, "SECTION");
    body.pair(2, "ENTITIES");
    for (std::size_t r = 0; r < model.regions.size(); ++r)
        writePolyline(body, modelRecord, regionLayers[r], inFeet(frame, model.regions[r].outer), true);
    for (int i = 1; i <= store.CadLineCount; ++i) {
        const CadLine& line = store.CadLines[i];
        if (line.PointCount < 2)
            continue; // a single vertex is no polyline
        std::vector<PixelPoint> points;
        for (int j = 1; j <= line.PointCount; ++j) {
            const CadPoint& p = store.CadPoints[line.PointIds[j]];
            // The store's integer pixels become PixelPoints so that inFeet serves both the regions
            // and the lines.
            points.push_back({double(p.X), double(p.Y)});
        }
        writePolyline(body, modelRecord, kindLayer(line.Label.kind), inFeet(frame, points), false);
    }
    body.pair(0, "ENDSEC");
    // Both dictionary handles are drawn after every entity's. The root dictionary, owned by "0",
    // names ACAD_GROUP as the groups dictionary, which is owned by the root.
    const std::string root = body.handle();
    const std::string groups = body.handle();
    body.pair(0, "SECTION");
    body.pair(2, "OBJECTS");
    body.pair(0, "DICTIONARY");
    body.pair(5, root);
    body.pair(330, "0");
    body.pair(100, "AcDbDictionary");
    body.pair(281, 1);
    body.pair(3, "ACAD_GROUP");
    body.pair(350, groups);
    body.pair(0, "DICTIONARY");
    body.pair(5, groups);
    body.pair(330, root);
    body.pair(100, "AcDbDictionary");
    body.pair(281, 1);
    body.pair(0, "ENDSEC");
    body.pair(0, "EOF");

    dxf.pair(999, "Vrex graphics model: regions by material and lines by kind, lateral distance and elevation in feet");
    dxf.pair(0, "SECTION");
    dxf.pair(2, "HEADER");
    dxf.pair(9, "$ACADVER");
    dxf.pair(1, "AC1015");
    dxf.pair(9, "$HANDSEED");
    // body.nextHandle() is read only after every body handle has been drawn, so $HANDSEED lies
    // above all of them.
    dxf.pair(5, DxfPairs::handleText(body.nextHandle()));
    dxf.pair(9, "$INSUNITS");
    dxf.pair(70, 2);
    dxf.pair(9, "$MEASUREMENT");
    // $MEASUREMENT 0 is imperial, matching the feet of $INSUNITS.
    dxf.pair(70, 0);
    dxf.pair(9, "$EXTMIN");
    dxf.point(10, e.minX, e.minY, "0.0");
    dxf.pair(9, "$EXTMAX");
    dxf.point(10, e.maxX, e.maxY, "0.0");
    dxf.pair(0, "ENDSEC");
    dxf.pair(0, "SECTION");
    dxf.pair(2, "CLASSES");
    dxf.pair(0, "ENDSEC");
    // The header, then an empty CLASSES section, then the body starting with TABLES.
    return dxf.text() + body.text();
}

std::string buildModelCsv(const Frame& frame, const RegionModel& model)
{
    // Regions are numbered from 1 and vertices from 1 within each region; only each region's outer
    // ring is written.
    std::string out = "region,material,vertex,lateral_ft,elevation_ft\r\n";
    for (std::size_t r = 0; r < model.regions.size(); ++r) {
        // The region number and the escaped material are built once per region and repeated on
        // each of its rows.
        const std::string head = std::to_string(r + 1) + "," + csvField(model.regions[r].material) + ",";
        int vertex = 0;
        for (const auto& [x, y] : inFeet(frame, model.regions[r].outer))
            out += head + std::to_string(++vertex) + "," + feetText(x) + "," + feetText(y) + "\r\n";
    }
    return out;
}

} // namespace vrex
