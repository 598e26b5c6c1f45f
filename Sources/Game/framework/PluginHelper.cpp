/*
 * Builds the outgoing requests: `action` and `text` make the entries, and `send` gathers them into
 * a payload for `sendSignal`. The toggles and the network check need no values, so they send the
 * code with an empty payload. None of these functions returns an answer.
 */
#include "Game/framework/Plugin.h"

#include "plib/Encode.h"

#include <initializer_list>

namespace plugin::helper {
namespace {

using Entry = std::pair<const char*, plib::Dynamic>;

/// A value map writes strings as they are, and the "&" of an address would make its XML unreadable.
Entry text(const char* key, const char* value)
{
    return {key, plib::encode::encode_xml_entity(value)};
}

// Takes an int, so an `Action` enumerator is stored as its plain number.
Entry action(int number)
{
    return {"action", number};
}

void send(Signal code, std::initializer_list<Entry> entries)
{
    Payload payload;
    for (const auto& [key, value] : entries)
        payload.insert(key, value);
    sendSignal(code, payload);
}

} // namespace

void showAchievement()
{
    send(SIGNAL_ACHIEVEMENT, {action(ACTION_OPEN)});
}

void registerAchievement(const char* id)
{
    send(SIGNAL_ACHIEVEMENT, {action(ACTION_SUBMIT), text("key", id)});
}

void showLeaderboard()
{
    send(SIGNAL_LEADERBOARD, {action(ACTION_OPEN)});
}

void showLeaderboard(const char* id)
{
    // The same code and action as the overload without an id; only the added "key" tells them
    // apart.
    send(SIGNAL_LEADERBOARD, {action(ACTION_OPEN), text("key", id)});
}

void registerLeaderboard(const char* id, long long score)
{
    send(SIGNAL_LEADERBOARD, {action(ACTION_SUBMIT), text("key", id), {"value", score}});
}

void sendEvent(const char* category, const char* action)
{
    // Here "action" holds the event's own text and not an `Action` number. The parameter also
    // hides the function `action` in this body.
    send(SIGNAL_TRACK_EVENT, {text("category", category), text("action", action)});
}

void sendEvent(const char* category, const char* action, const char* label)
{
    send(SIGNAL_TRACK_EVENT, {text("category", category), text("action", action), text("label", label)});
}

void launchWebPage(const char* uri)
{
    send(SIGNAL_LAUNCH_WEB_PAGE, {text("uri", uri)});
}

void launchAppStore(const char* package)
{
    send(SIGNAL_LAUNCH_APP_STORE, {text("package", package)});
}

void toggleGooglePlay()
{
    sendSignal(SIGNAL_TOGGLE_GOOGLE_PLAY);
}

void toggleGameCenter()
{
    sendSignal(SIGNAL_TOGGLE_GAME_CENTER);
}

void checkNetwork()
{
    sendSignal(SIGNAL_CHECK_NETWORK);
}

} // namespace plugin::helper
