#pragma once

#include "platform/engine/objects/Component.h"

#include "base/Event.h"

#include <string>

namespace engine {
class ComponentRegistry;
}

namespace Tavelund::Privacy {

// Receives the Java popup's closing message on its named proxy object.
class PrivacyPolicyViewController : public engine::Component {
public:
    base::Event<> PopupClosed;

    // The argument carries nothing the view needs.
    void NativePopupClosed(const std::string& message);

    static void Describe(engine::ComponentRegistry& registry);
};

} // namespace Tavelund::Privacy
