/*
 * Turns the drawn lines into the regions of a cross-section model and reports what keeps them from
 * tiling it. RegionBuilder runs fixed steps in order. It collects straight pieces from the model
 * box and the cutting lines, nodes them at every crossing into a graph, prunes dangling ends and
 * flags lines above the ground surface. It then walks the graph's faces into regions, names and
 * checks each one, and compares their areas with the box's. Every problem goes into the model's
 * faults with a place to show it. The free functions build the box, snap to it and look up
 * regions.
 */
#include "model/regions.h"

#include "model/line_search.h"

// GCC takes some of the library's locals for unset where they are not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/algorithms/point_on_surface.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>

// Boost.Geometry does the noding (segment intersections), the areas, the
// validity, the containment and the union the check compares; it has no
// polygonize, so the walk that turns the noded lines into faces is ours.

namespace vrex {

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BSegment = bg::model::segment<BPoint>;
using BPolygon = bg::model::polygon<BPoint, false, false>; // counter-clockwise, open
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;

// Far below a millionth of a pixel: two computed points this close are one.
constexpr double NodeGrid = 1 << 24;
// Tolerance in pixels for a point lying on the box or on a piece. It is used for containment, for
// the run-past test, for material lookup and for snapping to the box bottom.
constexpr double OnEdge = 1e-7;

BPoint toBoost(PixelPoint p) { return {p.x, p.y}; }

// A crossing the library computes on a pixel is that pixel exactly.
PixelPoint tidy(PixelPoint p)
{
    // Only a difference under a billionth snaps to the whole value, so a crossing computed as
    // 12.0000000001 becomes 12 while 12.5 stays.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9 ? std::round(v) : v; };
    return {whole(p.x), whole(p.y)};
}
PixelPoint fromBoost(const BPoint& p) { return {p.x(), p.y()}; }

// One straight piece of a cutting line (line >= 1) or of the box (line 0).
struct Piece {
    PixelPoint a;
    PixelPoint b;
    int line = 0;
};

// An edge joins two node ids. When pruned, it is marked removed rather than erased, so edge
// indices and the half-edge numbering stay valid.
struct Edge {
    int from = 0;
    int to = 0;
    int line = 0; // a line's, where one runs along it; else the box's 0
    bool removed = false;
};

// Gives each distinct point one id, in order of first sight. Coordinates are scaled by NodeGrid
// and rounded, so points closer than about 1/2^24 pixel share an id. points keeps the coordinates
// the id was first given.
class Nodes {
public:
    int id(PixelPoint p)
    {
        const std::pair<long long, long long> key{std::llround(p.x * NodeGrid), std::llround(p.y * NodeGrid)};
        const auto [at, added] = ids_.try_emplace(key, static_cast<int>(points.size()));
        if (added)
            points.push_back(p);
        return at->second;
    }
    std::vector<PixelPoint> points;

private:
    std::map<std::pair<long long, long long>, int> ids_;
};

// Shoelace sum over the closed ring, wrapping the last vertex back to the first. For the square
// (0,0),(1,0),(1,1),(0,1) the sum is 1 and the area 0.5. The sign tells which way the ring turns.
double signedArea(const std::vector<PixelPoint>& ring)
{
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const PixelPoint& p = ring[i];
        const PixelPoint& q = ring[(i + 1) % ring.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

std::string placeText(const Frame& frame, PixelPoint p)
{
    return "lateral " + lateralFeetLabel(frame, lateralFeet(frame, p.x)) + ", elevation " +
           elevationFeetLabel(frame, elevationFeet(frame, p.y));
}

std::string fixedText(double value, int decimals)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string out = text.data();
    // Drops the sign from a value that prints as zero, so -0.001 at 2 decimals reads 0.00 and not
    // -0.00.
    return out == "-0.00" || out == "-0" ? out.substr(1) : out;
}

BPoint feetOf(const Frame& frame, PixelPoint p) { return {lateralFeet(frame, p.x), elevationFeet(frame, p.y)}; }

// Maps each ring point through map, which gives pixels or feet. bg::correct then sets orientation
// and closure to what BPolygon declares, so callers need not order the rings.
BPolygon polygonIn(const std::vector<PixelPoint>& outer, const std::vector<std::vector<PixelPoint>>& holes, auto&& map)
{
    BPolygon polygon;
    for (const PixelPoint& p : outer)
        polygon.outer().push_back(map(p));
    for (const auto& hole : holes) {
        polygon.inners().emplace_back();
        for (const PixelPoint& p : hole)
            polygon.inners().back().push_back(map(p));
    }
    bg::correct(polygon);
    return polygon;
}

BPolygon pixelPolygon(const Region& r)
{
    return polygonIn(r.outer, r.holes, [](PixelPoint p) { return toBoost(p); });
}

// Whether p lies below the ground surface lines: an upward ray from it
// crosses them an odd number of times. With no such line, everything does.
bool belowGround(const std::vector<Piece>& ground, PixelPoint p)
{
    if (ground.empty())
        return true;
    bool below = false;
    for (const Piece& s : ground) {
        // Only pieces whose x range straddles p.x count. The half-open test counts a vertex shared
        // by two pieces once, not twice.
        if ((s.a.x <= p.x) == (s.b.x <= p.x))
            continue;
        const double y = s.a.y + (p.x - s.a.x) * (s.b.y - s.a.y) / (s.b.x - s.a.x);
        if (y < p.y)
            below = !below;
    }
    return below;
}

// The line above a region, for its default material: the ground surface or
// boundary its top follows nearest its left end (a lens pinching out in a
// layer lies below the layer's top there, and so does the layer beside
// it; a fault is a side, never a top), or the box's top.
std::string materialBelow(const PolylineStore& store, const std::vector<Piece>& pieces,
                          const std::vector<PixelPoint>& outer)
{
    const auto [least, most] =
        std::minmax_element(outer.begin(), outer.end(), [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
    const double width = most->x - least->x;
    constexpr int Samples = 16;
    for (int k = 0; k <= Samples; ++k) {
        // The first sample sits half a pixel in from the left end, or at the middle of a region
        // narrower than a pixel. The others step across the width at (k-0.5)/16 of it, so the
        // lines near the left end are tried first.
        const double x = least->x + (k == 0 ? std::min(0.5, width / 2) : width * (k - 0.5) / Samples);
        std::optional<BPoint> top;
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const PixelPoint a = outer[i];
            const PixelPoint b = outer[(i + 1) % outer.size()];
            if ((a.x <= x) == (b.x <= x))
                continue;
            const double y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
            // Of the outline's crossings at x, the one with the smallest y is taken as the
            // region's top there.
            if (!top || y < top->y())
                top = BPoint{x, y};
        }
        if (!top)
            continue;
        for (const Piece& s : pieces)
            if (s.line != 0 && store.CadLines[s.line].Label.kind != LineKind::FaultLine &&
                bg::distance(*top, BSegment{toBoost(s.a), toBoost(s.b)}) < OnEdge)
                return "below " + lineTitle(store, s.line);
    }
    return "below the top of the box";
}

// A ring that starts at its highest vertex, then the leftmost of those, so
// that it reads the same however the walk met it.
void startAtTop(std::vector<PixelPoint>& ring)
{
    const auto top = std::min_element(ring.begin(), ring.end(),
                                      [](PixelPoint a, PixelPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // Rotation keeps the order of the ring and only changes where it starts.
    std::rotate(ring.begin(), top, ring.end());
}

// Counter-clockwise (or clockwise) as seen in feet, whatever way the frame's axes run.
void orientInFeet(const Frame& frame, std::vector<PixelPoint>& ring, bool counterClockwise)
{
    std::vector<PixelPoint> feet;
    feet.reserve(ring.size());
    for (const PixelPoint& p : ring)
        feet.push_back({lateralFeet(frame, p.x), elevationFeet(frame, p.y)});
    // The ring is reversed only when its sign in feet disagrees with the turn wanted, then rotated
    // to start at its top-left vertex.
    if ((signedArea(feet) > 0) != counterClockwise)
        std::reverse(ring.begin(), ring.end());
    startAtTop(ring);
}

struct Graph {
    Nodes nodes;
    std::vector<Edge> edges;
    std::vector<std::vector<int>> at; // edges at each node
    std::vector<int> degree;

    // The end of the edge opposite node; the edge must touch node.
    int other(int edge, int node) const { return edges[edge].from == node ? edges[edge].to : edges[edge].from; }
    void remove(int edge)
    {
        edges[edge].removed = true;
        --degree[edges[edge].from];
        --degree[edges[edge].to];
    }
    // Returns the first edge at node not yet removed, or -1. pruneDangles calls it only where the
    // degree is 1.
    int remaining(int node) const
    {
        for (int e : at[node])
            if (!edges[e].removed)
                return e;
        return -1;
    }
};

class RegionBuilder {
public:
    RegionBuilder(const PolylineStore& store, const Section& section)
        : store_(store), frame_(section.frame), section_(section)
    {
        model_.box = modelBox(frame_, section.modelBottom);
    }

    RegionModel build()
    {
        // The order matters. Pruning needs the degrees node() builds, the face walk skips pruned
        // edges, and checkAreas stays silent once any earlier step has found a fault.
        collectPieces();
        node();
        pruneDangles();
        checkAboveGround();
        walkFaces();
        checkAreas();
        return std::move(model_);
    }

private:
    void fault(std::string text, PixelPoint at) { model_.faults.push_back({std::move(text), at}); }

    void collectPieces()
    {
        const ModelBox& b = model_.box;
        const PixelPoint corners[] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
        for (int i = 0; i < 4; ++i)
            pieces_.push_back({corners[i], corners[(i + 1) % 4], 0});
        for (int l = 1; l <= store_.CadLineCount; ++l) {
            const CadLine& line = store_.CadLines[l];
            // Only ground surface, boundary and fault lines with at least one segment cut the box.
            // A repeated vertex gives no piece.
            if (!cutsTheBox(line.Label.kind) || line.PointCount < 2)
                continue;
            for (Integer j = 1; j < line.PointCount; ++j) {
                const Vertex a = GetVertex(store_, static_cast<Integer>(l), j);
                const Vertex c = GetVertex(store_, static_cast<Integer>(l), static_cast<Integer>(j + 1));
                if (a == c)
                    continue;
                pieces_.push_back({{double(a.X), double(a.Y)}, {double(c.X), double(c.Y)}, l});
                if (line.Label.kind == LineKind::GroundSurface)
                    ground_.push_back(pieces_.back());
            }
            const Vertex first = GetVertex(store_, static_cast<Integer>(l), 1);
            const Vertex last = GetVertex(store_, static_cast<Integer>(l), line.PointCount);
            // A line whose first and last vertices coincide has no ends to prune or check.
            if (first != last) // a closed line has no end
                for (const Vertex v : {first, last})
                    ends_.push_back({{double(v.X), double(v.Y)}, l});
        }
    }

    bool isVertexOf(int line, PixelPoint p) const
    {
        const CadLine& cad = store_.CadLines[line];
        for (Integer j = 1; j <= cad.PointCount; ++j) {
            const Vertex v = GetVertex(store_, static_cast<Integer>(line), j);
            if (v.X == p.x && v.Y == p.y)
                return true;
        }
        return false;
    }

    bool insideBox(PixelPoint p) const
    {
        const ModelBox& b = model_.box;
        return p.x >= b.left - OnEdge && p.x <= b.right + OnEdge && p.y >= b.top - OnEdge && p.y <= b.bottom + OnEdge;
    }

    void node()
    {
        // Each piece starts with its own endpoints. Crossings with every other piece are added to
        // both pieces, then sorted along the piece to split it.
        std::vector<std::vector<PixelPoint>> on(pieces_.size());
        for (std::size_t i = 0; i < pieces_.size(); ++i)
            on[i] = {pieces_[i].a, pieces_[i].b};
        std::vector<int> crossingsNoted;
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& p = pieces_[i];
            const BSegment si{toBoost(p.a), toBoost(p.b)};
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
                const Piece& q = pieces_[j];
                // A cheap bounding-box test skips pairs that cannot meet before the library
                // intersects them.
                if (std::max(q.a.x, q.b.x) < std::min(p.a.x, p.b.x) ||
                    std::min(q.a.x, q.b.x) > std::max(p.a.x, p.b.x) ||
                    std::max(q.a.y, q.b.y) < std::min(p.a.y, p.b.y) || std::min(q.a.y, q.b.y) > std::max(p.a.y, p.b.y))
                    continue;
                std::vector<BPoint> meet;
                bg::intersection(si, BSegment{toBoost(q.a), toBoost(q.b)}, meet);
                for (const BPoint& m : meet) {
                    const PixelPoint at = tidy(fromBoost(m));
                    on[i].push_back(at);
                    on[j].push_back(at);
                    // Crossings with the box, at a vertex of either line, or outside the box are
                    // not faults. Every other crossing place is reported once, however many piece
                    // pairs meet there, because the noted list is keyed by node id.
                    if (p.line == 0 || q.line == 0 || isVertexOf(p.line, at) || isVertexOf(q.line, at) ||
                        !insideBox(at))
                        continue;
                    const int node = nodes().id(at);
                    if (std::find(crossingsNoted.begin(), crossingsNoted.end(), node) != crossingsNoted.end())
                        continue;
                    crossingsNoted.push_back(node);
                    fault(lineTitle(store_, p.line) + " and " + lineTitle(store_, q.line) +
                              " cross without a shared vertex at " + placeText(frame_, at),
                          at);
                }
            }
        }
        std::map<std::pair<int, int>, int> known;
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& p = pieces_[i];
            std::vector<PixelPoint>& points = on[i];
            const double dx = p.b.x - p.a.x;
            const double dy = p.b.y - p.a.y;
            // Points are sorted by their projection onto the piece's direction, which orders them
            // from a to b.
            std::sort(points.begin(), points.end(), [&](PixelPoint u, PixelPoint v) {
                return (u.x - p.a.x) * dx + (u.y - p.a.y) * dy < (v.x - p.a.x) * dx + (v.y - p.a.y) * dy;
            });
            for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                const PixelPoint middle{(points[k].x + points[k + 1].x) / 2, (points[k].y + points[k + 1].y) / 2};
                // A sub-piece whose middle lies outside the box is dropped, so a line running past
                // the box stops at it.
                if (!insideBox(middle))
                    continue; // beyond the box: cut off, no part of the model
                const int u = nodes().id(points[k]);
                const int v = nodes().id(points[k + 1]);
                if (u == v)
                    continue;
                // Two pieces along the same stretch make one edge, keyed by the ordered node pair.
                // A line's number replaces the box's 0, so an edge on both belongs to the line.
                const auto [at, added] =
                    known.try_emplace({std::min(u, v), std::max(u, v)}, static_cast<int>(graph_.edges.size()));
                if (added)
                    graph_.edges.push_back({u, v, p.line});
                else if (graph_.edges[at->second].line == 0)
                    graph_.edges[at->second].line = p.line;
            }
        }
        // Each node's edge list and degree count every edge once at each end. Pruning later lowers
        // the degrees but leaves the lists as they are.
        graph_.at.assign(nodes().points.size(), {});
        graph_.degree.assign(nodes().points.size(), 0);
        for (std::size_t e = 0; e < graph_.edges.size(); ++e) {
            graph_.at[graph_.edges[e].from].push_back(static_cast<int>(e));
            graph_.at[graph_.edges[e].to].push_back(static_cast<int>(e));
            ++graph_.degree[graph_.edges[e].from];
            ++graph_.degree[graph_.edges[e].to];
        }
    }

    Nodes& nodes() { return graph_.nodes; }

    // The nearest piece to an end of a line, in feet, but the pieces of its
    // own line the end is on.
    std::pair<double, int> nearestTo(PixelPoint end, int line) const
    {
        double best = 1e300;
        int which = -1;
        const BPoint endFeet = feetOf(frame_, end);
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& s = pieces_[i];
            if (s.line == line && (s.a == end || s.b == end))
                continue;
            // Distances are measured in feet, so the gap reported in a fault is in FeetUnit.
            const double d = bg::distance(endFeet, BSegment{feetOf(frame_, s.a), feetOf(frame_, s.b)});
            if (d < best) {
                best = d;
                which = static_cast<int>(i);
            }
        }
        return {best, which};
    }

