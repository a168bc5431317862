#include <chrono>

#include "engine/core/Format.h"
#include "engine/render/Batch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/EngineTypes.h"

namespace {

/// Shows on its child "Text" how many frames are drawn in a second. It is a graphic so that it hears of every
/// frame, as the game's steps go at one rate whatever the display does. Only content names it.
class FrameRateCounter : public Graphic {
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kWindow{500};

    void Draw(Batch&, Color) override { ++frames_; }

    void OnFrame() override {
        const std::chrono::duration<double> elapsed = Clock::now() - since_;
        if (elapsed < kWindow) return;
        Owner()->Require<Label>("Text")->SetText(Format("{0:.0f} FPS", frames_ / elapsed.count()));
        frames_ = 0;
        since_ = Clock::now();
    }

    int frames_ = 0;
    Clock::time_point since_ = Clock::now();
};
REGISTER_COMPONENT(FrameRateCounter);

}  // namespace
