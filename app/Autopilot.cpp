/*
 * Plays by turning the game's state into one simulated finger and direct calls to panel buttons.
 * Drive lets the thief and the safe go first, then holds the screen while a driver has stamina;
 * holding_ records that the driving finger is down. Decide goes through the waiting panels in a
 * fixed order and stops at the first that takes an answer, so a call presses at most one button.
 * Drive comes before Decide in a frame, since its search fills construction_, which the step
 * reward reads.
 */
#include "app/Autopilot.h"

#include <ostream>

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "framework/level/LevelManager.h"
#include "framework/loading/LevelLoader.h"
#include "framework/panels/WinPanel.h"
#include "framework/rate/AndroidRatePanel.h"
#include "framework/shop/ShopMenu.h"
#include "framework/upgrades/UpgradeButton.h"
#include "game/character/VehicleCharacter.h"
#include "game/citymap/MainMenu.h"
#include "game/construction/ConstructionManager.h"
#include "game/level/Hud.h"
#include "game/rewards/StepCompletePanel.h"
#include "game/sale/BargainPanel.h"
#include "game/thief/RvSafe.h"
#include "game/thief/RvThief.h"
#include "platform/engine/input/PointerInput.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/loop/Trace.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Screen.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

glm::vec2 ScreenCentre()
{
    return { engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f };
}

// The centre, unless a claim panel floats there: a press on it would not drive.
glm::vec2 DrivingPoint()
{
    glm::vec2 centre = ScreenCentre();
    engine::Graphic* target = engine::PointerInput::RaycastTarget(centre);
    if (!target || !target->GetObject().GetComponentInParent<Game::RvElementPanel>()) return centre;
    // On a 1080 x 1920 screen this moves the press from (540, 960) to about (540, 288).
    return { centre.x, engine::Screen::Height() * 0.15f };
}

} // namespace

// Returns null unless a started step has a vehicle character, and also on the first call that sees
// a new step. Drive then finds no driver and presses on a later call, so the lift and the new
// press fall in different frames.
Game::VehicleCharacter* Autopilot::RunningDriver()
{
    if (!construction_)
        construction_ = engine::Ref<Game::ConstructionManager>(engine::Scenes().FindFirst<Game::ConstructionManager>());
    Game::FloorController* floor = construction_ ? construction_->CurrentFloor() : nullptr;
    Game::FloorStep* step = floor ? floor->CurrentStep() : nullptr;
    if (!step || step->CurrentState() != Game::FloorStep::State::Started) return nullptr;
    if (step != step_.Get()) {
        // The finger held over from the last step does not drive this one.
        step_ = engine::Ref<Game::FloorStep>(step);
        // Tiredness belongs to the old step's driver: left set, it would keep the new one waiting
        // for RestedShare.
        resting_ = false;
        if (holding_) Release();
        return nullptr;
    }
    return dynamic_cast<Game::VehicleCharacter*>(step->character.Get());
}

// Two thresholds keep the finger from flickering: it lifts when LowStamina() reports true and
// comes down again at RestedShare. After such a lift, a share of 0.60 keeps resting_ set and the
// finger up, while 0.96 clears it and presses.
void Autopilot::Drive()
{
    if (!KV::LevelLoader::HaveLoadOperation() && (CatchThief() || OpenSafe())) return;
    // A player touches the level only once the loading screen is gone.
    Game::VehicleCharacter* driver = KV::LevelLoader::HaveLoadOperation() ? nullptr : RunningDriver();
    Game::CharacterData* data = driver ? driver->Data() : nullptr;
    if (!data) {
        if (holding_) Release();
        return;
    }
    if (holding_ && data->LowStamina()) {
        resting_ = true;
        Release();
    } else if (!holding_ && (!resting_ || data->StaminaPercent() >= RestedShare)) {
        resting_ = false;
        Press();
    }
}

namespace {

bool TakesPresses(const KV::PanelManager& panel)
{
    return panel.GetObject().ActiveInHierarchy() && panel.CanvasGroup && panel.CanvasGroup->Interactable();
}

// Fully shown: a panel fading out still takes presses, but a player has already answered it.
bool Settled(const KV::PanelManager& panel)
{
    return TakesPresses(panel) && panel.CanvasGroup->Alpha() >= 1.0f;
}

} // namespace

