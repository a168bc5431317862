#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace device {

/// What a stand-in shows over the whole game, where a phone would show another program. It has its own camera and
/// canvas, takes every touch, and ends with a yes or a no.
class Sheet : public engine::Component {
public:
    /// Shows the template "StandIn/<name>" as an object of that name. `subject` is what the sheet is about.
    static void Open(const std::string& name, const std::string& subject, std::function<void(bool yes)> answer);
    /// Whether any sheet is on screen.
    static bool IsOpen();

protected:
    virtual void Present(const std::string& subject) = 0;
    /// Closes the sheet; only the first answer counts.
    void Answer(bool yes);

private:
    std::function<void(bool)> answer_;
};

}  // namespace device
