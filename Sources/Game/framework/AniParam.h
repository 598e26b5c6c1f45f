#pragma once

#include "engine/core/Geometry.h"

#include <functional>

class BaseScene;

namespace engine {
class Node;
}

/// The standard animations with which dialogs, menus and panels come and go.
enum AniType : int {
    ANI_SHOW_POPUP_BUBBLE = 1000, ///< Grows from nothing, a little too far, and settles.
    ANI_HIDE_POPUP_BUBBLE = 1001,
    ANI_SHOW_POPUP_TOAST = 1010, ///< Rises from below the screen to its middle.
    ANI_HIDE_POPUP_TOAST = 1011,
    ANI_SHOW_INTERFACE = 1020, ///< Slides in from one side.
    ANI_HIDE_INTERFACE = 1021,
};

/// Whether an animation plays, or its end is shown at once: for a window that the player has just
/// turned away from, or that runs no frames in the background, only the end of what it shows is worth
/// seeing.
enum class Pace { Animated, AtOnce };

/// One animation for `Helper::playAnimation`.
struct AniParam {
    BaseScene* scene = nullptr;
    engine::Node* node = nullptr;
    /// An `AniType`.
    int type = 0;
    /// In milliseconds of game time; none shows the end at once.
    int duration = 0;

    // Slides only. The node, `length` long, crosses one side of an area of `size` that begins at
    // `offset` on the slide's axis.
    engine::Size size = {};
    float length = 0;
    float offset = 0;
    /// The side, as a `sxlib::QuadDirection`.
    int direction = 0;

    /// Whether the scene takes no input while it plays, as it does for dialogs and menus. Controls
    /// that slide in but answer at once hold none.
    bool holdsInput = true;

    /// Called after the last frame; may be empty.
    std::function<void(engine::Node*)> onFinish = {};
};

/// `milliseconds`, or none at all.
constexpr int durationAt(Pace pace, int milliseconds)
{
    return pace == Pace::AtOnce ? 0 : milliseconds;
}

// The steps of the animations: each gives the node its state at a progress `t` from 0 to 1.
void __Ani_ShowPopupBubble(engine::Node* node, float t);
void __Ani_HidePopupBubble(engine::Node* node, float t);
void __Ani_ShowPopupToast(engine::Node* node, float t);
void __Ani_HidePopupToast(engine::Node* node, float t);
void __Ani_ShowInterface(engine::Node* node, float t, const AniParam& param);
void __Ani_HideInterface(engine::Node* node, float t, const AniParam& param);