    // A line's end that nothing else meets leaves a dangle, which bounds no
    // region: it is taken off back to where the line meets another. An end
    // that runs on past the line it meets is harmless; one that stops short
    // of what it was drawn to is a gap.
    void pruneDangles()
    {
        for (const auto& [end, line] : ends_) {
            if (!insideBox(end))
                continue;
            const int start = nodes().id(end);
            // An end whose edges were all pruned from the other side: it has edges in its list but
            // a degree of 0. It is reported too.
            const bool isolatedFarEnd = graph_.degree[start] == 0 && !graph_.at[start].empty();
            if (graph_.degree[start] != 1 && !isolatedFarEnd)
                continue;
            int current = start;
            // Each removal lowers the next node's degree, so a plain interior vertex drops from 2
            // to 1 and the walk goes on. The walk stops at a junction, where two edges remain, or
            // at 0 once the whole line is gone.
            while (graph_.degree[current] == 1) {
                const int e = graph_.remaining(current);
                graph_.remove(e);
                current = graph_.other(e, current);
            }
            const auto [gap, nearest] = nearestTo(end, line);
            // Only an end cut back to a junction counts as running past. The nearest other piece
            // must also pass within OnEdge of that junction. Every other pruned end is reported as
            // a gap.
            if (nearest >= 0 && current != start && graph_.degree[current] >= 2) {
                const Piece& s = pieces_[static_cast<std::size_t>(nearest)];
                if (bg::distance(toBoost(nodes().points[current]), BSegment{toBoost(s.a), toBoost(s.b)}) < OnEdge)
                    continue; // it runs past the line it meets
            }
            fault(lineTitle(store_, line) + " ends " + fixedText(gap, 2) + std::string(FeetUnit) +
                      " short of the box or another line, at " + placeText(frame_, end),
                  end);
        }
    }

