/*
 * Answers which scenes and dialogs the running game shows, each under a name. One table pairs the
 * names with tests of the current scene, and both public functions walk it, so a new row reaches
 * both at once. The tests look at the game afresh on each call and keep nothing. Several can hold
 * together: a paused level outside the tutorial is both "pause" and "level".
 */
#include "WholeGame/monkey/Sights.h"

#include "Game/framework/Helper.h"
#include "Game/menus/CreditScene.h"
#include "Game/menus/InitScene.h"
#include "Game/play/PlayScene.h"
#include "support/WholeGame.h"

#include <algorithm>

namespace test {
namespace {

using Test = std::function<bool()>;

/// Whether the current scene is a `Scene` for which `holds`.
template <class Scene>
Test in(std::function<bool(const Scene&)> holds = [](const Scene&) { return true; })
{
    // `holds` is copied into the test, because the table outlives this call. Without a scene of
    // this type the answer is no, and `holds` is not asked.
    return [holds] {
        const Scene* scene = WholeGame::scene<Scene>();
        return scene && holds(*scene);
    };
}

template <class Scene>
Test dialogWithText(const char* textId)
{
    // The text is looked up when the test runs, not when the table is built, so it follows a
    // change of language. It has to equal a shown text as a whole.
    return in<Scene>([textId](const Scene& scene) {
        return std::ranges::count(shownTexts(*scene.getLayer(LAYER_DIALOG)),
                                  Helper::getLocalizedText(textId)) > 0;
    });
}

template <class Scene>
Test dialogWithImage(const char* frame)
{
    return in<Scene>([frame](const Scene& scene) {
        return std::ranges::count(shownImages(*scene.getLayer(LAYER_DIALOG)), frame) > 0;
    });
}

bool hasOptionsOpen(const MainScene& lobby)
{
    return lobby.getMenuState() == MainScene::MenuState::Open;
}

bool awaitsStartTap(const PlayScene& level)
{
    // The one dialog that is a bare button, and lies on no other.
    return level.getModalCount() == 1 && !level.isNavigating() &&
           dynamic_cast<sxlib::Button*>(level.getSurfaceNode(SURFACE_MODAL_DIALOG));
}

const std::map<std::string, Test>& table()
{
    // "planets" and "grid" split one scene by the same flag, so exactly one of them holds there.
    static const std::map<std::string, Test> SIGHTS{
        {"start-up", in<InitScene>()},
        {"lobby", in<MainScene>()},
        {"options", in<MainScene>(hasOptionsOpen)},
        {"quit the game?", dialogWithText<MainScene>("quit_title")},
        {"signed out", dialogWithText<MainScene>("logout_title")},
        {"planets", in<LevelScene>(std::not_fn(&LevelScene::isZoomedIn))},
        {"grid", in<LevelScene>(&LevelScene::isZoomedIn)},
        {"level dialog", dialogWithImage<LevelScene>("dlg_frame_play.png")},
        {"level dialog with skip", dialogWithImage<LevelScene>("dlg_icon_skip.png")},
        {"not signed in", dialogWithText<LevelScene>("gp_not_connected")},
        {"first rate-us", dialogWithText<LevelScene>("rateus1")},
        {"second rate-us", dialogWithText<LevelScene>("rateus2")},
        {"tutorial", in<PlayScene>(&PlayScene::isTutorial)},
        {"tutorial cleared", dialogWithText<PlayScene>("tutclear1")},
        {"level", in<PlayScene>(std::not_fn(&PlayScene::isTutorial))},
        {"tap to start", in<PlayScene>(awaitsStartTap)},
        {"pause", dialogWithImage<PlayScene>("menu_frame.png")},
        {"quit the level?", dialogWithText<PlayScene>("quit_title")},
        {"failed", dialogWithText<PlayScene>("fail_title")},
        {"cleared", dialogWithText<PlayScene>("star")},
        {"fake ending", dialogWithText<PlayScene>("ending_fake_1")},
        {"credits", in<CreditScene>()},
        {"end of the credits", in<CreditScene>(&CreditScene::canLeave)},
    };
    return SIGHTS;
}

} // namespace

Sights allSights()
{
    Sights names;
    for (const auto& [name, isShowing] : table())
        names.insert(name);
    return names;
}

void noteSights(Sights& seen)
{
    // `contains` comes first, so a sight already noted is not tested again.
    for (const auto& [name, isShowing] : table())
        if (!seen.contains(name) && isShowing())
            seen.insert(name);
}

} // namespace test
