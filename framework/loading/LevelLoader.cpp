/*
 * Plays a LoadingSequence behind a separate loading scene, using nested routines on one host
 * object that survives scene changes. StartLoadingOperation passes the request to the host, whose
 * Load routine runs Steps: bring in the loading scene, show its screen, run the sequence, activate
 * the requested scene and raise LevelLoaded. A step that fails writes a message into a string
 * owned by Load and returns, so hiding the screen and unloading the loading scene follow success
 * and failure alike. The haveLoadOperation flag is set before the routine starts and cleared by a
 * guard inside it, which keeps loads from overlapping.
 */
#include "framework/loading/LevelLoader.h"

#include <exception>
#include <memory>

#include "framework/boot/MainManager.h"
#include "framework/loading/LoadingScreen.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Routine.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace KV {
namespace {

// The sequence is only borrowed and must live until the routine ends; the scene path and both
// callbacks are owned by the request.
struct LoadRequest {
    LoadingSequence* sequence;
    std::string activeScene;
    std::function<void()> onLoadingStart;
    std::function<void()> onLoadingEnd;
};

// Runs `action`; false, with `error` set, when it threw.
bool Run(const std::function<void()>& action, std::string_view what, std::string& error)
{
    // Turning an exception into text keeps it from unwinding Steps, so Load still goes on to hide
    // the screen and unload the loading scene.
    try {
        // An empty function counts as success, which makes the start and end actions optional.
        if (action) action();
        return true;
    } catch (const std::exception& failure) {
        error = std::string(what) + " failed: " + failure.what();
    } catch (...) {
        error = std::string(what) + " failed";
    }
    return false;
}

// Keeps only a reference across frames, so callers pass a named local that outlives the wait.
// Being done does not mean having succeeded: a caller that cares asks Failed() afterwards.
engine::Routine WaitFor(const engine::SceneOperation& operation)
{
    while (!operation.IsDone())
        co_await engine::NextFrame {};
}

// The loader's state and the owner of its routine.
class LevelLoaderHost : public engine::Behaviour {
public:
    static LevelLoaderHost& Get()
    {
        // Held as a Ref, so once the host object is destroyed this tests false and the next call
        // builds a new host.
        static engine::Ref<LevelLoaderHost> host;
        if (!host) {
            engine::Object& object = engine::Scenes().CreateObject("LevelLoader");
            engine::DontDestroyOnLoad(object);
            host = &object.AddComponent<LevelLoaderHost>();
        }
        return *host;
    }

    void Start(LoadRequest request)
    {
        // Set before the routine starts, so a second request made right after this one is already
        // refused.
        haveLoadOperation = true;
        StartRoutine(Load(std::move(request)));
    }

    LoadingSequence sequence;
    engine::Ref<LoadingScreen> loadingScreen;
    bool haveLoadOperation = false;

private:
    // Clears the guard however the routine ends, even when it is stopped or destroyed.
    struct ClearOnExit {
        engine::Ref<LevelLoaderHost> host;
        ~ClearOnExit()
        {
            // The routine may be torn down together with its host, so the host is reached through
            // a Ref and left alone when it is gone.
            if (LevelLoaderHost* alive = host.Get()) {
                alive->haveLoadOperation = false;
                alive->loadingScreen.Reset();
            }
        }
    };

    engine::Routine Load(LoadRequest request)
    {
        // Lives until Load itself ends, so new requests are still refused while the screen hides
        // and the loading scene unloads.
        ClearOnExit clear { engine::Ref<LevelLoaderHost>(this) };
        std::string error;
        // Steps takes both arguments by reference; they stay valid because this frame is suspended
        // until Steps ends.
        co_await Steps(request, error);
        if (!error.empty()) engine::Console::Error("LevelLoader: " + error, this);
        co_await Hide();
        if (LevelLoader::HaveScene(LevelLoader::loadingScene_)) {
            engine::SceneOperation unload = engine::Scenes().UnloadSceneAsync(LevelLoader::loadingScene_);
            co_await WaitFor(unload);
        }
    }

