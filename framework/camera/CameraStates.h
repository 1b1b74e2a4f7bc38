#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace KV {

// The rig's cameras; the value indexes `CameraMaster::cameras`.
enum class CameraStates : int32_t { DefaultCamera = 0, FinishCamera = 1 };

// The rig's framing presets; the value indexes `CameraMaster::framingPresets`.
enum class FramingStates : int32_t { Default = 0, Customer = 1 };

// The member a name spells, blanks ignored ("Finish Camera" is FinishCamera); nothing for
// any other name.
std::optional<CameraStates> ParseCameraState(std::string_view name);

} // namespace KV
