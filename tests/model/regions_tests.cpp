/*
 * Tests computeRegions, which cuts a section box into regions along the store's labelled lines.
 * Each region gets a material, an area in square feet and an outer ring, and a list of faults
 * describes bad arrangements in feet. regionsOf builds the store with support::addLine, labels
 * each line, and runs computeRegions against a section with one foot per pixel. The other tests
 * cover names placed at pixels, a typed model bottom, snapping clicks onto the box's edges, and
 * which line kinds cut the box.
 */
#include "model/regions.h"

#include "drawing_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace vrex {
namespace {

using support::Points;

// A foot a pixel: the box runs over columns 0..100 and rows 0..50, lateral
// 0..100 ft, elevation 100 ft at the top down to 50 ft at the bottom.
Section footPerPixel()
{
    Section s;
    // Only the frame is filled in. regionNames and modelBottom keep their defaults unless a test
    // sets them.
    s.frame = Frame{.left = 0, .right = 101, .top = 100, .bottom = 49, .width = 101, .height = 51, .map = {}};
    return s;
}

struct Traced {
    Points points;
    LineKind kind;
    std::string name;
};

RegionModel regionsOf(const std::vector<Traced>& lines, Section section = footPerPixel())
{
    PolylineStore store;
    for (const Traced& t : lines) {
        support::addLine(store, t.points);
        // The label goes on the line just added, because CadLineCount then indexes the newest
        // line.
        store.CadLines[store.CadLineCount].Label = {t.name, t.kind};
    }
    return computeRegions(store, section);
}

// Row r lies at elevation 100 - r ft. Ground is at row 10 (90 ft), Top of clay at row 20 (80 ft)
// and Top of sand at row 35 (65 ft).
const Traced Ground{{{0, 10}, {100, 10}}, LineKind::GroundSurface, "Ground"};
const Traced TopOfClay{{{0, 20}, {100, 20}}, LineKind::Boundary, "Top of clay"};
const Traced TopOfSand{{{0, 35}, {100, 35}}, LineKind::Boundary, "Top of sand"};

std::vector<std::string> materials(const RegionModel& m)
{
    std::vector<std::string> out;
    for (const Region& r : m.regions)
        out.push_back(r.material);
    return out;
}

std::vector<double> areas(const RegionModel& m)
{
    std::vector<double> out;
    for (const Region& r : m.regions)
        out.push_back(r.areaFeet);
    return out;
}

std::string faultTexts(const RegionModel& m)
{
    std::string out;
    for (const RegionFault& f : m.faults)
        out += f.text + "\n";
    return out;
}

// Areas follow the rows between lines times the 100 ft width. The flat layers give 10, 15 and 15
// rows, so 1000, 1500 and 1500. The lens is a triangle 40 ft wide and 8 ft high, giving 160 taken
// from the 3000 of the clay. The fault splits each layer at lateral 50, for example 50 × 20 = 1000
// for the east part below the ground.
TEST(Regions, ArrangementsGiveTheirRegionsAreasAndMaterials)
{
    const struct {
        const char* arrangement;
        std::vector<Traced> lines;
        std::vector<std::string> materials;
        std::vector<double> areas;
    } cases[] = {
        {"three flat layers",
         {Ground, TopOfClay, TopOfSand},
         {"below Ground", "below Top of clay", "below Top of sand"},
         {1000, 1500, 1500}},
        {"no ground surface: the box's top is the top",
         {TopOfClay},
         {"below the top of the box", "below Top of clay"},
         {2000, 3000}},
        {"a water table crossing every layer cuts nothing",
         {Ground, TopOfClay, {{{0, 15}, {100, 40}}, LineKind::WaterTable, "Water"}},
         {"below Ground", "below Top of clay"},
         {1000, 3000}},
        {"a lens pinching out on the boundary above it",
         {Ground, TopOfClay, {{{30, 20}, {50, 28}, {70, 20}}, LineKind::Boundary, "Lens"}},
         {"below Ground", "below Top of clay", "below Top of clay"},
         {1000, 2840, 160}},
        {"a fault offsetting two layers",
         {Ground,
          {{{0, 20}, {50, 20}}, LineKind::Boundary, "Clay west"},
          {{{50, 10}, {50, 50}}, LineKind::FaultLine, "Fault"},
          {{{50, 30}, {100, 30}}, LineKind::Boundary, "Clay east"}},
         {"below Ground", "below Ground", "below Clay west", "below Clay east"},
         {500, 1000, 1500, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrangement);
        const RegionModel m = regionsOf(c.lines);
        EXPECT_EQ(faultTexts(m), "");
        EXPECT_EQ(materials(m), c.materials);
        const std::vector<double> got = areas(m);
        ASSERT_EQ(got.size(), c.areas.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.areas[i], 1e-9) << "region " << i + 1;
        // boxAreaFeet covers only what lies below the ground surface, or below the box's top when
        // there is none. That is 4000 with Ground at row 10 and 5000 without it, and the regions
        // must add up to it.
        EXPECT_NEAR(std::accumulate(got.begin(), got.end(), 0.0), m.boxAreaFeet, 1e-9);
    }
}

TEST(Regions, TheCheckListsEachFaultWithItsPlaceInFeet)
{
    const struct {
        const char* arrangement;
        std::vector<Traced> lines;
        std::string faults;
    } cases[] = {
        {"a boundary 4 px short of the box",
         {Ground, {{{0, 20}, {96, 20}}, LineKind::Boundary, "Top of clay"}},
         "Top of clay ends 4.00 ft short of the box or another line, at lateral 96 ft, elevation 80 ft\n"},
        {"two boundaries crossing",
         {Ground, {{{0, 20}, {100, 30}}, LineKind::Boundary, "A"}, {{{0, 30}, {100, 20}}, LineKind::Boundary, "B"}},
         "A and B cross without a shared vertex at lateral 50 ft, elevation 75 ft\n"},
        {"a boundary above the ground surface",
         {Ground, {{{0, 20}, {50, 5}, {100, 20}}, LineKind::Boundary, "Clay"}},
         // At the resolution of a pixel, a foot.
         "Ground and Clay cross without a shared vertex at lateral 33 ft, elevation 90 ft\n"
         "Ground and Clay cross without a shared vertex at lateral 67 ft, elevation 90 ft\n"
         "Clay runs above the ground surface at lateral 42 ft, elevation 92 ft\n"},
        {"a boundary running 2 px past the fault it meets: a crossing, but no gap",
         {Ground,
          {{{50, 10}, {50, 50}}, LineKind::FaultLine, "Fault"},
          {{{0, 20}, {52, 20}}, LineKind::Boundary, "Clay"}},
         "Fault and Clay cross without a shared vertex at lateral 50 ft, elevation 80 ft\n"},
        {"a closed line floating inside a layer",
         {Ground, {{{40, 20}, {60, 20}, {60, 30}, {40, 30}, {40, 20}}, LineKind::Boundary, "Boulder"}},
         "a region surrounds another without touching it, at lateral 50 ft, elevation 70 ft: a closed polyline "
         "cannot hold a hole; join the two with a boundary\n"},
        {"a wedge at most a pixel thick",
         {Ground, TopOfClay, {{{0, 20}, {100, 21}}, LineKind::Boundary, "Sliver"}},
         "a region thinner than a pixel at lateral 67 ft, elevation 80 ft\n"},
        {"a ground surface short of the right side",
         {{{{0, 10}, {90, 10}}, LineKind::GroundSurface, ""}},
         "line 1 ends 10.00 ft short of the box or another line, at lateral 90 ft, elevation 90 ft\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrangement);
        EXPECT_EQ(faultTexts(regionsOf(c.lines)), c.faults);
    }
}

TEST(Regions, ANamedRegionKeepsItsNameWhereverItsPixelIs)
{
    Section s = footPerPixel();
    // Two names fall in each region, (50,15) and (50,16) between Ground and clay, and (50,30) and
    // (50,40) below clay. The later entry of each pair is the one kept.
    s.regionNames = {{50, 30, "Soft clay"}, {50, 40, "Stiff clay"}, {50, 15, "Fill"}, {50, 16, "Made ground"}};
    EXPECT_EQ(materials(regionsOf({Ground, TopOfClay}, s)),
              (std::vector<std::string>{"Made ground", "Stiff clay"})); // the later name wins
    // regionAt returns an index into regions, so (50,30), below Top of clay, is index 1, the
    // second region.
    EXPECT_EQ(regionAt(regionsOf({Ground, TopOfClay}), {50, 30}), std::size_t{1});
    EXPECT_EQ(regionAt(regionsOf({Ground, TopOfClay}), {50, 5}), std::nullopt); // above the ground surface
}

TEST(Regions, ATypedBottomMovesTheBoxAndRingsRunCounterClockwiseInFeet)
{
    Section s = footPerPixel();
    // A bottom elevation of 70 ft is row 100 - 70 = 30. Both regions are then 10 rows deep: 10 ×
    // 100 = 1000 each, 2000 in all.
    s.modelBottom = 70; // row 30
    const RegionModel m = regionsOf({Ground, TopOfClay}, s);
    EXPECT_EQ(areas(m), (std::vector<double>{1000, 1000}));
    EXPECT_DOUBLE_EQ(m.boxAreaFeet, 2000);
    // From the top left corner, down the left side first: counter-clockwise
    // with elevation upward, each vertex once.
    EXPECT_EQ(m.regions[1].outer, (std::vector<PixelPoint>{{0, 20}, {0, 30}, {100, 30}, {100, 20}}));
    EXPECT_EQ(regionsSummary(m), "2 regions; their areas add up to the box's, 2000 sq ft");
}

TEST(Regions, AClickNearTheBoxsSidesOrBottomLandsOnThem)
{
    // The typed bottom at 47.5 is snapped to row 48 within a reach of 6 px. (50,42) is 6 rows from
    // it and snaps, while (50,40) is 8 rows away and does not. Near a corner both coordinates
    // snap, so (98,45) goes to (100,48).
    const ModelBox box{0, 100, 0, 47.5}; // a typed bottom between rows
    const struct {
        int x, y;
        std::optional<Vertex> expected;
    } cases[] = {
        {5, 20, Vertex{0, 20}},   {6, 20, Vertex{0, 20}},   {7, 20, std::nullopt},  {96, 30, Vertex{100, 30}},
        {50, 42, Vertex{50, 48}}, {50, 53, Vertex{50, 48}}, {50, 40, std::nullopt}, {98, 45, Vertex{100, 48}},
        {50, 2, std::nullopt}, // the top is the ground surface's, not the box's
    };
    for (const auto& c : cases)
        EXPECT_EQ(snapToModelBox(box, {static_cast<Integer>(c.x), static_cast<Integer>(c.y)}, 6), c.expected)
            << c.x << "," << c.y;
}

TEST(Regions, OnlyGroundSurfaceBoundaryAndFaultCut)
{
    // Each kind from lineKinds() is checked, so a new kind must be listed here too.
    for (LineKind kind : lineKinds())
        EXPECT_EQ(cutsTheBox(kind),
                  kind == LineKind::GroundSurface || kind == LineKind::Boundary || kind == LineKind::FaultLine)
            << lineKindWord(kind);
}

} // namespace
} // namespace vrex
