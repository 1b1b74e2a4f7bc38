#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Kept in a file of its own: replacing the global operators beside their callers trips a false
// mismatched-new-delete warning in g++ 12.
namespace {

std::atomic<int64_t> allocations { 0 };

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace bench {

int64_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

} // namespace bench
