#include "platform/engine/objects/ErrorBoundary.h"

#include <string>

#include "platform/engine/loop/Console.h"
#include "platform/engine/objects/Ref.h"

namespace engine {

void ReportException(const RefTarget* context, std::string_view what, std::string_view message)
{
    try {
        std::string text = "Exception in " + std::string(what);
        if (context) text += " of '" + context->ContextName() + "'";
        Console::Error(text + ": " + std::string(message), context);
    } catch (...) {
        // Out of memory while reporting: nothing better to do than go on with the frame.
    }
}

} // namespace engine
