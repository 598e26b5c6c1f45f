/*
 * Gathers what can be touched on the topmost surface level by walking down from its surfaces
 * through nested containers to the single controls.
 */
#include "WholeGame/monkey/Controls.h"

#include "support/WholeGame.h"

namespace test {
namespace {

void collect(InteractiveNode* node, std::vector<InteractiveNode*>& found)
{
    // An untouchable container hides its children too. Containers themselves are not listed, and
    // their own position is not checked.
    if (!node->isTouchable())
        return;
    if (const auto* container = dynamic_cast<ContainerNode*>(node)) {
        for (const auto& [key, child] : container->getInteractiveMap())
            collect(child, found);
    } else if (engine::Rect({}, engine::visibleSize()).contains(middleOf(*node))) {
        found.push_back(node);
    }
}

} // namespace

std::vector<InteractiveNode*> liveControls()
{
    const BaseScene& scene = *BaseScene::getCurrentScene();
    std::vector<InteractiveNode*> found;
    if (!scene.getSurfaces().empty())
        for (const int key : scene.getSurfaces().back())
            collect(scene.getSurfaceNode(key), found);
    return found;
}

} // namespace test
