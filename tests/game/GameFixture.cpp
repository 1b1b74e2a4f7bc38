/*
 * Runs the game on a test engine with its own content folder and gives tests short ways to load
 * scenes, touch the screen and reach game objects. SetUp, Restart and Kill each end in Prepare,
 * which installs the game on the current engine and sends its trace to trace_. Construction is the
 * starting point for Floor, Step and Driver, while BusLines and BusEvents parse what trace_ holds
 * at the time of the call.
 */
#include "tests/game/GameFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/boot/KVSceneBehaviour.h"
#include "framework/boot/MainManager.h"
#include "game/GameInstall.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/ui/Screen.h"

namespace gametest {

std::filesystem::path GameFixture::ContentDir() const
{
    // The variable names the content folder itself, so its parent is the root: "/work/content"
    // gives "/work/tests/game/content". A trailing slash would make parent_path strip only the
    // slash.
    const char* content = std::getenv("LARK_CONTENT_DIR");
    std::filesystem::path root = content ? std::filesystem::path(content).parent_path() : std::filesystem::path(".");
    return root / "tests" / "game" / "content";
}

void GameFixture::SetUp()
{
    EngineFixture::SetUp();
    Prepare();
}

void GameFixture::TearDown()
{
    Engine().Quit();
    EngineFixture::TearDown();
}

void GameFixture::Restart()
{
    Engine().Quit();
    RestartEngine();
    Prepare();
}

void GameFixture::Kill()
{
    KillEngine();
    Prepare();
}

void GameFixture::Prepare()
{
    Game::InstallGame(Engine());
    // Emptied for each new engine, so bus queries after Restart or Kill don't count events of the
    // engine before.
    trace_.str("");
    Engine().GetTrace().SetOutput(&trace_);
}

void GameFixture::LoadHub()
{
    auto hub = Engine().GetScenes().LoadSceneAsync("Hub");
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for fatal
    // failures itself.
    ASSERT_TRUE(RunUntil([&] { return hub.IsDone(); })) << "the hub scene did not load";
    KV::MainManager::Instance().Initialize();
}

void GameFixture::LoadLevel(const std::string& houseScene)
{
    auto hud = Engine().GetScenes().LoadSceneAsync("Hud");
    auto house = Engine().GetScenes().LoadSceneAsync(houseScene);
    ASSERT_TRUE(RunUntil([&] { return hud.IsDone() && house.IsDone(); })) << "the level scenes did not load";
    ASSERT_FALSE(house.Failed());
    KV::KVSceneBehaviour::Initialize();
}

void GameFixture::Press()
{
    engine::PointerInput::Press({ engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f });
    RunFrames(1);
}

void GameFixture::Release()
{
    engine::PointerInput::Release({ engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f });
    RunFrames(1);
}

void GameFixture::Hold(double seconds)
{
    Press();
    RunSeconds(seconds);
    Release();
}

Game::ConstructionManager& GameFixture::Construction()
{
    auto* manager = Engine().GetScenes().FindFirst<Game::ConstructionManager>(true);
    if (!manager) throw std::logic_error("no construction manager");
    return *manager;
}

Game::FloorController& GameFixture::Floor(int index)
{
    Game::ConstructionManager& manager = Construction();
    if (manager.floors.empty()) manager.GetFloors();
    // A negative index turns into a huge size_t, so at() throws for it just as for one past the
    // end.
    return *manager.floors.at(static_cast<size_t>(index));
}

Game::FloorStep& GameFixture::Step(int floor, int step)
{
    Game::FloorController& controller = Floor(floor);
    if (controller.steps.empty()) controller.GetSteps();
    return *controller.steps.at(static_cast<size_t>(step));
}

Game::VehicleCharacter& GameFixture::Driver()
{
    Game::FloorController* floor = Construction().CurrentFloor();
    Game::FloorStep* step = floor ? floor->CurrentStep() : nullptr;
    auto* driver = step ? dynamic_cast<Game::VehicleCharacter*>(step->character.Get()) : nullptr;
    if (!driver) throw std::logic_error("no driving character");
    return *driver;
}

engine::Object& GameFixture::Find(const std::string& path)
{
    std::string_view rest(path);
    // Drops the leading slash, which the path must have: "/Level/Road/Sign" gives root "Level" and
    // looks up "Road/Sign" below it.
    rest.remove_prefix(1);
    std::string root(rest.substr(0, rest.find('/')));
    engine::Object* object = Engine().GetScenes().FindObject(root);
    if (!object) throw std::logic_error("no object " + root);
    // "/Level" and "/Level/" both mean the root itself. Without this return, substr would throw
    // for the first, as its start lies past the end.
    if (root.size() + 1 >= rest.size()) return *object;
    engine::Transform* found = object->GetTransform().Find(rest.substr(root.size() + 1));
    if (!found) throw std::logic_error("no object " + path);
    return found->GetObject();
}

int GameFixture::SavedInt(const std::string& key, int fallback)
{
    return Engine().GetPreferences().GetInt(key, fallback);
}

std::vector<nlohmann::json> GameFixture::BusLines(const std::string& event) const
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) {
        auto parsed = nlohmann::json::parse(line);
        // An empty event name matches every bus line, which is how BusEvents gets them all in
        // trace order, repeats included.
        if (parsed.value("kind", "") == "bus" && (event.empty() || parsed.value("event", "") == event))
            lines.push_back(std::move(parsed));
    }
    return lines;
}

std::vector<std::string> GameFixture::BusEvents() const
{
    std::vector<std::string> names;
    for (const auto& line : BusLines(""))
        names.push_back(line["event"]);
    return names;
}

} // namespace gametest
