#include "Game/tools/WebRequest.h"
#include "BuildSettings.h"
#include "Game/framework/Base64.h"
#include "Game/tools/HttpRequest.h"
#include "OnePageServer.h"
#include "support/Throws.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstring>

using namespace testing;

namespace {

constexpr const char* NO_DATA = "Failed to find valid data.";

auto isResponse(long long code, const std::string& message)
{
    return FieldsAre(code, message);
}

/// The server's key pair, in an implementation that shares nothing with ours.
class ServerKey {
public:
    std::string publicText() const
    {
        unsigned char* der = nullptr;
        const int length = i2d_PublicKey(key.get(), &der);
        std::string text = base64::encode(der, length, false);
        OPENSSL_free(der);
        return text;
    }

    std::string decrypt(const std::string& cipher) const
    {
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(context.get());
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING);
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1());
        EVP_PKEY_CTX_set0_rsa_oaep_label(context.get(), OPENSSL_strdup(settings::JOIN_LABEL),
                                         std::strlen(settings::JOIN_LABEL));

        unsigned char plain[256];
        std::size_t length = sizeof plain;
        const auto* bytes = reinterpret_cast<const unsigned char*>(cipher.data());
        if (EVP_PKEY_decrypt(context.get(), plain, &length, bytes, cipher.size()) != 1)
            return "(does not decrypt)";
        return {plain, plain + length};
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_RSA_gen(2048), EVP_PKEY_free};
};

std::string decodeFormValue(const std::string& body)
{
    unsigned length = 0;
    const auto bytes = base64::decode(body.c_str() + std::strlen("input="), &length, true);
    return {bytes.get(), bytes.get() + length};
}

} // namespace

TEST(AnswerPage, ReadsTheDivsOfTheBody)
{
    const std::tuple<std::string, long long, std::string> cases[] = {
        {"<html><br><body>\n<div id='code'>-5000000000</div>\n<div id='message'>a &amp; "
         "b</div>\n</body></html>",
         -5000000000, "a & b"},
        {"<body><div id='code'>1</div><div>2</div> text <div id='x'>3</div><div id='life'>4</div></body>", 4,
         ""},
        // An id whose hash is that of the message's second name.
        {"<body><div id='rs&#27;3'>other</div></body>", 0, "other"},
        {"<body></body>", 0, ""},
        {"<body>" + std::string(8'000'000, 'x') + "<div id='code'>9</div></body>", 9, ""},
        {"", 1, NO_DATA},
        {"</body><body>", 1, NO_DATA},
        {"<body><div id='code'>7</body>", 1, NO_DATA},
    };
    for (const auto& [page, code, message] : cases)
        EXPECT_THAT(__parse_response(page), isResponse(code, message)) << page.substr(0, 60);
}

TEST(AnswerPage, RefusesNestingThatWouldOverflowTheStack)
{
    std::string page = "<body>";
    for (int i = 0; i < 500'000; ++i)
        page += "<a>";
    EXPECT_THAT(__parse_response(page + "</body>"), isResponse(1, NO_DATA));
}

TEST(WebRequest, FetchesTheKeyPage)
{
    const std::tuple<const char*, const char*, long long, const char*> cases[] = {
        {"200 OK", "<body><div id='code'>0</div><div id='message'>KEY</div></body>", 0, "KEY"},
        {"404 Not Found", "<h1>Not found</h1>", 1, NO_DATA},
        {"200 OK", "<body><div id=</body>", 1, NO_DATA},
    };
    for (const auto& [status, page, code, message] : cases) {
        OnePageServer server(status, page);
        EXPECT_THAT(WebRequest::GetPublicKey(), isResponse(code, message)) << page;
        EXPECT_THAT(server.finish(),
                    StartsWith("GET http://" + std::string(settings::ACCOUNT_SERVER) + "/key.aspx "));
    }
}

TEST(WebRequest, ReportsARefusedConnection)
{
    OnePageServer server("200 OK", "");
    server.finish();
    EXPECT_THAT(WebRequest::GetPublicKey(), isResponse(-1, "Failed to get response."));
    EXPECT_ERROR(WebRequest::Join(ServerKey().publicText().c_str(), u"Ann", "x", 7, 0),
                 "libcurl::HttpRequest() failed to get response.");
    EXPECT_ERROR(libcurl::HttpRequest(nullptr), "libcurl::HttpRequest() Url should not be null.");
}

TEST(WebRequest, WhatIsEncodedDecryptsElsewhere)
{
    const ServerKey key;
    for (const std::string& data : {std::string("Ann\tx\t7\t0"), std::string(214, 'y')}) {
        const std::string body = __rsa_encode(key.publicText().c_str(), data.data(), data.size(), 0x37);
        ASSERT_THAT(body, MatchesRegex("input=[-_A-Za-z0-9]{343}="));
        const std::string value = decodeFormValue(body);
        EXPECT_EQ(key.decrypt(value.substr(0, 256)), data);
        EXPECT_EQ(value.back(), 0x37);
    }
}

TEST(WebRequest, JoinPostsTheAlteredBodyAndPrintsNoAccountData)
{
    const ServerKey key;
    OnePageServer server("200 OK", "<body><div id='life'>3</div></body>");
    internal::CaptureStdout();
    EXPECT_THAT(WebRequest::Join(key.publicText().c_str(), u"Änn", "pass phrase", 7, -1), isResponse(3, ""));
    EXPECT_THAT(internal::GetCapturedStdout(),
                AllOf(StartsWith("original data: 21 bytes\ninput=AA"), Not(HasSubstr("pass phrase"))));

    const std::string request = server.finish();
    EXPECT_THAT(request, MatchesRegex("POST [^ ]*/join.aspx .*\r\n\r\ninput=AA[-_A-Za-z0-9]{340}AB"));

    // The alteration leaves the high half of the check byte, and the first twelve bits can be tried.
    const std::string data = "Änn\tpass phrase\t7\t-1";
    std::string value = decodeFormValue(request.substr(request.rfind("input=")));
    char checkByte = 0;
    for (const char byte : data)
        checkByte ^= byte;
    EXPECT_EQ(value[256] & 0xf0, checkByte & 0xf0);

    bool recovered = false;
    for (int bits = 0; bits < 4096 && !recovered; ++bits) {
        value[0] = static_cast<char>(bits >> 4);
        value[1] = static_cast<char>(bits << 4 | (value[1] & 0x0f));
        recovered = key.decrypt(value.substr(0, 256)) == data;
    }
    EXPECT_TRUE(recovered);
}

TEST(WebRequest, JoinSendsNothingThatItCannotEncrypt)
{
    OnePageServer server("200 OK", "");
    const std::string key = ServerKey().publicText();
    for (const std::string& badKey : {std::string(), std::string("bm90IGEga2V5"), key.substr(0, 100)})
        EXPECT_ERROR(WebRequest::Join(badKey.c_str(), u"Ann", "x", 7, 0), "WebRequest::Join()");
    EXPECT_ERROR(WebRequest::Join(key.c_str(), u"Ann", std::string(215, 'x').c_str(), 7, 0),
                 "WebRequest::Join()");
    EXPECT_EQ(server.finish(), "");
}
