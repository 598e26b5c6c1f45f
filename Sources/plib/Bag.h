#pragma once

#include "plib/Error.h"
#include "plib/Random.h"

#include <deque>

namespace plib {

/// A pool that gives each of its elements back once, in random order.
template <class T>
class Bag {
public:
    void push(const T& item) { items.push_back(item); }
    bool empty() const { return items.empty(); }

    T pop()
    {
        if (items.empty())
            throw error("Bag::pop() Bag is empty!");
        const auto drawn = items.begin() + plib::rand(static_cast<unsigned>(items.size() - 1));
        T item = std::move(*drawn);
        items.erase(drawn);
        return item;
    }

private:
    std::deque<T> items;
};

} // namespace plib
