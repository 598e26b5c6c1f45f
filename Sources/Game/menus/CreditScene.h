#pragma once

#include "Game/menus/MenuScene.h"

/// Rolls the credits after the last level. Only when they have come to their end does a button slide
/// in; it and the back key then lead to the level choice.
class CreditScene : public MenuScene {
public:
    /// The button's key, on the surface and among the marked nodes.
    static constexpr int BUTTON_BACK = 1000;

    static CreditScene* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Whether the roll is over, and the way back open.
    bool canLeave() const { return backButton->isTouchable(); }

private:
    CreditScene() = default;

    void initUI();
    void initBackground(engine::Node* layer);
    void initContent(engine::Node* layer);
    static void scrollRollStep(engine::Node* roll, float t);
    void onRollFinished(engine::Node* roll);
    void enableBackButton() { backButton->setTouchable(true); }
    void onBackButton() { onTouchBack(); }
    void onTouchBack();

    sxlib::Button* backButton = nullptr;
};