void Autopilot::Decide(bool playMore)
{
    // Nothing is pressed while an ad is up.
    if (engine::Time().TimeScale() <= 0.0f || KV::LevelLoader::HaveLoadOperation()) return;
    // Upgrades are bought where the game waits for the player, so what they cost and when does not
    // depend on how the driving went.
    if (WaitingForThePlayer()) {
        // Coins still flying to the counter are counted once they land, so the player looks a moment.
        double now = engine::Time().RealTime();
        // The first call that finds a screen waiting starts the clock: one seen at 10.0 s gets no
        // answer before 12.0 s.
        if (!waitingSince_) waitingSince_ = now;
        if (now - *waitingSince_ < LookSeconds) return;
        // The clock keeps its start after a purchase, so further upgrades follow one per call,
        // without a new wait, until nothing more can be bought.
        if (BuyUpgrade()) return;
        // Cleared before the screen is answered, so that the next one gets a look of its own.
        waitingSince_.reset();
    }
    if (AnswerRatePrompt() || TakeStepReward() || AnswerOffer() || LeaveSuccessScreen()) return;
    if (playMore && !VisitShop()) PlayFromTheMenu();
}

bool Autopilot::WaitingForThePlayer() const
{
    Game::StepCompletePanel* reward = Game::Hud::StepRewardPanel();
    if (reward && reward->Shown() && TakesPresses(*reward)) return true;
    KV::WinPanel* win = engine::Scenes().FindFirst<KV::WinPanel>();
    return win && TakesPresses(*win);
}

bool Autopilot::TakeStepReward()
{
    Game::StepCompletePanel* panel = Game::Hud::StepRewardPanel();
    if (!panel || !panel->Shown() || !TakesPresses(*panel)) return false;
    Game::FloorController* floor = construction_ ? construction_->CurrentFloor() : nullptr;
    int floorIndex = construction_ ? construction_->CurrentFloorIndex() : 0;
    int stepIndex = floor ? floor->CurrentStepIndex() : 0;
    // Both indices count from zero while the printed step counts from one: step 2.1 is 1 + 0 = 1,
    // odd, so plain; step 2.2 is 1 + 1 = 2, even, so by video if one is ready.
    bool video = (floorIndex + stepIndex) % 2 == 0 && panel->VideoReady();
    int amount = video ? panel->Reward() * panel->bonusMultiply : panel->Reward();
    if (lines_)
        *lines_ << "reward " << amount << (video ? " by video" : " plain") << " for step " << floorIndex + 1 << "."
                << stepIndex + 1 << "\n";
    if (video)
        panel->WatchAd();
    else
        panel->NoThanks();
    return true;
}

// Buys at most one upgrade, from the first button in search order whose item can be upgraded; a
// button without an item is passed over.
bool Autopilot::BuyUpgrade()
{
    for (KV::UpgradeButton* button : engine::Scenes().FindAll<KV::UpgradeButton>(true)) {
        KV::UpgradeItemData* item = button->item.Get();
        if (!item || !item->CanUpgrade(true)) continue;
        int price = item->CurrentPrice();
        button->Upgrade();
        ++upgrades_;
        if (lines_)
            *lines_ << "upgrade " << item->name << " to level " << item->currentLevel << " for " << price << "\n";
        return true;
    }
    return false;
}

bool Autopilot::AnswerOffer()
{
    KV::GamePanel* game = Game::Hud::GamePanel();
    auto* panel = game ? dynamic_cast<Game::BargainPanel*>(game->bargainPanel.Get()) : nullptr;
    if (!panel || !panel->Accepting() || !TakesPresses(*panel)) return false;
    if (!panel->AdButtonShown()) {
        panel->NextCustomerButton();
        return true;
    }
    KV::MainManager& hub = KV::MainManager::Instance();
    // Level index 0 or 2 takes the video, 1 the plain offer. Without a level manager the offer is
    // accepted plainly.
    bool video = hub.levelManager && hub.LevelManager().CurrentLevelIndex() % 2 == 0;
    if (video)
        panel->AdButton();
    else
        panel->AcceptButton();
    return true;
}

