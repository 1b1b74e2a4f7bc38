/*
 * Coroutines that wait once and then run the call, which their own frame keeps alive meanwhile.
 */
#include "kit/ads/sdk/Deferred.h"

namespace Pellora::LM {

engine::Routine AfterRealSeconds(double seconds, std::function<void()> call)
{
    co_await engine::WaitRealSeconds(seconds);
    call();
}

engine::Routine AtEndOfFrame(std::function<void()> call)
{
    co_await engine::EndOfFrame {};
    call();
}

} // namespace Pellora::LM