    void checkAboveGround()
    {
        std::vector<int> noted;
        for (const Edge& e : graph_.edges) {
            if (e.removed || e.line == 0 || store_.CadLines[e.line].Label.kind == LineKind::GroundSurface)
                continue;
            const PixelPoint a = nodes().points[e.from];
            const PixelPoint b = nodes().points[e.to];
            const PixelPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // Box edges and ground surface edges are skipped. Each other line is reported once, at
            // its first edge whose middle is not below the ground.
            if (belowGround(ground_, middle) || std::find(noted.begin(), noted.end(), e.line) != noted.end())
                continue;
            noted.push_back(e.line);
            fault(lineTitle(store_, e.line) + " runs above the ground surface at " + placeText(frame_, middle), middle);
        }
    }

    // Each edge twice, once each way; from an edge into a node, the next
    // edge of the face on its left is the one met turning clockwise from
    // the way back. Bounded faces come out counter-clockwise (in pixels, as
    // a plane), each connected part's outside clockwise.
    void walkFaces()
    {
        const auto& points = nodes().points;
        // Half-edge h runs from-to for even h and to-from for odd h, so h ^ 1 is its twin and h /
        // 2 is its edge.
        const int halfCount = static_cast<int>(graph_.edges.size()) * 2;
        const auto tail = [&](int h) { return h % 2 == 0 ? graph_.edges[h / 2].from : graph_.edges[h / 2].to; };
        const auto head = [&](int h) { return h % 2 == 0 ? graph_.edges[h / 2].to : graph_.edges[h / 2].from; };
        std::vector<std::vector<int>> out(points.size());
        for (int h = 0; h < halfCount; ++h)
            if (!graph_.edges[h / 2].removed)
                out[tail(h)].push_back(h);
        const auto angle = [&](int h) {
            const PixelPoint a = points[tail(h)];
            const PixelPoint b = points[head(h)];
            return std::atan2(b.y - a.y, b.x - a.x);
        };
        // Outgoing half-edges at each node are sorted by direction angle, and position records
        // each half-edge's place in its node's list.
        for (auto& list : out)
            std::sort(list.begin(), list.end(), [&](int u, int v) { return angle(u) < angle(v); });
        std::vector<int> position(halfCount, -1);
        for (const auto& list : out)
            for (std::size_t k = 0; k < list.size(); ++k)
                position[list[k]] = static_cast<int>(k);

        // The connected parts, so that a floating ring is a hole of the face around it only.
        std::vector<int> part(points.size());
        std::iota(part.begin(), part.end(), 0);
        // Union-find with path halving. Every surviving edge merges its two ends, so each node's
        // root names its connected part.
        const auto find = [&](int n) {
            while (part[n] != n)
                n = part[n] = part[part[n]];
            return n;
        };
        for (const Edge& e : graph_.edges)
            if (!e.removed)
                part[find(e.from)] = find(e.to);

        struct Face {
            std::vector<PixelPoint> ring;
            double area = 0;
            int part = 0;
        };
        std::vector<Face> faces;
        std::vector<bool> used(halfCount, false);
        for (int h = 0; h < halfCount; ++h) {
            if (used[h] || graph_.edges[h / 2].removed)
                continue;
            Face face;
            face.part = find(tail(h));
            // From an unused half-edge, the walk takes its twin and then the neighbour just before
            // that twin in angle order, until it returns to a used half-edge. Each half-edge is
            // used once, so each face is traced once.
            for (int cur = h; !used[cur];) {
                used[cur] = true;
                face.ring.push_back(points[tail(cur)]);
                const int back = cur ^ 1;
                const auto& around = out[tail(back)];
                const int k = position[back];
                cur = around[(k + static_cast<int>(around.size()) - 1) % around.size()];
            }
            face.area = signedArea(face.ring);
            faces.push_back(std::move(face));
        }

        // The outside of the part holding the box is the largest clockwise ring.
        int outside = -1;
        // The most negative area is taken as the outside. Other negative rings are the outsides of
        // floating parts and become holes below.
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (faces[f].area < 0 && (outside < 0 || faces[f].area < faces[static_cast<std::size_t>(outside)].area))
                outside = static_cast<int>(f);
        std::vector<Region> regions;
        std::vector<std::size_t> sourceFace;
        for (std::size_t f = 0; f < faces.size(); ++f) {
            // Rings with positive area become regions. A ring of zero area becomes neither region
            // nor hole.
            if (faces[f].area <= 0)
                continue;
            Region r;
            r.outer = faces[f].ring;
            regions.push_back(std::move(r));
            sourceFace.push_back(f);
        }
        for (std::size_t f = 0; f < faces.size(); ++f) {
            if (faces[f].area >= 0 || static_cast<int>(f) == outside)
                continue;
            // The smallest face of another part around this ring holds it as a hole.
            const BPoint probe = toBoost(faces[f].ring.front());
            // Testing one vertex of the ring is enough, because different parts share no node and
            // their noded edges do not cross.
            int holder = -1;
            for (std::size_t r = 0; r < regions.size(); ++r) {
                const Face& around = faces[sourceFace[r]];
                if (around.part == faces[f].part)
                    continue;
                BPolygon ring = polygonIn(around.ring, {}, [](PixelPoint p) { return toBoost(p); });
                // The smallest enclosing region wins, so a ring inside a region that lies inside
                // another goes to the inner one.
                if (bg::covered_by(probe, ring) &&
                    (holder < 0 || around.area < faces[sourceFace[static_cast<std::size_t>(holder)]].area))
                    holder = static_cast<int>(r);
            }
            // A ring that no region of another part holds becomes no hole.
            if (holder >= 0)
                regions[static_cast<std::size_t>(holder)].holes.push_back(faces[f].ring);
        }

        for (Region& r : regions) {
            BPolygon polygon = pixelPolygon(r);
            BPoint inside{r.outer.front().x, r.outer.front().y};
            // The middle where it lies inside, where a name reads best; else any point inside.
            BPoint middle{0, 0};
            // The centroid is used when it lies strictly inside. For a U-shaped region it can fall
            // outside, and then point_on_surface supplies a point.
            bg::centroid(polygon, middle);
            if (bg::within(middle, polygon))
                inside = middle;
            else
                bg::point_on_surface(polygon, inside);
            r.inside = fromBoost(inside);
            // A region whose inside point is not below the ground surface is left out of the model
            // and gets no checks.
            if (!belowGround(ground_, r.inside))
                continue;
            orientInFeet(frame_, r.outer, true);
            for (auto& hole : r.holes)
                orientInFeet(frame_, hole, false);
            // Area is taken in feet after the rings are oriented for feet. regionsSummary and
            // checkAreas use this value.
            r.areaFeet = bg::area(polygonIn(r.outer, r.holes, [&](PixelPoint p) { return feetOf(frame_, p); }));
            model_.regions.push_back(std::move(r));
        }
        // Each ring starts at its top left vertex.
        std::sort(model_.regions.begin(), model_.regions.end(), [](const Region& a, const Region& b) {
            // Regions are ordered by their top-left vertex, smaller y first and then smaller x.
            // The indices in later fault messages follow this order.
            const PixelPoint s = a.outer.front();
            const PixelPoint t = b.outer.front();
            return s.y != t.y ? s.y < t.y : s.x < t.x;
        });
        // Naming and checking come after the sort, so "region N" in a fault is the N-th in the
        // sorted list.
        for (std::size_t i = 0; i < model_.regions.size(); ++i)
            nameAndCheck(i);
    }

