#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Bytes as text and back (RFC 4648), in the standard alphabet or the URL-safe one.
namespace base64 {

/// Always padded with "=", in both alphabets.
std::string encode(const void* data, unsigned length, bool urlsafe);

/// Decodes up to the first character outside the alphabet, so it never fails. No NUL is added.
std::shared_ptr<unsigned char> decode(const char* text, unsigned* outLength, bool urlsafe);

/// Decodes the whole text or throws `plib::error`. XML's whitespace (space, tab, CR, LF) may stand
/// anywhere, as tools that wrap or indent the text write it; any other character outside the
/// alphabet, groups that are not whole, and padding that is out of place or covers bits that are set
/// are refused.
std::string decode_strict(std::string_view text, bool urlsafe);

/// The value of a character, or -1 outside the alphabet.
int __lookup(char c);
int __lookup_urlsafe(char c);

bool __is_base64(unsigned char c);
bool __is_base64_urlsafe(unsigned char c);

} // namespace base64
