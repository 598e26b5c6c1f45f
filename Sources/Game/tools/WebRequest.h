#pragma once

#include "Game/tools/HttpResponseData.h"

#include <string>

/// The account pages of the test server, whose address is a setting of the build. Each request
/// blocks until its answer is there.
class WebRequest {
public:
    /// The server's answer to the key page; its code is `NO_RESPONSE` if there was none.
    static HttpResponseData GetPublicKey();

    /// Sends the four fields, encrypted with the server's key (DER, as Base64). Throws `plib::error`
    /// if they cannot be encrypted or the server does not answer.
    static HttpResponseData Join(const char* publicKey, const char16_t* name, const char* text, int number,
                                 long long bigNumber);

    /// The server has no login page: this always throws `plib::error`.
    static HttpResponseData Login(const char*, const char*, const char*, int, long long);
};

/// The form body that carries `data` under RSA-OAEP with the check byte behind it; empty if the key
/// is no key or the data does not fit one block.
std::string __rsa_encode(const char* publicKey, const char* data, unsigned length, unsigned char checkByte);
