#pragma once

#include "base/Event.h"

#include <utility>

namespace Tavelund {

// An observable value: setting a different value raises its change events.
template<class T> class SmartProperty {
public:
    SmartProperty() = default;
    explicit SmartProperty(T value) : storedValue(std::move(value)) { }
    virtual ~SmartProperty() = default;
    SmartProperty(const SmartProperty&) = delete;
    SmartProperty& operator=(const SmartProperty&) = delete;

    const T& Value() const { return storedValue; }

    void SetValue(T value)
    {
        if (value == storedValue) return;
        T previous = std::exchange(storedValue, std::move(value));
        SendUpdateEvent(previous);
    }

    // Stores a different value without events; the caller raises them later with SendUpdateEvent.
    bool Update(T value)
    {
        if (value == storedValue) return false;
        storedValue = std::move(value);
        return true;
    }

    void SendUpdateEvent(const T& oldValue)
    {
        ValueChange(storedValue, oldValue);
        ValueChanged.Raise(storedValue);
        ValueChangedFrom.Raise(storedValue, oldValue);
        SmartPropertyValueChanged.Raise(*this);
    }

    base::Event<const T&> ValueChanged;
    // New value first, then the previous one.
    base::Event<const T&, const T&> ValueChangedFrom;
    base::Event<SmartProperty&> SmartPropertyValueChanged;

protected:
    virtual void ValueChange(const T& /*newValue*/, const T& /*previousValue*/) { }

    T storedValue {};
};

} // namespace Tavelund
