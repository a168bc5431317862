#pragma once

#include <memory>

#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

struct PlayerLatticeModel;

namespace zubdemo::vorn {

/// One cell of the army board. It shows its state and reports the held piece passing over it; the rules are the
/// board's.
class FormGridData : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;

    /// `state` is 1 for open and 0 for locked.
    void InitState(int state, bool playEffect);
    void SetHeightLight(bool show);
    void ShowCanLevelUpEffect(bool show);
    /// The burst, chime and vibration of a soldier arriving or being merged.
    void ShowUping();

    int IsSimple() const { return isSimple; }
    void SetIsSimple(int value) { isSimple = value; }
    bool IsFree() const { return isOpen == 1 && isSimple == 0; }

    void OnTriggerEntered(SceneObject* other) override;
    void OnTriggerLeft(SceneObject* other) override;

    /// 0 to 35, row by row from the front left.
    int index = 0;
    int isOpen = 0;

    // Nothing uses these yet.
    void OpenIt();
    std::shared_ptr<PlayerLatticeModel> model;

private:
    Routine PlayUnlockEffect();

    /// 1 while a soldier stands here, or a drawn card has reserved the cell.
    int isSimple = 0;
    Ref<SceneObject> Frame_Active, heightLight, levelupEffect, gridUnlockEffect, MergeEffect;
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::FormGridData;
