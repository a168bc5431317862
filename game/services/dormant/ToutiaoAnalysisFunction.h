/*
 * Names the events and declares one builder for each, along with the place of the last clicked ad
 * button. A builder returns just the members, without the event's name, so the caller has to pair
 * the two. The order of calls matters for ads: the click builder stores the place, and the
 * builders for the show and its end read it.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/JsonNode.h"
#include "engine/core/RunState.h"

/// The events of an analytics service that the game does not use. Each builder returns its event's members, the
/// general's level first; nothing is sent.
namespace zubgame::plugin::toutiao::ToutiaoAnalysisFunction {

using engine::Json;
using Text = const std::string&;

// The text of each constant is its own identifier, so renaming one without the other breaks that
// match.
inline constexpr char gt_log_in[] = "gt_log_in";
inline constexpr char gt_ad_request[] = "gt_ad_request";
inline constexpr char gt_ad_send[] = "gt_ad_send";
inline constexpr char gt_ad_button_show[] = "gt_ad_button_show";
inline constexpr char gt_ad_button_click[] = "gt_ad_button_click";
inline constexpr char gt_ad_show[] = "gt_ad_show";
inline constexpr char gt_ad_show_end[] = "gt_ad_show_end";
inline constexpr char gt_levelup[] = "gt_levelup";
inline constexpr char gt_scene_levup[] = "gt_scene_levup";
inline constexpr char gt_guide[] = "gt_guide";
inline constexpr char gt_activity[] = "gt_activity";
inline constexpr char gt_start_play[] = "gt_start_play";
inline constexpr char gt_end_play[] = "gt_end_play";
inline constexpr char gt_revive[] = "gt_revive";
inline constexpr char gt_get_coins[] = "gt_get_coins";
inline constexpr char gt_cost_coins[] = "gt_cost_coins";
inline constexpr char gt_get_item[] = "gt_get_item";
inline constexpr char gt_cost_item[] = "gt_cost_item";
inline constexpr char gt_shoptrade[] = "gt_shoptrade";
inline constexpr char gt_share_click[] = "gt_share_click";
inline constexpr char gt_share_result[] = "gt_share_result";
inline constexpr char gt_module_conversion[] = "gt_module_conversion";
// The one name without the gt_ prefix.
inline constexpr char purchase[] = "purchase";
inline constexpr char gt_init_info[] = "gt_init_info";

/// Multiple reward, unlock an item, speed up.
inline constexpr std::array position_types = {"多倍奖励", "解锁物品", "加速"};
/// Double, reward item.
inline constexpr std::array positions = {"翻倍", "奖励道具"};
/// Where the last ad button that was clicked stands.
inline engine::RunStatic<std::string> position_type;
// Written together with position_type, so the two describe the same button.
inline engine::RunStatic<std::string> position;

Json Analysis_got_log_int();
Json Analysis_gt_ad_request(Text code_id);
Json Analysis_gt_ad_send(Text code_id, int ad_code);
// Does not store the place, so buttons that appear between a click and its video leave the click's
// place alone.
Json Analysis_gt_ad_button_show(Text ad_position_type, Text ad_position, Text code_id);
Json Analysis_gt_ad_button_click(Text ad_position_type, Text ad_position, Text code_id);
// Needs an earlier Analysis_gt_ad_button_click for its place.
Json Analysis_gt_ad_show(Text code_id, int ad_code);
// Leaves the stored place as it is, so another video without a new click would report the same
// one.
Json Analysis_gt_ad_show_end(Text result, Text code_id);
Json Analysis_gt_levelup();
Json Analysis_gt_scene_levup();
Json Analysis_gt_guide(int stepIndex, Text content);
Json Analysis_gt_activity(Text activity, Text type, Text name, Text method);
Json Analysis_gt_start_play(Text ectype_type, int level);
Json Analysis_gt_end_play(Text ectype_type, int level, Text result, int duration);
// The type goes out as ectype_id; ectype_type is fixed.
Json Analysis_gt_revive(int type);
Json Analysis_gt_get_coins(int type, int coin_num);
Json Analysis_gt_cost_coins(int type, Text method, int coin_num);
Json Analysis_gt_get_item(Text item_type, Text item_name, Text method, Text item_num);
// The method is a number here, but text in Analysis_gt_cost_coins and Analysis_gt_get_item.
Json Analysis_gt_cost_item(int item_type, int num, int method);
Json Analysis_gt_shoptrade(Text item_type, Text item_name, Text coin_type, int num);
Json Analysis_gt_share_click(Text share_type, Text share_media);
Json Analysis_gt_share_result(Text share_type, Text share_media, Text result);
Json Analysis_gt_module_conversion(int module_id, Text module_name);
// The values go out as they are given, with success and amount as text and only content_num as a
// number.
Json Analysis_purchase(Text content_type, Text content_name, Text content_id, int content_num, Text payment_channel,
                       Text currency, Text is_success, Text currency_amount);
Json Analysis_gt_init_info();

}  // namespace zubgame::plugin::toutiao::ToutiaoAnalysisFunction
