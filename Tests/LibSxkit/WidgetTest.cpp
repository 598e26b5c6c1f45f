/*
 * Presses buttons, check boxes and push buttons with simulated touches and checks both which
 * callbacks come and what the widget shows when they do. Images are placeholders that carry a
 * name, and place hooks the callbacks up so that each records its event with the names of the
 * visible images. An expected "tap: yes" therefore also demands that the widget changes its look
 * before it calls back. The last test leaves touches aside and checks how nodes register children
 * and functions by key.
 */
#include "Stage.h"

#include "LibSxkit/CheckBox.h"
#include "LibSxkit/Panel.h"
#include "LibSxkit/PushButton.h"

using engine::Node;
using engine::Vec2;
using sxlib::Button;
using sxlib::CheckBox;
using sxlib::PushButton;
using test::Events;

namespace {

// Widgets stand at ON; OFF is 200 to the right, well outside their half width of 50.
constexpr Vec2 ON{200, 200};
constexpr Vec2 OFF{400, 200};

/// Each callback records its name with the images that the widget shows at that moment.
class WidgetTest : public test::Stage {
protected:
    static Node* image(const std::string& name)
    {
        Node* node = sxlib::createPlaceHolder({40, 40});
        node->setUserData(name);
        return node;
    }

    // Names of visible images are joined, so two showing at once give a text that no expectation
    // matches. Each image must also sit in the middle of its widget, hidden or not.
    static std::string look(const Node* widget)
    {
        std::string shown;
        for (const auto& child : widget->getChildren()) {
            EXPECT_EQ(child->getPosition(), widget->getSize().center());
            if (child->isVisible())
                shown += child->getUserData<std::string>();
        }
        return shown;
    }

    auto noteLook(const std::string& event)
    {
        return [this, event](Node* widget) { events.push_back(event + ": " + look(widget)); };
    }

    // The callback for a completed tap has a different name in each widget class, so the caller
    // passes it as a pointer to member. The return type is the widget's own, which lets a test go
    // on to call setChecked.
    template <class Widget>
    Widget* place(Widget* widget, typename Widget::Callback Widget::*onTap)
    {
        widget->setPosition(ON);
        widget->onPress = noteLook("press");
        widget->*onTap = noteLook("tap");
        widget->onCancel = noteLook("cancel");
        return addTarget(1, widget);
    }

