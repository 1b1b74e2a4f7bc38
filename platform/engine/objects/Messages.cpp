/*
 * Carries calls by name to the components of a scene object. Post appends to a queue under the
 * mutex; Deliver swaps that queue out and works through it in posting order. Object and method are
 * looked up at delivery, so the target need not exist when the message is posted.
 */
#include "platform/engine/objects/Messages.h"

#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

void Messages::Send(std::string objectName, std::string method, std::string argument)
{
    if (Engine* engine = Engine::TryCurrent())
        engine->GetMessages().Post(std::move(objectName), std::move(method), std::move(argument));
}

void Messages::Post(std::string objectName, std::string method, std::string argument)
{
    std::lock_guard lock(mutex_);
    queue_.push_back(Message { std::move(objectName), std::move(method), std::move(argument) });
}

void Messages::Deliver(Engine& engine)
{
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        // The swap lets handlers run without the mutex held: one that posts does not deadlock, and
        // its message waits for the next Deliver.
        delivering_.swap(queue_);
    }
    for (const Message& message : delivering_)
        DeliverOne(engine, message);
    delivering_.clear();
}

void Messages::DeliverOne(Engine& engine, const Message& message)
{
    std::string what = "Message '" + message.method + "' to '" + message.objectName + "'";
    Object* object = engine.GetScenes().FindObject(message.objectName);
    if (!object) {
        Console::Warning(what + ": no active object has that name");
        return;
    }
    ActionArg arg { message.argument, {} };
    // A handler may add or destroy components, so the receivers are fixed up front and the handle
    // of a destroyed one reads as null.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        receivers.emplace_back(object->ComponentAt(i));
    bool delivered = false;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        const TypeInfo* type = component ? engine.GetRegistry().TypeOf(*component) : nullptr;
        const MethodInfo* method = type ? type->FindMethod(message.method) : nullptr;
        if (!method) continue;
        // Set before the call, so a method that throws still counts as delivered.
        delivered = true;
        Guarded(*component, message.method, [&] { method->invoke(*component, arg); });
    }
    if (!delivered) Console::Warning(what + ": none of its components has that method", object);
}

} // namespace engine
