#pragma once

namespace KV {

// The step-reward panel's count of steps between interstitials, as the framework sees it: a
// video watched for something else counts as the player's ad and restarts the count.
class IInterstitialPacing {
public:
    virtual ~IInterstitialPacing() = default;
    virtual void ResetInterstitialCounter() = 0;

    // Restarts the count of the running level's step-reward panel, when there is one.
    static void ResetRunning();
};

} // namespace KV
