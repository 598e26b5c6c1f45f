#pragma once

class BaseScene;

namespace engine {
class Node;
}

/// The space behind the levels, the level choice and the credits. It is made of strips whose two
/// halves are alike, so that a strip which has moved left by half its width can start again unseen.
namespace backdrop {

/// Fills `layer` with the sky and five fields of stars, which drift and twinkle as long as it lives.
void addDriftingSpace(BaseScene* scene, engine::Node* layer);

// Still strips, for a scene that moves them itself. Each is anchored at the middle of its left end,
// which lies at the middle of the screen's left edge.

engine::Node* createSky();
/// `pairs` stars of a frame in each half, at random places, sizes and opacities.
engine::Node* createStarField(const char* frameName, int pairs);

} // namespace backdrop
