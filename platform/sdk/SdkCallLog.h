#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct SdkCall {
    std::string method;
    nlohmann::json args;
};

// The calls a stand-in received, in order, each also written to the trace as "sdk.call";
// identifiers arrive here already masked. Thread-safe.
class SdkCallLog {
public:
    explicit SdkCallLog(std::string sdkName) : sdkName_(std::move(sdkName)) { }

    void Record(std::string method, nlohmann::json args = nlohmann::json::array());
    std::vector<SdkCall> Calls() const;
    std::vector<SdkCall> Of(std::string_view method) const;
    size_t Count(std::string_view method) const;
    void Clear();

    // Traces a callback the stand-in delivers, as "sdk.callback".
    void TraceCallback(std::string_view callback, const nlohmann::json& args = nlohmann::json::array()) const;

private:
    std::string sdkName_;
    mutable std::mutex mutex_;
    std::vector<SdkCall> calls_;
};

} // namespace sdk
