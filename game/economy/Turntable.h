#pragma once

#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/EngineTypes.h"

/// One segment of the wheel.
struct TableUnit {
    Ref<SceneObject> ui;
    int reward = 0;
};

/// The victory screen's wheel. The multiplier is decided first; the wheel then stops on a segment that shows it.
class Turntable : public Component {
public:
    void Describe(Fields& fields) override;
    /// The callback gets the multiplier when the wheel has stopped.
    void StartRoll(std::function<void(int)> callback);

private:
    void OnCreated() override;
    void OnEnabled() override { ResetTurntableUI(); }
    void InitialData();
    void ResetTurntableUI();
    float SegmentAngle() const { return 360.f / static_cast<float>(unitList.size()); }
    int DecideResult() const;
    int GetRollResult() const;
    Tween StopAt(std::size_t segment);

    /// What turns, and the hidden segment that is copied into it.
    Ref<SceneObject> container, unit;
    std::vector<TableUnit> unitList;
    /// From a multiplier to its chance.
    OrderedMap<int, float> weights;
};
