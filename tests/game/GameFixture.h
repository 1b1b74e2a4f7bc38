#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/character/VehicleCharacter.h"
#include "game/construction/ConstructionManager.h"
#include "tests/support/EngineFixture.h"

namespace gametest {

// An engine with every type registered, on the small test house of tests/game/content: a hub
// with pools and currencies, a level interface with touch input, and a two-floor house.
class GameFixture : public support::EngineFixture {
protected:
    std::filesystem::path ContentDir() const override;
    void SetUp() override;
    // Quits first, as the game does: pooled objects then stay out of the pools' way.
    void TearDown() override;

    // A new engine on the same saved data, as after closing the game.
    void Restart();
    // A new engine on the same saved data after the process was killed: nothing quits.
    void Kill();

    void LoadHub();
    // The interface and a house scene, then the scenes start as after a level load.
    void LoadLevel(const std::string& house = "House");
    void Boot()
    {
        LoadHub();
        LoadLevel();
    }

    void Press();
    void Release();
    void Hold(double seconds);

    Game::ConstructionManager& Construction();
    Game::FloorController& Floor(int index);
    Game::FloorStep& Step(int floor, int step);
    // The driving character of the running step.
    Game::VehicleCharacter& Driver();
    engine::Object& Find(const std::string& path);
    // A bare object in the running scenes, for tests that assemble their own pieces.
    engine::Object& Make(const std::string& name, engine::Transform* parent = nullptr)
    {
        return Engine().GetScenes().CreateObject(name, parent);
    }

    int SavedInt(const std::string& key, int fallback = -1);
    std::vector<std::string> BusEvents() const;
    std::vector<nlohmann::json> BusLines(const std::string& event) const;
    void ClearTrace() { trace_.str(""); }

private:
    void Prepare();

    std::ostringstream trace_;
};

} // namespace gametest
