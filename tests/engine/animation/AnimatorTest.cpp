/*
 * Drives an Animator through small animation sets written in the fixture and checks its states,
 * its events and the poses it gives. The dolls hang below a holder whose Ear collects the names of
 * the events, so a test reads the order of events as one string. Time moves only when a test calls
 * Step or Advance, at 60 steps a second: an event at 0.2 seconds is due on the 12th step.
 */
#include "engine/animation/Animator.h"

#include <set>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Joins the names of events from the animators below it, and can run a function in the middle of
// an event.
struct Ear : Component, AnimationEventListener {
    void OnAnimationEvent(std::string_view name) override {
        heard += name;
        // Calls a copy, because a reaction may clear the reaction field while it runs, which would
        // destroy the function being executed.
        if (const auto call = reaction) call();
    }

    std::string heard;
    std::function<void()> reaction;
};

class AnimatorTest : public tests::EngineTest {
protected:
    AnimatorTest() {
        // The times are what the tests count on. Attack lasts 30 steps and raises H on the 12th,
        // Run repeats every 15 steps with L at its start and R on the 6th, and Idle slides the
        // root along x from 0 to 1 in a second. Fast stands before Slow, and that order decides
        // between them.
        Resources::Override("animators/Base.json", R"({
            "triggers": {"Attack": "Attack", "Walk": "Walk", "Dead": "Dead"},
            "flags": {"Fast": {"state": "Run"}, "Slow": {"state": "Walk"}},
            "states": {
                "Idle": {"loop": true, "scatter": true, "parts": {"root": {"position": [[1, [1, 0, 0], "Linear"]]}}},
                "Walk": {"loop": true}, "Run": {"loop": true, "length": 0.25, "events": [[0, "L"], [0.1, "R"]]},
                "Attack": {"length": 0.5, "next": "Walk", "completeEvents": true, "events": [[0.2, "H"]]},
                "Dead": {"final": true}}})");
        // Doll takes over the states of Base through "use" and adds two of its own.
        Resources::Override("animators/Doll.json", R"({"use": "Base", "states": {
            "Bow": {"fade": 0.5, "parts": {"body": {"rotation": {"around": [90, 0, 0]}}, "head": {"scale": [[0, 2]]}}},
            "Pop": {"fade": 0, "events": [[1, "E"]], "objects": {
                ".": {"scale": [[1, 3, "Linear"]]},
                "Lid": {"position": [[1, [0, 2, 0], "Linear"]], "active": [[0.75, false]]}}}}})");
        holder_ = Scene::Create("Holder");
        ear_ = holder_->AddComponent<Ear>();
        animator_ = MakeDoll();
    }

    Animator* MakeDoll() {
        // The child must be called Lid, since the Pop clip of the set drives an object of that
        // name and a set that names an absent object is refused.
        return Build(R"({"Animator": {"set": "Doll"}, "children": [{"name": "Lid", "position": [1, 1, 1]}]})", holder_)
            ->GetComponent<Animator>();
    }

    /// Where a point of the head is drawn.
    static Vec3 HeadPoint(const Animator& animator, Vec3 point) {
        // The head sits 1 above the body, which itself sits at height 1, so its pivot is at height
        // 2. The point is given in the space of the unposed model, not relative to the head.
        Resources::Override("models/Doll.json", R"({"part": "body", "at": [0, 1, 0], "shapes": [
            {"part": "head", "at": [0, 1, 0], "box": 1}]})");
        const Model& model = Model::Load("Doll");
        std::array<Mat4, Model::kMaxParts> matrices;
        animator.Pose(model, matrices);
        return matrices[model.FindPart("head")] * Vec4{point, 1};
    }

    Ref<SceneObject> holder_;
    Ref<Ear> ear_;
    Ref<Animator> animator_;
};

