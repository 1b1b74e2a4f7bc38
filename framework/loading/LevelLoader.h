#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/loading/LoadingSequence.h"

namespace KV {

class LoadingScreen;

// Runs one loading sequence at a time behind "LoadingScene". Its state lives on an object kept
// across loads, so it belongs to the running engine.
class LevelLoader {
public:
    // The shared sequence, emptied. While a load runs it belongs to that load: build only when
    // HaveLoadOperation() is false.
    static LoadingSequence& Sequence();
    // Ignored while a load runs. `sequence` must outlive the load (the shared one does).
    static void StartLoadingOperation(LoadingSequence& sequence, std::string activeScene,
        std::function<void()> onLoadingStart, std::function<void()> onLoadingEnd);
    static bool HaveLoadOperation();
    static bool HaveScene(std::string_view scene);
    // The screen of the running load, or nullptr.
    static LoadingScreen* GetLoadingScreen();

    static constexpr std::string_view loadingScene_ = "LoadingScene";
};

} // namespace KV
