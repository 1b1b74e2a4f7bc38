#pragma once

#include "base/Event.h"

#include <exception>
#include <memory>
#include <string>

namespace Tavelund::Data {
class PropertyTree;
}

namespace Tavelund {

// The throw-or-log switch for programming errors found by the kit. On by default; once
// initialised it follows the "throwExceptions" property of the diagnostics configuration.
class Exceptions {
public:
    template<class E> static void Throw(const E& exception)
    {
        if (IsThrowing()) throw exception;
        Report(exception);
    }

    static void Initialize(std::shared_ptr<Data::PropertyTree> diagnosticsConfig);
    static void Deinitialize();

    static bool IsThrowing();
    // For hosts and tests that run without a configuration.
    static void SetThrowExceptions(bool throwExceptions);

    static base::Event<const std::exception&>& WouldThrow();

private:
    static void Report(const std::exception& exception);
    static void Evaluate(const std::string& value);
};

} // namespace Tavelund
