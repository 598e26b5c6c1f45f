/*
 * Checks both directions of the signals between the game and its platform. Requests go out through
 * `plugin::helper` to a peer, which is the harness's recording one unless a test sets
 * `DesktopPeer`. Answers come back through `__INVOKE_CB_NOTIFY_SIGNAL` or the desktop peer to
 * `plugin::handler()`, and wait in `pending_events()` while there is no handler.
 */
#include "Game/framework/DesktopPeer.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;
using namespace plugin::helper;

namespace {

class Signals : public testing::Test {
protected:
    // The handler is not installed by the fixture, because one test needs signals to arrive before
    // there is one. It writes each as its code, a colon and its payload, such as "1:return=7".
    void installReceiver()
    {
        plugin::handler() = [this](int code, const plugin::Payload& payload) {
            received.push_back(std::to_string(code) + ":" + test::describe(payload));
        };
    }

    test::LogCapture log;
    test::GameHarness game;
    std::vector<std::string> received;
};

TEST_F(Signals, EachRequestHasItsCodeAndPayload)
{
    // Default arguments are not part of a function pointer's type, so requests with parameters are
    // wrapped in lambdas, even when called without any. A blank payload here still means that one
    // signal was sent.
    const struct {
        void (*request)();
        int code;
        const char* payload;
    } cases[] = {
        {[] { showLeaderboard(); }, 2030, "action=0"},
        {[] { showLeaderboard("mars"); }, 2030, "action=0 key=mars"},
        {[] { registerLeaderboard("mars", 3543); }, 2030, "action=1 key=mars value=3543"},
        {showAchievement, 2040, "action=0"},
        {[] { registerAchievement("skip"); }, 2040, "action=1 key=skip"},
        {[] { sendEvent("APP", "LAUNCH"); }, 2050, "action=LAUNCH category=APP"},
        {[] { sendEvent("PLAY", "SKIP", "2_14"); }, 2050, "action=SKIP category=PLAY label=2_14"},
        {toggleGooglePlay, 2060, ""},
        {toggleGameCenter, 2061, ""},
        {[] { launchWebPage("https://example.com/"); }, 2070, "uri=https://example.com/"},
        {[] { launchAppStore("com.example"); }, 2080, "package=com.example"},
        {checkNetwork, 2110, ""},
    };
    for (const auto& [request, code, payload] : cases) {
        game.peer().signals.clear();
        request();
        EXPECT_THAT(game.peer().sent(code), ElementsAre(payload)) << code;
    }
}

TEST_F(Signals, EarlyOnesWaitInOrderAndBrokenOnesBlockNothing)
{
    const char* result = "<DynamicMap><Dynamic key='return' type='int32'>7</Dynamic></DynamicMap>";
    __INVOKE_CB_NOTIFY_SIGNAL(1, result);
    __INVOKE_CB_NOTIFY_SIGNAL(2, "<DynamicMap><Dyn");
    // This entry is put straight into the queue, so that draining it meets a payload it cannot
    // read between two good ones.
    plugin::pending_events().emplace_back(3, "junk");
    __INVOKE_CB_NOTIFY_SIGNAL(4, nullptr);
    EXPECT_TRUE(log.contains("plugin::handler() is null!"));

    installReceiver();
    plugin::handle_pending_events();
    __INVOKE_CB_NOTIFY_SIGNAL(5, "<a b></a>");
    __INVOKE_CB_NOTIFY_SIGNAL(6, result);

    // Signal 4 came with a null payload and is delivered with no values, whereas the unreadable 2,
    // 3 and 5 are dropped with a line in the log. Neither kind keeps the later ones from arriving.
    EXPECT_THAT(received, ElementsAre("1:return=7", "4:", "6:return=7"));
    EXPECT_THAT(plugin::pending_events(), IsEmpty());
    for (const char* line : {"signal 2 is dropped", "signal 3 is dropped", "signal 5 is dropped"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(Signals, TheDesktopAnswersInALaterFrameAndNeverSignsIn)
{
    plugin::setPeer(std::make_shared<plugin::DesktopPeer>());
    installReceiver();
    toggleGooglePlay();
    checkNetwork();
    registerAchievement("skip");
    // Nothing may arrive within the requests themselves; the answers come with the frames stepped
    // below. The network check may give either of two answers, so the result does not hang on the
    // machine's connection.
    EXPECT_THAT(received, IsEmpty());

    game.step(2);
    EXPECT_THAT(received, ElementsAre("2060:action=3", testing::AnyOf("2110:action=2", "2110:action=3")));
    EXPECT_TRUE(log.contains("no service for signal 2040"));
}

TEST_F(Signals, TheDesktopOpensOnlyWebAddressesAndPassesThemUntouched)
{
    // An opener of our own, which reports its arguments through a pipe.
    const test::TempFolder programs;
    const std::string opener = programs.file("xdg-open");
    const std::string pipe = programs.file("pipe");
    // Opening a named pipe to read waits for a writer, and reading ends when the writer closes it.
    // The test thus waits for the opener's process without polling.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // `printf` repeats its format for each argument, so a second argument would show as a second
    // pair of brackets.
    test::writeFile(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" >'" + pipe + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The folder becomes the whole search path, so `xdg-open` can only be the script above. The
    // script names its shell by full path.
    setenv("PATH", programs.path().c_str(), 1);
    plugin::setPeer(std::make_shared<plugin::DesktopPeer>());

    for (const std::string refused :
         {"file:///etc/passwd", "--help", "", "http://example.com/ --new-window"}) {
        launchWebPage(refused.c_str());
        EXPECT_TRUE(log.contains('"' + refused + "\" is not a web address")) << refused;
    }

    launchWebPage("https://example.com/?a=$HOME&amp;b=`id`;<c/>");
    // This has to stop the test: if the opener had not started, nothing would write to the pipe
    // and the read below would wait for ever.
    ASSERT_FALSE(log.contains("cannot start"));
    // The variable, the backquotes, the semicolon and the entity arrive as they were written, so
    // neither a shell nor an XML reader has changed the address.
    EXPECT_EQ(test::readFile(pipe), "[https://example.com/?a=$HOME&amp;b=`id`;<c/>]");
}

} // namespace
