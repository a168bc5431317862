#pragma once

namespace zubgame::utils {

struct AppUtil {
    /// Notes the time for the offline earnings, and quits.
    static void Terminate();
};

}  // namespace zubgame::utils

using zubgame::utils::AppUtil;
