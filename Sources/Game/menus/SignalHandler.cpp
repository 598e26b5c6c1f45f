/*
 * Turns signals from the platform plugin into changes of the local records. Numbers in a payload
 * pass through one checked reader, and an empty result leaves the records untouched. Signing in
 * also checks achievements and registers the scores reached so far, while signing out lets the
 * lobby show it.
 */
#include "Game/menus/SignalHandler.h"

#include "BuildSettings.h"
#include "Game/framework/AppConf.h"
#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/TextData.h"
#include "Game/menus/MainScene.h"
#include "engine/log/Log.h"

#include <optional>

namespace {

std::optional<int> readNumber(int code, const plugin::Payload& payload, const char* name)
{
    // The name is looked for before at() is called, and the type must be exactly Int32: a whole
    // number held in another type is dropped too.
    if (payload.contains(name) && payload.at(name).getType() == plib::DynamicType::Int32)
        return payload.at(name).cast<int>();
    engine::log("__plugin_handler(): signal %d is dropped: \"%s\" is missing or no integer.", code, name);
    return std::nullopt;
}

/// Brings the game service up to date with the records.
void onSignedIn()
{
    LocalData* records = LocalData::instance();
    records->setGPGActivated(true);

    // The two before these are given for a deed, which the records cannot tell.
    Helper::checkAchievements(ACHIEVEMENT_STARS_50, ACHIEVEMENT_COUNT - 1);
    // A score of 0 counts as none and is not registered.
    for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet)
        if (const int score = records->getScore(planet))
            plugin::helper::registerLeaderboard(settings::LEADERBOARD_IDS.at(planet), score);
    records->save();
}

void onSignedOut()
{
    LocalData::instance()->setGPGActivated(false);
    LocalData::instance()->save();
    // The cast gives null in any other scene, so only the lobby shows the sign-out.
    if (auto* lobby = dynamic_cast<MainScene*>(BaseScene::getCurrentScene()))
        lobby->showGooglePlayLogout();
}

} // namespace

bool __isConfigurationLoaded()
{
    return AppConf::instance()->isLoaded() && LocalData::instance()->isLoaded() &&
           TextData::instance()->isLoaded();
}

void __plugin_handler(int code, const plugin::Payload& payload)
{
    using namespace plugin;

    if (code == SIGNAL_CHECK_NETWORK) {
        const auto action = readNumber(code, payload, "action");
        if (action && (*action == ACTION_ON || *action == ACTION_OFF))
            LocalData::instance()->setNetworkAvailable(action == ACTION_ON);
    } else if (code == SIGNAL_TOGGLE_GOOGLE_PLAY) {
        const auto action = readNumber(code, payload, "action");
        // An empty optional equals no value, so a dropped signal takes neither branch.
        if (action == ACTION_ON)
            onSignedIn();
        else if (action == ACTION_OFF)
            onSignedOut();
    } else if (code == SIGNAL_RESULT) {
        if (const auto result = readNumber(code, payload, "return"))
            engine::log("result: %d", *result);
    }
}
