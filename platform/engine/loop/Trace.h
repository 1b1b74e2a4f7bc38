#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One JSON object a line for each notable event, so that a run can be diffed and checked from
// outside: {"frame": N, "kind": "...", ...fields}. Off until an output is set.
class Trace {
public:
    using FrameSource = std::function<uint64_t()>;

    explicit Trace(FrameSource frame);
    ~Trace();

    // Static calls reach the running engine's trace from any thread; without an engine they do
    // nothing.
    static bool Enabled();
    // Whether any trace has an output: one relaxed read, for checks on hot paths before Enabled.
    static bool AnyEnabled() { return withOutput_.load(std::memory_order_relaxed) > 0; }
    static void Emit(std::string_view kind);
    static void Emit(std::string_view kind, const nlohmann::json& fields);

    void SetOutput(std::ostream* output);
    bool IsEnabled() const;
    void Write(std::string_view kind, const nlohmann::json& fields);

private:
    FrameSource frame_;
    mutable std::mutex mutex_;
    std::ostream* output_ = nullptr;
    // Mirrors output_ so that the check before every traced event takes no lock.
    std::atomic<bool> enabled_ { false };
    inline static std::atomic<int> withOutput_ { 0 };
};

} // namespace engine
