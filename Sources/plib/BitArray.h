#pragma once

#include <climits>
#include <stdexcept>
#include <type_traits>

namespace plib {

/// The bits of an `int` or a `long long` as flags. An index outside them throws `std::out_of_range`.
template <class T>
class BitArray {
public:
    static constexpr int length() { return sizeof(T) * CHAR_BIT; }
    static constexpr bool checkBoundary(int i) { return i >= 0 && i < length(); }

    bool get(int i) const { return (bits & maskOf(i, "BitArray::get()")) != 0; }

    void set(int i, bool on = true)
    {
        const T mask = maskOf(i, "BitArray::set()");
        bits = on ? bits | mask : bits & ~mask;
    }

    void clear(int i) { set(i, false); }

    /// All flags as one number, flag i at bit i.
    T serialize() const { return bits; }
    void deserialize(T value) { bits = value; }

private:
    static T maskOf(int i, const char* caller)
    {
        if (!checkBoundary(i))
            throw std::out_of_range(caller);
        return static_cast<T>(std::make_unsigned_t<T>{1} << i);
    }

    T bits = 0;
};

} // namespace plib
