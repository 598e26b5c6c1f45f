#pragma once

#include "plib/DynamicMap.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

/// The one channel to the platform's services: game service, analytics, store, browser and network
/// state. A signal is a code and a value map, which travels as its XML text. Main thread only.
namespace plugin {

enum Signal : int {
    SIGNAL_RESULT = 1000,
    SIGNAL_LEADERBOARD = 2030,
    SIGNAL_ACHIEVEMENT = 2040,
    SIGNAL_TRACK_EVENT = 2050,
    SIGNAL_TOGGLE_GOOGLE_PLAY = 2060,
    SIGNAL_TOGGLE_GAME_CENTER = 2061,
    SIGNAL_LAUNCH_WEB_PAGE = 2070,
    SIGNAL_LAUNCH_APP_STORE = 2080,
    SIGNAL_CHECK_NETWORK = 2110,
};

/// The numbers that a payload holds under "action".
enum Action : int {
    ACTION_OPEN = 0,
    ACTION_SUBMIT = 1,
    ACTION_ON = 2,  ///< Signed in; network available.
    ACTION_OFF = 3, ///< Signed out; no network.
};

using Payload = plib::DynamicMap<std::string>;
using Handler = std::function<void(int code, const Payload& payload)>;

/// The far end of the channel: the Java side of an app (`JavaPeer`), or the desktop (`DesktopPeer`).
class Peer {
public:
    virtual ~Peer() = default;

    /// Takes an outgoing signal. Answers come back through `__INVOKE_CB_NOTIFY_SIGNAL`.
    virtual void receive(int code, const char* text) = 0;

protected:
    /// Answers with an "action" in a later frame, as the Java side does.
    static void answerLater(int code, Action action);
};

/// Set by the entry point. Without a peer, outgoing signals go nowhere.
void setPeer(std::shared_ptr<Peer> peer);

/// Called once before the receiver is installed. No peer needs anything done at that moment.
void init();

/// The receiver of incoming signals; empty until the start-up scene assigns it.
Handler& handler();
/// The codes and payload texts that arrived while there was no receiver, oldest first.
std::deque<std::pair<int, std::string>>& pending_events();
/// Hands those to the receiver.
void handle_pending_events();

void sendSignal(int code, const Payload& payload);
void sendSignal(int code);

/// One function for each request, so that no scene builds a payload itself.
namespace helper {

void showAchievement();
void registerAchievement(const char* id);
void showLeaderboard();
void showLeaderboard(const char* id);
void registerLeaderboard(const char* id, long long score);
void sendEvent(const char* category, const char* action);
void sendEvent(const char* category, const char* action, const char* label);
void launchWebPage(const char* uri);
void launchAppStore(const char* package);
/// Signs in to the game service, or out of it. The new state comes back under the same code.
void toggleGooglePlay();
void toggleGameCenter();
/// The answer comes back under the same code.
void checkNetwork();

} // namespace helper
} // namespace plugin

/// Hands an outgoing signal to the peer.
void __IMPL_SEND_SIGNAL(int code, const char* text);
/// Delivers an incoming signal, or queues it while there is no receiver. A null or empty text is an
/// empty payload; one that does not parse is logged and dropped.
void __INVOKE_CB_NOTIFY_SIGNAL(int code, const char* text);