    void nameAndCheck(std::size_t index)
    {
        Region& r = model_.regions[index];
        const BPolygon polygon = pixelPolygon(r);
        // The default name comes from the line above the region. Any section region name whose
        // point lies strictly inside replaces it, and a later one replaces an earlier.
        r.material = materialBelow(store_, pieces_, r.outer);
        for (const RegionName& name : section_.regionNames)
            if (bg::within(BPoint{double(name.x), double(name.y)}, polygon))
                r.material = name.name;
        // A strip of width w and length L has area about L w and perimeter 2 L.
        const double area = bg::area(polygon);
        // Twice the area over the perimeter approximates the width. A 100 by 0.5 strip gives
        // 2*50/201, about 0.5, which is under 1 and is reported.
        if (2 * area / bg::perimeter(polygon) < 1)
            fault("a region thinner than a pixel at " + placeText(frame_, r.inside), r.inside);
        // A region with a hole is reported. The message says the drawing needs a boundary joining
        // the two.
        if (!r.holes.empty())
            fault("a region surrounds another without touching it, at " + placeText(frame_, r.inside) +
                      ": a closed polyline cannot hold a hole; join the two with a boundary",
                  r.inside);
        std::string why;
        if (!bg::is_valid(polygon, why))
            fault("region " + std::to_string(index + 1) + " is no valid polygon (" + why + ")", r.inside);
    }

