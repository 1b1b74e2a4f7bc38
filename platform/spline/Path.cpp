/*
 * Control points are turned once, at construction, into a polyline with a running distance for
 * each sample. Queries then convert a percent to a distance, find the piece holding it by binary
 * search, and work on that straight piece. The results are therefore exact for the polyline and
 * approximate for the curve. Samples and distances have equal size, and the distances never
 * decrease, which the search relies on.
 */
#include "platform/spline/Path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace spline {

namespace {

// Uniform Catmull-Rom between p1 and p2.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t)
{
    // At t = 0 the sum reduces to p1 and at t = 1 to p2, so the curve passes through its control
    // points.
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f *
        (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
            (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

} // namespace

double ClampPercent(double percent)
{
    // NaN fails the comparison and so becomes 0.
    return percent > 0.0 ? std::min(percent, 1.0) : 0.0;
}

Path::Path(std::vector<glm::vec3> points, PathType type, int samplesPerSegment)
    : points_(std::move(points)), type_(type)
{
    // A straight span needs a single piece. A count below 1 is raised to 1, or only the first
    // point would be sampled.
    Sample(type_ == PathType::Linear ? 1 : std::max(samplesPerSegment, 1));
}

void Path::Sample(int samplesPerSegment)
{
    samples_.clear();
    distances_.clear();
    if (points_.empty()) return;
    samples_.push_back(points_.front());
    std::size_t n = points_.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The ends continue their first and last span, so the curve starts and ends straight.
        glm::vec3 before = i > 0 ? points_[i - 1] : 2.0f * points_[0] - points_[1];
        // For points at 0 and 2 on an axis, before is -2 and after is 4. A single point never
        // enters this loop, so points_[1] is not read.
        glm::vec3 after = i + 2 < n ? points_[i + 2] : 2.0f * points_[n - 1] - points_[n - 2];
        for (int s = 1; s <= samplesPerSegment; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(samplesPerSegment);
            samples_.push_back(
                type_ == PathType::Linear ? points_[i + 1] : CatmullRom(before, points_[i], points_[i + 1], after, t));
        }
    }
    distances_.reserve(samples_.size());
    distances_.push_back(0.0);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::distance(samples_[i - 1], samples_[i]));
    }
}

std::size_t Path::PieceAt(double distance) const
{
    // Needs at least two samples. With distances 0, 1, 3, a distance of 1 finds index 2 and gives
    // piece 1, the one starting there; a distance of 3 runs off the end and is clamped back to
    // piece 1.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    std::size_t i = static_cast<std::size_t>(it - distances_.begin());
    return std::clamp<std::size_t>(i, 1, samples_.size() - 1) - 1;
}

glm::vec3 Path::Evaluate(double percent) const
{
    if (samples_.size() < 2) return samples_.empty() ? glm::vec3(0.0f) : samples_.front();
    double distance = ClampPercent(percent) * distances_.back();
    std::size_t i = PieceAt(distance);
    double span = distances_[i + 1] - distances_[i];
    // With distances 0, 1, 3, percent 0.5 is distance 1.5, so t = 0.5 / 2 = 0.25 on piece 1. A
    // zero span would otherwise divide by zero.
    float t = span > 0.0 ? static_cast<float>((distance - distances_[i]) / span) : 0.0f;
    return samples_[i] + (samples_[i + 1] - samples_[i]) * t;
}

glm::vec3 Path::Direction(double percent) const
{
    if (samples_.size() < 2 || distances_.back() <= 0.0) return glm::vec3(0.0f);
    std::size_t i = PieceAt(ClampPercent(percent) * distances_.back());
    // Pieces of zero length (repeated points) have no direction of their own: use the next
    // piece that has one, else the previous.
    for (std::size_t j = i; j + 1 < samples_.size(); ++j) {
        if (distances_[j + 1] > distances_[j]) return glm::normalize(samples_[j + 1] - samples_[j]);
    }
    for (std::size_t j = i; j-- > 0;) {
        if (distances_[j + 1] > distances_[j]) return glm::normalize(samples_[j + 1] - samples_[j]);
    }
    return glm::vec3(0.0f);
}

double Path::Project(const glm::vec3& point) const
{
    if (samples_.size() < 2 || distances_.back() <= 0.0) return 0.0;
    double best = 0.0;
    // Negative means no candidate yet.
    float bestSquared = -1.0f;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        glm::vec3 piece = samples_[i + 1] - samples_[i];
        float lengthSquared = glm::dot(piece, piece);
        // Clamping keeps the nearest point on the piece. From (0,0,0) to (4,0,0), the point
        // (1,3,0) gives 4 / 16 = 0.25.
        float t =
            lengthSquared > 0.0f ? std::clamp(glm::dot(point - samples_[i], piece) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        glm::vec3 offset = point - (samples_[i] + piece * t);
        float squared = glm::dot(offset, offset);
        // The strict comparison keeps the earliest piece on a tie, so a path that crosses itself
        // yields the smaller percent.
        if (bestSquared < 0.0f || squared < bestSquared) {
            bestSquared = squared;
            best = distances_[i] + (distances_[i + 1] - distances_[i]) * t;
        }
    }
    return best / distances_.back();
}

double Path::Length(double fromPercent, double toPercent) const
{
    if (distances_.empty()) return 0.0;
    // The order of the two percents does not matter: on a path of length 8, 0.75 to 0.25 gives 4.
    return std::abs(ClampPercent(toPercent) - ClampPercent(fromPercent)) * distances_.back();
}

} // namespace spline
