/*
 * Applies the saved parquet and wall colour choices to materials and to shared painting colours.
 * Each choice is read from the preferences as an index into its own list, brought into range, and
 * used to fetch one data entry. Parquet and wall colours are handled independently, so an empty
 * list skips only its own half.
 */
#include "game/shop/BundleLoader.h"

#include "framework/boot/DataBase.h"
#include "platform/engine/loop/Console.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {
namespace {

// Looked up once, on first use.
int BaseTexture()
{
    static const int id = engine::PropertyToID("_BaseMap");
    return id;
}
int BaseColor()
{
    static const int id = engine::PropertyToID("_BaseColor");
    return id;
}

// The saved choice as an index of a table of `count`; a value outside it is saved-state damage
// and falls back to the nearest valid entry.
size_t SavedIndex(const std::string& key, size_t count)
{
    // A missing key gives 0, the first choice. The count must be above 0, since count - 1 would
    // wrap around for an empty table; Initialize checks this before calling. With 4 choices, a
    // saved 7 becomes 3 and a saved -2 becomes 0. The preference itself is left unchanged, so the
    // warning returns on the next load.
    int saved = engine::Prefs().GetInt(key, 0);
    if (saved >= 0 && static_cast<size_t>(saved) < count) return static_cast<size_t>(saved);
    size_t clamped = saved < 0 ? 0 : count - 1;
    engine::Console::Warning("BundleLoader: saved '" + key + "' = " + std::to_string(saved) + " is not one of the " +
        std::to_string(count) + " choices; using " + std::to_string(clamped));
    return clamped;
}

} // namespace

void BundleLoader::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BundleLoader>("BundleLoader")
        .Field("parquetMaterial", &BundleLoader::parquetMaterial)
        .Field("marbleMaterial", &BundleLoader::marbleMaterial)
        .Field("wallMaterial", &BundleLoader::wallMaterial)
        .Field("parquets", &BundleLoader::parquets)
        .Field("parquetSaveName", &BundleLoader::parquetSaveName)
        .Field("colors", &BundleLoader::colors)
        .Field("colorSaveName", &BundleLoader::colorSaveName);
}

void BundleLoader::Initialize()
{
    if (!parquets.empty()) {
        const ParquetTextureData* parquet = parquets[SavedIndex(parquetSaveName, parquets.size())].Get();
        // The two materials are checked separately, so a missing parquet material does not stop
        // the marble texture from being set.
        if (parquet && parquetMaterial) {
            parquetMaterial->SetColor(BaseColor(), parquet->parquetColor);
            parquetMaterial->SetTexture(BaseTexture(), parquet->parquet.Get());
        }
        if (parquet && marbleMaterial) marbleMaterial->SetTexture(BaseTexture(), parquet->marble.Get());
    }
    if (!colors.empty()) {
        const WallColorData* color = colors[SavedIndex(colorSaveName, colors.size())].Get();
        // An unset entry leaves the wall material and both shared colours as they were.
        if (!color) return;
        // The painting colours are stored even without a wall material, because other code reads
        // them from DataBase.
        KV::DataBase::SprayColor = color->sprayColor;
        KV::DataBase::PainterColor = color->wallColor;
        if (wallMaterial) wallMaterial->SetColor(BaseColor(), color->wallColor);
    }
}

} // namespace Game
