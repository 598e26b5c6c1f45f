#include "engine/TestPictures.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RadialTimer.h"
#include "engine/scene/RectClip.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"

#include <algorithm>

using namespace engine;
using namespace test;

namespace {

constexpr Color TINT_RED{255, 0, 0};
constexpr Color TINT_BLUE{0, 0, 255};
constexpr PixelSize SCREEN{400, 200};

/// Draws on a small screen with one pixel to the point.
class PixelTest : public PictureTest {
protected:
    struct Sample {
        int x = 0;
        int y = 0;
        Rgba color;
    };

    PixelTest() : PictureTest(Drawing::Offscreen, SCREEN) { director().setDesignWidth(SCREEN.width); }

    void expectPixels(std::initializer_list<Sample> samples) { expectIn(harness.screenshot(), samples); }

    /// Samples count from the lower left corner.
    static void expectIn(const Image& image, std::initializer_list<Sample> samples)
    {
        for (const auto& [x, y, expected] : samples) {
            const Rgba actual = image.at(x, image.size.height - 1 - y);
            const int error = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                        std::abs(actual.b - expected.b)});
            EXPECT_LE(error, 2) << "at " << x << ", " << y << " is " << testing::PrintToString(actual);
        }
    }

    /// Draws as a window of another size would; it has to fit the screen.
    static Image drawInWindow(PixelSize window)
    {
        Runtime::current().draw(window);
        return Runtime::current().getRenderer().getDevice().readScreen();
    }

    static long countOf(const Image& image, Rgba color) { return std::ranges::count(image.pixels, color); }
    static Sprite* cover(Color color = WHITE) { return Sprite::createRectangle({1000, 1000}, color); }
};

TEST_F(PixelTest, SpritesAreAnchoredTurnedScaledAndMirrored)
{
    add(Sprite::createFromFrame("quarters"), {10, 10})->setAnchor({0, 0});
    add(Sprite::createFromFrame("quarters"), {100, 100})->setRotation(90);
    add(Sprite::createFromFrame("quarters"), {200, 100})->setScale(2, -1);
    expectPixels({{10, 49, RED},
                  {30, 30, GREEN},
                  {29, 29, BLUE},
                  {49, 10, PAPER},
                  {9, 20, NOTHING},
                  {20, 50, NOTHING}});
    expectPixels({{110, 110, RED}, {110, 90, GREEN}, {90, 110, BLUE}});
    expectPixels({{165, 90, RED}, {235, 110, PAPER}, {245, 110, NOTHING}});
}

TEST_F(PixelTest, SpritesOffThePixelGridAreSmoothed)
{
    add(Sprite::createFromFrame("quarters"), {300, 100});
    Node* sprite = add(Sprite::createFromFrame("quarters"), {100.5f, 100});
    expectPixels({{100, 110, {128, 128, 0}}, {300, 110, GREEN}});
    sprite->setX(100);
    sprite->setScale(2);
    expectPixels({{100, 110, {64, 191, 0}}});
}

TEST_F(PixelTest, AFrameIsCutDownToItsInkButKeepsItsPlace)
{
    EXPECT_EQ(add(Sprite::createFromFrame("dot"), {20, 20})->getFrame().inked, Rect(104, 4, 12, 12));
    expectPixels({{5, 34, PAPER}, {14, 25, PAPER}});
    EXPECT_EQ(countOf(harness.screenshot(), PAPER), 100);
}

TEST_F(PixelTest, DrawingGoesByZWithNegativeChildrenBehindTheirParent)
{
    Node* parent = add(Sprite::createRectangle({40, 40}), {100, 100});
    add(Sprite::createRectangle({20, 20}, TINT_RED), {0, 0}, parent)->setZ(1);
    add(Sprite::createRectangle({30, 30}, {0, 255, 0}), {0, 0}, parent);
    add(Sprite::createRectangle({20, 20}, TINT_BLUE), {40, 40}, parent)->setZ(-1);
    expectPixels({{85, 85, RED}, {92, 92, GREEN}, {115, 115, PAPER}, {125, 125, BLUE}});
}

