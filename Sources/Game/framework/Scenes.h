#pragma once

class BaseScene;

/// The factories of the game's scenes, to be handed to navigation. Each is defined beside its scene
/// and calls that scene's `create`, so scenes lead to each other without including each other.
/// Parameters travel in `SharedData`.
namespace scenes {

BaseScene* createInitScene();
BaseScene* createMainScene();
BaseScene* createLevelScene();
BaseScene* createPlayScene();
BaseScene* createCreditScene();

} // namespace scenes
