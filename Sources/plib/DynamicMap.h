#pragma once

#include "plib/Dynamic.h"
#include "plib/Hash.h"

#include <string>
#include <unordered_map>

namespace plib {

/// Typed values by key (`int`, `long long` or `std::string`), with one XML text form that the
/// settings, the records, the text tables and the platform signals all share:
///
///     <DynamicMap>
///       <Dynamic key="84357380" type="float">1.000000</Dynamic>
///     </DynamicMap>
///
/// Texts are written unescaped, which stored files and the Java side rely on.
template <class K>
class DynamicMap {
public:
    /// Throws `plib::error` if the key is taken.
    void insert(const K& key, const Dynamic& value);
    /// Throws `std::out_of_range` if the key is missing.
    const Dynamic& at(const K& key) const { return entries.at(key); }
    bool contains(const K& key) const { return entries.contains(key); }
    void erase(const K& key) { entries.erase(key); }
    void clear() { entries.clear(); }
    std::size_t size() const { return entries.size(); }

    auto find(const K& key) { return entries.find(key); }
    auto find(const K& key) const { return entries.find(key); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    std::string serialize() const;
    /// Replaces the content. A bad text throws `plib::error` or `rapidxml::parse_error` (both are a
    /// `std::exception`) and leaves the entries that were read before the fault.
    void deserialize(const char* text);

private:
    std::unordered_map<K, Dynamic> entries;
};

extern template class DynamicMap<int>;
extern template class DynamicMap<long long>;
extern template class DynamicMap<std::string>;

} // namespace plib

/// The name of a type in the XML form, and the type of a name.
const char* __getTypeString(plib::DynamicType type);
plib::DynamicType __parseType(const char* text);

/// The text of a value in the XML form, and the value of a text.
std::string __toString(plib::DynamicType type, const plib::Dynamic& value);
plib::Dynamic __parseDynamic(plib::DynamicType type, const char* text);
