/*
 * Builds small scenes from JSON members, steps the engine and checks ray casts, contact events and
 * body motion. Recorders attached through Listen append to the fixture's one events_ list, so its
 * order is the order of calls across objects. NextEvents steps and then empties that list, so each
 * expectation covers only what happened since it was last emptied. RestartEngine gives the
 * repeatability test two equal starts.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes "Cell+Piece" when a piece enters the cell, "Cell-Piece" when it leaves and "Coin!Ground" for a collision.
class ContactRecorder : public Component, public TriggerListener, public CollisionListener {
public:
    std::vector<std::string>* events = nullptr;
    // Runs after the entry is recorded, so a callback that destroys the other object still leaves
    // its name in the log.
    std::function<void(SceneObject*)> onEntered;

    void OnTriggerEntered(SceneObject* other) override {
        Record('+', other);
        if (onEntered) onEntered(other);
    }
    void OnTriggerLeft(SceneObject* other) override { Record('-', other); }
    void OnCollided(SceneObject* other) override { Record('!', other); }

private:
    void Record(char sign, const SceneObject* other) {
        // The other object is null when it was destroyed before its exit is told; "gone" then
        // takes the place of its name.
        events->push_back(Owner()->Name() + sign + (other ? other->Name() : "gone"));
    }
};

class PhysicsTest : public EngineTest {
protected:
    SceneObject* Add(std::string name, std::string_view members, Vec3 position = {}) {
        SceneObject* object = Build(Format("{{{0}}}", members));
        object->SetName(std::move(name));
        object->SetPosition(position);
        return object;
    }
    ContactRecorder* Listen(SceneObject* object) {
        auto* recorder = object->AddComponent<ContactRecorder>();
        recorder->events = &events_;
        return recorder;
    }
    SceneObject* AddCell(std::string name, float x) {
        SceneObject* cell = Add(std::move(name), R"("BoxCollider": {"size": 2, "isTrigger": true})", {x, 0, 0});
        Listen(cell);
        return cell;
    }
    SceneObject* AddPiece() {
        return Add("Piece", R"("CapsuleCollider": {"radius": 0.1}, "RigidBody": {"isKinematic": true})");
    }
    SceneObject* AddGround() {
        // Centred half its thickness below the origin, the box has its top exactly at y 0.
        return Add("Ground", R"("BoxCollider": {"size": [300, 0.1, 300], "center": [0, -0.05, 0]})");
    }
    /// Two steps hold at least one physics step.
    std::vector<std::string> NextEvents() {
        Step(2);
        return std::exchange(events_, {});
    }

    std::vector<std::string> events_;
};

TEST_F(PhysicsTest, RaysFindTheSurfaceOfEveryShape) {
    // Rays start at z -90 and run forward. The turned box is 8 long and 2 wide after scaling, so
    // its face at z -4 is 86 away, and x 0.9 hits while 1.1 misses. The stretched sphere takes the
    // largest scale: radius 5, and at x 3 its surface lies 4 before the centre. The capsule's cap
    // is centred at y 2, so at 2.6 the depth is 0.8. Shapes that contain the start or lie behind
    // it are not hit.
    const struct {
        const char* members;
        Vec2 offset;
        std::optional<float> distance;
    } cases[] = {
        {R"("BoxCollider": {"size": [300, 300, 2], "center": [0, 0, 1]})", {140, 3}, 90},
        {R"("rotation": [0, 90, 0], "scale": 2, "BoxCollider": {"size": [4, 1, 1]})", {0.9f, 0}, 86},
        {R"("rotation": [0, 90, 0], "scale": 2, "BoxCollider": {"size": [4, 1, 1]})", {1.1f, 0}, {}},
        {R"("scale": [1, 5, 1], "SphereCollider": {"radius": 1, "isTrigger": true})", {3, 0}, 86},
        {R"("SphereCollider": {"radius": 1})", {0.8f, 0.8f}, {}},
        {R"("CapsuleCollider": {"radius": 1, "height": 6})", {0, 2.6f}, 89.2f},
        {R"("CapsuleCollider": {"radius": 1, "height": 6})", {0.8f, 2.8f}, {}},
        {R"("SphereCollider": {"radius": 100})", {}, {}},
        {R"("BoxCollider": {"size": 200})", {}, {}},
        {R"("BoxCollider": {"center": [0, 0, -100]})", {}, {}},
        {R"("BoxCollider": {"enabled": false})", {}, {}},
        {R"("scale": 0, "SphereCollider": {})", {}, {}},
    };
    for (const auto& [members, offset, distance] : cases) {
        SCOPED_TRACE(members);
        SceneObject* target = Add("Target", members);
        const std::optional<RayHit> hit = Physics::CastRay({Vec3{offset, -90}, kForward});
        ASSERT_EQ(hit.has_value(), distance.has_value());
        EXPECT_NEAR(hit.value_or(RayHit{}).distance, distance.value_or(0), 0.02f);
        target->DestroyNow();
    }
}

TEST_F(PhysicsTest, RaysTakeTheNearestOnTheirLayersWhereItStandsNow) {
    SceneObject* far = Add("Far", R"("layer": "soldier", "SphereCollider": {})", {0, 0, 20});
    SceneObject* near = Add("Near", R"("SphereCollider": {})", {0, 0, 10});
    const Ray ray{{}, kForward};

    EXPECT_EQ(Physics::CastRay(ray)->object, near);
    EXPECT_EQ(Physics::CastRay(ray, 100, LayerMask::Of({"soldier"}))->object, far);
    EXPECT_FALSE(Physics::CastRay(ray, 9));
    // No step runs between the move and the cast, so the ray must look up current positions.
    far->SetPosition({0, 0, 5});
    EXPECT_EQ(Physics::CastRay(ray)->object, far);
    far->SetActive(false);
    EXPECT_EQ(Physics::CastRay(ray)->object, near);
}

TEST_F(PhysicsTest, BothSidesHearOfAContactAndExitsComeFirst) {
    AddCell("B", 3);
    AddCell("A", 0);
    // Overlaps cell B, but neither has a body, so no event comes of it.
    Add("Bystander", R"("SphereCollider": {})", {3, 0, 0.8f});
    EXPECT_THAT(NextEvents(), IsEmpty());

    SceneObject* piece = AddPiece();
    Listen(piece);
    EXPECT_THAT(NextEvents(), ElementsAre("Piece+A", "A+Piece"));
    EXPECT_THAT(NextEvents(), IsEmpty());
    piece->SetPosition({3, 0, 0});
    // One move leaves A and enters B; B was created first, yet A's exits come before B's entries.
    EXPECT_THAT(NextEvents(), ElementsAre("Piece-A", "A-Piece", "Piece+B", "B+Piece"));
}

TEST_F(PhysicsTest, ShapesTouchByTheirVolumesAndNotByTheirBounds) {
    Listen(Add("Ball", R"("SphereCollider": {"radius": 2, "isTrigger": true})"));
    SceneObject* piece = AddPiece();
    // The distance is 1.6 * sqrt(2) = 2.26, more than the radii's sum of 2.1, though the bounds
    // overlap. At 1.4 it is 1.98.
    piece->SetPosition({1.6f, 0, 1.6f});
    EXPECT_THAT(NextEvents(), IsEmpty());
    piece->SetPosition({1.4f, 0, 1.4f});
    EXPECT_THAT(NextEvents(), ElementsAre("Ball+Piece"));
}

TEST_F(PhysicsTest, EveryWayOfEndingAContactReportsOneExit) {
    AddCell("A", 0);
    const std::pair<void (*)(SceneObject*), const char*> cases[] = {
        {[](SceneObject* piece) { piece->GetComponent<Collider>()->SetEnabled(false); }, "A-Piece"},
        {[](SceneObject* piece) { piece->GetComponent<RigidBody>()->DestroyNow(); }, "A-Piece"},
        {[](SceneObject* piece) { piece->SetActive(false); }, "A-Piece"},
        {[](SceneObject* piece) { piece->DestroyNow(); }, "A-gone"},
    };
    // Pieces from the first three cases stay in the scene, so the single entry also shows that
    // they no longer count.
    for (const auto& [end, exit] : cases) {
        SceneObject* piece = AddPiece();
        EXPECT_THAT(NextEvents(), ElementsAre("A+Piece"));
        end(piece);
        EXPECT_THAT(NextEvents(), ElementsAre(exit));
    }
}

TEST_F(PhysicsTest, APiecePutDownAndPickedUpBetweenTwoStepsEntersAnew) {
    AddCell("A", 0);
    SceneObject* piece = AddPiece();
    NextEvents();

    // The piece overlaps the cell before and after, so a mere comparison of overlaps between steps
    // would miss the change.
    piece->GetComponent<RigidBody>()->DestroyNow();
    piece->AddComponent<RigidBody>()->isKinematic = true;
    EXPECT_THAT(NextEvents(), ElementsAre("A-Piece", "A+Piece"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItMeets) {
    // The cells overlap around the origin, where the piece appears. A hears first and destroys it,
    // so B must hear nothing of it.
    AddCell("A", 0.5f)->GetComponent<ContactRecorder>()->onEntered = [](SceneObject* other) { other->DestroyNow(); };
    AddCell("B", -0.5f);
    AddPiece();
    Step(2);
    EXPECT_THAT(NextEvents(), ElementsAre("A+Piece", "A-gone"));
}

TEST_F(PhysicsTest, ABodyFollowsImpulseAccelerationAndTheTimeScale) {
    SceneObject* object = Add("Body", R"("RigidBody": {"mass": 2, "useGravity": false})");
    auto* body = object->GetComponent<RigidBody>();
    body->AddImpulse({8, 0, 0});
    body->AddAcceleration({0, 0, 50});
    Advance(1);
    // Impulse 8 over mass 2 gives 4. The acceleration of 50 adds only 1, as if applied for a
    // single 0.02-second step, not for the whole second.
    EXPECT_LT(glm::distance(body->velocity, Vec3(4, 0, 1)), 1e-3f);
    EXPECT_LT(glm::distance(object->Position(), Vec3(4, 0, 1)), 0.1f);

    body->useGravity = true;
    Time::SetScale(0.5f);
    Advance(2);
    // Two seconds at half scale are one second of falling; the tolerance leaves room for the
    // rounding to steps.
    EXPECT_NEAR(body->velocity.y, Physics::kGravity, 0.25f);

    body->DestroyNow();
    const Vec3 place = object->Position();
    Advance(1);
    EXPECT_EQ(object->Position(), place);
}

TEST_F(PhysicsTest, AFastBodyBouncesOffThinGroundAndComesToRest) {
    AddGround();
    for (const char* collider : {R"("SphereCollider": {"radius": 0.1})", R"("BoxCollider": {"size": [1, 0.2, 1]})"}) {
        SCOPED_TRACE(collider);
        SceneObject* coin = Add("Coin", Format(R"({0}, "RigidBody": {{"bounciness": 0.3}})", collider), {0, 3, 0});
        Listen(coin);
        auto* body = coin->GetComponent<RigidBody>();
        // In a hundredth of a second the coin covers 0.4, four times the ground's thickness, so
        // checking only its place at each step could miss the ground.
        body->velocity = {0, -40, 0};
        Advance(0.3);
        EXPECT_THAT(NextEvents(), ElementsAre("Coin!Ground"));
        EXPECT_GT(body->velocity.y, 3);

        Advance(10);
        EXPECT_NEAR(coin->Position().y, 0.1f, 0.05f);
        EXPECT_LT(glm::length(body->velocity), 0.1f);
        coin->DestroyNow();
        // Ten seconds of settling may have logged more contacts, which the next collider must not
        // inherit.
        events_.clear();
    }
}

TEST_F(PhysicsTest, AHeapOfBodiesFallsTheSameWayEveryTime) {
    const auto run = [&] {
        RestartEngine();
        AddGround();
        std::vector<SceneObject*> coins;
        for (int i = 0; i < 15; ++i) {
            coins.push_back(Add("Coin", R"("BoxCollider": {"size": [1, 0.2, 1]}, "RigidBody": {})", kUp * (i * 0.3f)));
            coins.back()->SetLocalEuler(Vec3{i * 40.f});
        }
        Advance(3);
        std::vector<Vec3> places;
        for (const SceneObject* coin : coins) places.push_back(coin->Position());
        return places;
    };
    const std::vector<Vec3> first = run();
    for (const Vec3& place : first) EXPECT_GT(place.y, 0);
    // Compared without tolerance: both runs must agree exactly.
    EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace tests
