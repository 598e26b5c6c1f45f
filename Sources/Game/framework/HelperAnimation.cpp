#include "Game/framework/Helper.h"

#include "LibSxkit/BaseScene.h"
#include "LibSxkit/Directions.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/app/Director.h"
#include "plib/Error.h"
#include "plib/Format.h"
#include "plib/Numeric.h"

#include <memory>
#include <unordered_map>
#include <utility>

using engine::Node;
using plib::intpold;
using plib::intpolu;

namespace {

using Step = std::function<void(Node*, float)>;
using Curve = float (*)(float from, float to, float t);

constexpr float BUBBLE_PEAK = 1.2f;
/// The share of its time that a bubble spends between its peak and its full size.
constexpr float BUBBLE_SETTLING = 0.25f;
constexpr float TOAST_SETTLING = 0.2f;
constexpr int FADE_Z = 9999;

/// A way from one value to another over a peak, which is reached at the progress `split`.
struct Swing {
    float from = 0;
    float peak = 0;
    float to = 0;
    float split = 0;

    float at(float t, Curve toPeak, Curve fromPeak) const
    {
        return t < split ? toPeak(from, peak, t / split) : fromPeak(peak, to, (t - split) / (1 - split));
    }
};

/// The heights between which a toast moves.
struct ToastHeights {
    explicit ToastHeights(const Node& toast) : hidden(-toast.getSize().height / 2) {}

    float hidden = 0;
    float shown = engine::visibleSize().height / 2;
    float peak = shown * 1.1f;
};

/// The one coordinate that a slide changes, and its values just outside and just inside the area.
struct SlideTrack {
    float (Node::*get)() const = nullptr;
    void (Node::*move)(float) = nullptr;
    float outside = 0;
    float inside = 0;
};

SlideTrack trackOf(const Node& node, const AniParam& param, const char* caller)
{
    // Where the node's anchor is when its box begins, or ends, at the offset.
    const engine::Vec2 begins = engine::Vec2(param.offset, param.offset) + node.getAnchor() * param.length;
    const engine::Vec2 ends = begins - engine::Vec2(param.length, param.length);

    switch (static_cast<sxlib::QuadDirection>(param.direction)) {
    case sxlib::QuadDirection::Right:
        return {&Node::getX, &Node::setX, param.size.width + begins.x, param.size.width + ends.x};
    case sxlib::QuadDirection::Up:
        return {&Node::getY, &Node::setY, param.size.height + begins.y, param.size.height + ends.y};
    case sxlib::QuadDirection::Left:
        return {&Node::getX, &Node::setX, ends.x, begins.x};
    case sxlib::QuadDirection::Down:
        return {&Node::getY, &Node::setY, ends.y, begins.y};
    default:
        throw plib::error(plib::make_str("%0(): direction is not valid.", caller));
    }
}

Step stepOf(const AniParam& param)
{
    switch (param.type) {
    case ANI_SHOW_POPUP_BUBBLE:
        return __Ani_ShowPopupBubble;
    case ANI_HIDE_POPUP_BUBBLE:
        return __Ani_HidePopupBubble;
    case ANI_SHOW_POPUP_TOAST:
        return __Ani_ShowPopupToast;
    case ANI_HIDE_POPUP_TOAST:
        return __Ani_HidePopupToast;
    case ANI_SHOW_INTERFACE:
        return [param](Node* node, float t) { __Ani_ShowInterface(node, t, param); };
    case ANI_HIDE_INTERFACE:
        return [param](Node* node, float t) { __Ani_HideInterface(node, t, param); };
    default:
        throw plib::error("Helper::playAnimation() anitype is not implemented.");
    }
}

bool isSlide(const AniParam& param)
{
    return param.type == ANI_SHOW_INTERFACE || param.type == ANI_HIDE_INTERFACE;
}

/// A slide on the curve of its kind, from wherever the node is now to the slide's end.
Step slideOnFrom(const Node& node, const AniParam& param)
{
    const SlideTrack track = trackOf(node, param, "Helper::playAnimation");
    const float from = (node.*track.get)();
    if (param.type == ANI_SHOW_INTERFACE)
        return [track, from](Node* moved, float t) { (moved->*track.move)(intpolu(from, track.inside, t)); };
    return [track, from](Node* moved, float t) { (moved->*track.move)(intpold(from, track.outside, t)); };
}

class Playing;
using Table = std::unordered_map<const Node*, std::weak_ptr<Playing>>;

/// The animation that each node plays. Never destroyed, since a scene's last tasks may go at exit.
Table& nowPlaying()
{
    static Table& playing = *new Table;
    return playing;
}

/// One animation while it plays. A newer animation of its node replaces it: from then on it moves
/// nothing, does not finish, and holds no input.
///
/// Its task owns it, and it has the entry of its node in `nowPlaying` for as long as it lives: the
/// entry goes when the animation finishes, or at the latest when the scheduler drops its task, which
/// it does when the node has gone from the scene or the scene has closed. The task keeps its node
/// alive until its callbacks, and so this, are gone: no entry outlives its task or names a node that
/// has gone. (Holding the node here too would keep the scheduler from ever dropping the task.)
class Playing {
public:
    Playing(BaseScene* scene, const Node* node, bool holdsInput)
        : scene(scene), node(node), holdsInput(holdsInput)
    {
    }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;
    ~Playing() { forget(); }

