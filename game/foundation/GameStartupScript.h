#pragma once

#include <string>

namespace zubgame {

/// What must run before the first scene loads: the save store and the outside services.
class GameStartupScript {
public:
    static void Startup();
    /// Silences the log on Android.
    static void InitLogs();
    static void InitAdjustSdkObject(const std::string& appToken);
    static void InitUmengSdk();
};

}  // namespace zubgame
