/*
 * Keeps touch and key listeners in one list, newest first, and walks a copy of it for each event.
 * Entries are shared, so a finger claimed during a walk stays claimed in the lasting list. An
 * entry whose owner has expired is passed over until the next addition clears it out.
 */
#include "engine/input/Input.h"

#include "engine/scene/Node.h"

#include <type_traits>

namespace engine {

namespace {

// `Event` is deduced from the callback alone, so the argument need not match it exactly. Calling
// an empty function would throw.
template <class Event>
void tell(const std::function<void(Event)>& callback, std::type_identity_t<Event> event)
{
    if (callback)
        callback(event);
}

} // namespace

void Input::addTouchListener(Node& owner, TouchListener listener)
{
    add({.owner = owner.watch(), .touches = std::move(listener)});
}

void Input::addKeyListener(Node& owner, KeyListener listener)
{
    add({.owner = owner.watch(), .keys = std::move(listener)});
}

void Input::add(Entry entry)
{
    std::erase_if(entries, [](const auto& old) { return old->owner.expired(); });
    entries.insert(entries.begin(), std::make_shared<Entry>(std::move(entry)));
}

void Input::removeAllListeners()
{
    // An event that is under way has its own list of them.
    for (const auto& entry : std::exchange(entries, {}))
        entry->owner.reset();
}

void Input::dispatchTouch(TouchPhase phase, const Touch& touch)
{
    forEachListening([&](Entry& entry) {
        const TouchListener& listener = entry.touches;
        // The claim is lifted in every phase and only a move puts it back, so an end or a cancel
        // releases the finger.
        const bool claimed = entry.claimedFingers.erase(touch.finger) > 0;
        if (phase == TouchPhase::Began) {
            if (listener.onBegan && listener.onBegan(touch))
                entry.claimedFingers.insert(touch.finger);
        } else if (claimed && phase == TouchPhase::Moved) {
            entry.claimedFingers.insert(touch.finger);
            tell(listener.onMoved, touch);
        } else if (claimed) {
            tell(phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled, touch);
        }
    });
}

void Input::dispatchKey(KeyPhase phase, KeyCode key)
{
    forEachListening([&](Entry& entry) {
        tell(phase == KeyPhase::Pressed ? entry.keys.onPressed : entry.keys.onReleased, key);
    });
}

void Input::forEachListening(const std::function<void(Entry&)>& deliver)
{
    // The copy and the reference keep a listener and its owner whole while it runs.
    for (const auto& entry : std::vector(entries)) {
        // The locked pointer does not own the node; the counted `Ref` is what keeps it alive
        // during delivery.
        const Ref<Node> owner = entry->owner.lock().get();
        if (owner && owner->isInRunningScene())
            deliver(*entry);
    }
}

} // namespace engine
