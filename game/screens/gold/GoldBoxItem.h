#pragma once

#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "game/EngineTypes.h"

/// Throws showers of coins from the field into a counter on the screen. On the template "GoldBox" it is also the
/// treasure chest that falls after a special victory. The coins are only for show: it pays nothing.
class GoldBoxItem : public Component {
public:
    /// From the last throw until the coins have landed in their counter.
    static constexpr float kShowerTime = 4.3f;

    void Describe(Fields& fields) override;
    /// Drops the chest to this height, where it opens over the battle's coin counter.
    void SetSelfPosition(float y);
    /// `target` is a rectangle of the user interface. The callback, if any, runs when the coins have landed.
    void ShowGolds(Vec3 start, SceneObject* target, std::function<void()> callback);

private:
    Routine Shower(Vec3 start, Ref<SceneObject> target, std::function<void()> callback, Vec2 offset);
    void PushUnitsAway() const;
    void Land();

    Curve m_Curve;
    Ref<SceneObject> coinSpawnPoint;
    std::string animaName = "GoldBox_OPen";
    /// Dust and glitter, switched on as the chest lands.
    Ref<SceneObject> landingEffect_;
};
