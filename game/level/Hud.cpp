/*
 * Finds the panels of the level's interface through one cached UIManager. Each getter walks from
 * that manager to its panel and gives nullptr at the first link that is missing, so callers have
 * to check each result.
 */
#include "game/level/Hud.h"

#include "framework/panels/UIManager.h"
#include "game/level/ChapterProgressBar.h"
#include "game/rewards/StepCompletePanel.h"
#include "platform/engine/loop/Engine.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scenes/Scenes.h"

namespace Game::Hud {

namespace {

// Found again only once the one found has gone with its scene.
KV::UIManager* UI()
{
    static engine::Ref<KV::UIManager> cached;
    // A search that finds nothing leaves the cache empty, so the next call searches again.
    if (!cached) cached = engine::Ref<KV::UIManager>(engine::Scenes().FindFirst<KV::UIManager>(true));
    return cached.Get();
}

} // namespace

KV::GamePanel* GamePanel()
{
    KV::UIManager* ui = UI();
    return ui ? ui->gamePanel.Get() : nullptr;
}

KV::FillPanel* StaminaBar()
{
    KV::GamePanel* panel = GamePanel();
    return panel ? panel->staminaBar.Get() : nullptr;
}

ChapterProgressBar* ChapterProgress()
{
    KV::GamePanel* panel = GamePanel();
    // The cast also gives nullptr when the panel holds another kind of fill panel.
    return panel ? dynamic_cast<ChapterProgressBar*>(panel->chapterProgress.Get()) : nullptr;
}

KV::PanelManager* IncPanel()
{
    KV::UIManager* ui = UI();
    return ui ? ui->incPanel.Get() : nullptr;
}

StepCompletePanel* StepRewardPanel()
{
    KV::UIManager* ui = UI();
    return ui ? dynamic_cast<StepCompletePanel*>(ui->stepCompletePanel.Get()) : nullptr;
}

} // namespace Game::Hud
