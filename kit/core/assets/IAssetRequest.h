/*
 * Common contract of the texture and bundle requests: state, progress, result, error and status
 * code of one load, which its holder can poll or cancel.
 */
#pragma once

#include <string>

namespace Tavelund::Assets {

enum class AssetRequestState : int {
    Idle = 0,
    Downloading = 1,
    Loading = 2,
};

class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;
    virtual AssetRequestState State() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    // Returned by reference, so copy the text if it must outlive the request.
    virtual const std::string& Error() const = 0;
    virtual void SetError(std::string error) = 0;
    virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int code) = 0;
    virtual float Progress() const = 0;
    virtual void CancelDownload() = 0;
};

} // namespace Tavelund::Assets
