#pragma once

#include <functional>
#include <unordered_map>

namespace plib {

/// A value that calls its subscribers on every assignment, also one that changes nothing.
template <class T>
class ObservableProperty {
public:
    /// False, and no change, if `id` is taken.
    bool subscribe(int id, const std::function<void(T)>& subscriber)
    {
        return subscribers.try_emplace(id, subscriber).second;
    }

    ObservableProperty& operator=(const T& newValue)
    {
        value = newValue;
        for (const auto& [id, subscriber] : subscribers)
            subscriber(value);
        return *this;
    }

    const T& get() const { return value; }
    operator const T&() const { return value; }

private:
    std::unordered_map<int, std::function<void(T)>> subscribers;
    T value{};
};

} // namespace plib
