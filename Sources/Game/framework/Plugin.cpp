/*
 * Carries signals both ways between the game and a single peer. Outgoing maps are serialized and
 * given to the peer; incoming text is parsed and handed to the receiver, or queued until
 * `handle_pending_events` runs with a receiver in place. Peer, receiver and queue are
 * function-local statics, created on first use.
 */
#include "Game/framework/Plugin.h"

#include "LibSxkit/LibSxkit.h"
#include "engine/log/Log.h"

#include <exception>
#include <optional>

namespace plugin {
namespace {

std::shared_ptr<Peer>& currentPeer()
{
    static std::shared_ptr<Peer> peer;
    return peer;
}

std::optional<Payload> parsePayload(int code, const std::string& text)
{
    try {
        Payload payload;
        if (!text.empty())
            payload.deserialize(text.c_str());
        return payload;
    } catch (const std::exception&) {
        engine::log("plugin: signal %d is dropped, its payload does not parse.", code);
        return std::nullopt;
    }
}

} // namespace

void Peer::answerLater(int code, Action action)
{
    Payload payload;
    payload.insert("action", static_cast<int>(action));
    // The closure owns the serialized text, because `payload` is gone by the time it runs.
    sxlib::scheduleFunc(
        [code, text = payload.serialize()] { __INVOKE_CB_NOTIFY_SIGNAL(code, text.c_str()); });
}

void setPeer(std::shared_ptr<Peer> peer)
{
    currentPeer() = std::move(peer);
}

void init() {}

Handler& handler()
{
    static Handler receiver;
    return receiver;
}

std::deque<std::pair<int, std::string>>& pending_events()
{
    static std::deque<std::pair<int, std::string>> events;
    return events;
}

void handle_pending_events()
{
    auto& events = pending_events();
    // Without a receiver, delivery would queue each event again and the loop would never end.
    while (handler() && !events.empty()) {
        const auto [code, text] = std::move(events.front());
        // Taken off before delivery, so a receiver that calls back in here does not meet the same
        // event again.
        events.pop_front();
        __INVOKE_CB_NOTIFY_SIGNAL(code, text.c_str());
    }
}

void sendSignal(int code, const Payload& payload)
{
    __IMPL_SEND_SIGNAL(code, payload.serialize().c_str());
}

void sendSignal(int code)
{
    sendSignal(code, Payload());
}

} // namespace plugin

void __IMPL_SEND_SIGNAL(int code, const char* text)
{
    engine::log("__IMPL_SEND_SIGNAL()");
    // The copied pointer keeps the peer alive during the call, even if `setPeer` replaces it
    // meanwhile.
    if (const auto peer = plugin::currentPeer())
        peer->receive(code, text);
}

void __INVOKE_CB_NOTIFY_SIGNAL(int code, const char* text)
{
    const std::string received = text ? text : "";
    const auto payload = plugin::parsePayload(code, received);
    if (!payload)
        return;

    if (plugin::handler()) {
        plugin::handler()(code, *payload);
    } else {
        engine::log("plugin::handler() is null!");
        // The text is queued, not the map, so it is parsed a second time on delivery.
        plugin::pending_events().emplace_back(code, received);
    }
}
