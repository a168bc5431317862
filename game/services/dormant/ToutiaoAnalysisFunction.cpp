/*
 * Builds the members of analytics events as JSON objects and returns them to the caller. The
 * builders go through Event, which puts in the general's level and then adds the event's own
 * members; With extends an object that is already built. Level and coin balance are read from
 * PlayerData at the moment of the call, so it matters whether a builder runs before or after a
 * change. A click on an ad button leaves its place in position_type and position, from which the
 * later show and show-end events take it.
 */
#include "game/services/dormant/ToutiaoAnalysisFunction.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "game/foundation/player/PlayerData.h"

namespace zubgame::plugin::toutiao::ToutiaoAnalysisFunction {

namespace {

using Members = std::initializer_list<std::pair<const char*, Json>>;

constexpr char kAdType[] = "RewardVideo";

int GeneralLevel() {
    return PlayerData::Instance()->CurrGeneralLevel();
}

std::uint64_t CoinsLeft() {
    return PlayerData::Instance()->Coin();
}

// Text that does not parse as an int becomes 0, so a bad code id does not stop the event.
int CodeNumber(Text code) {
    return ParseNumber<int>(code).value_or(0);
}

// 1 is the coin; every other number, 0 and negative ones included, counts as gem.
const char* Currency(int type) {
    return type == 1 ? "coin" : "gem";
}

// A key that the event already has is overwritten, any other is added. The list refers to a
// temporary array that ends with the caller's expression, so the values are copied out here.
Json With(Json event, Members members) {
    for (const auto& [key, value] : members) event[key] = value;
    return event;
}

// A list of one pair that starts with a string becomes an object: at level 7 it is {"lev": 7}, to
// which the members are added.
Json Event(Members members) {
    return With({{"lev", GeneralLevel()}}, members);
}

}  // namespace

Json Analysis_got_log_int() {
    return Event({});
}

Json Analysis_gt_ad_request(Text code_id) {
    return Event({{"ad_type", kAdType}, {"code_id", CodeNumber(code_id)}});
}

// The code id goes out as a number and the ad code as text: "12" and 5 give code_id 12 and ad_code
// "5".
Json Analysis_gt_ad_send(Text code_id, int ad_code) {
    return Event({{"ad_type", kAdType}, {"code_id", CodeNumber(code_id)}, {"ad_code", std::to_string(ad_code)}});
}

Json Analysis_gt_ad_button_show(Text ad_position_type, Text ad_position, Text code_id) {
    return Event({{"ad_type", kAdType},
                  {"ad_position_type", ad_position_type},
                  {"ad_position", ad_position},
                  {"code_id", CodeNumber(code_id)}});
}

Json Analysis_gt_ad_button_click(Text ad_position_type, Text ad_position, Text code_id) {
    // Copies are kept, because the arguments are references that may not outlive the call. The
    // next click overwrites them.
    position_type = ad_position_type;
    position = ad_position;
    return Analysis_gt_ad_button_show(ad_position_type, ad_position, code_id);
}

// The place comes from the last click, not from the caller, so the click event has to be built
// first.
Json Analysis_gt_ad_show(Text code_id, int ad_code) {
    return Event({{"ad_type", kAdType},
                  {"ad_position_type", *position_type},
                  {"ad_position", *position},
                  {"code_id", CodeNumber(code_id)},
                  {"ad_code", std::to_string(ad_code)}});
}

Json Analysis_gt_ad_show_end(Text result, Text code_id) {
    return Event({{"ad_type", kAdType},
                  {"ad_position_type", *position_type},
                  {"ad_position", *position},
                  {"result", result},
                  {"code_id", CodeNumber(code_id)}});
}

// The new level is not passed in but read here, so a call before the rise carries the old one.
Json Analysis_gt_levelup() {
    return Event({{"get_exp", 1}, {"aflev", GeneralLevel()}});
}

Json Analysis_gt_scene_levup() {
    return Event({{"get_exp", 1}, {"scene_aflev", GeneralLevel()}, {"reset", 0}});
}

Json Analysis_gt_guide(int stepIndex, Text content) {
    return Event({{"guide_id", stepIndex}, {"guide_name", content.empty() ? "ClickButton" : content}});
}

Json Analysis_gt_activity(Text activity, Text type, Text name, Text method) {
    return Event({{"activity_name", activity}, {"reward_type", type}, {"reward_name", name}, {"method", method}});
}

// The name joins type and level: "stage" and 3 give "stage3".
Json Analysis_gt_start_play(Text ectype_type, int level) {
    return Event(
        {{"ectype_type", ectype_type}, {"ectype_id", level}, {"ectype_name", ectype_type + std::to_string(level)}});
}

Json Analysis_gt_end_play(Text ectype_type, int level, Text result, int duration) {
    // Built on the start event, so that both events of a play describe it with the same type, id
    // and name.
    return With(Analysis_gt_start_play(ectype_type, level),
                {{"result", result}, {"duration", duration}, {"passed", "NO"}});
}

Json Analysis_gt_revive(int type) {
    return Event({{"ectype_type", "relaxation"}, {"ectype_id", type}, {"method", "expenditure"}});
}

// Type 1 is combat, every other number a video. The balance is sent as it stands: with 100 coins
// and a coin_num of 20, coin_left is 100 if the coins are not added yet.
Json Analysis_gt_get_coins(int type, int coin_num) {
    return Event({{"coin_type", 1},
                  {"method", type == 1 ? "combat" : "Video"},
                  {"coin_num", coin_num},
                  {"coin_left", CoinsLeft()}});
}

Json Analysis_gt_cost_coins(int type, Text method, int coin_num) {
    return Event(
        {{"coin_type", Currency(type)}, {"method", method}, {"coin_num", coin_num}, {"coin_left", CoinsLeft()}});
}

Json Analysis_gt_get_item(Text item_type, Text item_name, Text method, Text item_num) {
    return Event({{"item_type", item_type}, {"item_name", item_name}, {"method", method}, {"item_num", item_num}});
}

Json Analysis_gt_cost_item(int item_type, int num, int method) {
    const std::string name = item_type == 1 ? "coin" : "gem*" + std::to_string(num);
    return Event({{"item_type", Currency(item_type)}, {"item_name", name}, {"method", method}, {"item_num", num}});
}

// One item per trade is assumed; num goes out as coin_num, not as the number of items.
Json Analysis_gt_shoptrade(Text item_type, Text item_name, Text coin_type, int num) {
    return Event({{"shop_type", "onlyOne"},
                  {"item_type", item_type},
                  {"item_name", item_name},
                  {"item_num", 1},
                  {"coin_type", coin_type},
                  {"coin_num", num}});
}

Json Analysis_gt_share_click(Text share_type, Text share_media) {
    return Event({{"share_type", share_type}, {"share_media", share_media}});
}

Json Analysis_gt_share_result(Text share_type, Text share_media, Text result) {
    return With(Analysis_gt_share_click(share_type, share_media), {{"result", result}});
}

Json Analysis_gt_module_conversion(int module_id, Text module_name) {
    return Event({{"module_id", module_id}, {"module_name", module_name}});
}

Json Analysis_purchase(Text content_type, Text content_name, Text content_id, int content_num, Text payment_channel,
                       Text currency, Text is_success, Text currency_amount) {
    return Event({{"content_type", content_type},
                  {"content_name", content_name},
                  {"content_id", content_id},
                  {"content_num", content_num},
                  {"payment_channel", payment_channel},
                  {"currency", currency},
                  {"is_success", is_success},
                  {"currency_amount", currency_amount}});
}

Json Analysis_gt_init_info() {
    return Event({{"coin_type", "Coin"}, {"coin_left", CoinsLeft()}});
}

}  // namespace zubgame::plugin::toutiao::ToutiaoAnalysisFunction
