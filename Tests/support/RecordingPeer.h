#pragma once

#include "Game/framework/Plugin.h"

#include <string>
#include <vector>

namespace test {

/// Stands in for the platform: it writes down every outgoing signal, and has a game service that can
/// be signed in to. Its answers arrive in a later frame.
class RecordingPeer : public plugin::Peer {
public:
    struct Signal {
        int code = 0;
        plugin::Payload payload;
    };

    /// Oldest first.
    std::vector<Signal> signals;
    /// Flipped by each sign-in toggle.
    bool signedIn = false;

    /// The codes of all signals so far.
    std::vector<int> codes() const;
    /// The payloads sent under a code, as `describe` gives them.
    std::vector<std::string> sent(int code) const;

    void receive(int code, const char* text) override;
};

/// A payload's entries in the order of their keys: "action=SKIP category=PLAY label=2_14".
std::string describe(const plugin::Payload& payload);

} // namespace test
