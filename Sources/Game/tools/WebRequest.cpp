/*
 * Asks the account server for its key and sends it a join. `Join()` puts the fields into one text,
 * has `__rsa_encode()` encrypt it into a form body, passes that through `alterBody()` and posts
 * it; the answers are read by `__parse_response()`. A failed transfer becomes a response code in
 * `GetPublicKey()` but leaves `Join()` as an exception.
 */
#include "Game/tools/WebRequest.h"

#include "BuildSettings.h"
#include "Game/framework/Base64.h"
#include "Game/tools/Crypto.h"
#include "Game/tools/HttpRequest.h"
#include "plib/Encode.h"
#include "plib/Error.h"
#include "plib/Format.h"

#include <cstdio>
#include <functional>
#include <numeric>

namespace {

constexpr std::string_view FORM_FIELD = "input=";

static_assert(std::string_view(settings::JOIN_LABEL).size() == 7);

std::string pageUrl(const char* page)
{
    return plib::make_str("http://%0/%1", settings::ACCOUNT_SERVER, page);
}

/// Overwrites both ends of the encoded value. No server can decrypt the result, but this is
/// deliberate: it is the form in which a join goes over the wire.
void alterBody(std::string& body)
{
    // The body must not be empty, or `size() - 2` would wrap round; `Join()` checks that first.
    // The field name takes characters 0 to 5, so the second replacement hits characters 6 and 7,
    // and the length stays the same.
    body.replace(body.size() - 2, 2, "AB");
    body.replace(FORM_FIELD.size(), 2, "AA");
}

} // namespace

std::string __rsa_encode(const char* publicKey, const char* data, unsigned length, unsigned char checkByte)
{
    unsigned derLength = 0;
    const auto der = base64::decode(publicKey, &derLength, false);
    crypto::RsaKey key;
    if (!crypto::RsaKey::setUpLibrary() || !key.import({der.get(), derLength}))
        return {};

    auto value = key.encrypt({crypto::bytesOf({data, length}), length}, settings::JOIN_LABEL);
    if (!value)
        return {};
    // Added after the encryption, so it takes up none of the room that the single RSA block has
    // for data.
    value->push_back(checkByte);
    return std::string(FORM_FIELD) +
           base64::encode(value->data(), static_cast<unsigned>(value->size()), true);
}

HttpResponseData WebRequest::GetPublicKey()
{
    try {
        return __parse_response(libcurl::HttpRequest(pageUrl("key.aspx").c_str()));
    } catch (const plib::error&) {
        // Gives a failed transfer a code of its own, distinct from the `NO_VALID_DATA` of a page
        // that arrived but could not be read.
        return {HttpResponseData::NO_RESPONSE, "Failed to get response."};
    }
}

HttpResponseData WebRequest::Join(const char* publicKey, const char16_t* name, const char* text, int number,
                                  long long bigNumber)
{
    // The name "Ann", the text "x" and the numbers 5 and 7 make nine bytes, three of them tabs.
    const std::string data =
        plib::make_str("%0\t%1\t%2\t%3", plib::encode::conv_u16_to_u8(name), text, number, bigNumber);
    std::printf("original data: %zu bytes\n", data.size());

    // The XOR of all bytes: 0x41 and 0x09 give 0x48. Where char is signed, high bytes become
    // negative ints, but the cast keeps just the low eight bits, which are still right.
    const auto checkByte =
        static_cast<unsigned char>(std::accumulate(data.begin(), data.end(), 0, std::bit_xor()));
    std::string body = __rsa_encode(publicKey, data.data(), static_cast<unsigned>(data.size()), checkByte);
    if (body.empty())
        throw plib::error("WebRequest::Join() failed to encrypt data.");
    alterBody(body);
    std::puts(body.c_str());

    const std::string page = libcurl::HttpRequest(pageUrl("join.aspx").c_str(), body.c_str());
    std::puts(page.c_str());
    return __parse_response(page);
}

HttpResponseData WebRequest::Login(const char*, const char*, const char*, int, long long)
{
    throw plib::error("Not implemented!");
}
