/*
 * Finds where a snapping click lands. One pass over every line but skipLine offers each vertex to
 * one candidate and each segment's nearest point to another, both starting at the reach. A vertex
 * found anywhere wins over any segment.
 */
#include "model/snapping.h"

#include "model/line_search.h"

#include <algorithm>
#include <cmath>

namespace vrex {

namespace {

constexpr double Reach = SnapReach;

struct Candidate {
    // Starting at the reach means only offers within it can be taken.
    double distance = Reach;
    std::optional<SnapTarget> target;
    // Only a strictly nearer candidate replaces one found earlier.
    void offer(double d, const SnapTarget& t)
    {
        // An offer at exactly the reach is taken only while nothing has been found yet; a later
        // equal distance keeps the earlier line and vertex.
        if (d < distance || (d == distance && !target)) {
            distance = d;
            target = t;
        }
    }
};

double distanceBetween(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

} // namespace

std::optional<SnapTarget> FindSnapTarget(const PolylineStore& store, Vertex pointer, Integer skipLine)
{
    const double px = pointer.X;
    const double py = pointer.Y;
    Candidate vertex;
    Candidate segment;
    for (Integer l = 1; l <= store.CadLineCount; ++l) {
        if (l == skipLine)
            continue;
        const Integer count = store.CadLines[l].PointCount;
        for (Integer j = 1; j <= count; ++j) {
            const Vertex a = GetVertex(store, l, j);
            vertex.offer(distanceBetween(px, py, a.X, a.Y), SnapTarget{a, l, j, false});
            if (j == count)
                continue;
            const Vertex b = GetVertex(store, l, static_cast<Integer>(j + 1));
            const double dx = b.X - a.X;
            const double dy = b.Y - a.Y;
            const double length2 = dx * dx + dy * dy;
            if (length2 == 0)
                continue; // two vertices on one pixel: the vertex search has it
            // t projects the pointer onto the segment, clamped to its ends: a=(0,0), b=(10,0) and
            // pointer (4,3) give t=0.4, foot (4,0), distance 3.
            const double t = std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / length2, 0.0, 1.0);
            const double fx = a.X + t * dx;
            const double fy = a.Y + t * dy;
            const Vertex pixel{roundToInteger(fx), roundToInteger(fy)};
            // The distance is measured to the unrounded foot, while the target is that foot
            // rounded to its pixel.
            segment.offer(distanceBetween(px, py, fx, fy), SnapTarget{pixel, l, j, true});
        }
    }
    // A vertex within reach is preferred even when a segment lies nearer.
    return vertex.target ? vertex.target : segment.target;
}

} // namespace vrex