TEST_F(AnimatorTest, AnAttackRaisesItsEventOnTimeAndLeadsToWalking) {
    animator_->SetTrigger("Attack");
    Step(11);
    EXPECT_EQ(ear_->heard, "");
    Step();
    EXPECT_EQ(ear_->heard, "H");
    Advance(1);
    EXPECT_EQ(ear_->heard, "H");
    EXPECT_EQ(animator_->StateName(), "Walk");
}

TEST_F(AnimatorTest, EveryAttackLandsOnceAtAnyInterval) {
    // The intervals lie around the two moments that matter: H on step 12 and the end of the clip
    // on step 30. With fewer than 12 steps the next trigger cuts the attack off before its event,
    // and "completeEvents" has to raise it all the same.
    for (const int interval : {0, 1, 5, 11, 12, 13, 29, 30, 31, 90}) {
        ear_->heard.clear();
        for (int i = 0; i < 7; ++i) {
            animator_->SetTrigger("Attack");
            Step(interval);
        }
        // Cuts the seventh attack short in the same way as the others.
        animator_->SetTrigger("Walk");
        Advance(1);
        EXPECT_EQ(ear_->heard, "HHHHHHH") << interval;
    }
}

TEST_F(AnimatorTest, SpeedAndTimeScaleHoldTheClipBack) {
    animator_->SetTrigger("Attack");
    animator_->SetSpeed(0);
    Advance(2);
    animator_->SetSpeed(1);
    Time::SetScale(0.5f);
    // At half speed the 12 steps become 24, so 22 are still silent and 25 are past the event.
    Step(22);
    EXPECT_EQ(ear_->heard, "");
    Step(3);
    EXPECT_EQ(ear_->heard, "H");
}

TEST_F(AnimatorTest, TheDeadStayDeadUntilTheyAreSwitchedOff) {
    animator_->SetTrigger("Attack");
    animator_->SetTrigger("Dead");
    animator_->SetTrigger("Attack");
    animator_->SetFlag("Fast", true);
    animator_->Play("Walk");
    Advance(2);
    EXPECT_EQ(animator_->StateName(), "Dead");
    // The attack is cut off before its H here too, but going to the final state drops the event
    // instead of completing it.
    EXPECT_EQ(ear_->heard, "");
    holder_->Restart();
    // Idle and not Run: the restart has also forgotten the flag that was set above.
    EXPECT_EQ(animator_->StateName(), "Idle");
}

TEST_F(AnimatorTest, TheFirstFlagThatIsOnDecidesAndLoopsRepeatTheirEvents) {
    animator_->SetFlag("Slow", true);
    EXPECT_EQ(animator_->StateName(), "Walk");
    animator_->SetFlag("Fast", true);
    Step(10);
    animator_->SetFlag("Slow", false);
    Step(30);
    // Switching Slow off leaves Run going, so it has played 40 steps in all. Its loops begin at 0,
    // 15 and 30, and the R of the last one falls on step 36.
    EXPECT_EQ(ear_->heard, "LRLRLR");
    animator_->SetFlag("Fast", false);
    EXPECT_EQ(animator_->StateName(), "Idle");
}

TEST_F(AnimatorTest, PartsFollowTheirParentsAboutTheirPivotsAndFadeIn) {
    // Walk moves no part, whereas Idle would slide the root sideways and spoil the angle.
    animator_->Play("Walk");
    animator_->Play("Bow");
    Advance(0.25);
    // Halfway through the fade of 0.5 seconds, half of the 90 degrees is reached.
    EXPECT_NEAR(AngleBetween(HeadPoint(*animator_, {0, 2, 0}) - kUp, kUp), 45, 0.1f);
    Advance(2);
    // The point lies 1 above the head's pivot, which the scale makes 2. With the head's own offset
    // it is 3 above the body's pivot, and the bow of 90 degrees turns that from up to forward: (0,
    // 1, 0) + (0, 0, 3).
    EXPECT_LT(glm::distance(HeadPoint(*animator_, {0, 3, 0}), Vec3(0, 1, 3)), 1e-4f);
}

