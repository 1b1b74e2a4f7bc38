#pragma once

#include "framework/panels/FillPanel.h"
#include "framework/panels/GamePanel.h"
#include "framework/panels/PanelManager.h"

namespace Game {

class ChapterProgressBar;

// The in-level interface of the running level; each is nullptr when not there.
namespace Hud {

KV::GamePanel* GamePanel();
KV::FillPanel* StaminaBar();
ChapterProgressBar* ChapterProgress();
KV::PanelManager* IncPanel();

} // namespace Hud

} // namespace Game
