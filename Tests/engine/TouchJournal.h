#pragma once

#include "engine/input/Input.h"

#include <cmath>
#include <string>
#include <utility>

namespace test {

/// Writes down the input that it hears, as "began 10,20; ended 10,20; back; ".
class TouchJournal {
public:
    void listen(engine::Node& owner, bool claimsTouches = true)
    {
        const auto note = [this](const char* phase) {
            return [this, phase](const engine::Touch& touch) {
                text += phase + std::to_string(std::lround(touch.location.x)) + "," +
                        std::to_string(std::lround(touch.location.y)) + "; ";
            };
        };
        const auto began = [=](const engine::Touch& touch) {
            note("began ")(touch);
            return claimsTouches;
        };
        engine::input().addTouchListener(owner, {began, note("moved "), note("ended "), note("cancelled ")});
        engine::input().addKeyListener(owner, {.onReleased = [this](engine::KeyCode key) {
                                           text += key == engine::KeyCode::Back ? "back; " : "other key; ";
                                       }});
    }

    /// What was heard since the last call.
    std::string take() { return std::exchange(text, {}); }

private:
    std::string text;
};

} // namespace test
