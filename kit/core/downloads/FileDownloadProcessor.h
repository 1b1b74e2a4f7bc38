#pragma once

#include <memory>

namespace Tavelund::Web {

class FileDownloadRequest;

// Hands a download to the shared HTTP client: with no progress for the request's time-out it
// fails as timed out.
class FileDownloadProcessor {
public:
    static void Queue(const std::shared_ptr<FileDownloadRequest>& request);
};

} // namespace Tavelund::Web
