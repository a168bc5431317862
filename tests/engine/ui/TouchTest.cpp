/*
 * Taps, slides and types on controls built from JSON and checks which of them respond. A touch
 * goes to the topmost graphic that catches it, and the click climbs from there to the nearest
 * object that handles it, so the places of the taps are chosen against the rectangles around the
 * canvas centre. Watch connects the buttons, ClickedBy taps once and returns the names noted by
 * that tap, and Reachable asks which controls a touch could get to.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvents.h"
#include "tests/support/UiTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

/// A cover with a hole over the right half of the screen.
struct HalfCover : Graphic {
    // The point is in screen pixels, so it is compared with the centre of the camera's pixels and
    // not with the rectangle.
    bool CatchesTouchAt(Vec2 point, const Camera* camera) const override {
        return point.x < camera->PixelRect().Center().x;
    }
};

struct ClickCounter : Component, PointerClickHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

class TouchTest : public tests::UiTest {
protected:
    /// Notes the clicks of every button on and below the object.
    SceneObject* Watch(SceneObject* root) {
        // The buttons are collected now, so one that is added later goes unnoticed.
        for (Button* button : root->GetComponentsInChildren<Button>())
            button->onClick.Connect(canvas_, [this, button] { clicked_.push_back(button->Owner()->Name()); });
        return root;
    }
    Names ClickedBy(Vec2 place) {
        clicked_.clear();
        Tap(place);
        return clicked_;
    }
    static Names Reachable() {
        Names names;
        for (const auto& control : UiEvents::ReachableControls()) names.push_back(control.object->Name());
        std::ranges::sort(names);
        return names;
    }

    Names clicked_;
};

TEST_F(TouchTest, AClickGoesToTheNearestRunningControl) {
    Watch(Add(R"({"children": [{"name": "Outer", "UiRect": {"size": 400}, "Image": {}, "Button": {}, "children": [
        {"name": "Inner", "UiRect": {}, "Button": {}, "children": [{"name": "Icon", "Image": {}}]}]}]})"));
    // Icon catches the touch for Inner, which has no graphic of its own, and the click climbs to
    // it.
    EXPECT_EQ(ClickedBy({0, 0}), Names{"Inner"});
    EXPECT_EQ(ClickedBy({0, 100}), Names{"Outer"});
    EXPECT_EQ(ClickedBy({0, 300}), Names{});

    Get<Button>("Inner")->SetInteractable(false);
    // A button that is not interactable still takes the click and keeps it from Outer; a disabled
    // one lets it pass.
    EXPECT_EQ(ClickedBy({0, 0}), Names{});
    EXPECT_EQ(Reachable(), Names{"Outer"});
    Get<Button>("Inner")->SetEnabled(false);
    EXPECT_EQ(ClickedBy({0, 0}), Names{"Outer"});
}

TEST_F(TouchTest, OnlyAFingerThatLiftsOnTheButtonClicksIt) {
    const Ref<Button> button = Watch(Add(R"({"UiRect": {}, "Image": {}, "Button": {}})"))->GetComponent<Button>();
    Press({0, 0});
    EXPECT_EQ(button->PressDepth(), 1);
    // 200 lies outside the button, which ends at 50, so this lift is no click; the next press is
    // cancelled instead of lifted.
    Slide({200, 0});
    Lift();
    Press({0, 0});
    Input::FeedCancel();
    Advance(0.2);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(button->PressDepth(), 0);

    // The button is destroyed inside its own click, and the touch has to come through that. The
    // slide below covers 80 units but stays on the button, so it still clicks.
    button->onClick.Connect(canvas_, [&] { button->Owner()->DestroyNow(); });
    Press({-40, 0});
    Slide({40, 0});
    Lift();
    EXPECT_EQ(clicked_.size(), 1u);
    EXPECT_FALSE(button);
}

TEST_F(TouchTest, WhatCatchesATouchAndWhatLetsItThrough) {
    // The touch falls at (20, 20). The padding of 35 stretches a left edge at 50 to 15. The turned
    // strip runs from upper left to lower right and misses the point, and the clip of 20 ends at
    // 10, well before A does.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"Image": {"color": "#00000000"}})", true},
        {R"({"Image": {}, "CanvasGroup": {"alpha": 0}})", true},
        {R"({"UiRect": {"at": [100, 0]}, "Image": {"touchPadding": 35}})", true},
        {R"({"rotation": [0, 180, 0], "Image": {}})", true},
        {R"({"Label": {"text": "Text"}})", false},
        {R"({"Image": {"enabled": false}})", false},
        {R"({"Image": {"catchesTouches": false}})", false},
        {R"({"layer": "Default", "Image": {}})", false},
        {R"({"scale": 0, "Image": {}})", false},
        {R"({"rotation": [0, 0, -45], "UiRect": {"size": [400, 10]}, "Image": {}})", false},
        {R"({"CanvasGroup": {"blocksTouches": false}, "children": [{"name": "A", "Image": {}}]})", false},
        {R"({"UiRect": {"size": 20, "clip": true}, "children": [{"name": "A", "UiRect": {}, "Image": {}}]})", false},
    };
    for (const auto& [json, catches] : cases) {
        SceneObject* object = Add(json);
        EXPECT_EQ(UiEvents::IsOverUi(OnScreen({20, 20})), catches) << json;
        // Left in place, this object could catch the touch of the next case.
        object->DestroyNow();
    }
}

TEST_F(TouchTest, AHigherCameraCoversALowerOneExceptWhereItsFilterSays) {
    Watch(Add(
        R"({"children": [{"name": "Wide", "UiRect": {"at": [-100, 0], "size": [400, 100]}, "Image": {}, "Button": {}},
                               {"name": "Left", "UiRect": {"anchor": "top-left"}, "Image": {}, "Button": {}}]})"));
    Build(R"({"layer": "UI", "position": [500, 0, 0], "children": [
        {"name": "Eye", "Camera": {"orthographic": true, "orthographicSize": 100, "depth": 2}},
        {"name": "Above", "Canvas": {"camera": "Eye", "sortingOrder": -5}, "children": [{"name": "Cover"}]}]})");
    Scene::Require("Cover")->AddComponent<HalfCover>();

    // The cover wins through the greater depth of its camera, in spite of its lower sortingOrder.
    EXPECT_EQ(ClickedBy({-50, 0}), Names{});
    EXPECT_EQ(ClickedBy({50, 0}), Names{"Wide"});
    ASSERT_EQ(Reachable(), Names{"Wide"});
    // The middle of Wide, at -100, is covered, so the point has to lie in the part from 0 to 100.
    // Left ends at -260 and has no free place.
    EXPECT_EQ(UiEvents::TopObjectAt(UiEvents::ReachableControls()[0].screenPoint), Scene::Require("Wide"));
    EXPECT_FALSE(UiEvents::PointThatReaches(Scene::Require("Left")));
}

TEST_F(TouchTest, ObjectsInTheWorldAreTappedWhereNoGraphicIsInTheWay) {
    auto* caster =
        Build(R"({"position": [0, 0, -10], "Camera": {}, "PhysicsRaycaster": {}})")->GetComponent<PhysicsRaycaster>();
    SceneObject* crate = Build(R"({"children": [{"name": "Shape", "BoxCollider": {"size": 4}}]})");
    const auto* counter = crate->AddComponent<ClickCounter>();
    Add(R"({"UiRect": {}, "Image": {}})");

    Tap({0, 0});
    EXPECT_EQ(counter->clicks, 0);
    Tap({0, 150});
    EXPECT_EQ(counter->clicks, 1);
    // The image hides the middle of the crate, so a free place beside it has to be found. The
    // control is the crate, which holds the handler, and not the child with the collider.
    EXPECT_EQ(Reachable(), Names{crate->Name()});

    caster->SetEnabled(false);
    Tap({0, 150});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(TouchTest, AToggleReportsOnlyChanges) {
    auto* toggle =
        Add(R"({"Image": {}, "Toggle": {"onMark": "Tick"}, "children": [{"name": "Tick"}]})")->GetComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onChanged.Connect(canvas_, [&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(Scene::Find("Tick"));

    Tap({0, 0});
    EXPECT_TRUE(Scene::Find("Tick"));
    // The tap has already switched it on, so this call changes nothing and reports nothing.
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(TouchTest, ADropdownOpensAboveLaterSiblings) {
    auto* dropdown = Add(R"({"UiRect": {"clip": true}, "Image": {},
        "Dropdown": {"options": ["One", "Two"], "caption": "Caption", "list": "List", "item": "Item"}, "children": [
        {"name": "Caption", "Label": {}},
        {"name": "List", "UiRect": {"anchor": "bottom", "pivot": "top"}, "ColumnLayout": {"fit": "height"}, "children": [
            {"name": "Item", "UiRect": {}, "Image": {}, "Button": {}}]}]})")
                         ->GetComponent<Dropdown>();
    Watch(Add(R"({"UiRect": {"at": [0, -200], "size": [600, 200]}, "Image": {}, "Button": {}})"));

    Tap({0, 0});
    // The place lies on the button behind but beside the list, so the tap is spent on closing the
    // list.
    EXPECT_EQ(ClickedBy({250, -200}), Names{});
    EXPECT_FALSE(dropdown->IsOpen());

    Tap({0, 0});
    // The list hangs from -50 with items 100 high, so -200 is the middle of the second one. The
    // dropdown's own clip, which ends at -50, does not cut it off.
    EXPECT_EQ(ClickedBy({0, -200}), Names{});
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Get<Label>("Caption")->Text(), "Two");
    EXPECT_EQ(ClickedBy({0, -200}).size(), 1u);
}

TEST_F(TouchTest, AnInputFieldTakesWholeCharactersWhileFocused) {
    auto* field = Add(R"({"UiRect": {}, "Image": {}, "InputField": {"label": "Text", "password": true, "maxLength": 4},
        "children": [{"name": "Text", "Label": {}}]})")
                      ->GetComponent<InputField>();
    Names ended;
    field->onEndEdit.Connect(canvas_, [&](const std::string& text) { ended.push_back(text); });
    const auto type = [this](std::string_view text) {
        Input::FeedText(text);
        Step(2);
    };

    type("unheard");
    Tap({0, 0});
    // Four characters are let in, and Backspace takes away 中 as a whole though it has three bytes,
    // which leaves three to show as dots.
    type("a密码中文");
    Input::FeedKey(Key::Backspace);
    Step(2);
    Tap({300, 0});
    type("unheard");

    EXPECT_EQ(ended, Names{"a密码"});
    EXPECT_EQ(field->Text(), "a密码");
    EXPECT_EQ(Get<Label>("Text")->Text(), "•••");
}

}  // namespace
