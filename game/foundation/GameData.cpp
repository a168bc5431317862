/*
 * Loads the game's tables and settings, and runs the start arrow, the video button's levels, the
 * screen shake and the coin tally of a battle. The tally has two counters: CurrFightGotGold is
 * what was won, and advancedGold_ is what has been paid of it. AdvanceGold pays the difference and
 * keeps the tally, SetAllGold may replace it afterwards, and IniGold pays the rest and clears
 * both.
 */
#include "game/foundation/GameData.h"

#include "device/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/foundation/DataConfiger.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/player/PlayerData.h"

namespace zubdemo::vorn {
namespace {

constexpr float kFirstPowerDelay = 0.1f;
/// The share of the picture by which a shake of one second moves it at first.
constexpr float kShakeReach = 0.04f;

}  // namespace

REGISTER_COMPONENT(GameData);

const OrderedMap<std::string_view, UnitCategory> GameData::NAME_TO_UNIT_CATEGORY{
    {SoldierType::kSword, UnitCategory::SwordMan}, {SoldierType::kHammer, UnitCategory::Axe},
    {SoldierType::kGun, UnitCategory::Spearman},   {SoldierType::kBow, UnitCategory::Archer},
    {SoldierType::kMage, UnitCategory::Mage},      {SoldierType::kKnight, UnitCategory::Paladin},
};

// Built from the table above, which must stay defined first: within one file, such globals are
// initialized in order.
const OrderedMap<UnitCategory, std::string_view> GameData::UNIT_CATEGORY_TO_NAME = [] {
    OrderedMap<UnitCategory, std::string_view> names;
    for (const auto& [name, category] : NAME_TO_UNIT_CATEGORY) names[category] = name;
    return names;
}();

const OrderedMap<std::string_view, std::string_view> GameData::UNIT_ORIGINS{
    {SoldierType::kSword, "Swordman_"}, {SoldierType::kHammer, "Axe_"}, {SoldierType::kGun, "Spearman_"},
    {SoldierType::kBow, "Archer_"},     {SoldierType::kMage, "Mage_"},  {SoldierType::kKnight, "Paladin_"},
};

void GameData::Describe(Fields& fields) {
    fields.Optional("arrowSwayTime", arrowSwayTime);
    fields.Optional("gameCamera", gameCamera);
    fields.Optional("trfMapParent", trfMapParent);
    fields.Optional("SoldierSpawnParent", SoldierSpawnParent);
    fields.Optional("SoldiersPrefabParent", SoldiersPrefabParent);
    fields.Optional("effect_addGold_Parent", effect_addGold_Parent);
    fields.Optional("effect_AddGold", effect_AddGold);
    fields.Optional("testPlayerGeneralPrefab", testPlayerGeneralPrefab);
    fields.Optional("SoldiersPrefab", SoldiersPrefab);
    fields.Optional("BloodUIObj", BloodUIObj);
    fields.Optional("Air_DropObject", Air_DropObject);
    fields.Optional("AltarItem", AltarItem);
    fields.Optional("AltarTest", AltarTest);
    fields.Optional("unitPrefabs", unitPrefabs);
    fields.Optional("enemyModelMats", enemyModelMats);
    fields.Optional("soldierSprites", soldierSprites);
    fields.Optional("SpecialMapSprite", SpecialMapSprite);
    fields.Optional("SpecialMapIcons", SpecialMapIcons);
}

void GameData::Initialize() {
    LoadAdButtonConf();
    LoadUnitConf();
    gameSettings = LoadSettings<zubg_brannock::GameSettings>("GameSettings");
    gameMapList = LoadSettings<zubg_brannock::GameMapList>("maps/GameMapList");
    gameMapList.PrintDebugInfo();
    graveOrigin = Template::Load("GraveMock");
}

void GameData::LoadUnitConf() {
    unitConfig = UnitData::LoadTable();
    Log::Info("DataLoaded: {0}", unitConfig.size());
}

void GameData::OnFirstFrame() {
    // Subscriptions normally take effect in the next step, so a message sent at once could miss
    // handlers that subscribed in this one.
    After(kFirstPowerDelay, [] { EventUtil::Send(Msg::kPowerChange); });
}

void GameData::OnFrame() {
    if (ShakeTime <= 0) return;
    // Stopping at exactly 0 makes the last offset 0, so the final pass puts the picture back in
    // place. The swing falls with the square of the time left: up to 0.04 of the picture at 1
    // second, 0.01 at half a second.
    ShakeTime = std::max(ShakeTime - Time::Delta(), 0.f);
    const auto offset = [this] { return ShakeTime * ShakeTime * (2 * Random::Value() - 1) * kShakeReach; };
    const Rect shaken{offset(), offset(), 1, 1};
    if (gameCamera) gameCamera->viewport = shaken;
}

bool GameData::IsAltarModeOpen() const {
    return PlayerData::Instance()->Lattice() >= latticeMinNum && gameSettings.isAltarModeOpen;
}

int GameData::GetArrowPowerupLevel(float angle) const {
    const int miss = static_cast<int>(BATTLE_POWERUP.size()) - 1;
    // Limits are read from the tightest outwards: by default 8, 20, then 30 degrees to either
    // side. An angle of 15 fails 8 and passes 20, so it is level 1. The entry at index 0 is never
    // read.
    for (int level = 0; level < miss; ++level)
        if (std::abs(angle) <= ARROW_ANGLE_LEVELS[miss - level]) return level;
    return miss;
}

float GameData::GetArrowPowerup(float angle) const {
    // The powerups run the other way, from miss to perfect, so level 1 reads index 2 and by
    // default gives 1.3.
    return BATTLE_POWERUP[BATTLE_POWERUP.size() - 1 - GetArrowPowerupLevel(angle)];
}

/// The game can do without this table: the button then has no levels.
void GameData::LoadAdButtonConf() {
    // Emptied first, so a failed load leaves no rows from an earlier one.
    _adButtonConf.clear();
    try {
        _adButtonConf = AdButtonConf::LoadTable();
    } catch (const ContentError& error) {
        Log::Warning(error.what());
    }
    if (device::IsAndroid()) return;
    int level = 0;
    for (const AdButtonConf& conf : _adButtonConf) {
        // GetAdButtonConf finds a row by its position, so levels must run 1, 2, 3 without a gap.
        if (conf.level != ++level) return Log::Error("Invalid AdButtonConfig!");
        Log::Info("AdButtonConfig>> {0}", conf.ToString());
    }
}

const AdButtonConf* GameData::GetAdButtonConf(int level) const {
    return level >= 1 && level <= AdButtonMaxLevel() ? &_adButtonConf[level - 1] : nullptr;
}

float GameData::GetAdButtonBonusRatio() const {
    const AdButtonConf* conf = GetAdButtonConf(PlayerData::Instance()->AdButtonLevel());
    return conf ? conf->bonusRatio : 1;
}

void GameData::GainAdButtonExp() {
    PlayerData* player = PlayerData::Instance();
    const int nextLevel = SaturatingAdd(player->AdButtonLevel(), 1);
    // The experience needed is kept in the row of the next level: if that asks for 3, a player
    // with 2 rises now and starts again at 0. At the top level there is no such row, and nothing
    // is counted, sent or saved.
    const AdButtonConf* next = GetAdButtonConf(nextLevel);
    if (!next) return;

    const int exp = SaturatingAdd(player->AdButtonExp(), 1);
    const bool rises = exp >= next->exp;
    player->SetAdButtonExp(rises ? 0 : exp);
    if (rises) player->SetAdButtonLevel(nextLevel);
    EventUtil::Send(rises ? EVT_ADBUTTON_UPGRADE : EVT_ADBUTTON_EXP);
    Sav::Flush();
}

void GameData::SetGold(int g) {
    CurrFightGotGold = SaturatingAdd(CurrFightGotGold, g);
    EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kChanged);
}

