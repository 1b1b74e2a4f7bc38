#pragma once

#include <string>

namespace Tavelund::Facebook {

// The kit's own forms of the social SDK's answers.
struct FacebookResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult;

    bool Succeeded() const { return !cancelled && error.empty(); }
};

struct LoginResult : FacebookResult { };
struct GraphApiResult : FacebookResult { };
struct ShareResult : FacebookResult { };
struct InviteResult : FacebookResult { };

} // namespace Tavelund::Facebook
