#include "Game/framework/DesktopPeer.h"
#include "Game/framework/GameApp.h"
#include "engine/desktop/Desktop.h"
#include "engine/log/Log.h"

#include <cstdio>
#include <memory>

namespace {

/// How far the play scene's two thumb buttons are touched from the screen's lower corners.
constexpr float THUMB_INSET = 250;

/// What a platform's entry point calls first, to get the application that the engine is to run.
std::unique_ptr<GameApp> startApplication()
{
    engine::log("main: starting the application");
    return std::make_unique<GameApp>();
}

/// A desktop has no two thumbs, so the arrow keys stand in for them.
std::vector<engine::FingerKey> thumbKeys()
{
    return {{"Left", [](engine::Size) { return engine::Vec2(THUMB_INSET, THUMB_INSET); }},
            {"Right",
             [](engine::Size visible) { return engine::Vec2(visible.width - THUMB_INSET, THUMB_INSET); }}};
}

} // namespace

int main()
{
    // The log on standard error is unbuffered, so a log that combines the two streams would otherwise
    // cut this stream's lines wherever its buffer happened to fill.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const std::unique_ptr<GameApp> application = startApplication();
    plugin::setPeer(std::make_shared<plugin::DesktopPeer>());
    return engine::runOnDesktop(*application, {.title = "Korvanthine",
                                               .folderName = "korvanthine",
                                               .windowSize = {GameApp::DESIGN_WIDTH, GameApp::DESIGN_HEIGHT},
                                               .fingerKeys = thumbKeys(),
                                               .icon = "icons/korvanthine_64.png",
                                               .ownsWritableFolder = true});
}
