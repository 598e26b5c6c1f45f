#pragma once

#include "plib/Dynamic.h"

#include <optional>

// The attributes of a rapidxml element. Templates, so that only the readers include that library.

namespace plib {

/// Null if the element has no such attribute.
template <class Element>
const char* find_attribute(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    return attribute ? attribute->value() : nullptr;
}

/// A text that is no number counts as 0.
template <class Element>
std::optional<int> find_int_attribute(const Element& element, const char* name)
{
    if (const char* text = find_attribute(element, name))
        return Dynamic::parse<int>(text);
    return std::nullopt;
}

} // namespace plib
