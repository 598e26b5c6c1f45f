/*
 * Shows a number as one tagged label, and animates it by passing ever more settled texts through
 * the same function.
 */
#include "Game/play/Numbers.h"

#include "Game/framework/Helper.h"
#include "LibSxkit/BaseScene.h"
#include "plib/Random.h"

#include <algorithm>

using engine::Node;

namespace {

/// `text` with random digits for those that have not settled. A decimal point stays, and takes no time.
std::string scrambled(std::string text, float progress)
{
    const auto digitCount = std::ssize(text) - std::ranges::count(text, '.');
    const float settled = progress * static_cast<float>(digitCount);
    float position = 0;
    for (char& digit : text) {
        // With "12.5" at progress 0.5, `settled` is 1.5: the 1 stays, while the 2 and the 5
        // flicker. At progress 1 the last digit still does, until the finishing step writes the
        // true text.
        if (digit != '.' && ++position >= settled)
            digit = static_cast<char>('0' + plib::rand(9));
    }
    return text;
}

} // namespace

Node* showNumber(Node* holder, int tag, const std::string& text)
{
    if (Node* shown = holder->findChild(tag); shown && shown->getUserData<std::string>() == text)
        return shown;

    holder->removeChildByTag(tag);
    Node* label = Helper::createFromImageFont(FONT_LEVEL_DIGIT, text);
    label->setUserData(text);
    holder->addChild(label, 0, tag);
    return label;
}

void __showAnimatedNumber(Node* holder, int tag, long long ms, const std::string& text)
{
    const auto stepAnimatedNumber = [=](Node* node, float p) { showNumber(node, tag, scrambled(text, p)); };
    // Without its tag, the finished label is left alone by later calls for that tag.
    const auto finishAnimatedNumber = [=](Node* node) { showNumber(node, tag, text)->setTag(Node::NO_TAG); };
    BaseScene::getCurrentScene()->runDependentTask(holder, ms, stepAnimatedNumber, finishAnimatedNumber);
}
