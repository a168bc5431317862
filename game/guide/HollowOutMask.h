#pragma once

#include "engine/ui/Graphic.h"
#include "game/EngineTypes.h"

namespace zubg_brannock::guide {

/// Darkens the screen and catches its touches, except in a hole over one element. The hole is measured when the
/// target is set, and does not follow it.
class HollowOutMask : public Graphic {
public:
    /// Null covers everything.
    void SetTarget(UiRect* target);
    bool CatchesTouchAt(Vec2 screenPoint, const Camera* camera) const override;

protected:
    void BuildMesh(UiMesh& mesh) const override;

private:
    void _RefreshView();
    void _SetTarget(Vec3 min, Vec3 max);

    Ref<UiRect> _target;
    /// The hole's corners in the mask's own space. Both zero: no hole.
    Vec3 _targetMin, _targetMax;
};

}  // namespace zubg_brannock::guide
