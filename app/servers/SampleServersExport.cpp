/*
 * Hands out the sample servers across a module boundary. The exported function has C linkage, so
 * it can be found by its plain name, and returns a factory whose methods build a server or turn
 * its exception into null and a text.
 */
#include "app/servers/SampleAdServer.h"
#include "app/servers/SampleImpressionCollector.h"
#include "app/servers/SampleServers.h"

#include <exception>
#include <memory>
#include <string>

namespace app {

namespace {

template<class Server, class... Arguments> std::unique_ptr<Server> Start(std::string& error, Arguments... arguments)
{
    try {
        return std::make_unique<Server>(arguments...);
    } catch (const std::exception& failure) {
        // Copied here because the exception's text goes away with it.
        error = failure.what();
        return nullptr;
    }
}

class ModuleServers final : public SampleServers {
public:
    std::unique_ptr<AdServer> StartAdServer(int preferredPort, std::string& error) override
    {
        return Start<SampleAdServer>(error, preferredPort);
    }

    std::unique_ptr<ImpressionCollector> StartImpressionCollector(std::string& error) override
    {
        return Start<SampleImpressionCollector>(error);
    }
};

} // namespace

} // namespace app

// The module's entry point, looked up by `app::SampleServersEntryName`.
extern "C" __attribute__((visibility("default"))) app::SampleServers* LarkhavenSampleServers()
{
    // Built on the first call and shared by later ones; the caller gets a pointer without
    // ownership.
    static app::ModuleServers servers;
    return &servers;
}
