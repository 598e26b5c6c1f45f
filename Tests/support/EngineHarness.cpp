#include "support/EngineHarness.h"

#include "engine/files/Files.h"
#include "engine/gl/GlDevice.h"
#include "engine/graphics/Renderer.h"
#include "support/TestClock.h"

#include <stdexcept>

// The font and graphics libraries keep their caches to the end of the process, and hand work to their
// threads by means that the thread sanitizer cannot see.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\n";
}

// A library loaded at run time (the graphics driver's compiler is one) has its thread storage allocated
// on the heap as each thread first touches it. Told of each such block, the leak checker guesses its
// bounds, and for a block that starts 16 bytes into a page it takes them from the 16 bytes before, where
// older C libraries kept them: here they are the allocator's own, and the checker crashes on the range
// that they make up. Untold, it still scans these blocks, and what they point to, from each thread's
// table of them.
extern "C" const char* __lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libglib-2.0.so\ncalled_from_lib:libfontconfig.so\n"
           "race:libpango\nrace:libglib-2.0\nrace:libfontconfig\nrace:_dri.so\n";
}

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded, or what an unloaded graphics driver kept would pass for a leak of nobody's.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace test {

using namespace engine;

namespace {

constexpr float DESIGN_WIDTH = 1334;
constexpr long long FRAMES_PER_SECOND = 60;
constexpr long long MILLISECONDS_PER_SECOND = 1000;

std::unique_ptr<Device> makeDevice(const EngineOptions& options)
{
    if (options.drawing == Drawing::None)
        return std::make_unique<Device>();
    return std::make_unique<GlDevice>(GlWindow::openOffscreen(options.screen));
}

} // namespace

std::string projectResources()
{
    return PROJECT_RESOURCES;
}

EngineHarness::EngineHarness(const EngineOptions& options)
    : screen(options.screen), device(makeDevice(options))
{
    runtime = std::make_unique<Runtime>(
        RuntimeOptions{screen, options.resourceRoot, temporary.path(), options.locale}, *device, soundLog);
    director().setDesignWidth(DESIGN_WIDTH);
}

EngineHarness::~EngineHarness() = default;

bool EngineHarness::launch(Application& application)
{
    return runtime->launch(application);
}

void EngineHarness::showInNewScene(Node* content)
{
    Scene* scene = Scene::create();
    scene->addChild(content);
    director().runScene(scene);
    director().showNextScene();
    drainReleasePool();
}

void EngineHarness::step(int frames)
{
    const auto timeAfter = [](long long count) {
        return count * MILLISECONDS_PER_SECOND / FRAMES_PER_SECOND;
    };
    for (int i = 0; i < frames; ++i) {
        ++regularFrames;
        runFrame(timeAfter(regularFrames) - timeAfter(regularFrames - 1), 1.0f / FRAMES_PER_SECOND);
    }
}

void EngineHarness::stepBy(long long milliseconds)
{
    runFrame(milliseconds, static_cast<float>(milliseconds) / MILLISECONDS_PER_SECOND);
}

void EngineHarness::runFrame(long long milliseconds, float seconds)
{
    advanceClock(milliseconds);
    elapsedMilliseconds += milliseconds;
    runtime->step(seconds);
}

void EngineHarness::run(long long milliseconds)
{
    runUntil([] { return false; }, milliseconds);
}

bool EngineHarness::runUntil(const std::function<bool()>& done, long long limitMilliseconds)
{
    const long long limit = elapsedMilliseconds + limitMilliseconds;
    while (!done()) {
        if (elapsedMilliseconds >= limit)
            return false;
        step();
    }
    return true;
}

void EngineHarness::touchDown(Vec2 location, int finger)
{
    input().dispatchTouch(TouchPhase::Began, {finger, location});
}

void EngineHarness::touchMove(Vec2 location, int finger)
{
    input().dispatchTouch(TouchPhase::Moved, {finger, location});
}

void EngineHarness::touchUp(Vec2 location, int finger)
{
    input().dispatchTouch(TouchPhase::Ended, {finger, location});
}

void EngineHarness::touchCancel(Vec2 location, int finger)
{
    input().dispatchTouch(TouchPhase::Cancelled, {finger, location});
}

void EngineHarness::tap(Vec2 location)
{
    touchDown(location);
    touchUp(location);
}

void EngineHarness::pressBack()
{
    input().dispatchKey(KeyPhase::Pressed, KeyCode::Back);
    input().dispatchKey(KeyPhase::Released, KeyCode::Back);
}

std::string EngineHarness::writableFolder() const
{
    return files().getWritableFolder();
}

int EngineHarness::liveNodes()
{
    return Node::getLiveCount();
}

int EngineHarness::liveTextures()
{
    return Texture::getLiveCount();
}

int EngineHarness::drawCalls()
{
    runtime->draw(screen);
    return runtime->getRenderer().getStatistics().drawCalls;
}

Image EngineHarness::screenshot()
{
    if (!device->hasPixels())
        throw std::logic_error("EngineHarness::screenshot() needs Drawing::Offscreen.");
    runtime->draw(screen);
    return device->readScreen();
}

} // namespace test
