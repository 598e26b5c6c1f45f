#include "Game/menus/WarmUp.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Popup.h"
#include "Game/framework/StarBackdrop.h"
#include "Game/framework/StarRecord.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "plib/Format.h"

#include <cmath>
#include <numbers>

using engine::Node;

namespace warm_up {
namespace {

constexpr int PATCH_SIZE = 300;

Node* createClippedFrost()
{
    Node* clip = engine::StencilClip::create(engine::Shape::createCircle(PATCH_SIZE, 4));
    addSprite(clip, "ani_freeze_a0.png")->setAnchor({0, 0});
    return clip;
}

} // namespace

void mathLibrary()
{
    // Volatile, or the compiler would work the results out itself.
    const volatile double rightAngle = std::numbers::pi / 2;
    const volatile double one = 1;
    const double sine = std::sin(rightAngle);
    const double cosine = std::cos(rightAngle);
    const double tangent = std::tan(rightAngle);
    for (const double result : {sine, std::asin(sine), cosine, std::acos(cosine), tangent, std::atan(tangent),
                                std::atan2(one, one)})
        plib::make_str(result);
}

void dialogs()
{
    // Nothing keeps them, so they go at the end of the frame.
    Popup::createPlayDialog(0, RECORD_ALL_STARS, 1000);
    Popup::createLeftMenu();
    Popup::createPauseMenu();
    Popup::createDeadDialog(0);
    Popup::createClearDialog(RECORD_ALL_STARS, CLEAR_NEW_RECORD, 1'000'000);
    Popup::createAlertPopupOkCancel("text");
    Popup::createAlertPopupSimple("text");
}

void painting(const char* fileName)
{
    Node* picture = engine::Sprite::createFromFile(fileName);
    picture->setAnchor({0, 0});
    engine::RenderTexture::create({PATCH_SIZE, PATCH_SIZE})->paint(*picture);
}

void drawing(Node* cover)
{
    Node* samples = Node::create();
    samples->runAction(engine::act::removeSelf());
    cover->addChild(samples, -1);

    samples->addChild(Helper::createScreenCover(motion::HALF_OPAQUE));
    // A picture is filtered only between pixels, and that is a way of drawing of its own.
    for (const float x : {0.0f, 0.5f}) {
        for (Node* sample : {backdrop::createSky(), createClippedFrost()}) {
            sample->setX(x);
            samples->addChild(sample);
        }
    }
}

} // namespace warm_up
