#pragma once

namespace KV {

// What the hub and the event runner need of the currency store.
class ICurrencyStore {
public:
    virtual ~ICurrencyStore() = default;
    virtual void Initialize() = 0;
    virtual float Balance(int currencyId) const = 0;
};

} // namespace KV
