#pragma once

#include <memory>

#include "device/Haptics.h"

namespace device {

/// Vibrates the first motor that SDL knows: a phone's, or a game pad's. Without one it does nothing. It must end
/// before the window does.
class RumbleHaptics : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    void Vibrate() override;

private:
    struct Motor;
    std::unique_ptr<Motor> motor_;
};

}  // namespace device
