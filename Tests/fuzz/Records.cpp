#include "Game/framework/Records.h"
#include "Game/framework/Base64.h"
#include "fuzz/Fuzz.h"

namespace {

/// Records that were taken in must be taken in again after the next save.
void loadSaveAndLoad(const std::string& text)
{
    Records records;
    if (accepts([&] { records = Records::parse(text.c_str()); }))
        Records::parse(records.serialize().c_str());
}

/// Fresh records with `map` as an inner map, where no mutation would get through the base64.
std::string withInnerMap(int key, const std::string& map)
{
    plib::DynamicMap<int> entries;
    entries.deserialize(Records().serialize().c_str());
    entries.erase(key);
    entries.insert(key, base64::encode(map.data(), static_cast<unsigned>(map.size()), false));
    return entries.serialize();
}

} // namespace

void fuzz(const std::string& input)
{
    loadSaveAndLoad(input);
    loadSaveAndLoad(withInnerMap(nameHash("record_star"), input));
    loadSaveAndLoad(withInnerMap(nameHash("record_time"), input));
}
