#pragma once

#include "device/standin/Sheet.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace device {

/// The card that stands in for a rewarded video: a countdown, and a button. Closing it before the end is a no.
class TestVideo : public Sheet {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Present(const std::string& subject) override;
    void OnFrame() override;
    double SecondsLeft() const;

    engine::Ref<engine::Button> close_;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::Image> progress_;
    /// What is shown before the end, and after it.
    engine::Ref<engine::SceneObject> playing_;
    engine::Ref<engine::SceneObject> finished_;
    std::int64_t endFrame_ = 0;
};

}  // namespace device
