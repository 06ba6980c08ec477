#pragma once
// Where the pointer was, which buttons it held and when the canvas was last paced.

#include "state/numbers.h"
#include "state/vertex.h"

#include <string>

namespace vrex {

// The register values, as the system spells them.
inline constexpr const char* MouseMoving = "MOVE";
inline constexpr const char* MouseDown = "DOWN";
inline constexpr const char* OverCanvas = "PIC";
inline constexpr const char* OverWindow = "FORM";

struct MouseRegisters {
    Integer MouseX = 0; // pixels of the surface that raised the event
    Integer MouseY = 0;
    Integer MouseButton = 0;   // 1 left, 2 right, 4 middle; buttons held on a move
    std::string MouseState;    // MouseMoving or MouseDown
    std::string MouseSurface;  // OverCanvas or OverWindow
    Single LastRedrawTime = 0; // seconds since midnight of the last paced update
    Single LastFormMouseX = 0; // last window-surface position that changed both coordinates
    Single LastFormMouseY = 0;
    Vertex OnCanvas; // the last position over the canvas, whatever surface moved since
};

// Where the pointer is, as the canvas operations take it.
inline Vertex mousePosition(const MouseRegisters& mouse) { return {mouse.MouseX, mouse.MouseY}; }

} // namespace vrex
