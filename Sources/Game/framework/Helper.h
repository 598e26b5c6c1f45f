#pragma once

#include "Game/framework/Achievement.h"
#include "Game/framework/AniParam.h"
#include "Game/framework/FontId.h"
#include "engine/scene/Node.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

class LanguageCode;

/// What the scenes have in common: the standard animations, small node recipes, text in the game's
/// image fonts and in the player's language, and the achievement checks. It keeps no state.
class Helper {
public:
    Helper() = delete;

    // Animations (HelperAnimation.cpp)

    /// Unless it says otherwise, the scene takes no input until the animation has ended. It replaces
    /// the animation that the node plays, if any: a slide then goes on from where that one left it.
    static void playAnimation(AniParam param);
    /// Fades the scene to black, taking no more input, and then navigates.
    static void fadeInAndNavigate(BaseScene* scene, long long ms, std::function<BaseScene*()> factory);

    // Nodes (HelperNodes.cpp)

    /// Of the `count` children tagged from `baseTag` up, shows those at `indexes` and hides the others.
    static void setActiveChild(engine::Node* parent, int baseTag, int count, const std::set<int>& indexes);
    static void setActiveChild(engine::Node* parent, int baseTag, int count,
                               std::initializer_list<int> indexes);
    /// The reverse: hides those at `indexes`.
    static void setInactiveChild(engine::Node* parent, int baseTag, int count, const std::set<int>& indexes);
    static void setInactiveChild(engine::Node* parent, int baseTag, int count,
                                 std::initializer_list<int> indexes);

    /// A black rectangle over the whole screen.
    static engine::Node* createScreenCover(std::uint8_t opacity);
    /// Filled, and centred on the node's origin.
    static engine::Node* createRegularPolygon(float radius, int segments, engine::ColorF color);
    /// A node that shows its frames one at a time, all of them once in each `period` of seconds.
    static engine::Node* createRepeatNode(int baseTag, float period, int z,
                                          std::initializer_list<engine::Node*> frames);

    /// Ready-made loading screens: a line of text, or the picture "bg_loading.png".
    static void initLoadingScreenSimple(BaseScene* scene);
    static void initLoadingScreenFirst(BaseScene* scene);

    // Texts (HelperText.cpp)

    /// Registers the font of a `FontId`, and its glow font. Their sprite sheets must be loaded.
    static void loadFont(int id);
    /// A text anchored at its centre. With a glow, the glow is the node and the front its last child.
    static engine::Node* createFromImageFont(int id, const char* text);
    static engine::Node* createFromImageFont(int id, const std::string& text);
    static engine::Node* createFromImageFont(int id, const std::u16string& text);
    /// Changes to the language's own font if font `id` lacks the text's first character.
    static engine::Node* createFromImageFontByLocalizedText(int id, const char* textId);

    /// UTF-8, valid for the life of the process; null while the text table is not loaded.
    static const char* getLocalizedText(const char* textId);
    /// Seconds with one decimal: "12.3" for 12345.
    static std::string toElapsedSeconds(long long ms);
    /// The image of a rank badge from 1 to 5; empty for other ranks.
    static std::string getIconPath(int rank, int);

    // Achievements (HelperAchievement.cpp)

    /// Unlocks and reports an `Achievement` that is newly met. The caller saves when it gets true.
    static bool checkAchievement(int id);
    /// Checks those from `first` to `last`, and tells whether any was unlocked.
    static bool checkAchievements(int first, int last);

private:
    struct HelperInternal;
};

/// The font that stands in for font `id` in a language; throws `plib::error` if there is none.
int __getSpecializedFont(int id, const LanguageCode& language);
/// The glow font of a font, or 0.
int __getBackgroundFont(int id);
