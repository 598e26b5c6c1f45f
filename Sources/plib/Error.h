#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace plib {

/// The one exception type of the game. It writes its message to the log as it is created, so the
/// reason is known even when nothing catches it.
class error : public std::exception {
public:
    explicit error(const char* message);
    explicit error(const std::string& message);

    const char* what() const noexcept override { return text.what(); }

    static void print(const char* message);

private:
    /// Holds the message in a form that is copied without throwing.
    std::runtime_error text;
};

/// Thrown by a visitor to end an iteration early. It is no failure and logs nothing.
class terminate_iter : public std::exception {};

} // namespace plib
