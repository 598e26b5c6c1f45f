#include "Game/tools/HttpResponseData.h"
#include "fuzz/Fuzz.h"

/// This reader answers a bad page with a code, never with an exception.
void fuzz(const std::string& input)
{
    __parse_response(input);
}
