#pragma once

#include <glib-object.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace baker {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

/// Owns one reference to a GLib object.
template <class T>
using Object = std::unique_ptr<T, ObjectRelease>;

/// Turns the error that a GLib call left, if any, into an exception about `subject`.
inline void throwOnError(GError* error, const std::string& subject)
{
    if (!error)
        return;
    const std::string message = subject + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace baker
