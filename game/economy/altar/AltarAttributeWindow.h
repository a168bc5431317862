#pragma once

#include "game/EngineTypes.h"
#include "game/foundation/player/SoldierAttributeInfo.h"

/// Shows what one soldier type has gained at the altar.
class AltarAttributeItem : public Component {
public:
    void SetData(const SoldierAttributeInfo& bonuses) { info = bonuses; }
    void Init();

private:
    SoldierAttributeInfo info;
};

/// The altar screen's overview of the bonuses bought so far.
class AltarAttributeWindow : public Component {
public:
    void Open();

private:
    void OnAttached() override;

    /// Its first child is the row that is copied.
    Ref<SceneObject> trans_content;
    Ref<Button> btnClose;
};
