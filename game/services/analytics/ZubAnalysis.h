#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "game/services/analytics/QM_AnalysisData.h"

namespace zubg_brannock {

/// Reports to the publisher's data collection. The publisher reads the records by key, order and spelling, so none of
/// them may change.
class ZubAnalysis {
public:
    using Text = const std::string&;
    /// Keys and values, alternating.
    using Record = std::vector<std::string>;

    // Where a new soldier came from.
    static constexpr char kSourceCoins[] = "coin_buy";
    static constexpr char kSourceAd[] = "ad";
    static constexpr char kSourceFree[] = "free";

    /// How often the current stage has been fought; set before each stage report.
    static inline engine::RunStatic<int> CurrStageTimes{0};
    /// The last click on a video button.
    static inline engine::RunStatic<std::optional<QM_AnalysisData>> currADData;

    // The player
    static void OnGameStart();
    /// 1 throughout the first run of an installation, else 0.
    static int IsNew();
    static void QM_user_new();
    static void QM_user_load(Text step);
    static void QM_user_active(bool pause);
    static void SetGameUserLevel(Text level);

    // Progress
    /// Call it before the balance changes.
    static void QM_TrackCoin(int coin, Text gettype, int isPay);
    static void QM_TrackPuchase(int goodsid, Text name, Text productId);
    static void QM_IOS_Stage(int stage, int result, int score, int stagetime, int num);
    /// `level` is the merged soldier's.
    static void QM_IOS_MergeSoldier(Text type, int level);
    static void QM_IOS_GetSoldier(Text type, Text source, int cost);

    // Video offers
    static void QM_feature_expose(Text main_feature, Text sub_feature);
    static void QM_feature_click(Text main_feature, Text sub_feature);
    static void QM_button_expose(Text main_scene, Text sub_scene, Text reward_type, Text reward_name,
                                 std::uint64_t reward_num);
    /// Call it right after UIUtil::ShowAd, with the session which that opened.
    static void QM_button_click(Text main_scene, Text sub_scene, Text reward_type, Text reward_name, int reward_num,
                                int ad_session_id);

    // A video's life. `click` gives the scene, the reward and the session.
    static void QM_ad_start(const QM_AnalysisData& click, Text ad_type, Text ad_source);
    static void QM_ad_close(const QM_AnalysisData& click, Text ad_type, Text ad_source, Text ad_result,
                            Text error_code);
    static void QM_get_reward(const QM_AnalysisData& click, Text ad_type, Text ad_source, Text ad_result,
                              Text get_reward);
    static void QM_ad_error(int ad_session_id, Text ad_type, Text ad_source, Text error_code);
    static void QM_ad_request(int ad_session_id, Text ad_type, Text ad_source);
    static void QM_load_end(int ad_session_id, Text ad_type, Text ad_source);
    static void QM_callback(int ad_session_id, Text ad_type, Text ad_source);

    static void QM_Track(const Record& log, const std::optional<Record>& extra = std::nullopt);

    // The publisher collects no records of these kinds, so they send nothing.
    static void Main_TrackAD(int /*sessionid*/, Text /*gettype*/, Text /*itemtype*/, int /*num*/) {}
    static void QM_TrackAD(int /*sessionid*/, Text /*gettype*/, Text /*itemtype*/, int /*num*/) {}
    static void QM_game_install() {}
    static void QM_heartbeat_front() {}

private:
    static inline engine::RunStatic<int> isNew{-1};
};

}  // namespace zubg_brannock
