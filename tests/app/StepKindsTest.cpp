/*
 * Plays all levels of the shipped city map and checks that the printed run builds each step the
 * scene files list, and that together they cover every kind in StepKinds. What to expect is read
 * from the same JSON scenes the game ships: the menu scene gives the order of the levels, and each
 * level scene gives its steps. The JSON helpers return pointers into the parsed scene, so the
 * scene must outlive them. The test then walks the run's text house by house, in map order.
 */
#include "app/PlaySession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/TemporaryFolder.h"
#include "tests/support/ShippedContent.h"

namespace {

using nlohmann::json;
using support::ShippedContent;

// Every kind of construction step the game has.
const std::set<std::string> StepKinds = {
    "FloorStep",
    "BulldozerStep",
    "HarvestingStep",
    "IronPlacementStep",
    "ParquetStep",
    "StoneFillerStep",
    "WaterStep",
};

// A missing or malformed file gives a discarded value instead of an exception. FindObject finds no
// children in it and returns null, so the callers end up with empty results.
json ReadScene(const std::string& path)
{
    std::ifstream in(ShippedContent() / "scenes" / (path + ".json"));
    return json::parse(in, nullptr, false);
}

// The object at "/Root/Child" of a scene file, or null.
const json* FindObject(const json& scene, const std::string& path)
{
    // Static, because the lambda returns a reference to it and `level` may point at it after the
    // lambda has returned.
    static const json none = json::array();
    auto children = [](const json& object, const char* key) -> const json& {
        auto found = object.find(key);
        return found != object.end() && found->is_array() ? *found : none;
    };
    const json* level = &children(scene, "objects");
    const json* found = nullptr;
    // Dropping the leading slash keeps the first name from being empty. "/Menu/City" is read as
    // "Menu", looked up among the scene's objects, then "City", looked up among the children of
    // Menu. The path must not be an empty string, on which substr(1) throws.
    std::istringstream parts(path.substr(1));
    for (std::string name; std::getline(parts, name, '/');) {
        found = nullptr;
        // The loop does not stop at a hit, so among siblings of the same name the last one is
        // taken.
        for (const json& object : *level)
            if (object.value("name", "") == name) found = &object;
        if (!found) return nullptr;
        level = &children(*found, "children");
    }
    return found;
}

// Returns the first component of the type, or null when the object has none or lacks a components
// array. The pointer leads into `object`.
const json* FindComponent(const json& object, const std::string& type)
{
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return nullptr;
    for (const json& component : *components)
        if (component.value("type", "") == type) return &component;
    return nullptr;
}

// The level scenes in the order the city map plays them.
std::vector<std::string> ShippedLevelOrder()
{
    json menu = ReadScene("MenuScene");
    std::vector<std::string> levels;
    const json* city = FindObject(menu, "/Menu/City");
    const json* controller = city ? FindComponent(*city, "CityController") : nullptr;
    if (!controller) return levels;
    for (const auto& reference : (*controller)["neighborhoods"]) {
        // A reference is an object path, then '#' and more; only the part before '#' names the
        // object. Without a '#', find gives npos and substr keeps the whole text.
        const json* neighborhood =
            FindObject(menu, reference.get<std::string>().substr(0, reference.get<std::string>().find('#')));
        if (!neighborhood) continue;
        for (const auto& pin : (*FindComponent(*neighborhood, "NeighborhoodController"))["levels"]) {
            std::string path = pin.get<std::string>();
            const json* level = FindObject(menu, path.substr(0, path.find('#')));
            levels.push_back((*FindComponent(*level, "NeighborhoodLevel"))["scene"]["scenePath"].get<std::string>());
        }
    }
    return levels;
}

// The kind of every step of a level, floor by floor, as "F.S" step numbers.
std::map<std::string, std::string> StepsOf(const std::string& levelScene)
{
    json scene = ReadScene(levelScene);
    std::map<std::string, std::string> steps;
    const json* construction = FindObject(scene, "/Level/Construction");
    if (!construction) return steps;
    int floor = 0;
    for (const json& floorObject : (*construction)["children"]) {
        ++floor;
        // Steps are numbered from 1 within each floor: the second child of the third floor is
        // "3.2". A child without a step component still takes a number.
        int index = 0;
        for (const json& step : floorObject.value("children", json::array())) {
            ++index;
            std::string kind = "<none>";
            for (const json& component : step.value("components", json::array()))
                if (component.value("type", "").ends_with("Step")) kind = component["type"].get<std::string>();
            steps[std::to_string(floor) + "." + std::to_string(index)] = kind;
        }
    }
    return steps;
}

TEST(StepKindsTest, PlayingTheShippedCityMapBuildsAStepOfEveryKind)
{
    std::vector<std::string> order = ShippedLevelOrder();
    ASSERT_GE(order.size(), 5u);
    base::TemporaryFolder data;
    app::PlayOptions options;
    options.contentDir = ShippedContent();
    options.dataDir = data.Path();
    // One house for each level of the map, so that the loop below can pair sales with levels.
    options.levels = static_cast<int>(order.size());
    std::ostringstream out;
    app::PlaySession session(options, out);
    ASSERT_EQ(session.Run(), 0);
    std::string run = out.str();

    // Each house's lines end with its sale; its steps are built in their order.
    std::set<std::string> built;
    size_t from = 0;
    for (const std::string& level : order) {
        SCOPED_TRACE(level);
        size_t sold = run.find("house sold for ", from);
        ASSERT_NE(sold, std::string::npos) << "not sold:\n" << run.substr(from);
        std::string house = run.substr(from, sold - from);
        std::map<std::string, std::string> steps = StepsOf(level);
        EXPECT_FALSE(steps.empty());
        size_t at = 0;
        for (const auto& [number, kind] : steps) {
            EXPECT_TRUE(StepKinds.contains(kind)) << "step " << number << " is of an unknown kind " << kind;
            // The space and quote after the number keep "step 1.1" from matching "step 1.10".
            size_t line = house.find("step " + number + " \"", at);
            EXPECT_NE(line, std::string::npos) << "step " << number << " (" << kind << ") was not built";
            // `at` stays where it was, so one missing step does not make the following ones fail
            // as well.
            if (line == std::string::npos) continue;
            at = line;
            built.insert(kind);
        }
        // One character past this sale, or the next search would find it again and give an empty
        // house.
        from = sold + 1;
    }
    for (const std::string& kind : StepKinds)
        EXPECT_TRUE(built.contains(kind)) << "no " << kind << " was built";
    EXPECT_NE(run.find("houses " + std::to_string(order.size()) + ","), std::string::npos) << run;
}

} // namespace
