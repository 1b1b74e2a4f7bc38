/*
 * Runs the sale of the finished construction from the first customer to the payout. Events on the
 * level bus drive it: finishing the construction brings in a customer, whose arrival sets a random
 * price and reopens the panel, and the panel's buttons then raise the next customer, accept or
 * video event. Accepting and a paid video meet in ShakeHandsAndSell, which completes the sale
 * after a delay. The current customer, the offer and the number of customers left are shared by
 * all these steps.
 */
#include "game/sale/BargainController.h"

#include "framework/ads/PelloraAdsManager.h"
#include "framework/boot/MainManager.h"
#include "framework/events/EventRunner.h"
#include "framework/utility/Delayer.h"
#include "game/construction/ConstructionManager.h"
#include "game/level/Bus.h"
#include "game/level/Hud.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/ComponentRegistry.h"

namespace Game {

using KV::Managers::Events::EventArgs;
using KV::Managers::Events::EventRunner;

void BargainController::Describe(engine::ComponentRegistry& registry)
{
    registry.AddComponent<BargainController>("BargainController")
        .Field("bargainSystem", &BargainController::bargainSystem)
        .Field("myCharacter", &BargainController::myCharacter)
        .Field("customers", &BargainController::customers)
        .Field("priceMinMax", &BargainController::priceMinMax)
        .Field("lastPriceMinMax", &BargainController::lastPriceMinMax)
        .Field("nextCustomerCount", &BargainController::nextCustomerCount)
        .Field("acceptDelay", &BargainController::acceptDelay);
}

void BargainController::Initialize()
{
    Bus::RegisterForLevel(
        EventTypes::OnFinishConstrucktion, Bus::BusCallback::Bind<&BargainController::OnFinishConstrucktion>(this));
    Bus::RegisterForLevel(EventTypes::OnNextCustomer, Bus::BusCallback::Bind<&BargainController::NextCustomer>(this));
    Bus::RegisterForLevel(EventTypes::OnAcceptOffer, Bus::BusCallback::Bind<&BargainController::AcceptOffer>(this));
    Bus::RegisterForLevel(
        EventTypes::OnBargainAdButtonClicked, Bus::BusCallback::Bind<&BargainController::OnAdButtonClicked>(this));
}

// A sale still waiting for its delay is dropped when the controller is disabled, so it neither
// pays nor ends the level afterwards.
void BargainController::OnDisable()
{
    KV::Delayer::CancelDelay(saleDelay_);
}

BargainPanel* BargainController::Panel() const
{
    KV::GamePanel* game = Hud::GamePanel();
    return game ? dynamic_cast<BargainPanel*>(game->bargainPanel.Get()) : nullptr;
}

// Null before the first draw, when the index is -1, and also when the chosen entry is unset;
// callers have to check.
BargainCharacter* BargainController::Customer() const
{
    if (bargainCharIndex < 0 || bargainCharIndex >= static_cast<int>(customers.size())) return nullptr;
    return customers[static_cast<size_t>(bargainCharIndex)].Get();
}

void BargainController::OnFinishConstrucktion(EventArgs*)
{
    // Later finish events are ignored, so they cannot bring in another customer or use up one of
    // the count.
    if (started_) return;
    started_ = true;
    if (bargainSystem) bargainSystem->SetActive(true);
    if (myCharacter) myCharacter->MoveToBargainPoint();
    GetRandomCharacter();
    if (BargainPanel* panel = Panel()) panel->Appear(nullptr);
}

void BargainController::NextCustomer(EventArgs*)
{
    GetRandomCharacter();
}

// A present customer walks out first and the next is drawn only on completion of that walk, so the
// two never overlap. With nobody there the draw happens at once.
void BargainController::GetRandomCharacter()
{
    BargainCharacter* current = Customer();
    if (!current) {
        GetNextChar();
        return;
    }
    engine::Ref<BargainController> self(this);
    current->MoveToDefaultPoint([self] {
        if (self) self->GetNextChar();
    });
}

// The count drops before the price is set. Starting from 3, the first customer leaves 2, the
// second 1 and the third 0, which makes the third the last.
void BargainController::GetNextChar()
{
    nextCustomerCount -= 1;
    if (customers.empty()) {
        UpdatePrice();
        return;
    }
    // The draw covers the whole list each time, so the customer who just left can come back.
    bargainCharIndex = engine::Random().NextInt(0, static_cast<int>(customers.size()));
    engine::Ref<BargainController> self(this);
    if (BargainCharacter* customer = Customer())
        customer->MoveToBargainPoint([self] {
            // The price waits for the arrival; until then the panel accepts no press. Without a
            // usable customer it is set directly, so the sale can still go on.
            if (self) self->UpdatePrice();
        });
    else
        UpdatePrice();
}

void BargainController::UpdatePrice()
{
    BargainPanel* panel = Panel();
    glm::ivec2 range = priceMinMax;
    // At or below zero: a count of 0 in the data still ends with a last customer.
    if (nextCustomerCount <= 0) {
        if (panel) panel->ShowAdButton();
        range = lastPriceMinMax;
    }
    // The upper bound is exclusive, so adding 1 lets the highest price occur: 100 to 200 is drawn
    // as 100 up to but not including 201.
    offerPrice = engine::Random().NextInt(range.x, range.y + 1);
    if (panel) panel->SetOfferPrice(offerPrice);
}

void BargainController::AcceptOffer(EventArgs*)
{
    ShakeHandsAndSell();
}

// The handshake starts now and the payout follows after acceptDelay. The handle is kept so that
// OnDisable can cancel it.
void BargainController::ShakeHandsAndSell()
{
    if (myCharacter) myCharacter->AcceptOffer();
    if (BargainCharacter* customer = Customer()) customer->AcceptOffer();
    saleDelay_ = KV::Delayer::Delay(acceptDelay, *this, [this] { CompleteSale(); });
}

void BargainController::OnAdButtonClicked(EventArgs*)
{
    KV::MainManager& hub = KV::MainManager::Instance();
    if (!hub.HasPelloraAdsManager()) return;
    engine::Ref<BargainController> self(this);
    hub.PelloraAdsManager().GetRewarded(
        [self] {
            BargainController* sale = self.Get();
            if (!sale) return;
            // An offer of 250 becomes 1250, and CompleteSale later pays that stored value.
            sale->offerPrice *= VideoMultiplier;
            if (BargainPanel* panel = sale->Panel()) {
                panel->SetOfferPrice(sale->offerPrice);
                // Has to follow SetOfferPrice, which opens the panel for presses; here the sale is
                // already being closed.
                panel->SetAccepting(false);
            }
            sale->ShakeHandsAndSell();
        },
        BargainPanel::AdPlacement,
        [self] {
            // Nothing was paid: the same offer can be taken or watched for again.
            if (BargainController* sale = self.Get())
                if (BargainPanel* panel = sale->Panel()) panel->SetAccepting(true);
        });
}

void BargainController::CompleteSale()
{
    // Guards the payout, so a second delayed call neither pays nor reports success again.
    if (sold_) return;
    sold_ = true;
    EventRunner::EarnCurrency(0, static_cast<float>(offerPrice), false);
    if (BargainPanel* panel = Panel()) panel->Disappear();
    EventRunner::LevelSuccess();
    engine::Preferences& prefs = engine::Prefs();
    // The saved floor and step belong to the construction just sold and are removed with it.
    prefs.DeleteKey(ConstructionManager::CurrentFloorKey);
    prefs.DeleteKey(FloorController::CurrentStepKey);
    if (!prefs.HasKey(FirstLevelCompletedKey)) prefs.SetInt(FirstLevelCompletedKey, 1);
}

} // namespace Game
