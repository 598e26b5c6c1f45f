/*
 * Builds the grid of level buttons of one planet from the player's records. create makes a cell
 * for each level, isLevelOpen decides how the cell looks and whether it can be tapped, and placeOf
 * gives its place. The records are read only while the grid is built, so a later change shows in
 * the next grid.
 */
#include "Game/menus/LevelGrid.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Placement.h"
#include "engine/app/Director.h"
#include "plib/Format.h"

#include <algorithm>

using engine::Vec2;

namespace level_grid {
namespace {

constexpr float GRID_HEIGHT = 780;
constexpr int COLUMNS = 5;
// Both the size of a button and the distance between cells, so neighbouring buttons meet without
// gap or overlap.
constexpr engine::Size CELL_SIZE{160, 150};
constexpr int CELL_BUTTON = 1300000;

/// From the middle of the grid.
constexpr std::array BONUS_PLACES{Vec2{-100, -300}, Vec2{100, -300}};
/// In a cell.
constexpr std::array STAR_PLACES{Vec2{56, 12}, Vec2{80, 6}, Vec2{104, 12}};

/// From the middle of the grid.
Vec2 placeOf(int level)
{
    if (level >= AppConst::REGULAR_LEVELS)
        return BONUS_PLACES.at(level - AppConst::REGULAR_LEVELS);
    // Level 0 gives column -2 and row 1, so (-320, 150); level 7 gives (0, 0) and level 14 gives
    // (320, -150).
    const int column = level % COLUMNS - COLUMNS / 2;
    const int row = 1 - level / COLUMNS;
    return {CELL_SIZE.width * static_cast<float>(column), CELL_SIZE.height * static_cast<float>(row)};
}

void addSatellite(Panel* cell, const char* pattern, int planet)
{
    addSpriteAtCenter(cell, plib::make_str(pattern, AppConst::PlanetImage().at(planet)));
}

void showOpen(Panel* cell, int planet, int level)
{
    addSatellite(cell, "level_sate_f%0.png", planet);
    addAtCenter(cell, Helper::createFromImageFont(FONT_LEVEL_DIGIT, plib::make_str(level + 1)));

    // A record below 0 gives the loop no turn, and one above 3 is cut down, as there are places
    // for three stars only.
    const int stars = std::min<int>(LocalData::instance()->getRecordStar(planet, level), RECORD_ALL_STARS);
    for (int i = 0; i < stars; ++i)
        addSprite(cell, "level_star.png", STAR_PLACES.at(i));
}

void showLocked(Panel* cell, int planet, int level)
{
    addSatellite(cell, "level_sate_s%0.png", planet);
    addSpriteAtCenter(cell, "level_lock.png");
    // A bonus level is a surprise.
    cell->setVisible(level < AppConst::REGULAR_LEVELS);
}

Panel* createCell(int planet, int level, sxlib::Button::Callback onClick)
{
    const bool open = isLevelOpen(planet, level);
    Panel* cell = Panel::create(CELL_SIZE);

    sxlib::Button* button = addAtCenter(cell, sxlib::Button::create(CELL_SIZE));
    button->setTouchable(open);
    button->onClick = std::move(onClick);
    cell->addInteractiveNode(CELL_BUTTON, button);

    if (open)
        showOpen(cell, planet, level);
    else
        showLocked(cell, planet, level);
    return cell;
}

} // namespace

bool isLevelOpen(int planet, int level)
{
    const LocalData* records = LocalData::instance();
    if (level == 0)
        return true;
    // With 15 regular levels, level 15 needs 3 * 15 = 45 stars and level 16 needs 48, so the first
    // bonus level counts towards the second. Clearing the level before is not enough here.
    if (level >= AppConst::REGULAR_LEVELS)
        return records->getStarCount(planet) >= RECORD_ALL_STARS * level;
    const int before = records->getRecordStar(planet, level - 1);
    // A clear without stars counts as well. A level only started, or never played, keeps the next
    // one shut.
    return isCleared(before) || before == RECORD_SKIPPED;
}

Panel* create(int planet, const std::function<sxlib::Button::Callback(int level)>& onClickOf)
{
    Panel* grid = Panel::create({engine::visibleSize().width, GRID_HEIGHT});
    for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level) {
        Panel* cell = addAtCenter(grid, createCell(planet, level, onClickOf(level)), placeOf(level));
        grid->addInteractiveNode(CELL + level, cell);
    }
    return grid;
}

} // namespace level_grid
