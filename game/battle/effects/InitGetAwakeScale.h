#pragma once

#include "game/EngineTypes.h"

/// Remembers the scale with which a pooled effect was made, so that enlarging it does not add up over its uses.
class InitGetAwakeScale : public Component {
public:
    Vec3 GetInitScale() const { return AwakeScale; }

private:
    void OnAttached() override;

    Vec3 AwakeScale{1};
};
