#include "plib/Encode.h"

#include "plib/Error.h"
#include "plib/Format.h"
#include "plib/Hash.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <string_view>

namespace plib::encode {

namespace {

struct Entity {
    char character;
    const char* name;
};

constexpr Entity ENTITIES[] = {{'<', "lt"}, {'>', "gt"}, {'&', "amp"}, {'"', "quot"}, {'\'', "apos"}};

using Converter = std::codecvt<char16_t, char8_t, std::mbstate_t>;

/// Runs one direction of the standard converter over a whole text.
template <class To, class From, class Step>
std::basic_string<To> convert(std::basic_string_view<From> text, Step step)
{
    constexpr std::size_t MOST_UNITS_PER_UNIT = 3;
    std::basic_string<To> result(text.size() * MOST_UNITS_PER_UNIT, To());

    std::mbstate_t state{};
    const From* const end = text.data() + text.size();
    const From* read = nullptr;
    To* written = nullptr;
    (std::use_facet<Converter>(std::locale::classic()).*step)(state, text.data(), end, read, result.data(),
                                                              result.data() + result.size(), written);
    if (read != end)
        throw std::range_error("plib::encode: the text is not valid Unicode");
    result.resize(written - result.data());
    return result;
}

char characterOf(const std::string& name)
{
    for (const Entity& entity : ENTITIES)
        if (nameHash(entity.name) == nameHash(name.c_str()))
            return entity.character;
    throw error("plib::encode::decodeXmlEntity() unknown entity");
}

} // namespace

std::string conv_u16_to_u8(const char16_t* text)
{
    return conv_u16_to_u8(std::u16string_view(text));
}

std::string conv_u16_to_u8(std::u16string_view text)
{
    const std::u8string bytes = convert<char8_t>(text, &Converter::out);
    return {bytes.begin(), bytes.end()};
}

std::u16string conv_u8_to_u16(const char* text)
{
    const std::u8string bytes(text, text + std::strlen(text));
    return convert<char16_t>(std::u8string_view(bytes), &Converter::in);
}

std::string encode_xml_entity(const char* text)
{
    std::string result;
    for (const char character : std::string_view(text ? text : "")) {
        const auto* entity = std::ranges::find(ENTITIES, character, &Entity::character);
        if (entity == std::end(ENTITIES))
            result += character;
        else
            result += make_str("&%0;", entity->name);
    }
    return result;
}

std::string decode_xml_entity(const char* text)
{
    std::string result;
    for (const char* next = text; next && *next; ++next) {
        if (*next != '&') {
            result += *next;
            continue;
        }
        const char* const end = std::strchr(next, ';');
        if (!end)
            throw error("plib::encode::decodeXmlEntity() entity is not closed");
        result += characterOf(std::string(next + 1, end));
        next = end;
    }
    return result;
}

} // namespace plib::encode
