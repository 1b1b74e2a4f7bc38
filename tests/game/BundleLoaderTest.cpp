/*
 * Checks that saved parquet and wall choices end up as colours and textures on the loader's
 * materials and in the static colours of KV::DataBase. The fixture builds three choices whose
 * colour channels hold their own index, so a colour read back tells which entry was picked. One
 * loader then goes through all cases, each writing preferences before Initialize.
 */
#include <gtest/gtest.h>

#include "framework/boot/DataBase.h"
#include "game/shop/BundleLoader.h"
#include "platform/engine/loop/Engine.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

class BundleLoaderTest : public GameFixture {
protected:
    // Three parquet and three wall choices whose colours carry their index.
    Game::BundleLoader& Loader()
    {
        auto& assets = Engine().GetAssets();
        auto& loader = Engine().GetScenes().CreateObject("Bundles").AddComponent<Game::BundleLoader>();
        loader.parquetMaterial = &static_cast<engine::Material&>(assets.Add("P", std::make_unique<engine::Material>()));
        loader.marbleMaterial = &static_cast<engine::Material&>(assets.Add("M", std::make_unique<engine::Material>()));
        loader.wallMaterial = &static_cast<engine::Material&>(assets.Add("W", std::make_unique<engine::Material>()));
        loader.parquetSaveName = "ParquetColor";
        loader.colorSaveName = "WallColor";
        for (int i = 0; i < 3; ++i) {
            float tag = static_cast<float>(i);
            auto& texture =
                static_cast<engine::Texture&>(assets.Add("T" + std::to_string(i), std::make_unique<engine::Texture>()));
            auto& parquet = static_cast<Game::ParquetTextureData&>(
                assets.Add("PT" + std::to_string(i), std::make_unique<Game::ParquetTextureData>()));
            parquet.parquetColor = { tag, 0, 0, 1 };
            // Parquet and marble share one texture per choice, so the texture check tells choices
            // apart by index, not the two surfaces from each other.
            parquet.parquet = parquet.marble = &texture;
            auto& color = static_cast<Game::WallColorData&>(
                assets.Add("WC" + std::to_string(i), std::make_unique<Game::WallColorData>()));
            color.sprayColor = { 0, tag, 0, 1 };
            color.wallColor = { 0, 0, tag, 1 };
            loader.parquets.emplace_back(&parquet);
            loader.colors.emplace_back(&color);
        }
        return loader;
    }
};

TEST_F(BundleLoaderTest, TheSavedChoicesReachTheMaterialsAndThePaintersClampedToTheTables)
{
    struct Case {
        const char* what;
        // With three entries per table, 7 is held to the last index, 2, and -3 to 0.
        int saved; // -100: nothing saved
        // Serves both as the expected colour channel and, cast to size_t, as the index into
        // parquets.
        float expected;
    };
    Game::BundleLoader& loader = Loader();
    for (Case c : { Case { "nothing saved", -100, 0 }, Case { "a valid choice", 1, 1 }, Case { "past the end", 7, 2 },
             Case { "negative", -3, 0 } }) {
        SCOPED_TRACE(c.what);
        // The loader and preferences carry over between cases, so old keys must go first. The
        // negative case follows one that ended on 2, so Initialize has to write 0 over it.
        engine::Prefs().DeleteAll();
        if (c.saved != -100) {
            engine::Prefs().SetInt("ParquetColor", c.saved);
            engine::Prefs().SetInt("WallColor", c.saved);
        }
        loader.Initialize();
        EXPECT_FLOAT_EQ(loader.parquetMaterial->GetColor("_BaseColor").r, c.expected);
        EXPECT_EQ(loader.marbleMaterial->GetTexture("_BaseMap"),
            loader.parquets[static_cast<size_t>(c.expected)]->marble.Get());
        EXPECT_FLOAT_EQ(loader.wallMaterial->GetColor("_BaseColor").b, c.expected);
        EXPECT_FLOAT_EQ(KV::DataBase::SprayColor.g, c.expected);
        EXPECT_FLOAT_EQ(KV::DataBase::PainterColor.b, c.expected);
    }
}

} // namespace
} // namespace gametest
