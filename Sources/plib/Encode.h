#pragma once

#include <string>
#include <string_view>

namespace plib::encode {

/// Between UTF-16 and UTF-8. Invalid input throws `std::range_error`.
std::string conv_u16_to_u8(const char16_t* text);
/// Every unit of the text, 0 included.
std::string conv_u16_to_u8(std::u16string_view text);
std::u16string conv_u8_to_u16(const char* text);

/// Replaces the five characters that XML reserves by their entities.
std::string encode_xml_entity(const char* text);
/// The reverse. Any other entity, or one that never ends, throws `plib::error`.
std::string decode_xml_entity(const char* text);

} // namespace plib::encode
