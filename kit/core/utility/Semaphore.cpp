/*
 * Counts nested holds and raises events only at the edges; the count changes first, so Locked
 * handlers already see 1.
 */
#include "kit/core/utility/Semaphore.h"

#include "kit/core/logging/Exceptions.h"

#include <stdexcept>

namespace Tavelund {

void Semaphore::Raise()
{
    if (value_++ == 0) Locked.Raise();
}

void Semaphore::Release()
{
    if (value_ == 0) {
        Exceptions::Throw(std::logic_error("Semaphore exception: Value is 0 when trying to release"));
        return;
    }
    if (--value_ == 0) Unlocked.Raise();
}

} // namespace Tavelund
