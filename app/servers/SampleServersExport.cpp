#include "app/servers/SampleAdServer.h"
#include "app/servers/SampleImpressionCollector.h"
#include "app/servers/SampleServers.h"

namespace app {

namespace {

class ModuleServers final : public SampleServers {
public:
    std::unique_ptr<AdServer> StartAdServer(int preferredPort) override
    {
        return std::make_unique<SampleAdServer>(preferredPort);
    }

    std::unique_ptr<ImpressionCollector> StartImpressionCollector() override
    {
        return std::make_unique<SampleImpressionCollector>();
    }
};

} // namespace

} // namespace app

// The module's entry point, looked up by `app::SampleServersEntryName`.
extern "C" __attribute__((visibility("default"))) app::SampleServers* LarkhavenSampleServers()
{
    static app::ModuleServers servers;
    return &servers;
}
