// The developer's program: it opens the test scene or runs the self-tests.

#include "Game/framework/GameApp.h"
#include "Game/tools/SelfTests.h"
#include "Game/tools/TestScene.h"
#include "LibSxkit/IoHandle.h"
#include "engine/app/Director.h"
#include "engine/desktop/Desktop.h"

#include <cstdio>
#include <string_view>

namespace {

class TestSceneApp : public engine::Application {
public:
    bool onLaunch() override
    {
        // The design width and the resource path must be set before the scene is created, since
        // its set-up loads images and places them on the screen.
        engine::director().setDesignWidth(GameApp::DESIGN_WIDTH);
        sxlib::IoHandle::instance().setResourcePath({"images"});

        BaseScene::show(TestScene::create());
        return true;
    }
};

int openTestScene()
{
    TestSceneApp application;
    return engine::runOnDesktop(application, {.title = "Korvanthine test scene",
                                              .folderName = "korvanthine",
                                              .windowSize = {GameApp::DESIGN_WIDTH, GameApp::DESIGN_HEIGHT}});
}

int runSelfTests()
{
    __TestCode();
    // Both tests run before either status is looked at, so a failure of the first does not hide
    // the outcome of the second.
    const int rsaStatus = test_rsa();
    const int cbcStatus = test_cbc();
    // The tests report failure with different numbers, 1 and -1; both end as exit status 1.
    return rsaStatus == 0 && cbcStatus == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // With no argument, or with more than one, the command matches neither name, and control falls
    // through to the usage text and status 2.
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command == "scene")
        return openTestScene();
    if (command == "self-tests")
        return runSelfTests();
    std::fputs("usage: workbench scene | self-tests\n", stderr);
    return 2;
}
