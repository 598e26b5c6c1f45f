#include "Game/tools/SelfTests.h"

#include <gmock/gmock.h>
#include <tomcrypt.h>

namespace {

enum class Sabotage { None, WrongBytes, NotValid };

Sabotage sabotage = Sabotage::None;

} // namespace

// The linker routes the two decryptions through here, so that the library can be made to go wrong.
extern "C" {

decltype(rsa_decrypt_key_ex) __real_rsa_decrypt_key_ex;
decltype(cbc_decrypt) __real_cbc_decrypt;

int __wrap_rsa_decrypt_key_ex(const unsigned char* in, unsigned long inLength, unsigned char* out,
                              unsigned long* outLength, const unsigned char* label, unsigned long labelLength,
                              int hash, int padding, int* isValid, rsa_key* key)
{
    const int status = __real_rsa_decrypt_key_ex(in, inLength, out, outLength, label, labelLength, hash,
                                                 padding, isValid, key);
    if (sabotage == Sabotage::WrongBytes)
        out[31] ^= 1;
    if (sabotage == Sabotage::NotValid)
        *isValid = 0;
    return status;
}

int __wrap_cbc_decrypt(const unsigned char* in, unsigned char* out, unsigned long length,
                       symmetric_CBC* state)
{
    const int status = __real_cbc_decrypt(in, out, length, state);
    if (sabotage == Sabotage::WrongBytes)
        out[0] ^= 1;
    return status;
}
}

TEST(SelfTests, PassTwiceInARow)
{
    sabotage = Sabotage::None;
    for (int round = 0; round < 2; ++round) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(test_rsa(), 0);
        EXPECT_EQ(test_cbc(), 0);
        EXPECT_THAT(testing::internal::GetCapturedStdout(),
                    testing::MatchesRegex("key: [A-Za-z0-9+/]{67}=\nkey length: 1[0-9]{3}\n"
                                          "input: There is some data to encrypt\n"
                                          "output: There is some data to encrypt\n"
                                          "P: 53 6f (.. ){14}\nQ: (.. ){16}( 0 ){16}\nR: 53 6f (.. ){14}\n"
                                          "SomeTextSomeText\n"));
    }
}

TEST(SelfTests, FailWhenTheDecryptionIsWrong)
{
    sabotage = Sabotage::WrongBytes;
    EXPECT_EQ(test_rsa(), 1);
    EXPECT_EQ(test_cbc(), -1);

    sabotage = Sabotage::NotValid;
    EXPECT_EQ(test_rsa(), 1);
}
