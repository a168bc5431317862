/*
 * Sends a navigation agent from one randomly chosen target to the next, drawing again once less
 * than 2 units remain.
 */
#include "game/devtools/demos/CharacterMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kArrivalDistance = 2;

}  // namespace

REGISTER_COMPONENT(CharacterMovement);

void CharacterMovement::OnFirstFrame() {
    agent_ = Owner()->RequireComponent<NavigationAgent>();
    targets_ = Scene::Require("TargetPoints");
    if (auto* animator = Owner()->GetComponent<Animator>()) animator->SetTrigger("Walk");
}

void CharacterMovement::OnFrame() {
    // Without children the agent gets no new destination. The draw can repeat the point just
    // reached; while the distance stays under 2, the next frame draws again.
    if (agent_->RemainingDistance() < kArrivalDistance && targets_->ChildCount() > 0)
        agent_->SetDestination(Random::Pick(targets_->Children())->Position());
}
