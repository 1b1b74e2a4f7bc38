/*
 * Cuts a polygon into triangles by repeatedly removing a corner that holds no other point.
 * Triangulate lists the points counter-clockwise, judging the winding by the sign of Area, and
 * asks Snip whether each corner can go. The corner tests rest on the sign of Cross, so that
 * ordering has to come first.
 */
#include "framework/utility/Triangulator.h"

#include <algorithm>
#include <limits>

namespace KV::Utility {
namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p)
{
    // Twice the signed area of the triangle, positive when p lies left of the line from a to b:
    // (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Points on an edge count as inside.
bool InsideTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

float Triangulator::Area() const
{
    float area = 0.0f;
    size_t n = points_.size();
    // p trails q by one and starts at the last point, so the closing edge is counted too.
    for (size_t p = n - 1, q = 0; q < n; p = q++)
        area += points_[p].x * points_[q].y - points_[q].x * points_[p].y;
    return area * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const
{
    glm::vec2 a = points_[static_cast<size_t>(V[static_cast<size_t>(u)])];
    glm::vec2 b = points_[static_cast<size_t>(V[static_cast<size_t>(v)])];
    glm::vec2 c = points_[static_cast<size_t>(V[static_cast<size_t>(w)])];
    // Turns away corners that bend inward or are flat, as their cross product is negative or zero.
    if (Cross(a, b, c) < std::numeric_limits<float>::min()) return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        // Edges count as inside, so another point that coincides with a corner also blocks the
        // cut.
        if (InsideTriangle(a, b, c, points_[static_cast<size_t>(V[static_cast<size_t>(p)])])) return false;
    }
    return true;
}

std::vector<int> Triangulator::Triangulate() const
{
    std::vector<int> indices;
    int n = static_cast<int>(points_.size());
    if (n < 3) return indices;
    bool counterClockwise = Area() > 0.0f;
    std::vector<int> V(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        V[static_cast<size_t>(i)] = counterClockwise ? i : n - 1 - i;
    int nv = n;
    // Allows two rounds of tries without a cut before giving up with the triangles found so far;
    // each cut renews the allowance, so the loop always ends.
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) return indices;
        // After a cut the old index may lie past the shortened list, so it wraps to 0.
        int u = v < nv ? v : 0;
        v = u + 1 < nv ? u + 1 : 0;
        int w = v + 1 < nv ? v + 1 : 0;
        if (!Snip(u, v, w, nv, V)) continue;
        indices.push_back(V[static_cast<size_t>(u)]);
        indices.push_back(V[static_cast<size_t>(v)]);
        indices.push_back(V[static_cast<size_t>(w)]);
        V.erase(V.begin() + v);
        --nv;
        count = 2 * nv;
    }
    // Flips each triangle to clockwise. The square (0,0), (1,0), (1,1), (0,1) yields 3,0,1 and
    // 1,2,3, which become 3,2,1 and 1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

} // namespace KV::Utility
