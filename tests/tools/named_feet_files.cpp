// Writes the feet CSV and DXF of a drawing whose lines have names and kinds
// of every sort into the folder given, for readers of other makers to check
// (named_feet_readers.sh). The names it gives are printed, one a line, in
// line order, so that the check knows what each layer and row must say.

#include "export/feet_export.h"
#include "model/line_edit.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

struct NamedLine {
    const char* name;
    vrex::LineKind kind;
    int vertices;
};

// Every mapping a layer name needs: kept, blanks and punctuation, Greek, a
// name too long, two names of one layer name, a kind without a name, neither.
constexpr NamedLine Lines[] = {
    {"Clay", vrex::LineKind::Boundary, 3},
    {"clay", vrex::LineKind::Boundary, 2},
    {"", vrex::LineKind::WaterTable, 4},
    {"", vrex::LineKind::None, 2},
    {"Άμμος, χαλαρή", vrex::LineKind::Other, 3},
    {"the \"old\" fill; see log 7/B", vrex::LineKind::FaultLine, 2},
    {"a name far longer than any layer name may be", vrex::LineKind::RiverCut, 1},
    {"Clay", vrex::LineKind::Other, 2},
};

bool write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: named_feet_files FOLDER\n";
        return 2;
    }
    vrex::PolylineStore store;
    int y = 20;
    for (const NamedLine& line : Lines) {
        vrex::NewLine(store);
        for (int k = 0; k < line.vertices; ++k)
            vrex::AppendPoint(store, {static_cast<vrex::Integer>(30 + 40 * k), static_cast<vrex::Integer>(y + 3 * k)});
        store.CadLines[store.CadLineCount].Label = {line.name, line.kind};
        y += 40;
        std::cout << line.name << "|" << vrex::lineKindWord(line.kind) << "\n";
    }
    const vrex::Frame frame{1000, 2570, 300, 79, 785, 442, std::nullopt};
    const std::string folder = argv[1];
    if (!write(folder + "/named.csv", vrex::buildFeetCsv(store, frame)) ||
        !write(folder + "/named.dxf", vrex::buildFeetDxf(store, frame))) {
        std::cerr << "cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