    // The regions must tile the box below the ground surface: their union
    // covers it, their areas add up to it.
    void checkAreas()
    {
        const ModelBox& b = model_.box;
        BPolygon box;
        for (const PixelPoint p : {PixelPoint{b.left, b.top}, PixelPoint{b.left, b.bottom},
                                   PixelPoint{b.right, b.bottom}, PixelPoint{b.right, b.top}})
            box.outer().push_back(feetOf(frame_, p));
        bg::correct(box);
        // Without exactly one ground surface line, the whole box is the area expected.
        double expected = bg::area(box);
        // One ground surface line drawn across: the box under it, from the library.
        std::vector<int> groundLines;
        for (const Piece& s : ground_)
            if (std::find(groundLines.begin(), groundLines.end(), s.line) == groundLines.end())
                groundLines.push_back(s.line);
        if (groundLines.size() == 1) {
            const CadLine& line = store_.CadLines[groundLines.front()];
            std::vector<PixelPoint> ring;
            for (Integer j = 1; j <= line.PointCount; ++j) {
                const Vertex v = GetVertex(store_, static_cast<Integer>(groundLines.front()), j);
                ring.push_back({double(v.X), double(v.Y)});
            }
            // The ground line is made to run left to right. The ring then closes well below the
            // box bottom, a box height plus one, so clipping to the box keeps exactly the box
            // under the line.
            if (ring.front().x > ring.back().x)
                std::reverse(ring.begin(), ring.end());
            const double deep = b.bottom + (b.bottom - b.top) + 1;
            ring.push_back({ring.back().x, deep});
            ring.push_back({ring.front().x, deep});
            const BPolygon under = polygonIn(ring, {}, [&](PixelPoint p) { return feetOf(frame_, p); });
            // Only a valid polygon is clipped. Otherwise the full box area stays expected.
            if (bg::is_valid(under)) {
                BMultiPolygon clipped;
                bg::intersection(box, under, clipped);
                expected = bg::area(clipped);
            }
        }
        // The expected area is stored even when a fault has been found, so regionsSummary always
        // has a value.
        model_.boxAreaFeet = expected;
        double sum = 0;
        BMultiPolygon all;
        for (const Region& r : model_.regions) {
            sum += r.areaFeet;
            BMultiPolygon grown;
            // The union is built one region at a time. Overlapping regions raise the sum above the
            // union's area, and a missing piece lowers both.
            bg::union_(all, polygonIn(r.outer, r.holes, [&](PixelPoint p) { return feetOf(frame_, p); }), grown);
            all = std::move(grown);
        }
        if (!model_.faults.empty())
            return; // the faults say why first
        const double covered = bg::area(all);
        // Half a square foot of tolerance applies to both the sum and the union, each compared
        // with the expected area.
        if (std::abs(sum - expected) >= 0.5 || std::abs(covered - expected) >= 0.5)
            fault("the regions' areas add up to " + fixedText(sum, 0) + " sq ft, the box's is " +
                      fixedText(expected, 0) + " sq ft",
                  {b.left, b.bottom});
    }

