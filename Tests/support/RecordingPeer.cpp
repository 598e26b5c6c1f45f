/*
 * Keeps each outgoing signal with its parsed payload, and answers two of the codes through the
 * plugin's delayed reply. The sign-in toggle flips a flag and reports the new state, so the first
 * one answers on; a network check is answered with on each time.
 */
#include "support/RecordingPeer.h"

#include <set>

namespace test {

std::vector<int> RecordingPeer::codes() const
{
    std::vector<int> all;
    for (const Signal& signal : signals)
        all.push_back(signal.code);
    return all;
}

std::vector<std::string> RecordingPeer::sent(int code) const
{
    std::vector<std::string> payloads;
    for (const Signal& signal : signals)
        if (signal.code == code)
            payloads.push_back(describe(signal.payload));
    return payloads;
}

void RecordingPeer::receive(int code, const char* text)
{
    signals.push_back({code, {}});
    signals.back().payload.deserialize(text);

    if (code == plugin::SIGNAL_TOGGLE_GOOGLE_PLAY) {
        signedIn = !signedIn;
        answerLater(code, signedIn ? plugin::ACTION_ON : plugin::ACTION_OFF);
    } else if (code == plugin::SIGNAL_CHECK_NETWORK) {
        answerLater(code, plugin::ACTION_ON);
    }
}

std::string describe(const plugin::Payload& payload)
{
    // The set sorts the entries, so the text does not depend on the payload's own order.
    std::set<std::string> entries;
    for (const auto& [key, value] : payload)
        entries.insert(key + "=" + __toString(value.getType(), value));

    std::string text;
    for (const std::string& entry : entries)
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

} // namespace test