    // One touch that starts on the widget and is lifted at `end`, after a single move there.
    Events pressAndLiftAt(Vec2 end)
    {
        drag(ON, end - ON);
        return takeEvents();
    }
};

TEST_F(WidgetTest, AButtonLooksPressedWhileItIsTouched)
{
    Button* button = place(Button::create(BUTTON_SIZE, image("down"), image("up")), &Button::onClick);
    EXPECT_EQ(look(button), "up");
    // The edge belongs to the button: half of 100 is 50, so an offset of 50 still taps and 51
    // cancels.
    EXPECT_EQ(pressAndLiftAt(ON + Vec2(50, -50)), (Events{"press: down", "tap: up"}));
    EXPECT_EQ(pressAndLiftAt(ON + Vec2(51, 0)), (Events{"press: down", "cancel: up"}));
}

TEST_F(WidgetTest, AButtonOfOneImageHasItsSizeAndNeverHidesIt)
{
    place(Button::create(image("icon")), &Button::onClick);
    // Without a size of its own the button takes that of its image, 40 by 40, so the limit is 20.
    EXPECT_EQ(pressAndLiftAt(ON + Vec2(20, 20)), (Events{"press: icon", "tap: icon"}));
    EXPECT_EQ(pressAndLiftAt(ON + Vec2(21, 0)), (Events{"press: icon", "cancel: icon"}));
}

TEST_F(WidgetTest, ACheckBoxOfFourImagesShowsThePressedLookOfItsPresentState)
{
    // Capitals are the pressed looks: first the pair for checked, then the pair for unchecked. The
    // box starts unchecked.
    CheckBox* box = place(CheckBox::create(BUTTON_SIZE, image("YES"), image("yes"), image("NO"), image("no")),
                          &CheckBox::onToggle);
    EXPECT_EQ(look(box), "no");
    EXPECT_EQ(pressAndLiftAt(OFF), (Events{"press: NO", "cancel: no"}));
    EXPECT_EQ(pressAndLiftAt(ON), (Events{"press: NO", "tap: yes"}));
    EXPECT_EQ(pressAndLiftAt(OFF), (Events{"press: YES", "cancel: yes"}));
    EXPECT_TRUE(box->isChecked());
    // The press shows the state before the tap, and the tap the state after it.
    EXPECT_EQ(pressAndLiftAt(ON), (Events{"press: YES", "tap: no"}));
}

TEST_F(WidgetTest, ACheckBoxOfTwoImagesChangesOnlyOnATapOrWhenItIsSet)
{
    CheckBox* box =
        place(CheckBox::create(false, BUTTON_SIZE, image("yes"), image("no")), &CheckBox::onToggle);
    // Setting the state from code calls nothing back: the next list of events holds only the
    // touch.
    box->setChecked(true);
    EXPECT_EQ(look(box), "yes");
    EXPECT_EQ(pressAndLiftAt(OFF), (Events{"press: yes", "cancel: yes"}));
    EXPECT_EQ(pressAndLiftAt(ON), (Events{"press: yes", "tap: no"}));
}

TEST_F(WidgetTest, ACheckBoxThatTogglesOnPressIgnoresTheEnd)
{
    place(CheckBox::create(true, BUTTON_SIZE, image("yes"), image("no")), &CheckBox::onToggle);
    // The state changes before onPress is called, and lifting the finger brings no tap. The second
    // press toggles back at once, so moving away has nothing to cancel.
    EXPECT_EQ(pressAndLiftAt(ON), Events{"press: yes"});
    EXPECT_EQ(pressAndLiftAt(OFF), Events{"press: no"});
}

TEST_F(WidgetTest, APushButtonStaysInUntilItIsReset)
{
    PushButton* button =
        place(PushButton::create(false, BUTTON_SIZE, image("in"), image("out")), &PushButton::onPushed);
    EXPECT_EQ(pressAndLiftAt(OFF), (Events{"press: out", "cancel: out"}));
    EXPECT_EQ(pressAndLiftAt(ON), (Events{"press: out", "tap: in"}));
    // Once it is in, even the press goes unreported.
    EXPECT_EQ(pressAndLiftAt(ON), Events{});
    button->setChecked(false);
    EXPECT_EQ(pressAndLiftAt(ON), (Events{"press: out", "tap: in"}));
}

TEST_F(WidgetTest, APushButtonThatPushesOnPressIgnoresTheEndEvenIfItWasReset)
{
    PushButton* button =
        place(PushButton::create(true, BUTTON_SIZE, image("in"), image("out")), &PushButton::onPushed);
    game.touchDown(ON);
    // The reset comes while the finger is still down. Lifting it must not push the button in
    // again, so it ends up out.
    button->setChecked(false);
    game.touchUp(ON);
    EXPECT_EQ(takeEvents(), Events{"press: in"});
    EXPECT_EQ(look(button), "out");
}

TEST_F(WidgetTest, ANodesRegistriesKeepTheFirstEntryOfAKeyAndNameTheirMisuse)
{
    Panel* panel = Panel::create(BUTTON_SIZE);
    InteractiveNode* first = InteractiveNode::create();
    InteractiveNode* second = InteractiveNode::create();
    panel->addMarkedNode(1, first);
    panel->addInteractiveNode(1, first);
    // The caller and the function must agree on the type behind `out`. Here it is the address of a
    // Node pointer, as passed below; the address of a pointer to a derived class would not do.
    panel->addFunc(1, [](InteractiveNode* self, void* out) { *static_cast<Node**>(out) = self; });

    EXPECT_ERROR(panel->addMarkedNode(1, second), "Panel::addMarkedNode() Same key exists!");
    EXPECT_ERROR(panel->addInteractiveNode(1, second),
                 "ContainerNode::addInteractiveNode() Same key exists!");
    // The key is checked before the function matters: the empty one is refused, and invokeFunc
    // below still reaches the first.
    EXPECT_ERROR(panel->addFunc(1, {}), "InteractiveNode::addFunc() idx is duplicated.");
    EXPECT_ERROR(panel->getInteractiveNode(2), "ContainerNode::getInteractiveNode() key is not exists.");
    EXPECT_ERROR(panel->invokeFunc(2, nullptr), "InteractiveNode::invokeFunc() idx is not exists.");
    EXPECT_ERROR(first->init(), "Use init(TouchHandler, std::function<>) instead.");

    Node* invokedOn = nullptr;
    panel->invokeFunc(1, &invokedOn);
    EXPECT_EQ(invokedOn, panel);
    EXPECT_EQ(panel->getInteractiveNode(1), first);
    EXPECT_EQ(panel->getMarkedNode(1), first);
    // A marked node that is missing gives null, where a missing interactive node throws.
    EXPECT_EQ(panel->getMarkedNode(2), nullptr);
}

} // namespace
