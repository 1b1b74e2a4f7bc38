#pragma once

#include <filesystem>
#include <memory>

#include "base/Random.h"
#include "platform/engine/loop/Application.h"
#include "platform/engine/loop/Clock.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/EngineRandom.h"
#include "platform/engine/loop/FrameLoop.h"
#include "platform/engine/loop/Prefs.h"
#include "platform/engine/loop/RoutineScheduler.h"
#include "platform/engine/loop/Time.h"
#include "platform/engine/loop/Trace.h"
#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/engine/objects/LayerTable.h"
#include "platform/engine/objects/Messages.h"
#include "platform/engine/scenes/AssetLibrary.h"
#include "platform/engine/scenes/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/scenes/Scenes.h"

namespace engine {

struct EngineOptions {
    // Holds scenes/, prefabs/, assets/, Resources/ and StreamingAssets/.
    std::filesystem::path contentDir = "content";
    // The preferences file lives in the persistent-data folder.
    ApplicationPaths paths;
    // False for a persistent-data folder removed when the run ends: its saves need not reach the disk.
    bool durableSaves = true;
    // Seeds the engine's random source, so two runs with the same seed play alike.
    uint64_t seed = 1;
};

// The engine's world: clocks, scenes and their objects, the frame loop and routines, the
// registry of component types, assets, preferences, resources, application facts, console and
// trace. One runs at a time; game code reaches it through Engine::Current() and the short
// accessors below. A test makes a fresh one per case.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame on the virtual clock, in this order: advance clocks; Input steppers (pointer
    // input) and messages to named objects; Start of behaviours enabled since the last frame;
    // each fixed step's FixedUpdate then Physics steppers (triggers); Update; routines, then
    // Animation steppers (tweens, streams); LateUpdate, then Late steppers (late-frame
    // streams); end-of-frame routines, scene load and
    // unload steps, destructions; a save of changed preferences (at most one a second of real
    // time, so a crash loses at most that second).
    void RunFrame();
    void RunFrames(int count);
    // Enough frames for `seconds` of real time to pass.
    void RunSeconds(double seconds);

    // Application events reach every active and enabled behaviour; pausing and quitting save
    // the preferences.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void Quit();
    bool HasQuit() const { return quit_; }

    Console& GetConsole() { return console_; }
    Trace& GetTrace() { return trace_; }
    Clock& GetClock() { return clock_; }
    ComponentRegistry& GetRegistry() { return registry_; }
    LayerTable& GetLayers() { return layers_; }
    ApplicationInfo& GetApplication() { return application_; }
    Resources& GetResources() { return resources_; }
    Preferences& GetPreferences() { return *preferences_; }
    static constexpr double PreferencesSaveInterval = 1.0;
    AssetLibrary& GetAssets() { return *assets_; }
    FrameLoop& GetFrameLoop() { return frameLoop_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    Messages& GetMessages() { return messages_; }
    SceneManager& GetScenes() { return *scenes_; }
    base::Random& GetRandom() { return random_; }

private:
    // First member: makes this engine current before the others are built and clears it after
    // the last is gone.
    struct CurrentScope {
        explicit CurrentScope(Engine* engine);
        ~CurrentScope();
    };

    template<class Call> void Broadcast(const char* hook, Call call);
    void SavePreferences();

    CurrentScope current_;
    Console console_;
    Trace trace_;
    Clock clock_;
    ComponentRegistry registry_;
    LayerTable layers_;
    ApplicationInfo application_;
    Resources resources_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AssetLibrary> assets_;
    FrameLoop frameLoop_;
    RoutineScheduler routines_;
    Messages messages_;
    std::unique_ptr<SceneManager> scenes_;
    base::Random random_;
    bool quit_ = false;
    double lastPreferencesSave_ = -1.0e300;
};

inline ApplicationInfo& App()
{
    return Engine::Current().GetApplication();
}
inline Resources& Content()
{
    return Engine::Current().GetResources();
}
inline AssetLibrary& Assets()
{
    return Engine::Current().GetAssets();
}

} // namespace engine