    bool isOver() const { return over; }
    /// True only for the first of `end` and `replace`.
    bool end() { return !std::exchange(over, true); }
    void replace()
    {
        if (end() && holdsInput)
            scene->popAnimationStack();
    }
    void lowerStack() const
    {
        if (holdsInput)
            scene->popAnimationStack();
    }
    /// Takes the node's entry out of the table, unless it is a newer animation's.
    void forget() const
    {
        auto& playing = nowPlaying();
        const auto found = playing.find(node);
        // Expired, it is this one's: no other animation ends without forgetting its entry.
        if (found != playing.end() && (found->second.expired() || found->second.lock().get() == this))
            playing.erase(found);
    }

private:
    BaseScene* scene = nullptr;
    const Node* node = nullptr;
    bool holdsInput = true;
    bool over = false;
};

/// Ends the animation that the node plays, if any, and tells whether there was one.
bool replaceAnimationOf(const Node* node)
{
    auto& playing = nowPlaying();
    const auto found = playing.find(node);
    if (found == playing.end())
        return false;
    const auto older = found->second.lock();
    playing.erase(found);
    if (older)
        older->replace();
    return older != nullptr;
}

} // namespace

void __Ani_ShowPopupBubble(Node* node, float t)
{
    node->setScale(Swing{0, BUBBLE_PEAK, 1, 1 - BUBBLE_SETTLING}.at(t, intpolu, intpold));
}

void __Ani_HidePopupBubble(Node* node, float t)
{
    node->setScale(Swing{1, BUBBLE_PEAK, 0, BUBBLE_SETTLING}.at(t, intpolu, intpold));
}

void __Ani_ShowPopupToast(Node* node, float t)
{
    const ToastHeights y(*node);
    node->setY(Swing{y.hidden, y.peak, y.shown, 1 - TOAST_SETTLING}.at(t, intpolu, intpolu));
}

void __Ani_HidePopupToast(Node* node, float t)
{
    const ToastHeights y(*node);
    node->setY(Swing{y.shown, y.peak, y.hidden, TOAST_SETTLING}.at(t, intpold, intpold));
}

void __Ani_ShowInterface(Node* node, float t, const AniParam& param)
{
    const SlideTrack track = trackOf(*node, param, __func__);
    (node->*track.move)(intpolu(track.outside, track.inside, t));
}

void __Ani_HideInterface(Node* node, float t, const AniParam& param)
{
    const SlideTrack track = trackOf(*node, param, __func__);
    (node->*track.move)(intpold(track.inside, track.outside, t));
}

void Helper::playAnimation(AniParam param)
{
    Step step = stepOf(param);
    // Else the older one would go on moving the node, and would finish after it. A slide takes the
    // node on from where the older one left it, so that nothing jumps.
    if (replaceAnimationOf(param.node) && isSlide(param))
        step = slideOnFrom(*param.node, param);

    const auto playing = std::make_shared<Playing>(param.scene, param.node, param.holdsInput);
    const auto finish = [param, step, playing](Node* node) {
        if (!playing->end())
            return;
        playing->forget();
        // The last frame rarely falls on the very end.
        step(node, 1);
        if (param.onFinish)
            param.onFinish(node);
        playing->lowerStack();
    };
    if (param.holdsInput)
        param.scene->pushAnimationStack();
    // The scheduler would end it only in the next frame, which may be long in coming.
    if (param.duration <= 0)
        return finish(param.node);
    const auto move = [step, playing](Node* node, float t) {
        if (!playing->isOver())
            step(node, t);
    };
    param.scene->runDependentTask(param.node, param.duration, move, finish);
    nowPlaying()[param.node] = playing;
}

/// How many nodes the table has an entry for: one for each animation that still plays. No part of the
/// game asks; the tests that watch the table declare it themselves.
std::size_t __countAnimationEntries()
{
    return nowPlaying().size();
}

void Helper::fadeInAndNavigate(BaseScene* scene, long long ms, std::function<BaseScene*()> factory)
{
    auto* layer = engine::Layer::create();
    scene->addChild(layer, FADE_Z);
    // Never lowered again: the scene is on its way out.
    scene->pushAnimationStack();

    Node* cover = createScreenCover(0);
    layer->addChild(cover);

    const auto darken = [](Node* node, float t) {
        node->setOpacity(static_cast<std::uint8_t>(plib::intpol(0, engine::OPAQUE, t)));
    };
    scene->runDependentTask(cover, ms, darken, [scene, darken, factory = std::move(factory)](Node* node) {
        darken(node, 1);
        scene->navigateTo(factory);
    });
}
