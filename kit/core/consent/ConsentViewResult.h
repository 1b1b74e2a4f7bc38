#pragma once

#include "kit/core/consent/ConsentState.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Privacy {

// What a consent request or view answers: the decided states, or an error text.
class ConsentViewResult {
public:
    explicit ConsentViewResult(std::vector<ConsentState> states) : states(std::move(states)) { }
    explicit ConsentViewResult(std::string error) : error(std::move(error)) { }

    const std::optional<std::string>& Error() const { return error; }
    const std::optional<std::vector<ConsentState>>& ConsentsStates() const { return states; }
    bool IsFailure() const { return error && !error->empty(); }

private:
    std::optional<std::string> error;
    std::optional<std::vector<ConsentState>> states;
};

} // namespace Tavelund::Privacy