TEST_F(PixelTest, ColourAndOpacityBlendAndAreNotInherited)
{
    add(cover(TINT_BLUE));
    add(Sprite::createFromFrame("veil"), {50, 50});
    add(Sprite::createFromFrame("veil"), {100, 50})->setOpacity(128);
    Node* tinted = add(Sprite::createFromFrame("quarters"), {150, 50});
    tinted->setColor({255, 128, 0});
    add(Sprite::createRectangle({10, 10}), {},
        add(Sprite::createRectangle({40, 40}, TINT_RED, 0), {220, 70}));
    add(Shape::createCircle(20, 7, {0, 1, 0, 0.5f}), {250, 50})->setOpacity(128);
    savePng(Image({8, 8}, RED), resources.file("opaque.png"));
    add(Sprite::createFromFile("opaque.png"), {300, 50});
    add(Sprite::createFromFile("opaque.png"), {320, 50})->setOpacity(64);

    expectPixels({{50, 50, {128, 0, 127}},
                  {100, 50, {64, 0, 191}},
                  {160, 40, {255, 128, 0}},
                  {200, 50, PAPER},
                  {220, 70, BLUE},
                  {250, 50, {0, 64, 191}},
                  {261, 38, {0, 64, 191}},
                  {268, 68, BLUE},
                  {300, 50, RED},
                  {320, 50, {64, 0, 191}}});
}

TEST_F(PixelTest, RectangleClipsNestAndEndWithTheirChildren)
{
    Node* outer = add(RectClip::create({0, 0, 50, 25}), {20, 30});
    outer->setScale(2);
    add(cover(), {}, outer);
    add(cover(TINT_RED), {}, add(RectClip::create({40, 10, 100, 100}), {}, outer));
    add(Sprite::createRectangle({10, 10}, TINT_BLUE), {200, 100});

    expectPixels({{20, 30, PAPER}, {100, 50, RED}, {119, 79, RED}, {200, 100, BLUE}});
    EXPECT_EQ(countOf(harness.screenshot(), RED), 20 * 30);
    EXPECT_EQ(countOf(harness.screenshot(), PAPER), 100 * 50 - 20 * 30);
}

TEST_F(PixelTest, StencilClipsInvertNestAndLeaveNothingBehind)
{
    const Vec2 diamond[] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
    StencilClip* outside = add(StencilClip::create(Shape::createCircle(10, 40)), {100, 100});
    outside->setInverted(true);
    outside->getStencil()->setScale(2);
    add(cover(TINT_RED), {}, add(StencilClip::create(Shape::createPolygon(diamond)), {}, outside));
    add(cover(TINT_BLUE), {}, add(StencilClip::create(Shape::createPolygon(diamond)), {300, 100}));

    expectPixels({{100, 100, NOTHING},
                  {117, 100, NOTHING},
                  {123, 100, RED},
                  {145, 100, RED},
                  {135, 135, NOTHING},
                  {300, 100, BLUE},
                  {335, 135, NOTHING}});
}

TEST_F(PixelTest, TheRadialTimerShowsASectorClockwiseFromTheTop)
{
    RadialTimer* timer = add(RadialTimer::create("quarters"), {100, 100});
    EXPECT_EQ(harness.drawCalls(), 0);
    timer->setPercentage(37.5f);
    expectPixels(
        {{102, 118, GREEN}, {118, 118, GREEN}, {118, 90, PAPER}, {110, 82, NOTHING}, {98, 118, NOTHING}});
    timer->setPercentage(250);
    expectPixels({{110, 82, PAPER}, {81, 81, BLUE}, {81, 118, RED}, {99, 118, RED}});
}

