#pragma once

#include "kit/crosspromo/queues/AdData.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavelund::CrossPromo {

// One creative file shared by every queued promotion that needs it.
struct AssetRequest {
    struct Asker {
        std::shared_ptr<AdData> element;
        // Whether this asker wants the file as its content (else as its host page).
        bool isContent;
    };

    std::string remoteUrl;
    std::string localUrl;
    bool isContent = false;
    bool isBeingDownloaded = false;
    bool failed = false;
    std::vector<Asker> elements;
};

} // namespace Tavelund::CrossPromo
