/*
 * Tests how JSON templates become scene objects: parameters, nested uses, merging, overrides,
 * references and error messages. TestHinge is a small component whose fields show what a template
 * gave it, and the fixture supplies a Door template that uses it. The tests put JSON in place of
 * files, instantiate it, and compare the objects or the text of the ContentError.
 */
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class TestHinge : public Component {
public:
    void Describe(Fields& fields) override {
        // A required reference is found by the field's name: an object called "Leaf" must exist,
        // or building fails. Optional fields keep their defaults when the JSON leaves them out.
        fields.Required("Leaf", leaf);
        fields.Optional("speed", speed);
        fields.Optional("sound", sound);
    }

    Ref<SceneObject> leaf;
    float speed = 1;
    std::string sound;
};
// Templates can name a component in JSON only when it is registered.
REGISTER_COMPONENT(TestHinge);

class TemplateTest : public tests::EngineTest {
protected:
    TemplateTest() {
        // "$speed" alone passes the parameter on with its type, here the number 2, while "${wood}"
        // is put into the text around it, giving "creak_oak".
        Resources::Override("templates/Door.json", R"({
            "params": {"speed": 2, "wood": "oak"}, "TestHinge": {"speed": "$speed", "sound": "creak_${wood}"},
            "children": [{"name": "Leaf", "position": [1, 0, 0], "children": [{"name": "Knob"}]}]})");
    }
};

TEST_F(TemplateTest, UsesMergeAndReferencesFindTheNearestObject) {
    // The second door changes the template in each possible place: a parameter, a component field,
    // a child of the same name, a new child, and a deeper object by its path.
    SceneObject* house = Build(R"({"name": "House", "layer": "UI", "children": [
        {"use": "Door"},
        {"name": "Back", "use": "Door", "with": {"wood": "pine"}, "TestHinge": {"speed": 5},
         "children": [{"name": "Leaf", "scale": 2}, {"name": "Mat"}], "override": {"Leaf/Knob": {"active": false}}}]})");

    EXPECT_EQ(house->Name(), "House(Clone)");
    EXPECT_EQ(house->Require<TestHinge>("Door")->speed, 2);
    const TestHinge* back = house->Require<TestHinge>("Back");
    EXPECT_EQ(back->speed, 5);
    EXPECT_EQ(back->sound, "creak_pine");
    EXPECT_EQ(back->leaf.Get(), house->Find("Back/Leaf"));
    // The child named "Leaf" merges with the template's own: the position stays and only the scale
    // is new.
    EXPECT_EQ(back->leaf->LocalPosition(), kRight);
    EXPECT_EQ(back->leaf->LocalScale(), Vec3{2});
    EXPECT_EQ(house->Require("Back/Mat")->Layer(), Layers::kUi);
    // Scene::Find() passes over the inactive knob, while Find() on an object still returns it.
    EXPECT_FALSE(Scene::Find("Back/Leaf/Knob"));
    EXPECT_TRUE(house->Find("Back/Leaf/Knob"));

    SceneObject* copy = back->Owner()->Clone(house);
    // The copy's reference has to lead to its own leaf, not to that of the door it was cloned
    // from.
    EXPECT_EQ(copy->GetComponent<TestHinge>()->leaf.Get(), house->Find("Back(Clone)/Leaf"));
}

TEST_F(TemplateTest, BrokenContentNamesTheFileThePlaceAndWhatWasExpected) {
    // Each pair is the content of Bad.json and a part of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"children": [{"name": "A", "position": [1, 2]}]})",
         R"(children["A"].position: expected a list of 3 numbers)"},
        {R"({"Hinj": {}})", "Hinj: expected a registered component"},
        {R"({"use": "Door", "TestHinge": {"sped": 1}})", "TestHinge.sped: unknown field; expected one of"},
        {R"({"use": "Door", "with": {"speed": "fast"}})", R"(TestHinge.speed: expected a number, found "fast")"},
        {R"({"use": "Door", "with": {"metal": 1}})", "with.metal: the template has no such parameter"},
        {R"({"use": "Door", "override": {"Leaf/Bell": {}}})", R"(expected an object "Bell")"},
        {R"({"TestHinge": {}})", R"(TestHinge: expected an object "Leaf")"},
        {R"({"use": "Window"})", "there is no templates/Window.json"},
        {R"({"children": [{"use": "Bad"}]})", "the template uses itself"},
        {R"({"tag": "$kind"})", "tag: expected a parameter"},
        {R"({"layer": "Cellar"})", "layer: expected a layer"},
        {"[]", "top level: expected an object"},
    };
    const std::string door = *Resources::ReadFile("templates/Door.json");
    for (const auto& [json, message] : cases) {
        // A new run for each case, so that no template loaded for the case before is used again.
        // Both files are then put in place anew.
        RestartEngine();
        Resources::Override("templates/Door.json", door);
        Resources::Override("templates/Bad.json", json);
        EXPECT_THAT(
            [] { Template::Require("Bad").Instantiate(); },
            testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("templates/Bad.json"), HasSubstr(message))))
            << json;
        // A failed build must not leave half of its objects in the scene.
        EXPECT_EQ(Scene::ObjectCount(), 0) << json;
    }
}

TEST_F(TemplateTest, AFileReadAheadIsNotReadAgainAndABrokenOneFailsAtItsFirstUse) {
    Resources::Override("templates/Bad.json", R"({"Hinj": {}})");
    for (const char* path : {"Bad", "Door", "Missing"}) Template::LoadAhead(path);
    // Three files are waiting, so the fourth call finds nothing to do. Neither that nor the broken
    // and the missing file may throw here.
    for (int file = 0; file < 4; ++file) EXPECT_NO_THROW(Template::LoadNextAhead());
    Resources::Override("templates/Door.json", R"({"name": "Changed"})");
    // Door.json gives no name, so the template takes the file's. "Changed" would mean that the
    // file was read again.
    EXPECT_EQ(Template::Require("Door").Name(), "Door");
    EXPECT_THROW(Template::Require("Bad"), ContentError);
}

TEST_F(TemplateTest, ANewParentKeepsTheWorldTransform) {
    SceneObject* parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject* child = Build(R"({"position": [12, 0, 0]})");
    child->SetParent(parent);
    // The child is 2 units to the right of a parent that is turned by 90 degrees and scaled by 2,
    // which makes it 1 unit forward in the parent's space.
    EXPECT_LT(glm::distance(child->LocalPosition(), kForward), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), kForward), 1e-5f);
    EXPECT_EQ(child->Scale(), Vec3{1});
    parent->SetLocalPosition({});
    // With the parent at the origin, the child moves to (2, 0, 0), and its own scale of 1 in the
    // world puts the point 1 above that.
    EXPECT_LT(glm::distance(child->TransformPoint(kUp), Vec3{2, 1, 0}), 1e-5f);
}

}  // namespace
}  // namespace engine
