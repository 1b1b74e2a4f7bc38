/*
 * Holds the state, outcome and progress of one asset load, written by loaders through the setters
 * and read by callers through IAssetRequest. Finish or CancelDownload ends it, and nothing here
 * clears isDone again, so a new load takes a new object.
 */
#pragma once

#include "kit/core/assets/IAssetFileDownloadRequest.h"
#include "kit/core/assets/IAssetRequest.h"
#include "kit/core/reflection/TypeRegistry.h"

#include <memory>
#include <string>

namespace Tavelund::Assets {

// A load of one file into memory; used plain for the service's downloads.
class AssetRequest : public virtual IAssetRequest, public std::enable_shared_from_this<AssetRequest> {
public:
    static void Describe(Utility::TypeRegistry& registry);

    ~AssetRequest() override = default;

    // Null while no download belongs to the request, as in a load from streaming assets.
    // CancelDownload forwards to it.
    std::shared_ptr<IAssetFileDownloadRequest> FileDownloadRequest;

    AssetRequestState State() const override { return state; }
    void SetState(AssetRequestState value) { state = value; }
    bool IsDone() const override { return isDone; }
    bool IsSuccessful() const override { return isSuccessful; }
    const std::string& Error() const override { return error; }
    void SetError(std::string value) override { error = std::move(value); }
    int StatusCode() const override { return statusCode; }
    void SetStatusCode(int code) override { statusCode = code; }
    float Progress() const override { return progress; }
    // Virtual, so a derived request can follow the progress, including the final 1 set by Finish
    // and CancelDownload.
    virtual void SetProgress(float value) { progress = value; }

    virtual void Finish(bool success);
    void CancelDownload() override;

private:
    AssetRequestState state = AssetRequestState::Idle;
    bool isDone = false;
    bool isSuccessful = false;
    std::string error;
    int statusCode = 0;
    float progress = 0;
};

} // namespace Tavelund::Assets