TEST_F(AnimatorTest, ACrowdIsOutOfStep) {
    std::set<int> tenths;
    // No time passes, so a difference in x can come only from where each doll starts in its Idle
    // clip. Twenty starts drawn independently would often miss one of the ten tenths; here all
    // must be hit.
    for (int i = 0; i < 20; ++i) tenths.insert(static_cast<int>(HeadPoint(*MakeDoll(), {}).x * 10));
    EXPECT_EQ(tenths.size(), 10u);
}

TEST_F(AnimatorTest, ClipsDriveObjectsAndLeaveTheRestToTheGame) {
    SceneObject* doll = animator_->Owner();
    doll->SetLocalPosition({5, 0, 0});
    animator_->Play("Pop");
    Advance(0.5);
    EXPECT_NEAR(doll->LocalScale().x, 2, 1e-3f);
    // A clip's position is added to the object's own: the Lid starts at height 1 and is halfway to
    // an offset of 2, which gives 1 + 1.
    EXPECT_NEAR(doll->Find("Lid")->LocalPosition().y, 2, 1e-3f);
    EXPECT_TRUE(doll->Find("Lid")->IsActive());
    Advance(1);
    EXPECT_FALSE(doll->Find("Lid")->IsActive());
    // The clip scales the doll but has no position for it, so the place set by the game stays.
    EXPECT_EQ(doll->LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(ear_->heard, "E");
}

TEST_F(AnimatorTest, AListenerMayDestroyOrDisableAnimatorsWhoseEventsAreDue) {
    const Ref<Animator> second = MakeDoll(), third = MakeDoll(), fourth = MakeDoll();
    for (Animator* animator : {animator_, second, third, fourth}) animator->SetTrigger("Attack");
    ear_->reaction = [&] {
        // Clears itself first, since the next event would otherwise run it again on animators that
        // are already destroyed.
        ear_->reaction = nullptr;
        animator_->Owner()->DestroyNow();
        second->Owner()->DestroyNow();
        third->SetEnabled(false);
    };
    Advance(1);
    // All four attacks are due in the same step. The first H destroys two animators and disables
    // the third, so only the fourth is heard after it.
    EXPECT_EQ(ear_->heard, "HH");
    EXPECT_EQ(fourth->StateName(), "Walk");
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    animator_->SetTrigger("Dance");
    animator_->SetFlag("Dance", true);
    animator_->Play("Dance");
    EXPECT_EQ(log_.TakeErrors("Dance"), 3);

    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"A": {"next": "Nowhere"}}})", "Nowhere"},
        {R"({"states": {"A": {"length": 0, "loop": true}}})", "length"},
        {R"({"states": {"A": {"events": [[2, "Late"]]}}})", "past the end"},
        {R"({"states": {"A": {"parts": {"arm": {"scale": [[0.5, 1], [0.5, 2]]}}}}})", "rising"},
        {R"({"states": {"A": {"objects": {"Ghost": {}}}}})", "Ghost"},
        {R"({})", "at least one state"},
        {nullptr, "set: there is no file animators/Broken7.json"},
    };
    // Numbers the sets, so that each case has a file name of its own. The case without JSON
    // expects the name Broken7 because it is the seventh; a case put in before it changes that
    // number.
    int count = 0;
    for (const auto& [json, expected] : cases) {
        const std::string name = "Broken" + std::to_string(++count);
        if (json) Resources::Override("animators/" + name + ".json", json);
        try {
            Build(R"({"Animator": {"set": ")" + name + R"("}})");
            ADD_FAILURE() << expected;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimatorTest, TheShippedSetsLoad) {
    // Comparing with an empty list makes a failure print the problems themselves.
    EXPECT_EQ(CheckAnimators(), std::vector<std::string>{});
}

}  // namespace
