// Small behaviours that only content names.

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/screens/UICamera.h"
#include "game/screens/common/Toolkit.h"

namespace {

/// Hides its object a while after it is shown, and lets it rise meanwhile if asked.
class TimingHideSomething : public Component {
    static constexpr float kRise = 50;

    void Describe(Fields& fields) override {
        fields.Optional("Timing", Timing);
        fields.Optional("IsMoveY", IsMoveY);
    }

    void OnEnabled() override {
        const auto hide = [this] { Owner()->SetActive(false); };
        pending_.Kill();
        pending_ = IsMoveY
                       ? Tweens::LocalMoveY(Owner(), Owner()->LocalPosition().y + kRise, Timing).OnComplete(this, hide)
                       : After(Timing, hide);
    }

    float Timing = 5;
    bool IsMoveY = false;
    Tween pending_;
};
REGISTER_COMPONENT(TimingHideSomething);

/// Plays the particles beside it again and again, with a rest in between.
class TimingLoopPaly : public Component {
    void Describe(Fields& fields) override { fields.Optional("loopTime", loopTime); }

    void OnFrame() override {
        startTime += Time::Delta();
        if (startTime < loopTime) return;
        auto* particles = Owner()->RequireComponent<ParticleSystem>();
        if (particles->IsPlaying()) return;
        particles->Play();
        startTime = 0;
    }

    float loopTime = 3;
    float startTime = 0;
};
REGISTER_COMPONENT(TimingLoopPaly);

/// A spotlight: tells the cover's material where to cut its hole.
class UIFocusHelper : public Component {
    static constexpr float kFocusDelay = 1;

    void Describe(Fields& fields) override { REQUIRE_NAMED(fields, target, _coverImage); }

    void OnFirstFrame() override {
        After(kFocusDelay, [this] { FocusOn(target); });
    }

    void FocusOn(const UiRect* rect) const {
        const Bounds hole = rect->BoundsIn(UICamera::UICanvas()->Owner());
        const Material cover = _coverImage->GetMaterial();
        cover.SetVector("_Center", {hole.Center().x, hole.Center().y, 0, 0});
        cover.SetFloat("_SliderX", hole.Size().x / 2);
        cover.SetFloat("_SliderY", hole.Size().y / 2);
    }

    Ref<UiRect> target;
    Ref<Image> _coverImage;
};
REGISTER_COMPONENT(UIFocusHelper);

}  // namespace
