/*
 * Lets any thread hand work to the main thread, and runs methods on named worker threads.
 * Producers push callbacks onto an atomic linked list; the main thread takes the whole list in one
 * exchange, restores the order of arrival and runs it. SetMainThreadId has to come first, because
 * until then ExecuteOnMainThread queues even the main thread's own calls. The worker helpers turn
 * a method into a function that returns a result text, which the new thread logs before it calls
 * `finished`.
 */
#include "kit/core/threads/ThreadUtility.h"

#include "base/TaskCanceled.h"
#include "kit/core/logging/Log.h"

#include <pthread.h>

#include <atomic>
#include <future>

namespace Tavelund::Utility {

using Logging::Log;

namespace {

struct QueuedCallback {
    ThreadUtility::Callback callback;
    QueuedCallback* next = nullptr;
};

// Newest first. Producers only swing the head and never read other nodes, so a drained and
// reused node address cannot corrupt the chain.
std::atomic<QueuedCallback*> awaitingCallbacks { nullptr };
std::atomic<bool> wasDispatched { false };
// The default id matches no running thread, so IsMainThread() is false everywhere until the id is
// set.
std::atomic<std::thread::id> mainThreadId {};

void NameThisThread(const std::string& name)
{
    // Linux limits thread names to 16 bytes with the terminating zero and refuses longer ones, so
    // the name is cut to 15.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

std::string Describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string RunGuarded(const std::function<std::string()>& body)
{
    try {
        return body();
    } catch (...) {
        Log::ErrorFormat("Exception while executing thread:\n{0}", Describe(std::current_exception()));
        return "Unexpected error";
    }
}

// Each outcome must set the promise, because RunMethodInThreadAsync blocks on its future.
base::Task<> AwaitInto(base::Task<> task, std::promise<std::string>* result)
{
    try {
        co_await task;
        result->set_value("Success");
    } catch (const base::TaskCanceled&) {
        result->set_value("Async task cancelled.");
    } catch (...) {
        Log::ErrorFormat("Exception while executing thread:\n{0}", Describe(std::current_exception()));
        result->set_value("Unexpected error");
    }
}

std::thread StartWorker(
    std::string name, bool hasMethod, std::function<std::string()> body, ThreadUtility::Callback finished)
{
    return std::thread([name = std::move(name), hasMethod, body = std::move(body), finished = std::move(finished)] {
        NameThisThread(name);
        // With no method, `finished` is not called either.
        if (!hasMethod) {
            Log::Error("Target method passed to the thread is null");
            return;
        }
        Log::InfoFormat("[Thread / {0}] Started", name);
        std::string result = RunGuarded(body);
        Log::InfoFormat("[Thread / {0}] Result: {1}", name, result);
        // Outside RunGuarded, so `finished` must not throw: an exception leaving a thread function
        // ends the process.
        if (finished) finished();
    });
}

} // namespace

void ThreadUtility::SetMainThreadId()
{
    mainThreadId = std::this_thread::get_id();
}

bool ThreadUtility::IsMainThread()
{
    return mainThreadId.load() == std::this_thread::get_id();
}

bool ThreadUtility::WasDispatched()
{
    return wasDispatched;
}

void ThreadUtility::ExecuteOnMainThread(Callback callback)
{
    if (!callback) return;
    bool onMainThread = IsMainThread();
    if (!wasDispatched && onMainThread) {
        Log::Warning("The main thread dispatcher method was never called. Make sure that the method "
                     "ThreadUtility.InvokeAwaitingCallbacks is invoked once per frame (BehaviourHostService does it).");
    }
    if (onMainThread)
        callback();
    else
        AddAwaitingCallback(std::move(callback));
}

void ThreadUtility::AddAwaitingCallback(Callback callback)
{
    if (!callback) return;
    auto* node = new QueuedCallback { std::move(callback), awaitingCallbacks.load(std::memory_order_relaxed) };
    // A failed exchange writes the current head into node->next, so the retry needs no loop body.
    // Release order makes the callback visible to the acquire in the drain.
    while (!awaitingCallbacks.compare_exchange_weak(
        node->next, node, std::memory_order_release, std::memory_order_relaxed)) { }
}

void ThreadUtility::InvokeAwaitingCallbacks()
{
    wasDispatched = true;
    QueuedCallback* taken = awaitingCallbacks.exchange(nullptr, std::memory_order_acquire);
    // Reverses the list: callbacks added as A, B, C arrive linked C, B, A and are relinked A, B,
    // C.
    QueuedCallback* oldestFirst = nullptr;
    while (taken) {
        QueuedCallback* next = taken->next;
        taken->next = oldestFirst;
        oldestFirst = taken;
        taken = next;
    }
    while (oldestFirst) {
        std::unique_ptr<QueuedCallback> node(oldestFirst);
        oldestFirst = node->next;
        try {
            node->callback();
        } catch (...) {
            Log::ErrorFormat("Exception in a main thread callback:\n{0}", Describe(std::current_exception()));
        }
    }
}

// The caller owns the returned thread and must join or detach it before the object is destroyed.
std::thread ThreadUtility::RunMethodInThread(std::string name, std::function<void()> method, Callback finished)
{
    // Checked before the move, since the lambda wrapped around the method is never empty itself.
    bool hasMethod = static_cast<bool>(method);
    return StartWorker(
        std::move(name), hasMethod,
        [method = std::move(method)] {
            method();
            return std::string("Success");
        },
        std::move(finished));
}

std::thread ThreadUtility::RunMethodInThreadAsync(
    std::string name, std::function<base::Task<>()> method, Callback finished)
{
    bool hasMethod = static_cast<bool>(method);
    return StartWorker(
        std::move(name), hasMethod,
        [method = std::move(method)] {
            std::promise<std::string> result;
            auto outcome = result.get_future();
            AwaitInto(method(), &result);
            // Keeps `result` alive on this stack until AwaitInto, which holds only its address,
            // has set it.
            return outcome.get();
        },
        std::move(finished));
}

} // namespace Tavelund::Utility
