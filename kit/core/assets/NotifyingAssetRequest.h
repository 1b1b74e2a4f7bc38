/*
 * Adds listener events to the plain asset request. Each override lets the base class record the
 * change first and raises the event second, so a handler that reads the request sees the new
 * state.
 */
#pragma once

#include "kit/core/assets/AssetRequest.h"
#include "kit/core/assets/AssetsRequestStatusCode.h"

#include "base/Event.h"

namespace Tavelund::Assets {

// An asset request that tells its listeners (of interface I) about progress and its end.
template<class I> class NotifyingAssetRequest : public AssetRequest, public I {
public:
    using Handler = typename I::Handler;

    void SetProgress(float value) override
    {
        AssetRequest::SetProgress(value);
        progressUpdated.Raise(*this);
    }

    void Finish(bool success) override
    {
        AssetRequest::Finish(success);
        finished.Raise(*this);
    }

    // A cancelled request counts as finished only if the base left it with the ClientClosedRequest
    // status; with another status no finished event is raised here.
    void CancelDownload() override
    {
        AssetRequest::CancelDownload();
        if (StatusCode() == AssetsRequestStatusCode::ClientClosedRequest) finished.Raise(*this);
    }

    void AddProgressUpdated(const Handler& handler) override { progressUpdated.Add(handler); }
    void RemoveProgressUpdated(const Handler& handler) override { progressUpdated.Remove(handler); }
    void AddFinished(const Handler& handler) override { finished.Add(handler); }
    void RemoveFinished(const Handler& handler) override { finished.Remove(handler); }

private:
    base::Event<I&> progressUpdated;
    base::Event<I&> finished;
};

} // namespace Tavelund::Assets
