#pragma once

#include <memory>

namespace Tavelund::Web {

class FileDownloadRequest;

// Runs a download and watches it: with no progress for the client's time-out it is cancelled
// and fails as timed out.
class FileDownloadProcessor {
public:
    static constexpr int WatchIntervalMs = 500;

    // Starts the watch on a worker thread.
    static void Queue(const std::shared_ptr<FileDownloadRequest>& request);
    static void FileDownloadThreadProcessor(const std::shared_ptr<FileDownloadRequest>& request);
};

} // namespace Tavelund::Web
