/*
 * Checks how a Singleton component comes into being, is found and goes away, with three small
 * types that differ in their creation rule. Instance looks for a component in the scene first and
 * then creates one if the rule allows it, while Existing just looks. A destroyed instance leaves a
 * mark that blocks creation until ClearDestroy or a new run.
 */
#include "game/foundation/Singleton.h"

#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using SingletonTest = EngineTest;
using ZubGameApi::AutoSingletonAttribute;

struct Keeper : Singleton<Keeper> {
    // Counts the calls, so that a second initialisation would show.
    void OnInit() override { ++inits; }
    int inits = 0;
};
REGISTER_COMPONENT(Keeper);

// Not created on demand: one must already be in a scene.
struct Placed : Singleton<Placed> {
    static constexpr AutoSingletonAttribute kAutoSingleton{false, ""};
};

// Created from the template Carrier, which has to hold the component.
struct Carried : Singleton<Carried> {
    static constexpr AutoSingletonAttribute kAutoSingleton{true, "Carrier"};
};
REGISTER_COMPONENT(Carried);

TEST_F(SingletonTest, IsCreatedOnceOutlivesTheSceneAndRefusesACopy) {
    EXPECT_FALSE(Keeper::Existing());
    const Ref<Keeper> keeper = Keeper::Instance();
    EXPECT_EQ(keeper->Owner()->Path(), "Keeper");

    const Ref<SceneObject> copy = Build(R"({"Keeper": {}})");
    Step();
    // The reference empties itself when the object behind it is destroyed, so this shows that the
    // copy is gone.
    EXPECT_FALSE(copy);
    EXPECT_EQ(log_.TakeErrors("【Keeper】创造了新的克隆体"), 1);

    Resources::Override("scenes/Empty.json", R"({"objects": []})");
    Scene::Load("Empty");
    EXPECT_EQ(Keeper::Instance(), keeper.Get());
    EXPECT_EQ(keeper->inits, 1);
}

TEST_F(SingletonTest, IsFoundInTheSceneBeforeItsOwnCreation) {
    struct EarlyUser : Component {
        void OnCreated() override { found = Keeper::Instance(); }
        Ref<Keeper> found;
    };
    // Built inactive, so that no OnCreated runs before the user is in place on the root.
    SceneObject* root =
        Build(R"({"active": false, "children": [{"name": "A", "Keeper": {}}, {"name": "B", "Keeper": {}}]})");
    const auto* user = root->AddComponent<EarlyUser>();
    root->SetActive(true);

    // The search finds A before A's own OnCreated has run. Its turn comes later and must not
    // initialise it again; B is then refused as a copy.
    EXPECT_EQ(user->found->Owner()->Name(), "A");
    EXPECT_EQ(user->found->inits, 1);
    EXPECT_EQ(log_.TakeErrors("存在多个实例"), 1);
    EXPECT_EQ(log_.TakeErrors("克隆体"), 1);
}

TEST_F(SingletonTest, StaysGoneUntilTheMarkIsClearedOrTheRunEnds) {
    Keeper::Instance()->Owner()->DestroyNow();
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_EQ(log_.Count("已被标记为销毁"), 1);

    // Without this the next call would give null once more.
    Keeper::ClearDestroy();
    const Ref<Keeper> second = Keeper::Instance();
    ASSERT_TRUE(second);
    Keeper::DestroyInstance();
    EXPECT_FALSE(second);
    EXPECT_FALSE(Keeper::Instance());

    // The first restart follows DestroyInstance, the second a run that ended with a living Keeper.
    // Neither may leave a mark for the next run.
    for (int run = 0; run < 2; ++run) {
        RestartEngine();
        EXPECT_TRUE(Keeper::Instance());
    }
}

TEST_F(SingletonTest, FollowsItsOwnCreationRule) {
    EXPECT_FALSE(Placed::Instance());
    EXPECT_EQ(log_.Count("非自动创建"), 1);
    // Three outcomes in turn: no template, a template without the component, and one that has it.
    EXPECT_FALSE(Carried::Instance());
    EXPECT_EQ(log_.TakeErrors("错误的路径【Carrier】"), 1);

    RestartEngine();
    Resources::Override("templates/Carrier.json", "{}");
    EXPECT_FALSE(Carried::Instance());
    EXPECT_EQ(log_.TakeErrors("未挂载该脚本"), 1);

    RestartEngine();
    Resources::Override("templates/Carrier.json", R"({"Carried": {}})");
    EXPECT_EQ(Carried::Instance()->Owner()->Name(), "Carrier(Clone)");
}

}  // namespace
}  // namespace tests
