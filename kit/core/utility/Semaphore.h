#pragma once

#include "base/Event.h"

namespace Tavelund {

// A depth counter: Locked when it leaves 0, Unlocked when it comes back to 0.
class Semaphore {
public:
    int Value() const { return value_; }
    bool IsUnlocked() const { return value_ == 0; }

    void Raise();
    // Releasing at 0 goes to Exceptions::Throw and changes nothing.
    void Release();

    base::Event<> Locked;
    base::Event<> Unlocked;

private:
    int value_ = 0;
};

} // namespace Tavelund
