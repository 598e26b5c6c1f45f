#include "fuzz/Fuzz.h"
#include "plib/DynamicMap.h"

namespace {

template <class Key>
void readAndWrite(const std::string& input)
{
    plib::DynamicMap<Key> map;
    if (accepts([&] { map.deserialize(input.c_str()); }))
        map.serialize();
}

} // namespace

void fuzz(const std::string& input)
{
    readAndWrite<int>(input);
    readAndWrite<long long>(input);
    readAndWrite<std::string>(input);
}
