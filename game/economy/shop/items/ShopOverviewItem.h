#pragma once

#include "game/EngineTypes.h"
#include "game/foundation/player/SoldierAttributeInfo.h"

/// Shows what the tasks have earned one soldier type.
class ShopOverviewItem : public Component {
public:
    void SetData(const SoldierAttributeInfo& bonuses) { info = bonuses; }
    void Init();

private:
    SoldierAttributeInfo info;
};
