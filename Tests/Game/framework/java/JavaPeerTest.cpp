#include "Game/framework/java/JavaPeer.h"
#include "support/LogCapture.h"
#include "support/RecordingPeer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using namespace plugin::helper;

/// Makes this program the library "korvanthine" to Java, which then finds the native method by name.
extern "C" JNIEXPORT jint JNI_OnLoad_korvanthine(JavaVM*, void*)
{
    return JNI_VERSION_1_8;
}

/// The machine frees little of what it allocates, and keeps pointers where the checker cannot see them.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

/// A process can start only one machine, and CTest gives each case a process.
class JavaSide : public testing::Test {
protected:
    void start(const std::string& classPath)
    {
        std::string texts[] = {"-Djava.class.path=" + classPath, "-Xcheck:jni", "-Xmx64m",
                               "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        plugin::setPeer(std::make_shared<plugin::JavaPeer>(*machine));
        plugin::handler() = [this](int code, const plugin::Payload& payload) {
            received.push_back(std::to_string(code) + ":" + test::describe(payload));
        };
    }

    test::LogCapture log;
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    std::vector<std::string> received;
};

TEST_F(JavaSide, SignalsMakeTheRoundTrip)
{
    ASSERT_NO_FATAL_FAILURE(start(PLUGIN_JAR));

    toggleGameCenter();
    EXPECT_TRUE(log.contains("signal 2061 ended in a Java exception"));

    registerLeaderboard("mars", 3543);
    launchWebPage("https://example.com/?a=火星&b=é&c=😀");
    toggleGooglePlay();
    EXPECT_THAT(received, ElementsAre("1000:read=2030 [action:int32=1, key:string=mars, value:int64=3543]",
                                      "1000:read=2070 [uri:string=https://example.com/?a=火星&b=é&c=😀]",
                                      "1000:read=2060 []"));

    // Answered five times: with null, with a broken text, with half a character, with a NUL between two
    // maps, and properly.
    received.clear();
    checkNetwork();
    EXPECT_THAT(received, ElementsAre("2110:", "2110:action=2"));
    EXPECT_TRUE(log.contains("response is null"));
    EXPECT_TRUE(log.contains("signal 2110 is dropped, its payload is not valid UTF-16"));
    EXPECT_TRUE(log.contains("signal 2110 is dropped, its payload holds U+0000"));
}

TEST_F(JavaSide, WithoutTheClassSignalsGoNowhere)
{
    const std::string nowhere = PLUGIN_JAR ".missing";
    ASSERT_NO_FATAL_FAILURE(start(nowhere));

    checkNetwork();
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_THAT(log.lines(), ElementsAre("__IMPL_SEND_SIGNAL()"));
}

} // namespace