    const PolylineStore& store_;
    const Frame& frame_;
    const Section& section_;
    RegionModel model_;
    std::vector<Piece> pieces_;
    std::vector<Piece> ground_;
    std::vector<std::pair<PixelPoint, int>> ends_;
    Graph graph_;
};

} // namespace

ModelBox modelBox(const Frame& frame, std::optional<double> bottomFeet)
{
    // This is the last pixel index. A frame 100.0 wide has columns 0..99, and one 100.5 wide has
    // columns 0..100. The index never goes below 0.
    const double lastColumn = std::max(0.0, std::ceil(frame.width) - 1);
    const double lastRow = std::max(0.0, std::ceil(frame.height) - 1);
    return {0, lastColumn, 0, bottomFeet ? elevationPixel(frame, *bottomFeet) : lastRow};
}

std::optional<Vertex> snapToModelBox(const ModelBox& box, Vertex pointer, int reach)
{
    Vertex at = pointer;
    bool snapped = false;
    // Both sides are tried in turn. On a box narrower than twice the reach, the right side wins.
    for (const double column : {box.left, box.right})
        if (std::abs(pointer.X - column) <= reach) {
            at.X = static_cast<Integer>(column);
            snapped = true;
        }
    // The bottom may be fractional, so its row is rounded up. OnEdge keeps a bottom a hair above a
    // whole row on that row. The snap is skipped when the row would exceed IntegerMax.
    const double row = std::ceil(box.bottom - OnEdge);
    if (std::abs(pointer.Y - box.bottom) <= reach && row <= IntegerMax) {
        at.Y = static_cast<Integer>(row);
        snapped = true;
    }
    // Nothing is returned when neither side nor the bottom is within reach. The top of the box is
    // never snapped to.
    return snapped ? std::optional<Vertex>(at) : std::nullopt;
}

