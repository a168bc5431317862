#pragma once

#include <string>

namespace zubg_brannock {

/// A click on a video button, kept so that the video's events can be reported with its scene and reward.
struct QM_AnalysisData {
    std::string category;
    std::string sub_category;
    std::string main_scene;
    std::string sub_scene;
    std::string reward_type;
    std::string reward_name;
    int reward_num = 0;
    int ad_session_id = 0;
    std::string ad_result;
    std::string error_code;
};

}  // namespace zubg_brannock
