#include "engine/desktop/Desktop.h"

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Error.h"
#include "engine/desktop/FolderClaim.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/UserEnvironment.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/gl/GlDevice.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {

/// How long a signal may go unnoticed in the background.
constexpr int IDLE_WAIT_MILLISECONDS = 200;

std::atomic<bool> signalled = false;

/// A closed terminal hangs up, and ends the game as the others do, through the loop's end and its
/// saves. Under nohup, which starts the game with the hang-up ignored, it stays ignored.
void catchEndSignals()
{
    const auto end = [](int) { signalled = true; };
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, end);
    struct sigaction hangUp = {};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler != SIG_IGN)
        std::signal(SIGHUP, end);
}

RuntimeOptions describeMachine(const DesktopOptions& options)
{
    std::error_code unreadable;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    return {.screen = options.windowSize,
            .resourceRoot = findResourceRoot(binary, options.folderName),
            .writableFolder = findWritableFolder(options.folderName),
            .locale = findLocale(),
            .languages = findLanguages()};
}

/// The engine in a window, and the loop that drives it.
class DesktopLoop {
public:
    DesktopLoop(const DesktopOptions& options, const SurfaceFormat& format)
        : machine(describeMachine(options)),
          device(GlWindow::open(options.title, options.windowSize, format)), sound(openSoundDevice()),
          runtime(machine, device, *sound), events(runtime, device.getWindow(), options.fingerKeys)
    {
        if (!options.icon.empty())
            device.getWindow().setIcon(machine.resourceRoot + '/' + options.icon);
    }

    int run(Application& application)
    {
        if (!runtime.launch(application))
            return EXIT_FAILURE;
        while (!signalled && !director().isQuitting()) {
            // The application may still have work in the background, and keep the frames going. One
            // that holds them in sight leaves a picture that stands still.
            if (director().isPaused())
                idle();
            else
                runFrame();
        }
        return EXIT_SUCCESS;
    }

private:
    void runFrame()
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            events.handle(event);
        runtime.step(pacer.beginFrame(FramePacer::Clock::now()));
        // Nobody would see it.
        if (!runtime.isInBackground())
            paint();
        std::this_thread::sleep_until(pacer.getNextFrameDue());
    }

    void idle()
    {
        pacer.restart();
        bool windowChanged = false;
        SDL_Event event;
        for (bool pending = SDL_WaitEventTimeout(&event, IDLE_WAIT_MILLISECONDS); pending;
             pending = SDL_PollEvent(&event)) {
            events.handle(event);
            windowChanged |= event.type == SDL_WINDOWEVENT;
        }
        if (windowChanged)
            paint();
    }

    void paint()
    {
        runtime.draw(device.getWindow().getSurfaceSize());
        device.getWindow().present();
    }

    const RuntimeOptions machine;
    GlDevice device;
    std::unique_ptr<AudioOutput> sound;
    Runtime runtime;
    WindowEvents events;
    FramePacer pacer;
};

} // namespace

int runOnDesktop(Application& application, const DesktopOptions& options)
{
    if (options.ownsWritableFolder &&
        !claimWritableFolder(findWritableFolder(options.folderName), options.title))
        return EXIT_FAILURE;
    catchEndSignals();
    std::unique_ptr<DesktopLoop> loop;
    try {
        loop = std::make_unique<DesktopLoop>(options, application.getSurfaceFormat());
    } catch (const Error&) {
        // The error has already told the player what this machine lacks.
        return EXIT_FAILURE;
    }
    return loop->run(application);
}

} // namespace engine
