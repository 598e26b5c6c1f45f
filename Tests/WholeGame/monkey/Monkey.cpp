/*
 * Plays the game at random. Each frame either lets a pilot steer a running level or performs a
 * random number of touches, key presses and signals, and then moves the game on by a regular or an
 * uneven step. A mood sets the pace and the kind of step for a random number of frames. Fingers
 * that are down are remembered between frames, so a later act can move, lift or cancel them.
 */
#include "WholeGame/monkey/Monkey.h"

#include "Game/play/PlayScene.h"
#include "WholeGame/monkey/Controls.h"

using engine::Vec2;

namespace test {
namespace {

/// From frantic to watching.
constexpr int FRAMES_PER_ACT[] = {2, 2, 5, 5, 15, 40, 200};
constexpr int LONGEST_MOOD = 240;
/// One in so many moods, while a level runs.
constexpr int MOODS_PER_HAND_OVER = 8;
constexpr int LONGEST_HAND_OVER = 4000;
constexpr int FRAMES_IN_BACKGROUND = 4;

constexpr long long REGULAR_FRAME_MS = 17;
constexpr long long UNEVEN_FRAME_MS[] = {0, 1, 4, 8, 16, 17, 17, 25, 33, 33, 50, 51, 100, 250};
constexpr long long STALL_MS[] = {301, 1000, 5000, 200'000};
constexpr int FRAMES_PER_STALL = 100;

/// A tremble, a flick, and a sweep over the whole screen.
constexpr float DRAG_REACH[] = {8, 250, 1400};

constexpr int SIGNAL_CODES[] = {plugin::SIGNAL_TOGGLE_GOOGLE_PLAY, plugin::SIGNAL_CHECK_NETWORK,
                                plugin::SIGNAL_RESULT};
constexpr int STRANGE_CODES[] = {0, -1, plugin::SIGNAL_LEADERBOARD, plugin::SIGNAL_TOGGLE_GAME_CENTER};

std::string payloadOf(const plib::Dynamic& value)
{
    plugin::Payload payload;
    for (const char* key : {"action", "return"})
        payload.insert(key, value);
    return payload.serialize();
}

const PlayScene* runningLevel()
{
    const PlayScene* level = WholeGame::scene<PlayScene>();
    return level && level->isRunning() ? level : nullptr;
}

} // namespace

long long Monkey::playFrame()
{
    // A pilot is dismissed as soon as its level stops running, even if it has frames left.
    if (--framesLeft < 0 || (player && !runningLevel()))
        changeMood();

    if (player) {
        player->steer();
    } else {
        if (engine::director().isPaused() && oneIn(FRAMES_IN_BACKGROUND))
            game.enterForeground();
        // Several acts can fall into one frame. At 2 frames per act the average is one act a
        // frame, at 5 a quarter of one.
        while (oneIn(framesPerAct))
            act();
    }

    // The file worker's answers arrive in the very next frame, whatever the machine's speed.
    WholeGame::waitForFiles();
    if (unevenFrames)
        return runUnevenFrame();
    game.step();
    return REGULAR_FRAME_MS;
}

void Monkey::handOver(int frames)
{
    // The pilot needs a game in the foreground and no finger left on the screen. If no level is
    // running, the mood stays as it is.
    game.enterForeground();
    lift(0);
    lift(1);
    if (const PlayScene* level = runningLevel()) {
        player.emplace(*level, dice());
        framesLeft = frames;
        unevenFrames = false;
    }
}

void Monkey::changeMood()
{
    player.reset();
    framesLeft = roll(LONGEST_MOOD);
    framesPerAct = anyOf(FRAMES_PER_ACT);
    unevenFrames = oneIn(2);
    // Comes last, because a hand-over replaces the length and the kind of step just drawn.
    if (runningLevel() && oneIn(MOODS_PER_HAND_OVER))
        handOver(roll(LONGEST_HAND_OVER));
}

void Monkey::act()
{
    struct Habit {
        int percent = 0;
        void (Monkey::*act)() = nullptr;
    };
    static constexpr Habit HABITS[] = {
        {32, &Monkey::tap},           {36, &Monkey::pressOrLift},        {16, &Monkey::drag},
        {3, &Monkey::cancel},         {5, &Monkey::pressBack},           {3, &Monkey::enterBackground},
        {3, &Monkey::sendGoodSignal}, {2, &Monkey::sendMalformedSignal},
    };

    // The percentages add up to 100, so one habit is always hit. A roll of 40 leaves 8 after tap
    // and falls below 0 at pressOrLift.
    int rest = roll(100);
    for (const Habit& habit : HABITS)
        if ((rest -= habit.percent) < 0)
            return (this->*habit.act)();
}

long long Monkey::runUnevenFrame()
{
    const long long ms = oneIn(FRAMES_PER_STALL) ? anyOf(STALL_MS) : anyOf(UNEVEN_FRAME_MS);
    game.stepBy(ms);
    return ms;
}

/// Three times out of four at a live control.
Vec2 Monkey::aim()
{
    const auto within = [this](engine::Size size) {
        return Vec2{between(0, size.width), between(0, size.height)};
    };
    const auto controls = liveControls();
    if (controls.empty() || oneIn(4))
        return within(engine::visibleSize());
    const InteractiveNode* control = anyOf(controls);
    return control->toWorld(within(control->getSize()));
}

void Monkey::press(int finger)
{
    fingers.at(finger) = aim();
    game.touchDown(*fingers.at(finger), finger);
}

void Monkey::lift(int finger)
{
    // Empties the slot as it reads it, so the game hears of a lift only once, and not at all for a
    // finger that is up.
    if (const auto place = std::exchange(fingers.at(finger), {}))
        game.touchUp(*place, finger);
}

void Monkey::tap()
{
    const int finger = roll(2);
    // A finger that is already down must be lifted first, or it would go down twice in a row.
    lift(finger);
    press(finger);
    lift(finger);
}

void Monkey::pressOrLift()
{
    if (const int finger = roll(2); fingers.at(finger))
        lift(finger);
    else
        press(finger);
}

void Monkey::drag()
{
    const int finger = roll(2);
    if (!fingers.at(finger))
        press(finger);
    const float reach = anyOf(DRAG_REACH);
    // A reference into the slot, so the next move or lift starts from the new place. A reach of
    // 250 gives at most about 31 up or down.
    Vec2& place = *fingers.at(finger);
    place = place + Vec2{between(-reach, reach), between(-reach, reach) / 8};
    game.touchMove(place, finger);
}

void Monkey::cancel()
{
    const int finger = roll(2);
    if (const auto place = std::exchange(fingers.at(finger), {}))
        game.touchCancel(*place, finger);
}

void Monkey::sendGoodSignal()
{
    const int action = oneIn(2) ? plugin::ACTION_ON : plugin::ACTION_OFF;
    __INVOKE_CB_NOTIFY_SIGNAL(anyOf(SIGNAL_CODES), payloadOf(action).c_str());
}

void Monkey::sendMalformedSignal()
{
    const std::string good = payloadOf(static_cast<int>(plugin::ACTION_OFF));
    const int length = static_cast<int>(good.size());
    std::string garbled = good;
    const int place = roll(length);
    // The new byte may equal the old one, which leaves the payload intact, or be 0, which ends the
    // text there.
    garbled[place] = static_cast<char>(roll(256));

    const std::string texts[] = {garbled,
                                 good.substr(0, roll(length)),
                                 "",
                                 payloadOf(-7),
                                 payloadOf(2.5f),
                                 payloadOf(std::string("3")),
                                 "<DynamicMap/>"};
    const int code = oneIn(4) ? anyOf(STRANGE_CODES) : anyOf(SIGNAL_CODES);
    __INVOKE_CB_NOTIFY_SIGNAL(code, oneIn(10) ? nullptr : anyOf(texts).c_str());
}

} // namespace test
