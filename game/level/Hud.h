#pragma once

#include "framework/panels/FillPanel.h"
#include "framework/panels/GamePanel.h"
#include "framework/panels/PanelManager.h"

namespace Game {

class ChapterProgressBar;
class StepCompletePanel;

// The in-level interface of the running level; each is nullptr when not there.
namespace Hud {

KV::GamePanel* GamePanel();
KV::FillPanel* StaminaBar();
ChapterProgressBar* ChapterProgress();
KV::PanelManager* IncPanel();
StepCompletePanel* StepRewardPanel();

} // namespace Hud

} // namespace Game
