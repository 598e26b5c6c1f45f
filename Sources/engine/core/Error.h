#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure of the engine: a missing file or frame, unreadable data, misuse. The message is logged
/// at once, so that it is seen even if nothing catches the error.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
};

} // namespace engine
