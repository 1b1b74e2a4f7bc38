#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Ref.h"
#include "platform/spline/SplinePath.h"

namespace engine {
class ComponentRegistry;
}

namespace spline {

// A mesh extruded along a path; only the part between the clip percents is shown.
class SplineMesh final : public engine::Component {
public:
    static void Describe(engine::ComponentRegistry& registry);

    void SetSpline(engine::Ref<SplinePath> spline) { spline_ = std::move(spline); }
    const engine::Ref<SplinePath>& Spline() const { return spline_; }

    // Both ends are kept within 0 … 1.
    void SetClipRange(double from, double to);
    double ClipFrom() const { return clipFrom_; }
    double ClipTo() const { return clipTo_; }

private:
    engine::Ref<SplinePath> spline_;
    double clipFrom_ = 0.0;
    double clipTo_ = 1.0;
};

} // namespace spline
