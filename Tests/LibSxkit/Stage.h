#pragma once

#include "LibSxkit/Button.h"
#include "LibSxkit/LibSxkit.h"
#include "support/BareScene.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"
#include "support/Throws.h"

namespace test {

using Events = std::vector<std::string>;

/// A running engine that shows a bare scene, and a record of what the callbacks of a test report.
class Stage : public testing::Test {
protected:
    static constexpr engine::Size BUTTON_SIZE{100, 100};

    explicit Stage(const EngineOptions& options = {}) : game(options) { BaseScene::initTimer(); }

    ~Stage() override { sxlib::GameClock::reset(); }

    /// A callback of any signature that records `event`.
    auto note(std::string event)
    {
        return [this, event](auto&&...) { events.push_back(event); };
    }

    /// What has been recorded since the last call.
    Events takeEvents() { return std::exchange(events, {}); }

    /// A button that records "<name> press", "<name> click" and "<name> cancel".
    sxlib::Button* makeButton(const std::string& name, engine::Vec2 position)
    {
        auto* button = sxlib::Button::create(BUTTON_SIZE);
        button->setPosition(position);
        button->onPress = note(name + " press");
        button->onClick = note(name + " click");
        button->onCancel = note(name + " cancel");
        return button;
    }

    /// Adds a node to the scene and to its top surface level, and makes the scene its only holder.
    template <class T>
    T* addTarget(int key, T* node)
    {
        scene->addChild(node);
        scene->addSurfaceNode(key, node);
        engine::drainReleasePool();
        return node;
    }

    /// An empty node that nothing but the scene holds.
    engine::Node* addNode()
    {
        auto* node = engine::Node::create();
        scene->addChild(node);
        engine::drainReleasePool();
        return node;
    }

    void drag(engine::Vec2 from, engine::Vec2 by)
    {
        game.touchDown(from);
        game.touchMove(from + by);
        game.touchUp(from + by);
    }

    LogCapture log;
    Events events;
    EngineHarness game;
    BaseScene* scene = game.show(BareScene::create());
};

} // namespace test
