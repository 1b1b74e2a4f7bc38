#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace spline {

enum class PathType { Linear, CatmullRom };

// Percents outside 0 … 1 (and NaN) are held to the nearest end.
double ClampPercent(double percent);

// A curve through control points, sampled into a polyline so that a percent is a share of
// the length: percent 0.5 is half way along, whatever the spacing of the points.
class Path {
public:
    Path() = default;
    // `samplesPerSegment` straight pieces approximate each span between two points.
    Path(std::vector<glm::vec3> points, PathType type, int samplesPerSegment = 16);

    const std::vector<glm::vec3>& Points() const { return points_; }
    PathType Type() const { return type_; }

    glm::vec3 Evaluate(double percent) const;
    // Unit direction of travel at `percent`; zero for a path without length.
    glm::vec3 Direction(double percent) const;
    // Percent of the point of the path nearest to `point`.
    double Project(const glm::vec3& point) const;
    double Length(double fromPercent = 0.0, double toPercent = 1.0) const;

private:
    void Sample(int samplesPerSegment);
    std::size_t PieceAt(double distance) const;

    std::vector<glm::vec3> points_;
    PathType type_ = PathType::Linear;
    std::vector<glm::vec3> samples_;
    std::vector<double> distances_; // along the polyline up to each sample
};

} // namespace spline
