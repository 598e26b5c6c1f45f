/*
 * Ties the services to one global pointer, through which the free functions at the end find them.
 * The desktop or a test launches an application, then alternates steps and drawing and reports
 * changes of visibility and focus, which are passed on to the application.
 */
#include "engine/app/Runtime.h"

#include "engine/app/Application.h"
#include "engine/app/MainThread.h"
#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/graphics/Renderer.h"

#include <utility>

namespace engine {

namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(const RuntimeOptions& options, Device& device, AudioOutput& audioOutput)
    : locale(options.locale), languages(options.languages), renderer(std::make_unique<Renderer>(device)),
      imageCache(device), audioService(audioOutput), director(options.screen)
{
    // A second runtime throws before it touches the pointer, and since its destructor then does
    // not run, the first stays current.
    if (currentRuntime)
        throw Error("Runtime::Runtime() the engine is running already.");
    files().setFolders(options.resourceRoot, options.writableFolder);
    currentRuntime = this;
}

Runtime::~Runtime()
{
    // Nodes go first, while their destructors can still reach every service.
    director.closeScenes();
    inputService.removeAllListeners();
    // Destroying the waiting functions may release or pool what they captured, so the pool is
    // drained after them and the pointer is cleared last.
    dropMainThreadFunctions();
    drainReleasePool();
    currentRuntime = nullptr;
}

bool Runtime::exists()
{
    return currentRuntime != nullptr;
}

Runtime& Runtime::current()
{
    if (!currentRuntime)
        throw Error("Runtime::current() the engine is not running.");
    return *currentRuntime;
}

bool Runtime::launch(Application& launched)
{
    if (!launched.onLaunch())
        return false;
    // Set only once `onLaunch` has succeeded, so changes of state during the launch are not
    // reported.
    application = &launched;
    return true;
}

void Runtime::draw(PixelSize surface)
{
    renderer->drawToScreen({surface, director.getVisibleSize()}, [this] {
        if (Scene* scene = director.getRunningScene())
            scene->render(*renderer, {});
    });
}

void Runtime::setInBackground(bool background)
{
    // The order of the tests matters: before the launch the new state is not even stored.
    // Afterwards `exchange` stores it, and a repeated state ends here.
    if (!application || std::exchange(inBackground, background) == background)
        return;
    if (background)
        application->onBackground();
    else
        application->onForeground();
}

void Runtime::setFocused(bool now)
{
    if (!application || std::exchange(focused, now) == now)
        return;
    application->onFocusChanged(now);
}

Director& director()
{
    return Runtime::current().getDirector();
}

ImageCache& images()
{
    return Runtime::current().getImages();
}

Input& input()
{
    return Runtime::current().getInput();
}

Audio& audio()
{
    return Runtime::current().getAudio();
}

} // namespace engine
