#pragma once

#include "game/EngineTypes.h"

/// A modal window. The window manager puts the mask behind it, and the window takes it away when it closes.
class BaseWindow : public Component {
public:
    virtual void Open() {}
    virtual void Close();
};
