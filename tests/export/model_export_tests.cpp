/*
 * Tests the region model that computeRegions builds from drawn lines, as it is written to CSV and
 * DXF. The fixture draws a ground line, a clay boundary and a sloping water table on a frame of
 * one foot per pixel. It names one material by a point inside it and computes the model once, in
 * SetUp, for both writers. A further test checks how material names become DXF layers beside the
 * fixed layers of line kinds.
 */
#include "export/model_export.h"

#include "drawing_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace vrex {
namespace {

// A foot a pixel, elevation 100 ft at the top: ground at row 10, clay at row 20.
struct TwoLayers : ::testing::Test {
    void SetUp() override
    {
        // Across, (101 − 0) / 101 gives 1 ft a pixel; down, (49 − 100) / 51 gives −1, so elevation
        // falls one foot a row from 100.
        section.frame = Frame{.left = 0, .right = 101, .top = 100, .bottom = 49, .width = 101, .height = 51, .map = {}};
        support::addLine(store, {{0, 10}, {100, 10}});
        store.CadLines[1].Label = {"Ground", LineKind::GroundSurface};
        support::addLine(store, {{0, 20}, {100, 20}});
        store.CadLines[2].Label = {"Top of clay", LineKind::Boundary};
        support::addLine(store, {{0, 15}, {50, 25}, {100, 30}});
        store.CadLines[3].Label = {"", LineKind::WaterTable};
        // The point (50,40) lies below the clay line, so it names region 2. Region 1 has no name
        // point and is named after the line above it.
        section.regionNames = {{50, 40, "Clay, soft \"CH\""}};
        model = computeRegions(store, section);
    }
    PolylineStore store;
    Section section;
    RegionModel model;
};

TEST_F(TwoLayers, TheCsvHoldsEachRegionOnceRoundCounterClockwiseInFeet)
{
    // Region 1 spans 90 ft (row 10) down to 80 ft (row 20); the water table bounds no region. The
    // order 0,90 → 0,80 → 100,80 → 100,90 runs counter-clockwise with elevation up.
    EXPECT_EQ(buildModelCsv(section.frame, model), "region,material,vertex,lateral_ft,elevation_ft\r\n"
                                                   "1,below Ground,1,0,90\r\n"
                                                   "1,below Ground,2,0,80\r\n"
                                                   "1,below Ground,3,100,80\r\n"
                                                   "1,below Ground,4,100,90\r\n"
                                                   "2,\"Clay, soft \"\"CH\"\"\",1,0,80\r\n"
                                                   "2,\"Clay, soft \"\"CH\"\"\",2,0,50\r\n"
                                                   "2,\"Clay, soft \"\"CH\"\"\",3,100,50\r\n"
                                                   "2,\"Clay, soft \"\"CH\"\"\",4,100,80\r\n");
}

TEST_F(TwoLayers, TheDxfStatesFeetAndPutsRegionsOnMaterialsAndLinesOnKinds)
{
    const std::string dxf = buildModelDxf(store, section.frame, model);
    EXPECT_NE(dxf.find("$ACADVER\r\n1\r\nAC1015\r\n"), std::string::npos);
    // INSUNITS 2 declares the drawing's units to be feet.
    EXPECT_NE(dxf.find("$INSUNITS\r\n70\r\n2\r\n"), std::string::npos);
    const auto count = [&dxf](const std::string& text) {
        int n = 0;
        for (std::size_t at = dxf.find(text); at != std::string::npos; at = dxf.find(text, at + 1))
            ++n;
        return n;
    };
    // Two region outlines plus the three drawn lines.
    EXPECT_EQ(count("0\r\nLWPOLYLINE\r\n"), 5);
    EXPECT_EQ(count("AcDbPolyline\r\n90\r\n4\r\n70\r\n1\r\n"), 2); // the regions, closed
    for (const char* layer : {"below_Ground", "Clay__soft__CH_", "GROUND_SURFACE", "BOUNDARY", "WATER_TABLE"})
        EXPECT_EQ(count(std::string("\r\n8\r\n") + layer + "\r\n"), 1) << layer; // one entity on each
}

TEST(MaterialLayers, MaterialsThatFoldToOneNameOrToAKindsLayerAreKeptApart)
{
    RegionModel model;
    for (const char* material : {"Boundary", "clay", "CLAY", "clay"})
        model.regions.push_back(Region{material, {}, {}, 0, {}});
    // "Boundary" is kept off the BOUNDARY kind layer, and "CLAY" off "clay", each by "-2"; the
    // repeated "clay" shares its layer.
    EXPECT_EQ(materialLayers(model), (std::vector<std::string>{"Boundary-2", "clay", "CLAY-2", "clay"}));
    EXPECT_EQ(kindLayer(LineKind::BottomOfCpts), "BOTTOM_OF_CPTS");
    EXPECT_EQ(kindLayer(LineKind::None), "LINES");
}

} // namespace
} // namespace vrex