bool cutsTheBox(LineKind kind)
{
    // These three kinds take part in collectPieces. Any other kind is ignored when regions are
    // built.
    return kind == LineKind::GroundSurface || kind == LineKind::Boundary || kind == LineKind::FaultLine;
}

RegionModel computeRegions(const PolylineStore& store, const Section& section)
{
    return RegionBuilder(store, section).build();
}

std::optional<std::size_t> regionAt(const RegionModel& model, PixelPoint pixel)
{
    // bg::within excludes the boundary, so a pixel on an edge shared by two regions finds neither.
    // The first region that contains the pixel is returned.
    for (std::size_t i = 0; i < model.regions.size(); ++i)
        if (bg::within(toBoost(pixel), pixelPolygon(model.regions[i])))
            return i;
    return std::nullopt;
}

std::string regionsSummary(const RegionModel& model)
{
    const std::size_t n = model.regions.size();
    return std::to_string(n) + (n == 1 ? " region" : " regions") + "; their areas add up to the box's, " +
           fixedText(model.boxAreaFeet, 0) + " sq ft";
}

std::string lineTitle(const PolylineStore& store, int line)
{
    const std::string& name = store.CadLines[line].Label.name;
    return name.empty() ? "line " + std::to_string(line) : name;
}

} // namespace vrex
#pragma GCC diagnostic pop
