#include "engine/app/Runtime.h"
#include "engine/audio/AudioOutput.h"
#include "engine/desktop/FolderClaim.h"
#include "engine/gl/GlDevice.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

using namespace engine;

namespace {

constexpr PixelSize SCREEN{1334, 750};
constexpr PixelSize SPRITE{32, 32};
constexpr int SPRITE_COUNT = 2000;
constexpr int INDICES_PER_QUAD = 6;

/// A running scene of translucent sprites that swing to and fro, all within sight.
class Swarm {
public:
    explicit Swarm(Device& device)
        : runtime({SCREEN, "", std::filesystem::temp_directory_path(), ""}, device, silence)
    {
        const SpriteFrame frame{device.createTexture(Image(SPRITE, {100, 60, 20, 128})),
                                {{}, SPRITE.toSize()}};
        std::mt19937 random;
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution(low, high)(random);
        };
        Scene* scene = Scene::create();
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            Sprite* sprite = Sprite::create(frame);
            sprite->setPosition(between(50, SCREEN.width - 50), between(50, SCREEN.height - 50));
            const Vec2 swing = Vec2::fromAngle(between(0, FULL_TURN)) * 30;
            const float seconds = between(0.5f, 1.5f);
            sprite->runAction(
                act::forever(act::sequence({act::moveBy(seconds, swing), act::moveBy(seconds, -swing)})));
            scene->addChild(sprite);
        }
        director().runScene(scene);
    }

    void runFrame()
    {
        runtime.step(1.0f / 60);
        runtime.draw(SCREEN);
    }

    void report(benchmark::State& state)
    {
        state.counters["draw_calls"] = runtime.getRenderer().getStatistics().drawCalls;
        state.counters["quads"] = runtime.getRenderer().getStatistics().quads;
    }

private:
    AudioOutput silence;
    Runtime runtime;
};

template <class Drawing>
double millisecondsToFinish(Drawing drawing)
{
    const auto start = std::chrono::steady_clock::now();
    drawing();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Not the mean, which a few frames that other programs held up would decide.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The engine's own share of a frame: actions, the walk and the batching. It should stay within 0.5 ms.
void moveWalkAndBatchSprites(benchmark::State& state)
{
    Device withoutPixels;
    Swarm swarm(withoutPixels);
    for (auto _ : state)
        swarm.runFrame();
    swarm.report(state);
}
BENCHMARK(moveWalkAndBatchSprites)->Unit(benchmark::kMillisecond);

/// Whole frames, each followed by one bare draw call of the quads that it left in GL's buffer. Their
/// ratio should stay within 1.15.
void wholeFrameAgainstBareDrawCall(benchmark::State& state)
{
    GlDevice device(GlWindow::openOffscreen(SCREEN));
    Swarm swarm(device);
    // The first frame compiles the shaders.
    millisecondsToFinish([&] { swarm.runFrame(); });

    std::vector<double> whole;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (auto _ : state) {
        whole.push_back(millisecondsToFinish([&] { swarm.runFrame(); }));
        bare.push_back(millisecondsToFinish([] {
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawElements(GL_TRIANGLES, SPRITE_COUNT * INDICES_PER_QUAD, GL_UNSIGNED_SHORT, nullptr);
        }));
        ratios.push_back(whole.back() / bare.back());
    }
    swarm.report(state);
    state.counters["frame_ms"] = median(whole);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(wholeFrameAgainstBareDrawCall)->Unit(benchmark::kMillisecond)->Iterations(600);

/// The look at the claim on the writable folder that follows each save, where the claim still holds.
/// Beside a save, which waits for the disk, it should stay below a hundredth of a millisecond.
void keepTheClaimOnTheFolder(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "korvanthine-claim-benchmark";
    claimWritableFolder(folder / "", "Benchmark");
    for (auto _ : state)
        keepWritableFolderClaim();
    std::filesystem::remove_all(folder);
}
BENCHMARK(keepTheClaimOnTheFolder)->Unit(benchmark::kMicrosecond);

} // namespace
