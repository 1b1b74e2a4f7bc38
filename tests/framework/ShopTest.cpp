/*
 * Exercises buying, equipping and displaying shop bundles against real currency and shop managers.
 * Start builds the assets, the hub, the listeners and a menu whose buttons are matched to bundles
 * by position. A test then presses buttons or earns money and checks three views of the result:
 * saved preferences, bus events and button state. Owned and equipped are separate facts, stored
 * under separate preference keys, and a test has to check the one it means.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/currencies/CurrencyManager.h"
#include "framework/events/EventRunner.h"
#include "framework/shop/ShopManager.h"
#include "framework/shop/ShopMenu.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ConsoleCapture.h"

namespace frameworktest {
namespace {

using KV::Managers::Events::BusCallback;
using KV::Managers::Events::EventArgs;
using KV::Managers::Events::EventRunner;
using KV::Managers::Events::StringArgs;

// Collects what the shop announces on the bus, so tests can also prove that a refused action
// announced nothing.
struct HeardShopEvents {
    std::vector<std::string> bought;
    int selects = 0;
    int closes = 0;
    // The cast is unchecked, so this handler may only be registered for an event that carries
    // StringArgs; here the value is the bundle's name.
    void Bought(EventArgs* args) { bought.push_back(static_cast<StringArgs*>(args)->value); }
    void Select(EventArgs*) { ++selects; }
    void Close(EventArgs*) { ++closes; }
};

// Bundles [Default, A (100), B (300)], each a wall and a parquet colour; a shop panel with one
// button per bundle unless told otherwise.
class ShopTest : public FrameworkFixture {
protected:
    // Each step needs the one before it: assets, then the hub that holds them, then money and
    // listeners, then the menu. Passing defaultFirst as false reverses the bundle list but not the
    // keys, so list position and saveKey no longer agree.
    void Start(float money, size_t buttonCount = 3, bool selectWhenBought = true, bool defaultFirst = true)
    {
        store = &Add<KV::CurrencyManager>("TestCurrencies");
        store->currencies.resize(1);
        shop = &Add<KV::ShopManager>("TestShop");
        const char* names[] = { "Default", "A", "B" };
        const int prices[] = { 0, 100, 300 };
        // The index serves as saveKey for a bundle and both its items. Equipping bundle A
        // therefore stores 1 under "Bundle", "WallColor" and "ParquetColor" alike.
        for (int i = 0; i < 3; ++i) {
            auto& wall = Item(std::string(names[i]) + "Wall", KV::ItemCategories::Wall, "WallColor", i);
            auto& parquet = Item(std::string(names[i]) + "Parquet", KV::ItemCategories::Parquet, "ParquetColor", i);
            auto& bundle = Add<KV::ItemBundle>(std::string("Bundle") + names[i]);
            bundle.bundleName = names[i];
            bundle.bundlePrice = prices[i];
            bundle.isDefault = i == 0;
            bundle.saveName = "Bundle";
            bundle.saveKey = i;
            bundle.items = { &wall, &parquet };
            shop->bundles.emplace_back(&bundle);
        }
        // Has to happen before the hub and the menu are initialized, since startup gives the
        // equipped slot to whichever bundle is listed first.
        if (!defaultFirst) std::reverse(shop->bundles.begin(), shop->bundles.end());
        Hub(KV::ControllerType::None, [this](KV::MainManager& hub) {
            hub.currencyManager = store;
            hub.shopManager = shop;
        });
        // Earned through the same route as in play, once the hub holds the store. With 0 the call
        // is skipped and the balance stays as a fresh install leaves it.
        if (money > 0) EventRunner::EarnCurrency(0, money, false);
        auto& bus = KV::MainManager::Instance().EventManager();
        bus.Register(EventTypes::OnBoughtShopItem, BusCallback::Bind<&HeardShopEvents::Bought>(&heard), false);
        bus.Register(EventTypes::SelectBundle, BusCallback::Bind<&HeardShopEvents::Select>(&heard), false);
        bus.Register(EventTypes::ShopClose, BusCallback::Bind<&HeardShopEvents::Close>(&heard), false);

        engine::Object& panel = Engine().GetScenes().CreateObject("Shop");
        // The tests read menu->CanvasGroup but nothing here sets it, so the menu has to find the
        // group on its own object.
        panel.AddComponent<engine::CanvasGroup>();
        menu = &panel.AddComponent<KV::ShopMenu>();
        for (size_t i = 0; i < buttonCount; ++i) {
            engine::Object& object =
                Engine().GetScenes().CreateObject("Bundle" + std::to_string(i), &panel.GetTransform());
            auto& button = object.AddComponent<KV::ShopBundleButton>();
            button.selectWhenBought = selectWhenBought;
            button.buyButton =
                &Engine().GetScenes().CreateObject("Buy", &object.GetTransform()).AddComponent<engine::Button>();
            engine::Object& select = Engine().GetScenes().CreateObject("Select", &object.GetTransform());
            button.selectButton = &select.AddComponent<engine::Button>();
            button.selectT = &select.AddComponent<engine::Text>();
            button.priceT = &object.AddComponent<engine::Text>();
            button.wallImage =
                &Engine().GetScenes().CreateObject("Wall", &object.GetTransform()).AddComponent<engine::Image>();
            menu->buttons.emplace_back(&button);
        }
        // Comes last because the menu fills in captions, prices and colours, and needs every
        // button with its child widgets in place.
        menu->Initialize();
    }

    template<class T> T& Add(const std::string& name)
    {
        return static_cast<T&>(Engine().GetAssets().Add(name, std::make_unique<T>()));
    }

    // Also adds the item to shop->items, so a bundle's items are known to the shop before the
    // bundle refers to them. The red channel is 0.1 * (key + 1), which gives each key its own
    // colour to recognise.
    KV::Item& Item(const std::string& name, KV::ItemCategories category, const std::string& slot, int key)
    {
        auto& item = Add<KV::Item>(name);
        item.itemName = name;
        item.category = category;
        item.itemColor = { 0.1f * static_cast<float>(key + 1), 0.0f, 0.0f, 1.0f };
        item.saveName = slot;
        item.saveKey = key;
        shop->items.emplace_back(&item);
        return item;
    }

    KV::ShopBundleButton& Button(size_t i) { return *menu->buttons[i]; }
    bool BuyShown(size_t i) { return Button(i).buyButton->GetObject().ActiveSelf(); }
    bool Selectable(size_t i) { return Button(i).selectButton->Interactable(); }
    std::string Caption(size_t i) { return Button(i).selectT->GetText(); }

    KV::CurrencyManager* store = nullptr;
    KV::ShopManager* shop = nullptr;
    KV::ShopMenu* menu = nullptr;
    HeardShopEvents heard;
};

// Ownership keys are the name plus a suffix: bundle "Default" gives "DefaultBundleOwned", and item
// "DefaultWall" gives "DefaultWallItemOwned".
TEST_F(ShopTest, AFreshInstallOwnsAndEquipsTheDefaultBundleOnly)
{
    Start(0);
    auto& prefs = engine::Prefs();
    EXPECT_TRUE(shop->bundles[0]->IsOwned());
    EXPECT_TRUE(shop->bundles[0]->IsEquipped());
    EXPECT_EQ(prefs.GetInt("DefaultBundleOwned"), 1);
    EXPECT_EQ(prefs.GetInt("DefaultWallItemOwned"), 1);
    EXPECT_EQ(prefs.GetInt("DefaultParquetItemOwned"), 1);
    // The fallback is -1 because the default bundle's key is 0; a plain read could not tell an
    // equipped default from an unwritten slot.
    EXPECT_EQ(prefs.GetInt("Bundle", -1), 0);
    EXPECT_FALSE(shop->bundles[1]->IsOwned());
    EXPECT_FALSE(shop->bundles[1]->IsEquipped());
    // The colour slots are written only by a selection.
    EXPECT_FALSE(prefs.HasKey("WallColor"));
    EXPECT_FALSE(prefs.HasKey("ParquetColor"));

    EXPECT_FALSE(BuyShown(0));
    EXPECT_FALSE(Selectable(0));
    EXPECT_EQ(Caption(0), "Selected");
    EXPECT_TRUE(BuyShown(1));
    EXPECT_EQ(Button(1).priceT->GetText(), "100$");
    // The price stays visible but the button is disabled, since the balance of 0 is below 100.
    EXPECT_FALSE(Button(1).buyButton->Interactable());
    EXPECT_FALSE(Button(1).selectButton->GetObject().ActiveSelf());
    // Bundle A has key 1, so its wall colour is 0.1 * 2 = 0.2; a button bound to the wrong bundle
    // would show another red.
    EXPECT_FLOAT_EQ(Button(1).wallImage->Color().r, 0.2f);
}

TEST_F(ShopTest, BuyingWithSelectWhenBoughtSpendsTheMoneyAndMovesTheSlots)
{
    Start(250);
    Button(1).Buy();
    auto& prefs = engine::Prefs();
    // 250 - 100 = 150. The purchase must also mark the bundle's items as owned and, with
    // selectWhenBought, move the bundle slot and both colour slots from key 0 to key 1.
    EXPECT_FLOAT_EQ(store->Balance(0), 150.0f);
    EXPECT_EQ(prefs.GetInt("ABundleOwned"), 1);
    EXPECT_EQ(prefs.GetInt("AWallItemOwned"), 1);
    EXPECT_EQ(heard.bought, std::vector<std::string> { "A" });
    EXPECT_EQ(prefs.GetInt("Bundle"), 1);
    EXPECT_EQ(prefs.GetInt("WallColor"), 1);
    EXPECT_EQ(prefs.GetInt("ParquetColor"), 1);
    EXPECT_EQ(Caption(0), "Select");
    EXPECT_TRUE(Selectable(0));
    EXPECT_EQ(Caption(1), "Selected");
    EXPECT_FALSE(BuyShown(1));

    // Going back to the default bundle hands it the slots again.
    Button(0).Select();
    EXPECT_EQ(prefs.GetInt("Bundle"), 0);
    EXPECT_EQ(prefs.GetInt("WallColor"), 0);
    EXPECT_FALSE(shop->bundles[1]->IsEquipped());
    EXPECT_EQ(Caption(1), "Select");
}

TEST_F(ShopTest, BuyingWithoutSelectWhenBoughtKeepsThePreviousBundleEquipped)
{
    // With selectWhenBought off, buying changes ownership only: slot "Bundle" stays at 0, and the
    // new bundle offers "Select" instead of taking over.
    Start(250, 3, false);
    Button(1).Buy();
    EXPECT_EQ(engine::Prefs().GetInt("Bundle"), 0);
    EXPECT_TRUE(shop->bundles[0]->IsEquipped());
    EXPECT_TRUE(shop->bundles[1]->IsOwned());
    EXPECT_EQ(Caption(1), "Select");
    EXPECT_TRUE(Selectable(1));
    EXPECT_EQ(heard.selects, 0);
}

TEST_F(ShopTest, TooLittleMoneyOrTheEquippedBundleChangesNothing)
{
    // Three refusals in a row: a price of 100 against 50, selecting what is already equipped, and
    // selecting what is not owned. None may spend, save or raise an event.
    Start(50);
    Button(1).Buy();
    EXPECT_FALSE(shop->bundles[1]->IsOwned());
    EXPECT_FLOAT_EQ(store->Balance(0), 50.0f);
    Button(0).Select();
    Button(1).Select(); // not owned
    EXPECT_EQ(heard.selects, 0);
    EXPECT_TRUE(heard.bought.empty());
}

TEST_F(ShopTest, EarningWhileOpenEnablesTheBundlesThatBecameAffordable)
{
    Start(50);
    // 50 + 60 = 110 covers A at 100 but not B at 300. The buttons have to react to the earning
    // itself, as the menu is not initialized again.
    EventRunner::EarnCurrency(0, 60, false);
    EXPECT_TRUE(Button(1).buyButton->Interactable());
    EXPECT_FALSE(Button(2).buyButton->Interactable());
}

TEST_F(ShopTest, ABundleListNotLedByTheDefaultGivesTheSlotToTheFirstListed)
{
    // The list is now B, A, Default. B takes the slot, and the saved value is its saveKey 2, not
    // its list position 0. It is equipped without being owned, so neither state may be inferred
    // from the other.
    Start(0, 3, true, false);
    EXPECT_EQ(shop->bundles[0]->bundleName, "B");
    EXPECT_EQ(engine::Prefs().GetInt("Bundle", -1), 2);
    EXPECT_TRUE(shop->bundles[0]->IsEquipped());
    EXPECT_FALSE(shop->bundles[0]->IsOwned());
    EXPECT_FALSE(shop->bundles[2]->IsEquipped());
}

TEST_F(ShopTest, FewerButtonsThanBundlesIsALoggedDataFault)
{
    // The capture has to exist before Start, because the mismatch is logged during setup.
    support::ConsoleCapture console(Engine().GetConsole());
    Start(0, 2);
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "2 buttons for 3 bundles"));
    // The mismatch is not fatal: the buttons that do exist still get the bundles at their own
    // positions.
    EXPECT_EQ(Button(1).Bundle(), shop->bundles[1].Get());
}

TEST_F(ShopTest, TheShopOpensOnShopOpenAndAnnouncesItsClose)
{
    Start(0);
    KV::MainManager::Instance().EventManager().InvokeEvent(EventTypes::ShopOpen, nullptr);
    // Long enough for the fade to finish, so the alpha can be compared with its end value; the
    // same wait follows Exit.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(menu->CanvasGroup->Alpha(), 1.0f);
    menu->Exit();
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(menu->CanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(heard.closes, 1);
}

} // namespace
} // namespace frameworktest
