/*
 * Sorts signals by their code: the network check and the sign-in get an answer through
 * `answerLater`, a web page goes to xdg-open, and the rest is logged. An address is taken from the
 * payload, checked for its scheme and for blanks, and then passed to a child process. A request
 * that fails on this way ends in a log line, without an answer.
 */
#include "Game/framework/DesktopPeer.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace plugin {
namespace {

bool leadsOutside(const ifaddrs& entry)
{
    constexpr unsigned working = IFF_UP | IFF_RUNNING;
    // `getifaddrs` also lists interfaces without an address, with a null `ifa_addr`.
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    // The loopback bit is part of the mask but not of the expected value, so the comparison
    // demands that both working bits are set and that one is clear.
    return hasAddress && (entry.ifa_flags & (working | IFF_LOOPBACK)) == working;
}

bool isNetworkAvailable()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // Taken over only after success, and freed on both ways out below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (leadsOutside(*entry))
            return true;
    return false;
}

/// Empty if the payload holds none.
std::string addressIn(const char* text)
{
    try {
        Payload payload;
        payload.deserialize(text);
        return payload.at("uri").cast<std::string>();
    } catch (const std::exception&) {
        // An unreadable payload and one without "uri" both become an empty address, which
        // `openInBrowser` then logs and drops.
        return {};
    }
}

/// The opener would as readily run a local file, and some of its ways split an address at blanks.
bool isWebAddress(std::string_view address)
{
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

void openInBrowser(std::string address)
{
    if (!isWebAddress(address)) {
        engine::log("DesktopPeer: \"%s\" is not a web address.", address.c_str());
        return;
    }

    char opener[] = "xdg-open";
    // The argument list wants writable characters and a null at its end, which is why the address
    // comes in by value.
    char* const arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value here; `errno` need not be set.
    if (const int failure = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        engine::log("DesktopPeer: cannot start %s: %s", opener, std::strerror(failure));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void DesktopPeer::receive(int code, const char* text)
{
    switch (code) {
    case SIGNAL_CHECK_NETWORK:
        answerLater(code, isNetworkAvailable() ? ACTION_ON : ACTION_OFF);
        break;
    case SIGNAL_TOGGLE_GOOGLE_PLAY:
        answerLater(code, ACTION_OFF);
        break;
    case SIGNAL_LAUNCH_WEB_PAGE:
        openInBrowser(addressIn(text));
        break;
    default:
        engine::log("DesktopPeer: no service for signal %d:\n%s", code, text);
    }
}

} // namespace plugin
