#pragma once

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// The arrow that sways before a battle. The straighter the player stops it, the stronger the army gets.
class StartBattleArrow : public Component {
public:
    /// Amplitudes in degrees. Within the narrow one, every stop is perfect.
    static constexpr int kWideSway = 60;
    static constexpr int kNarrowSway = 8;

    /// Shows the arrow and starts it afresh. While the doubled attack speed is on, a normal stage sways narrowly
    /// whatever is asked.
    void StartSway(float amplitude);
    void ForceHighLevel(int amplitude);
    /// Returns the deviation from straight ahead in degrees, and shows its word after the arrow delay.
    float StopSway();
    /// Where the arrow pointed at its last stop, in the world.
    Vec3 ResultDirection() const { return resultDirection; }

    /// Shows the word for a power level (0 is perfect) in place of the arrow, and then hides everything.
    void StartTextAnim(int level);
    void ResetText();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ResetText(); }
    void ShowArrow(bool show);

    /// Turns about its own z axis.
    Ref<SceneObject> trfArrow;
    Ref<SceneObject> trfPower;
    Ref<SceneObject> perfectText, goodText, wellText, missText;
    Ref<SceneObject> parArrowEffect;
    float amplitude_ = kWideSway;
    Tween resultTimer_;
    Tween inactiveTimer;
    Vec3 resultDirection;

    // Nothing reads these yet.
    Quat arrowInitRotation;
    Vec3 arrowInitUp;
};

}  // namespace zubdemo::vorn
