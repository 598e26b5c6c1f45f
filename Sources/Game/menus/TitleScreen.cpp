#include "Game/menus/TitleScreen.h"

#include "Game/framework/GameApp.h"
#include "Game/framework/Placement.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Vec2 TITLE_OFFSET{0, 35};

/// The dots lie on a shallow arch, and shrink towards its ends.
constexpr float DOT_ROW_Y = 44;
constexpr float DOT_SPACING = 80;
constexpr float DOT_SHRINKING = 0.15f;
/// How far a dot lies below the row, by its distance from the middle one.
constexpr std::array DOT_DROPS{8.0f, 8.6f, 9.8f, 11.6f, 14.0f};

} // namespace

TitleScreen TitleScreen::addTo(engine::Node* layer)
{
    TitleScreen screen;
    addAtCenter(layer, Sprite::createFromFile("bg_intro.jpg"));
    screen.title = addSpriteAtCenter(layer, "intro_title.png", TITLE_OFFSET);

    for (int i = 0; i < DOT_COUNT; ++i) {
        const int place = i - DOT_COUNT / 2;
        const Vec2 offset{DOT_SPACING * static_cast<float>(place),
                          DOT_ROW_Y - GameApp::DESIGN_HEIGHT / 2.0f - DOT_DROPS.at(std::abs(place))};
        screen.dots.at(i) = addSpriteAtCenter(layer, "intro_p1.png", offset);
        screen.dots.at(i)->setScale(1 - DOT_SHRINKING * static_cast<float>(std::abs(place)));
    }
    return screen;
}
