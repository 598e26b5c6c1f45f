#pragma once

#include "engine/scene/Node.h"

#include <array>

/// The picture that the loading screen and the lobby share, so that one turns into the other unseen:
/// the sky, the game's title, and a row of dots below it.
struct TitleScreen {
    static constexpr int DOT_COUNT = 9;

    /// Adds the parts to a full-screen layer, standing still.
    static TitleScreen addTo(engine::Node* layer);

    engine::Node* title = nullptr;
    /// From left to right.
    std::array<engine::Node*, DOT_COUNT> dots{};
};