void GameData::SetAllGold(int g, bool isInform, bool notifyChanges) {
    if (g == kShowTally) {
        if (notifyChanges) EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kShow);
        return;
    }
    CurrFightGotGold = g;
    // Keeps the paid part within the new tally. With 50 paid, a tally cut to 30 counts as 30 paid,
    // so later wins are still owed in full; one raised to 150 leaves 50 paid and 100 owed.
    advancedGold_ = std::clamp(g, 0, advancedGold_);
    if (isInform && notifyChanges) EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kChanged);
}

void GameData::IniGold() {
    const int owed = std::max(CurrFightGotGold, advancedGold_) - advancedGold_;
    // Both are cleared before the payment, so code that runs during it finds nothing left to pay.
    // A tally below what was paid owes 0.
    CurrFightGotGold = advancedGold_ = 0;
    PlayerData::Instance()->PayOrAddCoin(owed, PlayerData::kAdd, AnalysisType::COINGET_FIGHT);
}

void GameData::AdvanceGold() {
    if (CurrFightGotGold <= advancedGold_) return;
    const int owed = CurrFightGotGold - advancedGold_;
    // If 100 is paid here and the tally is then doubled to 200, IniGold pays the other 100.
    advancedGold_ = CurrFightGotGold;
    PlayerData::Instance()->PayOrAddCoin(owed, PlayerData::kAdd, AnalysisType::COINGET_FIGHT);
}

}  // namespace zubdemo::vorn
