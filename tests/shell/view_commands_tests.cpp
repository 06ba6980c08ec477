/*
 * Tests the zoom-in-box command on an editor drawn on an 800 x 400 recording canvas. The fixture
 * sets up and recomputes the view and shows the edge labels. Each test then arms the zoom with
 * runCommand, feeds a button through zoomClickStep, and reads the four edge labels back from the
 * control state. The results are compared with the label sets taken at start-up, after one zoom
 * and after four. Arming has to come before the click, because a click with the zoom unarmed
 * changes nothing.
 */
#include "recording_canvas.h"

#include "plotting/view.h"
#include "shell/command_table.h"
#include "shell/view_commands.h"
#include "state/editor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vrex {
namespace {

using Labels = std::array<std::string, 4>; // left, right, top, bottom

// The labels expected on the 800 x 400 area: at start-up, after one left-click zoom, and after
// four.
const Labels StartUpLabels{"3451 ft", "6429.250 ft", "25.340 ft", "49.340 ft"};
const Labels FirstZoomLabels{"5058.250 ft", "9880 ft", "37.590 ft", "74.340 ft"};
const Labels FourthZoomLabels{"16879.250 ft", "33728.750 ft", "126.090 ft", "252.090 ft"};

// Started on an 800 x 400 drawing area.
class ZoomBox : public ::testing::Test {
protected:
    // Order matters: the view is sized to the canvas and recomputed before the labels are shown,
    // so every test starts from StartUpLabels.
    ZoomBox()
    {
        SetUpView(editor.view, canvas.ScaleArea());
        RecomputeView(editor.view);
        showEdgeLabels(editor);
    }

    // The zoom step of a canvas click's dispatch.
    void canvasClick(int button)
    {
        // Only the button is set; the zoom step reads it from the mouse state, as a canvas click's
        // dispatch would.
        editor.mouse.MouseButton = static_cast<Integer>(button);
        zoomClickStep(editor);
    }

    void zoomOnce()
    {
        runCommand(editor, Command::ZoomInBox);
        canvasClick(1);
    }

    Labels labels() const
    {
        const ControlState& c = editor.controls;
        return {c.CADleft, c.CADright, c.CADtop, c.CADbottom};
    }

    support::RecordingCanvas canvas{800, 400};
    Editor editor{canvas};
};

TEST_F(ZoomBox, OnePressThenTwoLeftClicksZoomsOnce)
{
    runCommand(editor, Command::ZoomInBox);
    EXPECT_TRUE(editor.zoom.ZoomArmed);

    canvasClick(1);
    EXPECT_EQ(labels(), FirstZoomLabels);
    EXPECT_FALSE(editor.zoom.ZoomArmed);

    // The first click disarmed the zoom, so this second click must leave the labels as they were.
    canvasClick(1);
    EXPECT_EQ(labels(), FirstZoomLabels);
}

TEST_F(ZoomBox, RightClickDisarmsOtherButtonsKeepItArmedAndNoneZooms)
{
    const struct {
        int button;
        bool staysArmed;
    } cases[] = {{2, false}, {4, true}, {3, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        runCommand(editor, Command::ZoomInBox);
        canvasClick(c.button);
        EXPECT_EQ(editor.zoom.ZoomArmed, c.staysArmed);
        EXPECT_EQ(labels(), StartUpLabels);
    }
    // Still armed after the middle click: the next left click zooms.
    canvasClick(1);
    EXPECT_EQ(labels(), FirstZoomLabels);
}

TEST_F(ZoomBox, FifthZoomIsRefusedWithAMessageAndChangesNothing)
{
    for (int k = 1; k <= 4; ++k)
        zoomOnce();
    EXPECT_EQ(labels(), FourthZoomLabels);
    // Before the refusal, the message is still its default-constructed value.
    EXPECT_EQ(editor.controls.UserMustSee, ControlState{}.UserMustSee);

    zoomOnce();
    EXPECT_EQ(labels(), FourthZoomLabels);
    EXPECT_FALSE(editor.zoom.ZoomArmed);
    EXPECT_EQ(editor.controls.UserMustSee, "Cannot zoom in any further");
    // 33728.75 is the right edge of FourthZoomLabels, so the refused zoom also left the view's
    // world edges untouched.
    EXPECT_EQ(editor.view.WorldRight, 33728.75f);
}

TEST_F(ZoomBox, ZoomOutChangesNothing)
{
    runCommand(editor, Command::ZoomInBox);
    // A copy taken after arming, compared whole after zoom-out to show that no control changed.
    const ControlState controls = editor.controls;
    ZoomOutPressed(editor);
    EXPECT_TRUE(editor.zoom.ZoomArmed);
    EXPECT_EQ(editor.controls, controls);
    EXPECT_EQ(labels(), StartUpLabels);
}

} // namespace
} // namespace vrex
