#pragma once

#include <string>

namespace Game {

// What the progress bar and the step events show of a step or a city level.
class StepData {
public:
    // The localised name replaces `stepName` when there is one.
    void Init();

    std::string stepName;
    std::string stepNameLocalizeID;
    std::string stepIcon;
    bool hideProgressIcon = false;
    bool showInProgress = false;
};

} // namespace Game
