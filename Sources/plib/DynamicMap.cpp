#include "plib/DynamicMap.h"

#include "plib/Xml.h"
#include "plib/XmlAttribute.h"

#include <rapidxml/rapidxml.hpp>

#include <memory>
#include <optional>

using plib::Dynamic;
using plib::DynamicType;

namespace {

/// How the values of one type stand in the XML form.
struct TextForm {
    DynamicType type;
    const char* name;
    std::string (*write)(const Dynamic& value);
    Dynamic (*read)(const char* text);
};

template <class T>
std::string toText(const T& value)
{
    if constexpr (std::same_as<T, std::string>)
        return value;
    else
        return plib::DynamicFormatter<T>::invoke(value);
}

/// The parsers read a text without a number as 0, and wrap an integer too large for its type, which
/// would pass a damaged file off as sound.
template <class T>
T requireNumber(const char* text)
{
    if (const std::optional<T> number = plib::DynamicParser<T>::tryInvoke(text))
        return *number;
    throw plib::error("DynamicMap::deserialize() number is not valid!");
}

template <class T>
T fromText(const char* text)
{
    if constexpr (std::same_as<T, std::string>)
        return text;
    else if constexpr (std::same_as<T, bool>)
        return Dynamic::parse<bool>(text);
    else
        return requireNumber<T>(text);
}

template <class T>
constexpr TextForm textForm(DynamicType type, const char* name)
{
    return {type, name, [](const Dynamic& value) { return toText(value.cast<T>()); },
            [](const char* text) { return Dynamic(fromText<T>(text)); }};
}

constexpr TextForm TEXT_FORMS[] = {
    textForm<bool>(DynamicType::Bool, "bool"),        textForm<int>(DynamicType::Int32, "int32"),
    textForm<long long>(DynamicType::Int64, "int64"), textForm<float>(DynamicType::Float, "float"),
    textForm<double>(DynamicType::Double, "double"),  textForm<std::string>(DynamicType::String, "string"),
};

const TextForm& formOf(DynamicType type, const char* caller)
{
    for (const TextForm& form : TEXT_FORMS)
        if (form.type == type)
            return form;
    throw plib::error(plib::make_str("%0() type is not valid!", caller));
}

} // namespace

const char* __getTypeString(DynamicType type)
{
    return formOf(type, __func__).name;
}

DynamicType __parseType(const char* text)
{
    if (!text)
        throw plib::error("__parseType() input is null!");
    for (const TextForm& form : TEXT_FORMS)
        if (nameHash(form.name) == nameHash(text))
            return form.type;
    throw plib::error("__parseType() input is not valid!");
}

std::string __toString(DynamicType type, const Dynamic& value)
{
    return formOf(type, __func__).write(value);
}

Dynamic __parseDynamic(DynamicType type, const char* text)
{
    return formOf(type, __func__).read(text);
}

namespace plib {

template <class K>
void DynamicMap<K>::insert(const K& key, const Dynamic& value)
{
    if (!entries.try_emplace(key, value).second)
        throw error("DynamicMap::insert() Key already exists!");
}

template <class K>
std::string DynamicMap<K>::serialize() const
{
    std::string text = "<DynamicMap>\n";
    for (const auto& [key, value] : entries) {
        const DynamicType type = value.getType();
        text += make_str("  <Dynamic key=\"%0\" type=\"%1\">%2</Dynamic>\n", toText(key),
                         __getTypeString(type), __toString(type, value));
    }
    return text + "</DynamicMap>";
}

template <class K>
void DynamicMap<K>::deserialize(const char* text)
{
    clear();

    const shared_buf<char> xml = make_xmlbuf(text);
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    document->template parse<0>(xml.get());
    const rapidxml::xml_node<>* root = document->first_node();
    if (!root)
        throw error("DynamicMap::deserialize() root is not found!");

    for (const auto* entry = root->first_node("Dynamic"); entry; entry = entry->next_sibling()) {
        const Dynamic value = __parseDynamic(__parseType(find_attribute(*entry, "type")), entry->value());
        const char* key = find_attribute(*entry, "key");
        if (!key)
            throw error("DynamicMap::deserialize() key is not found!");
        insert(fromText<K>(key), value);
    }
}

template class DynamicMap<int>;
template class DynamicMap<long long>;
template class DynamicMap<std::string>;

} // namespace plib
