/*
 * Holds one process-wide switch that decides whether a reported exception is thrown or only
 * announced. Initialize ties the switch to a configuration property, and each later change of that
 * property reaches Evaluate through its event. With the switch off, Report raises WouldThrow and
 * then writes to the console.
 */
#include "kit/core/logging/Exceptions.h"

#include "kit/core/json/PropertyTree.h"
#include "kit/core/logging/EngineConsoleOutput.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Tavelund {

namespace {

std::atomic<bool> throwing { true };
std::shared_ptr<Data::PropertyTree::Property> followed;

using ChangeHandler = base::Delegate<void(const std::string&)>;

} // namespace

base::Event<const std::exception&>& Exceptions::WouldThrow()
{
    // Created on first call, so code in other static initialisers can subscribe.
    static base::Event<const std::exception&> event;
    return event;
}

void Exceptions::Evaluate(const std::string& value)
{
    std::string lower = value;
    // Case is ignored, so "TRUE" switches throwing on while "1" or "yes" switches it off. The
    // unsigned char parameter keeps negative char values out of tolower.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    throwing = lower == "true";
}

void Exceptions::Initialize(std::shared_ptr<Data::PropertyTree> diagnosticsConfig)
{
    // Drops the earlier subscription first, so calling Initialize again never leaves two handlers.
    Deinitialize();
    followed = diagnosticsConfig ? diagnosticsConfig->GetProperty("throwExceptions") : nullptr;
    if (!followed) {
        throwing = true;
        return;
    }
    followed->ValueChanged += ChangeHandler::Bind<&Exceptions::Evaluate>();
    // The event tells only of later changes, so the present value is applied by hand.
    Evaluate(followed->Value());
}

void Exceptions::Deinitialize()
{
    // Only the subscription ends; the switch keeps its last value.
    if (followed) followed->ValueChanged -= ChangeHandler::Bind<&Exceptions::Evaluate>();
    followed.reset();
}

bool Exceptions::IsThrowing()
{
    return throwing;
}

void Exceptions::SetThrowExceptions(bool throwExceptions)
{
    throwing = throwExceptions;
}

void Exceptions::Report(const std::exception& exception)
{
    WouldThrow().Raise(exception);
    // Bypasses the logger, so a report made while the logger is being built still gets out.
    Logging::EngineConsoleOutput::Write(
        Logging::Severity::Error, std::string("Exception has not been thrown! ") + exception.what());
}

} // namespace Tavelund
