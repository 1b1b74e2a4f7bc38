/*
 * Writes trace events as JSON lines to a stream that it does not own. The static calls look up the
 * current engine's trace and forward to Write, which holds the same mutex as SetOutput, so the
 * stream cannot be swapped in the middle of a line.
 */
#include "platform/engine/loop/Trace.h"

#include "platform/engine/loop/Engine.h"

#include <nlohmann/json.hpp>

namespace engine {

Trace::Trace(FrameSource frame) : frame_(std::move(frame))
{
}

Trace::~Trace()
{
    // Takes this trace out of the shared withOutput_ count; otherwise AnyEnabled would stay true
    // after the trace is gone.
    SetOutput(nullptr);
}

bool Trace::Enabled()
{
    Engine* engine = Engine::TryCurrent();
    return engine && engine->GetTrace().IsEnabled();
}

void Trace::Emit(std::string_view kind)
{
    Emit(kind, nlohmann::json::object());
}

void Trace::Emit(std::string_view kind, const nlohmann::json& fields)
{
    if (Engine* engine = Engine::TryCurrent()) engine->GetTrace().Write(kind, fields);
}

void Trace::SetOutput(std::ostream* output)
{
    std::lock_guard lock(mutex_);
    // Counts changes between null and non-null only: replacing one stream by another leaves the
    // count alone, and clearing twice subtracts once.
    if ((output_ != nullptr) != (output != nullptr)) withOutput_.fetch_add(output ? 1 : -1, std::memory_order_relaxed);
    output_ = output;
    enabled_.store(output != nullptr, std::memory_order_relaxed);
}

bool Trace::IsEnabled() const
{
    return enabled_.load(std::memory_order_relaxed);
}

void Trace::Write(std::string_view kind, const nlohmann::json& fields)
{
    std::lock_guard lock(mutex_);
    // Checked again under the lock, because the output may have been cleared since the caller's
    // lock-free check.
    if (!output_) return;
    nlohmann::ordered_json line;
    line["frame"] = frame_();
    line["kind"] = kind;
    if (fields.is_object())
        for (const auto& [key, value] : fields.items())
            line[key] = value;
    *output_ << line.dump() << '\n' << std::flush;
}

} // namespace engine
