/*
 * Each drawing call is logged as one text entry while the pen's current point is tracked. Cls
 * returns the current point to the scale's left and top. PSet and LineTo move the current point to
 * their end point.
 */
#include "recording_canvas.h"

namespace vrex::support {

void RecordingCanvas::Cls()
{
    calls.push_back("Cls");
    currentX = static_cast<int>(left_);
    currentY = static_cast<int>(top_);
}

void RecordingCanvas::PSet(int x, int y)
{
    calls.push_back("PSet " + std::to_string(x) + "," + std::to_string(y) + " w" + std::to_string(drawWidth_));
    currentX = x;
    currentY = y;
}

void RecordingCanvas::LineTo(int x, int y, Long color)
{
    // The start of the line is taken from the current point that the previous call left.
    calls.push_back("Line " + std::to_string(currentX) + "," + std::to_string(currentY) + "-" + std::to_string(x) +
                    "," + std::to_string(y) + " c" + std::to_string(color) + " w" + std::to_string(drawWidth_));
    currentX = x;
    currentY = y;
}

void RecordingCanvas::SetDrawWidth(int width)
{
    calls.push_back("DrawWidth " + std::to_string(width));
    drawWidth_ = width;
}

void RecordingCanvas::DrawLabel(int x, int y, const std::string& text, Long color)
{
    calls.push_back("Label " + std::to_string(x) + "," + std::to_string(y) + " c" + std::to_string(color) + " " + text);
}

} // namespace vrex::support
