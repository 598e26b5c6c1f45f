#pragma once

#include "plib/Error.h"
#include "plib/Format.h"

#include <optional>
#include <string>
#include <variant>

namespace plib {

enum class DynamicType { None = 0, Bool, Int32, Int64, Float, Double, String };

/// Writes a bool or a number as text.
template <class T>
struct DynamicFormatter {
    static std::string invoke(const T& value)
    {
        if constexpr (std::same_as<T, bool>)
            return value ? "true" : "false";
        else
            return make_str(value);
    }
};

/// Reads a bool or a number from text, with a decimal point whatever the locale. A bool is exactly
/// "true" or "false"; a number is the longest one that the text begins with, or 0.
template <class T>
struct DynamicParser {
    static T invoke(const char* text);
    /// As `invoke`, but nothing where the text begins with no number that a `T` can hold: for an
    /// integer, "nan" and "4294967299" in an `int` give nothing, while "7abc" still gives 7.
    static std::optional<T> tryInvoke(const char* text);
};

template <>
bool DynamicParser<bool>::invoke(const char* text);

/// A value of one of six types. It keeps the type that it was made with, and is read back as
/// exactly that type: there are no conversions.
class Dynamic {
public:
    Dynamic(bool value) : heldValue(value) {}
    Dynamic(int value) : heldValue(value) {}
    Dynamic(long long value) : heldValue(value) {}
    Dynamic(float value) : heldValue(value) {}
    Dynamic(double value) : heldValue(value) {}
    Dynamic(std::string value) : heldValue(std::move(value)) {}
    Dynamic(const char* text) : heldValue(std::string(text)) {}

    DynamicType getType() const { return static_cast<DynamicType>(heldValue.index() + 1); }

    /// The held value, which may be changed in place. Throws `plib::error` for any other type.
    template <class T>
    T& cast() const
    {
        if (T* value = std::get_if<T>(&heldValue))
            return *value;
        throw error("Dynamic::cast() Trying to cast wrong type.");
    }

    template <class T>
    std::string toString() const
    {
        return DynamicFormatter<T>::invoke(cast<T>());
    }

    template <class T>
    static T parse(const char* text)
    {
        return DynamicParser<T>::invoke(text);
    }

private:
    /// In the order of `DynamicType`.
    mutable std::variant<bool, int, long long, float, double, std::string> heldValue;
};

} // namespace plib
