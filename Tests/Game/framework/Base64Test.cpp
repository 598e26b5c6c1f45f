#include "Game/framework/Base64.h"

#include <gtest/gtest.h>

namespace {

std::string decoded(const char* text, bool urlsafe)
{
    unsigned length = 99;
    const auto bytes = base64::decode(text, &length, urlsafe);
    return {bytes.get(), bytes.get() + length};
}

TEST(Base64, MatchesKnownTextsBothWays)
{
    const struct {
        std::string bytes;
        const char* standard;
        const char* urlsafe;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg=="},
        {"fo", "Zm8=", "Zm8="},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
        {{"\xfb\xff\xfe\0", 4}, "+//+AA==", "-__-AA=="},
    };
    for (const auto& [bytes, standard, urlsafe] : cases) {
        EXPECT_EQ(base64::encode(bytes.data(), bytes.size(), false), standard);
        EXPECT_EQ(base64::encode(bytes.data(), bytes.size(), true), urlsafe);
        EXPECT_EQ(decoded(standard, false), bytes);
        EXPECT_EQ(decoded(urlsafe, true), bytes);
    }
}

TEST(Base64, DecodingEndsAtTheFirstStranger)
{
    for (const char* text : {"Zm9v\nYmFy", "Zm9v-mFy", "Zm9v\xc3\xa9", "Zm9vY"})
        EXPECT_EQ(decoded(text, false), "foo") << text;
    EXPECT_EQ(decoded("Zm9v+mFy", true), "foo");
}

} // namespace
