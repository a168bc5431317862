/*
 * Plays the shipped animation sets through an Animator and checks which events and states follow
 * from a trigger, then holds the models to triangle limits. Load has to come before the other
 * helpers, since it supplies the animator and its recorder.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/render/Model.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

const Events kSoldierTypes{"Swordman", "Axe", "Spearman", "Archer", "Mage", "Paladin"};

struct EventRecorder : Component, AnimationEventListener {
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }

    Events events;
};

/// What the game's rules need of the shipped models and clips.
class FigureContentTest : public tests::EngineTest {
protected:
    // Builds a new object for each set, so no state or event carries over from the last one.
    void Load(const std::string& set) {
        SceneObject* object = Build(R"({"Animator": {"set": ")" + set + R"("}})");
        animator_ = object->GetComponent<Animator>();
        recorder_ = object->AddComponent<EventRecorder>();
    }
    // Hands over the recorded events and empties the list, so each call covers just the time since
    // the one before.
    Events EventsWithin(double seconds) {
        Advance(seconds);
        return std::exchange(recorder_->events, {});
    }

    Ref<Animator> animator_;
    Ref<EventRecorder> recorder_;
};

TEST_F(FigureContentTest, EveryUnitStrikesCastsAndStaysDead) {
    Events sets = kSoldierTypes;
    sets.insert(sets.end(), {"General", "Boss_Axe_1", "Boss_Mage_1", "Boss_Mage_2"});
    for (const std::string& set : sets) {
        SCOPED_TRACE(set);
        Load(set);
        // Both attacks must strike although all triggers are set at once, and the figure returns
        // to Walk afterwards.
        for (const char* trigger : {"Idle", "Walk", "Get_Hit", "Victory", "Attack", "Attack"})
            animator_->SetTrigger(trigger);
        EXPECT_EQ(EventsWithin(0.25), (Events{"AttackTrigger", "AttackTrigger"}));
        EXPECT_EQ(EventsWithin(1), Events{});
        EXPECT_EQ(animator_->StateName(), "Walk");

        animator_->SetTrigger("Skill");
        EXPECT_EQ(EventsWithin(1.5), (Events{"SkillTrigger", "BackState"}));

        // Death cuts off the skill before its events, and the later Victory must not raise the
        // figure again.
        for (const char* trigger : {"Skill", "Dead", "Victory"}) animator_->SetTrigger(trigger);
        EXPECT_EQ(EventsWithin(3), Events{});
        EXPECT_EQ(animator_->StateName(), "Dead");
    }
}

TEST_F(FigureContentTest, ThePropsRaiseTheirEvents) {
    Load("Altar");
    animator_->Play("Altar_Die");
    EXPECT_EQ(EventsWithin(2), Events{"AnimaForDie"});

    Load("Carrier");
    animator_->SetTrigger("Jump");
    EXPECT_EQ(EventsWithin(0.7), Events{"AnimaEvent_Runaway"});
    animator_->SetFlag("Walk Forward", false);
    animator_->SetFlag("Walk Forward Fast", true);
    EXPECT_EQ(animator_->StateName(), "Run");
}

TEST_F(FigureContentTest, WhatComesInHundredsIsCheapToDraw) {
    for (const std::string& type : kSoldierTypes) {
        for (int level = 1; level <= 5; ++level) {
            const Model& model = Model::Load(Format("units/{0}_{1}", type, level));
            // The limit is per figure: 310 triangles for a Paladin, 260 for the others, at each
            // level.
            EXPECT_LE(model.TriangleCount(), type == "Paladin" ? 310 : 260) << model.path;
        }
    }
    EXPECT_LT(Model::Load("props/Grave").TriangleCount(), 30);
}

}  // namespace
