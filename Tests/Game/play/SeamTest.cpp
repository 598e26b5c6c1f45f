// The board's pieces and glows, as they come together on the screen.

#include "Game/play/PlayRig.h"

#include <gmock/gmock.h>

using namespace test;
using engine::Vec2;

namespace {

/// Corners, steps, hooks and ends of every direction, cells lit from one to four sides, and bridges
/// that lie either way.
constexpr std::string_view EVERY_SHAPE = R"(
    .   +-P>+---+---+   +---+---+   +---+---+---+   .   +---+---+---+   .
        |             H         |   |           |       |           |
    .   +   +---+---+   +---+   +---+   +---+   +   .   +---+   +---+   .
        |   |               |           |   |   |           |   |
    .   +   +---+---+   .   +---+---+---+   +   +   .   .   +   +   .   .
        |           |                       |   |             =
    .   +   +---+   +---+   .   +---+   .   +---+   .   .   +   +   .   .
        |   |   |       |       |   |                       |   |
    .   +---+   +   +---+   .   +---+   +---+---+   .   +---+   +---+   .
                |   |                   |       |       |           |
    .   .   .   +---+   .   .   .   .   +---+---+   .   +---+---+---+   .)";

/// The two halves of the large figure, those of the small one, and the two rings.
constexpr int STRANDS = 6;

/// Shows the paths and their glows alone, on black.
class Seams : public PlayRig {
protected:
    Seams() : PlayRig({.drawing = Drawing::Offscreen})
    {
        open(EVERY_SHAPE);
        for (engine::Node* child : scene().getChildren())
            child->setVisible(child->getTag() == LAYER_PATH);
        picture = game.screenshot();
    }

    /// Whether the pixel belongs to the white-hot line in the middle of a path.
    bool isCore(int x, int y) const { return picture.at(x, y).r > 150; }
    /// Nearer to a path the light rises too steeply to tell a seam from it.
    bool isFaint(int x, int y) const { return picture.at(x, y).b < 25; }

    /// Blacks out the line that runs through a pixel.
    void wipeStrand(int startX, int startY)
    {
        for (std::vector open{std::pair(startX, startY)}; !open.empty();) {
            const auto [x, y] = open.back();
            open.pop_back();
            if (!isCore(x, y))
                continue;
            picture.at(x, y) = {};
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }

    engine::Image picture;
};

TEST_F(Seams, EveryPathIsOneUnbrokenLineUpToItsBridge)
{
    for (const BridgeObject& bridge : board().getBridges()) {
        for (const auto& corner : bridge.corners) {
            const Vec2 place = layer(LAYER_PATH).toWorld(PlayScene::toSpritePos(corner));
            const int row = picture.size.height - static_cast<int>(place.y);
            EXPECT_GT(picture.at(static_cast<int>(place.x), row).b, 200) << testing::PrintToString(place);
        }
    }

    int strands = 0;
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            if (isCore(x, y)) {
                ++strands;
                wipeStrand(x, y);
            }
        }
    }
    EXPECT_EQ(strands, STRANDS);
}

TEST_F(Seams, TheGlowFadesWithoutAStep)
{
    // How much the slope may change at a pixel. It is 3 as drawn, and 7 or more if a kind of glow is missing.
    constexpr int SHARPEST_BEND = 5;
    int sharpest = 0;
    Vec2 where;
    int lit = 0;
    for (int y = 1; y < picture.size.height - 1; ++y) {
        for (int x = 1; x < picture.size.width - 1; ++x) {
            for (const auto& [dx, dy] : {std::pair(1, 0), {0, 1}}) {
                if (!isFaint(x - dx, y - dy) || !isFaint(x, y) || !isFaint(x + dx, y + dy))
                    continue;
                const int here = picture.at(x, y).b;
                const int bend =
                    std::abs(picture.at(x - dx, y - dy).b - 2 * here + picture.at(x + dx, y + dy).b);
                lit += here > 10;
                if (bend > sharpest) {
                    sharpest = bend;
                    where = Vec2(x, y);
                }
            }
        }
    }
    EXPECT_GT(lit, 50'000) << "there is hardly a glow";
    EXPECT_LE(sharpest, SHARPEST_BEND) << testing::PrintToString(where) << " from the upper left";
}

} // namespace
