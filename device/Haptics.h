#pragma once

namespace device {

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// One short vibration.
    virtual void Vibrate() = 0;
};

}  // namespace device
