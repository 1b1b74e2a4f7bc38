/*
 * Runs a loading step's completion action and turns an exception into a stored error.
 */
#include "framework/loading/BaseLoadingOperation.h"

#include <exception>

namespace KV {

bool BaseLoadingOperation::RunOperationEnd()
{
    // Having no action counts as success.
    if (!OnOperationEnd) return true;
    try {
        OnOperationEnd();
        return true;
    } catch (const std::exception& failure) {
        Fail(std::string("the completion action failed: ") + failure.what());
    } catch (...) {
        Fail("the completion action failed");
    }
    return false;
}

} // namespace KV
