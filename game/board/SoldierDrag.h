#pragma once

#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"
#include "game/foundation/player/SoldierLatticeModel.h"

class PieceBadge;
struct UnitConf;

/// A soldier on the board: as many units as its level, picked up as one piece. It earns coins for as long as it
/// exists, in battle too.
class SoldierDrag : public Component, public TriggerListener {
public:
    /// Where a ray from the camera meets the piece as it is drawn.
    struct DrawnHit {
        /// Drawn over the other pieces: the tutorial raises those that it points at above its mask.
        bool raised = false;
        /// The badge is drawn over everything else that its camera draws.
        bool onBadge = false;
        float distance = 0;

        /// Whether this is what the player sees at that point of the screen rather than `other`.
        bool Covers(const DrawnHit& other) const {
            if (raised != other.raised) return raised;
            return onBadge != other.onBadge ? onBadge : distance < other.distance;
        }
    };

    void Describe(Fields& fields) override;

    /// The piece shares the record with the player's soldier list.
    void SetData(SoldierRecord m);
    const SoldierRecord& GetData() const { return model; }
    /// Makes the units anew for the record's level.
    void RefreshView();
    void UpLevel() { RefreshView(); }
    /// Gives the units their full size and spacing, and puts the badge away.
    void ReadyForBattle();
    bool CanMergeWith(const SoldierDrag* other) const;
    /// Its badge, its soldiers and the square of its cell count; none when the ray misses them all.
    std::optional<DrawnHit> DrawnOnRay(const Ray& ray) const;

    /// Readies the piece for being dragged, and for resting again.
    void PackDown();
    void PackUp();
    /// Puts the drag collider on that point of the ground, which is where the held piece would land.
    void AimDrop(Vec3 groundPoint);

    void OnTriggerEntered(SceneObject* other) override;
    void OnTriggerLeft(SceneObject* other) override;

    bool selectable = true;
    /// Coins a minute, as the home screen adds them up.
    int AverageCoinNum = 10;
    /// The level that the income is worked out for. After a merge it catches up at the next payment.
    int currentLevel = 0;

    /// Letting go now would offer the piece to the altar that it touches.
    bool isTriggerAltar = false;
    Ref<SceneObject> AltarObj;

private:
    void OnFrame() override;
    void GetCoinAddition(UnitCategory category, int forLevel);
    void DrawInterval();
    void CoinAddition();

    SoldierRecord model;
    Ref<PieceBadge> badge_;
    /// The width of the square that the piece stands on, its cell's frame included: a press anywhere on it lifts it.
    float tile_ = 0;
    Ref<Collider> pcollider;
    /// While the piece is held it stands on the spot where the piece would land.
    Ref<Collider> Capsule;
    int level = 0;
    /// The held piece is over this one, and would merge with it.
    bool isCanUp = false;

    const UnitConf* unit = nullptr;
    float interval = 0;
    float intervalRandom = 0;
    float Timing = 0;
    int coinNum = 0;
    int goldDropMultiple = 1;
};
