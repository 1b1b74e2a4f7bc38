#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/FrameworkTypes.h"
#include "framework/boot/EditorGameSettings.h"
#include "framework/boot/MainManager.h"
#include "platform/engine/render/PresentationTypes.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/TweenRunner.h"
#include "tests/support/EngineFixture.h"

namespace frameworktest {

// An engine with the framework's types, a trace kept in memory, and a hub on demand.
class FrameworkFixture : public support::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Prepare();
    }

    void Restart()
    {
        RestartEngine();
        Prepare();
    }

    // A hub in the test scene with its bus up; `wire` sets its managers before it starts them.
    KV::MainManager& Hub(KV::ControllerType controller = KV::ControllerType::None,
        const std::function<void(KV::MainManager&)>& wire = {})
    {
        auto& settings = static_cast<KV::EditorGameSettings&>(
            Engine().GetAssets().Add("TestEditorGameSettings", std::make_unique<KV::EditorGameSettings>()));
        settings.controllerType = controller;
        engine::Object& object = Engine().GetScenes().CreateObject("Hub");
        auto& hub = object.AddComponent<KV::MainManager>();
        hub.editorGameSettings = &settings;
        if (wire) wire(hub);
        hub.Initialize();
        return hub;
    }

    std::vector<nlohmann::json> TraceLines(std::string_view kind) const
    {
        std::vector<nlohmann::json> lines;
        std::istringstream in(trace_.str());
        for (std::string line; std::getline(in, line);) {
            auto parsed = nlohmann::json::parse(line);
            if (parsed.value("kind", "") == kind) lines.push_back(std::move(parsed));
        }
        return lines;
    }

    // The paths of the scenes loaded so far, in order.
    std::vector<std::string> ScenesLoaded() const
    {
        std::vector<std::string> paths;
        for (const auto& line : TraceLines("scene_loaded"))
            paths.push_back(line["scene"]);
        return paths;
    }

    std::vector<std::string> BusEvents() const
    {
        std::vector<std::string> names;
        for (const auto& line : TraceLines("bus"))
            names.push_back(line["event"]);
        return names;
    }

    // Libraries above the framework register their types here, for content that names them.
    virtual void RegisterMoreTypes(engine::ComponentRegistry&) { }

private:
    void Prepare()
    {
        tween::Install(Engine());
        rx::Install(Engine());
        if (!Engine().GetRegistry().Find("Image")) engine::RegisterPresentationTypes(Engine().GetRegistry());
        KV::RegisterFrameworkTypes(Engine().GetRegistry());
        RegisterMoreTypes(Engine().GetRegistry());
        trace_.str("");
        Engine().GetTrace().SetOutput(&trace_);
        (void)TestScene();
    }

    std::ostringstream trace_;
};

} // namespace frameworktest