    // Up to the wait before hiding; stops at the first failure.
    engine::Routine Steps(LoadRequest& request, std::string& error)
    {
        if (!LevelLoader::HaveScene(LevelLoader::loadingScene_)) {
            engine::SceneOperation load = engine::Scenes().LoadSceneAsync(LevelLoader::loadingScene_);
            co_await WaitFor(load);
            if (load.Failed()) {
                error = "the loading scene could not be loaded";
                co_return;
            }
        }
        loadingScreen = engine::Scenes().FindFirst<LoadingScreen>(true);
        if (!loadingScreen) {
            error = "the loading scene has no LoadingScreen";
            co_return;
        }
        co_await Show();

        // The callbacks remain in the sequence until replaced or cleared, possibly longer than the
        // screen exists, so they hold a Ref and test it on each call. The sequence can be captured
        // by reference because it stores the callback itself.
        engine::Ref<LoadingScreen> screen = loadingScreen;
        LoadingSequence& steps = *request.sequence;
        steps.OnUpdate([screen, &steps] {
            if (screen) screen->SetProgress(steps.Progress());
        });
        steps.OnStartNewOperation([screen] {
            if (screen) screen->RandomText();
        });
        if (!Run(request.onLoadingStart, "the start action", error)) co_return;

        co_await steps.StartSequence();
        if (!steps.Error().empty()) {
            error = "the sequence failed at " + steps.Error();
            co_return;
        }

        engine::Scene* active = engine::Scenes().FindScene(request.activeScene);
        // The full path is compared as well, so a scene found under anything but exactly the
        // requested path counts as not loaded.
        if (!active || active->Path() != request.activeScene) {
            error = "the active scene '" + request.activeScene + "' is not loaded";
            co_return;
        }
        // Activated before the event, so LevelLoaded listeners and the end action already run with
        // the new scene active.
        engine::Scenes().SetActiveScene(*active);
        auto raiseLoaded = [] { MainManager::Instance().EventManager().InvokeEvent(EventTypes::LevelLoaded, nullptr); };
        if (!Run(raiseLoaded, "LevelLoaded", error)) co_return;
        if (!Run(request.onLoadingEnd, "the end action", error)) co_return;
        // Holds the finished screen for another tenth of a second; a failed load has returned
        // earlier and skips this.
        co_await engine::WaitRealSeconds(0.1);
    }

    engine::Routine Show() { co_await Animate(&LoadingScreen::ShowLoading); }
    engine::Routine Hide()
    {
        // Steps can fail before it has found a screen, and then there is nothing to animate.
        if (loadingScreen) co_await Animate(&LoadingScreen::HideLoading);
    }

    // Waits for the animation's end, or for the screen to go.
    engine::Routine Animate(void (LoadingScreen::*animation)(std::function<void()>))
    {
        // Shared with the completion callback, which the screen may still hold after this
        // routine's frame is gone.
        auto done = std::make_shared<bool>(false);
        engine::Ref<LoadingScreen> screen = loadingScreen;
        (screen.Get()->*animation)([done] { *done = true; });
        // Named: a closure temporary inside co_await is destroyed twice by this compiler.
        engine::WaitUntil finished([done, screen] { return *done || !screen; });
        co_await finished;
    }
};

} // namespace

LoadingSequence& LevelLoader::Sequence()
{
    LoadingSequence& sequence = LevelLoaderHost::Get().sequence;
    // Clear destroys the queued operations at once, a running one included, hence the rule to ask
    // HaveLoadOperation() first.
    sequence.Clear();
    return sequence;
}

void LevelLoader::StartLoadingOperation(LoadingSequence& sequence, std::string activeScene,
    std::function<void()> onLoadingStart, std::function<void()> onLoadingEnd)
{
    LevelLoaderHost& host = LevelLoaderHost::Get();
    // A refused request is dropped whole: neither of its callbacks is called.
    if (host.haveLoadOperation) return;
    host.Start({ &sequence, std::move(activeScene), std::move(onLoadingStart), std::move(onLoadingEnd) });
}

bool LevelLoader::HaveLoadOperation()
{
    return LevelLoaderHost::Get().haveLoadOperation;
}

bool LevelLoader::HaveScene(std::string_view scene)
{
    engine::SceneManager& scenes = engine::Scenes();
    // Compares the scene's name, whereas Steps identifies the scene to activate by its path.
    for (size_t i = 0; i < scenes.SceneCount(); ++i)
        if (scenes.SceneAt(i).Name() == scene) return true;
    return false;
}

LoadingScreen* LevelLoader::GetLoadingScreen()
{
    return LevelLoaderHost::Get().loadingScreen.Get();
}

} // namespace KV