TEST_F(PixelTest, ARenderTextureKeepsWhatWasPaintedTheRightWayUp)
{
    add(cover(TINT_BLUE));
    RenderTexture* canvas = add(RenderTexture::create({100, 50}), {150, 125});
    Node* clipped = RectClip::create({0, 0, 100, 30});
    add(Sprite::createFromFrame("quarters"), {20, 20}, clipped);
    canvas->paint(*clipped);
    Node* disc = StencilClip::create(Shape::createCircle(10, 20));
    disc->setPosition(80, 20);
    add(Sprite::createFromFrame("veil"), {}, disc);
    canvas->paint(*disc);
    harness.step();

    expectPixels(
        {{110, 125, RED}, {130, 110, PAPER}, {110, 135, BLUE}, {180, 120, {128, 0, 127}}, {195, 120, BLUE}});
}

TEST_F(PixelTest, ParticlesFlyFadeAndAddUpAndOnlyRelativeOnesFollowTheEmitter)
{
    add(cover({0, 100, 0}));
    ParticleSettings settings{.totalParticles = 1,
                              .emissionRate = 1000,
                              .life = 1,
                              .angle = 90,
                              .speed = 100,
                              .startSize = 20,
                              .endColor = {1, 1, 1, 0},
                              .additive = true};
    Node* free = add(ParticleEmitter::create("veil", settings), {50, 50});
    settings.positions = ParticlePositions::Relative;
    Node* relative = add(ParticleEmitter::create("veil", settings), {200, 50});
    harness.step(30);
    free->setX(100);
    relative->setX(250);

    const Rgba spark{64, 100, 0};
    const Rgba sky{0, 100, 0};
    expectPixels({{50, 100, spark},
                  {58, 108, spark},
                  {62, 100, sky},
                  {100, 100, sky},
                  {200, 100, sky},
                  {250, 100, spark}});
}

TEST_F(PixelTest, RadialAccelerationTurnsParticlesBackAndTangentialSwingsThemLeft)
{
    ParticleSettings settings{.totalParticles = 1,
                              .emissionRate = 1000,
                              .life = 2,
                              .speed = 200,
                              .radialAcceleration = -400,
                              .startSize = 12};
    add(ParticleEmitter::create("veil", settings), {50, 50});
    settings.radialAcceleration = 0;
    settings.tangentialAcceleration = 200;
    add(ParticleEmitter::create("veil", settings), {200, 50});
    harness.step(30);
    expectPixels({{100, 50, {128, 0, 0}}, {297, 75, {128, 0, 0}}});
}

TEST_F(PixelTest, AJapaneseLabelIsDrawnWithRealGlyphs)
{
    // The character for "one" is a single bar; a missing glyph would be a box.
    const Node* label = add(Label::create("一", {"Arial", 100}), {100, 100});
    EXPECT_NEAR(label->getSize().width, 100, 1);
    Image ink = harness.screenshot();
    for (Rgba& pixel : ink.pixels)
        pixel.a = pixel.r;
    const Rect bar = ink.inkedBounds({{}, SCREEN.toSize()});
    EXPECT_GT(bar.size.width, 80);
    EXPECT_LT(bar.size.height, 15);
    EXPECT_NEAR(bar.origin.x + bar.size.width / 2, 100, 4);
    EXPECT_NEAR(bar.origin.y + bar.size.height / 2, 100, 10);
}

