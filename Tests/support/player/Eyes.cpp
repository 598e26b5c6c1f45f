/*
 * Turns the board into a `Situation` that the forecast can play on from. `watch` must see every
 * frame, because it measures freezes and faded phantoms by counting frames; `describe` and
 * `findStars` change nothing and may be called less often. Positions become lanes with a fraction
 * along them, and times become beats. Phantoms enter a situation only through the memory that
 * `watch` keeps, never straight from the board.
 */
#include "support/player/Eyes.h"

#include "Game/board/PlayBoard.h"

namespace test::player {

namespace {

/// A phantom is noticed from a fifth of its full strength.
constexpr int FAINTEST_NOTICED = TriggerInfo::PHANTOM_OPAQUE / 5;

/// What the push at every junction saves, on average.
constexpr float FRAMES_SAVED_PER_CELL = 0.4f;

/// Halts and charges always last the same, so whoever saw one begin knows when it ends.
std::int8_t beatsLeftOf(const CharacterObject& character, BuffType buff)
{
    if (!character.hasBuff(buff))
        return 0;
    return static_cast<std::int8_t>(std::lround(character.buffs.at(buff) * BEATS_PER_SECOND));
}

} // namespace

void Eyes::watch(const PlayBoard& board)
{
    for (const BridgeObject& bridge : board.getBridges()) {
        int& frames = framesFrozen[bridge.index];
        // Any frame without frost resets the count, so a bridge that freezes again starts from 1.
        frames = board.isBridgeFrozen(bridge.index) ? frames + 1 : 0;
    }
    for (const CharacterObject& character : board.getCharacters()) {
        if (character.type == CHAR_PHANTOM && !board.isDead())
            watchPhantom(board, character);
    }
}

void Eyes::watchPhantom(const PlayBoard& board, const CharacterObject& phantom)
{
    const int opacity = phantom.triggers.front().value;
    if (opacity >= FAINTEST_NOTICED) {
        // Each clear sight replaces the guess and sets the unseen frames back to 0.
        phantoms[phantom.id] = {.figure = see(board, phantom)};
        return;
    }

    const auto remembered = phantoms.find(phantom.id);
    if (remembered == phantoms.end())
        return;
    auto& [figure, framesUnseen] = remembered->second;
    figure.waitingBeats = 0;
    // Pace is in cells per beat, so one frame adds only its share of a beat.
    figure.along += figure.pace / FRAMES_PER_BEAT;
    if (figure.along >= 1) {
        // The overshoot is kept: 1.03 along one lane becomes 0.03 along the next.
        figure.along -= 1;
        figure.lane = static_cast<std::int16_t>(track.follow(figure.lane, Track::orientationsOf(board)));
    }
    // The references into the entry end with it, so erasing comes last.
    if (++framesUnseen > memoryFrames)
        phantoms.erase(remembered);
}

Figure Eyes::see(const PlayBoard& board, const CharacterObject& character) const
{
    const int lane = track.laneOf(character);
    Figure figure{.along = character.position.manhattanDist(track.lane(lane).start),
                  .pace = FRAMES_PER_BEAT / (FRAMES_PER_SECOND / character.speed - FRAMES_SAVED_PER_CELL),
                  .lane = static_cast<std::int16_t>(lane),
                  .type = static_cast<std::int16_t>(character.type),
                  .waitingBeats =
                      std::max(beatsLeftOf(character, BUFF_HALT), beatsLeftOf(character, BUFF_CHARGE))};
    // One beat less than the forecast gives a ride that it starts itself, since this one is under
    // way.
    if (board.isCharacterRotating(character.id))
        figure.waitingBeats = RIDE_BEATS - 1;
    // The two extra beats keep the count above 0 while the buff lasts, even if its rest rounds to
    // 0. Otherwise the forecast would miss the strike.
    if (character.hasBuff(BUFF_CHARGE))
        figure.chargingBeats = static_cast<std::int8_t>(beatsLeftOf(character, BUFF_CHARGE) + 2);
    return figure;
}

Situation Eyes::describe(const PlayBoard& board) const
{
    Situation situation;
    situation.player = see(board, board.getPlayer());
    for (const CharacterObject& character : board.getCharacters()) {
        // Phantoms are left out here and added from memory below, so a visible one is not counted
        // twice.
        if (character.id != board.getPlayerIdx() && character.type != CHAR_PHANTOM)
            situation.enemySlots.at(situation.enemyCount++) = see(board, character);
    }
    for (const auto& [id, phantom] : phantoms)
        situation.enemySlots.at(situation.enemyCount++) = phantom.figure;
    describeBridges(board, situation);

    for (const Track::Point& gem : board.getGems()) {
        // Gems and stars share one set of edges; only the counts tell them apart.
        situation.prizes.set(track.edgeAt(gem));
        ++situation.gemCount;
    }
    for (const Star& star : findStars(board)) {
        situation.prizes.set(star.edge);
        ++situation.starCount;
    }
    return situation;
}

void Eyes::describeBridges(const PlayBoard& board, Situation& situation) const
{
    situation.orientations = Track::orientationsOf(board);
    for (const BridgeObject& bridge : board.getBridges()) {
        if (const int frames = framesFrozen[bridge.index]; frames > 0) {
            // Whole beats already served are taken off. The division rounds down and one beat is
            // added, so a bridge that is still frozen never counts as thawed.
            const int beatsLeft = std::max(FREEZE_BEATS - frames / FRAMES_PER_BEAT, 0) + 1;
            situation.thawBeats[bridge.index] = static_cast<std::uint8_t>(beatsLeft);
        }
    }
    if (board.getRotatingBridge() != PlayBoard::NO_BRIDGE) {
        situation.turningBridge = board.getRotatingBridge();
        // How far the turn has come is not looked up; it is taken to end after one beat.
        situation.turnEndBeat = 1;
    }
}

std::vector<Star> Eyes::findStars(const PlayBoard& board) const
{
    std::vector<Star> stars;
    for (const ItemObject& item : board.getItems()) {
        if (item.active && item.type == ITEM_STAR) {
            // A star without a lifetime gets `FOREVER`, by which `Goals` knows that it can wait.
            const float beatsLeft = item.lifetime > 0 ? item.remaining * BEATS_PER_SECOND : Star::FOREVER;
            stars.push_back({.edge = track.edgeAt(item.position), .beatsLeft = beatsLeft});
        }
    }
    return stars;
}

} // namespace test::player
