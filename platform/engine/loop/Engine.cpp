/*
 * Builds the engine's parts and drives them frame by frame. An atomic pointer names the one engine
 * that runs; it is set before the other members are built, and the free accessors at the end go
 * through it and throw when it is null. RunFrame fixes the order of the phases, while pause, focus
 * and quit events go straight to behaviours through Broadcast.
 */
#include "platform/engine/loop/Engine.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "platform/engine/EngineTypes.h"
#include "platform/engine/objects/ErrorBoundary.h"

namespace engine {

namespace {
std::atomic<Engine*> current { nullptr };
} // namespace

Engine::CurrentScope::CurrentScope(Engine* engine)
{
    Engine* none = nullptr;
    // Claims the slot only if it is empty. When this throws, the scope's destructor does not run,
    // so the engine already running stays current.
    if (!current.compare_exchange_strong(none, engine)) throw std::logic_error("only one engine may run at a time");
}

Engine::CurrentScope::~CurrentScope()
{
    current.store(nullptr);
}

Engine& Engine::Current()
{
    Engine* engine = current.load();
    if (!engine) throw std::logic_error("no engine is running");
    return *engine;
}

Engine* Engine::TryCurrent()
{
    return current.load();
}

Engine::Engine(EngineOptions options)
    : current_(this),
      trace_([this] { return clock_.FrameCount(); }),
      application_(options.paths),
      resources_(options.contentDir),
      random_(options.seed)
{
    RegisterEngineTypes(registry_);
    preferences_ = std::make_unique<Preferences>(
        options.paths.persistentDataPath / Preferences::FileName, [](std::string_view error) { Console::Error(error); },
        options.durableSaves ? nullptr : std::make_shared<Preferences::UnsyncedFileOps>());
    assets_ = std::make_unique<AssetLibrary>(*this, options.contentDir);
    scenes_ = std::make_unique<SceneManager>(*this, options.contentDir / "scenes");
}

Engine::~Engine()
{
    // Runs while every member is still alive; left to the members' own teardown, random_ would be
    // gone before the scenes.
    scenes_->Shutdown();
}

void Engine::RunFrame()
{
    clock_.BeginFrame(clock_.FrameDuration());
    frameLoop_.RunSteppers(FramePhase::Input);
    messages_.Deliver(*this);
    frameLoop_.RunStarts();
    while (clock_.NextFixedStep()) {
        frameLoop_.RunFixedUpdate();
        frameLoop_.RunSteppers(FramePhase::Physics);
    }
    frameLoop_.RunUpdate();
    routines_.ResumeDue();
    frameLoop_.RunSteppers(FramePhase::Animation);
    frameLoop_.RunLateUpdate();
    frameLoop_.RunSteppers(FramePhase::Late);
    routines_.ResumeEndOfFrame();
    scenes_->EndOfFrame();
    // lastPreferencesSave_ starts far in the past, so the first change is saved in its own frame.
    // After a save at 10.0 s, a change at 10.3 s waits here for the first frame at or after 11.0
    // s.
    if (!preferences_->ChangedKeys().empty() && clock_.RealTime() - lastPreferencesSave_ >= PreferencesSaveInterval)
        SavePreferences();
}

void Engine::SavePreferences()
{
    lastPreferencesSave_ = clock_.RealTime();
    preferences_->Save();
}

void Engine::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void Engine::RunSeconds(double seconds)
{
    if (!(seconds > 0.0)) return;
    // Rounds up, less a small margin so that rounding error adds no extra frame: at 60 frames a
    // second, 0.51 s is 30.6 frames and runs 31.
    RunFrames(static_cast<int>(std::ceil(seconds / clock_.FrameDuration() - 1e-9)));
}

template<class Call> void Engine::Broadcast(const char* hook, Call call)
{
    // Receivers are collected before any hook runs, as hooks may create, disable or destroy
    // objects; behaviours enabled meanwhile are not called.
    std::vector<Ref<Behaviour>> receivers;
    scenes_->ForEachObject([&](Object& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (Behaviour* behaviour = object.ComponentAt(i).AsBehaviour();
                behaviour && behaviour->IsActiveAndEnabled())
                receivers.emplace_back(behaviour);
    });
    for (const Ref<Behaviour>& receiver : receivers)
        if (Behaviour* behaviour = receiver.Get(); behaviour && behaviour->IsActiveAndEnabled())
            Guarded(*behaviour, hook, [&] { call(*behaviour); });
}

void Engine::SendApplicationPause(bool paused)
{
    Broadcast("OnApplicationPause", [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    // Saved after the hooks, so what they change is included; resuming saves nothing.
    if (paused) SavePreferences();
}

void Engine::SendApplicationFocus(bool focused)
{
    Broadcast("OnApplicationFocus", [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Engine::Quit()
{
    if (quit_) return;
    // Set before the broadcast, so a hook that calls Quit again returns at once.
    quit_ = true;
    Broadcast("OnApplicationQuit", [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    SavePreferences();
}

Clock& Time()
{
    return Engine::Current().GetClock();
}
Preferences& Prefs()
{
    return Engine::Current().GetPreferences();
}
base::Random& Random()
{
    return Engine::Current().GetRandom();
}
SceneManager& Scenes()
{
    return Engine::Current().GetScenes();
}

void Destroy(Object& object)
{
    Scenes().Destroy(object);
}
void Destroy(Component& component)
{
    Scenes().Destroy(component);
}
Object* Instantiate(const Prefab& prefab, Transform* parent)
{
    return Scenes().Instantiate(prefab, parent);
}
Object* Instantiate(const Object& original, Transform* parent)
{
    return Scenes().Instantiate(original, parent);
}
void DontDestroyOnLoad(Object& object)
{
    Scenes().DontDestroyOnLoad(object);
}

} // namespace engine
