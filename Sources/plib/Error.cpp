#include "plib/Error.h"

#include "engine/log/Log.h"

namespace plib {

error::error(const char* message) : text(message)
{
    print(message);
}

error::error(const std::string& message) : error(message.c_str()) {}

void error::print(const char* message)
{
    engine::log("An error thrown:\n  %s", message);
}

} // namespace plib