bool Autopilot::LeaveSuccessScreen()
{
    KV::WinPanel* win = engine::Scenes().FindFirst<KV::WinPanel>();
    if (!win || !TakesPresses(*win)) return false;
    win->HandleNextLevel();
    return true;
}

bool Autopilot::PlayFromTheMenu()
{
    Game::MainMenu* menu = engine::Scenes().FindFirst<Game::MainMenu>();
    if (!menu || !menu->PlayEnabled() || !TakesPresses(*menu)) return false;
    menu->Play();
    return true;
}

bool Autopilot::AnswerRatePrompt()
{
    KV::MainManager* hub = KV::MainManager::Existing();
    KV::AndroidRatePanel* panel = hub ? hub->androidRatePanel.Get() : nullptr;
    // A panel still fading out after its answer would be counted as a second prompt, so it must be
    // fully shown.
    if (!panel || !Settled(*panel)) return false;
    // The count is read before it grows: 0 on the first prompt gives "maybe later", 1 on the
    // second gives "rate", as do higher counts.
    bool rate = ratePrompts_++ > 0;
    if (lines_) *lines_ << "rate prompt answered " << (rate ? "rate" : "maybe later") << "\n";
    if (rate)
        panel->RateButtonClick();
    else
        panel->MaybeButtonClick();
    return true;
}

namespace {

KV::ShopBundleButton* AffordableBundle(KV::ShopMenu& shop)
{
    for (const auto& button : shop.buttons) {
        KV::ShopBundleButton* bundle = button.Get();
        if (bundle && bundle->buyButton && bundle->buyButton->GetObject().ActiveSelf() &&
            bundle->buyButton->Interactable())
            return bundle;
    }
    return nullptr;
}

} // namespace

// Keeps no state of its own: the panels show how far the visit is. A settled menu with a bundle to
// buy opens the shop, and a settled shop buys one bundle per call and exits when none is left.
// With none left, the menu case returns false and Decide can press play.
bool Autopilot::VisitShop()
{
    // Both panels hide their objects once faded out.
    KV::ShopMenu* shop = engine::Scenes().FindFirst<KV::ShopMenu>(true);
    Game::MainMenu* menu = engine::Scenes().FindFirst<Game::MainMenu>(true);
    if (!shop || !menu) return false;
    KV::ShopBundleButton* bundle = AffordableBundle(*shop);
    if (Settled(*shop)) {
        if (bundle) {
            if (lines_)
                *lines_ << "shop bought " << bundle->Bundle()->bundleName << " for " << bundle->Bundle()->bundlePrice
                        << "\n";
            bundle->Buy();
        } else {
            shop->Exit();
        }
        return true;
    }
    if (!bundle || !Settled(*menu)) return false;
    menu->Shop();
    return true;
}

namespace {

// Where a tap lands on the thief, when it is on screen.
std::optional<glm::vec2> ThiefOnScreen(const Game::RvThief& thief)
{
    engine::Camera* camera = engine::Camera::Main();
    engine::Collider* collider = thief.clickCollider.Get();
    if (!camera || !collider) return std::nullopt;
    glm::vec3 screen = camera->WorldToScreenPoint(collider->Shape().center);
    // A point behind the camera has a depth of zero or less and can still project into the
    // screen's bounds, so depth is tested too.
    if (screen.z <= 0.0f || !engine::Screen::Bounds().Contains({ screen.x, screen.y })) return std::nullopt;
    return glm::vec2(screen.x, screen.y);
}

bool RewardedReady(const char* placement)
{
    KV::MainManager* hub = KV::MainManager::Existing();
    return hub && hub->HasPelloraAdsManager() && hub->PelloraAdsManager().GetRewardedStatus(placement);
}

} // namespace