TEST_F(PixelTest, AJapaneseTextSetsItsEllipsisAtTheMiddleOfTheLineAndALatinOneOnTheBaseline)
{
    // How far the ellipsis's dots lie below the middle of the sign before them, whose bar is at the
    // middle of the line in Japanese, as the dots are there; in Latin they sit on the baseline, well
    // below the middle of an "H".
    struct Case {
        std::string sign;
        const char* language;
        bool atTheMiddle;
    };
    for (const auto& [sign, language, atTheMiddle] :
         {Case{"一", "ja", true}, Case{"一", "", false}, Case{"H", "ja", false}}) {
        SCOPED_TRACE(testing::Message() << sign << "… in \"" << language << '"');
        const Font font{"Arial", 100, language};
        Label* label = add(Label::create(sign + "…", font), {150, 100});
        Image ink = harness.screenshot();
        for (Rgba& pixel : ink.pixels)
            pixel.a = pixel.r;
        const Size screen = SCREEN.toSize();
        const float dotsEdge = 150 - label->getSize().width / 2 + measureText(sign, font).width;
        const Rect before = ink.inkedBounds({0, 0, dotsEdge, screen.height});
        const Rect dots = ink.inkedBounds({dotsEdge, 0, screen.width - dotsEdge, screen.height});
        const float drop =
            (dots.origin.y + dots.size.height / 2) - (before.origin.y + before.size.height / 2);
        if (atTheMiddle)
            EXPECT_NEAR(drop, 0, 5);
        else
            EXPECT_GT(drop, 20);
        label->removeFromParent();
    }
    // Latin words in a Japanese text keep their family.
    EXPECT_FLOAT_EQ(measureText("GJ504B…", {"Arial", 100, "ja"}).width,
                    measureText("GJ504B…", {"Arial", 100}).width);
}

TEST_F(PixelTest, ALabelIsSharpAtAnySizeAndItsShadowFadesWithIt)
{
    Label* label = add(Label::create("H", {"Arial", 40}), {50.3f, 50.3f});
    label->setColor(TINT_RED);
    label->setShadow({40, -3}, BLUE);
    drawInWindow({100, 50});
    director().setDesignWidth(100);
    label->setY(25.3f);
    const Image large = harness.screenshot();
    const long blurred =
        std::ssize(large.pixels) - countOf(large, NOTHING) - countOf(large, RED) - countOf(large, BLUE);
    EXPECT_GT(countOf(large, RED), 3 * blurred);
    EXPECT_GT(countOf(large, BLUE), 1000);

    label->setOpacity(128);
    EXPECT_EQ(countOf(harness.screenshot(), {0, 0, 128, 255}), countOf(large, BLUE));
}

TEST_F(PixelTest, AWindowOfAnotherAspectGetsBlackBarsAndClipsFollow)
{
    add(cover());
    add(cover(TINT_RED), {}, add(RectClip::create({0, 0, 100, 100})));
    expectIn(drawInWindow({200, 200}), {{100, 49, NOTHING},
                                        {49, 50, RED},
                                        {49, 99, RED},
                                        {50, 99, PAPER},
                                        {199, 149, PAPER},
                                        {100, 150, NOTHING}});
    expectIn(drawInWindow({400, 100}),
             {{99, 20, NOTHING}, {100, 20, RED}, {299, 99, PAPER}, {300, 20, NOTHING}});
}

TEST_F(PixelTest, SpritesShareADrawCallUntilTheTextureChangesAndUnseenOnesAreSkipped)
{
    const auto drawn = [this] {
        const int calls = harness.drawCalls();
        return std::pair(calls, Runtime::current().getRenderer().getStatistics().quads);
    };
    for (const char* frame : {"quarters", "veil", "dot", "blank"}) {
        add(Sprite::createFromFrame(frame), {100, 100});
        add(cover(), {2000, 0});
        add(cover())->setOpacity(0);
        add(cover())->setScaleY(0);
        add(cover(), {}, add(Node::create()))->getParent()->setVisible(false);
    }
    EXPECT_EQ(drawn(), std::pair(1, 3));

    add(cover());
    for (std::size_t i = 0; i < Device::MAX_QUADS; ++i)
        add(Sprite::createFromFrame("dot"), {20, 20});
    add(Sprite::createFromFrame("quarters"), {300, 100});
    EXPECT_EQ(drawn(), std::pair(4, 5 + static_cast<int>(Device::MAX_QUADS)));
    expectPixels({{290, 110, RED}});
}

} // namespace
