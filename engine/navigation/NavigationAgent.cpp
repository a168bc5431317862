#include "engine/navigation/NavigationAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(NavigationAgent);

float NavigationAgent::RemainingDistance() const {
    return glm::length(RemainingWay());
}

void NavigationAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("turnSpeed", turnSpeed);
}

void NavigationAgent::OnFrame() {
    const Vec3 way = RemainingWay();
    if (Normalized(way) == Vec3{}) return;

    const float angle = AngleBetween(Owner()->Forward(), way);
    if (angle > 0) {
        const float share = Clamp01(turnSpeed * Time::Delta() / angle);
        Owner()->SetRotation(glm::slerp(Owner()->Rotation(), LookRotation(way), share));
    }
    const Vec3 position = Owner()->Position();
    Owner()->SetPosition(MoveTowards(position, position + way, speed * Time::Delta()));
}

Vec3 NavigationAgent::RemainingWay() const {
    return destination_ ? Flattened(*destination_ - Owner()->Position()) : Vec3{};
}

}  // namespace engine
