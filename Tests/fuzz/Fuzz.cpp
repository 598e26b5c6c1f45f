#include "fuzz/Fuzz.h"

#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refusal would write a line.
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    fuzz({data, size});
    return 0;
}
