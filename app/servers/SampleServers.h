#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

// What a run uses of the sample servers. The command reaches them through a module it opens only
// for a run that starts one, so that other runs load no HTTP server or TLS library.
class SampleServers {
public:
    class AdServer {
    public:
        virtual ~AdServer() = default;
        // "http://127.0.0.1:<port><path>".
        virtual std::string Url(const std::string& path) const = 0;
        // Waits (at most `limit`) until `settled` holds and no request is open.
        virtual void Settle(const std::function<bool()>& settled, std::chrono::milliseconds limit) = 0;
        // The requests at "/api/" paths received since the last call, identifiers masked.
        virtual std::vector<nlohmann::json> TakeApiRequests() = 0;
    };

    class ImpressionCollector {
    public:
        virtual ~ImpressionCollector() = default;
        virtual std::string BaseAddress() const = 0;
        virtual std::string ProbeAddress() const = 0;
        // Distinct records received.
        virtual size_t DistinctCount() const = 0;
    };

    // The ad server on `preferredPort` when it is free, else on any port. A server that cannot
    // start is null with `error` set: the module's C++ runtime is not the program's, so no
    // exception crosses between them.
    virtual std::unique_ptr<AdServer> StartAdServer(int preferredPort, std::string& error) = 0;
    virtual std::unique_ptr<ImpressionCollector> StartImpressionCollector(std::string& error) = 0;

protected:
    ~SampleServers() = default;
};

// The module's one export returns its servers, which live as long as the module is open.
using SampleServersEntry = SampleServers* (*)();
inline constexpr const char* SampleServersEntryName = "LarkhavenSampleServers";

} // namespace app
