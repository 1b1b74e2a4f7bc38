/*
 * Drops spaces, tabs and line breaks, then compares exactly, case included: "Default Camera"
 * matches, "default camera" does not.
 */
#include "framework/camera/CameraStates.h"

#include <string>

namespace KV {

std::optional<CameraStates> ParseCameraState(std::string_view name)
{
    std::string compact;
    for (char c : name)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    if (compact == "DefaultCamera") return CameraStates::DefaultCamera;
    if (compact == "FinishCamera") return CameraStates::FinishCamera;
    return std::nullopt;
}

} // namespace KV
