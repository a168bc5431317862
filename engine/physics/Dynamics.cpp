#include "engine/physics/Dynamics.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A step is cut into slices in which no body travels further than this, so that none passes through a floor.
constexpr float kLongestHop = 0.1f;
constexpr float kMostSlices = 16;
/// Solids this close count as touching, and a body's reach has as much to spare.
constexpr float kContactSlack = 0.05f;
/// Slower impacts do not bounce, which lets a body come to rest.
constexpr float kLeastBounceSpeed = 1;

/// How far the body can get in one step.
float Travel(const RigidBody& body, Vec3 acceleration) {
    return (glm::length(body.velocity) + glm::length(acceleration) * Time::kPhysicsStep) * Time::kPhysicsStep;
}

}  // namespace

class Dynamics::Simulation {
public:
    Simulation() { world_.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed; }

    void AddMover(RigidBody& body, Vec3 acceleration, std::span<const PlacedCollider> colliders) {
        const btTransform transform = ToBullet(body.Owner()->Position(), body.Owner()->Rotation());
        const float travel = Travel(body, acceleration);
        longestTravel_ = std::max(longestTravel_, travel);

        btCompoundShape& compound = compounds_.emplace_back(false);
        Collider* solid = nullptr;
        for (const PlacedCollider& placed : colliders) {
            if (placed.body != &body || placed.collider->isTrigger) continue;
            const BulletShape& part = shapes_.emplace_back(placed.shape);
            compound.addChildShape(transform.inverseTimes(part.transform), part.volume);
            reaches_.push_back(
                {placed.bounds.min - travel - kContactSlack, placed.bounds.max + travel + kContactSlack});
            if (!solid) solid = placed.collider;
        }

        btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &compound);
        compound.calculateLocalInertia(body.mass, info.m_localInertia);
        info.m_startWorldTransform = transform;
        info.m_restitution = body.bounciness;
        info.m_friction = body.friction;
        info.m_linearDamping = body.damping;
        info.m_angularDamping = body.angularDamping;
        btRigidBody& mover = Insert(info, solid);
        mover.setGravity(ToBullet(acceleration));
        mover.setLinearVelocity(ToBullet(body.velocity));
        mover.setAngularVelocity(ToBullet(body.angularVelocity));
        movers_.emplace_back(&body, &mover);
    }

    void AddObstacleIfInReach(const PlacedCollider& placed) {
        if (std::ranges::none_of(reaches_, [&](const Bounds& reach) { return Intersect(reach, placed.bounds); }))
            return;
        const BulletShape& shape = shapes_.emplace_back(placed.shape);
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.volume);
        info.m_startWorldTransform = shape.transform;
        // Bullet multiplies the two sides' values, so the body's own decide.
        info.m_restitution = info.m_friction = 1;
        Insert(info, placed.collider);
    }

    void Run(std::vector<ColliderPair>& touching) {
        const float slices = std::min(kMostSlices, 1 + std::floor(longestTravel_ / kLongestHop));
        for (int slice = 0; slice < slices; ++slice) {
            world_.stepSimulation(Time::kPhysicsStep / slices, 0);
            CollectContacts(touching);
        }
        for (const auto& [body, mover] : movers_) {
            body->Owner()->SetPosition(FromBullet(mover->getWorldTransform().getOrigin()));
            body->Owner()->SetRotation(FromBullet(mover->getWorldTransform().getRotation()));
            body->velocity = FromBullet(mover->getLinearVelocity());
            body->angularVelocity = FromBullet(mover->getAngularVelocity());
        }
        Clear();
    }

private:
    /// Bullet's default pools would take megabytes.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    btRigidBody& Insert(const btRigidBody::btRigidBodyConstructionInfo& info, Collider* collider) {
        btRigidBody& object = objects_.emplace_back(info);
        object.setUserPointer(collider);
        world_.addRigidBody(&object);
        return object;
    }

    void CollectContacts(std::vector<ColliderPair>& touching) {
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0 || manifold.getContactPoint(0).getDistance() > kContactSlack) continue;
            touching.push_back({static_cast<Collider*>(manifold.getBody0()->getUserPointer()),
                                static_cast<Collider*>(manifold.getBody1()->getUserPointer())});
        }
    }

    void Clear() {
        for (btRigidBody& object : objects_) world_.removeRigidBody(&object);
        objects_.clear();
        compounds_.clear();
        shapes_.clear();
        movers_.clear();
        reaches_.clear();
        longestTravel_ = 0;
    }

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    // Deques, because Bullet keeps pointers to their elements.
    std::deque<BulletShape> shapes_;
    std::deque<btCompoundShape> compounds_;
    std::deque<btRigidBody> objects_;
    std::vector<std::pair<RigidBody*, btRigidBody*>> movers_;
    std::vector<Bounds> reaches_;
    float longestTravel_ = 0;
};

Dynamics::Dynamics() : simulation_(std::make_unique<Simulation>()) {}
Dynamics::~Dynamics() = default;

void Dynamics::Step(std::span<RigidBody* const> bodies, std::span<PlacedCollider> colliders,
                    std::vector<ColliderPair>& touching) {
    for (RigidBody* body : bodies) {
        const Vec3 gravity = body->useGravity ? kUp * Physics::kGravity : Vec3{};
        const Vec3 acceleration = std::exchange(body->acceleration_, {}) + gravity;
        if (!body->isKinematic) simulation_->AddMover(*body, acceleration, colliders);
    }
    for (const PlacedCollider& placed : colliders)
        if (!placed.IsDynamic() && !placed.collider->isTrigger) simulation_->AddObstacleIfInReach(placed);

    simulation_->Run(touching);

    for (PlacedCollider& placed : colliders)
        if (placed.IsDynamic()) placed.Refresh();
}

}  // namespace engine
