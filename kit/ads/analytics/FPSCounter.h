#pragma once

#include "platform/engine/objects/Behaviour.h"

#include <string>

// A frames-per-second button at a position given in fractions of the screen.
class FPSCounter : public engine::Behaviour {
public:
    void SetPosition(float x, float y);
    int Fps() const { return fps_; }
    // The button's label as drawn this frame.
    std::string Label() const { return std::to_string(fps_); }
    float X() const { return x_; }
    float Y() const { return y_; }

protected:
    void Update() override;

private:
    int fps_ = 0;
    float expSmoothingFactor_ = 0.9f;
    float refreshFrequency_ = 0.4f;
    float timeSinceUpdate_ = 0.0f;
    float averageFps_ = 1.0f;
    float x_ = 0.0f;
    float y_ = 0.0f;
};