// Takes one thief from Watching through Pressed, Tapped and Claimed to Done, at most one stage per
// call, and returns true while driving must wait. A thief other than the one in thief_ starts
// again at Watching; Done is final for the same thief, so it is tapped once.
bool Autopilot::CatchThief()
{
    Game::RvThief* thief = engine::Scenes().FindFirst<Game::RvThief>();
    if (thief != thief_.Get()) {
        thief_ = engine::Ref<Game::RvThief>(thief);
        thiefChase_ = ThiefChase::Watching;
    }
    if (!thief || thief->HeistEnded()) return false;
    switch (thiefChase_) {
    case ThiefChase::Watching: {
        auto point = thief->HeistStarted() && !thief->IsFalled() ? ThiefOnScreen(*thief) : std::nullopt;
        if (!point) return false;
        // The finger comes off the screen first: press and release of the tap are frames of their own.
        if (holding_) {
            Release();
            return true;
        }
        engine::Trace::Emit("touch", { { "action", "press" }, { "by", "autopilot" }, { "on", "thief" } });
        // Leaves holding_ false, since this is not the driving finger; the Pressed stage does the
        // lifting.
        engine::PointerInput::Press(*point);
        thiefChase_ = ThiefChase::Pressed;
        return true;
    }
    case ThiefChase::Pressed: {
        engine::Trace::Emit("touch", { { "action", "release" }, { "by", "autopilot" }, { "on", "thief" } });
        engine::PointerInput::Release(engine::PointerInput::Position());
        thiefChase_ = ThiefChase::Tapped;
        return true;
    }
    case ThiefChase::Tapped: {
        Game::RvElementPanel* panel = thief->Panel();
        if (!thief->IsFalled() || !panel) {
            thiefChase_ = ThiefChase::Done;
            return false;
        }
        if (!Settled(*panel)) return true;
        // The tests run left to right, so the claim is pressed only with a video ready; a press
        // that is refused counts as letting go.
        if (!RewardedReady(Game::RvThief::Placement) || !panel->claimButton || !panel->claimButton->Press()) {
            if (lines_) *lines_ << "thief let go\n";
            thiefChase_ = ThiefChase::Done;
            return false;
        }
        if (lines_) *lines_ << "thief caught: " << thief->CurrentReward() << " by video\n";
        thiefChase_ = ThiefChase::Claimed;
        return true;
    }
    case ThiefChase::Claimed:
        // A video that did not pay leaves the thief down; driving on lets it run.
        if (engine::Time().TimeScale() > 0.0f) thiefChase_ = ThiefChase::Done;
        return thiefChase_ == ThiefChase::Claimed;
    case ThiefChase::Done:
        return false;
    }
    return false;
}

bool Autopilot::OpenSafe()
{
    Game::RvSafe* safe = engine::Scenes().FindFirst<Game::RvSafe>();
    if (safe != safe_.Get()) {
        safe_ = engine::Ref<Game::RvSafe>(safe);
        safeClaimed_ = false;
    }
    // After the attempt it is busy only while time stands still, as it does under an ad.
    if (safeClaimed_) return engine::Time().TimeScale() <= 0.0f;
    Game::RvElementPanel* panel = safe ? safe->Panel() : nullptr;
    if (!panel || !Settled(*panel)) return false;
    // The finger comes off the screen to tap the claim.
    if (holding_) {
        Release();
        return true;
    }
    // Set before the attempt, so a safe whose claim failed is not tried again.
    safeClaimed_ = true;
    if (!RewardedReady(Game::RvSafe::Placement) || !panel->claimButton || !panel->claimButton->Press()) {
        if (lines_) *lines_ << "safe left shut\n";
        return false;
    }
    if (lines_) *lines_ << "safe opened: " << safe->CurrentReward() << " by video\n";
    return true;
}

void Autopilot::Press()
{
    engine::Trace::Emit("touch", { { "action", "press" }, { "by", "autopilot" } });
    // Kept so that Release lifts at the same point, even if a claim panel has come or gone and
    // DrivingPoint() would now differ.
    pressedAt_ = DrivingPoint();
    engine::PointerInput::Press(pressedAt_);
    holding_ = true;
}

void Autopilot::Release()
{
    engine::Trace::Emit("touch", { { "action", "release" }, { "by", "autopilot" } });
    engine::PointerInput::Release(pressedAt_);
    holding_ = false;
}

} // namespace app
