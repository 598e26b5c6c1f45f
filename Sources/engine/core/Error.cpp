/*
 * Logs each error as it is constructed; "%s" keeps percent signs in the message literal.
 */
#include "engine/core/Error.h"

#include "engine/log/Log.h"

namespace engine {

Error::Error(const std::string& message) : std::runtime_error(message)
{
    log("%s", message.c_str());
}

} // namespace engine
