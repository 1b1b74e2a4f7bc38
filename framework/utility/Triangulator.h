#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace KV::Utility {

// Ear clipping of a simple polygon given in either winding.
class Triangulator {
public:
    explicit Triangulator(std::vector<glm::vec2> points) : points_(std::move(points)) { }

    // Three vertex indices per triangle; none for fewer than three points or a degenerate polygon.
    std::vector<int> Triangulate() const;

private:
    float Area() const;
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;

    std::vector<glm::vec2> points_;
};

} // namespace KV::Utility
