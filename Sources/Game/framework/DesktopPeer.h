#pragma once

#include "Game/framework/Plugin.h"

namespace plugin {

/// The platform's services as far as a desktop has them. It answers the network check from the
/// machine's interfaces, answers a sign-in with "signed out" because there is no game service, opens
/// web pages in the user's browser, and logs the rest. It sends nothing over the network.
class DesktopPeer : public Peer {
public:
    void receive(int code, const char* text) override;
};

} // namespace plugin
